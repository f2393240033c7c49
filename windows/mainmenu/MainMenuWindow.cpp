/*
 * Builds the main menu: two game pictures, a title, two columns of seven level pictures and two
 * timers. A level choice, by click or by key, goes through StartAuditory or StartVisual. Each
 * hides the other game's controls, announces the level, writes the game type and level to
 * LexidashModule and records StartedGame, which limits later choices. An auditory start closes the
 * menu at once for a level 1 click; otherwise it sets GamePageTimer to mode 1, and that timer's
 * action closes the menu. A visual start sets VisualShiftTimer to mode 2; its action slides the
 * visual column left, then opens the visual game and closes the menu.
 */
#include "windows/mainmenu/MainMenuWindow.h"

#include "app/LexidashModule.h"
#include "app/MainMenuBar.h"
#include "games/auditory/AuditoryWindow.h"
#include "games/visual/VisualWindow.h"
#include "media/PictureCatalogue.h"
#include "media/SoundCatalogue.h"
#include "platform/Application.h"
#include "platform/Keyboard.h"

using platform::Canvas;
using platform::Color;
using platform::Label;
using platform::Text;
using platform::Timer;

namespace {

constexpr int kLevels = 7;

// The spoken level announcements, level 1 to 7.
platform::Sound* LevelAnnouncement(int level) {
  // The table holds functions rather than sounds, so only the announcement asked for is fetched.
  // The level must be 1 to 7: level 3 calls items[2], Sounds::LevelThree.
  static platform::Sound* (*const items[kLevels])() = {
      Sounds::LevelOne,  Sounds::LevelTwo, Sounds::LevelThree, Sounds::LevelFour,
      Sounds::LevelFive, Sounds::LevelSix, Sounds::LevelSeven};
  return items[level - 1]();
}

// The keys that start levels 1 to 5: the main-row digit, then the keypad digit.
struct LevelKeys {
  int mainRow;
  int keypad;
};
// Only levels 1 to 5 have keys, because Event_KeyDown loops n from 1 to 5. Levels 6 and 7 are
// reached only by a click.
constexpr LevelKeys kLevelKeys[5] = {
    {platform::Key::Digit1, platform::Key::Keypad1}, {platform::Key::Digit2, platform::Key::Keypad2},
    {platform::Key::Digit3, platform::Key::Keypad3}, {platform::Key::Digit4, platform::Key::Keypad4},
    {platform::Key::Digit5, platform::Key::Keypad5}};

// The slide ends on the first tick that finds the visual button this far left
// or further, and leaves it where the visual game has its own button.
constexpr int kSlideEndLeft = 22;
// Pixels moved per tick. From its start at left 270, the visual button passes 260, 250 and so on
// down to 20 in 25 moving ticks. The 26th tick finds 20, which is not above 22, so it snaps the
// button to 23. At a 40 period, that is about 26 × 40 = 1040 before the game opens.
constexpr int kSlideStep = 10;
constexpr int kVisualButtonLeft = 23;

}  // namespace

void MainMenuWindow::Layout() {
  SetMenuBar(MainMenuBar::Instance());
  SetTitle("Lexidash version 1.0");
  SetSize(1200, 900);
  SetBackColor(Color::Hex(0x060EFF));
  SetHasBackColor(true);
}

