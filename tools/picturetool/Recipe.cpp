/*
 * Draws a picture from a recipe, a text of commands separated by ';', each a verb followed by
 * words. Parse tokenizes every command and checks its verb against the Verbs table. Draw fills the
 * canvas and runs the commands in order, giving each verb function an Args built by Split and a
 * Ctx holding the painter, the emoji set and the canvas size. Verbs read their arguments by
 * position and throw a QString on a missing or bad one. Draw catches that, names the failing
 * command and stops. Emoji lists the emoji names the commands ask for.
 */
#include "Recipe.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtMath>
#include <functional>

#include "Emoji.h"

namespace {

// Text fonts: installed with the build's packages, so every machine draws the
// same letters.
const char* kSans = "DejaVu Sans";
const char* kSerif = "DejaVu Serif";

// The arguments of one command after its verb, as Split sorts them; the accessors below throw a
// QString message instead of returning a bad value.
struct Args {
  QStringList pos;               // positional arguments after the verb
  QHash<QString, QString> opts;  // key=value options
  QStringList flags;             // bare words that are options ("bold", "flip")

  // Positions count from 0 after the verb, but messages count from 1. A missing position reads as
  // an empty string, so it is reported as not a number.
  double Num(int i) const {
    bool ok = false;
    double v = pos.value(i).toDouble(&ok);
    if (!ok) throw QString("argument %1 (%2) is not a number").arg(i + 1).arg(pos.value(i));
    return v;
  }
  QString Str(int i) const {
    if (i >= pos.size()) throw QString("missing argument %1").arg(i + 1);
    return pos[i];
  }
  QColor Color(int i) const { return ParseColor(Str(i)); }
  bool Flag(const QString& f) const { return flags.contains(f); }
  // d is returned only when the key is absent; a value that is present but not a number throws
  // rather than falling back.
  double Opt(const QString& k, double d) const {
    if (!opts.contains(k)) return d;
    bool ok = false;
    double v = opts[k].toDouble(&ok);
    if (!ok) throw QString("option %1=%2 is not a number").arg(k, opts[k]);
    return v;
  }
  QColor OptColor(const QString& k, const QColor& d) const {
    return opts.contains(k) ? ParseColor(opts[k]) : d;
  }
  // "none" gives full transparency, which verbs read as no stroke. Any other text goes to
  // QColor::fromString, so colour names and # hex forms are accepted.
  static QColor ParseColor(const QString& s) {
    if (s == "none") return Qt::transparent;
    QColor c = QColor::fromString(s);
    if (!c.isValid()) throw QString("bad colour %1").arg(s);
    return c;
  }
};

// Words of a command: blanks separate, "double quotes" group.
QStringList Tokenize(const QString& s, QString* error) {
  // have records that a quote was opened, so a bare "" still yields an empty word.
  QStringList out;
  QString cur;
  bool inQuote = false, have = false;
  for (QChar ch : s) {
    // Quotes are dropped and join whatever touches them: ab"c d"e is the single word abc de. A
    // blank ends a word only outside quotes.
    if (inQuote) {
      if (ch == '"') {
        inQuote = false;
      } else {
        cur += ch;
      }
    } else if (ch == '"') {
      inQuote = true;
      have = true;
    } else if (ch.isSpace()) {
      if (have || !cur.isEmpty()) out << cur;
      cur.clear();
      have = false;
    } else {
      cur += ch;
    }
  }
  // An unclosed quote sets the error, but the words gathered so far are still returned; Parse
  // checks the error before using them.
  if (inQuote) *error = "unclosed quote";
  if (have || !cur.isEmpty()) out << cur;
  return out;
}

// Flags that a verb may carry as bare words.
const QStringList kFlags = {"flip", "vflip", "gray", "bold", "italic", "arrow", "dash", "serif", "shadow", "both"};

// Word 0 is the verb and is skipped. A word is an option when a '=' follows at least one character
// and the key is only lower-case letters: stroke=#fff is an option, while Stroke=x and =x are
// positional. Tokenize has removed the quotes already, so a word spelled like one of kFlags is a
// flag even if it was quoted.
Args Split(const QStringList& cmd) {
  Args a;
  for (int i = 1; i < cmd.size(); ++i) {
    const QString& t = cmd[i];
    int eq = t.indexOf('=');
    if (eq > 0 && !t.startsWith('#') && t.left(eq).contains(QRegularExpression("^[a-z]+$"))) {
      a.opts.insert(t.left(eq), t.mid(eq + 1));
    } else if (kFlags.contains(t)) {
      a.flags << t;
    } else {
      a.pos << t;
    }
  }
  return a;
}

// Round caps and joins. The dash pattern is counted in pen widths: 2 on and 1.6 off.
QPen Pen(const QColor& c, double w, bool dash = false) {
  QPen p(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (dash) p.setDashPattern({2.0, 1.6});
  return p;
}

// The two back corners lie size away from the tip, 0.45 radians either side of the line that runs
// back from the tip at angle.
void ArrowHead(QPainter& p, QPointF tip, double angle, const QColor& c, double size) {
  QPolygonF head;
  head << tip << tip - QPointF(qCos(angle - 0.45) * size, qSin(angle - 0.45) * size)
       << tip - QPointF(qCos(angle + 0.45) * size, qSin(angle + 0.45) * size);
  p.setPen(Pen(c, 1));
  p.setBrush(c);
  p.drawPolygon(head);
}

// A stroke that ends in an arrowhead; the stroke stops short of the tip so
// that its round cap does not poke through the head.
void DrawArrowPath(QPainter& p, const QPainterPath& path, const QColor& c, double w, bool head, bool dash,
                   bool tail = false) {
  double len = path.length();
  // hs is the head length, never under 12: a width of 6 gives 18.
  double hs = qMax(12.0, w * 3.0);
  QPainterPath shaft = path;
  // Only a path longer than the head is shortened; a shorter one is drawn whole beneath the head.
  if (head && len > hs) {
    // The shaft ends 0.7 of a head length before the tip, inside the head, so the head hides the
    // round cap.
    double cut = path.percentAtLength(len - hs * 0.7);
    shaft = QPainterPath();
    shaft.moveTo(path.pointAtPercent(tail ? path.percentAtLength(hs * 0.7) : 0));
    const int n = 64;
    double start = tail ? path.percentAtLength(hs * 0.7) : 0;
    // The shortened stretch is rebuilt as 64 straight pieces sampled by percent. With tail the
    // start also moves in by 0.7 of a head length.
    for (int i = 1; i <= n; ++i) shaft.lineTo(path.pointAtPercent(start + (cut - start) * i / n));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(c, w, dash));
  p.drawPath(shaft);
  if (head) {
    QPointF tip = path.pointAtPercent(1);
    // The head points along the line from the point one head length back to the tip.
    QPointF before = path.pointAtPercent(path.percentAtLength(qMax(0.0, len - hs)));
    ArrowHead(p, tip, qAtan2(tip.y() - before.y(), tip.x() - before.x()), c, hs);
    // A tail head is drawn only together with the tip head, so "both" has no effect when head is
    // false.
    if (tail) {
      QPointF t0 = path.pointAtPercent(0);
      QPointF after = path.pointAtPercent(path.percentAtLength(qMin(len, hs)));
      ArrowHead(p, t0, qAtan2(t0.y() - after.y(), t0.x() - after.x()), c, hs);
    }
  }
}

void Text(QPainter& p, const QString& s, QPointF centre, double size, const QColor& c, bool bold, bool serif,
          bool italic, const QColor& outline, double ow) {
  QFont f(serif ? kSerif : kSans);
  f.setPixelSize(qRound(size));
  f.setBold(bold);
  f.setItalic(italic);
  QPainterPath path;
  path.addText(0, 0, f, s);
  // The text is laid out at the origin and then moved by the centre of its glyph outlines.
  QRectF b = path.boundingRect();
  // Centre on the ink of the glyphs, not on the font's line box.
  path.translate(centre - b.center());
  // The outline pen is twice ow wide and drawn before the fill, which covers its inner half,
  // leaving ow showing outside the letters. It is drawn only for a visible colour and a positive
  // width.
  if (outline.alpha() > 0 && ow > 0) {
    p.setPen(QPen(outline, ow * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(path);
}

// The picture in shades of one colour: its grey levels, multiplied by tint.
QImage Tinted(const QImage& src, const QColor& tint) {
  // Non-premultiplied ARGB32 lets each colour channel be set directly while the alpha is kept.
  QImage img = src.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // Lifting the grey level by 40, capped at 255, keeps dark parts from going black: grey 100
      // becomes 140, and a tint red of 200 then gives 200*140/255 = 109.
      int g = qMin(255, qGray(line[x]) + 40);
      line[x] = qRgba(tint.red() * g / 255, tint.green() * g / 255, tint.blue() * g / 255, qAlpha(line[x]));
    }
  }
  return img;
}

// Replaces each pixel's colour with its qGray level and keeps its alpha.
QImage Grey(const QImage& src) {
  QImage img = src.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      int g = qGray(line[x]);
      line[x] = qRgba(g, g, g, qAlpha(line[x]));
    }
  }
  return img;
}

void Wood(QPainter& p, const QRectF& r, const QColor& base) {
  // Light and dark grain bands across a block face.
  QLinearGradient g(r.topLeft(), r.bottomRight());
  // The gradient runs corner to corner, from lighter at the top left to darker at the bottom
  // right.
  g.setColorAt(0, base.lighter(118));
  g.setColorAt(1, base.darker(112));
  p.setBrush(g);
  p.drawRect(r);
  // The fixed seed gives the same grain on every run.
  QRandomGenerator rng(7);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 9; ++i) {
    // Nine grain lines sit in the middle of equal strips. Each is 6 segments whose ends move by
    // (0..99 - 50)/25, so between -2 and 1.96 pixels.
    double y = r.top() + r.height() * (i + 0.5) / 9.0;
    QPainterPath grain;
    grain.moveTo(r.left(), y);
    for (int k = 1; k <= 6; ++k) {
      double x = r.left() + r.width() * k / 6.0;
      grain.lineTo(x, y + (rng.bounded(100) - 50) / 25.0);
    }
    // Each grain line gets its own shade, darker(125) to darker(144).
    p.setPen(QPen(base.darker(125 + rng.bounded(20)), 1.2));
    p.drawPath(grain);
  }
}

