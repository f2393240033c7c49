/*
 * Opens PNG and JPEG files into pictures that keep their raw bytes, while the decoded pixels sit
 * in one cache that all pictures share, keyed by each picture's address. Open decodes once to
 * check the file and hands that image to the constructor, which seeds the cache. image() returns
 * the cached copy, or decodes the bytes again with the stored format and puts the result back.
 * Every Put trims the least recently used entries until the bytes kept fit the budget.
 */
#include "platform/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <list>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

// 16 MiB holds about a hundred 200 x 200 pictures: every picture of a level's
// word walk, so that the words of a game are drawn warm from the second
// showing on.
constexpr int64_t kDefaultBudget = int64_t(16) << 20;

// Entries run from most to least recently used. The index points each picture at its list node, so
// lookups and moves need no search. bytes is the sum of sizeInBytes over the entries kept.
struct Cache {
  using Entry = std::pair<const Picture*, QImage>;
  std::list<Entry> entries;  // most recently used first
  std::unordered_map<const Picture*, std::list<Entry>::iterator> index;
  int64_t bytes = 0;
  int64_t budget = kDefaultBudget;

  void Trim() {
    // Evicts from the back, where the least recently used entry sits. With a budget of 0 even the
    // entry just put is dropped, so image() still returns its own copy but nothing stays cached.
    while (bytes > budget && !entries.empty()) {
      bytes -= entries.back().second.sizeInBytes();
      index.erase(entries.back().first);
      entries.pop_back();
    }
  }
  void Put(const Picture* p, const QImage& img) {
    // Removing first stops bytes from counting the same picture twice and keeps the index from
    // holding a stale iterator.
    Remove(p);
    entries.emplace_front(p, img);
    index[p] = entries.begin();
    bytes += img.sizeInBytes();
    Trim();
  }
  const QImage* Get(const Picture* p) {
    auto it = index.find(p);
    if (it == index.end()) return nullptr;
    // splice moves the node to the front without invalidating the iterator that the index holds.
    entries.splice(entries.begin(), entries, it->second);
    return &it->second->second;
  }
  void Remove(const Picture* p) {
    auto it = index.find(p);
    if (it == index.end()) return;
    bytes -= it->second->second.sizeInBytes();
    entries.erase(it->second);
    index.erase(it);
  }
};

Cache& TheCache() {
  static Cache* cache = new Cache();  // outlives every picture, also at exit
  return *cache;
}

QImage Decode(const QByteArray& bytes, const QByteArray& format) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  return reader.read();
}

}  // namespace

std::shared_ptr<Picture> Picture::Open(const Text& path) {
  QFileInfo fi(path);
  if (!fi.exists() || !fi.isFile()) return nullptr;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  QByteArray bytes = file.readAll();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  QByteArray fmt = reader.format();
  // Only PNG and JPEG, as sniffed from the content, are taken; any other readable format gives
  // nullptr.
  if (fmt != "png" && fmt != "jpeg" && fmt != "jpg") return nullptr;
  QImage img = reader.read();
  buffer.close();
  if (img.isNull()) return nullptr;
  return std::shared_ptr<Picture>(new Picture(std::move(bytes), std::move(fmt), img));
}

Picture::Picture(QByteArray bytes, QByteArray format, const QImage& decoded)
    : bytes_(std::move(bytes)),
      format_(std::move(format)),
      width_(decoded.width()),
      height_(decoded.height()) {
  TheCache().Put(this, decoded);
}

// Dropping the entry here means a later picture built at the same address never finds this one's
// pixels.
Picture::~Picture() { TheCache().Remove(this); }

QImage Picture::image() const {
  Cache& cache = TheCache();
  if (const QImage* kept = cache.Get(this)) return *kept;
  QImage img = Decode(bytes_, format_);
  cache.Put(this, img);
  return img;
}

namespace PictureCache {
void SetBudget(int64_t bytes) {
  // A negative budget counts as 0, and the trim applies a smaller budget at once.
  TheCache().budget = bytes < 0 ? 0 : bytes;
  TheCache().Trim();
}
int64_t Budget() { return TheCache().budget; }
int64_t BytesInUse() { return TheCache().bytes; }
int Count() { return int(TheCache().entries.size()); }
}  // namespace PictureCache

}  // namespace platform
