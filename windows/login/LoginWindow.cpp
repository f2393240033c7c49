/*
 * Runs the login window: a timer-driven intro of sounds and blinking pictures, then a name prompt
 * that opens the main menu. Each timer tick raises the shared counter LexidashModule::LSTNum and
 * runs the IntroSteps entry with that tick number, if there is one. At the last step, or on any
 * key press, HideLoginButtons swaps the pictures for the prompt. ButtonOK_Action stores the name
 * and hands over to MainMenuWindow. CreateControls must run before Event_Open and the timer, since
 * both use the control pointers it fills.
 */
#include "windows/login/LoginWindow.h"

#include <vector>

#include "app/LexidashModule.h"
#include "app/MainMenuBar.h"
#include "media/PictureCatalogue.h"
#include "media/SoundCatalogue.h"
#include "platform/Application.h"
#include "platform/Keyboard.h"
#include "windows/mainmenu/MainMenuWindow.h"

using platform::Canvas;
using platform::Color;
using platform::Label;
using platform::PushButton;
using platform::Text;
using platform::TextField;
using platform::Timer;

namespace {

// One step of the intro: the tick it runs on, the sound it starts with, then
// the canvases it shows (+) or hides (-), in order.
using CanvasMember = Canvas* LoginWindow::*;
// A pointer to a member lets the table be built once, before any window exists, and be applied to
// `this` at run time.
struct CanvasChange {
  CanvasMember canvas;
  bool visible;
};
// `step` is compared with LSTNum. `sound` is a function, called only when the step runs, so no
// sound is fetched while the table is built.
struct IntroStep {
  int step;
  platform::Sound* (*sound)();
  std::vector<CanvasChange> changes;
};

// Make the table read as a list of shows and hides.
constexpr CanvasChange Show(CanvasMember c) { return {c, true}; }
constexpr CanvasChange Hide(CanvasMember c) { return {c, false}; }

using W = LoginWindow;

// The tune, note by note, with the level pictures blinking in time.
const std::vector<IntroStep>& IntroSteps() {
  // Built on the first call and kept. The tick numbers rise and none repeats, so each tick matches
  // at most one entry. Ticks with no entry, such as 4, change nothing.
  static const std::vector<IntroStep> steps = {
      {3, Sounds::G2, {Show(&W::CanvasA), Show(&W::CanvasV)}},
      {5, Sounds::G1, {Show(&W::LB1), Show(&W::LB8)}},
      {6, Sounds::A2, {Show(&W::LB3), Show(&W::LB10)}},
      {8, Sounds::A1, {Show(&W::LB5), Show(&W::LB12)}},
      {9, Sounds::B1, {Show(&W::LB7), Show(&W::LB14), Hide(&W::LB1), Hide(&W::LB8)}},
      {10, Sounds::D1, {Show(&W::LB2), Show(&W::LB9)}},
      {11, Sounds::B1, {Show(&W::LB4), Show(&W::LB11)}},
      {12, Sounds::G2, {Show(&W::LB1), Show(&W::LB8)}},
      {15, Sounds::G2, {Show(&W::LB10), Show(&W::LB2), Hide(&W::LB4), Hide(&W::LB6)}},
      {17, Sounds::G1,
       {Show(&W::LB3), Show(&W::LB4), Hide(&W::LB2), Hide(&W::LB7), Hide(&W::LB8),
        Hide(&W::LB13)}},
      {18, Sounds::A2,
       {Show(&W::LB11), Show(&W::LB5), Hide(&W::LB4), Hide(&W::LB10), Show(&W::LB14)}},
      {20, Sounds::C1, {Show(&W::LB4), Show(&W::LB6), Hide(&W::LB1), Hide(&W::LB2)}},
      {21, Sounds::B3, {Hide(&W::LB5), Show(&W::LB7), Hide(&W::LB11), Show(&W::LB12)}},
      {24, Sounds::G2,
       {Show(&W::LB2), Hide(&W::LB3), Hide(&W::LB6), Show(&W::LB13), Hide(&W::LB14)}},
      {27, Sounds::G2, {Show(&W::LB5), Hide(&W::LB4), Show(&W::LB6), Hide(&W::LB12)}},
      {29, Sounds::G1, {Show(&W::LB3), Show(&W::LB4), Hide(&W::LB7), Show(&W::LB11)}},
      {30, Sounds::A2, {Show(&W::LB1), Hide(&W::LB5), Show(&W::LB8), Show(&W::LB9)}},
      {32, Sounds::A1,
       {Hide(&W::LB4), Hide(&W::LB8), Show(&W::LB10), Show(&W::LB12), Show(&W::LB14),
        Hide(&W::LB11)}},
      {33, Sounds::B1, {Show(&W::LB7)}},
      {34, Sounds::D1, {Show(&W::LB4), Show(&W::LB8), Hide(&W::LB10), Show(&W::LB11)}},
      {35, Sounds::B1, {Show(&W::LB4), Show(&W::LB5)}},
      {36, Sounds::G2, {Show(&W::LB9), Show(&W::LB10)}},
      {39, Sounds::Popp,
       {Hide(&W::LB1), Hide(&W::LB2), Hide(&W::LB3), Hide(&W::LB4), Hide(&W::LB5),
        Hide(&W::LB6), Hide(&W::LB7), Hide(&W::LB8), Hide(&W::LB9), Hide(&W::LB10),
        Hide(&W::LB11), Hide(&W::LB12), Hide(&W::LB13), Hide(&W::LB14)}},
      {41, Sounds::A2, {Show(&W::LB1), Show(&W::LB2), Show(&W::LB11), Show(&W::LB12)}},
      {43, Sounds::C1, {Show(&W::LB3), Show(&W::LB4), Show(&W::LB13), Show(&W::LB14)}},
      {44, Sounds::B3, {Show(&W::LB9), Show(&W::LB10)}},
      {47, Sounds::G2, {Show(&W::LB5), Show(&W::LB6), Show(&W::LB7), Show(&W::LB8)}},
      {51, Sounds::SofterClick, {Hide(&W::LB7), Hide(&W::LB14), Hide(&W::LB6), Hide(&W::LB13)}},
      {52, Sounds::SofterClick, {Hide(&W::LB5), Hide(&W::LB12), Hide(&W::LB4), Hide(&W::LB11)}},
      {53, Sounds::SofterClick,
       {Hide(&W::LB3), Hide(&W::LB10), Hide(&W::LB2), Hide(&W::LB9), Hide(&W::LB1),
        Hide(&W::LB8)}},
  };
  return steps;
}

// Must equal the last entry's step. If the table grows past it, the prompt appears early; if the
// table ends before it, the prompt never appears.
constexpr int kLastIntroStep = 53;
// A value past the last step: no tick after a key finds a step to run.
constexpr int kIntroCutShort = 1299;

// A one-line, left-aligned Times New Roman label.
Label* MakeLabel(Label* label, int left, int top, int width, int height, const Text& text,
                 int size, Color color, bool visible) {
  // Returns its argument, so a label can be added, set up and stored in one expression.
  label->SetTextSize(size);
  label->SetBounds(left, top, width, height);
  label->SetText(text);
  label->SetTextFont("Times New Roman");
  label->SetTextColor(color);
  label->SetTextAlign(platform::kAlignLeft);
  label->SetVisible(visible);
  return label;
}

}  // namespace

