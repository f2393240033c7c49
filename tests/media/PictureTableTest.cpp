// The picture catalogue's table: which items exist and the file each one reads.
#include <gtest/gtest.h>

#include <QSet>
#include <map>

#include "media/PictureCatalogue.h"

namespace {

using platform::Text;

// The only items whose file is not named after the item.
const std::map<QString, QString> kRenamed = {
    {"My200", "My2001.jpg"}, {"Again200", "Around2001.png"}, {"Mother200", "Mom2001.jpg"}};

// Both sets hold lower-cased strings, so two names or two files that differ only in letter case,
// such as "Box200" and "box200", would count once and bring the size below 300.
TEST(PictureTable, HoldsThreeHundredItemsWithDistinctFiles) {
  EXPECT_EQ(Pictures::ItemCount(), 300);
  QSet<QString> names, files;
  for (int i = 0; i < Pictures::ItemCount(); ++i) {
    names.insert(Pictures::ItemName(i).toLower());
    files.insert(Pictures::ItemFileName(i).toLower());
  }
  EXPECT_EQ(names.size(), 300);
  EXPECT_EQ(files.size(), 300);
}

TEST(PictureTable, FilesAreNamedAfterTheirItemsExceptThree) {
  // Every file must end in one of three extensions. The expected counts of 106 png, 191 jpg and 3
  // jpeg add up to the 300 items, so no file can go uncounted.
  int png = 0, jpg = 0, jpeg = 0;
  for (int i = 0; i < Pictures::ItemCount(); ++i) {
    const Text name = Pictures::ItemName(i);
    const Text file = Pictures::ItemFileName(i);
    if (file.endsWith(".png")) ++png;
    else if (file.endsWith(".jpg")) ++jpg;
    else if (file.endsWith(".jpeg")) ++jpeg;
    else ADD_FAILURE() << "unexpected extension: " << file.toStdString();
    // The three items in kRenamed are compared with their whole file name, since their base
    // differs from the item name.
    auto it = kRenamed.find(name);
    if (it != kRenamed.end()) {
      EXPECT_EQ(file, it->second);
    } else {
      // The base is the text before the last dot: "Stone200.jpeg" gives "Stone200", which must
      // equal the item name exactly, letter case included.
      EXPECT_EQ(file.left(file.lastIndexOf('.')), name) << file.toStdString();
    }
  }
  EXPECT_EQ(png, 53 + 53);
  EXPECT_EQ(jpg, 100 + 91);
  EXPECT_EQ(jpeg, 3);
}

TEST(PictureTable, FileNamesLetterForLetter) {
  const std::map<QString, QString> spot = {
      {"paper200", "paper200.jpg"},           {"Boy200", "Boy200.png"},
      {"Box200", "Box200.jpg"},               {"Apple200", "Apple200.jpg"},
      {"WoodenOne", "WoodenOne.png"},         {"WoodenTwenty", "WoodenTwenty.png"},
      {"WoodenFive", "WoodenFive.png"},       {"White200", "White200.png"},
      {"Level1", "Level1.png"},               {"Level7", "Level7.png"},
      {"Button_Auditory200", "Button_Auditory200.png"},
      {"Button_Visual200", "Button_Visual200.png"},
      {"Help75", "Help75.png"},               {"ButtonMenu200", "ButtonMenu200.png"},
      {"ButtonNew200", "ButtonNew200.png"},   {"ButtonQuit200", "ButtonQuit200.png"},
      {"Stone200", "Stone200.jpeg"},          {"Star200", "Star200.jpeg"},
      {"Saturn200", "Saturn200.jpeg"},        {"QuietPlease200", "QuietPlease200.png"},
      {"SquareRoot200", "SquareRoot200.png"}, {"LeftHand200", "LeftHand200.jpg"},
      {"Mom200", "Mom200.jpg"},               {"OldMan200", "OldMan200.jpg"},
      {"Run200", "Run200.png"},               {"Ran200", "Ran200.png"},
      {"Banana200", "Banana200.jpg"},         {"No200", "No200.png"},
      {"No201", "No201.png"},                 {"Nose200", "Nose200.png"},
      {"Ear200", "Ear200.jpg"},               {"Icecream200", "Icecream200.jpg"},
      {"I200", "I200.png"},                   {"I201", "I201.png"},
      {"Dont200", "Dont200.png"}};
  for (const auto& [name, file] : spot) {
    // Each name is looked up by IndexOf first. The ASSERT stops the test on an unknown name, so a
    // negative index never reaches ItemFileName.
    const int i = Pictures::IndexOf(name);
    ASSERT_GE(i, 0) << name.toStdString();
    EXPECT_EQ(Pictures::ItemFileName(i), file);
  }
}

TEST(PictureTable, OnlyPaperBeginsWithASmallLetter) {
  for (int i = 0; i < Pictures::ItemCount(); ++i) {
    const Text name = Pictures::ItemName(i);
    // The two sides agree only when the first character is lower case for "paper200" and upper
    // case for every other name.
    EXPECT_EQ(name.at(0).isLower(), name == "paper200") << name.toStdString();
  }
}

}  // namespace
