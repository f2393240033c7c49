// A school day in one process: whole games one after the other, on the
// manual clock, as a class plays them for hours. Each game starts from the
// main menu, is played to its end, is stored by the score window, and is
// followed by the profile and the way back to the menu. The resident memory
// is reported after games 10, 100 and the last; what it gains from game 10
// on is what a long day would keep gaining. The games alternate between the
// auditory and the visual game, levels 1 to 7 in turn, so that every game
// and level has been played once by game 14.
//
//   bench_schoolday <Resources folder> [games]
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/Lexidash.h"
#include "media/PictureCatalogue.h"
#include "media/SoundCatalogue.h"
#include "app/LexidashModule.h"
#include "games/auditory/AuditoryWindow.h"
#include "games/visual/VisualWindow.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Sound.h"
#include "platform/Window.h"
#include "scores/ProfileWindow.h"
#include "scores/ScoreWindow.h"
#include "support/Schema.h"
#include "windows/login/LoginWindow.h"
#include "windows/mainmenu/MainMenuWindow.h"

namespace LM = LexidashModule;

namespace {

constexpr int kStepMs = 100;
// What a school day may cost: the growth from game 10 on, and the most in all.
constexpr double kGrowthTargetMiB = 2;
constexpr double kPeakTargetMiB = 80;
// No game lasts this long: the countdown, the intro and the results take
// well under three minutes.
constexpr int kLongestGameMs = 10 * 60 * 1000;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "schoolday: %s\n", what);
  for (const auto& e : platform::UnhandledErrors()) std::fprintf(stderr, "  %s\n", e.c_str());
  for (const auto& m : platform::MessageBoxes::Shown())
    std::fprintf(stderr, "  message: %s\n", qPrintable(m));
  std::exit(1);
}

// Runs what the event loop of the program would run between two events:
// queued calls, then the deletion of the widgets of closed windows.
void Pump() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Advance(int ms) {
  platform::Clock::Instance().Advance(ms);
  Pump();
}

void Click(platform::Control* c) {
  QTest::mouseClick(c->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  Pump();
}

double ResidentMiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The most the process has held resident so far (VmHWM).
double PeakResidentMiB() {
  double kib = 0;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::sscanf(line, "VmHWM: %lf kB", &kib) == 1) break;
    std::fclose(f);
  }
  return kib / 1024.0;
}

// One "<field>: N kB" line of /proc/self/status, in MiB.
double StatusMiB(const char* field) {
  double kib = 0;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
      if (std::strncmp(line, field, n) == 0 && line[n] == ':') {
        std::sscanf(line + n + 1, "%lf", &kib);
        break;
      }
    std::fclose(f);
  }
  return kib / 1024.0;
}

double HeapInUseMiB() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// A fresh score database made from the shipped schema.
void MakeDatabase(const QString& path) {
  QFile f(LEXIDASH_SCHEMA);
  if (!f.open(QIODevice::ReadOnly)) Fail("cannot read the schema");
  const QStringList statements = testsupport::SchemaStatements(QString::fromUtf8(f.readAll()));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "schoolday-make");
    db.setDatabaseName(path);
    if (!db.open()) Fail("cannot make the database");
    for (const QString& statement : statements) {
      QSqlQuery q(db);
      if (!q.exec(statement)) Fail(qPrintable(q.lastError().text()));
    }
    db.close();
  }
  QSqlDatabase::removeDatabase("schoolday-make");
}

int StoredRows(const QString& path) {
  int rows = -1;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "schoolday-count");
    db.setDatabaseName(path);
    if (db.open()) {
      QSqlQuery q(db);
      if (q.exec("SELECT count(*) FROM Scores") && q.next()) rows = q.value(0).toInt();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase("schoolday-count");
  return rows;
}

// ---- The games ------------------------------------------------------------------

// How the day starts and plays one kind of game. start() chooses the level in
// the open main menu; play() plays the game that opened until the score
// window takes over.
struct GameDriver {
  const char* name;
  std::function<void(MainMenuWindow*, int level)> start;
  std::function<void()> play;
};

void StartAuditory(MainMenuWindow* menu, int level) {
  platform::Canvas* const levels[7] = {menu->Level_A1, menu->Level_A2, menu->Level_A3,
                                       menu->Level_A4, menu->Level_A5, menu->Level_A6,
                                       menu->Level_A7};
  Click(levels[level - 1]);
}

// Answers every word by a click on it, and asks for help now and then, as a
// child does.
void PlayAuditory() {
  int words = 0;
  for (int waited = 0; !ScoreWindow::Current(); waited += kStepMs) {
    if (waited > kLongestGameMs) Fail("an auditory game never reached the score window");
    AuditoryWindow* game = AuditoryWindow::Current();
    if (game && game->CorrectWord->Visible() && LM::SelectionStatus == 0 &&
        LM::TimeRemaining > 0 && game->CorrectWord->GetText() == LM::ThisWord) {
      if (++words % 9 == 0 && game->CanvasHelp->Visible()) Click(game->CanvasHelp);
      Click(game->CorrectWord);
    }
    Advance(kStepMs);
  }
}

void StartVisual(MainMenuWindow* menu, int level) {
  platform::Canvas* const levels[7] = {menu->Level_V1, menu->Level_V2, menu->Level_V3,
                                       menu->Level_V4, menu->Level_V5, menu->Level_V6,
                                       menu->Level_V7};
  Click(levels[level - 1]);
}