// The title set here is replaced by the versioned one in Event_Open.
void LoginWindow::Layout() {
  SetMenuBar(MainMenuBar::Instance());
  SetTitle("Lexidash version 1.24");
  SetSize(1200, 900);
  SetBackColor(Color::Hex(0x060EFF));
  SetHasBackColor(true);
}

// The sight-word label, name field and OK button start hidden at x 525; HideLoginButtons moves
// them left and shows them.
void LoginWindow::CreateControls() {
  LabelSightWords = MakeLabel(
      Add<Label>("LabelSightWords"), 525, 121, 762, 25,
      "Tallbrook's modified sight word list that includes all Dolch words plus more...", 20,
      Color::Hex(0xFDEF06), false);

  NameField = Add<TextField>("NameField");
  NameField->SetTextSize(22);
  NameField->SetBounds(525, 160, 300, 28);
  NameField->SetText("");
  NameField->SetTextFont("Times New Roman");
  NameField->SetTextColor(Color::Hex(0x000000));
  NameField->SetBackColor(Color::Hex(0xFFFFFF));
  NameField->SetVisible(false);
  NameField->KeyDown = [this](const Text& key) { return NameField_KeyDown(key); };

  ButtonOK = Add<PushButton>("ButtonOK");
  ButtonOK->SetBounds(837, 166, 50, 25);
  ButtonOK->SetCaption("OK");
  // As the default button, OK is what Return and keypad Enter press; NameField_KeyDown relies on
  // this.
  ButtonOK->SetDefault(true);
  ButtonOK->SetVisible(false);
  ButtonOK->Action = [this] { ButtonOK_Action(); };

  LoginStartTimer = Add<Timer>("LoginStartTimer");
  // At 350 ms a tick, the last step (53) comes about 18.5 s after the first tick.
  LoginStartTimer->SetPeriod(350);
  LoginStartTimer->SetMode(0);
  LoginStartTimer->Action = [this] { LoginStartTimer_Action(); };

  LabelLexidash = MakeLabel(Add<Label>("LabelLexidash"), 25, 25, 381, 84, "Lexidash", 80,
                            Color::Hex(0xFFE505), true);
  LabelLexidash->SetUnderline(true);
  // A click on the title quits the program; see LabelLexidash_MouseDown.
  LabelLexidash->MouseDown = [this](int x, int y) { return LabelLexidash_MouseDown(x, y); };

  // The intro's pictures: the two game buttons over two columns of the seven
  // level pictures. They only show and hide; a click on them does nothing.
  auto picture = [this](const Text& name, std::shared_ptr<platform::Picture> backdrop, int left,
                        int top, int width, int height) {
    Canvas* c = Add<Canvas>(name);
    c->SetBackdrop(std::move(backdrop));
    c->SetBounds(left, top, width, height);
    c->SetVisible(false);
    return c;
  };
  // Each level picture is 40 px high and sits on a 50 px pitch, starting at y 213, in columns at x
  // 25 and x 270. LB8 to LB14 reuse the same seven pictures as LB1 to LB7.
  CanvasA = picture("CanvasA", Pictures::Button_Auditory200(), 25, 120, 200, 80);
  CanvasV = picture("CanvasV", Pictures::Button_Visual200(), 270, 120, 200, 80);
  LB1 = picture("LB1", Pictures::Level1(), 25, 213, 200, 40);
  LB2 = picture("LB2", Pictures::Level2(), 25, 263, 200, 40);
  LB3 = picture("LB3", Pictures::Level3(), 25, 313, 200, 40);
  LB4 = picture("LB4", Pictures::Level4(), 25, 363, 200, 40);
  LB5 = picture("LB5", Pictures::Level5(), 25, 413, 200, 40);
  LB6 = picture("LB6", Pictures::Level6(), 25, 463, 200, 40);
  LB7 = picture("LB7", Pictures::Level7(), 25, 513, 200, 40);
  LB8 = picture("LB8", Pictures::Level1(), 270, 213, 200, 40);
  LB9 = picture("LB9", Pictures::Level2(), 270, 263, 200, 40);
  LB10 = picture("LB10", Pictures::Level3(), 270, 313, 200, 40);
  LB11 = picture("LB11", Pictures::Level4(), 270, 363, 200, 40);
  LB12 = picture("LB12", Pictures::Level5(), 270, 413, 200, 40);
  LB13 = picture("LB13", Pictures::Level6(), 270, 463, 200, 40);
  LB14 = picture("LB14", Pictures::Level7(), 270, 513, 200, 40);

  LabelWords1 = MakeLabel(Add<Label>("LabelWords1"), 404, 64, 197, 37, "1.25 beta 2", 40,
                          Color::Hex(0xFDEF06), true);
}

