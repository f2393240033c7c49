/*
 * Implements the shared test helpers: a temporary folder tree whose bin becomes the platform's
 * executable folder while the object lives, generated media bytes, readers of the sound journal,
 * synthetic clicks and key events, and a full reset of game state. The MP3 comes from running the
 * external sox program and is cached for the process; pictures are solid red images encoded in
 * memory. ResetAll closes windows and pumps events before it reinitialises modules, journals and
 * the fixed date. Key helpers send events straight to one widget, while TypeIntoWindow goes
 * through the window handle, so the focused control receives them.
 */
#include "support/Fixtures.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/ExitJournal.h"
#include "app/Lexidash.h"
#include "media/PictureCatalogue.h"
#include "media/SoundCatalogue.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Date.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/Window.h"

namespace testsupport {

// The executable folder is global: a second live instance repoints it, and destroying either one
// clears it to an empty string.
TempExeFolder::TempExeFolder(bool withResources) : dir_(std::make_unique<QTemporaryDir>()) {
  QDir(dir_->path()).mkpath("bin");
  // Without Resources, WriteResource writes nothing, because QFile does not create missing
  // directories.
  if (withResources) QDir(dir_->path()).mkpath("Resources");
  platform::Files::SetExecutableFolder(Bin());
}

TempExeFolder::~TempExeFolder() { platform::Files::SetExecutableFolder(QString()); }

QString TempExeFolder::Root() const { return dir_->path(); }
QString TempExeFolder::Bin() const { return dir_->path() + "/bin"; }
QString TempExeFolder::Resources() const { return dir_->path() + "/Resources"; }

void TempExeFolder::WriteResource(const QString& name, const QByteArray& bytes) const {
  QFile f(Resources() + "/" + name);
  // A failed open is silent and leaves no file, so a test sees the resource as absent.
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

bool TempExeFolder::CopyResource(const QString& from, const QString& name) const {
  return QFile::copy(from, Resources() + "/" + name);
}

QString BuiltTree() { return qEnvironmentVariable("LEXIDASH_TREE"); }

QByteArray TinyMp3() {
  // Only a non-empty result is cached, so a failed sox run is retried on every call.
  static QByteArray cached;
  if (!cached.isEmpty()) return cached;
  // The process id in the name keeps test processes running side by side from sharing one
  // temporary file.
  QString path = QDir::temp().filePath(
      QString("lexidash-tiny-%1.mp3").arg(QCoreApplication::applicationPid()));
  QProcess sox;
  // Makes 0.3 s of a 440 Hz sine, mono at 22050 Hz; sox picks MP3 from the extension. If sox is
  // missing or exceeds 20 s, the read finds no file and the result stays empty.
  sox.start("sox", {"-n", "-r", "22050", "-c", "1", path, "synth", "0.3", "sine", "440"});
  sox.waitForFinished(20000);
  QFile f(path);
  if (f.open(QIODevice::ReadOnly)) cached = f.readAll();
  QFile::remove(path);
  return cached;
}

static QByteArray Encode(int w, int h, const char* fmt) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::red);
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, fmt);
  return bytes;
}

QByteArray TinyPng(int w, int h) { return Encode(w, h, "PNG"); }
QByteArray TinyJpeg(int w, int h) { return Encode(w, h, "JPEG"); }

void WriteSounds(const TempExeFolder& folder, std::initializer_list<const char*> items) {
  const QByteArray mp3 = TinyMp3();
  ASSERT_FALSE(mp3.isEmpty()) << "sox could not make an MP3";
  for (const char* item : items) {
    // A negative index fails the test and returns at once, so later items are not written.
    int index = Sounds::IndexOf(item);
    ASSERT_GE(index, 0) << item;
    folder.WriteResource(Sounds::ItemFileName(index), mp3);
  }
}

QStringList PlayedSounds() {
  QStringList names;
  for (const auto& n : platform::SoundJournal::Played()) names << n;
  return names;
}

std::vector<std::pair<std::string, int64_t>> PlayedSince(int64_t since) {
  std::vector<std::pair<std::string, int64_t>> out;
  for (const auto& e : platform::SoundJournal::Entries())
    if (e.kind == platform::SoundEvent::kPlay) out.push_back({e.name.toStdString(), e.time - since});
  return out;
}

