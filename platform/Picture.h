#pragma once
// A picture opened from a PNG or JPEG file.
#include <memory>

#include <QImage>

#include "platform/Text.h"

namespace platform {

class Picture {
 public:
  // nullptr when the file is missing or is not a readable PNG or JPEG picture.
  static std::shared_ptr<Picture> Open(const Text& path);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  const QImage& image() const { return image_; }

 private:
  explicit Picture(QImage img) : image_(std::move(img)) {}
  QImage image_;
};

}  // namespace platform
