#include "platform/Picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace platform {

std::shared_ptr<Picture> Picture::Open(const Text& path) {
  QFileInfo fi(path);
  if (!fi.exists() || !fi.isFile()) return nullptr;
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  QByteArray fmt = reader.format();
  if (fmt != "png" && fmt != "jpeg" && fmt != "jpg") return nullptr;
  QImage img = reader.read();
  if (img.isNull()) return nullptr;
  return std::shared_ptr<Picture>(new Picture(std::move(img)));
}

}  // namespace platform
