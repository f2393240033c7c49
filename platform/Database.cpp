#include "platform/Database.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>
#include <set>

namespace platform {

namespace {

struct Settings {
  int busyBudgetMs = DatabaseSettings::kDefaultBusyBudgetMs;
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

// SQLite's result codes for a file that another connection holds: SQLITE_BUSY
// and SQLITE_LOCKED (the low byte of an extended code).
bool IsBusy(const QSqlError& error) {
  bool ok = false;
  const int code = error.nativeErrorCode().toInt(&ok);
  return ok && ((code & 0xff) == 5 || (code & 0xff) == 6);
}

qint64 NowMs() { return QDeadlineTimer::current().deadline(); }

// A text is bound as given: Qt binds its null text as SQL NULL, so an empty
// text of any kind goes in as the empty text.
QVariant Bindable(const QVariant& value) {
  if (value.typeId() == QMetaType::QString && value.toString().isNull())
    return QVariant(QString(QLatin1StringView("")));
  return value;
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

// ---- OpenConnections -----------------------------------------------------------

// The connections alive now. A Qt SQL connection works only while Qt's own
// state lives: once the application object has gone, only until the program
// starts to end. A connection object released later (one left in a global
// until the end) must not reach Qt any more. So whatever is still alive is
// released when the application object goes (its destructor calls a routine
// of ours), or, when it never goes, by this list at the end of the program:
// the list is made after Qt SQL's state and so is torn down before it. A
// connection released that way only forgets its Qt side when it is deleted.
class OpenConnections {
 public:
  static OpenConnections& Instance() {
    static OpenConnections list;
    return list;
  }
  void Add(SQLiteDatabase* db) {
    std::lock_guard<std::mutex> lock(mutex_);
    live_.insert(db);
    // Once per application object: its destructor calls the routine.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && app != watched_) {
      watched_ = app;
      qAddPostRoutine(&OpenConnections::ReleaseAllNow);
    }
  }
  void Remove(SQLiteDatabase* db) {
    std::lock_guard<std::mutex> lock(mutex_);
    live_.erase(db);
  }
  void ReleaseAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (SQLiteDatabase* db : live_) db->Release();
    live_.clear();
    watched_ = nullptr;
  }
  ~OpenConnections() { ReleaseAll(); }

 private:
  OpenConnections() = default;
  static void ReleaseAllNow() { Instance().ReleaseAll(); }
  std::mutex mutex_;
  std::set<SQLiteDatabase*> live_;
  QCoreApplication* watched_ = nullptr;
};

// ---- SQLiteDatabase ----------------------------------------------------------

SQLiteDatabase::SQLiteDatabase()
    : connectionName_(NextConnectionName()), budgetMs_(std::max(0, CurrentSettings().busyBudgetMs)) {
  QSqlDatabase::addDatabase("QSQLITE", connectionName_);
  OpenConnections::Instance().Add(this);
}

SQLiteDatabase::~SQLiteDatabase() {
  if (released_) return;
  OpenConnections::Instance().Remove(this);
  Release();
}

void SQLiteDatabase::Release() {
  if (released_) return;
  Close();
  QSqlDatabase::removeDatabase(connectionName_);
  released_ = true;
}

int SQLiteDatabase::RemainingBudgetMs() const {
  if (budgetStart_ < 0) return budgetMs_;
  return static_cast<int>(std::max<qint64>(0, budgetMs_ - (NowMs() - budgetStart_)));
}

template <class Step>
bool SQLiteDatabase::WhileBusy(const Step& step, QSqlError& error) {
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  for (;;) {
    // SQLite itself waits for the lock, for no longer than what is left.
    {
      QSqlQuery limit(db);
      limit.exec(QString("PRAGMA busy_timeout = %1").arg(RemainingBudgetMs()));
    }
    if (step(db, error)) return true;
    const int left = RemainingBudgetMs();
    if (!IsBusy(error) || left == 0) return false;
    // SQLite gave up before the time was out (a lock it does not wait for):
    // try again shortly.
    QThread::msleep(static_cast<unsigned long>(std::min(left, 10)));
  }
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
  if (file_.isEmpty() || released_) {
    SetError("No database file");
    return false;
  }
  if (budgetStart_ < 0) budgetStart_ = NowMs();
  Settings& settings = CurrentSettings();
  if (settings.failNextConnects > 0) {
    --settings.failNextConnects;
    SetError("database is locked");
    return false;
  }
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  db.setDatabaseName(FileUri(file_, settings.readOnly));
  db.setConnectOptions(
      QString("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(RemainingBudgetMs()));
  if (!db.open()) {
    SetError(db.lastError().text());
    return false;
  }
  // Opening alone reads nothing: reading the schema tells a database from
  // any other file, and waits out a lock.
  QSqlError error;
  const bool ok = WhileBusy(
      [](QSqlDatabase& open, QSqlError& failure) {
        QSqlQuery probe(open);
        if (probe.exec("SELECT count(*) FROM sqlite_master") && probe.next()) return true;
        failure = probe.lastError();
        return false;
      },
      error);
  if (!ok) {
    db.close();
    SetError(error.text());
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
  QSqlError error;
  const bool ok = WhileBusy(
      [&](QSqlDatabase& db, QSqlError& failure) {
        rs = std::make_unique<RecordSet>();
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.prepare(sql)) {
          failure = query.lastError();
          return false;
        }
        for (const QVariant& v : values) query.addBindValue(Bindable(v));
        if (!query.exec()) {
          failure = query.lastError();
          return false;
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
          failure = query.lastError();
          return false;
        }
        return true;
      },
      error);
  if (!ok) {
    // A select that failed part way gives no rows rather than some of them.
    SetError(error.text());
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
  const Text sql = "INSERT INTO " + QuoteIdentifier(table) + " (" + names.join(", ") +
                   ") VALUES (" + marks.join(", ") + ")";
  QSqlError error;
  const bool ok = WhileBusy(
      [&](QSqlDatabase& open, QSqlError& failure) {
        QSqlQuery insert(open);
        if (insert.prepare(sql)) {
          for (const auto& column : record.Columns()) insert.addBindValue(Bindable(column.second));
          if (insert.exec()) return true;
        }
        failure = insert.lastError();
        return false;
      },
      error);
  if (!ok) {
    if (began) Rollback();
    SetError(error.text());
  }
}

bool SQLiteDatabase::Commit() {
  ClearError();
  if (!connected_) {
    SetError("The database is not connected");
    return false;
  }
  if (!inTransaction_) return true;
  // Readers of the file hold the commit back until they are done.
  QSqlError error;
  const bool ok = WhileBusy(
      [](QSqlDatabase& open, QSqlError& failure) {
        if (open.commit()) return true;
        failure = open.lastError();
        return false;
      },
      error);
  if (!ok) {
    SetError(error.text());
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
void SetBusyBudget(int ms) { CurrentSettings().busyBudgetMs = std::max(0, ms); }
int BusyBudget() { return CurrentSettings().busyBudgetMs; }
void SetReadOnly(bool readOnly) { CurrentSettings().readOnly = readOnly; }
void FailNextInserts(int n) { CurrentSettings().failNextInserts = std::max(0, n); }
void FailNextConnects(int n) { CurrentSettings().failNextConnects = std::max(0, n); }
void Reset() { CurrentSettings() = Settings(); }
}  // namespace DatabaseSettings

}  // namespace platform
