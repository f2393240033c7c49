// The SQLite layer: connecting never creates a file, a second connect keeps
// an open connection, selects that cannot run read as no rows, record sets
// outlive their connection.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "ScoresFixture.h"

using namespace scores_test;
using platform::SQLiteDatabase;

namespace {

// Each test gets its own temporary folder, so a path under it does not exist until a test makes
// the file. The settings are reset on both sides, so one test's budget or injected failures never
// reach the next.
class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::DatabaseSettings::Reset();
    // A short busy budget keeps waits on a locked file brief, so cases that end in failure finish
    // quickly.
    platform::DatabaseSettings::SetBusyBudget(50);
    // The file is only named here, and tests that need it call MakeDatabase first.
    path_ = dir_.filePath("dblx.sqlite");
  }
  void TearDown() override { platform::DatabaseSettings::Reset(); }

  QTemporaryDir dir_;
  QString path_;
};

TEST_F(DatabaseTest, ConnectingToAMissingFileFailsAndCreatesNothing) {
  SQLiteDatabase db;
  db.SetDatabaseFile(path_);
  EXPECT_FALSE(db.Connect());
  EXPECT_FALSE(db.IsConnected());
  EXPECT_FALSE(QFile::exists(path_));
  // Nor does anything done on the failed connection.
  auto rs = db.SQLSelect("SELECT * FROM Scores");
  // Selecting and inserting with an empty record on a connection that never opened must leave
  // Error set.
  db.InsertRecord("Scores", platform::DatabaseRecord());
  EXPECT_TRUE(db.Error());
  EXPECT_FALSE(QFile::exists(path_));
}

TEST_F(DatabaseTest, FindsAFileInAFolderWithCharactersThatMeanSomethingInAUri) {
  // The folder name holds a space, '#', '?', a percent sign and '&'. Each of these would change a
  // path if it were read as a URI, so the file must be found as a plain path.
  ASSERT_TRUE(QDir(dir_.path()).mkpath("a b#c?d%20e&f"));
  const QString path = dir_.filePath("a b#c?d%20e&f/dblx.sqlite");
  MakeDatabase(path);
  {
    Direct d(path);
    d.Exec("INSERT INTO Scores VALUES (1, 'Ann', 900, '2023-01-02 10:00:00', 'Visual Level 1')");
  }
  SQLiteDatabase db;
  db.SetDatabaseFile(path);
  ASSERT_TRUE(db.Connect()) << db.ErrorMessage().toStdString();
  auto rs = db.SQLSelect("SELECT Name FROM Scores");
  ASSERT_EQ(rs->RecordCount(), 1);
  EXPECT_EQ(rs->IdxField(1).StringValue(), "Ann");
  // Files may appear only inside the odd-named folder, never loose in the temporary folder.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 0) << "no file made beside the folder";
}

TEST_F(DatabaseTest, ASecondConnectKeepsTheOpenConnectionAndItsTransaction) {
  MakeDatabase(path_);
  SQLiteDatabase db;
  db.SetDatabaseFile(path_);
  ASSERT_TRUE(db.Connect());
  platform::DatabaseRecord rec;
  rec.SetIntegerColumn("Idx", 1);
  rec.SetColumn("Name", "Ann");
  db.InsertRecord("Scores", rec);
  ASSERT_FALSE(db.Error()) << db.ErrorMessage().toStdString();
  // A second Connect on an open connection returns true without dropping the uncommitted insert,
  // so the Commit that follows still has the row to store.
  EXPECT_TRUE(db.Connect());
  EXPECT_TRUE(db.Commit());
  auto rs = db.SQLSelect("SELECT Idx, Name FROM Scores");
  ASSERT_EQ(rs->RecordCount(), 1);
  EXPECT_EQ(rs->Field("Name").StringValue(), "Ann");
}

