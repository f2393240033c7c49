// One word turn of the visual game, the action of its next-word timer: the
// soft click, the word of the slot, the four pictures of the word set as the
// canvases' backdrops, the canvases placed and shown. Measured with the
// pictures cold (the catalogue holds none: each turn reads and decodes its
// four files) and warm (every picture already loaded), over the slots that
// the seven levels show. Beside it, the decoding of one 200 x 200 picture
// alone, a JPEG and a PNG.
//
// The media are the generated Resources of the build tree ($LEXIDASH_TREE,
// else the tree this program was built with).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Lexidash.h"
#include "app/LexidashModule.h"
#include "games/visual/VisualWindow.h"
#include "media/PictureCatalogue.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/Sound.h"

namespace LM = LexidashModule;

namespace {

QString Tree() {
  const QString fromEnv = qEnvironmentVariable("LEXIDASH_TREE");
  return fromEnv.isEmpty() ? QString(LEXIDASH_TREE) : fromEnv;
}

QString ResourcesFolder() { return Tree() + "/Resources"; }

// The slots the seven levels show, in order.
const std::vector<int>& ShownSlots() {
  static const std::vector<int> shown = [] {
    std::vector<int> s;
    const std::pair<int, int> ranges[] = {{1, 36},    {51, 86},   {101, 130}, {151, 180},
                                          {201, 230}, {251, 295}, {301, 345}};
    for (auto [lo, hi] : ranges)
      for (int k = lo; k <= hi; ++k) s.push_back(k);
    return s;
  }();
  return shown;
}

// A visual game on the manual clock, run to its first word. The clock is
// not advanced afterwards: no countdown tick or other timer runs between
// the measured turns.
VisualWindow* OpenGame() {
  if (VisualWindow* w = VisualWindow::Current()) return w;
  LM::StudentName = "Ann";
  LM::GameType = "Visual";
  LM::GameLevel = 1;
  VisualWindow* w = VisualWindow::Instance();
  platform::Clock::Instance().Advance(77 * 85 + 2000);
  return w;
}

// As a right pick leaves the canvases: Picture1 alone.
void AfterARightPick(VisualWindow* w) {
  for (platform::Canvas* c : {w->Picture2, w->Picture3, w->Picture4}) c->SetVisible(false);
}

// One turn on the word of this slot.
void Turn(VisualWindow* w, int slot) {
  LM::RNum = slot;
  w->NextTimer2_Action(w->NextTimer2);
}

void BM_WordTurnCold(benchmark::State& state) {
  VisualWindow* w = OpenGame();
  const std::vector<int>& shown = ShownSlots();
  size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Pictures::ResetForTests();
    platform::SoundJournal::Clear();
    AfterARightPick(w);
    const int slot = shown[i++ % shown.size()];
    state.ResumeTiming();
    Turn(w, slot);
  }
  if (!w->Picture1->Backdrop()) state.SkipWithError("no picture loaded: are the media generated?");
}
BENCHMARK(BM_WordTurnCold)->Unit(benchmark::kMillisecond);

void BM_WordTurnWarm(benchmark::State& state) {
  VisualWindow* w = OpenGame();
  const std::vector<int>& shown = ShownSlots();
  for (int slot : shown) Turn(w, slot);  // every picture loaded once
  size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    AfterARightPick(w);
    if (i % 4096 == 0) platform::SoundJournal::Clear();
    state.ResumeTiming();
    Turn(w, shown[i++ % shown.size()]);
  }
  if (!w->Picture1->Backdrop()) state.SkipWithError("no picture loaded: are the media generated?");
}
BENCHMARK(BM_WordTurnWarm)->Unit(benchmark::kMicrosecond);

// The warm turn and the repaint of the window that shows it.
void BM_WordTurnWarmPainted(benchmark::State& state) {
  VisualWindow* w = OpenGame();
  const std::vector<int>& shown = ShownSlots();
  for (int slot : shown) Turn(w, slot);
  QCoreApplication::processEvents();
  size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    AfterARightPick(w);
    QCoreApplication::processEvents();
    if (i % 4096 == 0) platform::SoundJournal::Clear();
    state.ResumeTiming();
    Turn(w, shown[i++ % shown.size()]);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_WordTurnWarmPainted)->Unit(benchmark::kMicrosecond);

// One picture file read and decoded, as a picture item does at its first use.
void BM_DecodeOnePicture(benchmark::State& state, const char* file) {
  const QString path = ResourcesFolder() + "/" + file;
  auto probe = platform::Picture::Open(path);
  if (!probe || probe->Width() != 200 || probe->Height() != 200) {
    state.SkipWithError("not a 200 x 200 picture of the generated media");
    return;
  }
  for (auto _ : state) {
    auto picture = platform::Picture::Open(path);
    benchmark::DoNotOptimize(picture);
  }
}
BENCHMARK_CAPTURE(BM_DecodeOnePicture, jpeg, "Apple200.jpg")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeOnePicture, png, "Boy200.png")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  platform::Clock::UseManualClock();
  platform::MessageBoxes::SetInteractive(false);
  platform::Audio::Init();
  if (!QDir(ResourcesFolder()).exists()) {
    std::fprintf(stderr, "no generated media in %s\n", qPrintable(ResourcesFolder()));
    return 1;
  }
  platform::Files::SetExecutableFolder(Tree() + "/bin");
  Lexidash::Initialize();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (VisualWindow* w = VisualWindow::Current()) w->Close();
  platform::Audio::Shutdown();
  return 0;
}
