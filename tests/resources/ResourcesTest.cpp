// The generated Resources folder of the build tree: every file that the sound
// and picture catalogues name is there under its exact name, is the kind of
// file its extension says, and decodes through the platform layer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QTextStream>
#include <QtMath>
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Picture.h"
#include "platform/Sound.h"
#include "support/Fixtures.h"

namespace {

struct Item {
  QString name;
  QString file;
};

const QList<Item>& CatalogueSounds() {
  static const QList<Item> items = {
#define SOUND_ITEM(name, file) {#name, file},
#include "media/SoundItems.def"
#undef SOUND_ITEM
  };
  return items;
}

const QList<Item>& CataloguePictures() {
  static const QList<Item> items = {
#define PICTURE_ITEM(name, file) {#name, file},
#include "media/PictureItems.def"
#undef PICTURE_ITEM
  };
  return items;
}

QString Resources() {
  QString tree = testsupport::BuiltTree();
  return tree.isEmpty() ? QString() : QDir(tree).filePath("Resources");
}

// The canvas a picture is made for: level banners and the profile's buttons
// 200 x 40, the game buttons 200 x 80, the help button 75 x 75, every other
// picture 200 x 200.
QSize CanvasOf(const QString& item) {
  if (item.startsWith("Level")) return {200, 40};
  if (item == "ButtonMenu200" || item == "ButtonNew200" || item == "ButtonQuit200") return {200, 40};
  if (item.startsWith("Button_")) return {200, 80};
  if (item == "Help75") return {75, 75};
  return {200, 200};
}

QByteArray Head(const QString& path, int n) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

bool LooksLikeMp3(const QByteArray& h) {
  return h.size() >= 3 && (h.startsWith("ID3") || (uchar(h[0]) == 0xFF && (uchar(h[1]) & 0xE0) == 0xE0));
}

// The file names in the first column of an asset table.
QStringList TableFiles(const QString& table) {
  QFile f(QDir(qEnvironmentVariable("LEXIDASH_SOURCE_DIR")).filePath(table));
  QStringList files;
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return files;
  QTextStream in(&f);
  while (!in.atEnd()) {
    QString line = in.readLine();
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    files << line.section('\t', 0, 0).trimmed();
  }
  return files;
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = Resources();
    ASSERT_FALSE(dir_.isEmpty()) << "LEXIDASH_TREE is not set (ctest sets it)";
    ASSERT_TRUE(QFileInfo(dir_).isDir()) << dir_.toStdString() << " is missing: build the media target";
    // Names as the folder lists them, so that a file that differs only in
    // letter case does not pass for the one asked for.
    for (const QString& f : QDir(dir_).entryList(QDir::Files)) present_.insert(f);
  }
  QString Path(const QString& file) const { return QDir(dir_).filePath(file); }

  QString dir_;
  QSet<QString> present_;
};

TEST_F(ResourcesTest, EverySoundIsAShortAudibleMp3) {
  for (const Item& item : CatalogueSounds()) {
    SCOPED_TRACE(item.file.toStdString());
    if (!present_.contains(item.file)) {
      ADD_FAILURE() << "missing";
      continue;
    }
    EXPECT_TRUE(LooksLikeMp3(Head(Path(item.file), 3))) << "not MP3 data";
    auto sound = platform::Sound::Open(Path(item.file), item.name);
    if (!sound) {
      ADD_FAILURE() << "does not decode";
      continue;
    }
    EXPECT_GE(sound->DurationMs(), 200);
    EXPECT_LE(sound->DurationMs(), 3000);
    // About -24 dBFS: the softest sound, SofterClick, peaks well above it.
    EXPECT_GT(sound->Peak(), 2000) << "silent";
  }
}

TEST_F(ResourcesTest, EveryPictureIsItsKindAndFitsItsCanvas) {
  for (const Item& item : CataloguePictures()) {
    SCOPED_TRACE(item.file.toStdString());
    if (!present_.contains(item.file)) {
      ADD_FAILURE() << "missing";
      continue;
    }
    QByteArray head = Head(Path(item.file), 8);
    if (item.file.endsWith(".png")) {
      EXPECT_EQ(head, QByteArray("\x89PNG\r\n\x1a\n", 8)) << "not a PNG file";
    } else {
      EXPECT_TRUE(item.file.endsWith(".jpg") || item.file.endsWith(".jpeg"));
      EXPECT_TRUE(head.startsWith("\xFF\xD8\xFF")) << "not a JPEG file";
    }
    auto picture = platform::Picture::Open(Path(item.file));
    if (!picture) {
      ADD_FAILURE() << "does not decode";
      continue;
    }
    EXPECT_EQ(QSize(picture->Width(), picture->Height()), CanvasOf(item.name));
  }
}

