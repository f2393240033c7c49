#pragma once
// The word choices of the auditory game: for every word slot W1 to W350, the
// three slots whose words are shown beside it as the wrong choices. Fixed
// data; the same row always gives the same slots.
#include <optional>

namespace AuditoryChoices {

constexpr int kRows = 350;

// The wrong-choice slots of one row, for WrongWord1, WrongWord2, WrongWord3.
struct WrongSlots {
  int wrong1;
  int wrong2;
  int wrong3;
};

// The wrong-choice slots of row n (1 to 350); nothing for any other n.
std::optional<WrongSlots> RowOf(int n);

}  // namespace AuditoryChoices
