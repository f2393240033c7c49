#include "games/auditory/AuditoryChoices.h"

#include <iterator>

namespace AuditoryChoices {
namespace {

// Consecutive rows that share the same three offsets form a run. A wrong
// choice is the row's own slot plus the offset; a negative offset points back
// so that the choices stay inside the row's level block (rows 96, 196 and
// 296 take their second wrong choice from the last slot of the block before).
struct Run {
  int first;
  int last;
  int d1, d2, d3;
};

constexpr Run kRuns[] = {
    // Level 1
    {1, 19, +2, +4, +6},
    {20, 20, +2, +3, +5},
    {21, 24, +2, +4, +6},
    {25, 25, +2, +4, -24},
    {26, 28, +6, +12, -22},
    {29, 34, +6, -28, -22},
    {35, 37, -34, -28, -22},
    {38, 50, -34, -8, -22},
    // Level 2
    {51, 93, +2, +4, +6},
    {94, 95, +2, +4, -34},
    {96, 98, +2, -46, -34},
    {99, 100, -28, -46, -34},
    // Level 3
    {101, 119, +2, +4, +6},
    {120, 120, +2, +3, +5},
    {121, 125, +2, +4, +6},
    {126, 126, +6, +12, +14},
    {127, 128, +6, +12, +8},
    {129, 129, +6, +10, +18},
    {130, 131, +6, +12, +18},
    {132, 132, +6, +9, +12},
    {133, 133, +6, +12, -12},
    {134, 134, +6, +2, +8},
    {135, 135, +6, +12, -12},
    {136, 136, +6, +12, +9},
    {137, 137, +6, +12, -12},
    {138, 139, +6, -8, -12},
    {140, 140, +6, -8, +8},
    {141, 141, +6, -8, -12},
    {142, 143, +6, -8, -22},
    {144, 150, -34, -8, -22},
    // Level 4
    {151, 179, +12, +4, +16},
    {180, 181, +12, +4, -14},
    {182, 193, -18, +4, +6},
    {194, 195, -18, +4, -34},
    {196, 197, +2, -46, -34},
    {198, 200, -28, -46, -34},
    // Level 5
    {201, 206, +3, +6, +9},
    {207, 219, +3, +9, +6},
    {220, 220, +3, +8, +5},
    {221, 225, +3, +9, +6},
    {226, 226, +7, +12, +18},
    {227, 231, +6, +12, +18},
    {232, 234, +6, +12, -22},
    {235, 237, -34, +12, -22},
    {238, 243, +6, -8, -22},
    {244, 250, -34, -8, -22},
    // Level 6
    {251, 283, +12, +4, +16},
    {284, 287, +12, +4, -24},
    {288, 290, -28, +4, -34},
    {291, 291, -28, -36, +6},
    {292, 295, -28, +4, -34},
    {296, 300, -28, -46, -34},
    // Level 7
    {301, 319, +2, +4, +6},
    {320, 320, +2, +3, +5},
    {321, 324, +2, +4, +6},
    {325, 325, +2, +4, -24},
    {326, 328, +6, +12, -22},
    {329, 334, +6, -28, -22},
    {335, 337, -34, -28, -22},
    {338, 350, -34, -8, -22},
};

// The runs cover rows 1 to 350 in order, each row once.
constexpr bool RunsCoverEveryRow() {
  int next = 1;
  for (const Run& r : kRuns) {
    if (r.first != next || r.last < r.first) return false;
    next = r.last + 1;
  }
  return next == kRows + 1;
}
static_assert(RunsCoverEveryRow());

}  // namespace

std::optional<WrongSlots> RowOf(int n) {
  for (const Run& r : kRuns) {
    if (n >= r.first && n <= r.last) return WrongSlots{n + r.d1, n + r.d2, n + r.d3};
  }
  return std::nullopt;
}

}  // namespace AuditoryChoices
