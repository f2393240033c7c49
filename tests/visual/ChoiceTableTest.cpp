// The picture choice table: its shape (rows, words, the pictures it names and
// how they are shared), that every word a level shows has its row, the rows
// that need care ("big", "I", "don't", "good-bye", "paper", "May"), words
// without a row, and a picture file that is missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <array>
#include <map>
#include <set>

#include "VisualFixture.h"
#include "games/visual/VisualPictures.h"
#include "platform/Dispatch.h"

namespace visual_test {
namespace {

using VisualPictures::PictureItem;
using VisualPictures::RowAt;
using VisualPictures::RowOf;

// The name of every picture item, by its accessor.
const std::map<PictureItem, QString>& ItemNames() {
  static const std::map<PictureItem, QString> names = {
#define PICTURE_ITEM(name, file) {&Pictures::name, #name},
#include "media/PictureItems.def"
#undef PICTURE_ITEM
  };
  return names;
}

QString NameOf(PictureItem item) {
  auto it = ItemNames().find(item);
  return it == ItemNames().end() ? QString() : it->second;
}

using Names = std::array<QString, 4>;

Names NamesOf(const VisualPictures::Row& row) {
  return {NameOf(row.pictures[0]), NameOf(row.pictures[1]), NameOf(row.pictures[2]),
          NameOf(row.pictures[3])};
}

TEST(ChoiceTable, HoldsTwoHundredFiftyFiveDifferentWords) {
  ASSERT_EQ(VisualPictures::kRowCount, 255);
  QSet<QString> folded;
  for (int i = 0; i < VisualPictures::kRowCount; ++i) {
    const QString word = RowAt(i).word;
    folded.insert(word.toLower());
    EXPECT_EQ(RowOf(word), &RowAt(i)) << word.toStdString();
    for (QChar c : word) {
      const bool letter = c >= 'a' && c <= 'z';
      const bool allowed = letter || (word == "I" && c == 'I') || (word == "May" && c == 'M') ||
                           (word == "don't" && c == '\'') || (word == "good-bye" && c == '-');
      EXPECT_TRUE(allowed) << word.toStdString();
    }
  }
  EXPECT_EQ(folded.size(), 255) << "the words differ also when letter case is ignored";
}

// How the 287 pictures the table names are shared among its rows.
TEST(ChoiceTable, NamesTwoHundredEightySevenPicturesOfTheCatalogue) {
  std::set<QString> all, matching, other;
  std::map<Names, QStringList> byPictures;
  for (int i = 0; i < VisualPictures::kRowCount; ++i) {
    const VisualPictures::Row& row = RowAt(i);
    const Names names = NamesOf(row);
    for (int c = 0; c < 4; ++c) {
      ASSERT_FALSE(names[c].isEmpty()) << row.word << " canvas " << c + 1;
      EXPECT_GE(Pictures::IndexOf(names[c]), 0) << names[c].toStdString();
      all.insert(names[c]);
      (c == 0 ? matching : other).insert(names[c]);
    }
    const std::set<QString> distinct(names.begin(), names.end());
    if (QString(row.word) == "big") {
      EXPECT_EQ(names, (Names{"BigDog201", "Little200", "Little200", "Little200"}));
    } else {
      EXPECT_EQ(distinct.size(), 4u) << row.word;
    }
    byPictures[names] << row.word;
  }
  EXPECT_EQ(all.size(), 287u);
  EXPECT_EQ(matching.size(), 219u);
  EXPECT_EQ(other.size(), 223u);
  std::set<QString> both;
  for (const QString& m : matching)
    if (other.count(m)) both.insert(m);
  EXPECT_EQ(both.size(), 155u);
  EXPECT_TRUE(other.count("WoodenNine") && !matching.count("WoodenNine"));

  // The 13 catalogue pictures the table never names: buttons, help, levels.
  QStringList unnamed;
  for (int i = 0; i < Pictures::ItemCount(); ++i)
    if (!all.count(Pictures::ItemName(i))) unnamed << Pictures::ItemName(i);
  EXPECT_EQ(unnamed.size(), 13) << unnamed.join(' ').toStdString();
  for (const QString& n : unnamed)
    EXPECT_TRUE(n.startsWith("Button") || n.startsWith("Level") || n == "Help75")
        << n.toStdString();

  // Eight pairs of words share all four pictures in the same order.
  EXPECT_EQ(byPictures.size(), 247u);
  std::set<QStringList> pairs;
  for (auto& [names, words] : byPictures)
    if (words.size() > 1) pairs.insert(words);
  const std::set<QStringList> expected = {
      {"best", "first"}, {"funny", "laugh"}, {"give", "got"},   {"had", "has"},
      {"he", "him"},     {"little", "small"}, {"me", "myself"}, {"us", "we"}};
  EXPECT_EQ(pairs, expected);
}

// Every word that a level shows, spelled as the word list holds it, has
// its row.
TEST(ChoiceTable, EveryWordALevelShowsHasItsRow) {
  LexidashModule::LoadVisualWords();
  const std::pair<int, int> ranges[] = {{1, 36},    {51, 86},   {101, 130}, {151, 180},
                                        {201, 230}, {251, 295}, {301, 345}};
  QSet<QString> shown;
  for (auto [lo, hi] : ranges) {
    for (int slot = lo; slot <= hi; ++slot) {
      const QString word = LexidashModule::W[slot];
      const VisualPictures::Row* row = RowOf(word);
      ASSERT_NE(row, nullptr) << "slot " << slot << " " << word.toStdString();
      EXPECT_EQ(QString(row->word), word) << "slot " << slot;
      shown.insert(word);
    }
  }
  EXPECT_EQ(shown.size(), 239);
}

// Through the window: the word of a turn sets the four canvases.
class ChoiceTest : public VisualTest {
 protected:
  // Shows this word as the first word of a game (slot 1).
  VisualWindow* ShowWord(const QString& word) {
    VisualWindow* w = Open(1, {1, 1});
    LM::W[1] = word;
    testsupport::Advance(kFirstWordMs);
    EXPECT_EQ(LM::ThisWord, word);
    return w;
  }
  void ExpectPictures(VisualWindow* w, const Names& names) {
    for (int c = 0; c < 4; ++c) {
      platform::Canvas* canvas = AllPictures(w)[c];
      EXPECT_NE(canvas->Backdrop(), nullptr) << canvas->Name().toStdString();
      EXPECT_EQ(canvas->Backdrop(), PictureOf(names[c]))
          << canvas->Name().toStdString() << " should show " << names[c].toStdString();
    }
  }
};

TEST_F(ChoiceTest, TheRowsThatNeedCare) {
  struct Case {
    const char* word;
    Names pictures;
  };
  const Case cases[] = {
      {"apple", {"Apple200", "Egg200", "Corn200", "Banana200"}},
      {"big", {"BigDog201", "Little200", "Little200", "Little200"}},
      {"I", {"I201", "A201", "E201", "U201"}},
      {"a", {"A200", "I200", "Q200", "Z200"}},
      {"don't", {"Dont200", "Yes200", "Around200", "Go200"}},
      {"good-bye", {"Goodbye200", "Where200", "Cloud200", "What200"}},
      {"paper", {"paper200", "Ring200", "Driftwood200", "Water200"}},
      {"may", {"May200", "Infinity200", "Soon200", "Good200"}},
      {"MAY", {"May200", "Infinity200", "Soon200", "Good200"}},
      {"no", {"No201", "Yes200", "Help200", "Time200"}},
      {"he", {"Brother200", "Sister200", "Went200", "What200"}},
      {"him", {"Brother200", "Sister200", "Went200", "What200"}},
      {"his", {"Brother200", "Sister200", "Mother200", "Pretty200"}},
      {"brother", {"Brother200", "Sister200", "Dad200", "Mom200"}},
      {"ten", {"WoodenTen", "WoodenSix", "WoodenSeven", "WoodenNine"}},
      {"you", {"You200", "Me200", "Tree200", "Fish200"}},
  };
  std::vector<QString> items;
  for (const Case& c : cases) items.insert(items.end(), c.pictures.begin(), c.pictures.end());
  WithPictures(items);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    VisualWindow* w = ShowWord(c.word);
    ExpectPictures(w, c.pictures);
    EXPECT_EQ(w->CorrectWord->GetText(), c.word) << "the word is shown as the slot holds it";
    // The same word again sets the same pictures.
    w->SelectVisualPictures();
    ExpectPictures(w, c.pictures);
    CloseGame(w);
  }
}

// A word without a row leaves the canvases as they were: the pictures of
// the word before it.
TEST_F(ChoiceTest, AWordWithoutARowChangesNothing) {
  WithPictures({"Apple200", "Egg200", "Corn200", "Banana200"});
  const Names apple = {"Apple200", "Egg200", "Corn200", "Banana200"};
  for (const char* word : {"", "dont", "goodbye", "good bye", "don't ", "the", "Santa Claus"}) {
    SCOPED_TRACE(word);
    VisualWindow* w = OpenAtFirstWord(1, {1, 1});
    LM::W[8] = word;
    Click(w->Picture1);
    testsupport::Advance(kNextWordMs);
    EXPECT_EQ(LM::ThisWord, word);
    EXPECT_EQ(w->CorrectWord->GetText(), word);
    ExpectPictures(w, apple);
    for (platform::Canvas* c : AllPictures(w)) EXPECT_TRUE(c->Visible());
    CloseGame(w);
  }
}

// A picture whose file is missing or is no picture leaves just its canvas
// blank; the game goes on.
TEST_F(ChoiceTest, AMissingPictureLeavesItsCanvasBlank) {
  WithGameSounds();
  WithPictures({"Apple200", "Corn200"});
  folder_->WriteResource(Pictures::ItemFileName(Pictures::IndexOf("Banana200")), "not a picture");
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  EXPECT_EQ(w->Picture1->Backdrop(), PictureOf("Apple200"));
  EXPECT_NE(w->Picture1->Backdrop(), nullptr);
  EXPECT_EQ(w->Picture2->Backdrop(), nullptr);
  EXPECT_EQ(w->Picture3->Backdrop(), PictureOf("Corn200"));
  EXPECT_NE(w->Picture3->Backdrop(), nullptr);
  EXPECT_EQ(w->Picture4->Backdrop(), nullptr);
  for (platform::Canvas* c : AllPictures(w)) EXPECT_TRUE(c->Visible());
  EXPECT_TRUE(platform::UnhandledErrors().empty());

  platform::SoundJournal::Clear();
  Click(w->Picture2);  // a blank canvas is still a wrong picture
  EXPECT_EQ(Played(), QStringList({"Click"}));
  EXPECT_EQ(LM::VHelpNum, 1);
  Click(w->Picture1);
  EXPECT_EQ(LM::VisualCount, 1);
}

// With the generated media every row shows four real 200 x 200 pictures.
TEST_F(ChoiceTest, EveryRowShowsFourPicturesOfTheGeneratedMedia) {
  const QString built = testsupport::BuiltTree() + "/Resources";
  if (testsupport::BuiltTree().isEmpty() || !QDir(built).exists())
    GTEST_SKIP() << "no generated media in this build";
  QDir(folder_->Resources()).removeRecursively();
  ASSERT_TRUE(QFile::link(built, folder_->Resources()));
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  for (int i = 0; i < VisualPictures::kRowCount; ++i) {
    const VisualPictures::Row& row = RowAt(i);
    LM::ThisWord = row.word;
    w->SelectVisualPictures();
    const Names names = NamesOf(row);
    for (int c = 0; c < 4; ++c) {
      auto pic = AllPictures(w)[c]->Backdrop();
      ASSERT_NE(pic, nullptr) << row.word << " " << names[c].toStdString();
      EXPECT_EQ(pic, PictureOf(names[c])) << row.word;
      EXPECT_EQ(pic->Width(), 200) << names[c].toStdString();
      EXPECT_EQ(pic->Height(), 200) << names[c].toStdString();
    }
  }
}

}  // namespace
}  // namespace visual_test
