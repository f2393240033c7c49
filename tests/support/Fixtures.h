#pragma once
// Helpers shared by the tests: a temporary executable folder with its own
// Resources, a fresh game state, and pumping of deferred deletions.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <Qt>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Control;
}

class QWidget;

namespace testsupport {

// A temporary tree  <tmp>/bin  (the executable's folder) and
// <tmp>/Resources; the platform's executable folder points at bin while the
// object lives.
class TempExeFolder {
 public:
  explicit TempExeFolder(bool withResources = true);
  ~TempExeFolder();
  QString Root() const;
  QString Bin() const;
  QString Resources() const;
  // Writes a file into Resources (or bin) with these bytes.
  void WriteResource(const QString& name, const QByteArray& bytes) const;
  // Copies a file into Resources under a name.
  bool CopyResource(const QString& from, const QString& name) const;

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

// The generated media tree of the build (LEXIDASH_TREE), or empty.
QString BuiltTree();

// A short valid MP3 made with sox (cached per run); empty when sox failed.
QByteArray TinyMp3();
// A small PNG / JPEG picture.
QByteArray TinyPng(int w = 4, int h = 4);
QByteArray TinyJpeg(int w = 4, int h = 4);

// Puts a short MP3 in the folder's Resources under the file name of each
// sound item, so that playing the item shows in the sound journal.
void WriteSounds(const TempExeFolder& folder, std::initializer_list<const char*> items);

// The names of the sounds played, in order.
QStringList PlayedSounds();
// The sounds played, each with its time on the clock after `since`.
std::vector<std::pair<std::string, int64_t>> PlayedSince(int64_t since);

// A left click inside a control, as a student makes it.
void ClickOn(platform::Control* c);

// Resets the whole game state to its start-up values: module properties,
// sound catalogue, journals, random script, quit flag, open windows.
void ResetAll();

// Runs queued events (deferred window deletions among them).
void ProcessEvents();

// Advances the manual clock by ms.
void Advance(int ms);

// One physical key as a keyboard layout reports it: Qt's key, the typed text,
// the modifiers held and the X11/evdev scan code (the evdev code + 8) that
// the window system gives with the event.
struct PhysicalKey {
  Qt::Key key;
  QString text;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  quint32 scanCode = 0;
  quint32 keysym = 0;  // the window system's key symbol (X11 keysym), 0 for none
};
// Keys that only modify the next key or switch the keyboard layout or its
// level, pressed alone: Qt's key names alone (as a test or a platform without
// keysyms sends them), then each as X11 delivers it under the US and the
// French layouts alike (the layout-switch keys sit on right Alt with the
// usual options: grp:switch, lv3:ralt_switch, lv5:ralt_switch, grp:toggle).
// None of them is a key press.
const std::vector<PhysicalKey>& ModifierKeysAlone();

// Sends the press, or the release, of a physical key to a widget.
void PressKey(QWidget* to, const PhysicalKey& k);
void ReleaseKey(QWidget* to, const PhysicalKey& k);
void ClickKey(QWidget* to, const PhysicalKey& k);

// A key pressed and released as the window system delivers it to a window:
// to the control that holds the keyboard focus, or to the window itself.
void TypeIntoWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void TypeIntoWindow(QWidget* window, const QString& text);

}  // namespace testsupport
