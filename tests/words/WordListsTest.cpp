// The two word lists and how they fill the word slots.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <vector>

#include "app/LexidashModule.h"

namespace {

using LexidashModule::kWordSlots;
using LexidashModule::W;

// Index i of the result holds W[i+1]; slot 0 is left out, so the first entry is W1.
QStringList Slots() {
  QStringList all;
  for (int n = 1; n <= kWordSlots; ++n) all << W[n];
  return all;
}

struct SlotText {
  int slot;
  const char* text;
};

TEST(AuditoryWords, FillEverySlotWithItsText) {
  LexidashModule::LoadAuditoryWords();
  const std::vector<SlotText> expected = {
      {1, "ran"},   {5, "for"},        {46, "I"},      {48, "boy"},
      {50, "dog"},  {64, "pretty"},    {96, "pretty"}, {97, "dog"},
      {118, "his"}, {162, "don't"},    {250, "food"},  {269, "dog"},
      {314, "good-bye"}, {350, "people"}, {351, "Santa Claus"}, {352, "Christmas"}};
  for (const auto& e : expected) EXPECT_EQ(W[e.slot], e.text) << "W" << e.slot;
  // Every slot from 1 to kWordSlots is filled, and slot 0 stays empty.
  for (int n = 1; n <= kWordSlots; ++n) EXPECT_FALSE(W[n].isEmpty()) << "W" << n;
  EXPECT_TRUE(W[0].isEmpty());
}

TEST(VisualWords, FillEverySlotWithItsText) {
  LexidashModule::LoadVisualWords();
  const std::vector<SlotText> expected = {
      {1, "apple"}, {5, "a"},         {7, "I"},        {35, "dog"},
      {36, "bee"},  {118, "he"},      {162, "don't"},  {228, "eleven"},
      {350, "good-bye"}, {351, "Santa Claus"}, {352, "Christmas"}};
  for (const auto& e : expected) EXPECT_EQ(W[e.slot], e.text) << "W" << e.slot;
  for (int n = 1; n <= kWordSlots; ++n) EXPECT_FALSE(W[n].isEmpty()) << "W" << n;
}

// Loading one list must overwrite every slot of the other and give the same slots each time, even
// when the same list is loaded twice in a row.
TEST(WordLists, EachLoadReplacesEverySlot) {
  LexidashModule::LoadVisualWords();
  const QStringList visual = Slots();
  LexidashModule::LoadAuditoryWords();
  const QStringList auditory = Slots();
  EXPECT_EQ(auditory[0], "ran");

  LexidashModule::LoadVisualWords();
  EXPECT_EQ(Slots(), visual);
  LexidashModule::LoadVisualWords();
  EXPECT_EQ(Slots(), visual);
  LexidashModule::LoadAuditoryWords();
  EXPECT_EQ(Slots(), auditory);
}

TEST(WordLists, DistinctTextsAndTheWordsOnlyOneListHolds) {
  LexidashModule::LoadAuditoryWords();
  const QStringList a = Slots();
  LexidashModule::LoadVisualWords();
  const QStringList v = Slots();
  const QSet<QString> as(a.begin(), a.end()), vs(v.begin(), v.end());
  // 320 distinct texts in each list. The union is 322 because each list holds exactly two texts
  // the other lacks.
  EXPECT_EQ(as.size(), 320);
  EXPECT_EQ(vs.size(), 320);
  EXPECT_EQ(QSet<QString>(as).unite(vs).size(), 322);
  EXPECT_EQ(QSet<QString>(vs).subtract(as), (QSet<QString>{"bee", "eleven"}));
  EXPECT_EQ(QSet<QString>(as).subtract(vs), (QSet<QString>{"for", "his"}));
  // Within one block only "pretty" stands twice (W64 and W96 of block 2).
  for (const QStringList* list : {&a, &v}) {
    // Blocks are 50 slots: block b from 0 covers list indices 50*b to 50*b+49, so index 63 is W64
    // and lies in the second block.
    for (int block = 0; block < 7; ++block) {
      const QStringList texts = list->mid(block * 50, 50);
      const QSet<QString> distinct(texts.begin(), texts.end());
      EXPECT_EQ(distinct.size(), block == 1 ? 49 : 50) << "block " << block + 1;
    }
    EXPECT_EQ(list->at(63), "pretty");
    EXPECT_EQ(list->at(95), "pretty");
  }
}

// Slots holding the same text in both lists, per block: a transposed or
// mistyped word in either list shows here.
TEST(WordLists, SameTextInTheSameSlotPerBlock) {
  LexidashModule::LoadAuditoryWords();
  const QStringList a = Slots();
  LexidashModule::LoadVisualWords();
  const QStringList v = Slots();
  // How many slots of each block hold the same text in both lists.
  const int expected[] = {15, 30, 26, 39, 39, 44, 40};
  for (int block = 0; block < 7; ++block) {
    int same = 0;
    for (int i = block * 50; i < block * 50 + 50; ++i) same += a[i] == v[i];
    EXPECT_EQ(same, expected[block]) << "block " << block + 1;
  }
  // From W351 on both lists must match slot for slot.
  EXPECT_EQ(a.mid(350), v.mid(350));
}

TEST(WordLists, BlocksHoldTheSameTextsApartFromTheNamedOnes) {
  LexidashModule::LoadAuditoryWords();
  const QStringList a = Slots();
  LexidashModule::LoadVisualWords();
  const QStringList v = Slots();
  struct Diff {
    QStringList onlyVisual, onlyAuditory;
  };
  // For each block, the texts found only in the visual block and only in the auditory one. A block
  // with no entry must hold the same texts, in any order.
  const Diff diffs[7] = {{{"apple", "bee"}, {"boy", "for"}}, {}, {{"he"}, {"his"}}, {},
                         {{"eleven"}, {"food"}}, {}, {}};
  for (int block = 0; block < 7; ++block) {
    QStringList ab = a.mid(block * 50, 50), vb = v.mid(block * 50, 50);
    // removeOne drops one occurrence, so a text held twice in a block keeps its second copy for
    // the comparison.
    for (const QString& w : diffs[block].onlyVisual) EXPECT_TRUE(vb.removeOne(w)) << w.toStdString();
    for (const QString& w : diffs[block].onlyAuditory) EXPECT_TRUE(ab.removeOne(w)) << w.toStdString();
    // Sorting removes the order, so what is compared is which texts each block holds.
    ab.sort();
    vb.sort();
    EXPECT_EQ(ab, vb) << "block " << block + 1;
  }
}

TEST(VisualWords, SlotsTheVisualGameUsesHoldDistinctTexts) {
  LexidashModule::LoadVisualWords();
  // How many leading slots of each block the visual game uses; no text may repeat within them.
  const int used[] = {36, 36, 30, 30, 30, 45, 45};
  for (int block = 0; block < 7; ++block) {
    QSet<QString> texts;
    for (int n = block * 50 + 1; n <= block * 50 + used[block]; ++n) texts.insert(W[n]);
    EXPECT_EQ(texts.size(), used[block]) << "block " << block + 1;
  }
}

}  // namespace