// Resetting LSTNum to 0 makes the first tick after this count as 1, so the intro plays from its
// start each time the window opens.
void LoginWindow::Event_Open() {
  LoginWindow::Instance()->SetTitle("Tallbrook's Lexidash " + LexidashModule::Version);
  LexidashModule::StudentScore = 0;
  LexidashModule::LSTNum = 0;
  LoginStartTimer->SetMode(2);
  // Hidden for now: the field takes the focus once the name prompt shows.
  NameField->SetFocus();
}

// Cuts the intro short in the same way the last step ends it: it stops the tune, hides the
// pictures and shows the prompt. It also moves LSTNum past every step.
bool LoginWindow::Event_KeyDown(const Text& key) {
  (void)key;
  Sounds::Play(Sounds::SoftClick());
  Sounds::Stop(Sounds::PopGoesTheWeasel());
  LexidashModule::LSTNum = kIntroCutShort;
  HideLoginButtons();
  NameField->SetFocus();
  Sounds::Play(Sounds::TypeName());
  return true;
}

// The field is 300 px wide at x 25 and so ends at x 325. OK at x 340 sits just right of it.
void LoginWindow::HideLoginButtons() {
  for (Canvas* c : {CanvasA, CanvasV, LB1, LB2, LB3, LB4, LB5, LB6, LB7, LB8, LB9, LB10, LB11,
                    LB12, LB13, LB14})
    c->SetVisible(false);
  LabelSightWords->SetLeft(25);
  NameField->SetLeft(25);
  ButtonOK->SetLeft(340);
  LabelSightWords->SetVisible(true);
  NameField->SetVisible(true);
  ButtonOK->SetVisible(true);
}

