/*
 * Shows one student's best score for each of fourteen auditory and visual levels, the totals, and
 * the level awards earned. CreateControls builds the controls from small design helpers.
 * Event_Open then opens the score database through ModuleLX2 and runs one best-score query per
 * kGames entry. Each result goes into both a score field and its label, through member pointers.
 * The totals and the award labels are worked out from those fields afterwards, so the query loop
 * must run first. The buttons and the title label lead to the main menu, the login window, or out
 * of the program.
 */
#include "scores/ProfileWindow.h"

#include "app/LexidashModule.h"
#include "app/MainMenuBar.h"
#include "media/PictureCatalogue.h"
#include "media/SoundCatalogue.h"
#include "platform/Application.h"
#include "platform/Database.h"
#include "scores/ModuleLX2.h"
#include "windows/login/LoginWindow.h"
#include "windows/mainmenu/MainMenuWindow.h"

using platform::Color;
using platform::Label;
using platform::Text;

namespace {

// A student's best score in one game: the first row.
const char* const kBestScoreSql =
    "SELECT Score FROM Scores WHERE Name = ? AND Game=? ORDER BY Score DESC";

// The fourteen games in reading order, with the property and the value
// label of each.
struct Game {
  // Text bound as the Game parameter of kBestScoreSql.
  const char* text;
  // Member pointers that Event_Open applies to its own window with this->*, so one loop serves all
  // fourteen games.
  int32_t ProfileWindow::*score;
  Label* ProfileWindow::*label;
};

// Each entry names its own field and label, so the loops in Event_Open do not depend on this
// order; a game left out would keep the 0 that Event_Open writes first.
const Game kGames[] = {
    {"Auditory Level 1", &ProfileWindow::AScore1, &ProfileWindow::LabelHighestA1},
    {"Auditory Level 2", &ProfileWindow::AScore2, &ProfileWindow::LabelHighestA2},
    {"Auditory Level 3", &ProfileWindow::AScore3, &ProfileWindow::LabelHighestA3},
    {"Auditory Level 4", &ProfileWindow::AScore4, &ProfileWindow::LabelHighestA4},
    {"Auditory Level 5", &ProfileWindow::AScore5, &ProfileWindow::LabelHighestA5},
    {"Auditory Level 6", &ProfileWindow::AScore6, &ProfileWindow::LabelHighestA6},
    {"Auditory Level 7", &ProfileWindow::AScore7, &ProfileWindow::LabelHighestA7},
    {"Visual Level 1", &ProfileWindow::VScore1, &ProfileWindow::LabelHighestV1},
    {"Visual Level 2", &ProfileWindow::VScore2, &ProfileWindow::LabelHighestV2},
    {"Visual Level 3", &ProfileWindow::VScore3, &ProfileWindow::LabelHighestV3},
    {"Visual Level 4", &ProfileWindow::VScore4, &ProfileWindow::LabelHighestV4},
    {"Visual Level 5", &ProfileWindow::VScore5, &ProfileWindow::LabelHighestV5},
    {"Visual Level 6", &ProfileWindow::VScore6, &ProfileWindow::LabelHighestV6},
    {"Visual Level 7", &ProfileWindow::VScore7, &ProfileWindow::LabelHighestV7},
};

const Color kDesignColor = Color::Hex(0xFFFC03);
const Color kAwardColor = Color::Hex(0x0DFF06);
// Event_Open picks kPassColor for a score that Passes and kBelowPassColor for any other.
const Color kPassColor = Color::RGB(0, 255, 0, 0);
const Color kBelowPassColor = Color::RGB(255, 255, 0, 0);

// A score passes when it is above 2000.
bool Passes(int32_t score) { return score > 2000; }

// Caption that replaces an award label's text when it is clicked; all seven award handlers use it.
const char* const kAwardNote = "Dr. Halvorsen is working on this...";

}  // namespace

// Window-level settings only; the controls come from CreateControls, and the window shares the
// single MainMenuBar instance.
void ProfileWindow::Layout() {
  SetMenuBar(MainMenuBar::Instance());
  SetTitle("Lexidash - Profile Window");
  SetSize(1200, 900);
  SetBackColor(Color::Hex(0x060EFF));
  SetHasBackColor(true);
}

void ProfileWindow::CreateControls() {
  CreateControls0();
  CreateControls1();
}

