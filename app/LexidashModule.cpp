#include "app/LexidashModule.h"

#include "app/ExitJournal.h"

namespace LexidashModule {

Text StudentName;
int32_t RNum = 1;
int32_t RNum2 = 0;
Text ThisWord;
Text Version = "1.25";
int32_t HelpNumber = 0;
Text GameType;
int32_t HTNum = 0;
int32_t GameLevel = 1;
int32_t RSGNum = 0;
int32_t StudentScore = 0;
int32_t WBTNum = 0;
int32_t VSTNum = 0;
int32_t LSTNum = 0;
int32_t TimeRemaining = 60;
int32_t AuditoryCount = 0;
int32_t VisualCount = 0;
Text TimeString;
Text GameTypeLevel;
Text FirstLetter;
int32_t VHelpNum = 0;
int32_t BonusTime = 0;
int32_t SelectionStatus = 0;

Text W[kWordSlots + 1];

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
  TimeRemaining = 60;
  AuditoryCount = 0;
  VisualCount = 0;
  TimeString = Text();
  GameTypeLevel = Text();
  FirstLetter = Text();
  VHelpNum = 0;
  BonusTime = 0;
  SelectionStatus = 0;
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
  ExitJournal::Record("LexidashModule texts");
}

}  // namespace LexidashModule
