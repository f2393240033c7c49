// The score window: storing the finished game, the student's list with the
// new row highlighted, the reward sounds, scrolling, the buttons, awkward
// names and the database faults.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <chrono>
#include <future>
#include <thread>

#include "ScoresFixture.h"
#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "scores/ProfileWindow.h"
#include "scores/ScoreWindow.h"
#include "windows/login/LoginWindow.h"
#include "windows/mainmenu/MainMenuWindow.h"

using namespace scores_test;
namespace LM = LexidashModule;

namespace {

// The window reads LM::StudentScore when it is made, so Open sets the score before building it.
class ScoreWindowTest : public ScoresTest {
 protected:
  ScoreWindow* Open(int score) {
    LM::StudentScore = score;
    return ScoreWindow::Instance();
  }
};

// ---- storing the finished game ----------------------------------------------------

TEST_F(ScoreWindowTest, StoresTheFinishedGameAsOneRowAndShowsTheBareScore) {
  ScoreWindow* w = Open(1450);

  // On an empty table the game becomes row 1, with kOpenText where the date goes.
  EXPECT_EQ(Rows(), (std::vector<Row>{{1, "Ann", 1450, kOpenText, "Auditory Level 3"}}));
  EXPECT_EQ(LM::GameTypeLevel, "Auditory Level 3");
  EXPECT_EQ(ModuleLX2::NextIdx, 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(w->LabelStudentScore->GetText(), "1450");
  EXPECT_EQ(w->Title(), "2024");
  EXPECT_EQ(w->BackColor(), platform::Color::RGB(0, 0, 200));
  // After the window is built, the score has been cleared, the connection closed and the focus put
  // on Play Again.
  EXPECT_EQ(LM::StudentScore, 0);
  EXPECT_FALSE(ModuleLX2::db->IsConnected());
  EXPECT_TRUE(w->ButtonPlayAgain->HasFocus());
  EXPECT_TRUE(platform::UnhandledErrors().empty());
}

// The new Idx is the largest existing Idx plus one, not the row count plus one. {1, 2, 1000, 3}
// gives 1001, and the duplicate {5, 5} gives 6.
TEST_F(ScoreWindowTest, TheNewRowTakesTheLastIdxPlusOneWhateverTheOrderOfInsertion) {
  struct Case {
    std::vector<int> existing;
    int expected;
  } cases[] = {
      {{}, 1},
      {{3, 1, 7, 2, 6, 4, 5}, 8},
      {{1, 2, 1000, 3}, 1001},
      {{5, 5}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Restart();
    for (int idx : c.existing) AddRow({idx, "Bob", 100, "2023-01-02 10:00:00", "Visual Level 1"});
    Open(1450);
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), c.existing.size() + 1);
    EXPECT_EQ(rows.back(), (Row{c.expected, "Ann", 1450, kOpenText, "Auditory Level 3"}));
  }
}

TEST_F(ScoreWindowTest, AFileThatCouldNotBeReadAtOpeningStillGivesTheNextIdx) {
  // The first connect fails (a lock held too long), the second one in the
  // insert succeeds: the new row still follows the last one.
  for (int idx : {1, 2, 3, 4, 5}) AddRow({idx, "Bob", 100, "2023-01-02 10:00:00", "Visual Level 1"});
  // Only the first connect fails. The insert connects on its own, still finds the largest Idx 5,
  // and stores the new row as 6.
  platform::DatabaseSettings::FailNextConnects(1);
  Open(1450);
  EXPECT_EQ(Messages(), std::vector<QString>{kNoConnect});
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows.back(), (Row{6, "Ann", 1450, kOpenText, "Auditory Level 3"}));
}

