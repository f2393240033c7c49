// Sounds and pictures opened from files: what loads, what yields nothing, the
// warning line, the journal of plays and stops, the dummy audio driver.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/Picture.h"
#include "platform/Sound.h"
#include "support/Fixtures.h"

using namespace platform;

namespace {

class MediaTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAll(); }
  testsupport::TempExeFolder tmp;
  QString Res(const QString& name) const { return tmp.Resources() + "/" + name; }
};

TEST_F(MediaTest, AnMp3OpensOnTheDummyDriverAndPlaysAreJournalled) {
  ASSERT_FALSE(testsupport::TinyMp3().isEmpty()) << "sox could not make an MP3";
  tmp.WriteResource("Tone.mp3", testsupport::TinyMp3());
  auto s = Sound::Open(Res("Tone.mp3"), "Tone");
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(Audio::IsDummy());
  EXPECT_GT(s->DurationMs(), 200);
  EXPECT_LT(s->DurationMs(), 500);
  EXPECT_GT(s->Peak(), 1000);

  int64_t t0 = Clock::Instance().Now();
  s->Play();
  testsupport::Advance(250);
  s->Play();  // overlapping plays are fine
  s->Stop();
  const auto& j = SoundJournal::Entries();
  ASSERT_EQ(j.size(), 3u);
  EXPECT_EQ(j[0].name, "Tone");
  EXPECT_EQ(j[0].kind, SoundEvent::kPlay);
  EXPECT_EQ(j[0].time, t0);
  EXPECT_EQ(j[1].time, t0 + 250);
  EXPECT_EQ(j[2].kind, SoundEvent::kStop);
  EXPECT_EQ(SoundJournal::Played(), (std::vector<Text>{"Tone", "Tone"}));
}

// A sound kept for the whole run holds its MP3 data only: the samples that a
// Play decodes go again once played, stopped, or with their sound.
TEST_F(MediaTest, AKeptSoundHoldsItsFileNotItsSamples) {
  const QByteArray mp3 = testsupport::TinyMp3();
  ASSERT_FALSE(mp3.isEmpty()) << "sox could not make an MP3";
  tmp.WriteResource("Tone.mp3", mp3);
  auto s = Sound::Open(Res("Tone.mp3"), "Tone");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->KeptBytes(), mp3.size());
  EXPECT_EQ(Sound::DecodedCopies(), 0);

  s->Play();
  s->Play();
  EXPECT_EQ(Sound::DecodedCopies(), 2);  // overlapping plays each have theirs
  s->Stop();
  EXPECT_EQ(Sound::DecodedCopies(), 0);

  // Replaced on disk after opening: the sound plays what it read first.
  tmp.WriteResource("Tone.mp3", "not an mp3 any more");
  s->Play();
  EXPECT_EQ(Sound::DecodedCopies(), 1);
  s.reset();
  EXPECT_EQ(Sound::DecodedCopies(), 0);
}

// The program keeps no journal (it would grow all day); tests switch it on.
TEST_F(MediaTest, TheJournalRecordsOnlyWhileSwitchedOn) {
  ASSERT_FALSE(testsupport::TinyMp3().isEmpty()) << "sox could not make an MP3";
  tmp.WriteResource("Tone.mp3", testsupport::TinyMp3());
  auto s = Sound::Open(Res("Tone.mp3"), "Tone");
  ASSERT_NE(s, nullptr);
  SoundJournal::SetRecording(false);
  s->Play();
  s->Stop();
  SoundJournal::SetRecording(true);
  EXPECT_TRUE(SoundJournal::Entries().empty());
  s->Play();
  EXPECT_EQ(SoundJournal::Played(), (std::vector<Text>{"Tone"}));
}

TEST_F(MediaTest, SoundsThatCannotBeOpenedYieldNothing) {
  QByteArray mp3 = testsupport::TinyMp3();
  tmp.WriteResource("Text.mp3", "this is not an mp3 file\n");
  tmp.WriteResource("Empty.mp3", "");
  tmp.WriteResource("Picture.mp3", testsupport::TinyPng());
  struct Case {
    const char* file;
  } cases[] = {{"Missing.mp3"}, {"Text.mp3"}, {"Empty.mp3"}, {"Picture.mp3"}};
  for (const auto& c : cases)
    EXPECT_EQ(Sound::Open(Res(c.file), "x"), nullptr) << c.file;
  EXPECT_EQ(Sound::Open(tmp.Resources(), "folder"), nullptr);
}