void MainMenuWindow::CreateControls() {
  // Builds each picture button as a visible Canvas with a backdrop. The auditory column sits at
  // left 25 and the visual column at 270. Level pictures start at top 213 and step 50 (213, 263, …
  // 513), so their height of 40 leaves a 10 gap between them.
  auto button = [this](const Text& name, std::shared_ptr<platform::Picture> backdrop, int left,
                       int top, int width, int height) {
    Canvas* c = Add<Canvas>(name);
    c->SetBackdrop(std::move(backdrop));
    c->SetBounds(left, top, width, height);
    c->SetVisible(true);
    return c;
  };

  CanvasAuditory = button("CanvasAuditory", Pictures::Button_Auditory200(), 25, 120, 200, 80);
  CanvasAuditory->MouseDown = [this](int x, int y) { return CanvasAuditory_MouseDown(x, y); };

  CanvasVisual = button("CanvasVisual", Pictures::Button_Visual200(), 270, 120, 200, 80);
  CanvasVisual->MouseDown = [this](int x, int y) { return CanvasVisual_MouseDown(x, y); };

  LabelLexidash = Add<Label>("LabelLexidash");
  LabelLexidash->SetTextSize(80);
  LabelLexidash->SetBounds(25, 25, 381, 84);
  LabelLexidash->SetText("Lexidash");
  LabelLexidash->SetTextFont("Times New Roman");
  LabelLexidash->SetUnderline(true);
  LabelLexidash->SetBold(false);
  LabelLexidash->SetTextColor(Color::Hex(0xFFE505));
  LabelLexidash->SetTextAlign(platform::kAlignDefault);
  LabelLexidash->SetVisible(true);
  LabelLexidash->MouseDown = [this](int x, int y) { return LabelLexidash_MouseDown(x, y); };

  Level_A1 = button("Level_A1", Pictures::Level1(), 25, 213, 200, 40);
  Level_A1->MouseDown = [this](int x, int y) { return Level_A1_MouseDown(x, y); };
  Level_A2 = button("Level_A2", Pictures::Level2(), 25, 263, 200, 40);
  Level_A2->MouseDown = [this](int x, int y) { return Level_A2_MouseDown(x, y); };
  Level_A3 = button("Level_A3", Pictures::Level3(), 25, 313, 200, 40);
  Level_A3->MouseDown = [this](int x, int y) { return Level_A3_MouseDown(x, y); };
  Level_A4 = button("Level_A4", Pictures::Level4(), 25, 363, 200, 40);
  Level_A4->MouseDown = [this](int x, int y) { return Level_A4_MouseDown(x, y); };
  Level_A5 = button("Level_A5", Pictures::Level5(), 25, 413, 200, 40);
  Level_A5->MouseDown = [this](int x, int y) { return Level_A5_MouseDown(x, y); };
  Level_A6 = button("Level_A6", Pictures::Level6(), 25, 463, 200, 40);
  Level_A6->MouseDown = [this](int x, int y) { return Level_A6_MouseDown(x, y); };
  Level_A7 = button("Level_A7", Pictures::Level7(), 25, 513, 200, 40);
  Level_A7->MouseDown = [this](int x, int y) { return Level_A7_MouseDown(x, y); };

  Level_V1 = button("Level_V1", Pictures::Level1(), 270, 213, 200, 40);
  Level_V1->MouseDown = [this](int x, int y) { return Level_V1_MouseDown(x, y); };
  Level_V2 = button("Level_V2", Pictures::Level2(), 270, 263, 200, 40);
  Level_V2->MouseDown = [this](int x, int y) { return Level_V2_MouseDown(x, y); };
  Level_V3 = button("Level_V3", Pictures::Level3(), 270, 313, 200, 40);
  Level_V3->MouseDown = [this](int x, int y) { return Level_V3_MouseDown(x, y); };
  Level_V4 = button("Level_V4", Pictures::Level4(), 270, 363, 200, 40);
  Level_V4->MouseDown = [this](int x, int y) { return Level_V4_MouseDown(x, y); };
  Level_V5 = button("Level_V5", Pictures::Level5(), 270, 413, 200, 40);
  Level_V5->MouseDown = [this](int x, int y) { return Level_V5_MouseDown(x, y); };
  Level_V6 = button("Level_V6", Pictures::Level6(), 270, 463, 200, 40);
  Level_V6->MouseDown = [this](int x, int y) { return Level_V6_MouseDown(x, y); };
  Level_V7 = button("Level_V7", Pictures::Level7(), 270, 513, 200, 40);
  Level_V7->MouseDown = [this](int x, int y) { return Level_V7_MouseDown(x, y); };

  // Created in mode 0. Only StartAuditory changes its mode, and each action call closes the menu.
  GamePageTimer = Add<Timer>("GamePageTimer");
  GamePageTimer->SetPeriod(2000);
  GamePageTimer->SetMode(0);
  GamePageTimer->Action = [this] { GamePageTimer_Action(); };

  // Created in mode 0. StartVisual sets it to mode 2 and VisualShiftTimer_Action sets it back to 0
  // once the slide ends.
  VisualShiftTimer = Add<Timer>("VisualShiftTimer");
  VisualShiftTimer->SetPeriod(40);
  VisualShiftTimer->SetMode(0);
  VisualShiftTimer->Action = [this] { VisualShiftTimer_Action(); };
}

void MainMenuWindow::Event_Open() {
  // The window's title is replaced by one built from the module's Version, so the fixed title set
  // in Layout does not stay. The shared variables are reset every time the menu opens.
  MainMenuWindow::Instance()->SetTitle("Lexidash " + LexidashModule::Version);
  LexidashModule::ResetVariables();
}

void MainMenuWindow::HideLevels() {
  for (int level = 1; level <= kLevels; ++level) AuditoryLevel(level)->SetVisible(false);
  for (int level = 1; level <= kLevels; ++level) VisualLevel(level)->SetVisible(false);
}

// Maps a level from 1 to 7 to its picture. The array is built on each call, so it returns whatever
// the fields hold; before CreateControls, that is null.
Canvas* MainMenuWindow::AuditoryLevel(int level) const {
  Canvas* const column[kLevels] = {Level_A1, Level_A2, Level_A3, Level_A4,
                                   Level_A5, Level_A6, Level_A7};
  return column[level - 1];
}

