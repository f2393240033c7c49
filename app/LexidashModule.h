#pragma once
// The shared module: the game state that every window reads and writes.
// Plain module-level properties; no accessors, no checks.
#include <cstdint>

#include "platform/Text.h"

namespace LexidashModule {

using platform::Text;

extern Text StudentName;
extern int32_t RNum;
extern int32_t RNum2;
extern Text ThisWord;
extern Text Version;
extern int32_t HelpNumber;
extern Text GameType;
extern int32_t HTNum;
extern int32_t GameLevel;
extern int32_t RSGNum;
extern int32_t StudentScore;
extern int32_t WBTNum;
extern int32_t VSTNum;
extern int32_t LSTNum;
extern int32_t TimeRemaining;
extern int32_t AuditoryCount;
extern int32_t VisualCount;
extern Text TimeString;
extern Text GameTypeLevel;
extern Text FirstLetter;
extern int32_t VHelpNum;
extern int32_t BonusTime;
extern int32_t SelectionStatus;

// The word slots W1..W352: W[1] is W1. W[0] is unused.
constexpr int kWordSlots = 352;
extern Text W[kWordSlots + 1];

// Clears the per-game counters (run each time the main menu opens).
void ResetVariables();

// Word lists and pronunciation (words/).
void LoadAuditoryWords();
void LoadVisualWords();
void SayThisWord();
void SayFirstLetter();

// Start-up and exit passes of this module's properties.
void Initialize();
void Finalize();

}  // namespace LexidashModule