TEST_F(DatabaseTest, ASelectThatCannotRunReadsAsNoRows) {
  MakeDatabase(path_);
  struct Case {
    const char* what;
    bool connect;
    const char* sql;
  } cases[] = {
      {"not connected", false, "SELECT * FROM Scores ORDER BY Idx"},
      {"no such table", true, "SELECT * FROM Missing ORDER BY Idx"},
      {"not a statement", true, "SELEC nonsense"},
  };
  // Each case uses a fresh connection object and covers no connection, an unknown table or text
  // that is not SQL. The select still returns a record set rather than null, with zero rows, and
  // its fields read as 0 or the empty text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SQLiteDatabase db;
    db.SetDatabaseFile(path_);
    if (c.connect) ASSERT_TRUE(db.Connect());
    auto rs = db.SQLSelect(c.sql);
    ASSERT_NE(rs, nullptr);
    EXPECT_TRUE(db.Error());
    EXPECT_EQ(rs->RecordCount(), 0);
    // Moving on an empty set lands after the last row instead of failing.
    rs->MoveLast();
    EXPECT_TRUE(rs->AfterLastRow());
    EXPECT_EQ(rs->Field("Idx").IntegerValue(), 0);
    EXPECT_EQ(rs->IdxField(1).StringValue(), "");
  }
}

TEST_F(DatabaseTest, ARecordSetStaysReadableAfterItsConnectionIsGone) {
  MakeDatabase(path_);
  {
    Direct d(path_);
    d.Exec("INSERT INTO Scores VALUES (1, 'Ann', 900, '2023-01-02 10:00:00', 'Visual Level 1')");
    d.Exec("INSERT INTO Scores VALUES (2, 'Ann', 2500, '2023-01-03 10:00:00', 'Visual Level 2')");
  }
  // Declared outside the block so the record set outlives the connection that made it.
  std::unique_ptr<platform::RecordSet> rs;
  {
    SQLiteDatabase db;
    db.SetDatabaseFile(path_);
    ASSERT_TRUE(db.Connect());
    // The name is bound as a parameter, and ORDER BY Score DESC puts 2500 first, then 900.
    rs = db.SQLSelect("SELECT * FROM Scores WHERE Name = ? ORDER BY Score DESC", {"Ann"});
  }
  ASSERT_EQ(rs->RecordCount(), 2);
  EXPECT_EQ(rs->IdxField(3).IntegerValue(), 2500);
  rs->MoveNext();
  // Field looks a column up without regard to case: "score" finds Score.
  EXPECT_EQ(rs->Field("score").IntegerValue(), 900);
  EXPECT_EQ(rs->Field("Date").StringValue(), "2023-01-02 10:00:00");
  rs->MoveNext();
  EXPECT_TRUE(rs->AfterLastRow());
}

TEST_F(DatabaseTest, ConnectionsLiveSideBySide) {
  MakeDatabase(path_);
  auto first = std::make_unique<SQLiteDatabase>();
  SQLiteDatabase second;
  first->SetDatabaseFile(path_);
  second.SetDatabaseFile(path_);
  ASSERT_TRUE(first->Connect());
  ASSERT_TRUE(second.Connect());
  platform::DatabaseRecord rec;
  rec.SetIntegerColumn("Idx", 7);
  first->InsertRecord("Scores", rec);
  ASSERT_TRUE(first->Commit());
  // Destroying the first connection must leave the second one working, and it must see the
  // committed row with Idx 7.
  first.reset();
  auto rs = second.SQLSelect("SELECT Idx FROM Scores");
  ASSERT_EQ(rs->RecordCount(), 1);
  EXPECT_EQ(rs->IdxField(1).IntegerValue(), 7);
}

