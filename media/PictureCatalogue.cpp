/*
 * Backs the Pictures accessors with one table: PictureItems.def is expanded once for the index
 * enum, once for the rows and once for the functions, so k##name always names the row of that
 * item, and the static_assert checks that the counts agree. Every accessor and Fetch go through
 * Load, which keeps the picture in the row.
 */
#include "media/PictureCatalogue.h"

#include <iterator>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace Pictures {
namespace {

// One row per item: its name, its file and its own cache.
struct Item {
  const char* name;
  const char* fileName;
  std::shared_ptr<platform::Picture> pic;
  // Set at the first Load; StateOf uses it to tell an untouched item from one that holds no
  // picture.
  bool picGuard = false;
};

enum Index {
#define PICTURE_ITEM(name, file) k##name,
#include "media/PictureItems.def"
#undef PICTURE_ITEM
  kItemCount
};

Item gItems[] = {
#define PICTURE_ITEM(name, file) {#name, file, nullptr, false},
#include "media/PictureItems.def"
#undef PICTURE_ITEM
};
static_assert(std::size(gItems) == kItemCount);

Item& At(int index) {
  if (index < 0 || index >= kItemCount) throw platform::OutOfBoundsException();
  return gItems[index];
}

std::shared_ptr<platform::Picture> Load(Item& item) {
  // Only the first call clears pic; after that a held picture is returned as it is.
  if (!item.picGuard) {
    item.picGuard = true;
    item.pic = nullptr;
  }
  if (item.pic) return item.pic;
  // No failure is remembered: an item without a picture tries again next time.
  const platform::Text folder = platform::Files::ResourcesFolder();
  // Without a resources folder the call yields nullptr and nothing is kept, so the next call tries
  // again.
  if (folder.isEmpty()) return nullptr;
  const platform::Text path =
      platform::Files::Child(folder, platform::Text::fromUtf8(item.fileName));
  if (path.isEmpty()) throw platform::NilObjectException();
  item.pic = platform::Picture::Open(path);
  return item.pic;
}

}  // namespace

// Accessors index gItems directly by their own enum value, without At's range check.
#define PICTURE_ITEM(name, file) \
  std::shared_ptr<platform::Picture> name() { return Load(gItems[k##name]); }
#include "media/PictureItems.def"
#undef PICTURE_ITEM

void ResetForTests() {
  for (Item& item : gItems) {
    item.pic = nullptr;
    item.picGuard = false;
  }
}

int ItemCount() { return kItemCount; }

int IndexOf(const platform::Text& itemName) {
  for (int i = 0; i < kItemCount; ++i) {
    // Exact match on the whole name; the first row bearing it wins.
    if (itemName == QLatin1String(gItems[i].name)) return i;
  }
  return -1;
}

platform::Text ItemName(int index) {
  return platform::Text::fromLatin1(At(index).name);
}

platform::Text ItemFileName(int index) {
  return platform::Text::fromUtf8(At(index).fileName);
}

LoadState StateOf(int index) {
  const Item& item = At(index);
  if (!item.picGuard) return LoadState::Untouched;
  return item.pic ? LoadState::Loaded : LoadState::Empty;
}

std::shared_ptr<platform::Picture> Fetch(int index) { return Load(At(index)); }

}  // namespace Pictures
