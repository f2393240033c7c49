// The word choice table: the three wrong-choice slots of each of the 350 rows,
// and the words a round shows with the auditory word list in the slots.
#include <gtest/gtest.h>

#include <set>

#include "AuditoryFixture.h"
#include "games/auditory/AuditoryChoices.h"

namespace auditory_test {
namespace {

using AuditoryChoices::RowOf;

// The runs of rows that share their offsets, each given by its rows and the
// three wrong-choice slots of its first row.
struct RunCase {
  // Rows first to last, inclusive; the slots are those of row first, and each later row of the run
  // adds its distance from first to all three.
  int first, last;
  int slot1, slot2, slot3;
};

// Listed in row order with no gap, from row 1 to row 350. For {1, 19, 3, 5, 7}, row 4 is 3 rows
// past the start, so its slots are 6, 8 and 10.
const RunCase kRunCases[] = {
    {1, 19, 3, 5, 7},         {20, 20, 22, 23, 25},     {21, 24, 23, 25, 27},
    {25, 25, 27, 29, 1},      {26, 28, 32, 38, 4},      {29, 34, 35, 1, 7},
    {35, 37, 1, 7, 13},       {38, 50, 4, 30, 16},      {51, 93, 53, 55, 57},
    {94, 95, 96, 98, 60},     {96, 98, 98, 50, 62},     {99, 100, 71, 53, 65},
    {101, 119, 103, 105, 107}, {120, 120, 122, 123, 125}, {121, 125, 123, 125, 127},
    {126, 126, 132, 138, 140}, {127, 128, 133, 139, 135}, {129, 129, 135, 139, 147},
    {130, 131, 136, 142, 148}, {132, 132, 138, 141, 144}, {133, 133, 139, 145, 121},
    {134, 134, 140, 136, 142}, {135, 135, 141, 147, 123}, {136, 136, 142, 148, 145},
    {137, 137, 143, 149, 125}, {138, 139, 144, 130, 126}, {140, 140, 146, 132, 148},
    {141, 141, 147, 133, 129}, {142, 143, 148, 134, 120}, {144, 150, 110, 136, 122},
    {151, 179, 163, 155, 167}, {180, 181, 192, 184, 166}, {182, 193, 164, 186, 188},
    {194, 195, 176, 198, 160}, {196, 197, 198, 150, 162}, {198, 200, 170, 152, 164},
    {201, 206, 204, 207, 210}, {207, 219, 210, 216, 213}, {220, 220, 223, 228, 225},
    {221, 225, 224, 230, 227}, {226, 226, 233, 238, 244}, {227, 231, 233, 239, 245},
    {232, 234, 238, 244, 210}, {235, 237, 201, 247, 213}, {238, 243, 244, 230, 216},
    {244, 250, 210, 236, 222}, {251, 283, 263, 255, 267}, {284, 287, 296, 288, 260},
    {288, 290, 260, 292, 254}, {291, 291, 263, 255, 297}, {292, 295, 264, 296, 258},
    {296, 300, 268, 250, 262}, {301, 319, 303, 305, 307}, {320, 320, 322, 323, 325},
    {321, 324, 323, 325, 327}, {325, 325, 327, 329, 301}, {326, 328, 332, 338, 304},
    {329, 334, 335, 301, 307}, {335, 337, 301, 307, 313}, {338, 350, 304, 330, 316},
};

TEST(ChoiceTable, EveryRowFollowsItsRun) {
  // Each run must start one past the previous run's last row, so a gap or an overlap fails at
  // once; after the last run the counter must reach 351, which means rows 1 to 350 are all
  // covered.
  int expectedFirst = 1;
  for (const RunCase& run : kRunCases) {
    ASSERT_EQ(run.first, expectedFirst) << "the runs must cover the rows in order";
    for (int n = run.first; n <= run.last; ++n) {
      // For {51, 93, 53, 55, 57}, row 60 has shift 9 and expects 62, 64 and 66.
      const int shift = n - run.first;
      auto row = RowOf(n);
      ASSERT_TRUE(row.has_value()) << "row " << n;
      EXPECT_EQ(row->wrong1, run.slot1 + shift) << "row " << n;
      EXPECT_EQ(row->wrong2, run.slot2 + shift) << "row " << n;
      EXPECT_EQ(row->wrong3, run.slot3 + shift) << "row " << n;
    }
    expectedFirst = run.last + 1;
  }
  EXPECT_EQ(expectedFirst, 351);
}

TEST(ChoiceTable, IrregularRows) {
  // Literal slots for single rows, checked without the run arithmetic; rows 50 and 350 end their
  // runs and equal row 38 plus 12 and row 338 plus 12.
  const RunCase rows[] = {
      {20, 20, 22, 23, 25},     {50, 50, 16, 42, 28},     {96, 96, 98, 50, 62},
      {120, 120, 122, 123, 125}, {220, 220, 223, 228, 225}, {226, 226, 233, 238, 244},
      {227, 227, 233, 239, 245}, {291, 291, 263, 255, 297}, {320, 320, 322, 323, 325},
      {350, 350, 316, 342, 328},
  };
  for (const RunCase& r : rows) {
    auto row = RowOf(r.first);
    ASSERT_TRUE(row.has_value()) << "row " << r.first;
    EXPECT_EQ(row->wrong1, r.slot1) << "row " << r.first;
    EXPECT_EQ(row->wrong2, r.slot2) << "row " << r.first;
    EXPECT_EQ(row->wrong3, r.slot3) << "row " << r.first;
  }
}

TEST(ChoiceTable, NumbersOutsideTheRowsHaveNoRow) {
  // Only 1 to 350 have rows; zero, negatives and anything past 350 give an empty optional.
  for (int n : {-1, 0, 351, 352, 1000}) EXPECT_FALSE(RowOf(n).has_value()) << n;
}

TEST(ChoiceTable, WrongSlotsDifferAndStayInTheirBlock) {
  for (int n = 1; n <= AuditoryChoices::kRows; ++n) {
    auto row = RowOf(n);
    ASSERT_TRUE(row.has_value()) << "row " << n;
    // A set of the row and its three slots has four members only if all four numbers differ.
    std::set<int> distinct = {n, row->wrong1, row->wrong2, row->wrong3};
    EXPECT_EQ(distinct.size(), 4u) << "row " << n;

    // Rows fall in blocks of 50: row 96 gives (95 / 50) x 50 + 1 = 51, so its block is 51 to 100.
    const int blockFirst = (n - 1) / 50 * 50 + 1;
    auto inBlock = [&](int s) { return s >= blockFirst && s <= blockFirst + 49; };
    EXPECT_TRUE(inBlock(row->wrong1)) << "row " << n;
    EXPECT_TRUE(inBlock(row->wrong3)) << "row " << n;
    // Rows 96, 196 and 296 are the only ones whose second slot lies outside their block, on the
    // last row of the block before: 50, 150 and 250.
    if (n == 96 || n == 196 || n == 296) {
      EXPECT_EQ(row->wrong2, blockFirst - 1) << "row " << n << " borrows the block before's last slot";
    } else {
      EXPECT_TRUE(inBlock(row->wrong2)) << "row " << n;
    }
  }
}

TEST(ChoiceTable, EveryRowShowsFourDifferentWords) {
  // The word list must be loaded before W is indexed by row and slot numbers.
  LM::LoadAuditoryWords();
  for (int n = 1; n <= AuditoryChoices::kRows; ++n) {
    auto row = RowOf(n);
    ASSERT_TRUE(row.has_value());
    const QString words[4] = {LM::W[n], LM::W[row->wrong1], LM::W[row->wrong2], LM::W[row->wrong3]};
    for (int i = 0; i < 4; ++i) {
      EXPECT_FALSE(words[i].isEmpty()) << "row " << n;
      // No word is empty, and no two of the four compare equal under platform::TextEqual, so a
      // round never shows the same choice twice.
      for (int j = i + 1; j < 4; ++j)
        EXPECT_FALSE(platform::TextEqual(words[i], words[j]))
            << "row " << n << " shows \"" << words[i].toStdString() << "\" twice";
    }
  }
}

// SelectNextWord on a real window sets the word and the four label texts.
class SelectNextWordTest : public AuditoryTest {};

TEST_F(SelectNextWordTest, SetsTheWordAndItsChoicesFromTheRow) {
  struct Case {
    int rnum;
    const char* word;
    const char* wrong1;
    const char* wrong2;
    const char* wrong3;
  };
  // Rows 1, 96 and 350 use slots 3, 5, 7; 98, 50, 62; and 316, 342, 328: the first row, a row that
  // borrows from the block before, and the last row.
  const Case cases[] = {
      {1, "ran", "big", "for", "out"},
      {96, "pretty", "cat", "dog", "must"},
      {350, "people", "ground", "watch", "rabbit"},
  };
  // Level 1 with one scripted draw; the loop then sets the word number itself before each call.
  AuditoryWindow* w = Open(1, {1});
  for (const Case& c : cases) {
    LM::RNum = c.rnum;
    w->SelectNextWord();
    EXPECT_EQ(LM::ThisWord, c.word) << c.rnum;
    EXPECT_EQ(w->CorrectWord->GetText(), c.word) << c.rnum;
    EXPECT_EQ(w->WrongWord1->GetText(), c.wrong1) << c.rnum;
    EXPECT_EQ(w->WrongWord2->GetText(), c.wrong2) << c.rnum;
    EXPECT_EQ(w->WrongWord3->GetText(), c.wrong3) << c.rnum;
    EXPECT_EQ(LM::RNum, c.rnum) << "the word number is not moved";
  }
}

TEST_F(SelectNextWordTest, ANumberWithoutARowChangesNothing) {
  AuditoryWindow* w = Open(1, {1});
  // Row 1 first fills the word and the labels; the numbers 0 and 351, which have no row, must
  // leave them as row 1 set them.
  LM::RNum = 1;
  w->SelectNextWord();
  for (int n : {0, 351}) {
    LM::RNum = n;
    w->SelectNextWord();
    EXPECT_EQ(LM::ThisWord, "ran") << n;
    EXPECT_EQ(w->CorrectWord->GetText(), "ran") << n;
    EXPECT_EQ(w->WrongWord3->GetText(), "out") << n;
  }
}

}  // namespace
}  // namespace auditory_test