TEST_F(ScoreWindowTest, AGameThatScoredNothingIsNotStored) {
  AddRow({1, "Ann", 900, "2023-01-02 10:00:00", "Visual Level 1"});
  AddRow({2, "Ann", 2500, "2023-01-03 10:00:00", "Auditory Level 2"});
  const std::vector<Row> before = Rows();
  // Preset so the test can show that a zero score leaves the value unchanged.
  LM::GameTypeLevel = "Visual Level 7";

  // A score of 0 stores nothing and plays no sound, but the list still shows Ann's two rows, the
  // first one selected and not scrolled.
  ScoreWindow* w = Open(0);

  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(LM::GameTypeLevel, "Visual Level 7");
  EXPECT_EQ(w->LabelStudentScore->GetText(), "0");
  EXPECT_EQ(w->DataList->ListCount(), 2);
  EXPECT_EQ(w->DataList->ListIndex(), 0);
  EXPECT_EQ(w->DataList->ScrollPosition(), 0);
  EXPECT_TRUE(Played().empty());
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ScoreWindowTest, AStudentWithNoRowsAndNoScoreGetsAnEmptyListWithNoSelection) {
  AddRow({1, "Bob", 900, "2023-01-02 10:00:00", "Visual Level 1"});
  ScoreWindow* w = Open(0);
  EXPECT_EQ(w->DataList->ListCount(), 0);
  // With nothing to list, ListIndex is -1 rather than 0.
  EXPECT_EQ(w->DataList->ListIndex(), -1);
}

// ---- the list --------------------------------------------------------------------

TEST_F(ScoreWindowTest, ListsEveryRowOfTheStudentAndNoOtherBestFirst) {
  AddRow({1, "Ann", 900, "2023-01-02 10:00:00", "Visual Level 1"});
  AddRow({2, "Bob", 3000, "2023-01-02 11:00:00", "Visual Level 1"});
  AddRow({3, "Ann", 2500, "2023-01-03 10:00:00", "Auditory Level 2"});
  // "ann" and "Ann " (with a trailing space) are other names, because the list matches the name
  // exactly.
  AddRow({4, "ann", 1000, "2023-01-04 10:00:00", "Auditory Level 1"});
  AddRow({5, "Ann ", 1100, "2023-01-04 10:00:00", "Auditory Level 1"});
  AddRow({6, "Ann", 1200, "2023-01-05 10:00:00", "Visual Level 4"});

  ScoreWindow* w = Open(1450);

  using Cells_ = std::vector<std::vector<QString>>;
  // Rows run from the highest score down (2500, the new 1450, 1200, 900), and Rank counts from 1.
  // The new row at index 1 is selected, and SelectedStatus records the same index.
  EXPECT_EQ(Cells(w->DataList),
            (Cells_{{"1", "Ann", "Auditory Level 2", "2500", "2023-01-03 10:00:00"},
                    {"2", "Ann", "Auditory Level 3", "1450", kOpenText},
                    {"3", "Ann", "Visual Level 4", "1200", "2023-01-05 10:00:00"},
                    {"4", "Ann", "Visual Level 1", "900", "2023-01-02 10:00:00"}}));
  EXPECT_EQ(ModuleLX2::RSCount, 4);
  EXPECT_EQ(w->DataList->ListIndex(), 1);
  EXPECT_EQ(ModuleLX2::SelectedStatus, 1);
  std::vector<QString> headings;
  for (int c = 0; c < w->DataList->ColumnCount(); ++c) headings.push_back(w->DataList->Heading(c));
  EXPECT_EQ(headings, (std::vector<QString>{"Rank", "Name", "Game", "Score", "Date"}));
  EXPECT_EQ(w->DataList->TextFont(), "Times New Roman");
  EXPECT_EQ(w->DataList->TextSize(), 15);
}

