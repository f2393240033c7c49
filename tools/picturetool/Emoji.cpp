/*
 * Turns named icons from a JSON icon set into images. Load reads the icons and the aliases, which
 * name a parent and add flips and quarter turns. Resolve follows an alias chain down to a real
 * icon, Svg wraps its body in a full SVG document with any turn or flip, and Render parses that
 * document. A document where no element carries a clip-path goes straight to QSvgRenderer. Any
 * other goes to ClipRenderer, which splits the drawing into full-size partial images and masks the
 * clipped ones itself before stacking them.
 */
#include "Emoji.h"

#include <QDomDocument>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {

// Qt SVG knows links only as xlink:href, and needs a blank between the
// functions of a transform list ("rotate(8)scale(1 .9)").
QString ForQtSvg(QString body) {
  body.replace(QLatin1String(" href=\""), QLatin1String(" xlink:href=\""));
  body.replace(QLatin1String(" xlink:xlink:href=\""), QLatin1String(" xlink:href=\""));
  // A closing bracket followed directly by a letter gets a blank. The lookahead leaves the letter
  // in place, so "rotate(8)scale(1 .9)" becomes "rotate(8) scale(1 .9)".
  static const QRegularExpression joined("\\)(?=[a-zA-Z])");
  body.replace(joined, ") ");
  return body;
}

// Elements that are referenced rather than drawn where they stand; the tree walks below skip them
// and their subtrees.
bool IsResource(const QString& tag) {
  return tag == "defs" || tag == "linearGradient" || tag == "radialGradient" || tag == "clipPath" ||
         tag == "symbol" || tag == "mask" || tag == "stop" || tag == "title";
}

// Searches the descendants of e, not e itself, depth first and without entering resources, so a
// clip-path found inside defs or a clipPath does not count.
bool HasClipped(const QDomElement& e) {
  for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
    if (IsResource(c.tagName())) continue;
    if (c.hasAttribute("clip-path") || HasClipped(c)) return true;
  }
  return false;
}

// The document is serialized with indent -1, so no whitespace is added, and its viewBox is
// rendered into the size x size square; pixels nothing covers stay transparent.
QImage RenderDoc(const QDomDocument& doc, int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QSvgRenderer r(doc.toByteArray(-1));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  r.render(&p, QRectF(0, 0, size, size));
  return img;
}

// Qt SVG draws clip-path'd elements unclipped. The icon is therefore drawn
// element by element: every element that carries a clip path is drawn on a
// layer of its own and masked by its clip path drawn in solid black.
class ClipRenderer {
 public:
  ClipRenderer(QDomDocument src, int size) : src_(src), size_(size) {
    root_ = src_.documentElement();
    // Every resource and every element that something links to, for the
    // defs of each partial document.
    CollectResources(root_);
  }

  QImage Render() {
    QImage out(size_, size_, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    Emit(root_, {}, p);
    return out;
  }

 private:
  // Resources other than stop are collected whole and not entered, so a stop travels with the
  // gradient that holds it. A drawn element with an id is collected too, since something may link
  // to it, and its children are still searched. clipPaths are also indexed by id for EmitClipped.
  void CollectResources(const QDomElement& e) {
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
      if (IsResource(c.tagName()) && c.tagName() != "stop") {
        resources_.append(c);
        if (c.tagName() == "clipPath") clips_.insert(c.attribute("id"), c);
        continue;
      }
      if (c.hasAttribute("id")) resources_.append(c);
      CollectResources(c);
    }
  }

  // A document with the defs, the shallow copies of the ancestors, and then
  // what add() puts into the innermost one.
  template <class Add>
  QImage Partial(const QList<QDomElement>& ancestors, Add add) {
    // importNode with deep set to false copies only the root's own attributes, such as its
    // viewBox, not its children.
    QDomDocument doc;
    QDomElement svg = doc.importNode(root_, false).toElement();
    doc.appendChild(svg);
    QDomElement defs = doc.createElement("defs");
    svg.appendChild(defs);
    for (const QDomElement& r : resources_) {
      // Inside defs a drawn element that something links to is only a link target.
      defs.appendChild(doc.importNode(r, true));
    }
    // Ancestors are copied without children, so their attributes such as transform or fill still
    // act on the added content. Their ids are dropped so they do not clash with the copies in
    // defs.
    QDomElement parent = svg;
    for (const QDomElement& a : ancestors) {
      QDomElement copy = doc.importNode(a, false).toElement();
      copy.removeAttribute("id");
      parent.appendChild(copy);
      parent = copy;
    }
    add(doc, parent);
    // Every partial image is full size and lines up with the others, so callers stack them with
    // drawImage at 0,0.
    return RenderDoc(doc, size_);
  }