// Shared by every verb of one Draw. size is the canvas size, used by the verbs that fill the whole
// picture.
struct Ctx {
  QPainter& p;
  const EmojiSet& emoji;
  QSize size;
};

using Verb = std::function<void(Ctx&, const Args&)>;

// emoji NAME CX CY SIZE, with gray, tint=, rot=, flip, vflip, sx=, sy=, alpha= and shadow as
// extras.
void DrawEmoji(Ctx& c, const Args& a) {
  QString name = a.Str(0);
  double cx = a.Num(1), cy = a.Num(2), size = a.Num(3);
  // The image is rendered at twice the drawn size and scaled down: a size of 40.5 renders 81
  // pixels square.
  int px = qCeil(size * 2);  // drawn at twice the size, then scaled down
  QImage img = c.emoji.Render(name, px);
  if (img.isNull()) throw QString("unknown emoji %1").arg(name);
  // Grey is applied before the tint, and Tinted works from grey levels in any case.
  if (a.Flag("gray")) img = Grey(img);
  if (a.opts.contains("tint")) img = Tinted(img, a.OptColor("tint", Qt::white));
  c.p.save();
  c.p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Translate, rotate, flip and scale are applied in this order, so flip and sx/sy act in the
  // icon's own rotated frame.
  c.p.translate(cx, cy);
  c.p.rotate(a.Opt("rot", 0));
  c.p.scale(a.Flag("flip") ? -1 : 1, a.Flag("vflip") ? -1 : 1);
  double sx = a.Opt("sx", 1), sy = a.Opt("sy", 1);
  c.p.scale(sx, sy);
  c.p.setOpacity(a.Opt("alpha", 1));
  if (a.Flag("shadow")) {
    // The shadow is the icon's silhouette. SourceIn keeps the icon's alpha and replaces its colour
    // with translucent black, drawn 3 right and 4 down, beneath the icon.
    QImage sh = img;
    QPainter sp(&sh);
    sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
    sp.fillRect(sh.rect(), QColor(0, 0, 0, 60));
    sp.end();
    c.p.drawImage(QRectF(-size / 2 + 3, -size / 2 + 4, size, size), sh);
  }
  // The image fills a size x size square centred on the translated origin.
  c.p.drawImage(QRectF(-size / 2, -size / 2, size, size), img);
  c.p.restore();
}