// Picks the matching picture of every word, with a wrong pick and a help now
// and then, as a child does.
void PlayVisual() {
  int words = 0;
  for (int waited = 0; !ScoreWindow::Current(); waited += kStepMs) {
    if (waited > kLongestGameMs) Fail("a visual game never reached the score window");
    VisualWindow* game = VisualWindow::Current();
    if (game && game->Picture1->Visible() && LM::SelectionStatus == 0 && LM::TimeRemaining > 0 &&
        game->CorrectWord->GetText() == LM::ThisWord) {
      ++words;
      if (words % 7 == 0 && game->Picture2->Visible()) Click(game->Picture2);
      if (words % 9 == 0 && game->CanvasHelp->Visible()) Click(game->CanvasHelp);
      Click(game->Picture1);
    }
    Advance(kStepMs);
  }
}

// The games of the day, taken in turn.
const std::vector<GameDriver>& GameDrivers() {
  static const std::vector<GameDriver> drivers = {
      {"Auditory", StartAuditory, PlayAuditory},
      {"Visual", StartVisual, PlayVisual},
  };
  return drivers;
}

void LogIn(const char* name) {
  Lexidash::EarlyStartup();
  Lexidash::MakeDefaultView();
  LoginWindow* login = LoginWindow::Current();
  if (!login) Fail("no login window");
  Advance(350 * 53);  // the whole intro, to the name prompt
  QTest::keyClicks(login->NameField->widget(), name);
  QTest::keyClick(login->NameField->widget(), Qt::Key_Return);
  Pump();
  if (!MainMenuWindow::Current()) Fail("the login did not open the main menu");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <Resources folder> [games]\n", argv[0]);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const QString resources = QString::fromLocal8Bit(argv[1]);
  const int games = argc > 2 ? std::atoi(argv[2]) : 200;
  // SCHOOLDAY_EVERY=n also reports after every n-th game.
  const int every = std::max(0, std::atoi(qgetenv("SCHOOLDAY_EVERY").constData()));

  // The program's own runtime, on the manual clock.
  platform::Runtime runtime(argc, argv);
  platform::Clock::UseManualClock();
  platform::MessageBoxes::SetInteractive(false);
  platform::Audio::Init();

  // An installation of our own: the built media and a fresh database.
  QTemporaryDir root;
  QDir(root.path()).mkpath("bin");
  if (!QDir(resources).exists() || !QFile::link(resources, root.filePath("Resources")))
    Fail("no Resources folder to play with");
  const QString database = root.filePath("bin/dblx.sqlite");
  MakeDatabase(database);
  platform::Files::SetExecutableFolder(root.filePath("bin"));

  Lexidash::Initialize();
  LogIn("Ann");
  // SCHOOLDAY_PRELOAD=1 loads every sound and picture item first, so that
  // what the catalogues keep of the words and pictures met for the first time
  // (bounded by the catalogues' size) is told apart from any other growth.
  if (std::atoi(qgetenv("SCHOOLDAY_PRELOAD").constData()) != 0) {
    for (int i = 0; i < Pictures::ItemCount(); ++i) Pictures::Fetch(i);
    for (int i = 0; i < Sounds::ItemCount(); ++i) Sounds::Fetch(i);
  }
  // Resident memory in all, then its anonymous part (the heap and other
  // private memory) and its part mapped from files (the code of the program
  // and its libraries, fonts), and the heap in use.
  auto report = [](const char* when) {
    std::printf("%-8s %14.1f %10.1f %10.1f %10.1f\n", when, ResidentMiB(), StatusMiB("RssAnon"),
                StatusMiB("RssFile"), HeapInUseMiB());
  };
  std::printf("%-8s %14s %10s %10s %10s\n", "game", "resident MiB", "anon", "file", "heap");
  report("start");

  double residentAt10 = 0;
  for (int game = 1; game <= games; ++game) {
    const GameDriver& driver = GameDrivers()[size_t(game - 1) % GameDrivers().size()];
    const int level = 1 + int(size_t(game - 1) / GameDrivers().size() % 7);
    MainMenuWindow* menu = MainMenuWindow::Current();
    if (!menu) Fail("no main menu");
    driver.start(menu, level);
    Advance(2000);  // the menu hands over
    driver.play();
    ScoreWindow* score = ScoreWindow::Current();
    if (StoredRows(database) != game) Fail("the game was not stored");
    Click(score->ButtonProfile);
    ProfileWindow* profile = ProfileWindow::Current();
    if (!profile) Fail("no profile window");
    Click(profile->ButtonMenu);
    if (!platform::UnhandledErrors().empty() || !platform::MessageBoxes::Shown().empty())
      Fail("an error was reported");

    // The sounds of the game would have ended long before in real time.
    platform::Audio::StopAll();
    const double resident = ResidentMiB();
    if (game == 10) residentAt10 = resident;
    if (game == 10 || game == 100 || game == games || (every > 0 && game % every == 0))
      report(std::to_string(game).c_str());
  }
  const double peak = PeakResidentMiB();
  if (games >= 10) {
    const double growth = ResidentMiB() - residentAt10;
    std::printf("growth from game 10 to game %d: %.2f MiB (%.1f KiB a game); peak %.1f MiB\n",
                games, growth, games > 10 ? growth * 1024 / (games - 10) : 0.0, peak);
    std::printf("targets (growth under %.0f MiB, under %.0f MiB in all): %s\n", kGrowthTargetMiB,
                kPeakTargetMiB,
                growth < kGrowthTargetMiB && peak < kPeakTargetMiB ? "met" : "MISSED");
  }

  for (platform::Window* w : platform::Window::OpenWindows()) w->Close();
  Pump();
  Lexidash::Finalize();
  platform::Files::SetExecutableFolder(QString());
  runtime.End();
  return 0;
}
