#pragma once
// A picture opened from a PNG or JPEG file. A picture keeps its file's bytes;
// its decoded pixels live in a cache shared by all pictures, bounded in size
// and ordered by last use. A picture pushed out of the cache is decoded again
// from its bytes the next time it is drawn, so a long run of games keeps only
// the pictures drawn lately in memory, not every picture ever shown.
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <memory>

#include "platform/Text.h"

namespace platform {

class Picture {
 public:
  // nullptr when the file is missing or is not a readable PNG or JPEG picture.
  static std::shared_ptr<Picture> Open(const Text& path);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The decoded picture (from the cache, or decoded now).
  QImage image() const;

 private:
  Picture(QByteArray bytes, QByteArray format, const QImage& decoded);

  QByteArray bytes_;
  QByteArray format_;
  int width_ = 0;
  int height_ = 0;
};

namespace PictureCache {
// The most bytes of decoded pixels kept; a budget of 0 keeps none.
void SetBudget(int64_t bytes);
int64_t Budget();
// Bytes of decoded pixels kept now, and how many pictures they are.
int64_t BytesInUse();
int Count();
}  // namespace PictureCache

}  // namespace platform