// Mono 16-bit samples of an MP3 file at 44.1 kHz, decoded by sox.
std::vector<int16_t> Samples(const QString& path) {
  QProcess sox;
  sox.start("sox", {path, "-t", "raw", "-r", "44100", "-e", "signed", "-b", "16", "-c", "1", "-"});
  if (!sox.waitForFinished(20000) || sox.exitCode() != 0) return {};
  QByteArray raw = sox.readAllStandardOutput();
  std::vector<int16_t> out(raw.size() / 2);
  memcpy(out.data(), raw.constData(), out.size() * 2);
  return out;
}

// The fundamental frequency of a steady tone: the lag of the strongest
// autocorrelation between 200 Hz and 2 kHz, over 50 ms after the attack.
double Pitch(const std::vector<int16_t>& s) {
  size_t start = 0;
  while (start < s.size() && std::abs(s[start]) < 3000) ++start;
  start += 2205;
  const int n = 2205, lo = 44100 / 2000, hi = 44100 / 200;
  if (start + n + hi > s.size()) return 0;
  std::vector<double> score(hi + 2, 0);
  for (int lag = lo - 1; lag <= hi + 1; ++lag) {
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += double(s[start + i]) * s[start + i + lag];
    score[lag] = sum;
  }
  double top = *std::max_element(score.begin() + lo, score.begin() + hi + 1);
  if (top <= 0) return 0;
  // The shortest lag that correlates nearly as well as the best one is the
  // period (its multiples correlate as well); refine it between samples.
  for (int lag = lo; lag <= hi; ++lag) {
    if (score[lag] >= 0.9 * top && score[lag] >= score[lag - 1] && score[lag] >= score[lag + 1]) {
      double a = score[lag - 1], b = score[lag], c = score[lag + 1];
      double shift = (a - 2 * b + c) != 0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0;
      return 44100.0 / (lag + shift);
    }
  }
  return 0;
}

// The login intro plays a tune note by note: each note item sounds at the
// pitch its name's letter gives (G1 and G2 a G, C1 a C ...), in any octave.
TEST_F(ResourcesTest, NotesSoundAtThePitchOfTheirNames) {
  const QString letters = "A BC D EF G ";  // semitones above A
  for (const char* note : {"A1", "A2", "B1", "B3", "C1", "D1", "G1", "G2"}) {
    SCOPED_TRACE(note);
    std::vector<int16_t> samples = Samples(Path(QString(note) + ".mp3"));
    ASSERT_FALSE(samples.empty()) << "sox cannot decode it";
    double f = Pitch(samples);
    ASSERT_GT(f, 0) << "no steady tone";
    double semis = 12 * std::log2(f / 440.0);
    int pitchClass = ((qRound(semis) % 12) + 12) % 12;
    EXPECT_LT(std::abs(semis - qRound(semis)), 0.3) << f << " Hz is out of tune";
    EXPECT_EQ(letters[pitchClass], QChar(note[0])) << f << " Hz";
  }
}

// The asset tables make exactly the files of the catalogues: none missing,
// none spelled otherwise, no stray extra file.
TEST_F(ResourcesTest, AssetTablesMakeExactlyTheCatalogueFiles) {
  for (const auto& [table, catalogue] :
       {std::pair{QString("assets/sounds.tsv"), &CatalogueSounds()},
        std::pair{QString("assets/pictures.tsv"), &CataloguePictures()}}) {
    SCOPED_TRACE(table.toStdString());
    QStringList made = TableFiles(table);
    ASSERT_FALSE(made.isEmpty()) << "cannot read the table (LEXIDASH_SOURCE_DIR is set by ctest)";
    QSet<QString> wanted;
    for (const Item& item : *catalogue) wanted.insert(item.file);
    QSet<QString> madeSet(made.begin(), made.end());
    EXPECT_EQ(madeSet.size(), made.size()) << "a file is made twice";
    for (const QString& f : wanted - madeSet) ADD_FAILURE() << "not made: " << f.toStdString();
    for (const QString& f : madeSet - wanted) ADD_FAILURE() << "made but not in the catalogue: " << f.toStdString();
  }
}

TEST_F(ResourcesTest, NoOtherFilesLieInTheFolder) {
  QSet<QString> wanted;
  for (const Item& item : CatalogueSounds()) wanted.insert(item.file);
  for (const Item& item : CataloguePictures()) wanted.insert(item.file);
  for (const QString& f : present_ - wanted) ADD_FAILURE() << "stray file: " << f.toStdString();
}

}  // namespace
