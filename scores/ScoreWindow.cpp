/*
 * Closes each game. Event_Open stores the finished score through InsertScore2 and lists every
 * stored row of the student, highest first. It then selects and scrolls to the new row, closes the
 * connection and clears the score. State is shared through ModuleLX2 and LexidashModule.
 * ReadNextIdx must set NextIdx before a row is inserted, and myDate must be set before
 * InsertScore2 uses it as the row's date. The buttons clear the score and lead to the main menu,
 * the login window or the profile.
 */
#include "scores/ScoreWindow.h"

#include <algorithm>
#include <limits>

#include "app/LexidashModule.h"
#include "media/SoundCatalogue.h"
#include "platform/Application.h"
#include "platform/Database.h"
#include "platform/MessageBox.h"
#include "scores/ModuleLX2.h"
#include "scores/ProfileWindow.h"
#include "windows/login/LoginWindow.h"
#include "windows/mainmenu/MainMenuWindow.h"

using platform::Color;
using platform::Text;

namespace {

// The design headings of the list: one tab-separated line.
const char* const kDesignHeadings = "Rank \t   Name     \tScore\t      Date";

// The list's columns once the window has opened.
const char* const kHeadings[] = {"Rank", "Name", "Game", "Score", "Date"};
// Five widths for the five columns set in Event_Open; they add up to 100%.
const char* const kColumnWidths = "10%,25%,20%,20%,25%";

// The last record number: the Idx of the last row in Idx order, read
// straight from the end of the index instead of stepping through every row.
const char* const kLastRecordSql = "SELECT * FROM Scores ORDER BY Idx DESC LIMIT 1";
// Every row of one student, highest score first.
const char* const kStudentListSql = "SELECT * FROM Scores WHERE Name = ? ORDER BY Score DESC";

// Columns of a Scores row, by position.
constexpr int kColName = 2;
constexpr int kColScore = 3;
constexpr int kColDate = 4;
constexpr int kColGame = 5;

// Cells of a list row.
constexpr int kCellScore = 3;
constexpr int kCellDate = 4;

// At most this many insert calls are made for one score; the first that reports no error is
// committed and ends the loop.
constexpr int kInsertAttempts = 11;

}  // namespace

void ScoreWindow::Layout() {
  SetTitle("Tallbrook Lexidash");
  SetSize(1200, 900);
  SetBackColor(Color::Hex(0x1003FF));
  SetHasBackColor(true);
}

void ScoreWindow::CreateControls() { CreateControls0(); }

void ScoreWindow::CreateControls0() {
  ButtonPlayAgain = Add<platform::BevelButton>("ButtonPlayAgain");
  ButtonPlayAgain->SetBounds(20, 590, 200, 35);
  ButtonPlayAgain->SetCaption("Play Again");
  ButtonPlayAgain->SetTextFont("System");
  ButtonPlayAgain->Action = [this] { ButtonPlayAgain_Action(); };

  ButtonNew = Add<platform::BevelButton>("ButtonNew");
  ButtonNew->SetBounds(225, 590, 200, 35);
  ButtonNew->SetCaption("New Player");
  ButtonNew->SetTextFont("System");
  ButtonNew->Action = [this] { ButtonNew_Action(); };

  DataList = Add<platform::ListBox>("DataList");
  DataList->SetBounds(20, 90, 725, 490);
  DataList->SetTextFont("System");
  DataList->SetColumnCount(5);
  DataList->SetHasHeading(true);
  {
    // The design headings split into four parts, so heading 4 has no text until Event_Open sets
    // all five from kHeadings.
    const QStringList headings = Text(kDesignHeadings).split('\t');
    for (int c = 0; c < headings.size(); ++c) DataList->SetHeading(c, headings[c]);
  }

  BevelButtonQuit = Add<platform::BevelButton>("BevelButtonQuit");
  BevelButtonQuit->SetBounds(635, 590, 110, 35);
  BevelButtonQuit->SetCaption("Quit");
  BevelButtonQuit->SetTextFont("System");
  BevelButtonQuit->Action = [this] { BevelButtonQuit_Action(); };

  LabelLexidash = Add<platform::Label>("LabelLexidash");
  LabelLexidash->SetTextSize(80);
  LabelLexidash->SetBounds(25, 0, 381, 84);
  LabelLexidash->SetText("Lexidash");
  LabelLexidash->SetTextFont("Times New Roman");
  LabelLexidash->SetUnderline(true);
  LabelLexidash->SetTextAlign(platform::kAlignLeft);
  LabelLexidash->SetTextColor(Color::Hex(0xFFE505));
  LabelLexidash->MouseDown = [this](int x, int y) { return LabelLexidash_MouseDown(x, y); };

  ButtonProfile = Add<platform::BevelButton>("ButtonProfile");
  ButtonProfile->SetBounds(430, 590, 200, 35);
  ButtonProfile->SetCaption("Profile");
  ButtonProfile->SetTextFont("System");
  ButtonProfile->Action = [this] { ButtonProfile_Action(); };

  LabelStudentScore = Add<platform::Label>("LabelStudentScore");
  LabelStudentScore->SetTextSize(30);
  LabelStudentScore->SetBounds(454, 37, 360, 40);
  LabelStudentScore->SetText("Student Score: 1250");
  LabelStudentScore->SetTextFont("Times New Roman");
  LabelStudentScore->SetTextAlign(platform::kAlignCenter);
  LabelStudentScore->SetTextColor(Color::Hex(0xFFE900));
}

