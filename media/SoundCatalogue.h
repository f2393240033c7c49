#pragma once
// The sound catalogue: one accessor per sound item, generated from the table
// in SoundItems.def. An item loads its MP3 file from the resources folder at
// its first call, with one attempt per run, and keeps the sound until the exit
// pass releases it. An item whose load failed yields nullptr for the rest of
// the run; it is never tried again.
#include "platform/Sound.h"
#include "platform/Text.h"

namespace Sounds {

#define SOUND_ITEM(name, file) platform::Sound* name();
#include "media/SoundItems.def"
#undef SOUND_ITEM

// Plays or stops a sound fetched from an item. A null sound (an item whose
// file did not load) is skipped: the game carries on without it. The warning
// about the file was printed once, when the platform failed to open it.
void Play(platform::Sound* s);
void Stop(platform::Sound* s);

// The start-up pass: every item, in catalogue order, empty and not loaded.
void Initialize();

// The exit pass: releases the sound of every loaded item, in catalogue order.
// Items keep their "load begun" mark, so none is loaded again afterwards.
void ReleaseAll();

// Puts every item back in its start-up state (tests only).
void ResetForTests();

// Lookups for tests and tools.
enum class LoadState {
  Unloaded,  // never called
  Loaded,    // holds its sound
  Failed,    // called, holds nothing (load failed, or released at exit)
};
int ItemCount();
// -1 when no item bears this exact name.
int IndexOf(const platform::Text& itemName);
platform::Text ItemName(int index);
platform::Text ItemFileName(int index);
LoadState StateOf(int index);
// Calls the item's accessor by its place in the catalogue.
platform::Sound* Fetch(int index);

}  // namespace Sounds
