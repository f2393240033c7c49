#pragma once
// The score database module: the connection and the score list's working state.
#include <cstdint>
#include <memory>

#include "platform/Date.h"

namespace platform {
class SQLiteDatabase;
class RecordSet;
class DatabaseRecord;
}  // namespace platform

namespace ModuleLX2 {

extern std::unique_ptr<platform::Date> myDate;
extern std::unique_ptr<platform::RecordSet> rs;
extern int32_t SelectedStatus;
extern std::unique_ptr<platform::SQLiteDatabase> db;
extern int32_t RSCount;
extern int32_t NextIdx;
extern std::unique_ptr<platform::DatabaseRecord> rec;

// Makes a new connection in db to "dblx.sqlite" beside the executable. The
// connection held before is closed first; the file is never created. A
// missing file or a failed connection is reported in a message box; the
// caller goes on in every case.
void OpenDBLX();

// Start-up and exit passes (the objects are released in the order
// myDate, rs, db, rec).
void Initialize();
void Finalize();

}  // namespace ModuleLX2