TEST_F(ScoreWindowTest, AmongEqualScoresTheRowOfThisGameIsTheOneHighlighted) {
  AddRow({1, "Ann", 1450, "2023-01-02 10:00:00", "Visual Level 1"});
  AddRow({2, "Ann", 1450, "2023-01-03 10:00:00", "Visual Level 2"});
  ScoreWindow* w = Open(1450);
  ASSERT_EQ(w->DataList->ListCount(), 3);
  const int selected = w->DataList->ListIndex();
  ASSERT_GE(selected, 0);
  // Of three rows at 1450, the one selected must be the new one, known by its kOpenText date and
  // its game.
  EXPECT_EQ(w->DataList->Cell(selected, 4), kOpenText);
  EXPECT_EQ(w->DataList->Cell(selected, 2), "Auditory Level 3");
}

// ---- reward sounds ------------------------------------------------------------------

// Scores of earlier games placed around the new one: `above` rows with a
// higher score, `equal` rows with the same score, `below` rows lower.
struct SoundCase {
  const char* what;
  int score;
  int above, equal, below;
  std::vector<QString> sounds;
};

// From the cases: a score above 2000 plays Chimes. From 16 rows on, the new row's index also
// decides the rank sound: index 9 or better gives Tada, 10 or worse gives Chimes. With 15 rows or
// fewer there is no rank sound.
TEST_F(ScoreWindowTest, ChimesAndTadaFollowTheScoreAndTheRankAtTheirBoundaries) {
  const SoundCase cases[] = {
      {"2000 does not pass", 2000, 0, 0, 0, {}},
      {"2001 passes", 2001, 0, 0, 0, {"Chimes"}},
      {"15 rows: no rank sound", 100, 14, 0, 0, {}},
      {"16 rows, last place", 100, 15, 0, 0, {"Chimes"}},
      {"16 rows, row 9", 1000, 9, 0, 6, {"Tada"}},
      {"16 rows, row 10", 1000, 10, 0, 5, {"Chimes"}},
      {"new best of 20", 1000, 0, 0, 19, {"Tada"}},
      {"row 11 of 20, above 2000", 2500, 11, 0, 8, {"Chimes", "Chimes"}},
      {"best of 20, above 2000", 2500, 0, 0, 19, {"Chimes", "Tada"}},
      {"the last equal row decides", 1000, 8, 2, 10, {"Chimes"}},
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    // Higher rows are score + 500 and lower rows score - 50, so the list runs above rows, then
    // equal rows with the new one, then below rows.
    AddScores("Ann", std::vector<int>(c.above, c.score + 500));
    AddScores("Ann", std::vector<int>(c.equal, c.score));
    AddScores("Ann", std::vector<int>(c.below, c.score - 50));
    LM::GameType = "Visual";
    LM::GameLevel = 2;
    Open(c.score);
    // In the equal case, 8 above and 3 rows at 1000 put the last equal row at index 10, which
    // gives Chimes rather than the Tada of index 8.
    EXPECT_EQ(Played(), c.sounds);
  }
}

TEST_F(ScoreWindowTest, AScoreThatWasNotStoredIsNotCelebratedWithARankSound) {
  AddScores("Ann", std::vector<int>(20, 100));
  // Eleven failed inserts use up every try, so the row is never stored. The 20 old rows are listed
  // with no selection, and SelectedStatus stays 0.
  platform::DatabaseSettings::FailNextInserts(11);
  ScoreWindow* w = Open(2500);
  EXPECT_EQ(Messages(), (std::vector<QString>{kNotSaved}));
  EXPECT_EQ(w->DataList->ListCount(), 20);
  EXPECT_EQ(ModuleLX2::SelectedStatus, 0);
  EXPECT_EQ(w->DataList->ListIndex(), -1);
  // The score itself still passes; only the rank sound is left out.
  EXPECT_EQ(Played(), (std::vector<QString>{"Chimes"}));
}

// ---- scrolling ----------------------------------------------------------------------