void Background(Ctx& c, const Args& a) {
  QRectF r(QPointF(0, 0), QSizeF(c.size));
  // bg C1 [C2]: two colours give a top-to-bottom gradient over the canvas. With none, Color(0)
  // throws a missing-argument error.
  if (a.pos.size() >= 2) {
    QLinearGradient g(0, 0, 0, r.height());
    g.setColorAt(0, a.Color(0));
    g.setColorAt(1, a.Color(1));
    c.p.fillRect(r, g);
  } else {
    c.p.fillRect(r, a.Color(0));
  }
}

// rect X Y W H FILL, with stroke=, w= (default 2), to=, r= for the corner radius and rot= in
// degrees.
void Rect(Ctx& c, const Args& a) {
  QRectF r(a.Num(0), a.Num(1), a.Num(2), a.Num(3));
  c.p.save();
  // Rotation turns about the rectangle's centre: the painter moves there and the rectangle is
  // re-centred on the origin.
  c.p.translate(r.center());
  c.p.rotate(a.Opt("rot", 0));
  r.moveCenter(QPointF(0, 0));
  QColor stroke = a.OptColor("stroke", Qt::transparent);
  // A stroke is drawn only when its colour has some alpha, so leaving out stroke= or writing
  // stroke=none gives no outline.
  c.p.setPen(stroke.alpha() ? Pen(stroke, a.Opt("w", 2)) : QPen(Qt::NoPen));
  QColor fill = a.Color(4);
  if (a.opts.contains("to")) {
    // to= gives a vertical gradient from FILL at the top to that colour at the bottom.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, fill);
    g.setColorAt(1, a.OptColor("to", fill));
    c.p.setBrush(g);
  } else {
    c.p.setBrush(fill);
  }
  double rad = a.Opt("r", 0);
  c.p.drawRoundedRect(r, rad, rad);
  c.p.restore();
}

// ellipse CX CY RX RY FILL, with stroke=, w=, dash and to= as extras.
void Ellipse(Ctx& c, const Args& a) {
  QPointF ctr(a.Num(0), a.Num(1));
  double rx = a.Num(2), ry = a.Num(3);
  QColor stroke = a.OptColor("stroke", Qt::transparent);
  c.p.setPen(stroke.alpha() ? Pen(stroke, a.Opt("w", 2), a.Flag("dash")) : QPen(Qt::NoPen));
  QColor fill = a.Color(4);
  if (a.opts.contains("to")) {
    // The gradient is centred 30% of each radius up and left of the ellipse's centre and reaches
    // 1.2 times the larger radius.
    QRadialGradient g(ctr - QPointF(rx * 0.3, ry * 0.3), qMax(rx, ry) * 1.2);
    g.setColorAt(0, fill);
    g.setColorAt(1, a.OptColor("to", fill));
    c.p.setBrush(g);
  } else {
    c.p.setBrush(fill);
  }
  c.p.drawEllipse(ctr, rx, ry);
}