void ScoreWindow::Event_Open() {
  using namespace ModuleLX2;
  using LexidashModule::StudentName;
  using LexidashModule::StudentScore;

  SetBackColor(Color::RGB(0, 0, 200, 0));
  myDate = std::make_unique<platform::Date>(platform::Date::Now());
  // The title becomes the current year, read from myDate, which InsertScore2 also writes as the
  // row's date.
  ScoreWindow::Instance()->SetTitle(Text::number(myDate->Year()));
  LabelStudentScore->SetText(Text::number(StudentScore));

  OpenDBLX();

  // Read while the connection from OpenDBLX is fresh; InsertScore2 tries again if this fails.
  nextIdxKnown_ = ReadNextIdx();

  // A score of 0 or less is never stored, so the window can be opened just to list the student's
  // rows.
  if (StudentScore > 0) InsertScore2();

  if (StudentScore > 2000) Sounds::Play(Sounds::Chimes());

  DataList->SetColumnCount(5);
  DataList->SetTextSize(15);
  DataList->SetTextFont("Times New Roman");
  DataList->SetHasHeading(true);
  for (int c = 0; c < 5; ++c) DataList->SetHeading(c, kHeadings[c]);
  DataList->SetColumnWidths(kColumnWidths);
  DataList->DeleteAllRows();

  // Row n carries its rank n in cell 0; each pass copies the current row of rs and then moves on,
  // RSCount times.
  rs = db->SQLSelect(kStudentListSql, {StudentName});
  RSCount = rs->RecordCount();
  for (int n = 1; n <= RSCount; ++n) {
    DataList->AddRow(Text::number(n));
    const int row = DataList->LastIndex();
    DataList->SetCell(row, 1, rs->IdxField(kColName).StringValue());
    DataList->SetCell(row, 2, rs->IdxField(kColGame).StringValue());
    DataList->SetCell(row, 3, rs->IdxField(kColScore).StringValue());
    DataList->SetCell(row, 4, rs->IdxField(kColDate).StringValue());
    rs->MoveNext();
  }

  if (StudentScore <= 0) {
    if (DataList->ListCount() > 0) DataList->SetListIndex(0);
  } else {
    SelectedStatus = 0;
    int lastMatch = 0;
    const Text score = Text::number(StudentScore);
    const Text date = myDate->SQLDateTime();
    // Example: new score 1500 on rows 2 and 17, with only row 17 dated now. Row 17 is selected,
    // lastMatch is 17, and the list scrolls to row 10.
    for (int row = 0; row < DataList->ListCount(); ++row) {
      if (DataList->Cell(row, kCellScore) == score) {
        // Only the first row matching both score and date text is selected; later score matches
        // still move lastMatch.
        if (DataList->Cell(row, kCellDate) == date && SelectedStatus == 0) {
          DataList->SetListIndex(row);
          SelectedStatus = 1;
        }
        lastMatch = row;
      }
    }
    if (lastMatch > 14) DataList->SetScrollPosition(lastMatch - 7);
    // Only a score that was stored and found is celebrated.
    if (DataList->ListCount() > 15 && SelectedStatus == 1) {
      // Tada when the last row with the new score is among the first ten, Chimes otherwise.
      Sounds::Play(lastMatch < 10 ? Sounds::Tada() : Sounds::Chimes());
    }
  }

  ButtonPlayAgain->SetFocus();
  db->Close();
  // Cleared last, so opening this window again does not store the same game twice.
  StudentScore = 0;
}

