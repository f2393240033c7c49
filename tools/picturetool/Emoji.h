#pragma once
// Emoji artwork from an Iconify icon set (the Noto set): each icon is an SVG
// body on a square grid. Icons are rendered with Qt SVG.
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QString>

class EmojiSet {
 public:
  // Reads the icon set's JSON file; false (and a message in *error) when it
  // cannot be read.
  bool Load(const QString& path, QString* error);

  bool Has(const QString& name) const;
  // The whole SVG document of an icon, aliases resolved; empty when unknown.
  QByteArray Svg(const QString& name) const;
  // The icon rendered into a transparent size x size image.
  QImage Render(const QString& name, int size) const;

 private:
  struct Icon {
    QString body;
    double left = 0, top = 0, width = 128, height = 128;
    bool hflip = false, vflip = false;
    int rotate = 0;  // quarter turns
  };
  bool Resolve(const QString& name, Icon* icon) const;

  QHash<QString, Icon> icons_;
  QHash<QString, QString> aliasParent_;
  QHash<QString, Icon> aliasTransform_;
  double defaultWidth_ = 128, defaultHeight_ = 128;
};
