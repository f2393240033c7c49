#pragma once
// SQLite access for the score database: a connection, record sets from
// SELECT statements, and records to insert. Statements take bound values.
#include <memory>

#include "platform/Text.h"

namespace platform {

class SQLiteDatabase {
 public:
  SQLiteDatabase();
  ~SQLiteDatabase();
};

class RecordSet {
 public:
  RecordSet();
  ~RecordSet();
};

class DatabaseRecord {
 public:
  DatabaseRecord();
  ~DatabaseRecord();
};

}  // namespace platform
