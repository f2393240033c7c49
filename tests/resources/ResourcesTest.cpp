// The generated Resources folder of the build tree: every file that the sound
// and picture catalogues name is there under its exact name, is the kind of
// file its extension says, and decodes through the platform layer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QTextStream>
#include <QtMath>
#include <QPair>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <utility>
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

// The rows of an asset table, each split into its trimmed columns.
QList<QStringList> TableRows(const QString& table) {
  QFile f(QDir(qEnvironmentVariable("LEXIDASH_SOURCE_DIR")).filePath(table));
  QList<QStringList> rows;
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return rows;
  QTextStream in(&f);
  while (!in.atEnd()) {
    QString line = in.readLine();
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    QStringList cols = line.split('\t');
    for (QString& c : cols) c = c.trimmed();
    rows << cols;
  }
  return rows;
}

// The file names in the first column of an asset table.
QStringList TableFiles(const QString& table) {
  QStringList files;
  for (const QStringList& row : TableRows(table)) files << row[0];
  return files;
}

// The rows of the sound table of one kind ("speech" or "tone").
QList<QStringList> SoundRows(const QString& kind) {
  QList<QStringList> rows;
  for (const QStringList& row : TableRows("assets/sounds.tsv"))
    if (row.value(1) == kind) rows << row;
  return rows;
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

// Mono 16-bit samples of a sound file at 44.1 kHz, decoded by sox, through
// the sox effects given.
std::vector<int16_t> Samples(const QString& path, const QStringList& effects = {}) {
  QProcess sox;
  sox.start("sox", QStringList{path, "-t", "raw", "-r", "44100", "-e", "signed", "-b", "16", "-c", "1", "-"} + effects);
  if (!sox.waitForFinished(20000) || sox.exitCode() != 0) return {};
  QByteArray raw = sox.readAllStandardOutput();
  std::vector<int16_t> out(raw.size() / 2);
  memcpy(out.data(), raw.constData(), out.size() * 2);
  return out;
}

// Samples() of many files at once, on a few threads, in the order of paths.
std::vector<std::vector<int16_t>> DecodeAll(const QStringList& paths, const QStringList& effects = {}) {
  std::vector<std::vector<int16_t>> out(paths.size());
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < int(paths.size()); i = next++) out[i] = Samples(paths[i], effects);
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  return out;
}