  void Emit(const QDomElement& e, QList<QDomElement> ancestors, QPainter& p) {
    // The root is skipped because Partial already copies it. ancestors is taken by value, so what
    // one branch appends is not seen by its siblings.
    if (e != root_) ancestors.append(e);
    // Children are drawn in document order, which keeps the SVG painting order across the separate
    // partial images.
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
      if (IsResource(c.tagName())) continue;
      if (c.hasAttribute("clip-path")) {
        EmitClipped(c, ancestors, p);
      } else if (HasClipped(c)) {
        Emit(c, ancestors, p);
      } else {
        // A child with no clipped part anywhere inside it is drawn as one partial image.
        p.drawImage(0, 0, Partial(ancestors, [&](QDomDocument& doc, QDomElement& parent) {
          QDomElement copy = doc.importNode(c, true).toElement();
          copy.removeAttribute("id");
          parent.appendChild(copy);
        }));
      }
    }
  }

  void EmitClipped(const QDomElement& c, const QList<QDomElement>& ancestors, QPainter& p) {
    QString ref = c.attribute("clip-path");
    // For "url(#c1)" the id starts after '#' and the closing bracket is chopped off, giving "c1".
    // Without a '#', indexOf gives -1 and the whole attribute is kept.
    QString id = ref.mid(ref.indexOf('#') + 1);
    id.chop(id.endsWith(')') ? 1 : 0);
    QImage layer(size_, size_, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
      QPainter lp(&layer);
      // The layer holds a clone of the element without its clip-path, so it is drawn unclipped and
      // then masked below.
      QDomElement bare = c.cloneNode(true).toElement();
      bare.removeAttribute("clip-path");
      if (HasClipped(bare)) {
        // The element's own content holds further clipped parts.
        QDomElement holder = src_.createElement("g");
        // Emit walks only the children of what it is given, so the clone is wrapped in a g to be
        // walked itself. The wrapper then joins ancestors as an empty g.
        holder.appendChild(bare);
        Emit(holder, ancestors, lp);
      } else {
        lp.drawImage(0, 0, Partial(ancestors, [&](QDomDocument& doc, QDomElement& parent) {
          QDomElement copy = doc.importNode(bare, true).toElement();
          copy.removeAttribute("id");
          parent.appendChild(copy);
        }));
      }
    }
    // When no clipPath has that id, the layer is drawn unmasked.
    if (clips_.contains(id)) {
      QDomElement clip = clips_.value(id);
      QImage mask = Partial(ancestors, [&](QDomDocument& doc, QDomElement& parent) {
        QDomElement g = doc.createElement("g");
        // Coordinates of the clip's shapes are in the user space of the element that uses it, so
        // that element's transform is repeated on the group.
        if (c.hasAttribute("transform")) g.setAttribute("transform", c.attribute("transform"));
        g.setAttribute("fill", "#000");
        for (QDomElement k = clip.firstChildElement(); !k.isNull(); k = k.nextSiblingElement()) {
          QDomElement copy = doc.importNode(k, true).toElement();
          copy.removeAttribute("id");
          // Solid black with the opacity attributes removed makes every pixel the clip covers
          // fully opaque in the mask.
          copy.setAttribute("fill", "#000");
          copy.removeAttribute("opacity");
          copy.removeAttribute("fill-opacity");
          g.appendChild(copy);
        }
        parent.appendChild(g);
      });
      QPainter lp(&layer);
      // DestinationIn keeps the layer only where the mask has alpha, scaled by that alpha.
      lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
      lp.drawImage(0, 0, mask);
    }
    p.drawImage(0, 0, layer);
  }

  QDomDocument src_;
  int size_;
  QDomElement root_;
  QList<QDomElement> resources_;
  QHash<QString, QDomElement> clips_;
};

}  // namespace