// shadow CX CY RX RY [alpha=]: a unit-circle gradient scaled to RX by RY, fading from alpha
// (default 70) at the centre to clear at the rim.
void Shadow(Ctx& c, const Args& a) {
  QPointF ctr(a.Num(0), a.Num(1));
  double rx = a.Num(2), ry = a.Num(3);
  QRadialGradient g(0, 0, 1);
  g.setColorAt(0, QColor(0, 0, 0, int(a.Opt("alpha", 70))));
  g.setColorAt(1, QColor(0, 0, 0, 0));
  c.p.save();
  c.p.translate(ctr);
  c.p.scale(rx, ry);
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(g);
  c.p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
  c.p.restore();
}

void Line(Ctx& c, const Args& a) {
  // line X1 Y1 X2 Y2 COLOUR WIDTH [dash].
  c.p.setPen(Pen(a.Color(4), a.Num(5), a.Flag("dash")));
  c.p.drawLine(QPointF(a.Num(0), a.Num(1)), QPointF(a.Num(2), a.Num(3)));
}

void Arrow(Ctx& c, const Args& a) {
  // arrow X1 Y1 X2 Y2 COLOUR WIDTH: always has a head at X2 Y2, and "both" adds one at X1 Y1.
  QPainterPath path(QPointF(a.Num(0), a.Num(1)));
  path.lineTo(a.Num(2), a.Num(3));
  DrawArrowPath(c.p, path, a.Color(4), a.Num(5), true, a.Flag("dash"), a.Flag("both"));
}

void Curve(Ctx& c, const Args& a) {
  // curve X1 Y1 CX CY X2 Y2 COLOUR WIDTH: a quadratic curve bent toward the control point CX CY,
  // with heads only when the arrow flag is given.
  QPainterPath path(QPointF(a.Num(0), a.Num(1)));
  path.quadTo(QPointF(a.Num(2), a.Num(3)), QPointF(a.Num(4), a.Num(5)));
  DrawArrowPath(c.p, path, a.Color(6), a.Num(7), a.Flag("arrow"), a.Flag("dash"), a.Flag("both"));
}

void Arc(Ctx& c, const Args& a) {
  // arc CX CY RX RY START SPAN COLOUR WIDTH: angles in degrees,
  // counter-clockwise from three o'clock; a negative span turns clockwise.
  QRectF r(a.Num(0) - a.Num(2), a.Num(1) - a.Num(3), 2 * a.Num(2), 2 * a.Num(3));
  QPainterPath path;
  // arcMoveTo starts the path on the ellipse, so no line is drawn from the origin to the arc's
  // start.
  path.arcMoveTo(r, a.Num(4));
  path.arcTo(r, a.Num(4), a.Num(5));
  DrawArrowPath(c.p, path, a.Color(6), a.Num(7), a.Flag("arrow"), a.Flag("dash"), a.Flag("both"));
}

// poly FILL X,Y X,Y ...: the fill colour comes first, then at least the corner points.
void Poly(Ctx& c, const Args& a) {
  QPolygonF poly;
  for (int i = 1; i < a.pos.size(); ++i) {
    QStringList xy = a.pos[i].split(',');
    // Each point is one word "x,y" with no blanks; anything that does not split into two parts
    // throws.
    if (xy.size() != 2) throw QString("bad point %1").arg(a.pos[i]);
    poly << QPointF(xy[0].toDouble(), xy[1].toDouble());
  }
  QColor stroke = a.OptColor("stroke", Qt::transparent);
  c.p.setPen(stroke.alpha() ? Pen(stroke, a.Opt("w", 2)) : QPen(Qt::NoPen));
  c.p.setBrush(a.Color(0));
  c.p.drawPolygon(poly);
}

void TextVerb(Ctx& c, const Args& a) {
  // text TEXT CX CY SIZE COLOUR: text with blanks must be quoted, and outline= with ow= (default
  // 3) adds an outline.
  Text(c.p, a.Str(0), QPointF(a.Num(1), a.Num(2)), a.Num(3), a.Color(4), a.Flag("bold"), a.Flag("serif"),
       a.Flag("italic"), a.OptColor("outline", Qt::transparent), a.Opt("ow", 3));
}

void Bubble(Ctx& c, const Args& a) {
  // bubble X Y W H TAILX TAILY: a speech balloon whose tail points at TAIL.
  QRectF r(a.Num(0), a.Num(1), a.Num(2), a.Num(3));
  QPointF tail(a.Num(4), a.Num(5));
  QPainterPath body;
  body.addRoundedRect(r, r.height() * 0.35, r.height() * 0.35);
  QPointF base = r.center();
  // The tail is a triangle from the box's centre to TAIL. Its base is perpendicular to that
  // direction with a half-width of 0.16 of the shorter side, so a 200 by 100 box gives a base 32
  // wide.
  QPointF d = tail - base;
  QPointF n(-d.y(), d.x());
  double nl = qSqrt(n.x() * n.x() + n.y() * n.y());
  n = n / nl * qMin(r.width(), r.height()) * 0.16;
  QPainterPath t;
  t.moveTo(base + n);
  t.lineTo(tail);
  t.lineTo(base - n);
  t.closeSubpath();
  // Uniting box and tail gives one outline with no line where they meet.
  QPainterPath all = body.united(t);
  c.p.setPen(Pen(a.OptColor("stroke", QColor("#37474f")), a.Opt("w", 3)));
  c.p.setBrush(a.OptColor("fill", Qt::white));
  c.p.drawPath(all);
}