// Every sound of the catalogue decoded, once for all the tests that read
// samples: file name -> samples (empty when sox cannot decode it).
const QHash<QString, std::vector<int16_t>>& DecodedSounds() {
  static const QHash<QString, std::vector<int16_t>> decoded = [] {
    QStringList files, paths;
    for (const Item& item : CatalogueSounds()) {
      files << item.file;
      paths << QDir(Resources()).filePath(item.file);
    }
    std::vector<std::vector<int16_t>> samples = DecodeAll(paths);
    QHash<QString, std::vector<int16_t>> out;
    for (int i = 0; i < files.size(); ++i) out.insert(files[i], std::move(samples[i]));
    return out;
  }();
  return decoded;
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
    const std::vector<int16_t>& samples = DecodedSounds().value(QString(note) + ".mp3");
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

// ---------------------------------------------------------------------------
// The spoken words against festival's untrimmed output, which the sound
// generator keeps in <media work folder>/untrimmed/<name>.wav.

// Mean power (full scale 1) of the 10 ms window that starts at every
// millisecond.
std::vector<double> Windows(const std::vector<int16_t>& s) {
  const size_t win = 441, hop = 44;
  std::vector<double> sums(s.size() + 1, 0.0);
  for (size_t i = 0; i < s.size(); ++i) sums[i + 1] = sums[i] + double(s[i]) * s[i];
  std::vector<double> out;
  for (size_t i = 0; i + win <= s.size(); i += hop) out.push_back((sums[i + win] - sums[i]) / win / (32768.0 * 32768.0));
  return out;
}

double Db(double power) { return power > 0 ? 10 * std::log10(power) : -200; }

// The speech of an untrimmed recording, as [first, last] window: the windows
// more than 10 dB above its noise floor (the 5th percentile of its window
// levels), grown outwards from the loudest window across quiet gaps of up to
// 90 ms. A window above the floor farther away is a blip in the pause.
std::pair<int, int> SpeechSpan(const std::vector<double>& w) {
  std::vector<double> audible;
  for (double v : w)
    if (v > 0) audible.push_back(v);
  if (audible.empty()) return {0, -1};
  std::sort(audible.begin(), audible.end());
  const double threshold = audible[audible.size() * 5 / 100] * 10;
  const int loudest = int(std::max_element(w.begin(), w.end()) - w.begin());
  auto grow = [&](int step) {
    int edge = loudest;
    for (int i = loudest + step; i >= 0 && i < int(w.size()) && std::abs(i - edge) <= 90; i += step)
      if (w[i] >= threshold) edge = i;
    return edge;
  };
  return {grow(-1), grow(1)};
}

// The level of the spoken part of a recording in dBFS: the mean power of its
// windows within 20 dB of the loudest one, so that the quiet of a stop's
// closure or of a fading release does not count as softness.
double ActiveLevel(const std::vector<double>& w) {
  if (w.empty()) return -200;
  const double top = *std::max_element(w.begin(), w.end());
  double sum = 0;
  int n = 0;
  for (double v : w)
    if (v >= top / 100) sum += v, ++n;
  return Db(sum / n);
}

struct EndsLost {
  int onsetMs = 0;
  int releaseMs = 0;
};

// How much of the untrimmed recording's speech the trimmed file lacks at
// each end, in ms. The trimmed file is placed on the untrimmed one where
// their envelopes match best, and its gain is read from their loud windows;
// a window of speech counts as kept when the trimmed file has it no more
// than 6 dB below the level that gain gives.
EndsLost SpeechLost(const std::vector<double>& raw, const std::vector<double>& trimmed) {
  const int nr = int(raw.size()), nt = int(trimmed.size());
  int lag = 0;
  double best = -1;
  for (int l = -nt; l < nr; ++l) {
    double sum = 0;
    for (int j = std::max(0, -l); j < nt && j + l < nr; ++j) sum += trimmed[j] * raw[j + l];
    if (sum > best) best = sum, lag = l;
  }
  const double top = *std::max_element(raw.begin(), raw.end());
  std::vector<double> ratios;
  for (int j = std::max(0, -lag); j < nt && j + lag < nr; ++j)
    if (raw[j + lag] >= top / 100) ratios.push_back(trimmed[j] / raw[j + lag]);
  if (ratios.empty()) return {9999, 9999};
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  const double gain = ratios[ratios.size() / 2];
  auto kept = [&](int i) {
    int j = i - lag;
    return j >= 0 && j < nt && trimmed[j] >= gain * raw[i] / 4;
  };
  auto [first, last] = SpeechSpan(raw);
  if (first > last) return {};  // a silent recording: nothing to lose
  int a = first, b = last;
  while (a <= last && !kept(a)) ++a;
  while (b >= first && !kept(b)) --b;
  if (a > last) return {last - first + 1, last - first + 1};
  return {a - first, last - b};
}

// The sound generator's margins keep the whole word: onset and release.
// A word may lack at most 10 ms of speech at either end.
TEST_F(ResourcesTest, EveryWordKeepsItsOnsetAndRelease) {
  const QString work = qEnvironmentVariable("LEXIDASH_MEDIA_WORK");
  ASSERT_FALSE(work.isEmpty()) << "LEXIDASH_MEDIA_WORK is not set (ctest sets it)";
  const QList<QStringList> words = SoundRows("speech");
  ASSERT_FALSE(words.isEmpty());
  QStringList untrimmed;
  for (const QStringList& row : words)
    untrimmed << QDir(work).filePath("untrimmed/" + QFileInfo(row[0]).completeBaseName() + ".wav");
  // The generator's own filter: festival's rumble below the voice removed,
  // with headroom for its loudest words.
  const std::vector<std::vector<int16_t>> raws = DecodeAll(untrimmed, {"gain", "-6", "highpass", "70"});
  const int toleranceMs = 10;
  for (int i = 0; i < words.size(); ++i) {
    const QString file = words[i][0];
    SCOPED_TRACE(file.toStdString());
    const std::vector<int16_t>& raw = raws[i];
    const std::vector<int16_t>& trimmed = DecodedSounds().value(file);
    if (raw.empty() || trimmed.empty()) {
      ADD_FAILURE() << "cannot decode " << (raw.empty() ? untrimmed[i] : Path(file)).toStdString();
      continue;
    }
    EndsLost lost = SpeechLost(Windows(raw), Windows(trimmed));
    EXPECT_LE(lost.onsetMs, toleranceMs) << "lost " << lost.onsetMs << " ms of its onset";
    EXPECT_LE(lost.releaseMs, toleranceMs) << "lost " << lost.releaseMs << " ms of its release";
  }
}

// Every word as loud as the others: nine words in ten within 0.5 dB of the
// median level of their spoken parts.
TEST_F(ResourcesTest, WordsAreEquallyLoud) {
  QList<QPair<double, QString>> levels;
  for (const QStringList& row : SoundRows("speech")) {
    const std::vector<int16_t>& s = DecodedSounds().value(row[0]);
    if (s.empty()) {
      ADD_FAILURE() << "cannot decode " << row[0].toStdString();
      continue;
    }
    levels.append({ActiveLevel(Windows(s)), row[0]});
  }
  ASSERT_FALSE(levels.isEmpty());
  std::sort(levels.begin(), levels.end());
  const double median = levels[levels.size() / 2].first;
  QStringList off;
  for (const auto& [level, file] : levels)
    if (std::abs(level - median) > 0.5) off << QString("%1 %2 dB").arg(file).arg(level - median, 0, 'f', 1);
  EXPECT_LE(off.size(), levels.size() / 10) << "median " << median << " dBFS; off by more than 0.5 dB: "
                                            << off.join(", ").toStdString();
}

double PeakDb(const std::vector<int16_t>& s) {
  int peak = 0;
  for (int16_t x : s) peak = std::max(peak, std::abs(int(x)));
  return peak ? 20 * std::log10(peak / 32768.0) : -200;
}

// Each tone peaks at the level that ends its recipe, within 1 dB (the MP3
// encoding moves peaks a little).
TEST_F(ResourcesTest, TonesPeakAtTheLevelOfTheirRecipes) {
  const QList<QStringList> tones = SoundRows("tone");
  ASSERT_FALSE(tones.isEmpty());
  for (const QStringList& row : tones) {
    SCOPED_TRACE(row[0].toStdString());
    bool ok = false;
    double wanted = row.value(2).section(' ', -1).toDouble(&ok);
    ASSERT_TRUE(ok) << "the recipe does not end with its peak level: " << row.value(2).toStdString();
    const std::vector<int16_t>& s = DecodedSounds().value(row[0]);
    ASSERT_FALSE(s.empty()) << "sox cannot decode it";
    EXPECT_NEAR(PeakDb(s), wanted, 1.0);
  }
}

// Every sound fades out: no click where playback stops. Its last 20 ms peak
// below -50 dBFS.
TEST_F(ResourcesTest, EverySoundEndsInSilence) {
  for (const Item& item : CatalogueSounds()) {
    SCOPED_TRACE(item.file.toStdString());
    const std::vector<int16_t>& s = DecodedSounds().value(item.file);
    if (s.size() < 882) {
      ADD_FAILURE() << "does not decode";
      continue;
    }
    EXPECT_LT(PeakDb(std::vector<int16_t>(s.end() - 882, s.end())), -50.0);
  }
}

}  // namespace
