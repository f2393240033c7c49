#include "scores/ModuleLX2.h"

#include "app/ExitJournal.h"
#include "platform/Database.h"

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