// thought X Y W H TAILX TAILY, with stroke=, fill= and w=.
void Thought(Ctx& c, const Args& a) {
  QRectF r(a.Num(0), a.Num(1), a.Num(2), a.Num(3));
  QPointF tail(a.Num(4), a.Num(5));
  QColor stroke = a.OptColor("stroke", QColor("#37474f"));
  QColor fill = a.OptColor("fill", Qt::white);
  QPainterPath cloud;
  int n = 9;
  // Nine puffs sit on an ellipse of 0.36 W by 0.32 H around the centre, each with a radius of 0.26
  // of the shorter side.
  for (int i = 0; i < n; ++i) {
    double ang = 2 * M_PI * i / n;
    QPointF p = r.center() + QPointF(qCos(ang) * r.width() * 0.36, qSin(ang) * r.height() * 0.32);
    double rr = qMin(r.width(), r.height()) * 0.26;
    QPainterPath puff;
    puff.addEllipse(p, rr, rr);
    cloud = cloud.united(puff);
  }
  QPainterPath middle;
  // The middle ellipse fills the gap between the puffs; the union keeps only the outer edge of the
  // cloud.
  middle.addEllipse(r.center(), r.width() * 0.38, r.height() * 0.34);
  cloud = cloud.united(middle);
  c.p.setPen(Pen(stroke, a.Opt("w", 3)));
  c.p.setBrush(fill);
  c.p.drawPath(cloud);
  QPointF from = r.center() + QPointF(0, r.height() * 0.45);
  // Three dots lead from 0.45 H below the centre toward TAIL, at 35%, 60% and 85% of the way, with
  // radii of 0.1, 0.075 and 0.05 of the shorter side.
  for (int i = 0; i < 3; ++i) {
    double t = 0.35 + i * 0.25;
    QPointF p = from + (tail - from) * t;
    double rr = qMin(r.width(), r.height()) * (0.1 - i * 0.025);
    c.p.drawEllipse(p, rr, rr);
  }
}

// cross CX CY SIZE [COLOUR] [w=]: two diagonals across a SIZE square, 0.13 of SIZE wide unless w=
// is given.
void Cross(Ctx& c, const Args& a) {
  QPointF ctr(a.Num(0), a.Num(1));
  double s = a.Num(2) / 2;
  QColor col = a.pos.size() > 3 ? a.Color(3) : QColor("#e53935");
  double w = a.Opt("w", a.Num(2) * 0.13);
  // A white pen 6 wider goes under the coloured strokes, leaving a 3-pixel light edge on each
  // side.
  c.p.setPen(Pen(QColor(255, 255, 255, 220), w + 6));
  c.p.drawLine(ctr + QPointF(-s, -s), ctr + QPointF(s, s));
  c.p.drawLine(ctr + QPointF(s, -s), ctr + QPointF(-s, s));
  c.p.setPen(Pen(col, w));
  c.p.drawLine(ctr + QPointF(-s, -s), ctr + QPointF(s, s));
  c.p.drawLine(ctr + QPointF(s, -s), ctr + QPointF(-s, s));
}

// check CX CY SIZE [COLOUR] [w=]: a short stroke down and a long one up, 0.16 of SIZE wide unless
// w= is given.
void Check(Ctx& c, const Args& a) {
  QPointF ctr(a.Num(0), a.Num(1));
  double s = a.Num(2) / 2;
  QColor col = a.pos.size() > 3 ? a.Color(3) : QColor("#43a047");
  QPainterPath path(ctr + QPointF(-s, 0));
  path.lineTo(ctr + QPointF(-s * 0.3, s * 0.7));
  path.lineTo(ctr + QPointF(s, -s * 0.8));
  double w = a.Opt("w", a.Num(2) * 0.16);
  c.p.setBrush(Qt::NoBrush);
  c.p.setPen(Pen(QColor(255, 255, 255, 220), w + 6));
  c.p.drawPath(path);
  c.p.setPen(Pen(col, w));
  c.p.drawPath(path);
}

// star CX CY R FILL, with points= (default 5), inner= (default 0.45), stroke= and w=.
void Star(Ctx& c, const Args& a) {
  QPointF ctr(a.Num(0), a.Num(1));
  double r = a.Num(2);
  int n = int(a.Opt("points", 5));
  QPolygonF poly;
  for (int i = 0; i < 2 * n; ++i) {
    // 2n corners alternate between R and inner times R, starting straight up; with 5 points they
    // lie 36 degrees apart.
    double ang = -M_PI / 2 + M_PI * i / n;
    double rr = (i % 2) ? r * a.Opt("inner", 0.45) : r;
    poly << ctr + QPointF(qCos(ang) * rr, qSin(ang) * rr);
  }
  QColor stroke = a.OptColor("stroke", Qt::transparent);
  c.p.setPen(stroke.alpha() ? Pen(stroke, a.Opt("w", 2)) : QPen(Qt::NoPen));
  c.p.setBrush(a.Color(3));
  c.p.drawPolygon(poly);
}