// With no sound device to open, start-up says so in one line of its own and
// lets none of the sound library's messages through. The program under test
// is this test program, only listing its tests, with SDL sent to an ALSA
// device that does not exist.
TEST(AudioStartup, NoSoundDeviceGivesOneLineOfOurOwn) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("SDL_AUDIODRIVER", "alsa");
  env.insert("AUDIODEV", "lexidash-no-such-device");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_list_tests"});
  ASSERT_TRUE(child.waitForFinished(30000));
  ASSERT_EQ(child.exitCode(), 0);
  const QStringList lines =
      QString::fromLocal8Bit(child.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
  QStringList ours, alsa;
  for (const QString& line : lines) {
    if (line.startsWith("Lexidash:")) ours << line;
    if (line.contains("ALSA")) alsa << line;
  }
  EXPECT_TRUE(alsa.isEmpty()) << alsa.join('\n').toStdString();
  ASSERT_EQ(ours.size(), 1) << lines.join('\n').toStdString();
  EXPECT_EQ(ours[0], "Lexidash: no sound device could be opened; the game runs without sound.");
}

TEST_F(MediaTest, PicturesOpenByContentAndFailQuietly) {
  tmp.WriteResource("a.png", testsupport::TinyPng(20, 10));
  tmp.WriteResource("b.jpg", testsupport::TinyJpeg(8, 8));
  tmp.WriteResource("c.png", "not a picture");
  tmp.WriteResource("d.png", testsupport::TinyPng().left(20));  // truncated
  auto a = Picture::Open(Res("a.png"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Width(), 20);
  EXPECT_EQ(a->Height(), 10);
  EXPECT_NE(Picture::Open(Res("b.jpg")), nullptr);
  EXPECT_EQ(Picture::Open(Res("c.png")), nullptr);
  EXPECT_EQ(Picture::Open(Res("d.png")), nullptr);
  EXPECT_EQ(Picture::Open(Res("missing.png")), nullptr);
}

// Decoded pictures are kept within a budget, least recently drawn out first;
// a picture pushed out still draws the same pixels, decoded again.
TEST_F(MediaTest, DecodedPicturesStayWithinTheirBudget) {
  const int64_t budget = PictureCache::Budget();
  const int64_t oneBytes = QImage(40, 40, QImage::Format_RGB32).sizeInBytes();
  PictureCache::SetBudget(2 * oneBytes);
  std::vector<std::shared_ptr<Picture>> kept;
  for (int i = 0; i < 5; ++i) {
    const QString name = QString("p%1.png").arg(i);
    tmp.WriteResource(name, testsupport::TinyPng(40, 40));
    kept.push_back(Picture::Open(Res(name)));
    ASSERT_NE(kept.back(), nullptr);
    EXPECT_LE(PictureCache::BytesInUse(), 2 * oneBytes) << "after opening " << i + 1;
  }
  EXPECT_EQ(PictureCache::Count(), 2);
  for (const auto& p : kept) {
    const QImage img = p->image();
    ASSERT_EQ(img.size(), QSize(40, 40));
    EXPECT_EQ(img.pixelColor(39, 39), QColor(Qt::red));
  }
  EXPECT_LE(PictureCache::BytesInUse(), 2 * oneBytes);

  // With no budget at all every drawing decodes, and nothing is kept.
  PictureCache::SetBudget(0);
  EXPECT_EQ(PictureCache::Count(), 0);
  EXPECT_EQ(kept[0]->image().pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(PictureCache::BytesInUse(), 0);

  // A picture that goes takes its pixels with it.
  PictureCache::SetBudget(budget);
  (void)kept[1]->image();
  EXPECT_EQ(PictureCache::Count(), 1);
  kept.clear();
  EXPECT_EQ(PictureCache::Count(), 0);
  EXPECT_EQ(PictureCache::BytesInUse(), 0);
}

}  // namespace
