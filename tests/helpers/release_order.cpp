// Opens the score database, reads it, and releases the connection at a given
// moment against the life of the application object:
//   release_order <database file> before|after|at-exit|at-exit-app-kept
// before: the connection goes first, then the application object;
// after: the application object goes first, then the connection;
// at-exit: the application object goes, the connection is left to the end of
// the program; at-exit-app-kept: both are left to the end of the program.
// Prints "rows N" and exits with 0 when every release went well.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/Database.h"

namespace {
std::unique_ptr<platform::SQLiteDatabase> g_kept;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <database file> before|after|at-exit|at-exit-app-kept\n",
                 argv[0]);
    return 2;
  }
  const char* mode = argv[2];
  auto* app = new QApplication(argc, argv);
  auto db = std::make_unique<platform::SQLiteDatabase>();
  db->SetDatabaseFile(QString::fromLocal8Bit(argv[1]));
  if (!db->Connect()) {
    std::fprintf(stderr, "cannot connect: %s\n", db->ErrorMessage().toLocal8Bit().constData());
    return 3;
  }
  auto rs = db->SQLSelect("SELECT * FROM Scores");
  std::printf("rows %d\n", rs->RecordCount());
  std::fflush(stdout);

  if (std::strcmp(mode, "before") == 0) {
    db.reset();
    delete app;
  } else if (std::strcmp(mode, "after") == 0) {
    delete app;
    db.reset();
  } else if (std::strcmp(mode, "at-exit") == 0) {
    g_kept = std::move(db);
    delete app;
  } else if (std::strcmp(mode, "at-exit-app-kept") == 0) {
    g_kept = std::move(db);
  } else {
    return 2;
  }
  return 0;
}