// The first key typed stops the spoken prompt started by the intro or by Event_KeyDown.
bool LoginWindow::NameField_KeyDown(const Text& key) {
  (void)key;
  Sounds::Stop(Sounds::TypeName());
  // Return and keypad Enter press OK, which gives its own click.
  if (!platform::Keyboard::AsyncKeyDown(platform::Key::Return) &&
      !platform::Keyboard::AsyncKeyDown(platform::Key::KeypadEnter))
    Sounds::Play(Sounds::SofterClick());
  // The result is passed back to the field's KeyDown handler.
  return false;
}

void LoginWindow::ButtonOK_Action() {
  Sounds::Play(Sounds::SoftClick());
  // Only an empty field is refused; a name of blanks alone is accepted. On refusal the window
  // stays open with the field cleared and focused.
  if (NameField->GetText().length() < 1) {
    NameField->SetText("");
    NameField->SetFocus();
    return;
  }
  // Kept exactly as typed: blanks around the name stay.
  LexidashModule::StudentName = NameField->GetText();
  // The score starts at zero for the new student before the main menu shows.
  LexidashModule::StudentScore = 0;
  MainMenuWindow::Instance()->SetVisible(true);
  LoginWindow::Instance()->Close();
}

// The counter is raised first, then the table is searched from the start. For example, tick 9
// plays B1, shows LB7 and LB14 and hides LB1 and LB8.
void LoginWindow::LoginStartTimer_Action() {
  LexidashModule::LSTNum += 1;
  for (const IntroStep& s : IntroSteps()) {
    if (s.step != LexidashModule::LSTNum) continue;
    Sounds::Play(s.sound());
    // Changes run in table order, so a canvas both shown and hidden in one step ends in its last
    // state.
    for (const CanvasChange& change : s.changes) (this->*change.canvas)->SetVisible(change.visible);
    if (s.step == kLastIntroStep) {
      HideLoginButtons();
      Sounds::Play(Sounds::TypeName());
      NameField->SetFocus();
    }
    return;
  }
}

// Quits with status 0 after the click sound is started.
bool LoginWindow::LabelLexidash_MouseDown(int x, int y) {
  (void)x;
  (void)y;
  Sounds::Play(Sounds::Click());
  platform::Quit(0);
  return false;
}
