#pragma once
// A temporary executable folder with its own dblx.sqlite (made from
// scores/schema.sql) and the sounds the score and profile windows play. The
// test reads and writes the file through a connection of its own, never
// through the code under test.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUrl>
#include <atomic>
#include <memory>
#include <vector>

#include "app/LexidashModule.h"
#include "platform/Controls.h"
#include "platform/Database.h"
#include "platform/Date.h"
#include "platform/MessageBox.h"
#include "platform/Sound.h"
#include "scores/ModuleLX2.h"
#include "support/Fixtures.h"
#include "support/Schema.h"

namespace scores_test {

// The moment the score window opens in these tests, and its text form.
inline QDateTime OpenTime() { return QDateTime(QDate(2024, 5, 6), QTime(14, 3, 9)); }
inline const char* kOpenText = "2024-05-06 14:03:09";

inline const char* kNotFound = "Could not find the database DBLX";
inline const char* kNoConnect = "Could not connect to DBLX";
inline const char* kNoSecondConnect = "Cound not connect to dblx database...";
inline const char* kNotSaved =
    "Lexidash was prevented from saving this score...Tallbrook folder (and contents) must be "
    "Read AND Write";

struct Row {
  qlonglong idx;
  QString name;
  qlonglong score;
  QString date;
  QString game;
  bool operator==(const Row&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << "{" << r.idx << ", " << r.name.toStdString() << ", " << r.score << ", "
            << r.date.toStdString() << ", " << r.game.toStdString() << "}";
}

// A connection of the test's own to a database file.
class Direct {
 public:
  explicit Direct(const QString& path, bool create = false) {
    static std::atomic<int> counter{0};
    name_ = QString("scores-test-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name_);
    db.setDatabaseName(create ? path
                              : QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                                    "?mode=rw");
    if (!create) db.setConnectOptions("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000");
    ok_ = db.open();
  }
  ~Direct() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
  }
  bool ok() const { return ok_; }
  QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
  // Runs one statement; fails the test when it cannot run.
  void Exec(const QString& sql) const {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  }

 private:
  QString name_;
  bool ok_ = false;
};

// The schema text of the shipped database.
inline QString SchemaText() {
  QFile f(qEnvironmentVariable("LEXIDASH_SOURCE_DIR") + "/scores/schema.sql");
  if (!f.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read scores/schema.sql (LEXIDASH_SOURCE_DIR is set by ctest)";
    return {};
  }
  return QString::fromUtf8(f.readAll());
}

// Makes a database file from the shipped schema.
inline void MakeDatabase(const QString& path) {
  Direct d(path, true);
  ASSERT_TRUE(d.ok());
  for (const QString& statement : testsupport::SchemaStatements(SchemaText())) d.Exec(statement);
}

class ScoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAll();
    platform::DatabaseSettings::Reset();
    platform::DatabaseSettings::SetBusyBudget(50);
    platform::Date::SetFixedNow(OpenTime());
    folder_ = std::make_unique<testsupport::TempExeFolder>();
    const QByteArray mp3 = testsupport::TinyMp3();
    ASSERT_FALSE(mp3.isEmpty()) << "sox could not make an MP3";
    for (const char* name : {"Click.mp3", "Chimes.mp3", "Tada.mp3"})
      folder_->WriteResource(name, mp3);
    MakeDatabase(DbPath());
    LexidashModule::StudentName = "Ann";
    LexidashModule::GameType = "Auditory";
    LexidashModule::GameLevel = 3;
  }

  void TearDown() override {
    testsupport::ResetAll();
    platform::DatabaseSettings::Reset();
    folder_.reset();
  }

  QString DbPath() const { return folder_->Bin() + "/dblx.sqlite"; }

  // Replaces the database file with a new, empty one.
  void FreshDatabase() const {
    QFile::setPermissions(DbPath(), QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(DbPath());
    MakeDatabase(DbPath());
  }

  // A fresh game state and an empty database, for one case of a table.
  void Restart() {
    testsupport::ResetAll();
    platform::DatabaseSettings::Reset();
    platform::DatabaseSettings::SetBusyBudget(50);
    platform::Date::SetFixedNow(OpenTime());
    FreshDatabase();
    LexidashModule::StudentName = "Ann";
    LexidashModule::GameType = "Auditory";
    LexidashModule::GameLevel = 3;
  }

  void AddRow(const Row& r) const {
    Direct d(DbPath());
    QSqlQuery q(d.db());
    q.prepare("INSERT INTO Scores (Idx, Name, Score, Date, Game) VALUES (?, ?, ?, ?, ?)");
    q.addBindValue(r.idx);
    q.addBindValue(r.name);
    q.addBindValue(r.score);
    q.addBindValue(r.date);
    q.addBindValue(r.game);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }

  // n rows of one student with the given scores, older than the open time.
  void AddScores(const QString& name, const std::vector<int>& scores,
                 const QString& game = "Visual Level 1") const {
    Direct d(DbPath());
    d.db().transaction();
    QSqlQuery q(d.db());
    q.prepare("INSERT INTO Scores (Idx, Name, Score, Date, Game) VALUES (?, ?, ?, ?, ?)");
    int idx = NextFreeIdx();
    for (int s : scores) {
      q.addBindValue(idx++);
      q.addBindValue(name);
      q.addBindValue(s);
      q.addBindValue("2023-01-02 10:00:00");
      q.addBindValue(game);
      EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    d.db().commit();
  }

  int NextFreeIdx() const {
    Direct d(DbPath());
    QSqlQuery q(d.db());
    q.exec("SELECT coalesce(max(Idx), 0) + 1 FROM Scores");
    return q.next() ? q.value(0).toInt() : 1;
  }

  // Every row of the file, in storage order.
  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    Direct d(DbPath());
    QSqlQuery q(d.db());
    if (!q.exec("SELECT Idx, Name, Score, Date, Game FROM Scores ORDER BY rowid")) {
      ADD_FAILURE() << q.lastError().text().toStdString();
      return rows;
    }
    while (q.next())
      rows.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong(),
                      q.value(3).toString(), q.value(4).toString()});
    return rows;
  }

  static std::vector<QString> Messages() {
    const auto& shown = platform::MessageBoxes::Shown();
    return {shown.begin(), shown.end()};
  }

  static std::vector<QString> Played() { return platform::SoundJournal::Played(); }

  std::unique_ptr<testsupport::TempExeFolder> folder_;
};

// The cells of a list box, row by row.
inline std::vector<std::vector<QString>> Cells(const platform::ListBox* list) {
  std::vector<std::vector<QString>> out;
  for (int r = 0; r < list->ListCount(); ++r) {
    std::vector<QString> row;
    for (int c = 0; c < list->ColumnCount(); ++c) row.push_back(list->Cell(r, c));
    out.push_back(row);
  }
  return out;
}

inline void Click(platform::Control* c) {
  QTest::mouseClick(c->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

}  // namespace scores_test