void Block(Ctx& c, const Args& a) {
  // A wooden toy block seen a little from above, its numeral carved in front.
  QString label = a.Str(0);
  QColor wood = a.pos.size() > 1 ? a.Color(1) : QColor("#d9a066");
  QColor ink = a.OptColor("ink", QColor("#c62828"));
  // Fills the whole canvas, so a block recipe needs no bg. The floor shadow goes through the
  // Shadow verb with Args built here.
  double W = c.size.width(), H = c.size.height();
  c.p.fillRect(QRectF(0, 0, W, H), QColor("#fdf6e3"));
  Shadow(c, Args{{QString::number(W / 2 + 4), QString::number(H * 0.9), QString::number(W * 0.42),
                  QString::number(H * 0.06)},
                 {},
                 {}});
  double d = W * 0.12;  // depth of the top and side faces
  // The front face is 0.66 of the canvas in each direction, placed 0.12 W from the left and 0.2 H
  // from the top.
  QRectF front(W * 0.12, H * 0.2, W * 0.66, H * 0.66);
  c.p.setPen(QPen(wood.darker(170), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPolygonF top, side;
  // The top and side faces are the front's top and right edges shifted d right and d up, drawn
  // before the front face.
  top << front.topLeft() << front.topLeft() + QPointF(d, -d) << front.topRight() + QPointF(d, -d) << front.topRight();
  side << front.topRight() << front.topRight() + QPointF(d, -d) << front.bottomRight() + QPointF(d, -d)
       << front.bottomRight();
  c.p.setBrush(wood.lighter(125));
  c.p.drawPolygon(top);
  c.p.setBrush(wood.darker(120));
  c.p.drawPolygon(side);
  c.p.save();
  // Wood outlines the face with this pen and then sets its own grain pen; restore drops that grain
  // pen.
  c.p.setPen(QPen(wood.darker(170), 2));
  Wood(c.p, front, wood);
  c.p.restore();
  c.p.setBrush(Qt::NoBrush);
  c.p.setPen(QPen(wood.darker(160), 2));
  c.p.drawRect(front.adjusted(6, 6, -6, -6));
  // A label of more than one character is set at 0.58 of the face height instead of 0.72.
  double size = label.size() > 1 ? front.height() * 0.58 : front.height() * 0.72;
  Text(c.p, label, front.center(), size, ink, true, false, false, QColor(255, 255, 255, 160), 2);
}

void Swatch(Ctx& c, const Args& a) {
  // A paint card: the colour on a rounded card, with a soft highlight.
  QColor col = a.Color(0);
  double W = c.size.width(), H = c.size.height();
  // A colour with lightness over 200 gets a darker grey ground and border.
  QColor back = col.lightness() > 200 ? QColor("#cfd8dc") : QColor("#f5f5f5");
  c.p.fillRect(QRectF(0, 0, W, H), back);
  QRectF card(W * 0.08, H * 0.08, W * 0.84, H * 0.84);
  c.p.setPen(QPen(col.lightness() > 200 ? QColor("#90a4ae") : col.darker(140), 3));
  QLinearGradient g(card.topLeft(), card.bottomRight());
  g.setColorAt(0, col.lighter(110));
  g.setColorAt(1, col.darker(108));
  c.p.setBrush(g);
  c.p.drawRoundedRect(card, 18, 18);
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(QColor(255, 255, 255, 50));
  c.p.drawEllipse(QPointF(card.left() + card.width() * 0.3, card.top() + card.height() * 0.25), card.width() * 0.22,
                  card.height() * 0.1);
}

void Banner(Ctx& c, const Args& a) {
  // A level banner: a ribbon with the caption.
  QString text = a.Str(0);
  QColor col = a.pos.size() > 1 ? a.Color(1) : QColor("#1e88e5");
  double W = c.size.width(), H = c.size.height();
  // Inset by 1.5, so the 2-pixel outline is not cut off at the canvas edge.
  QRectF r(1.5, 1.5, W - 3, H - 3);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, col.lighter(135));
  g.setColorAt(0.5, col);
  g.setColorAt(1, col.darker(125));
  c.p.setPen(QPen(col.darker(160), 2));
  c.p.setBrush(g);
  c.p.drawRoundedRect(r, H * 0.4, H * 0.4);
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(QColor(255, 255, 255, 70));
  c.p.drawRoundedRect(QRectF(r.left() + 8, r.top() + 3, r.width() - 16, r.height() * 0.38), 8, 8);
  // A star at each end, centred 0.55 H in from the edge, with radius 0.3 H and an orange outline.
  for (double x : {H * 0.55, W - H * 0.55})
    Star(c, Args{{QString::number(x), QString::number(H / 2), QString::number(H * 0.3), "#ffd54f"},
                 {{"stroke", "#f57f17"}, {"w", "1.5"}},
                 {}});
  Text(c.p, text, QPointF(W / 2, H / 2), H * 0.55, Qt::white, true, false, false, col.darker(170), 2);
}

void Button(Ctx& c, const Args& a) {
  // A push button with its caption and, optionally, an emoji beside it.
  QString text = a.Str(0);
  QColor col = a.pos.size() > 1 ? a.Color(1) : QColor("#43a047");
  double W = c.size.width(), H = c.size.height();
  QRectF r(1.5, 1.5, W - 3, H - 3);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, col.lighter(140));
  g.setColorAt(1, col.darker(115));
  c.p.setPen(QPen(col.darker(170), 2));
  c.p.setBrush(g);
  c.p.drawRoundedRect(r, 10, 10);
  double textX = W / 2;
  // icon=NAME draws that emoji 0.75 H from the left at 0.78 H tall and moves the caption 0.35 H to
  // the right.
  if (a.opts.contains("icon")) {
    Args e;
    e.pos = {a.opts["icon"], QString::number(H * 0.75), QString::number(H / 2), QString::number(H * 0.78)};
    DrawEmoji(c, e);
    textX = W / 2 + H * 0.35;
  }
  Text(c.p, text, QPointF(textX, H / 2), H * 0.52, Qt::white, true, false, false, col.darker(180), 2);
}

