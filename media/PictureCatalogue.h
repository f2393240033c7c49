#pragma once
// The picture catalogue: one accessor per picture item, generated from the
// table in PictureItems.def. An item loads its PNG or JPEG file from the
// resources folder at its first call and, while it holds no picture, tries
// again at every later call. Once loaded, it returns the same picture for the
// rest of the run; nothing ever releases it.
#include <memory>

#include "platform/Picture.h"
#include "platform/Text.h"

namespace Pictures {

#define PICTURE_ITEM(name, file) std::shared_ptr<platform::Picture> name();
#include "media/PictureItems.def"
#undef PICTURE_ITEM

// Puts every item back in its start-up state (tests only).
void ResetForTests();

// Lookups for tests and tools.
enum class LoadState {
  Untouched,  // never called
  Empty,      // called, holds no picture yet
  Loaded,     // holds its picture
};
int ItemCount();
// -1 when no item bears this exact name.
int IndexOf(const platform::Text& itemName);
platform::Text ItemName(int index);
platform::Text ItemFileName(int index);
LoadState StateOf(int index);
// Calls the item's accessor by its place in the catalogue.
std::shared_ptr<platform::Picture> Fetch(int index);

}  // namespace Pictures