namespace {

// One label's design settings; align takes one of the kAlign constants below.
struct LabelDesign {
  int size;
  int left, top, width, height;
  const char* text;
  bool bold;
  bool underline;
  Color color;
  int align;
  bool visible;
};

// Sets a new label's text size, then its design settings.
void Design(Label* label, const LabelDesign& d) {
  label->SetTextSize(d.size);
  label->SetBounds(d.left, d.top, d.width, d.height);
  label->SetText(d.text);
  label->SetTextFont("Times New Roman");
  label->SetBold(d.bold);
  label->SetUnderline(d.underline);
  label->SetTextColor(d.color);
  label->SetTextAlign(d.align);
  label->SetVisible(d.visible);
}

constexpr int kLeft = platform::kAlignLeft;
constexpr int kCentre = platform::kAlignCenter;
constexpr int kRight = platform::kAlignRight;

// A value label of the level rows.
LabelDesign Value(int left, int top) {
  // Every value label is 60 by 22 with text 1000; Event_Open overwrites the text with 0 and then
  // with the stored best score.
  return {20, left, top, 60, 22, "1000", true, false, kDesignColor, kRight, true};
}

// A row label "Level n".
LabelDesign RowLabel(int top, const char* text) {
  // All row labels share left 40; their tops step by 35, from 180 for Level 1 to 390 for Level 7.
  return {20, 40, top, 70, 22, text, true, false, kDesignColor, kLeft, true};
}

// Award labels sit at left 400 on the tops of the level rows and start hidden; Event_Open shows
// the ones earned.
LabelDesign Award(int top, const char* text) {
  return {20, 400, top, 340, 22, text, true, false, kAwardColor, kCentre, false};
}

}  // namespace

void ProfileWindow::CreateControls0() {
  LabelLexidash1 = Add<Label>("LabelLexidash1");
  Design(LabelLexidash1,
         {80, 25, 25, 667, 84, "Lexidash Profile", false, true, Color::Hex(0xFFE505), kLeft, true});
  LabelLexidash1->MouseDown = [this](int x, int y) { return LabelLexidash1_MouseDown(x, y); };

  LabelAuditory = Add<Label>("LabelAuditory");
  Design(LabelAuditory, {20, 140, 148, 93, 22, "Auditory", true, true, kDesignColor, kCentre, true});

  LabelProfileName = Add<Label>("LabelProfileName");
  Design(LabelProfileName, {26, 40, 115, 310, 28, "Name", true, false, kDesignColor, kLeft, true});

  // The three buttons are canvases with a picture backdrop, 200 wide at lefts 40, 245 and 450, so
  // they stand 5 pixels apart.
  ButtonMenu = Add<platform::Canvas>("ButtonMenu");
  ButtonMenu->SetBackdrop(Pictures::ButtonMenu200());
  ButtonMenu->SetBounds(40, 540, 200, 40);
  ButtonMenu->MouseDown = [this](int x, int y) { return ButtonMenu_MouseDown(x, y); };

  ButtonNew = Add<platform::Canvas>("ButtonNew");
  ButtonNew->SetBackdrop(Pictures::ButtonNew200());
  ButtonNew->SetBounds(245, 540, 200, 40);
  ButtonNew->MouseDown = [this](int x, int y) { return ButtonNew_MouseDown(x, y); };

  ButtonQuit = Add<platform::Canvas>("ButtonQuit");
  ButtonQuit->SetBackdrop(Pictures::ButtonQuit200());
  ButtonQuit->SetBounds(450, 540, 200, 40);
  ButtonQuit->MouseDown = [this](int x, int y) { return ButtonQuit_MouseDown(x, y); };

  LabelLScore1 = Add<Label>("LabelLScore1");
  Design(LabelLScore1, RowLabel(180, "Level 1"));
  LabelLScore11 = Add<Label>("LabelLScore11");
  Design(LabelLScore11, RowLabel(215, "Level 2"));
  LabelLScore12 = Add<Label>("LabelLScore12");
  Design(LabelLScore12, RowLabel(250, "Level 3"));
  LabelLScore121 = Add<Label>("LabelLScore121");
  Design(LabelLScore121, RowLabel(285, "Level 4"));
  LabelLScore1211 = Add<Label>("LabelLScore1211");
  Design(LabelLScore1211, RowLabel(320, "Level 5"));
  LabelLScore12111 = Add<Label>("LabelLScore12111");
  Design(LabelLScore12111, RowLabel(355, "Level 6"));
  LabelLScore121111 = Add<Label>("LabelLScore121111");
  Design(LabelLScore121111, RowLabel(390, "Level 7"));

  // Value labels form two columns: auditory at left 145, visual at 265, each on its level row's
  // top. For example, LabelHighestV3 is at 265,250, beside the Level 3 row label at top 250.
  LabelHighestA1 = Add<Label>("LabelHighestA1");
  Design(LabelHighestA1, Value(145, 180));
  LabelHighestV1 = Add<Label>("LabelHighestV1");
  Design(LabelHighestV1, Value(265, 180));
  LabelHighestA2 = Add<Label>("LabelHighestA2");
  Design(LabelHighestA2, Value(145, 215));
  LabelHighestA3 = Add<Label>("LabelHighestA3");
  Design(LabelHighestA3, Value(145, 250));
  LabelHighestA4 = Add<Label>("LabelHighestA4");
  Design(LabelHighestA4, Value(145, 285));
  LabelHighestA5 = Add<Label>("LabelHighestA5");
  Design(LabelHighestA5, Value(145, 320));
  LabelHighestA6 = Add<Label>("LabelHighestA6");
  Design(LabelHighestA6, Value(145, 355));
  LabelHighestA7 = Add<Label>("LabelHighestA7");
  Design(LabelHighestA7, Value(145, 390));
  LabelHighestV2 = Add<Label>("LabelHighestV2");
  Design(LabelHighestV2, Value(265, 215));
  LabelHighestV3 = Add<Label>("LabelHighestV3");
  Design(LabelHighestV3, Value(265, 250));
  LabelHighestV4 = Add<Label>("LabelHighestV4");
  Design(LabelHighestV4, Value(265, 285));
  LabelHighestV5 = Add<Label>("LabelHighestV5");
  Design(LabelHighestV5, Value(265, 320));
  LabelHighestV6 = Add<Label>("LabelHighestV6");
  Design(LabelHighestV6, Value(265, 355));
  LabelHighestV7 = Add<Label>("LabelHighestV7");
  Design(LabelHighestV7, Value(265, 390));

  LabelAuditory1 = Add<Label>("LabelAuditory1");
  Design(LabelAuditory1, {20, 260, 148, 93, 22, "Visual", true, true, kDesignColor, kCentre, true});

  LabelGrandTotal = Add<Label>("LabelGrandTotal");
  // Event_Open replaces this text with the computed grand total.
  Design(LabelGrandTotal,
         {48, 40, 440, 480, 70, "Grand Total:  14000", false, false, kDesignColor, kLeft, true});
}