void ClickOn(platform::Control* c) {
  QTest::mouseClick(c->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void ProcessEvents() {
  QCoreApplication::processEvents();
  // Queued events run first, so windows closed during them are deleted in the same call.
  platform::Window::DeleteClosed();
}

void ResetAll() {
  // Closing before pumping events lets closed windows be deleted before state is reinitialised.
  for (platform::Window* w : platform::Window::OpenWindows()) w->Close();
  ProcessEvents();
  Lexidash::Initialize();
  Pictures::ResetForTests();
  platform::SoundJournal::Clear();
  platform::MessageBoxes::Clear();
  platform::Random::Reset();
  platform::ResetQuit();
  platform::ClearUnhandledErrors();
  platform::Keyboard::ReleaseAll();
  // Clears any fixed date, so a caller that wants one must set it after this call, as
  // ScoresTest::SetUp does.
  platform::Date::SetFixedNow(QDateTime());
  ExitJournal::Clear();
}

void Advance(int ms) { platform::Clock::Instance().Advance(ms); }

static void SendKey(QWidget* to, QEvent::Type type, const PhysicalKey& k) {
  // The keysym is passed as the native virtual key; native modifiers are always 0.
  QKeyEvent e(type, k.key, k.modifiers, k.scanCode, k.keysym, 0, k.text);
  // Marked spontaneous, so receivers treat it as an event from the window system, not one the
  // application posted.
  QSpontaneKeyEvent::setSpontaneous(&e);
  QApplication::sendEvent(to, &e);
}

const std::vector<PhysicalKey>& ModifierKeysAlone() {
  static const std::vector<PhysicalKey> keys = {
      {Qt::Key_Shift, ""},
      {Qt::Key_Control, ""},
      {Qt::Key_Alt, ""},
      {Qt::Key_Meta, ""},
      {Qt::Key_CapsLock, ""},
      {Qt::Key_NumLock, ""},
      {Qt::Key_AltGr, ""},
      {Qt::Key_Super_L, ""},
      {Qt::Key_Mode_switch, ""},
      {Qt::Key_Hyper_L, ""},
      {Qt::Key_Hyper_R, ""},
      // key, text, modifiers, scan code, keysym: as X11 gives them.
      {Qt::Key_Shift, "", Qt::NoModifier, 50, 0xffe1},                       // Shift_L
      {Qt::Key_AltGr, "", Qt::GroupSwitchModifier, 108, 0xfe03},             // ISO_Level3_Shift
      {Qt::Key_Mode_switch, "", Qt::GroupSwitchModifier, 108, 0xff7e},       // Mode_switch
      {Qt::Key_Mode_switch, "", Qt::GroupSwitchModifier, 203, 0xff7e},       // Mode_switch, its own key
      {Qt::Key(0), "", Qt::NoModifier, 108, 0xfe11},                         // ISO_Level5_Shift
      {Qt::Key(0), "", Qt::NoModifier, 108, 0xfe08},                         // ISO_Next_Group
      {Qt::Key(0), "", Qt::NoModifier, 108, 0xfe0a},                         // ISO_Prev_Group
      {Qt::Key_Meta, "", Qt::NoModifier, 207, 0xffed},                       // Hyper_L
      {Qt::Key_Meta, "", Qt::NoModifier, 133, 0xffeb},                       // Super_L
  };
  return keys;
}

void PressKey(QWidget* to, const PhysicalKey& k) { SendKey(to, QEvent::KeyPress, k); }
void ReleaseKey(QWidget* to, const PhysicalKey& k) { SendKey(to, QEvent::KeyRelease, k); }
void ClickKey(QWidget* to, const PhysicalKey& k) {
  PressKey(to, k);
  ReleaseKey(to, k);
}

void TypeIntoWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // Sent to the window handle rather than a widget, so Qt routes it to whichever control holds
  // focus.
  QTest::keyClick(window->windowHandle(), key, modifiers);
}

void TypeIntoWindow(QWidget* window, const QString& text) {
  // Each character becomes its own press and release, keyed by its Latin-1 code.
  for (QChar c : text) QTest::keyClick(window->windowHandle(), c.toLatin1());
}

}  // namespace testsupport
