// Opening the score window and the profile window against score tables of
// 1,000, 100,000 and 1,000,000 rows of many students (one student per 50
// rows). The student who has just played, Ann, owns 40 of the rows, spread
// over the fourteen games, at every table size.
//
// Each benchmark works on its own copy of a table made once per size and kept
// in $LEXIDASH_BENCH_DATA (or a temporary folder). The score window stores a
// row at every opening; that row is deleted again outside the timed part, so
// every iteration sees the same table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/Lexidash.h"
#include "app/LexidashModule.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "scores/ModuleLX2.h"
#include "support/Schema.h"
#include "scores/ProfileWindow.h"
#include "scores/ScoreWindow.h"

namespace {

constexpr int kAnnRows = 40;

QString DataFolder() {
  static QTemporaryDir fallback;
  const QString folder = qEnvironmentVariable("LEXIDASH_BENCH_DATA");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    return folder;
  }
  return fallback.path();
}

// Runs each statement of the text; CREATE TABLE statements only, or all others.
void RunSchema(QSqlDatabase& db, bool tables) {
  QFile f(LEXIDASH_SCHEMA);
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", LEXIDASH_SCHEMA);
    std::exit(1);
  }
  for (const QString& s : testsupport::SchemaStatements(QString::fromUtf8(f.readAll()))) {
    if (s.startsWith("CREATE TABLE", Qt::CaseInsensitive) != tables) continue;
    QSqlQuery q(db);
    if (!q.exec(s)) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(s), qPrintable(q.lastError().text()));
      std::exit(1);
    }
  }
}

void Exec(QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (!q.exec(sql)) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
    std::exit(1);
  }
}

// The table of `rows` rows, made once: the rows of the other students, then
// Ann's, then the indexes of the shipped schema.
QString Table(int rows) {
  const QString path = QDir(DataFolder()).filePath(QString("scores-%1.sqlite").arg(rows));
  if (QFile::exists(path)) return path;
  const QString partial = path + ".partial";
  QFile::remove(partial);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench-make");
    db.setDatabaseName(partial);
    if (!db.open()) std::exit(1);
    RunSchema(db, true);
    const int others = rows - kAnnRows;
    const int students = std::max(20, rows / 50);
    Exec(db, QString("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < %1) "
                     "INSERT INTO Scores (Idx, Name, Score, Date, Game) "
                     "SELECT i, printf('Student %06d', i % %2), 1 + (i * 7919) % 4000, "
                     "printf('2023-%02d-%02d %02d:%02d:%02d', 1 + i % 12, 1 + i % 28, i % 24, "
                     "i % 60, (i / 60) % 60), "
                     "CASE WHEN (i / 7) % 2 = 0 THEN 'Auditory' ELSE 'Visual' END "
                     "|| ' Level ' || (1 + i % 7) FROM c")
                 .arg(others)
                 .arg(students));
    Exec(db, QString("WITH RECURSIVE c(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM c WHERE k < %1) "
                     "INSERT INTO Scores (Idx, Name, Score, Date, Game) "
                     "SELECT %2 + k, 'Ann', 300 + (k * 977) % 3200, "
                     "printf('2024-01-%02d 09:%02d:00', 1 + k % 28, k), "
                     "CASE WHEN k % 2 = 0 THEN 'Auditory' ELSE 'Visual' END "
                     "|| ' Level ' || (1 + (k / 2) % 7) FROM c")
                 .arg(kAnnRows - 1)
                 .arg(others + 1));
    RunSchema(db, false);
    db.close();
  }
  QSqlDatabase::removeDatabase("bench-make");
  QFile::rename(partial, path);
  return path;
}

// A temporary executable folder holding a copy of the table as dblx.sqlite.
class Installation {
 public:
  explicit Installation(int rows) {
    QDir(dir_.path()).mkpath("bin");
    db_ = dir_.filePath("bin/dblx.sqlite");
    QFile::copy(Table(rows), db_);
    platform::Files::SetExecutableFolder(dir_.filePath("bin"));
    Lexidash::Initialize();
    LexidashModule::StudentName = "Ann";
    LexidashModule::GameType = "Auditory";
    LexidashModule::GameLevel = 3;
    base_ = rows;
  }
  ~Installation() {
    ModuleLX2::Initialize();
    platform::Files::SetExecutableFolder(QString());
  }

  // Deletes the rows stored after the table was made.
  void DropNewRows() {
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench-clean");
      db.setDatabaseName(db_);
      db.open();
      Exec(db, QString("DELETE FROM Scores WHERE Idx > %1").arg(base_));
      db.close();
    }
    QSqlDatabase::removeDatabase("bench-clean");
  }

 private:
  QTemporaryDir dir_;
  QString db_;
  int base_ = 0;
};

