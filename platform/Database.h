#pragma once
// SQLite access for the score database, on Qt SQL's QSQLITE driver: a
// connection, record sets from SELECT statements, and records to insert.
// Every value travels as a bound parameter; no value is ever pasted into
// the text of a statement.
//
// A connection never creates its file: connecting to a missing file fails.
// Each connection object has its own connection name, so several can live
// at once. A record set holds a copy of its rows, so it stays readable after
// its connection has gone.
//
// A file that another connection holds locked is waited for, within one
// waiting budget per connection: its connect, selects, inserts and commits
// all wait out a lock until the budget, counted from its first connect, is
// spent; after that they fail at once. A failure for any other reason is
// never waited on. A connection may be released before or after the
// application object, or at the end of the program.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <QStringList>
#include <QVariant>

class QSqlError;

#include "platform/Date.h"
#include "platform/Text.h"

namespace platform {

// One value of a record set's row. A field of no row (an empty result, or
// a column that does not exist) is null: it reads as 0 and as the empty text.
class DatabaseField {
 public:
  DatabaseField() = default;
  explicit DatabaseField(QVariant value) : value_(std::move(value)) {}
  bool IsNull() const;
  Text StringValue() const;
  // The value as a 32-bit integer, clamped to that range; 0 for a null or
  // a text that is not a number.
  int32_t IntegerValue() const;
  int64_t Int64Value() const;

 private:
  QVariant value_;
};

// The rows of one select, read through a current-row position that starts at
// the first row. A select that could not run gives an empty record set.
class RecordSet {
 public:
  RecordSet();
  ~RecordSet();

  int RecordCount() const { return static_cast<int>(rows_.size()); }
  int FieldCount() const { return static_cast<int>(names_.size()); }
  // True when there is no current row (past the last row, or no rows).
  bool AfterLastRow() const { return current_ >= RecordCount(); }
  void MoveFirst() { current_ = 0; }
  void MoveNext();
  void MoveLast();
  // The current row's column by name (case-blind) or by position (1-based).
  DatabaseField Field(const Text& name) const;
  DatabaseField IdxField(int position) const;

 private:
  friend class SQLiteDatabase;
  QStringList names_;
  std::vector<std::vector<QVariant>> rows_;
  int current_ = 0;
};

// A row to insert: column names with values, in the order they were set.
class DatabaseRecord {
 public:
  DatabaseRecord();
  ~DatabaseRecord();

  void SetColumn(const Text& name, const Text& value);
  void SetIntegerColumn(const Text& name, int64_t value);
  // Stored as the date's one text form, "YYYY-MM-DD HH:MM:SS".
  void SetDateColumn(const Text& name, const Date& value);

  const std::vector<std::pair<Text, QVariant>>& Columns() const { return columns_; }

 private:
  void Set(const Text& name, QVariant value);
  std::vector<std::pair<Text, QVariant>> columns_;
};

class SQLiteDatabase {
 public:
  SQLiteDatabase();
  // Rolls back what was not committed and closes the connection.
  ~SQLiteDatabase();
  SQLiteDatabase(const SQLiteDatabase&) = delete;
  SQLiteDatabase& operator=(const SQLiteDatabase&) = delete;

  void SetDatabaseFile(const Text& path);
  Text DatabaseFile() const { return file_; }

  // Opens the file for reading and writing (reading only when the file is
  // write-protected) and checks that it is an SQLite database. Never creates
  // the file. On a connection that is already open it does nothing and
  // returns true. Returns false when the file is missing, is not a database
  // or stays locked by another connection until the budget is spent.
  bool Connect();
  bool IsConnected() const { return connected_; }
  // Rolls back what was not committed, then closes.
  void Close();

  // Runs a SELECT with its bound values (one per '?', in order). When the
  // statement cannot run (no connection, no such table, a locked file) the
  // record set is empty and Error() is set.
  std::unique_ptr<RecordSet> SQLSelect(const Text& sql, const QVariantList& values = {});

  // Inserts the record into the table inside a transaction that Commit ends.
  // A failed insert leaves nothing behind (its transaction is rolled back)
  // and sets Error().
  void InsertRecord(const Text& table, const DatabaseRecord& record);
  // Commits the open transaction; false when the commit failed (the
  // transaction is then still open: Rollback ends it).
  bool Commit();
  void Rollback();

  // Whether the last operation failed, and the database's message for it.
  bool Error() const { return error_; }
  Text ErrorMessage() const { return errorMessage_; }

 private:
  friend class OpenConnections;
  void SetError(const Text& message);
  void ClearError();
  // What is left of the waiting budget, in ms.
  int RemainingBudgetMs() const;
  // Runs one step of work on the open connection again while it fails only
  // because the file is locked and the budget is not spent. The step returns
  // true on success, or false with its error.
  template <class Step>
  bool WhileBusy(const Step& step, QSqlError& error);
  // Closes the connection and gives up its name; nothing Qt-side is left.
  void Release();

  Text connectionName_;
  bool released_ = false;
  int budgetMs_ = 0;
  qint64 budgetStart_ = -1;  // ms on the monotonic clock at the first connect
  Text file_;
  bool connected_ = false;
  bool inTransaction_ = false;
  bool error_ = false;
  Text errorMessage_;
};

// Settings for the connections made after the call.
namespace DatabaseSettings {
// How long one connection waits, in all, for a file that other connections
// hold locked, in ms. The score window makes one connection per finished
// game, so this bounds its wait.
constexpr int kDefaultBusyBudgetMs = 3000;
void SetBusyBudget(int ms);
int BusyBudget();
// Opens every file read-only, as SQLite does by itself for a write-protected
// file. Tests use it where permissions protect nothing (a root account).
void SetReadOnly(bool readOnly);
// Makes the next n inserts fail without touching the file (tests).
void FailNextInserts(int n);
// Makes the next n connects fail as on a file locked too long (tests).
void FailNextConnects(int n);
// Puts the settings back to their defaults.
void Reset();
}  // namespace DatabaseSettings

}  // namespace platform
