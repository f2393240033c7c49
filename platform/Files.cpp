/*
 * Resolves paths from the executable's folder, which a nonempty text set through
 * SetExecutableFolder replaces; ResourcesFolder, Child and BesideExecutable all build on that one
 * folder.
 */
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace Files {

namespace {
Text& Override() {
  static Text folder;
  return folder;
}
}  // namespace

Text ExecutableFolder() {
  if (!Override().isEmpty()) return Override();
  return QCoreApplication::applicationDirPath();
}

void SetExecutableFolder(const Text& folder) { Override() = folder; }

Text ResourcesFolder() {
  QDir exe(ExecutableFolder());
  // cdUp fails when the folder has no parent or the parent is missing, and then there is no
  // resources folder.
  if (!exe.cdUp()) return Text();
  QFileInfo res(exe.filePath("Resources"));
  if (!res.exists() || !res.isDir()) return Text();
  return res.absoluteFilePath();
}

Text Child(const Text& folder, const Text& name) { return QDir(folder).filePath(name); }

Text BesideExecutable(const Text& name) { return Child(ExecutableFolder(), name); }

bool Exists(const Text& path) { return QFileInfo::exists(path); }

}  // namespace Files
}  // namespace platform
