// Speaking the current word and its first letter, read back from the sound
// journal (which names each sound by its catalogue item).
#include <gtest/gtest.h>

#include <QSet>
#include <map>

#include "app/LexidashModule.h"
#include "media/MediaFixture.h"
#include "media/SoundCatalogue.h"
#include "platform/Sound.h"

namespace {

using media_test::MediaFolder;
namespace SoundJournal = platform::SoundJournal;
using platform::Text;

// The recording that voices a word: the word with a capital initial, "1"
// added for the words listed, and seven words voiced by another name.
Text ExpectedItem(const Text& word) {
  // Spellings whose recording has another name; "too" shares "To1" with "to", which also gets "1"
  // from the list below.
  static const std::map<QString, QString> other = {
      {"and", "Annd"},   {"bee", "Be"},    {"don't", "Dont"},
      {"good-bye", "Goodbye"}, {"right", "Write"}, {"santa claus", "SantaClaus"},
      {"too", "To1"}};
  // Words whose recording gets "1" after the capital: "picture" becomes "Picture" and then
  // "Picture1".
  static const QSet<QString> withOne = {
      "as", "but", "call", "do", "for", "get", "if", "in", "is", "me",
      "new", "night", "no", "not", "now", "of", "on", "open", "or", "picture",
      "play", "put", "say", "stop", "then", "to", "try", "window", "with"};
  // Lookups use the lower-cased word, so "DON'T" finds "Dont" and "Santa Claus" finds
  // "SantaClaus".
  const Text lower = word.toLower();
  auto it = other.find(lower);
  if (it != other.end()) return it->second;
  // Only the first character is raised, so "christmas" gives "Christmas" and "i" gives "I".
  Text item = lower.left(1).toUpper() + lower.mid(1);
  if (withOne.contains(lower)) item += "1";
  return item;
}

class Pronunciation : public ::testing::Test {
 protected:
  // ThisWord and FirstLetter are shared module state. They are saved here and put back in TearDown
  // so one test's values do not reach the next.
  void SetUp() override {
    media_.AddAllSounds();
    saved_ = LexidashModule::ThisWord;
    savedLetter_ = LexidashModule::FirstLetter;
  }
  void TearDown() override {
    LexidashModule::ThisWord = saved_;
    LexidashModule::FirstLetter = savedLetter_;
  }

  // Speaks `word` and returns the names played by that call.
  std::vector<Text> Say(const Text& word) {
    // Clearing first means the returned list holds only what this one call played.
    SoundJournal::Clear();
    LexidashModule::ThisWord = word;
    LexidashModule::SayThisWord();
    return SoundJournal::Played();
  }
  // Like Say, but plays the first letter, which SayFirstLetter takes from ThisWord.
  std::vector<Text> SayLetter(const Text& word) {
    SoundJournal::Clear();
    LexidashModule::ThisWord = word;
    LexidashModule::SayFirstLetter();
    return SoundJournal::Played();
  }

  MediaFolder media_;
  Text saved_, savedLetter_;
};

using Played = std::vector<Text>;

TEST_F(Pronunciation, WordsFindTheirRecordingWithoutRegardToCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"dog", "Dog"},         {"DOG", "Dog"},           {"door", "Door"},
      {"i", "I"},             {"I", "I"},               {"be", "Be"},
      {"bee", "Be"},          {"Bee", "Be"},            {"to", "To1"},
      {"too", "To1"},         {"right", "Write"},       {"write", "Write"},
      {"and", "Annd"},        {"don't", "Dont"},        {"DON'T", "Dont"},
      {"good-bye", "Goodbye"}, {"Santa Claus", "SantaClaus"},
      {"santa claus", "SantaClaus"}, {"picture", "Picture1"}, {"for", "For1"},
      {"do", "Do1"},          {"go", "Go"},             {"a", "A"},
      {"rain", "Rain"},       {"will", "Will"},         {"christmas", "Christmas"}};
  for (const auto& [word, item] : cases) {
    EXPECT_EQ(Say(word), Played{item}) << word;
  }
}

TEST_F(Pronunciation, TextsOutsideTheTablePlayNothing) {
  const char* const cases[] = {
      "",       "left",   "twelve", "thirteen", "twenty",       "goodbye",
      "good bye", "dont", "dog ",   " dog",     "Santa  Claus", "SantaClaus",
      "ready",  "set",    "go1",    "a1",       "popp",         "d"};
  for (const char* word : cases) {
    // Near misses such as a leading or trailing blank, a doubled blank, or "goodbye" without its
    // hyphen must play nothing and must not throw.
    EXPECT_NO_THROW(EXPECT_TRUE(Say(word).empty()) << '"' << word << '"');
  }
  // Nothing at all was journalled, not even a non-play event.
  EXPECT_TRUE(SoundJournal::Entries().empty());
}