void ProfileWindow::CreateControls1() {
  LabelLevel1Award = Add<Label>("LabelLevel1Award");
  Design(LabelLevel1Award, Award(180, "Click here to print Level 1 Award"));
  LabelLevel1Award->MouseDown = [this](int x, int y) { return LabelLevel1Award_MouseDown(x, y); };

  LabelLevel2Award = Add<Label>("LabelLevel2Award");
  Design(LabelLevel2Award, Award(215, "Click here to print Level 2 Award"));
  LabelLevel2Award->MouseDown = [this](int x, int y) { return LabelLevel2Award_MouseDown(x, y); };

  LabelLevel3Award = Add<Label>("LabelLevel3Award");
  Design(LabelLevel3Award, Award(250, "Click here to print Level 3 Award"));
  LabelLevel3Award->MouseDown = [this](int x, int y) { return LabelLevel3Award_MouseDown(x, y); };

  LabelLevel4Award = Add<Label>("LabelLevel4Award");
  Design(LabelLevel4Award, Award(285, "Click here to print Level 4 Award"));
  LabelLevel4Award->MouseDown = [this](int x, int y) { return LabelLevel4Award_MouseDown(x, y); };

  LabelLevel5Award = Add<Label>("LabelLevel5Award");
  Design(LabelLevel5Award, Award(320, "Click here to print Level 5 Award"));
  LabelLevel5Award->MouseDown = [this](int x, int y) { return LabelLevel5Award_MouseDown(x, y); };

  LabelLevel6Award = Add<Label>("LabelLevel6Award");
  Design(LabelLevel6Award, Award(355, "Click here to print Level 6 Award"));
  LabelLevel6Award->MouseDown = [this](int x, int y) { return LabelLevel6Award_MouseDown(x, y); };

  LabelLevel7Award = Add<Label>("LabelLevel7Award");
  Design(LabelLevel7Award, Award(390, "Click here to print Level 7 Award"));
  LabelLevel7Award->MouseDown = [this](int x, int y) { return LabelLevel7Award_MouseDown(x, y); };
}

