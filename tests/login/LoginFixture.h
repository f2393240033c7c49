#pragma once
// A login window opened on the manual clock, with a Resources folder that
// holds a small MP3 for every sound the login window and the main menu use,
// so that each play and stop reaches the sound journal.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <ostream>
#include <vector>

#include "app/LexidashModule.h"
#include "platform/Clock.h"
#include "platform/Sound.h"
#include "support/Fixtures.h"
#include "windows/login/LoginWindow.h"

// Texts print as text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace login_test {

constexpr int kTick = 350;

inline const std::vector<const char*>& SoundFiles() {
  static const std::vector<const char*> names = {
      "G2",        "G1",       "A2",     "A1",   "B1",    "B3",
      "C1",        "D1",       "Popp",   "SofterClick", "SoftClick", "Click",
      "TypeName",  "PopGoesTheWeasel", "ListenLearn", "LookSee", "LevelOne", "LevelTwo"};
  return names;
}

// "Play G2" / "Stop TypeName", in journal order.
inline std::vector<QString> JournalFrom(size_t first) {
  std::vector<QString> out;
  const auto& entries = platform::SoundJournal::Entries();
  for (size_t i = first; i < entries.size(); ++i)
    out.push_back((entries[i].kind == platform::SoundEvent::kPlay ? "Play " : "Stop ") +
                  entries[i].name);
  return out;
}

class LoginFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAll();
    folder_ = std::make_unique<testsupport::TempExeFolder>();
    const QByteArray mp3 = testsupport::TinyMp3();
    ASSERT_FALSE(mp3.isEmpty()) << "sox could not make the MP3 fixture";
    for (const char* name : SoundFiles()) folder_->WriteResource(QString(name) + ".mp3", mp3);
    openedAt_ = platform::Clock::Instance().Now();
    window_ = LoginWindow::Instance();
  }

  void TearDown() override {
    testsupport::ResetAll();
    folder_.reset();
  }

  void Ticks(int n) { testsupport::Advance(int64_t(n) * kTick); }
  // The intro step (tick number) at which a journal entry happened.
  int StepOf(const platform::SoundEvent& e) const { return int((e.time - openedAt_) / kTick); }
  size_t Mark() const { return platform::SoundJournal::Entries().size(); }

  void PressKeyOnWindow(Qt::Key key = Qt::Key_X) { QTest::keyClick(window_->widget(), key); }

  std::unique_ptr<testsupport::TempExeFolder> folder_;
  int64_t openedAt_ = 0;
  LoginWindow* window_ = nullptr;
};

}  // namespace login_test