template <class W>
void CloseWindow() {
  if (W* w = W::Current()) w->Close();
  platform::Window::DeleteClosed();
  QCoreApplication::processEvents();
}

bool CheckMessages(benchmark::State& state) {
  if (!platform::MessageBoxes::Shown().empty()) {
    state.SkipWithError(qPrintable(platform::MessageBoxes::Shown().front()));
    return false;
  }
  return true;
}

// The score window as a game hands over: it stores the game and lists Ann's
// scores.
void BM_OpenScoreWindow(benchmark::State& state) {
  Installation install(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    LexidashModule::StudentScore = 1450;
    ScoreWindow::Instance();
    state.PauseTiming();
    CloseWindow<ScoreWindow>();
    install.DropNewRows();
    if (!CheckMessages(state)) break;
    state.ResumeTiming();
  }
}

// The score window after a game that scored nothing: selects only.
void BM_OpenScoreWindowNoScore(benchmark::State& state) {
  Installation install(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    LexidashModule::StudentScore = 0;
    ScoreWindow::Instance();
    state.PauseTiming();
    CloseWindow<ScoreWindow>();
    if (!CheckMessages(state)) break;
    state.ResumeTiming();
  }
}

void BM_OpenProfileWindow(benchmark::State& state) {
  Installation install(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ProfileWindow::Instance();
    state.PauseTiming();
    CloseWindow<ProfileWindow>();
    if (!CheckMessages(state)) break;
    state.ResumeTiming();
  }
}

// For comparison: the last record read by stepping through the whole table
// in Idx order to its last row.
void BM_LastRecordThroughEveryRow(benchmark::State& state) {
  Installation install(static_cast<int>(state.range(0)));
  ModuleLX2::OpenDBLX();
  for (auto _ : state) {
    auto rs = ModuleLX2::db->SQLSelect("SELECT * FROM Scores ORDER BY Idx");
    rs->MoveLast();
    benchmark::DoNotOptimize(rs->Field("Idx").IntegerValue());
  }
}

// The last record as the score window reads it.
void BM_LastRecordFromTheIndex(benchmark::State& state) {
  Installation install(static_cast<int>(state.range(0)));
  ModuleLX2::OpenDBLX();
  for (auto _ : state) {
    auto rs = ModuleLX2::db->SQLSelect("SELECT * FROM Scores ORDER BY Idx DESC LIMIT 1");
    rs->MoveFirst();
    benchmark::DoNotOptimize(rs->Field("Idx").IntegerValue());
  }
}

// The longest wait: another connection holds the file for longer than the
// waiting budget, as a writer (its exclusive lock keeps the window from
// connecting) or as a reader (its shared lock keeps the new row from being
// committed). Each opening waits until the budget is spent and then gives up
// with its messages. Argument: 0 score window and a writer, 1 score window
// and a reader, 2 profile window and a writer.
void BM_WindowWhileTheFileStaysLocked(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  Installation install(1000);
  platform::DatabaseSettings::Reset();
  QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "bench-holder");
  holder.setDatabaseName(QDir(platform::Files::ExecutableFolder()).filePath("dblx.sqlite"));
  if (!holder.open()) std::exit(1);
  {
    QSqlQuery reader(holder);
    if (kind == 1) {
      Exec(holder, "BEGIN");
      if (!reader.exec("SELECT Idx FROM Scores") || !reader.next()) std::exit(1);
    } else {
      Exec(holder, "BEGIN EXCLUSIVE");
    }
    for (auto _ : state) {
      LexidashModule::StudentScore = 1450;
      if (kind == 2)
        ProfileWindow::Instance();
      else
        ScoreWindow::Instance();
      state.PauseTiming();
      CloseWindow<ScoreWindow>();
      CloseWindow<ProfileWindow>();
      platform::MessageBoxes::Clear();
      state.ResumeTiming();
    }
  }
  Exec(holder, "ROLLBACK");
  holder.close();
  holder = QSqlDatabase();
  QSqlDatabase::removeDatabase("bench-holder");
  state.counters["budget_ms"] = platform::DatabaseSettings::BusyBudget();
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_OpenScoreWindow)->Apply(Sizes);
BENCHMARK(BM_OpenScoreWindowNoScore)->Apply(Sizes);
BENCHMARK(BM_OpenProfileWindow)->Apply(Sizes);
BENCHMARK(BM_LastRecordFromTheIndex)->Apply(Sizes);
BENCHMARK(BM_LastRecordThroughEveryRow)->Apply(Sizes);
BENCHMARK(BM_WindowWhileTheFileStaysLocked)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  platform::Clock::UseManualClock();
  platform::MessageBoxes::SetInteractive(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
