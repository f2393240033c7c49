/*
 * Backs the Sounds accessors the same way: SoundItems.def expands into the index enum, the rows
 * and the functions, kept in step by the static_assert. Load tries each item at most once between
 * Initialize calls. ReleaseAll empties the rows without clearing that mark, and Play and Stop skip
 * a null sound.
 */
#include "media/SoundCatalogue.h"

#include <iterator>
#include <memory>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace Sounds {
namespace {

// One row per item: its name, its file and its own cache.
struct Item {
  const char* name;
  const char* fileName;
  // Owned by the row; accessors hand out the raw pointer, and ReleaseAll or Initialize destroys
  // the sound behind it.
  std::unique_ptr<platform::Sound> permaSound;
  // Set before the load attempt; with it set and no sound, StateOf reports Failed.
  bool loaded = false;
};

enum Index {
#define SOUND_ITEM(name, file) k##name,
#include "media/SoundItems.def"
#undef SOUND_ITEM
  kItemCount
};

Item gItems[] = {
#define SOUND_ITEM(name, file) {#name, file, nullptr, false},
#include "media/SoundItems.def"
#undef SOUND_ITEM
};
static_assert(std::size(gItems) == kItemCount);

Item& At(int index) {
  if (index < 0 || index >= kItemCount) throw platform::OutOfBoundsException();
  return gItems[index];
}

platform::Sound* Load(Item& item) {
  if (item.loaded) return item.permaSound.get();
  // Marked first: whatever happens below, this item never tries again.
  item.loaded = true;
  const platform::Text folder = platform::Files::ResourcesFolder();
  if (folder.isEmpty()) return nullptr;
  const platform::Text path =
      platform::Files::Child(folder, platform::Text::fromUtf8(item.fileName));
  if (path.isEmpty()) throw platform::NilObjectException();
  // The item's name goes along to Sound::Open with its path.
  item.permaSound = platform::Sound::Open(path, platform::Text::fromLatin1(item.name));
  return item.permaSound.get();
}

}  // namespace

#define SOUND_ITEM(name, file) \
  platform::Sound* name() { return Load(gItems[k##name]); }
#include "media/SoundItems.def"
#undef SOUND_ITEM

void Play(platform::Sound* s) {
  if (s) s->Play();
}

void Stop(platform::Sound* s) {
  if (s) s->Stop();
}

void ReleaseAll() {
  for (Item& item : gItems) {
    // The sound is destroyed while loaded stays true, so later accessors return nullptr.
    std::unique_ptr<platform::Sound> held = std::move(item.permaSound);
    item.permaSound = nullptr;
    held.reset();
  }
}

void Initialize() {
  for (Item& item : gItems) {
    item.permaSound = nullptr;
    // Clearing loaded lets every item load again at its next call.
    item.loaded = false;
  }
}

void ResetForTests() { Initialize(); }

int ItemCount() { return kItemCount; }

int IndexOf(const platform::Text& itemName) {
  for (int i = 0; i < kItemCount; ++i) {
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
  if (!item.loaded) return LoadState::Unloaded;
  return item.permaSound ? LoadState::Loaded : LoadState::Failed;
}

platform::Sound* Fetch(int index) { return Load(At(index)); }

}  // namespace Sounds
