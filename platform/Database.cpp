#include "platform/Database.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <limits>

namespace platform {

namespace {

struct Settings {
  int busyTimeoutMs = 500;
  bool readOnly = false;
  int failNextInserts = 0;
  int failNextConnects = 0;
};

Settings& CurrentSettings() {
  static Settings settings;
  return settings;
}

Text NextConnectionName() {
  static std::atomic<unsigned long long> counter{0};
  return QString("lexidash-db-%1").arg(++counter);
}

Text QuoteIdentifier(const Text& name) {
  Text quoted = name;
  quoted.replace("\"", "\"\"");
  return "\"" + quoted + "\"";
}

// The file as an SQLite URI: its mode opens it without ever creating it.
Text FileUri(const Text& path, bool readOnly) {
  const Text absolute = QFileInfo(path).absoluteFilePath();
  return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded) +
         (readOnly ? "?mode=ro" : "?mode=rw");
}

}  // namespace

// ---- DatabaseField -----------------------------------------------------------

bool DatabaseField::IsNull() const { return !value_.isValid() || value_.isNull(); }

Text DatabaseField::StringValue() const { return IsNull() ? Text() : value_.toString(); }

int64_t DatabaseField::Int64Value() const {
  if (IsNull()) return 0;
  bool ok = false;
  const qlonglong whole = value_.toLongLong(&ok);
  if (ok) return whole;
  const double real = value_.toDouble(&ok);
  if (!ok || real != real) return 0;
  if (real >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (real <= -9.2e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(real);
}

int32_t DatabaseField::IntegerValue() const {
  const int64_t v = Int64Value();
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

// ---- RecordSet ---------------------------------------------------------------

RecordSet::RecordSet() = default;
RecordSet::~RecordSet() = default;

void RecordSet::MoveNext() {
  if (current_ < RecordCount()) ++current_;
}

void RecordSet::MoveLast() { current_ = RecordCount() > 0 ? RecordCount() - 1 : 0; }

DatabaseField RecordSet::Field(const Text& name) const {
  for (int i = 0; i < names_.size(); ++i)
    if (TextEqual(names_[i], name)) return IdxField(i + 1);
  return DatabaseField();
}

DatabaseField RecordSet::IdxField(int position) const {
  if (AfterLastRow() || position < 1 || position > FieldCount()) return DatabaseField();
  return DatabaseField(rows_[current_][position - 1]);
}

// ---- DatabaseRecord ----------------------------------------------------------

DatabaseRecord::DatabaseRecord() = default;
DatabaseRecord::~DatabaseRecord() = default;

void DatabaseRecord::Set(const Text& name, QVariant value) {
  for (auto& column : columns_) {
    if (TextEqual(column.first, name)) {
      column.second = std::move(value);
      return;
    }
  }
  columns_.emplace_back(name, std::move(value));
}

void DatabaseRecord::SetColumn(const Text& name, const Text& value) { Set(name, value); }

void DatabaseRecord::SetIntegerColumn(const Text& name, int64_t value) {
  Set(name, QVariant::fromValue<qlonglong>(value));
}

void DatabaseRecord::SetDateColumn(const Text& name, const Date& value) {
  Set(name, value.SQLDateTime());
}

// ---- SQLiteDatabase ----------------------------------------------------------

SQLiteDatabase::SQLiteDatabase() : connectionName_(NextConnectionName()) {
  QSqlDatabase::addDatabase("QSQLITE", connectionName_);
}

SQLiteDatabase::~SQLiteDatabase() {
  Close();
  QSqlDatabase::removeDatabase(connectionName_);
}

void SQLiteDatabase::SetDatabaseFile(const Text& path) { file_ = path; }

void SQLiteDatabase::SetError(const Text& message) {
  error_ = true;
  errorMessage_ = message;
}

void SQLiteDatabase::ClearError() {
  error_ = false;
  errorMessage_.clear();
}

bool SQLiteDatabase::Connect() {
  if (connected_) return true;
  ClearError();
  if (file_.isEmpty()) {
    SetError("No database file");
    return false;
  }
  Settings& settings = CurrentSettings();
  if (settings.failNextConnects > 0) {
    --settings.failNextConnects;
    SetError("database is locked");
    return false;
  }
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  db.setDatabaseName(FileUri(file_, settings.readOnly));
  db.setConnectOptions(
      QString("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(std::max(0, settings.busyTimeoutMs)));
  if (!db.open()) {
    SetError(db.lastError().text());
    return false;
  }
  // Opening alone reads nothing: reading the schema tells a database from
  // any other file and waits out a brief lock.
  bool ok;
  Text message;
  {
    QSqlQuery probe(db);
    ok = probe.exec("SELECT count(*) FROM sqlite_master") && probe.next();
    if (!ok) message = probe.lastError().text();
  }
  if (!ok) {
    db.close();
    SetError(message);
    return false;
  }
  connected_ = true;
  return true;
}

void SQLiteDatabase::Close() {
  if (!connected_) return;
  if (inTransaction_) Rollback();
  QSqlDatabase::database(connectionName_, false).close();
  connected_ = false;
  inTransaction_ = false;
}

std::unique_ptr<RecordSet> SQLiteDatabase::SQLSelect(const Text& sql, const QVariantList& values) {
  auto rs = std::make_unique<RecordSet>();
  ClearError();
  if (!connected_) {
    SetError("The database is not connected");
    return rs;
  }
  QSqlQuery query(QSqlDatabase::database(connectionName_, false));
  query.setForwardOnly(true);
  if (!query.prepare(sql)) {
    SetError(query.lastError().text());
    return rs;
  }
  for (const QVariant& v : values) query.addBindValue(v);
  if (!query.exec()) {
    SetError(query.lastError().text());
    return rs;
  }
  const QSqlRecord columns = query.record();
  for (int i = 0; i < columns.count(); ++i) rs->names_ << columns.fieldName(i);
  while (query.next()) {
    std::vector<QVariant> row;
    row.reserve(columns.count());
    for (int i = 0; i < columns.count(); ++i) row.push_back(query.value(i));
    rs->rows_.push_back(std::move(row));
  }
  if (query.lastError().isValid()) {
    // A select that failed part way gives no rows rather than some of them.
    SetError(query.lastError().text());
    return std::make_unique<RecordSet>();
  }
  return rs;
}

void SQLiteDatabase::InsertRecord(const Text& table, const DatabaseRecord& record) {
  ClearError();
  if (!connected_) {
    SetError("The database is not connected");
    return;
  }
  Settings& settings = CurrentSettings();
  if (settings.failNextInserts > 0) {
    --settings.failNextInserts;
    SetError("Insert refused");
    return;
  }
  if (record.Columns().empty()) {
    SetError("No columns to insert");
    return;
  }
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  bool began = false;
  if (!inTransaction_) {
    if (!db.transaction()) {
      SetError(db.lastError().text());
      return;
    }
    inTransaction_ = began = true;
  }
  QStringList names, marks;
  for (const auto& column : record.Columns()) {
    names << QuoteIdentifier(column.first);
    marks << "?";
  }
  bool ok;
  Text message;
  {
    QSqlQuery insert(db);
    ok = insert.prepare("INSERT INTO " + QuoteIdentifier(table) + " (" + names.join(", ") +
                        ") VALUES (" + marks.join(", ") + ")");
    if (ok) {
      for (const auto& column : record.Columns()) insert.addBindValue(column.second);
      ok = insert.exec();
    }
    if (!ok) message = insert.lastError().text();
  }
  if (!ok) {
    if (began) Rollback();
    SetError(message);
  }
}

bool SQLiteDatabase::Commit() {
  ClearError();
  if (!connected_) {
    SetError("The database is not connected");
    return false;
  }
  if (!inTransaction_) return true;
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  if (!db.commit()) {
    SetError(db.lastError().text());
    return false;
  }
  inTransaction_ = false;
  return true;
}

void SQLiteDatabase::Rollback() {
  if (!connected_ || !inTransaction_) return;
  QSqlDatabase::database(connectionName_, false).rollback();
  inTransaction_ = false;
}

// ---- DatabaseSettings ----------------------------------------------------------

namespace DatabaseSettings {
void SetBusyTimeout(int ms) { CurrentSettings().busyTimeoutMs = ms; }
int BusyTimeout() { return CurrentSettings().busyTimeoutMs; }
void SetReadOnly(bool readOnly) { CurrentSettings().readOnly = readOnly; }
void FailNextInserts(int n) { CurrentSettings().failNextInserts = std::max(0, n); }
void FailNextConnects(int n) { CurrentSettings().failNextConnects = std::max(0, n); }
void Reset() { CurrentSettings() = Settings(); }
}  // namespace DatabaseSettings

}  // namespace platform
