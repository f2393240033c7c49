#pragma once
// A temporary installation for media tests: <tmp>/bin as the executable's
// folder and <tmp>/Resources beside it, filled by each test with the files it
// needs. The catalogues start every test unloaded and are put back afterwards.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <unistd.h>

#include "media/PictureCatalogue.h"
#include "media/SoundCatalogue.h"
#include "platform/Files.h"
#include "platform/Sound.h"

namespace media_test {

// A short MP3 tone made with sox, once per test program. `variant` 1 makes a
// second, longer tone so that a replaced file can be told apart.
inline QString SampleMp3(int variant = 0) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QString("tone%1.mp3").arg(variant));
  if (!QFile::exists(path)) {
    const QString seconds = variant == 0 ? "0.3" : "0.8";
    const QString hz = variant == 0 ? "440" : "660";
    QProcess sox;
    sox.start("sox", {"-n", "-r", "22050", "-c", "1", path, "synth", seconds, "sine", hz});
    sox.waitForFinished(30000);
    if (!QFile::exists(path)) {
      ADD_FAILURE() << "sox could not make an MP3 (install sox and libsox-fmt-mp3): "
                    << sox.readAllStandardError().toStdString();
    }
  }
  return path;
}

inline bool RunningAsRoot() { return geteuid() == 0; }

class MediaFolder {
 public:
  MediaFolder() {
    QDir(tmp_.path()).mkpath("bin");
    CreateResources();
    platform::Files::SetExecutableFolder(tmp_.filePath("bin"));
    Sounds::ResetForTests();
    Pictures::ResetForTests();
    platform::SoundJournal::Clear();
  }
  ~MediaFolder() {
    Sounds::ResetForTests();
    Pictures::ResetForTests();
    platform::SoundJournal::Clear();
    platform::Files::SetExecutableFolder(QString());
    // Leave nothing unreadable behind for the clean-up.
    QDir res(Resources());
    for (const QString& f : res.entryList(QDir::Files | QDir::System | QDir::Hidden))
      QFile::setPermissions(res.filePath(f), QFile::ReadOwner | QFile::WriteOwner);
  }

  QString Resources() const { return tmp_.filePath("Resources"); }
  QString PathOf(const QString& fileName) const { return QDir(Resources()).filePath(fileName); }

  void CreateResources() { QDir(tmp_.path()).mkpath("Resources"); }
  void RemoveResources() { QDir(Resources()).removeRecursively(); }

  void AddSound(const QString& fileName, int variant = 0) {
    QFile::remove(PathOf(fileName));
    ASSERT_TRUE(QFile::copy(SampleMp3(variant), PathOf(fileName))) << fileName.toStdString();
  }
  void AddText(const QString& fileName, const QByteArray& content = "this is not media\n") {
    QFile f(PathOf(fileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
  }
  // format: "PNG" or "JPEG"; the colour lets a replaced picture be told apart.
  void AddPicture(const QString& fileName, const char* format, QColor colour = Qt::red) {
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(colour);
    QFile::remove(PathOf(fileName));
    ASSERT_TRUE(img.save(PathOf(fileName), format)) << fileName.toStdString();
  }
  void MakeUnreadable(const QString& fileName) {
    ASSERT_TRUE(QFile::setPermissions(PathOf(fileName), QFileDevice::Permissions()));
  }
  void Remove(const QString& fileName) { QFile::remove(PathOf(fileName)); }

  // Every sound file of the catalogue, each a copy of the sample tone.
  void AddAllSounds() {
    for (int i = 0; i < Sounds::ItemCount(); ++i) AddSound(Sounds::ItemFileName(i));
  }

 private:
  QTemporaryDir tmp_;
};

}  // namespace media_test