TEST_F(ScoreWindowTest, ANewScoreBelowRow14ScrollsTheListToSevenRowsAboveIt) {
  struct Case {
    int row;         // where the new score lands in a list of 60
    int firstShown;  // the list's first visible row afterwards
  } cases[] = {{0, 0}, {14, 0}, {15, 8}, {20, 13}, {40, 33}};
  // The new 1000 lands at index row in a list of 60. Up to row 14 the list stays at the top; from
  // row 15 the first row shown is row - 7, so 15 gives 8 and 40 gives 33.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Restart();
    AddScores("Ann", std::vector<int>(c.row, 5000));
    // row rows above at 5000 and 59 - row below at 100, plus the new game, make 60.
    AddScores("Ann", std::vector<int>(59 - c.row, 100));
    ScoreWindow* w = Open(1000);
    ASSERT_EQ(w->DataList->ListCount(), 60);
    EXPECT_EQ(w->DataList->ListIndex(), c.row);
    EXPECT_EQ(w->DataList->ScrollPosition(), c.firstShown);
  }
}

// ---- names that are not plain words -----------------------------------------------

TEST_F(ScoreWindowTest, NamesWithQuotesAreStoredAndListedExactlyAsTyped) {
  // The names hold single quotes, a closing parenthesis with a statement separator and comment
  // marks, and a non-ASCII letter with double quotes. Each must be stored and listed exactly, and
  // the table must survive.
  for (const char* name : {"O'Brien", "x' OR '1'='1", "Ann'); DROP TABLE Scores;--", "Zoë \"Z\""}) {
    SCOPED_TRACE(name);
    Restart();
    AddRow({1, "Ann", 3000, "2023-01-02 10:00:00", "Visual Level 1"});
    AddRow({2, name, 700, "2023-01-03 10:00:00", "Visual Level 2"});
    AddRow({3, "Bob", 100, "2023-01-04 10:00:00", "Visual Level 3"});
    LM::StudentName = name;

    ScoreWindow* w = Open(1450);

    EXPECT_EQ(Rows(), (std::vector<Row>{{1, "Ann", 3000, "2023-01-02 10:00:00", "Visual Level 1"},
                                        {2, name, 700, "2023-01-03 10:00:00", "Visual Level 2"},
                                        {3, "Bob", 100, "2023-01-04 10:00:00", "Visual Level 3"},
                                        {4, name, 1450, kOpenText, "Auditory Level 3"}}));
    ASSERT_EQ(w->DataList->ListCount(), 2);
    EXPECT_EQ(w->DataList->Cell(0, 1), name);
    EXPECT_EQ(w->DataList->Cell(1, 1), name);
    // The new 1450 ranks above the earlier 700, so the new row is at index 0.
    EXPECT_EQ(w->DataList->ListIndex(), 0);
    EXPECT_TRUE(Messages().empty());
  }
}

// ---- buttons ------------------------------------------------------------------------