void Glass(Ctx& c, const Args& a) {
  // glass CX CY HEIGHT LEVEL: a tumbler of water filled to LEVEL (0..1).
  double cx = a.Num(0), cy = a.Num(1), h = a.Num(2), level = a.Num(3);
  // The tumbler narrows from 0.72 of its height across the top to 0.56 across the bottom.
  double topW = h * 0.72, botW = h * 0.56;
  QPointF tl(cx - topW / 2, cy - h / 2), tr(cx + topW / 2, cy - h / 2);
  QPointF bl(cx - botW / 2, cy + h / 2), br(cx + botW / 2, cy + h / 2);
  Shadow(c, Args{{QString::number(cx + 3), QString::number(cy + h / 2 + 4), QString::number(botW * 0.7), "7"},
                 {},
                 {}});
  QPolygonF glass;
  glass << tl << tr << br << bl;
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(QColor(225, 240, 250, 200));
  c.p.drawPolygon(glass);
  // A level of 0 or below draws no water.
  if (level > 0) {
    // A full glass stops 6 below the rim. t is how far down the water line lies and finds where it
    // meets the slanted walls: height 100 and level 0.5 give wy = cy + 3 and t = 0.53.
    double wy = cy + h / 2 - (h - 6) * level;
    double t = (wy - tl.y()) / h;
    QPointF wl = tl + (bl - tl) * t, wr = tr + (br - tr) * t;
    QPolygonF water;
    water << wl << wr << br << bl;
    QLinearGradient g(0, wy, 0, cy + h / 2);
    g.setColorAt(0, QColor("#4fc3f7"));
    g.setColorAt(1, QColor("#0277bd"));
    c.p.setBrush(g);
    c.p.drawPolygon(water);
    c.p.setPen(Pen(QColor("#b3e5fc"), 2));
    c.p.drawLine(wl + QPointF(2, 0), wr - QPointF(2, 0));
  }
  // The rim outline is drawn after the water so it lies on top.
  c.p.setPen(Pen(QColor("#607d8b"), 3));
  c.p.setBrush(Qt::NoBrush);
  c.p.drawPolygon(glass);
  c.p.setPen(Pen(QColor(255, 255, 255, 180), 4));
  c.p.drawLine(tl + QPointF(8, 10), bl + QPointF(7, -12));
}

