/*
 * Defines the shared game state as plain globals. Initialize gives every property its start value,
 * ResetVariables zeroes the per-game counters between games, and Finalize empties the texts at
 * exit. Any code may read or write these globals at any time, so their values depend on the order
 * of those calls.
 */
#include "app/LexidashModule.h"

#include "app/ExitJournal.h"

namespace LexidashModule {

// Start values are given by Initialize, the start-up pass.
Text StudentName;
int32_t RNum;
int32_t RNum2;
Text ThisWord;
Text Version;
int32_t HelpNumber;
Text GameType;
int32_t HTNum;
int32_t GameLevel;
int32_t RSGNum;
int32_t StudentScore;
int32_t WBTNum;
int32_t VSTNum;
int32_t LSTNum;
int32_t TimeRemaining;
int32_t AuditoryCount;
int32_t VisualCount;
Text TimeString;
Text GameTypeLevel;
Text FirstLetter;
int32_t VHelpNum;
int32_t BonusTime;
int32_t SelectionStatus;

// Holds 353 entries, so W[kWordSlots] is the last slot and W[0] stays unused.
Text W[kWordSlots + 1];

// Touches only counters and TimeString. StudentName, GameType, GameLevel, StudentScore, ThisWord
// and the W slots keep their values.
void ResetVariables() {
  AuditoryCount = 0;
  BonusTime = 0;
  HelpNumber = 0;
  HTNum = 0;
  LSTNum = 0;
  RSGNum = 0;
  TimeRemaining = 0;
  TimeString = Text();
  VHelpNum = 0;
  VisualCount = 0;
  VSTNum = 0;
  WBTNum = 0;
}

void Initialize() {
  StudentName = Text();
  RNum = 1;
  RNum2 = 0;
  ThisWord = Text();
  Version = "1.25";
  HelpNumber = 0;
  GameType = Text();
  HTNum = 0;
  GameLevel = 1;
  RSGNum = 0;
  StudentScore = 0;
  WBTNum = 0;
  VSTNum = 0;
  LSTNum = 0;
  // The start value is 60, whereas ResetVariables sets TimeRemaining to 0.
  TimeRemaining = 60;
  AuditoryCount = 0;
  VisualCount = 0;
  TimeString = Text();
  GameTypeLevel = Text();
  FirstLetter = Text();
  VHelpNum = 0;
  BonusTime = 0;
  SelectionStatus = 0;
  // Empties all 353 entries, including the unused W[0].
  for (auto& w : W) w = Text();
}

void Finalize() {
  // The text properties end empty; the integers keep their last values.
  for (auto& w : W) w = Text();
  StudentName = Text();
  ThisWord = Text();
  Version = Text();
  GameType = Text();
  TimeString = Text();
  GameTypeLevel = Text();
  FirstLetter = Text();
  // Recorded after every text is emptied, so the entry marks the pass as finished.
  ExitJournal::Record("LexidashModule texts");
}

}  // namespace LexidashModule