Canvas* MainMenuWindow::VisualLevel(int level) const {
  Canvas* const column[kLevels] = {Level_V1, Level_V2, Level_V3, Level_V4,
                                   Level_V5, Level_V6, Level_V7};
  return column[level - 1];
}

// ---- Game picture buttons and the title --------------------------------------

bool MainMenuWindow::CanvasAuditory_MouseDown(int, int) {
  // A click on a game picture only plays sounds. It starts nothing and leaves StartedGame empty.
  Sounds::Play(Sounds::Click());
  Sounds::Play(Sounds::ListenLearn());
  return false;
}

bool MainMenuWindow::CanvasVisual_MouseDown(int, int) {
  Sounds::Play(Sounds::Click());
  Sounds::Play(Sounds::LookSee());
  return false;
}

bool MainMenuWindow::LabelLexidash_MouseDown(int, int) {
  Sounds::Play(Sounds::Click());
  // A click on the title ends the program with exit code 0.
  platform::Quit(0);
  return false;
}

// ---- Level choices -------------------------------------------------------------

void MainMenuWindow::StartAuditory(int level, bool byClick) {
  // A game already on its way: a second start would run two games at once.
  if (!StartedGame.isEmpty()) return;
  Sounds::Play(Sounds::Click());
  // The other game's picture goes first. HideLevels then clears both columns, and only the chosen
  // picture is shown again, so after this one auditory picture is visible. Event_KeyDown relies on
  // that.
  CanvasVisual->SetVisible(false);
  HideLevels();
  AuditoryLevel(level)->SetVisible(true);
  Sounds::Play(LevelAnnouncement(level));
  // The game type and level are written before the game window is shown.
  LexidashModule::GameType = "Auditory";
  LexidashModule::GameLevel = level;
  // A click starts the score afresh; a key leaves that to the game window.
  if (byClick) LexidashModule::StudentScore = 0;
  AuditoryWindow::Instance()->SetVisible(true);
  // Once this is set, the guard above drops every later choice. Visual choices are dropped as
  // well, because StartVisual rejects "Auditory".
  StartedGame = "Auditory";
  // Only a click on level 1 closes the menu at once. A key start at any level, and a click on
  // levels 2 to 7, waits for GamePageTimer.
  if (byClick && level == 1) {
    MainMenuWindow::Instance()->Close();
  } else {
    GamePageTimer->SetMode(1);
  }
}

// A second visual choice during the slide reruns this from where the pictures already are. It
// resets VSTNum to 0 and sets the timer to mode 2 again, but it does not move the pictures back.
void MainMenuWindow::StartVisual(int level) {
  // During the slide the student may still pick another visual level.
  if (StartedGame == "Auditory") return;
  Sounds::Play(Sounds::Click());
  CanvasAuditory->SetVisible(false);
  HideLevels();
  VisualLevel(level)->SetVisible(true);
  Sounds::Play(LevelAnnouncement(level));
  LexidashModule::GameType = "Visual";
  LexidashModule::GameLevel = level;
  // Counts the slide's ticks from 0 for this choice. VisualShiftTimer_Action adds one on every
  // tick, including the last.
  LexidashModule::VSTNum = 0;
  VisualShiftTimer->SetMode(2);
  StartedGame = "Visual";
}

// Clicks pass byClick true, so a click resets the score and level 1 closes the menu at once.
bool MainMenuWindow::Level_A1_MouseDown(int, int) { StartAuditory(1, true); return false; }
bool MainMenuWindow::Level_A2_MouseDown(int, int) { StartAuditory(2, true); return false; }
bool MainMenuWindow::Level_A3_MouseDown(int, int) { StartAuditory(3, true); return false; }
bool MainMenuWindow::Level_A4_MouseDown(int, int) { StartAuditory(4, true); return false; }
bool MainMenuWindow::Level_A5_MouseDown(int, int) { StartAuditory(5, true); return false; }
bool MainMenuWindow::Level_A6_MouseDown(int, int) { StartAuditory(6, true); return false; }
bool MainMenuWindow::Level_A7_MouseDown(int, int) { StartAuditory(7, true); return false; }
bool MainMenuWindow::Level_V1_MouseDown(int, int) { StartVisual(1); return false; }
bool MainMenuWindow::Level_V2_MouseDown(int, int) { StartVisual(2); return false; }
bool MainMenuWindow::Level_V3_MouseDown(int, int) { StartVisual(3); return false; }
bool MainMenuWindow::Level_V4_MouseDown(int, int) { StartVisual(4); return false; }
bool MainMenuWindow::Level_V5_MouseDown(int, int) { StartVisual(5); return false; }
bool MainMenuWindow::Level_V6_MouseDown(int, int) { StartVisual(6); return false; }
bool MainMenuWindow::Level_V7_MouseDown(int, int) { StartVisual(7); return false; }

