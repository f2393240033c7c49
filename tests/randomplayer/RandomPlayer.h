#pragma once
// A seeded random player: it drives the real windows on the manual clock from
// the login window on, as a child who presses everything would, and checks
// after every event (and every quarter second of every wait) that
//  - no error reached the platform's catch-all;
//  - StudentScore is never below 0;
//  - no window class has two instances open, and some window is on screen
//    unless the program quit;
//  - a game that ends with points stores exactly one row, whose score is the
//    "Final Score" its results showed; a game that ends with 0 stores none;
//    nothing else writes a row;
//  - no timer of a closed window runs.
//
// It knows no window in particular: it clicks the controls it finds on the
// window in front, anywhere on it, presses keys, picks menu items and closes
// windows. A game is any window that shows a "Final Score: N" label before
// the score window opens. Only the controls that end the program (the title
// labels and the Quit buttons) are known by name, so that it picks them
// rarely and most runs get deep.
#include <QPoint>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

class QWidget;

namespace platform {
class Control;
class Timer;
class Window;
}  // namespace platform

namespace randomplayer {

// What one run saw.
// A seed plays one program start after the other (on the same database, as a
// classroom computer does) until its events are used up: the title labels,
// the Quit buttons and closing the last window end a program run by design.
struct RunSummary {
  uint64_t seed = 0;
  int events = 0;
  int starts = 0;                        // program starts
  std::map<std::string, int> ends;       // how the program runs ended, and how often
  int gamesStarted = 0;        // game windows opened
  int gamesEnded = 0;          // games that reached the score window
  int gamesWithPoints = 0;     // ... of them with a final score above 0
  int profiles = 0;            // profile windows opened
  std::set<std::string> levels;  // "Auditory Level 3", ... of the games started
  std::string failure;         // empty when every invariant held
  std::vector<std::string> lastEvents;
};

class RandomPlayer {
 public:
  // The score database the program uses (its rows are checked).
  RandomPlayer(uint64_t seed, QString databasePath);
  ~RandomPlayer();

  // Starts the program (its first window) and plays maxEvents events,
  // starting it again each time it quits, or until an invariant fails.
  RunSummary Run(int maxEvents, bool verbose);

 private:
  void StartProgram();
  void EndProgram();
  // One random event on the window in front.
  void ClickControl(platform::Window* w);
  void ClickPoint(platform::Window* w);
  void PressKey(platform::Window* w);
  void PressChord(platform::Window* w);
  void HoldKey(platform::Window* w);
  void TypeName(platform::Window* w);
  void PickMenuItem(platform::Window* w);
  void CloseBox(platform::Window* w);
  void Wait();

  void Click(QWidget* target, const QPoint& at, const std::string& what);
  // True when the player takes an ending control this time (rarely).
  bool TakeEnder();
  bool IsEnder(const QWidget* widget) const;

  // Checks every invariant (the rows of the table too unless told not to);
  // false (and failure_ set) when one broke.
  bool Check(bool readRows = true);
  void Observe();
  void Fail(const std::string& why);
  void Log(const std::string& event);
  int Rows(qlonglong* lastScore = nullptr, QString* lastName = nullptr,
           QString* lastGame = nullptr) const;

  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

  uint64_t seed_;
  std::mt19937_64 rng_;
  QString databasePath_;
  QString connection_;
  RunSummary summary_;
  std::deque<std::string> recent_;
  std::string failure_;
  std::vector<std::string> timerFaults_;
  std::function<void(const platform::Timer&)> observer_;
  bool verbose_ = false;

  // Bookkeeping of games and rows.
  int rowsExpected_ = 0;
  std::set<const platform::Window*> seenWindows_;
  const platform::Window* scoreWindow_ = nullptr;
  const platform::Window* game_ = nullptr;  // the game window open now
  QString gameName_;                        // its "Game" text and student
  QString gameStudent_;
  std::optional<int> finalShown_;           // the "Final Score" it showed
};

// The name of a window's class, for messages.
std::string WindowName(const platform::Window* w);

}  // namespace randomplayer
