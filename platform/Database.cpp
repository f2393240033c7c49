#include "platform/Database.h"

namespace platform {
SQLiteDatabase::SQLiteDatabase() = default;
SQLiteDatabase::~SQLiteDatabase() = default;
RecordSet::RecordSet() = default;
RecordSet::~RecordSet() = default;
DatabaseRecord::DatabaseRecord() = default;
DatabaseRecord::~DatabaseRecord() = default;
}  // namespace platform