// ---- Timers ----------------------------------------------------------------------

void MainMenuWindow::GamePageTimer_Action() {
  // A game window closed by its close box during the hand-over leaves the
  // menu as the only window: it opens afresh for a new choice instead of
  // leaving the program running with no window at all.
  const bool gameOpen = AuditoryWindow::Current() != nullptr;
  // gameOpen is read before Close, and the menu closes in either case.
  MainMenuWindow::Instance()->Close();
  if (!gameOpen) MainMenuWindow::Instance();
}

void MainMenuWindow::VisualShiftTimer_Action() {
  LexidashModule::VSTNum += 1;
  // The level pictures move by the same steps but are not snapped. After 25 steps they end at 270
  // − 250 = 20, while the button is set to 23.
  if (CanvasVisual->Left() > kSlideEndLeft) {
    // The hidden level pictures move with the shown one.
    CanvasVisual->SetLeft(CanvasVisual->Left() - kSlideStep);
    for (int level = 1; level <= kLevels; ++level)
      VisualLevel(level)->SetLeft(VisualLevel(level)->Left() - kSlideStep);
    return;
  }
  CanvasVisual->SetLeft(kVisualButtonLeft);
  // The game window is shown before the timer stops and the menu closes. The score is zeroed last.
  VisualWindow::Instance()->SetVisible(true);
  VisualShiftTimer->SetMode(0);
  MainMenuWindow::Instance()->Close();
  // The visual game starts from 0 whatever its window did when it opened.
  LexidashModule::StudentScore = 0;
}

// ---- Keyboard --------------------------------------------------------------------

bool MainMenuWindow::Event_KeyDown(const Text& key) {
  (void)key;
  using platform::Keyboard::AsyncKeyDown;
  // The key text is not used. AsyncKeyDown reads the keys held at this moment, so several held
  // keys act together, and any key plays the click.
  Sounds::Play(Sounds::Click());
  // A and V each hide the other game's side. Holding both hides the two pictures and both columns.
  if (AsyncKeyDown(platform::Key::A)) {
    CanvasVisual->SetVisible(false);
    for (int level = 1; level <= kLevels; ++level) VisualLevel(level)->SetVisible(false);
  }
  if (AsyncKeyDown(platform::Key::V)) {
    CanvasAuditory->SetVisible(false);
    for (int level = 1; level <= kLevels; ++level) AuditoryLevel(level)->SetVisible(false);
  }
  // Each digit that is down acts in turn and sees what the earlier ones did.
  for (int n = 1; n <= 5; ++n) {
    for (int code : {kLevelKeys[n - 1].mainRow, kLevelKeys[n - 1].keypad}) {
      if (!AsyncKeyDown(code)) continue;
      // The game is chosen by whether auditory level n is visible. Before any choice it is, so 2
      // alone runs RunA2, while V held with 2 hides that column and runs RunV2. After 1 starts
      // auditory level 1, only that picture stays visible, so a held 3 goes to RunV3, which
      // StartVisual then drops.
      const bool auditory = AuditoryLevel(n)->Visible();
      switch (n) {
        case 1: auditory ? RunA1() : RunV1(); break;
        case 2: auditory ? RunA2() : RunV2(); break;
        case 3: auditory ? RunA3() : RunV3(); break;
        case 4: auditory ? RunA4() : RunV4(); break;
        case 5: auditory ? RunA5() : RunV5(); break;
      }
    }
  }
  // Every key reports true, whether or not it started anything.
  return true;
}

// Keyboard starts pass byClick false. The score is left alone, and even level 1 goes through
// GamePageTimer.
void MainMenuWindow::RunA1() { StartAuditory(1, false); }
void MainMenuWindow::RunV1() { StartVisual(1); }
void MainMenuWindow::RunA2() { StartAuditory(2, false); }
void MainMenuWindow::RunV2() { StartVisual(2); }
void MainMenuWindow::RunA3() { StartAuditory(3, false); }
void MainMenuWindow::RunV3() { StartVisual(3); }
void MainMenuWindow::RunA4() { StartAuditory(4, false); }
void MainMenuWindow::RunV4() { StartVisual(4); }
void MainMenuWindow::RunA5() { StartAuditory(5, false); }
void MainMenuWindow::RunA6() { StartAuditory(6, false); }
void MainMenuWindow::RunA7() { StartAuditory(7, false); }
void MainMenuWindow::RunV5() { StartVisual(5); }
void MainMenuWindow::RunV6() { StartVisual(6); }
void MainMenuWindow::RunV7() { StartVisual(7); }
