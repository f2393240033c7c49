#pragma once
// Sounds opened from MP3 files and played through SDL2_mixer. Play returns at
// once and sounds overlap; Stop stops what this sound is playing. When no
// audio device opens, the dummy driver is used, so loads still succeed and the
// game runs silently. While the journal records, every Play and Stop goes
// into it.
//
// A sound keeps its file's MP3 data, which is checked by decoding it once
// when the sound opens; each Play decodes it again into samples that are
// freed once they have been played. A program that keeps every sound it has
// played thus holds a few kilobytes per sound instead of the seconds of
// samples (about 90 KB a word) that it would otherwise keep for good.
#include <QByteArray>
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
  int DurationMs() const { return durationMs_; }
  // Largest absolute sample value, 0..32767 (0 for silence).
  int Peak() const { return peak_; }
  // The MP3 data kept, and the decoded copies of it alive now (tests).
  int64_t KeptBytes() const { return mp3_.size(); }
  static int DecodedCopies();

 private:
  Sound(QByteArray mp3, Text name, int durationMs, int peak);
  QByteArray mp3_;
  Text name_;
  int durationMs_;
  int peak_;
};

// What has been played and stopped, with the clock's time of each call.
struct SoundEvent {
  enum Kind { kPlay, kStop };
  Text name;
  Kind kind;
  int64_t time;
};

namespace SoundJournal {
// Off by default: a program that runs all day keeps no journal. Tests switch
// it on.
void SetRecording(bool on);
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
// Stops every sound that plays and frees what their plays decoded. (On the
// manual clock a game runs far faster than its sounds play, so a benchmark
// that plays game after game stops them in between.)
void StopAll();
}  // namespace Audio

}  // namespace platform
