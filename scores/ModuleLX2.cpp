/*
 * Keeps the score database connection, the current record set, the record being built and the
 * score list's counters as namespace-wide state that both score windows use. Initialize puts them
 * back to their start values. OpenDBLX swaps in a new connection. Finalize releases the four owned
 * objects, then writes its step to the exit journal.
 */
#include "scores/ModuleLX2.h"

#include "app/ExitJournal.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

namespace ModuleLX2 {

std::unique_ptr<platform::Date> myDate;
std::unique_ptr<platform::RecordSet> rs;
int32_t SelectedStatus = 0;
std::unique_ptr<platform::SQLiteDatabase> db;
int32_t RSCount = 0;
int32_t NextIdx = 1;
std::unique_ptr<platform::DatabaseRecord> rec;

void Initialize() {
  myDate.reset();
  rs.reset();
  SelectedStatus = 0;
  db.reset();
  RSCount = 0;
  NextIdx = 1;
  rec.reset();
}

void OpenDBLX() {
  // The previous connection is closed, not left open beside the new one.
  if (db) db->Close();
  db = std::make_unique<platform::SQLiteDatabase>();
  db->SetDatabaseFile(platform::Files::BesideExecutable("dblx.sqlite"));
  if (!platform::Files::Exists(platform::Files::BesideExecutable("dblx.sqlite"))) {
    platform::MsgBox("Could not find the database DBLX");
  }
  // Connect is tried even after the missing-file message above.
  if (!db->Connect()) {
    platform::MsgBox("Could not connect to DBLX");
  }
}

namespace {
// Empties the property first, then releases what it held.
template <class T>
void Release(std::unique_ptr<T>& p) {
  std::unique_ptr<T> held = std::move(p);
  held.reset();
}
}  // namespace

void Finalize() {
  Release(myDate);
  Release(rs);
  Release(db);
  Release(rec);
  ExitJournal::Record("ModuleLX2 objects");
}

}  // namespace ModuleLX2