TEST_F(Pronunciation, EveryWordOfEitherListIsVoicedByItsRecording) {
  QSet<QString> words = {"rain", "will"};
  LexidashModule::LoadAuditoryWords();
  for (int n = 1; n <= LexidashModule::kWordSlots; ++n) words.insert(LexidashModule::W[n]);
  LexidashModule::LoadVisualWords();
  for (int n = 1; n <= LexidashModule::kWordSlots; ++n) words.insert(LexidashModule::W[n]);
  // The two lists together hold 322 distinct texts, so 324 means "rain" and "will" are in neither
  // list.
  ASSERT_EQ(words.size(), 324);

  QSet<QString> items;
  for (const QString& word : words) {
    const Played played = Say(word);
    ASSERT_EQ(played.size(), 1u) << word.toStdString();
    EXPECT_EQ(played[0], ExpectedItem(word)) << word.toStdString();
    items.insert(played[0]);
  }
  // Fewer recordings than words, because ExpectedItem sends some spellings to one recording, as
  // "bee" and "be" both go to "Be".
  EXPECT_EQ(items.size(), 321);
}

TEST_F(Pronunciation, SpeakingChangesNoStateAndStopsNothing) {
  LexidashModule::FirstLetter = "q";
  Say("Dog");
  EXPECT_EQ(LexidashModule::ThisWord, "Dog");
  EXPECT_EQ(LexidashModule::FirstLetter, "q");
  // Exactly one journal entry, and it is a play, so speaking does not stop earlier sounds.
  ASSERT_EQ(SoundJournal::Entries().size(), 1u);
  EXPECT_EQ(SoundJournal::Entries()[0].kind, platform::SoundEvent::kPlay);
}

TEST_F(Pronunciation, ARecordingIsLoadedOnceForAllItsWordsAndLetters) {
  EXPECT_EQ(Say("be"), Played{"Be"});
  // The file is removed after the first play, yet "bee", "be" and the letter of "ball" still play
  // "Be" through the same loaded sound.
  platform::Sound* be = Sounds::Be();
  media_.Remove("Be.mp3");
  EXPECT_EQ(Say("bee"), Played{"Be"});
  EXPECT_EQ(Say("be"), Played{"Be"});
  EXPECT_EQ(SayLetter("ball"), Played{"Be"});
  EXPECT_EQ(Sounds::Be(), be);
}

TEST_F(Pronunciation, AMissingRecordingIsSkippedAndOthersStillPlay) {
  media_.Remove("Dog.mp3");
  media_.Remove("Dee.mp3");
  // Asking twice shows a missing recording still plays nothing on a second try and does not throw.
  EXPECT_NO_THROW(EXPECT_TRUE(Say("dog").empty()));
  EXPECT_NO_THROW(EXPECT_TRUE(Say("dog").empty()));
  EXPECT_EQ(Say("doll"), Played{"Doll"});
  EXPECT_EQ(Say("door"), Played{"Door"});

  EXPECT_NO_THROW(EXPECT_TRUE(SayLetter("dog").empty()));
  // FirstLetter is set even when its recording is missing.
  EXPECT_EQ(LexidashModule::FirstLetter, "d");
  EXPECT_EQ(SayLetter("egg"), Played{"Ee"});
}

TEST_F(Pronunciation, FirstLetterKeepsItsCaseAndNamesTheLetter) {
  struct Case {
    const char* word;
    const char* letter;
    const char* item;  // "" when nothing plays
  };
  const Case cases[] = {
      {"dog", "d", "Dee"},        {"Dog", "D", "Dee"},        {"good-bye", "g", "Gee"},
      {"don't", "d", "Dee"},      {"a", "a", "A"},            {"I", "I", "Eye"},
      {"Santa Claus", "S", "Ss"}, {"Christmas", "C", "See"},  {"under", "u", "You"},
      {"bee", "b", "Be"},         {"queen", "q", "Qq"},       {"X", "X", "Xx"},
      {"zoo", "z", "Zz"},         {"", "", ""},               {"7up", "7", ""},
      {" dog", " ", ""},          {"-", "-", ""},             {"'twas", "'", ""},
      {"\u00e9t\u00e9", "\u00e9", ""}, {"\U0001F600a", "\U0001F600", ""}};
  for (const Case& c : cases) {
    // The letter is the first character as written, with its case kept. A character outside the
    // Basic Multilingual Plane stays whole, and anything other than a to z plays nothing.
    const Played played = SayLetter(Text::fromUtf8(c.word));
    EXPECT_EQ(LexidashModule::FirstLetter, Text::fromUtf8(c.letter)) << c.word;
    EXPECT_EQ(played, *c.item ? Played{c.item} : Played{}) << c.word;
    EXPECT_EQ(LexidashModule::ThisWord, Text::fromUtf8(c.word));
  }
}

TEST_F(Pronunciation, EveryLetterHasItsName) {
  const char* const names[26] = {"A",  "Be", "See", "Dee", "Ee",  "Ff",  "Gee", "Hh",  "Eye",
                                 "Jay", "Kay", "EL", "Mm",  "Nn",  "Oo",  "Pp",  "Qq",  "Rr",
                                 "Ss", "Tee", "You", "Vee", "Ww",  "Xx",  "Yy",  "Zz"};
  for (int i = 0; i < 26; ++i) {
    const QChar small('a' + i);
    // Each letter is tried in lower case at the start of a longer word and in upper case alone;
    // both must name the same recording.
    EXPECT_EQ(SayLetter(Text(small) + "x"), Played{names[i]}) << char('a' + i);
    EXPECT_EQ(SayLetter(Text(small.toUpper())), Played{names[i]}) << char('A' + i);
  }
}

}  // namespace