// Returns false, leaving NextIdx as it was, when the select reports an error.
bool ScoreWindow::ReadNextIdx() {
  using namespace ModuleLX2;
  rs = db->SQLSelect(kLastRecordSql);
  if (db->Error()) return false;
  rs->MoveFirst();
  const int64_t lastIdx = rs->Field("Idx").IntegerValue();
  // Example: last Idx 41 gives NextIdx 42; a last Idx at or above the int32_t maximum gives that
  // maximum.
  NextIdx = static_cast<int32_t>(std::min<int64_t>(lastIdx + 1, std::numeric_limits<int32_t>::max()));
  return true;
}

void ScoreWindow::InsertScore2() {
  using namespace ModuleLX2;
  using namespace LexidashModule;

  // A null db or a failed Connect shows a message and stores nothing.
  if (!db || !db->Connect()) {
    platform::MsgBox("Cound not connect to dblx database...");
    return;
  }
  // The file could not be read when the window opened but can be now: the
  // new row's number comes from the table as it is, never a guessed 1.
  if (!nextIdxKnown_) nextIdxKnown_ = ReadNextIdx();
  if (!nextIdxKnown_) {
    platform::MsgBox(
        "Lexidash was prevented from saving this score...Tallbrook folder (and contents) must "
        "be Read AND Write");
    return;
  }
  // Example: GameType Auditory and GameLevel 3 give Auditory Level 3, the same text ProfileWindow
  // queries by.
  GameTypeLevel = GameType + " Level " + Text::number(GameLevel);

  // The record lives in ModuleLX2::rec; its Date column reads *myDate, so Event_Open must have set
  // it first.
  rec = std::make_unique<platform::DatabaseRecord>();
  rec->SetIntegerColumn("Idx", NextIdx);
  rec->SetColumn("Name", StudentName);
  rec->SetColumn("Game", GameTypeLevel);
  rec->SetIntegerColumn("Score", StudentScore);
  rec->SetDateColumn("Date", *myDate);

  bool saved = false;
  // A commit follows only an insert without error, and only once. Example: errors on the first two
  // inserts and success on the third give one commit and end the loop.
  for (int attempt = 1; attempt <= kInsertAttempts; ++attempt) {
    db->InsertRecord("Scores", *rec);
    if (!db->Error()) {
      saved = db->Commit();
      // A commit that failed leaves nothing half-stored.
      if (!saved) db->Rollback();
      break;
    }
  }
  // Reached when all eleven inserts reported errors or the commit failed.
  if (!saved) {
    platform::MsgBox(
        "Lexidash was prevented from saving this score...Tallbrook folder (and contents) must "
        "be Read AND Write");
  }
}

// Each navigation handler clears StudentScore before leaving, so the next opening of this window
// stores nothing unless a new game sets it.
void ScoreWindow::ButtonPlayAgain_Action() {
  Sounds::Play(Sounds::Click());
  LexidashModule::StudentScore = 0;
  MainMenuWindow::Instance()->Show();
  Close();
}

void ScoreWindow::ButtonNew_Action() {
  Sounds::Play(Sounds::Click());
  LexidashModule::StudentScore = 0;
  LoginWindow::Instance()->Show();
  Close();
}

void ScoreWindow::BevelButtonQuit_Action() {
  Sounds::Play(Sounds::Click());
  platform::Quit(0);
}

bool ScoreWindow::LabelLexidash_MouseDown(int x, int y) {
  (void)x;
  (void)y;
  Sounds::Play(Sounds::Click());
  platform::Quit(0);
  return false;
}

void ScoreWindow::ButtonProfile_Action() {
  Sounds::Play(Sounds::Click());
  LexidashModule::StudentScore = 0;
  ProfileWindow::Instance()->Show();
  Close();
}