bool EmojiSet::Load(const QString& path, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    *error = "cannot read " + path;
    return false;
  }
  QJsonParseError perr;
  QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &perr);
  if (doc.isNull()) {
    *error = path + ": " + perr.errorString();
    return false;
  }
  QJsonObject root = doc.object();
  defaultWidth_ = root.value("width").toDouble(128);
  defaultHeight_ = root.value("height").toDouble(128);
  QJsonObject icons = root.value("icons").toObject();
  for (auto it = icons.begin(); it != icons.end(); ++it) {
    QJsonObject o = it.value().toObject();
    Icon icon;
    icon.body = o.value("body").toString();
    icon.left = o.value("left").toDouble(0);
    icon.top = o.value("top").toDouble(0);
    icon.width = o.value("width").toDouble(defaultWidth_);
    icon.height = o.value("height").toDouble(defaultHeight_);
    icon.hflip = o.value("hFlip").toBool(false);
    icon.vflip = o.value("vFlip").toBool(false);
    icon.rotate = o.value("rotate").toInt(0);
    icons_.insert(it.key(), icon);
  }
  QJsonObject aliases = root.value("aliases").toObject();
  for (auto it = aliases.begin(); it != aliases.end(); ++it) {
    QJsonObject o = it.value().toObject();
    // An alias keeps its parent's name and, in an Icon, only the flips and quarter turns it adds.
    aliasParent_.insert(it.key(), o.value("parent").toString());
    Icon t;
    t.hflip = o.value("hFlip").toBool(false);
    t.vflip = o.value("vFlip").toBool(false);
    t.rotate = o.value("rotate").toInt(0);
    aliasTransform_.insert(it.key(), t);
  }
  // A file that parses but holds no icons also fails.
  if (icons_.isEmpty()) {
    *error = path + ": no icons";
    return false;
  }
  return true;
}

bool EmojiSet::Resolve(const QString& name, Icon* icon) const {
  QString n = name;
  bool hflip = false, vflip = false;
  int rotate = 0;
  // At most 8 alias hops are followed, so a longer chain or a loop of aliases gives false.
  for (int depth = 0; depth < 8; ++depth) {
    auto it = icons_.find(n);
    if (it != icons_.end()) {
      *icon = it.value();
      // Flips combine by XOR, so an alias with hFlip over an icon with hFlip is drawn unflipped.
      // Turns add modulo 4, so an alias of 3 over an icon of 2 gives 1.
      icon->hflip ^= hflip;
      icon->vflip ^= vflip;
      icon->rotate = (icon->rotate + rotate) % 4;
      return true;
    }
    if (!aliasParent_.contains(n)) return false;
    const Icon& t = aliasTransform_[n];
    hflip ^= t.hflip;
    vflip ^= t.vflip;
    rotate += t.rotate;
    n = aliasParent_.value(n);
  }
  return false;
}

bool EmojiSet::Has(const QString& name) const {
  Icon icon;
  return Resolve(name, &icon);
}

QByteArray EmojiSet::Svg(const QString& name) const {
  Icon icon;
  if (!Resolve(name, &icon)) return {};
  QString body = ForQtSvg(icon.body);
  QStringList transforms;
  double cx = icon.left + icon.width / 2, cy = icon.top + icon.height / 2;
  // The turn is about the icon's centre: with left 0, top 0, width 128 and one quarter turn this
  // writes "rotate(90 64 64)".
  if (icon.rotate) transforms << QString("rotate(%1 %2 %3)").arg(icon.rotate * 90).arg(cx).arg(cy);
  if (icon.hflip || icon.vflip) {
    // Moving the centre to the origin, scaling by -1 and moving it back mirrors the body about its
    // own centre lines.
    transforms << QString("translate(%1 %2) scale(%3 %4) translate(%5 %6)")
                      .arg(cx)
                      .arg(cy)
                      .arg(icon.hflip ? -1 : 1)
                      .arg(icon.vflip ? -1 : 1)
                      .arg(-cx)
                      .arg(-cy);
  }
  // In an SVG transform list the rightmost function acts first, so a flip is applied to the body
  // before the rotation.
  if (!transforms.isEmpty()) body = "<g transform=\"" + transforms.join(' ') + "\">" + body + "</g>";
  // width and height equal the viewBox size; Render scales the result to the size it is asked for.
  QString svg = QString(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                    "viewBox=\"%1 %2 %3 %4\" width=\"%3\" height=\"%4\">%5</svg>")
                    .arg(icon.left)
                    .arg(icon.top)
                    .arg(icon.width)
                    .arg(icon.height)
                    .arg(body);
  return svg.toUtf8();
}

QImage EmojiSet::Render(const QString& name, int size) const {
  QByteArray svg = Svg(name);
  QDomDocument doc;
  // An unknown name or a document that does not parse gives a null image, which callers test with
  // isNull.
  if (svg.isEmpty() || !doc.setContent(svg, false)) return {};
  // Only a document with a clip-path somewhere below the root pays for the element-by-element
  // rendering.
  if (!HasClipped(doc.documentElement())) return RenderDoc(doc, size);
  return ClipRenderer(doc, size).Render();
}