TEST_F(ScoreWindowTest, TheButtonsClickThenLeadOnAndCloseTheWindow) {
  struct Case {
    const char* control;
    const char* opens;  // nullptr: the program quits
  } cases[] = {
      {"ButtonPlayAgain", "MainMenuWindow"},
      {"ButtonNew", "LoginWindow"},
      {"ButtonProfile", "ProfileWindow"},
      {"BevelButtonQuit", nullptr},
      {"LabelLexidash", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    Restart();
    ScoreWindow* w = Open(1450);
    platform::SoundJournal::Clear();
    // Set to 77 so the check below shows that leading on resets the score to 0.
    LM::StudentScore = 77;

    Click(w->ControlNamed(c.control));
    testsupport::ProcessEvents();

    ASSERT_FALSE(Played().empty());
    EXPECT_EQ(Played().front(), "Click");
    if (c.opens) {
      // Leading on closes the score window and opens exactly the named window without quitting;
      // the last two controls quit with code 0.
      EXPECT_EQ(ScoreWindow::Current(), nullptr);
      EXPECT_FALSE(platform::QuitRequested());
      const QString opened = QString(c.opens);
      EXPECT_EQ(opened == "MainMenuWindow", MainMenuWindow::Current() != nullptr);
      EXPECT_EQ(opened == "LoginWindow", LoginWindow::Current() != nullptr);
      EXPECT_EQ(opened == "ProfileWindow", ProfileWindow::Current() != nullptr);
      EXPECT_EQ(LM::StudentScore, 0);
    } else {
      EXPECT_TRUE(platform::QuitRequested());
      EXPECT_EQ(platform::QuitCode(), 0);
    }
    EXPECT_TRUE(platform::UnhandledErrors().empty());
  }
}

// ---- database faults ----------------------------------------------------------------

enum class Fault { Missing, ReadOnly, Locked, NotADatabase, NoTable, CommitBlocked };

struct FaultCase {
  const char* what;
  Fault fault;
  std::vector<QString> messages;
  int listed;  // rows the list shows (the student's two earlier rows when readable)
};

TEST_F(ScoreWindowTest, DatabaseFaultsShowTheirMessageLoseNothingAndInventNothing) {
  // A missing file fails to be found and then fails both connects, for the list and for the
  // insert. A read-only file still lists the two rows and fails only the save. A lock or a
  // non-database file fails both connects. A missing table connects but cannot save or list. A
  // blocked commit still lists the two rows.
  const FaultCase cases[] = {
      {"missing file", Fault::Missing, {kNotFound, kNoConnect, kNoSecondConnect}, 0},
      {"read-only file", Fault::ReadOnly, {kNotSaved}, 2},
      {"locked by another connection", Fault::Locked, {kNoConnect, kNoSecondConnect}, 0},
      {"not a database", Fault::NotADatabase, {kNoConnect, kNoSecondConnect}, 0},
      {"no table Scores", Fault::NoTable, {kNotSaved}, 0},
      {"commit blocked by a reader", Fault::CommitBlocked, {kNotSaved}, 2},
  };
  // Text repeated 200 times; afterwards it is compared byte for byte to show the window never
  // wrote to the file.
  const QByteArray notADatabase = QByteArray("Ann,1450,Auditory Level 3\n").repeated(200);
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    AddRow({1, "Ann", 900, "2023-01-02 10:00:00", "Visual Level 1"});
    AddRow({2, "Ann", 2500, "2023-01-03 10:00:00", "Auditory Level 2"});
    const std::vector<Row> before = Rows();

    // Declared outside the switch so the second connection and its query keep their locks until
    // after the window has opened.
    std::unique_ptr<Direct> other;
    std::unique_ptr<QSqlQuery> reader;
    switch (c.fault) {
      case Fault::Missing:
        QFile::remove(DbPath());
        break;
      case Fault::ReadOnly:
        ASSERT_TRUE(QFile::setPermissions(DbPath(), QFile::ReadOwner | QFile::ReadGroup));
        // Permissions do not stop root: open read-only, as SQLite does for a
        // write-protected file.
        if (geteuid() == 0) platform::DatabaseSettings::SetReadOnly(true);
        break;
      case Fault::Locked:
        other = std::make_unique<Direct>(DbPath());
        // An exclusive transaction on another connection keeps the window from connecting until
        // the busy budget is spent.
        other->Exec("BEGIN EXCLUSIVE");
        break;
      case Fault::NotADatabase: {
        QFile::remove(DbPath());
        QFile f(DbPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(notADatabase);
        break;
      }
      case Fault::NoTable: {
        Direct d(DbPath());
        d.Exec("DROP TABLE Scores");
        break;
      }
      case Fault::CommitBlocked:
        other = std::make_unique<Direct>(DbPath());
        // An open read transaction stopped after its first row keeps a shared lock, which lets the
        // window read but not commit.
        other->Exec("BEGIN");
        reader = std::make_unique<QSqlQuery>(other->db());
        ASSERT_TRUE(reader->exec("SELECT Idx FROM Scores"));
        ASSERT_TRUE(reader->next());
        break;
    }

    ScoreWindow* w = Open(2600);

    EXPECT_EQ(Messages(), c.messages);
    EXPECT_TRUE(platform::UnhandledErrors().empty());
    EXPECT_EQ(ScoreWindow::Current(), w);
    EXPECT_EQ(w->LabelStudentScore->GetText(), "2600");
    EXPECT_EQ(w->DataList->ListCount(), c.listed);
    // Nothing new was stored in any case, so nothing is selected.
    EXPECT_EQ(w->DataList->ListIndex(), -1);
    EXPECT_EQ(LM::StudentScore, 0);

    // The query is released before the rollback. The window is then closed and the module state
    // and settings are reset, so the checks below read the file without the fault.
    reader.reset();
    if (other) other->Exec("ROLLBACK");
    other.reset();
    w->Close();
    testsupport::ProcessEvents();
    ModuleLX2::Initialize();
    platform::DatabaseSettings::Reset();

    // A missing file must stay missing, the non-database file must be unchanged byte for byte and
    // the dropped table must not come back; in the other cases the two rows are unchanged.
    switch (c.fault) {
      case Fault::Missing:
        EXPECT_FALSE(QFile::exists(DbPath()));
        break;
      case Fault::NotADatabase: {
        QFile f(DbPath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), notADatabase);
        break;
      }
      case Fault::NoTable: {
        Direct d(DbPath());
        QSqlQuery q(d.db());
        ASSERT_TRUE(q.exec("SELECT count(*) FROM sqlite_master WHERE name = 'Scores'"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
        break;
      }
      default:
        EXPECT_EQ(Rows(), before);
    }
  }
}

TEST_F(ScoreWindowTest, ABrieflyLockedFileIsWaitedForInsteadOfFailing) {
  AddRow({1, "Ann", 900, "2023-01-02 10:00:00", "Visual Level 1"});
  // A 5000 ms budget comfortably covers the 200 ms hold.
  platform::DatabaseSettings::SetBusyBudget(5000);
  std::promise<void> locked;
  std::thread holder([&] {
    Direct other(DbPath());
    other.Exec("BEGIN EXCLUSIVE");
    locked.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    other.Exec("ROLLBACK");
  });
  // The window is opened only once the lock is held, so it must meet the lock and wait for it.
  locked.get_future().wait();

  ScoreWindow* w = Open(1450);
  holder.join();

  // The game is stored as row 2, and since 1450 is above 900 it is listed first and selected.
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_EQ(w->DataList->ListCount(), 2);
  EXPECT_EQ(w->DataList->ListIndex(), 0);
}

// A second connection holds the file: a writer's exclusive lock keeps the
// window from connecting, a reader's shared lock from committing. Held for
// less than the waiting budget, the game is stored without a message; held
// for longer, the window gives up once the budget is spent, shows its
// messages and invents nothing.
TEST_F(ScoreWindowTest, ABusyFileIsWaitedForWithinOneBudget) {
  enum class Lock { Writer, Reader };
  struct Case {
    const char* what;
    Lock lock;
    int holdMs;    // -1: until the window has opened
    int budgetMs;  // 0: the default budget
    std::vector<QString> messages;
    int listed;
  };
  const Case cases[] = {
      {"writer for 0.6 s", Lock::Writer, 600, 0, {}, 3},
      {"reader for 0.6 s", Lock::Reader, 600, 0, {}, 3},
      {"writer for longer than the budget", Lock::Writer, -1, 400, {kNoConnect, kNoSecondConnect}, 0},
      {"reader for longer than the budget", Lock::Reader, -1, 400, {kNotSaved}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    // A budget of 0 selects the default, which must outlast the 0.6 s holds for those cases to
    // succeed.
    platform::DatabaseSettings::SetBusyBudget(c.budgetMs > 0
                                                  ? c.budgetMs
                                                  : platform::DatabaseSettings::kDefaultBusyBudgetMs);
    AddRow({1, "Ann", 900, "2023-01-02 10:00:00", "Visual Level 1"});
    AddRow({2, "Ann", 2500, "2023-01-03 10:00:00", "Auditory Level 2"});
    const std::vector<Row> before = Rows();

    std::promise<void> locked, opened;
    std::thread holder([&] {
      Direct other(DbPath());
      {
        QSqlQuery reader(other.db());
        if (c.lock == Lock::Writer) {
          other.Exec("BEGIN EXCLUSIVE");
        } else {
          other.Exec("BEGIN");
          // Stopping after the first row keeps the read, and with it the shared lock, open.
          EXPECT_TRUE(reader.exec("SELECT Idx FROM Scores") && reader.next());
        }
        locked.set_value();
        // With holdMs -1 the lock is held until Open has returned, so it outlasts the whole 400 ms
        // budget.
        if (c.holdMs >= 0)
          std::this_thread::sleep_for(std::chrono::milliseconds(c.holdMs));
        else
          opened.get_future().wait();
      }
      // The query's scope has ended before the rollback, so the read is finished first.
      other.Exec("ROLLBACK");
    });
    locked.get_future().wait();

    ScoreWindow* w = Open(1450);
    opened.set_value();
    holder.join();

    // On success the new row becomes Idx 3 and sits between 2500 and 900 at index 1 of three. A
    // held writer lock lists nothing, while a held reader lock lists the two old rows with
    // kNotSaved.
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(w->DataList->ListCount(), c.listed);
    if (c.messages.empty()) {
      std::vector<Row> after = before;
      after.push_back({3, "Ann", 1450, kOpenText, "Auditory Level 3"});
      EXPECT_EQ(Rows(), after);
      EXPECT_EQ(w->DataList->ListIndex(), 1);
    } else {
      EXPECT_EQ(Rows(), before);
      EXPECT_EQ(w->DataList->ListIndex(), -1);
    }
    w->Close();
    testsupport::ProcessEvents();
  }
}

// An empty name is stored as the empty text, and its list finds the row.
TEST_F(ScoreWindowTest, AnEmptyNameIsStoredAsTheEmptyText) {
  {
    Direct d(DbPath());
    d.Exec("INSERT INTO Scores VALUES (1, '', 900, '2023-01-02 10:00:00', 'Visual Level 1')");
  }
  // A default-built Text as the name must be stored as the empty text, so the list's name match
  // finds both the old row and the new one.
  LM::StudentName = platform::Text();
  ScoreWindow* w = Open(1450);
  EXPECT_TRUE(Messages().empty());
  Direct d(DbPath());
  QSqlQuery q(d.db());
  ASSERT_TRUE(q.exec("SELECT typeof(Name), Name FROM Scores ORDER BY Idx"));
  for (int row = 0; row < 2; ++row) {
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "text") << "row " << row;
    EXPECT_EQ(q.value(1).toString(), "");
  }
  // 1450 is above 900, so the new row is first and selected.
  EXPECT_EQ(w->DataList->ListCount(), 2);
  EXPECT_EQ(w->DataList->ListIndex(), 0);
}

// FailNextInserts(n) fails the next n inserts. Up to 10 failures still store the row on a later
// try; 11 fail every try, so kNotSaved appears and nothing is listed.
TEST_F(ScoreWindowTest, AnInsertIsTriedElevenTimesInAll) {
  struct Case {
    int failures;
    bool stored;
  } cases[] = {{0, true}, {1, true}, {10, true}, {11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failures);
    Restart();
    platform::DatabaseSettings::FailNextInserts(c.failures);

    ScoreWindow* w = Open(1450);

    EXPECT_EQ(Rows().size(), c.stored ? 1u : 0u);
    EXPECT_EQ(Messages(), c.stored ? std::vector<QString>{} : std::vector<QString>{kNotSaved});
    EXPECT_EQ(w->DataList->ListCount(), c.stored ? 1 : 0);
    // Cleared at the end of each case so no unused injected failure carries into the next.
    platform::DatabaseSettings::FailNextInserts(0);
  }
}

}  // namespace
