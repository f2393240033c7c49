#include "platform/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "platform/Clock.h"

namespace platform {

namespace {

bool g_audioOpen = false;
bool g_dummy = false;
int g_freq = 44100;
Uint16 g_format = AUDIO_S16SYS;
int g_channels = 2;

bool g_recording = false;

std::vector<SoundEvent>& Journal() {
  static std::vector<SoundEvent> j;
  return j;
}

std::set<QString>& Warned() {
  static std::set<QString> w;
  return w;
}

void Warn(const Text& path, const char* why) {
  if (!Warned().insert(path).second) return;
  std::fprintf(stderr, "Lexidash: cannot open sound %s: %s\n", path.toLocal8Bit().constData(), why);
}

// ALSA writes its own diagnostics to standard error when it finds no sound
// card: eight lines at every start on such a machine. SDL loads libasound at
// run time, so its error handler is set here through the same library, before
// SDL first touches it; the library stays loaded so that the handler holds.
void AlsaErrorsSilently(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
#if defined(__linux__)
  static bool done = false;
  if (done) return;
  done = true;
  void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!lib) return;  // no ALSA here: nothing to silence
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"));
  if (set) set(&AlsaErrorsSilently);
#endif
}

bool OpenDevice() {
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return false;
  Mix_AllocateChannels(32);
  Mix_QuerySpec(&g_freq, &g_format, &g_channels);
  return true;
}

}  // namespace

namespace {

// The decoded copies that Play made and that may still be playing, with the
// sound each belongs to. Each is freed once its channel has finished, at the
// next Play or Stop of any sound, or when its sound goes.
struct Decoded {
  const Sound* owner;
  Mix_Chunk* chunk;
};
std::vector<Decoded>& Live() {
  static std::vector<Decoded> live;
  return live;
}

Mix_Chunk* Decode(const QByteArray& mp3) {
  SDL_RWops* rw = SDL_RWFromConstMem(mp3.constData(), int(mp3.size()));
  return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

bool Playing(const Mix_Chunk* chunk) {
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
    if (Mix_GetChunk(ch) == chunk && Mix_Playing(ch)) return true;
  return false;
}

// Frees the decoded copies that have finished (all of one sound's, or of any
// sound's when owner is null, when `all` is set, playing or not).
void FreeDecoded(const Sound* owner, bool all) {
  auto& live = Live();
  for (auto it = live.begin(); it != live.end();) {
    const bool mine = owner == nullptr || it->owner == owner;
    if (mine && (all || !Playing(it->chunk))) {
      // Mix_FreeChunk halts a channel that still plays the chunk.
      if (g_audioOpen) Mix_FreeChunk(it->chunk);
      it = live.erase(it);
    } else {
      ++it;
    }
  }
}

int DurationOf(const Mix_Chunk* chunk) {
  int bytesPerSample = SDL_AUDIO_BITSIZE(g_format) / 8;
  long frames = long(chunk->alen) / (bytesPerSample * g_channels);
  return int(frames * 1000 / g_freq);
}

int PeakOf(const Mix_Chunk* chunk) {
  if (SDL_AUDIO_BITSIZE(g_format) != 16) return 0;
  const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
  long n = long(chunk->alen) / 2;
  int peak = 0;
  for (long i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(s[i])));
  return std::min(peak, 32767);
}

}  // namespace

namespace Audio {

bool Init() {
  if (g_audioOpen) return true;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SilenceAlsa();
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenDevice();
  if (!ok) {
    // No sound card: the dummy driver loads and "plays" silently.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && OpenDevice();
    g_dummy = ok;
    if (ok)
      std::fprintf(stderr,
                   "Lexidash: no sound device could be opened; the game runs without sound.\n");
  } else {
    const char* drv = SDL_GetCurrentAudioDriver();
    g_dummy = drv && std::string(drv) == "dummy";
  }
  if (!ok) std::fprintf(stderr, "Lexidash: no audio: %s\n", SDL_GetError());
  g_audioOpen = ok;
  return ok;
}

void Shutdown() {
  if (!g_audioOpen) return;
  Mix_HaltChannel(-1);
  FreeDecoded(nullptr, true);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_audioOpen = false;
}

bool IsDummy() { return g_dummy; }

void StopAll() {
  if (!g_audioOpen) return;
  Mix_HaltChannel(-1);
  FreeDecoded(nullptr, false);
}

}  // namespace Audio


std::unique_ptr<Sound> Sound::Open(const Text& path, const Text& name) {
  QFileInfo fi(path);
  if (!fi.exists() || !fi.isFile()) {
    Warn(path, "no such file");
    return nullptr;
  }
  if (!Audio::Init()) {
    Warn(path, "no audio device");
    return nullptr;
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    Warn(path, "cannot read the file");
    return nullptr;
  }
  QByteArray mp3 = f.readAll();
  // Only MP3 data is taken: ID3 tag or an MPEG audio frame sync.
  const auto* head = reinterpret_cast<const unsigned char*>(mp3.constData());
  bool isMp3 = mp3.size() >= 3 && ((head[0] == 'I' && head[1] == 'D' && head[2] == '3') ||
                                   (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0));
  if (!isMp3) {
    Warn(path, "not an MP3 file");
    return nullptr;
  }
  // Decoded once to know that it plays, how long it lasts and how loud it is.
  Mix_Chunk* chunk = Decode(mp3);
  if (!chunk || chunk->alen == 0) {
    if (chunk) Mix_FreeChunk(chunk);
    Warn(path, Mix_GetError());
    return nullptr;
  }
  const int duration = DurationOf(chunk);
  const int peak = PeakOf(chunk);
  Mix_FreeChunk(chunk);
  return std::unique_ptr<Sound>(new Sound(std::move(mp3), name, duration, peak));
}

Sound::Sound(QByteArray mp3, Text name, int durationMs, int peak)
    : mp3_(std::move(mp3)), name_(std::move(name)), durationMs_(durationMs), peak_(peak) {}

Sound::~Sound() { FreeDecoded(this, true); }

int Sound::DecodedCopies() { return int(Live().size()); }

void Sound::Play() {
  if (g_recording) Journal().push_back({name_, SoundEvent::kPlay, Clock::Instance().Now()});
  if (!g_audioOpen) return;
  FreeDecoded(nullptr, false);
  Mix_Chunk* chunk = Decode(mp3_);
  if (!chunk) return;
  if (Mix_PlayChannel(-1, chunk, 0) < 0) {
    Mix_FreeChunk(chunk);  // every channel busy: this one is not heard
    return;
  }
  Live().push_back({this, chunk});
}

void Sound::Stop() {
  if (g_recording) Journal().push_back({name_, SoundEvent::kStop, Clock::Instance().Now()});
  if (!g_audioOpen) return;
  FreeDecoded(this, true);
  FreeDecoded(nullptr, false);
}

namespace SoundJournal {
void SetRecording(bool on) { g_recording = on; }
const std::vector<SoundEvent>& Entries() { return Journal(); }
std::vector<Text> Played() {
  std::vector<Text> out;
  for (auto& e : Journal())
    if (e.kind == SoundEvent::kPlay) out.push_back(e.name);
  return out;
}
void Clear() { Journal().clear(); }
}  // namespace SoundJournal

}  // namespace platform