// 5000000000 is above INT32_MAX (2147483647), so IntegerValue gives INT32_MAX while Int64Value
// keeps the whole number. -5000000000 gives INT32_MIN, and the text 'abc' reads as 0.
TEST_F(DatabaseTest, IntegerValuesAreClampedTo32Bits) {
  MakeDatabase(path_);
  {
    Direct d(path_);
    d.Exec("INSERT INTO Scores (Idx, Score) VALUES (1, 5000000000)");
    d.Exec("INSERT INTO Scores (Idx, Score) VALUES (2, -5000000000)");
    d.Exec("INSERT INTO Scores (Idx, Score) VALUES (3, 'abc')");
  }
  SQLiteDatabase db;
  db.SetDatabaseFile(path_);
  ASSERT_TRUE(db.Connect());
  auto rs = db.SQLSelect("SELECT Score FROM Scores ORDER BY Idx");
  ASSERT_EQ(rs->RecordCount(), 3);
  EXPECT_EQ(rs->IdxField(1).IntegerValue(), INT32_MAX);
  EXPECT_EQ(rs->IdxField(1).Int64Value(), 5000000000LL);
  rs->MoveNext();
  EXPECT_EQ(rs->IdxField(1).IntegerValue(), INT32_MIN);
  rs->MoveNext();
  EXPECT_EQ(rs->IdxField(1).IntegerValue(), 0);
}

// Texts are bound exactly as given: an empty text, also Qt's null text, is
// the empty text in the file and in a select, never NULL.
TEST_F(DatabaseTest, AnEmptyTextIsBoundAsTheEmptyTextNotNull) {
  MakeDatabase(path_);
  SQLiteDatabase db;
  db.SetDatabaseFile(path_);
  ASSERT_TRUE(db.Connect());
  // A default-built Text and one built from "" are each inserted and committed as their own row.
  const platform::Text empties[] = {platform::Text(), platform::Text("")};
  int idx = 0;
  for (const platform::Text& empty : empties) {
    platform::DatabaseRecord rec;
    rec.SetIntegerColumn("Idx", ++idx);
    rec.SetColumn("Name", empty);
    db.InsertRecord("Scores", rec);
    ASSERT_FALSE(db.Error()) << db.ErrorMessage().toStdString();
    ASSERT_TRUE(db.Commit());
  }
  auto types = db.SQLSelect("SELECT typeof(Name) FROM Scores ORDER BY Idx");
  ASSERT_EQ(types->RecordCount(), 2);
  // typeof reports "text" for both rows, so neither was stored as NULL.
  for (int row = 0; row < 2; ++row, types->MoveNext())
    EXPECT_EQ(types->IdxField(1).StringValue(), "text") << "row " << row;
  // Either empty value, bound as a parameter, matches both rows because both were stored the same
  // way.
  for (const platform::Text& empty : empties)
    EXPECT_EQ(db.SQLSelect("SELECT Idx FROM Scores WHERE Name = ?", {empty})->RecordCount(), 2);
}

// A connection can be released before or after the application object, or
// be left to the end of the program: none of these orders crashes.
TEST_F(DatabaseTest, AConnectionIsReleasedSafelyInAnyOrderAgainstTheApplication) {
  MakeDatabase(path_);
  {
    Direct d(path_);
    d.Exec("INSERT INTO Scores VALUES (1, 'Ann', 900, '2023-01-02 10:00:00', 'Visual Level 1')");
  }
  // The helper is a separate process, so a crash during release ends only that process. Its folder
  // comes from an environment variable that the test runner sets.
  const QString helper = qEnvironmentVariable("LEXIDASH_TEST_HELPERS") + "/release_order";
  ASSERT_TRUE(QFile::exists(helper)) << "LEXIDASH_TEST_HELPERS is set by ctest";
  for (const char* order : {"before", "after", "at-exit", "at-exit-app-kept"}) {
    SCOPED_TRACE(order);
    QProcess child;
    child.start(helper, {path_, order});
    // The 30-second wait bounds a hung child. A normal exit with code 0 and the output "rows 1"
    // show that the helper read the one row and then released its connection in the given order.
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "the program crashed";
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_EQ(child.readAllStandardOutput().trimmed(), "rows 1");
  }
}

}  // namespace
