/*
 * Plays the program under test with a seeded stream of random input and checks rules after every
 * event. Run draws a weighted event for the window in front, then Pump runs deferred work, Observe
 * notes newly opened windows and the game's Final Score label, and Check records the first broken
 * rule. When a score window opens, Observe compares the Scores table, read over a read-only SQLite
 * connection, with the row the game should have added. After a quit request, EndProgram resets
 * everything and reseeds, and StartProgram launches the program again, so one run spans many
 * program lifetimes. A timer observer reports timers of closed windows that run.
 */
#include "randomplayer/RandomPlayer.h"

#include <cxxabi.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>

#include "app/Lexidash.h"
#include "app/LexidashModule.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "support/Fixtures.h"

namespace LM = LexidashModule;

namespace randomplayer {

namespace {

// A wait is played out in steps of this many ms, with the checks after each.
constexpr int kWaitStepMs = 250;
// Most waits are drawn from 0 to this many ms; one in five is drawn from 0 to 500 instead.
constexpr int kLongestWaitMs = 15000;
// During a wait, Pump runs each time the time waited reaches a multiple of this.
constexpr int kPaintEveryMs = 1000;
// How often the player takes a control that ends the program when it has
// picked one; otherwise it picks again.
constexpr double kEnderChance = 0.02;
// How often an event is a click on the close box of the window in front.
constexpr double kCloseBoxChance = 0.002;
// Chance per event of clicking the close box when the front window shows no control on screen.
constexpr double kCloseEmptyWindowChance = 0.05;
// Log keeps this many lines, dropping the oldest, for lastEvents in the summary.
constexpr size_t kRecentEvents = 40;

// The windows that are not games: every other window is a game.
const std::set<std::string> kNotGames = {"LoginWindow", "MainMenuWindow", "ScoreWindow",
                                         "ProfileWindow"};

// Built once on first use; the whole label text must match, and the capture is a possibly negative
// integer.
const QRegularExpression& FinalScorePattern() {
  static const QRegularExpression re("^Final Score: (-?\\d+)$");
  return re;
}

std::vector<platform::Window*> Open() { return platform::Window::OpenWindows(); }

// Compares addresses only, so it asks whether this object is still among the open windows.
bool IsOpen(const platform::Window* w) {
  for (platform::Window* o : Open())
    if (o == w) return true;
  return false;
}

// The window in front: the last one opened that is on screen.
platform::Window* Front() {
  auto open = Open();
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if ((*it)->Visible() && (*it)->widget() && (*it)->widget()->isVisible()) return *it;
  return nullptr;
}

bool OnScreen(const platform::Control* c) {
  QWidget* w = c->widget();
  // All four must hold: a control flagged visible and enabled whose widget Qt shows hidden or
  // disabled, or the reverse, is not offered for clicks.
  return w && c->Visible() && c->Enabled() && w->isVisible() && w->isEnabled();
}

std::string Text(const QString& s) { return s.toStdString(); }

// Runs what the program's event loop runs between two events: queued calls,
// the deletion of closed windows and of their widgets.
void Pump() {
  testsupport::ProcessEvents();
  // Delivers pending DeferredDelete events, so objects released with deleteLater, such as closed
  // windows, are destroyed before the next event.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct KeyChoice {
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  const char* name;
};

// The keys a child presses, with how often. Keypad digits come with Num Lock
// on (digit keys) and off (the navigation keys of the same physical keys).
const std::vector<std::pair<int, KeyChoice>>& Keys() {
  // Built once; each entry pairs a weight with a key, and a key listed twice (A, H, V) adds both
  // weights, so plain H weighs 1 + 6 = 7.
  static const std::vector<std::pair<int, KeyChoice>> keys = [] {
    std::vector<std::pair<int, KeyChoice>> k;
    static const char* const letters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                            "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                            "S", "T", "U", "V", "W", "X", "Y", "Z"};
    for (int i = 0; i < 26; ++i) k.push_back({1, {Qt::Key(Qt::Key_A + i), Qt::NoModifier, letters[i]}});
    static const char* const digits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const char* const keypad[10] = {"keypad 0", "keypad 1", "keypad 2", "keypad 3",
                                           "keypad 4", "keypad 5", "keypad 6", "keypad 7",
                                           "keypad 8", "keypad 9"};
    for (int d = 0; d < 10; ++d) {
      // Digits 1 to 5 weigh 3 on the main row and 6 on the keypad; the other digits weigh 1 in
      // both places.
      k.push_back({d >= 1 && d <= 5 ? 3 : 1, {Qt::Key(Qt::Key_0 + d), Qt::NoModifier, digits[d]}});
      k.push_back({d >= 1 && d <= 5 ? 6 : 1,
                   {Qt::Key(Qt::Key_0 + d), Qt::KeypadModifier, keypad[d]}});
    }
    const std::pair<Qt::Key, const char*> numLockOff[10] = {
        {Qt::Key_Insert, "keypad 0 (Num Lock off)"},   {Qt::Key_End, "keypad 1 (Num Lock off)"},
        {Qt::Key_Down, "keypad 2 (Num Lock off)"},     {Qt::Key_PageDown, "keypad 3 (Num Lock off)"},
        {Qt::Key_Left, "keypad 4 (Num Lock off)"},     {Qt::Key_Clear, "keypad 5 (Num Lock off)"},
        {Qt::Key_Right, "keypad 6 (Num Lock off)"},    {Qt::Key_Home, "keypad 7 (Num Lock off)"},
        {Qt::Key_Up, "keypad 8 (Num Lock off)"},       {Qt::Key_PageUp, "keypad 9 (Num Lock off)"}};
    for (int d = 0; d < 10; ++d)
      k.push_back({d >= 1 && d <= 4 ? 3 : 1, {numLockOff[d].first, Qt::KeypadModifier, numLockOff[d].second}});
    k.push_back({8, {Qt::Key_Return, Qt::NoModifier, "Return"}});
    k.push_back({2, {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"}});
    k.push_back({5, {Qt::Key_Escape, Qt::NoModifier, "Escape"}});
    k.push_back({6, {Qt::Key_H, Qt::NoModifier, "H"}});
    k.push_back({4, {Qt::Key_A, Qt::NoModifier, "A"}});
    k.push_back({4, {Qt::Key_V, Qt::NoModifier, "V"}});
    k.push_back({3, {Qt::Key_Tab, Qt::NoModifier, "Tab"}});
    k.push_back({1, {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"}});
    k.push_back({2, {Qt::Key_Backspace, Qt::NoModifier, "Backspace"}});
    k.push_back({2, {Qt::Key_Space, Qt::NoModifier, "Space"}});
    k.push_back({1, {Qt::Key_Apostrophe, Qt::NoModifier, "'"}});
    k.push_back({1, {Qt::Key_QuoteDbl, Qt::ShiftModifier, "\""}});
    k.push_back({1, {Qt::Key_Percent, Qt::ShiftModifier, "%"}});
    k.push_back({1, {Qt::Key_Underscore, Qt::ShiftModifier, "_"}});
    k.push_back({1, {Qt::Key_Semicolon, Qt::NoModifier, ";"}});
    k.push_back({1, {Qt::Key_Shift, Qt::ShiftModifier, "Shift"}});
    k.push_back({1, {Qt::Key_Control, Qt::ControlModifier, "Control"}});
    k.push_back({1, {Qt::Key_Alt, Qt::AltModifier, "Alt"}});
    k.push_back({1, {Qt::Key_Meta, Qt::MetaModifier, "Meta"}});
    k.push_back({2, {Qt::Key_H, Qt::ShiftModifier, "Shift+H"}});
    k.push_back({1, {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"}});
    k.push_back({1, {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"}});
    k.push_back({1, {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"}});
    k.push_back({1, {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"}});
    k.push_back({1, {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"}});
    k.push_back({1, {Qt::Key_2, Qt::KeypadModifier | Qt::ShiftModifier, "Shift+keypad 2"}});
    k.push_back({1, {Qt::Key_3, Qt::AltModifier, "Alt+3"}});
    return k;
  }();
  return keys;
}

// Keys that make a chord: one held while another is pressed.
const std::vector<KeyChoice>& ChordKeys() {
  static const std::vector<KeyChoice> keys = {
      {Qt::Key_1, Qt::KeypadModifier, "keypad 1"}, {Qt::Key_2, Qt::KeypadModifier, "keypad 2"},
      {Qt::Key_3, Qt::KeypadModifier, "keypad 3"}, {Qt::Key_4, Qt::KeypadModifier, "keypad 4"},
      {Qt::Key_1, Qt::NoModifier, "1"},            {Qt::Key_3, Qt::NoModifier, "3"},
      {Qt::Key_5, Qt::NoModifier, "5"},            {Qt::Key_A, Qt::NoModifier, "A"},
      {Qt::Key_V, Qt::NoModifier, "V"},            {Qt::Key_H, Qt::NoModifier, "H"},
      {Qt::Key_Escape, Qt::NoModifier, "Escape"},  {Qt::Key_Return, Qt::NoModifier, "Return"}};
  return keys;
}

// The focused widget when Qt still shows it, else the window's own widget.
QWidget* KeyTarget(platform::Window* w) {
  QWidget* f = w->widget()->focusWidget();
  return f && f->isVisible() ? f : w->widget();
}

}  // namespace

// Gives the demangled dynamic type, which Observe and Check compare with class names; the buffer
// from __cxa_demangle is released with free, and the mangled name is kept when demangling fails.
std::string WindowName(const platform::Window* w) {
  if (!w) return "no window";
  int status = 0;
  const char* mangled = typeid(*w).name();
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? demangled.get() : mangled;
}

RandomPlayer::RandomPlayer(uint64_t seed, QString databasePath)
    : seed_(seed), rng_(seed), databasePath_(std::move(databasePath)) {
  // QSqlDatabase registers connections by name for the whole process, so each player gets its own
  // numbered name.
  static std::atomic<int> counter{0};
  connection_ = QString("random-player-%1").arg(++counter);
  QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection_);
  // The path goes in as a URI with mode=ro, and the options open it read-only and wait up to 2000
  // ms on a busy file; if open fails, the queries in Rows fail and it returns -1.
  db.setDatabaseName(QUrl::fromLocalFile(databasePath_).toString(QUrl::FullyEncoded) + "?mode=ro");
  db.setConnectOptions("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000");
  db.open();
}

RandomPlayer::~RandomPlayer() {
  // The observer is removed first, so no timer calls into a player that is being destroyed.
  platform::Timer::SetActionObserver(nullptr);
  QSqlDatabase::database(connection_, false).close();
  QSqlDatabase::removeDatabase(connection_);
}

// Returns the row count, or -1 when the query fails; when lastScore is given and rows exist, it
// fills all three outputs from the row with the highest rowid, so lastName and lastGame must then
// be non-null.
int RandomPlayer::Rows(qlonglong* lastScore, QString* lastName, QString* lastGame) const {
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  if (!q.exec("SELECT count(*) FROM Scores") || !q.next()) return -1;
  const int rows = q.value(0).toInt();
  if (lastScore && rows > 0 &&
      q.exec("SELECT Score, Name, Game FROM Scores ORDER BY rowid DESC LIMIT 1") && q.next()) {
    *lastScore = q.value(0).toLongLong();
    *lastName = q.value(1).toString();
    *lastGame = q.value(2).toString();
  }
  return rows;
}

void RandomPlayer::Log(const std::string& event) {
  char head[64];
  // The head is cut to 63 characters; event 12 at 3400 ms with a score window in front gives "#12
  // t=3.40s [ScoreWindow] ".
  std::snprintf(head, sizeof head, "#%d t=%.2fs [%s] ", summary_.events,
                double(platform::Clock::Instance().Now()) / 1000.0, WindowName(Front()).c_str());
  std::string line = head + event;
  if (verbose_) std::printf("  %s\n", line.c_str());
  recent_.push_back(line);
  if (recent_.size() > kRecentEvents) recent_.pop_front();
}

void RandomPlayer::Fail(const std::string& why) {
  // Only the first failure is kept, together with the open windows and the clock time at that
  // moment.
  if (!failure_.empty()) return;
  std::string open;
  for (platform::Window* w : Open())
    open += (open.empty() ? "" : ", ") + WindowName(w) + (w->Visible() ? "" : " (hidden)");
  failure_ = why + " [open windows: " + (open.empty() ? "none" : open) + "; t=" +
             std::to_string(platform::Clock::Instance().Now()) + " ms]";
}

bool RandomPlayer::TakeEnder() { return Chance(kEnderChance); }

bool RandomPlayer::IsEnder(const QWidget* widget) const {
  // The control a widget belongs to is the nearest one named after a control.
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QString name = w->objectName();
    // The widget named content ends the search, so a click on the window's own surface is never an
    // ender.
    if (name == "content") return false;
    // A name with either fragment marks a control that ends the program.
    if (name.contains("Lexidash") || name.contains("Quit")) return true;
  }
  return false;
}

// ---- Events ------------------------------------------------------------------

void RandomPlayer::Click(QWidget* target, const QPoint& at, const std::string& what) {
  Log(what + " at (" + std::to_string(at.x()) + "," + std::to_string(at.y()) + ")");
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
}

void RandomPlayer::ClickControl(platform::Window* w) {
  std::vector<platform::Control*> shown, safe;
  for (const auto& c : w->Controls()) {
    if (!OnScreen(c.get())) continue;
    shown.push_back(c.get());
    if (!IsEnder(c->widget())) safe.push_back(c.get());
  }
  if (shown.empty()) return Wait();
  // TakeEnder is drawn only when safe controls exist; with none, an ender is clicked anyway.
  // Otherwise about 2 picks in 100 choose from the whole on-screen list.
  const auto& pool = safe.empty() || TakeEnder() ? shown : safe;
  platform::Control* c = pool[size_t(Uniform(0, int(pool.size()) - 1))];
  QWidget* widget = c->widget();
  // max(0, ...) keeps the range valid for a widget of zero width or height.
  QPoint at(Uniform(0, std::max(0, widget->width() - 1)), Uniform(0, std::max(0, widget->height() - 1)));
  // A list takes its clicks on its viewport.
  QWidget* target = widget->childAt(at);
  if (target) {
    // The point is moved into the child's coordinates, so the click lands on the same screen spot.
    at = target->mapFrom(widget, at);
  } else {
    target = widget;
  }
  Click(target, at, "click " + Text(c->Name()));
}

void RandomPlayer::ClickPoint(platform::Window* w) {
  QWidget* content = w->contentWidget();
  // Decided once for all attempts: when false, a point on an ender is drawn again, up to 8 times,
  // and if all 8 hit one the player waits instead.
  const bool ender = TakeEnder();
  for (int attempt = 0; attempt < 8; ++attempt) {
    const QPoint p(Uniform(0, content->width() - 1), Uniform(0, content->height() - 1));
    QWidget* child = content->childAt(p);
    if (child && IsEnder(child) && !ender) continue;
    QWidget* target = child ? child : content;
    const QString name = child ? child->objectName() : QString("the window");
    Click(target, target->mapFrom(content, p),
          "click on " + (name.isEmpty() ? std::string("a part of a control") : Text(name)));
    return;
  }
  Wait();
}

void RandomPlayer::PressKey(platform::Window* w) {
  int total = 0;
  for (const auto& k : Keys()) total += k.first;
  // Walks the weights down: a pick below an entry's weight takes that entry, otherwise the weight
  // is subtracted; since pick is below the total, some entry always takes it.
  int pick = Uniform(0, total - 1);
  const KeyChoice* choice = nullptr;
  for (const auto& k : Keys()) {
    if (pick < k.first) {
      choice = &k.second;
      break;
    }
    pick -= k.first;
  }
  QWidget* target = KeyTarget(w);
  Log(std::string("key ") + choice->name + " to " +
      (target == w->widget() ? std::string("the window") : Text(target->objectName())));
  QTest::keyClick(target, choice->key, choice->mods);
}

void RandomPlayer::PressChord(platform::Window* w) {
  const auto& keys = ChordKeys();
  const KeyChoice& held = keys[size_t(Uniform(0, int(keys.size()) - 1))];
  const KeyChoice& pressed = keys[size_t(Uniform(0, int(keys.size()) - 1))];
  // Two draws of the same key make no chord, so a single key is pressed instead.
  if (held.key == pressed.key && held.mods == pressed.mods) return PressKey(w);
  QWidget* target = KeyTarget(w);
  Log(std::string("hold ") + held.name + ", press " + pressed.name);
  QTest::keyPress(target, held.key, held.mods);
  // The first key may have closed the window: the rest goes where keys go now.
  platform::Window* front = Front();
  if (front) QTest::keyClick(KeyTarget(front), pressed.key, pressed.mods);
  front = Front();
  // Released where keys now go, or at the first target when no window is in front.
  QTest::keyRelease(front ? KeyTarget(front) : target, held.key, held.mods);
}

// A key held down: its press, the repeats the keyboard sends while it is
// held, and its release.
void RandomPlayer::HoldKey(platform::Window* w) {
  const auto& keys = ChordKeys();
  const KeyChoice& held = keys[size_t(Uniform(0, int(keys.size()) - 1))];
  const int repeats = Uniform(1, 12);
  Log(std::string("hold ") + held.name + " down (" + std::to_string(repeats) + " repeats)");
  QTest::keyPress(KeyTarget(w), held.key, held.mods);
  for (int i = 0; i < repeats; ++i) {
    platform::Window* front = Front();
    if (!front) break;
    // The final true marks an auto-repeat; each repeat goes to whichever window is in front, and
    // the repeats stop once no window is.
    QKeyEvent repeat(QEvent::KeyPress, held.key, held.mods, QString(), true);
    QCoreApplication::sendEvent(KeyTarget(front), &repeat);
  }
  platform::Window* front = Front();
  QTest::keyRelease(front ? KeyTarget(front) : w->widget(), held.key, held.mods);
}

// A child types a name into the text field on screen: one of a few, so that
// the same student comes back and the score lists grow.
void RandomPlayer::TypeName(platform::Window* w) {
  static const char* const names[] = {"Ann", "Bo", "O'Brien", "Mia Lee", "ann"};
  for (const auto& c : w->Controls()) {
    // The first on-screen TextField in Controls order gets the name; with none, a key is pressed
    // instead.
    if (!dynamic_cast<platform::TextField*>(c.get()) || !OnScreen(c.get())) continue;
    const char* name = names[Uniform(0, int(std::size(names)) - 1)];
    Log(std::string("type \"") + name + "\" into " + Text(c->Name()));
    QTest::keyClicks(c->widget(), name);
    return;
  }
  PressKey(w);
}

void RandomPlayer::PickMenuItem(platform::Window* w) {
  std::vector<QAction*> items;
  for (QAction* a : w->widget()->findChildren<QAction*>()) {
    // Separators, submenu openers and unnamed actions are passed over; the rest are all named
    // items anywhere under the window's widget.
    if (a->isSeparator() || a->menu() || a->objectName().isEmpty()) continue;
    if (a->menuRole() == QAction::QuitRole) continue;  // Quit is left to the title labels
    items.push_back(a);
  }
  if (items.empty()) return Wait();
  QAction* a = items[size_t(Uniform(0, int(items.size()) - 1))];
  Log("menu item " + Text(a->objectName()));
  a->trigger();
}

void RandomPlayer::CloseBox(platform::Window* w) {
  Log("close box");
  // Closing the widget acts as the close box; when it is the last window, this requests quit.
  w->widget()->close();
}

void RandomPlayer::Wait() {
  const int ms = Chance(0.2) ? Uniform(0, 500) : Uniform(0, kLongestWaitMs);
  Log("wait " + std::to_string(ms) + " ms");
  // The wait ends early on a failure or a quit request; a 600 ms wait runs steps of 250, 250 and
  // 100 and pumps only at 600, while a 2000 ms wait pumps at 1000 and 2000.
  for (int done = 0; done < ms && failure_.empty() && !platform::QuitRequested();) {
    const int step = std::min(kWaitStepMs, ms - done);
    platform::Clock::Instance().Advance(step);
    done += step;
    // The windows repaint once a second of the wait, and at its end; the
    // table is read at the end (a score window that opens reads it at once).
    if (done % kPaintEveryMs == 0 || done == ms) Pump();
    Observe();
    // Rows are read only on the final step.
    Check(done == ms);
  }
}

// ---- Invariants ------------------------------------------------------------------

void RandomPlayer::Observe() {
  // Windows no longer open are forgotten (a new one may take the address).
  for (auto it = seenWindows_.begin(); it != seenWindows_.end();)
    it = IsOpen(*it) ? std::next(it) : seenWindows_.erase(it);
  for (platform::Window* w : Open()) {
    // Only windows first seen now are counted and classified.
    if (!seenWindows_.insert(w).second) continue;
    const std::string name = WindowName(w);
    if (name == "ProfileWindow") ++summary_.profiles;
    if (name == "ScoreWindow") {
      // A game handed over: its row, or none for a game without points.
      const int expected = finalShown_ && *finalShown_ > 0 ? 1 : 0;
      qlonglong score = 0;
      QString student, game;
      const int rows = Rows(&score, &student, &game);
      // An opening score window must find the table grown by exactly expected rows since the last
      // count: one after a positive Final Score, none after zero, a negative score or no score.
      if (rows != rowsExpected_ + expected) {
        Fail("the score window opened after " +
             (game_ ? Text(gameName_) + " showing " +
                          (finalShown_ ? "Final Score: " + std::to_string(*finalShown_)
                                       : std::string("no final score"))
                    : std::string("no game")) +
             " and the table holds " + std::to_string(rows) + " rows, expected " +
             std::to_string(rowsExpected_ + expected));
      } else if (expected == 1 && (score != *finalShown_ || student != gameStudent_ ||
                                   game != gameName_)) {
        Fail("the stored row is {" + Text(student) + ", " + Text(game) + ", " +
             std::to_string(score) + "}, expected {" + Text(gameStudent_) + ", " +
             Text(gameName_) + ", " + std::to_string(*finalShown_) + "}");
      }
      // The count is taken up even after a mismatch, so later checks measure from it.
      rowsExpected_ = rows;
      if (game_) {
        ++summary_.gamesEnded;
        if (expected == 1) ++summary_.gamesWithPoints;
      }
      game_ = nullptr;
      finalShown_.reset();
    } else if (!kNotGames.count(name)) {
      ++summary_.gamesStarted;
      game_ = w;
      gameName_ = LM::GameType + " Level " + QString::number(LM::GameLevel);
      gameStudent_ = LM::StudentName;
      finalShown_.reset();
      summary_.levels.insert(Text(gameName_));
    }
  }

  if (game_ && !IsOpen(game_)) {
    // Left without reaching the score window (closed by its close box).
    game_ = nullptr;
    finalShown_.reset();
  }

  // The results of the game on show.
  if (game_) {
    for (const auto& c : game_->Controls()) {
      auto* label = dynamic_cast<platform::Label*>(c.get());
      if (!label || !OnScreen(label)) continue;
      const auto m = FinalScorePattern().match(label->GetText());
      // The latest matching label wins, and the value stays if the label later hides, until the
      // game ends.
      if (m.hasMatch()) finalShown_ = m.captured(1).toInt();
    }
  }
}

bool RandomPlayer::Check(bool readRows) {
  // After a failure nothing more is checked.
  if (!failure_.empty()) return false;
  if (!platform::UnhandledErrors().empty()) Fail("an error reached the event loop: " + platform::UnhandledErrors().front());
  if (!platform::MessageBoxes::Shown().empty())
    Fail("a message box was shown: " + Text(platform::MessageBoxes::Shown().front()));
  if (LM::StudentScore < 0) Fail("StudentScore is " + std::to_string(LM::StudentScore));
  std::map<std::string, int> instances;
  for (platform::Window* w : Open())
    if (++instances[WindowName(w)] > 1) Fail("two instances of " + WindowName(w) + " are open");
  if (!platform::QuitRequested() && !Front())
    Fail(Open().empty() ? "no window is open and the program did not quit"
                        : "no window is on screen and the program did not quit");
  // With readRows false, the count is compared with itself and the row check cannot fail.
  const int rows = readRows ? Rows() : rowsExpected_;
  if (rows != rowsExpected_)
    Fail("the table holds " + std::to_string(rows) + " rows, expected " +
         std::to_string(rowsExpected_) + " (a row written outside a game's end)");
  // Faults gathered by the timer observer that Run installs.
  if (!timerFaults_.empty()) Fail(timerFaults_.front());
  return failure_.empty();
}

// ---- The run --------------------------------------------------------------------

void RandomPlayer::StartProgram() {
  ++summary_.starts;
  // A fresh program has no windows seen and no game on show.
  seenWindows_.clear();
  game_ = nullptr;
  finalShown_.reset();
  Log("program start");
  // Startup runs first, then the default view; Pump delivers what they queued before the first
  // checks.
  Lexidash::EarlyStartup();
  Lexidash::MakeDefaultView();
  Pump();
  Observe();
  Check();
}

// What is left of a program that quit: a new process starts afresh.
void RandomPlayer::EndProgram() {
  std::string end = recent_.empty() ? std::string() : recent_.back();
  // "#12 t=3.40s [ScoreWindow] click BevelButtonQuit at (3,4)" -> "[ScoreWindow] click BevelButtonQuit"
  if (auto at = end.find(" at ("); at != std::string::npos) end.erase(at);
  if (auto open = end.find('['); open != std::string::npos) end.erase(0, open);
  // Quits are tallied by their last event, without the head and the click point.
  ++summary_.ends[end];
  // The observer is off while ResetAll runs, so no timer run during it is reported; Random is
  // reseeded from rng_ so each restart draws a new but reproducible stream, and then the observer
  // returns.
  platform::Timer::SetActionObserver(nullptr);
  testsupport::ResetAll();
  Pump();
  platform::Random::Seed(rng_());
  platform::Timer::SetActionObserver(observer_);
}

RunSummary RandomPlayer::Run(int maxEvents, bool verbose) {
  verbose_ = verbose;
  summary_ = RunSummary();
  summary_.seed = seed_;
  // The game's own draws follow the seed too.
  platform::Random::Seed(rng_());
  // Flags any timer whose action runs while its owner is missing, closed or no longer among the
  // open windows.
  observer_ = [this](const platform::Timer& t) {
    if (!t.Owner() || t.Owner()->IsClosed() || !IsOpen(t.Owner()))
      timerFaults_.push_back("timer " + Text(t.Name()) + " of a closed " +
                             WindowName(t.Owner()) + " ran");
  };
  platform::Timer::SetActionObserver(observer_);
  // Rows already in the table form the baseline.
  rowsExpected_ = Rows();

  struct Kind {
    int weight;
    void (RandomPlayer::*act)(platform::Window*);
  };
  // The weights sum to 103, so ClickControl takes about 34 events in 103, and a null act means a
  // wait.
  static const Kind kinds[] = {
      {34, &RandomPlayer::ClickControl}, {12, &RandomPlayer::ClickPoint},
      {27, &RandomPlayer::PressKey},     {3, &RandomPlayer::PressChord},
      {1, &RandomPlayer::HoldKey},       {3, &RandomPlayer::PickMenuItem},
      {3, &RandomPlayer::TypeName},
      {20, nullptr /* wait */},
  };
  int total = 0;
  for (const Kind& k : kinds) total += k.weight;

  StartProgram();
  while (failure_.empty() && summary_.events < maxEvents) {
    // A quit ends this program and starts a new one without counting an event.
    if (platform::QuitRequested()) {
      EndProgram();
      StartProgram();
      continue;
    }
    ++summary_.events;
    platform::Window* front = Front();
    if (!front) break;  // reported by Check
    // A window that offers nothing to click gets closed soon, as a child
    // would close it.
    bool nothingToClick = true;
    for (const auto& c : front->Controls())
      if (OnScreen(c.get())) nothingToClick = false;
    // 5 in 100 for a window with nothing on screen to click, 2 in 1000 otherwise.
    if (Chance(nothingToClick ? kCloseEmptyWindowChance : kCloseBoxChance)) {
      CloseBox(front);
    } else {
      int pick = Uniform(0, total - 1);
      for (const Kind& k : kinds) {
        if (pick < k.weight) {
          if (k.act) (this->*k.act)(front);
          else Wait();
          break;
        }
        pick -= k.weight;
      }
    }
    // Every event, of any kind, is followed by the same pump, observation and checks.
    Pump();
    Observe();
    Check();
  }

  summary_.failure = failure_;
  summary_.lastEvents.assign(recent_.begin(), recent_.end());
  // The observer is removed so that timers running after Run do not call into this player.
  platform::Timer::SetActionObserver(nullptr);
  return summary_;
}

}  // namespace randomplayer