// Needs CreateControls to have run, since it writes through the label pointers, and
// LexidashModule::StudentName to be set, as every query filters on it.
void ProfileWindow::Event_Open() {
  using namespace ModuleLX2;
  using LexidashModule::StudentName;

  Sounds::Play(Sounds::Click());
  LabelProfileName->SetText(StudentName);
  // Every value label reads 0 before the database is opened, so the 1000 design text is gone
  // whatever the queries return.
  for (const Game& game : kGames) (this->*game.label)->SetText("0");

  // Replaces ModuleLX2::db with a fresh connection that the loop below uses.
  OpenDBLX();

  for (const Game& game : kGames) {
    // Each query replaces the shared ModuleLX2::rs. Rows come highest score first, so the first
    // row's first field is the best. For example, stored scores of 1800 and 2400 for Visual Level
    // 2 give VScore2 = 2400.
    rs = db->SQLSelect(kBestScoreSql, {StudentName, Text(game.text)});
    rs->MoveFirst();
    int32_t& score = this->*game.score;
    score = rs->IdxField(1).IntegerValue();
    Label* label = this->*game.label;
    label->SetText(Text::number(score));
    // Passes is strict: 2000 gets kBelowPassColor and 2001 gets kPassColor.
    label->SetTextColor(Passes(score) ? kPassColor : kBelowPassColor);
  }

  // The first operand is widened, so every addition in the chain is done in 64 bits, not in
  // int32_t.
  ATotal = int64_t{AScore1} + AScore2 + AScore3 + AScore4 + AScore5 + AScore6 + AScore7;
  VTotal = int64_t{VScore1} + VScore2 + VScore3 + VScore4 + VScore5 + VScore6 + VScore7;
  GrandTotal = ATotal + VTotal;
  // Example: ATotal 9000 and VTotal 5000 give Grand Total: 14000.
  LabelGrandTotal->SetText("Grand Total: " + Text::number(GrandTotal));

  // Awards are cumulative: they stop at the first level not passed in both games.
  const int32_t auditory[] = {AScore1, AScore2, AScore3, AScore4, AScore5, AScore6, AScore7};
  const int32_t visual[] = {VScore1, VScore2, VScore3, VScore4, VScore5, VScore6, VScore7};
  Label* const awards[] = {LabelLevel1Award, LabelLevel2Award, LabelLevel3Award, LabelLevel4Award,
                           LabelLevel5Award, LabelLevel6Award, LabelLevel7Award};
  // Example: level 1 scores 2500 and 2100 and level 2 scores 2600 and 1900 give only the Level 1
  // award. That holds even if level 3 scores 3000 and 3000, since the loop stops at level 2.
  for (int level = 0; level < 7; ++level) {
    if (!Passes(auditory[level]) || !Passes(visual[level])) break;
    awards[level]->SetVisible(true);
  }
}

// The coordinates are unused; the click sound plays before the quit request.
bool ProfileWindow::LabelLexidash1_MouseDown(int, int) {
  Sounds::Play(Sounds::Click());
  platform::Quit(0);
  return false;
}

// StudentScore is cleared so a later ScoreWindow::Event_Open, which stores any score above 0, does
// not store this one again.
bool ProfileWindow::ButtonMenu_MouseDown(int, int) {
  Sounds::Play(Sounds::Click());
  MainMenuWindow::Instance()->Show();
  LexidashModule::StudentScore = 0;
  Close();
  return false;
}

// Same as ButtonMenu_MouseDown, but it leads to the login window for another student.
bool ProfileWindow::ButtonNew_MouseDown(int, int) {
  Sounds::Play(Sounds::Click());
  LexidashModule::StudentScore = 0;
  LoginWindow::Instance()->Show();
  Close();
  return false;
}

bool ProfileWindow::ButtonQuit_MouseDown(int, int) {
  Sounds::Play(Sounds::Click());
  platform::Quit(0);
  return false;
}

// Each award handler only swaps its own label's caption for kAwardNote; the seven differ only in
// the label they change.
bool ProfileWindow::LabelLevel1Award_MouseDown(int, int) {
  LabelLevel1Award->SetText(kAwardNote);
  return false;
}

bool ProfileWindow::LabelLevel2Award_MouseDown(int, int) {
  LabelLevel2Award->SetText(kAwardNote);
  return false;
}

bool ProfileWindow::LabelLevel3Award_MouseDown(int, int) {
  LabelLevel3Award->SetText(kAwardNote);
  return false;
}

bool ProfileWindow::LabelLevel4Award_MouseDown(int, int) {
  LabelLevel4Award->SetText(kAwardNote);
  return false;
}

bool ProfileWindow::LabelLevel5Award_MouseDown(int, int) {
  LabelLevel5Award->SetText(kAwardNote);
  return false;
}

bool ProfileWindow::LabelLevel6Award_MouseDown(int, int) {
  LabelLevel6Award->SetText(kAwardNote);
  return false;
}

bool ProfileWindow::LabelLevel7Award_MouseDown(int, int) {
  LabelLevel7Award->SetText(kAwardNote);
  return false;
}
