#pragma once
// Sounds opened from MP3 files and played through SDL2_mixer. Play returns at
// once and sounds overlap; Stop stops what this sound is playing. When no
// audio device opens, the dummy driver is used, so loads still succeed and the
// game runs silently. Every Play and Stop is recorded in the journal.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Text.h"

struct Mix_Chunk;

namespace platform {

class Sound {
 public:
  // nullptr when the file cannot be opened as a sound; the first failure of
  // each path prints one warning line on standard error.
  // name: what the journal calls this sound (the catalogue's item name).
  static std::unique_ptr<Sound> Open(const Text& path, const Text& name);
  ~Sound();

  void Play();
  void Stop();
  const Text& Name() const { return name_; }
  // Length of the decoded sound in ms.
  int DurationMs() const;
  // Largest absolute sample value, 0..32767 (0 for silence).
  int Peak() const;

 private:
  Sound(Mix_Chunk* chunk, Text name);
  Mix_Chunk* chunk_;
  Text name_;
};

// What has been played and stopped, with the clock's time of each call.
struct SoundEvent {
  enum Kind { kPlay, kStop };
  Text name;
  Kind kind;
  int64_t time;
};

namespace SoundJournal {
const std::vector<SoundEvent>& Entries();
// Names of the sounds played, in order (stops left out).
std::vector<Text> Played();
void Clear();
}  // namespace SoundJournal

namespace Audio {
// Opens the audio device (or the dummy driver). Safe to call more than once.
bool Init();
void Shutdown();
// True when the dummy driver is in use.
bool IsDummy();
}  // namespace Audio

}  // namespace platform