void Shape(Ctx& c, const Args& a) {
  // shape KIND COLOUR [CX CY SIZE]: circle, square, triangle or rectangle.
  QString kind = a.Str(0);
  QColor col = a.Color(1);
  double W = c.size.width(), H = c.size.height();
  // Without the optional numbers the shape is centred on the canvas, with SIZE 0.72 of its width.
  double cx = a.pos.size() > 2 ? a.Num(2) : W / 2, cy = a.pos.size() > 3 ? a.Num(3) : H / 2;
  double s = a.pos.size() > 4 ? a.Num(4) : W * 0.72;
  c.p.setPen(QPen(col.darker(150), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QLinearGradient g(cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2);
  g.setColorAt(0, col.lighter(125));
  g.setColorAt(1, col.darker(110));
  c.p.setBrush(g);
  if (kind == "circle") {
    c.p.drawEllipse(QPointF(cx, cy), s / 2, s / 2);
  } else if (kind == "square") {
    c.p.drawRect(QRectF(cx - s / 2, cy - s / 2, s, s));
  } else if (kind == "rectangle") {
    // A rectangle is 1.2 SIZE wide and 0.66 SIZE tall.
    c.p.drawRect(QRectF(cx - s * 0.6, cy - s * 0.33, s * 1.2, s * 0.66));
  } else if (kind == "triangle") {
    QPolygonF t;
    t << QPointF(cx, cy - s * 0.5) << QPointF(cx + s * 0.58, cy + s * 0.45) << QPointF(cx - s * 0.58, cy + s * 0.45);
    c.p.drawPolygon(t);
  } else {
    throw QString("unknown shape %1").arg(kind);
  }
}

void Pencil(Ctx& c, const Args& a) {
  // pencil X1 Y1 X2 Y2 THICKNESS COLOUR: from the eraser end to the point.
  QPointF from(a.Num(0), a.Num(1)), to(a.Num(2), a.Num(3));
  double w = a.Num(4);
  QColor col = a.Color(5);
  QPointF d = to - from;
  double len = qSqrt(d.x() * d.x() + d.y() * d.y());
  c.p.save();
  c.p.translate(from);
  // After the rotation the pencil lies along the x axis, from 0 at the eraser end to len at the
  // point.
  c.p.rotate(qRadiansToDegrees(qAtan2(d.y(), d.x())));
  QPen edge(col.darker(160), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // The eraser and cone are capped at 18% and 30% of the length for short pencils; the body takes
  // what is left.
  double eraser = qMin(w * 1.1, len * 0.18), band = w * 0.5, cone = qMin(w * 1.6, len * 0.3);
  double body = len - eraser - band - cone;
  c.p.setPen(edge);
  c.p.setBrush(QColor("#f48fb1"));
  // The eraser is 2 longer than its share so it runs under the band with no gap.
  c.p.drawRoundedRect(QRectF(0, -w / 2, eraser + 2, w), w * 0.25, w * 0.25);
  c.p.setBrush(QColor("#b0bec5"));
  c.p.drawRect(QRectF(eraser, -w / 2, band, w));
  QLinearGradient g(0, -w / 2, 0, w / 2);
  g.setColorAt(0, col.lighter(130));
  g.setColorAt(0.5, col);
  g.setColorAt(1, col.darker(125));
  c.p.setBrush(g);
  c.p.drawRect(QRectF(eraser + band, -w / 2, body, w));
  double x0 = eraser + band + body;
  QPolygonF wood;
  wood << QPointF(x0, -w / 2) << QPointF(len, 0) << QPointF(x0, w / 2);
  c.p.setBrush(QColor("#f5d6a8"));
  c.p.drawPolygon(wood);
  QPolygonF lead;
  // The lead is the last 32% of the cone.
  lead << QPointF(len - cone * 0.32, -w * 0.16) << QPointF(len, 0) << QPointF(len - cone * 0.32, w * 0.16);
  c.p.setBrush(QColor("#37474f"));
  c.p.drawPolygon(lead);
  c.p.restore();
}

void Frame(Ctx& c, const Args& a) {
  // frame COLOUR [WIDTH]: the width defaults to 4, and the rectangle is inset by half of it so the
  // whole stroke lies inside the canvas.
  double w = a.pos.size() > 1 ? a.Num(1) : 4;
  c.p.setPen(QPen(a.Color(0), w));
  c.p.setBrush(Qt::NoBrush);
  c.p.drawRect(QRectF(w / 2, w / 2, c.size.width() - w, c.size.height() - w));
}

const QHash<QString, Verb>& Verbs() {
  // The verbs a recipe may use, built on the first call.
  static const QHash<QString, Verb> verbs = {
      {"bg", Background},   {"emoji", DrawEmoji}, {"rect", Rect},       {"ellipse", Ellipse}, {"shadow", Shadow},
      {"line", Line},       {"arrow", Arrow},     {"curve", Curve},     {"arc", Arc},         {"poly", Poly},
      {"text", TextVerb},   {"bubble", Bubble},   {"thought", Thought}, {"cross", Cross},     {"check", Check},
      {"star", Star},       {"block", Block},     {"swatch", Swatch},   {"banner", Banner},   {"button", Button},
      {"glass", Glass},     {"shape", Shape},     {"frame", Frame},     {"pencil", Pencil},
  };
  return verbs;
}

}  // namespace

bool Recipe::Parse(const QString& text, QString* error) {
  commands_.clear();
  // A semicolon always ends a command, even inside quotes, because the text is split before it is
  // tokenized.
  for (const QString& part : text.split(';')) {
    QString err;
    QStringList words = Tokenize(part.trimmed(), &err);
    if (!err.isEmpty()) {
      *error = err + " in: " + part.trimmed();
      return false;
    }
    // An empty part, such as one after a trailing semicolon, is skipped.
    if (words.isEmpty()) continue;
    // Verbs are checked here, so Draw can index the table without a failed lookup.
    if (!Verbs().contains(words[0])) {
      *error = "unknown verb " + words[0];
      return false;
    }
    commands_.append(words);
  }
  // A text holding only blanks and semicolons is rejected.
  if (commands_.isEmpty()) {
    *error = "empty recipe";
    return false;
  }
  return true;
}

QStringList Recipe::Emoji() const {
  QStringList out;
  // Takes the word right after each emoji verb, in recipe order with duplicates kept; an emoji
  // command with no further word adds nothing.
  for (const QStringList& c : commands_)
    if (c[0] == "emoji" && c.size() > 1) out << c[1];
  return out;
}

bool Recipe::Draw(QImage* canvas, const EmojiSet& emoji, bool transparent,
                  QString* error) const {
  // The canvas is cleared first, to white or to transparent, so nothing of an earlier picture
  // shows through.
  canvas->fill(transparent ? QColor(Qt::transparent) : QColor(Qt::white));
  QPainter p(canvas);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  Ctx ctx{p, emoji, canvas->size()};
  for (const QStringList& c : commands_) {
    // The first command that throws stops the drawing, and the commands before it stay painted.
    // The message joins that command's words with the error.
    try {
      // Each verb runs between save and restore, so its pen, brush, transform and opacity do not
      // reach the next command.
      p.save();
      Verbs()[c[0]](ctx, Split(c));
      p.restore();
    } catch (const QString& e) {
      *error = c.join(' ') + ": " + e;
      return false;
    }
  }
  return true;
}
