// The sound catalogue's table: which items exist and the file each one reads.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <map>

#include "media/SoundCatalogue.h"

namespace {

using platform::Text;

// The word recordings, alphabetical.
const QStringList kWordItems = {
    "A", "About", "After", "Again", "All", "Always", "Am", "An", "Animal", "Annd", "Any",
    "Apple", "Are", "Around", "As1", "Ask", "At", "Ate", "Away", "Baby", "Back", "Ball",
    "Be", "Bear", "Because", "Bed", "Been", "Before", "Bell", "Best", "Better", "Big",
    "Bird", "Birthday", "Black", "Blue", "Boat", "Both", "Box", "Boy", "Bread", "Bring",
    "Brother", "Brown", "But1", "Buy", "By", "Cake", "Call1", "Came", "Can", "Car",
    "Carry", "Cat", "Chair", "Chicken", "Children", "Christmas", "Clean", "Coat", "Cold",
    "Come", "Corn", "Could", "Cow", "Cut", "Day", "Did", "Do1", "Does", "Dog", "Doll",
    "Done", "Dont", "Door", "Down", "Draw", "Drink", "Duck", "Earth", "Eat", "Egg",
    "Eight", "Eleven", "Every", "Eye", "Fall", "Far", "Farm", "Farmer", "Fast", "Father",
    "Feet", "Find", "Fire", "First", "Fish", "Five", "Floor", "Flower", "Fly", "Food",
    "Foot", "For1", "Found", "Four", "From", "Full", "Funny", "Game", "Garden", "Gave",
    "Get1", "Girl", "Give", "Go", "Goes", "Going", "Good", "Goodbye", "Got", "Grass",
    "Green", "Ground", "Grow", "Had", "Hand", "Has", "Have", "He", "Head", "Help", "Her",
    "Here", "Hill", "Him", "His", "Hold", "Home", "Horse", "Hot", "House", "How", "Hurt",
    "I", "If1", "In1", "Into", "Is1", "It", "Its", "Jump", "Just", "Keep", "Kind",
    "Kitty", "Know", "Laugh", "Leg", "Let", "Letter", "Life", "Light", "Like", "Little",
    "Live", "Long", "Look", "Made", "Make", "Man", "Many", "May", "Me1", "Men", "Milk",
    "Money", "Morning", "Mother", "Much", "Must", "My", "Myself", "Name", "Nest", "Never",
    "New1", "Night1", "No1", "Not1", "Now1", "Of1", "Off", "Old", "On1", "Once", "One",
    "Only", "Open1", "Or1", "Our", "Out", "Over", "Own", "Paper", "Party", "People",
    "Pick", "Picture1", "Pig", "Plant", "Play1", "Please", "Pretty", "Pull", "Put1",
    "Rabbit", "Rain", "Ran", "Read", "Red", "Ride", "Ring", "Robin", "Round", "Run",
    "Said", "SantaClaus", "Saw", "Say1", "School", "See", "Seed", "Seven", "Shall", "She",
    "Sheep", "Shoe", "Show", "Sing", "Sister", "Sit", "Six", "Sleep", "Small", "Snow",
    "So", "Some", "Song", "Soon", "Squirrel", "Start", "Stick", "Stop1", "Street", "Sun",
    "Table", "Take", "Tell", "Ten", "Thank", "That", "The", "Their", "Them", "Then1",
    "There", "These", "They", "Thing", "Think", "This", "Those", "Three", "Time", "To1",
    "Today", "Together", "Top", "Toy", "Tree", "Try1", "Two", "Under", "Up", "Upon", "Us",
    "Use", "Very", "Walk", "Want", "Warm", "Was", "Wash", "Watch", "Water", "Way", "We",
    "Well", "Went", "Were", "What", "When", "Where", "Which", "White", "Who", "Why",
    "Will", "Wind", "Window1", "Wish", "With1", "Wood", "Work", "Would", "Write",
    "Yellow", "Yes", "You", "Your"};

// Letter names, notes, tune, level announcements, prompts, interface and
// reward sounds.
const QStringList kOtherItems = {
    "Dee", "Ee", "Ff", "Gee", "Hh", "Jay", "Kay", "EL", "Mm", "Nn", "Oo", "Pp", "Qq",
    "Rr", "Ss", "Tee", "Vee", "Ww", "Xx", "Yy", "Zz",
    "A1", "A2", "B1", "B3", "C1", "D1", "G1", "G2", "PopGoesTheWeasel",
    "LevelOne", "LevelTwo", "LevelThree", "LevelFour", "LevelFive", "LevelSix", "LevelSeven",
    "TypeName", "ListenLearn", "LookSee", "Ready", "Set", "Go1", "StartsWithLetter",
    "Click", "SoftClick", "SofterClick", "Popp", "Chimes", "Tada"};

// The only items whose file is not their name followed by ".mp3".
const std::map<QString, QString> kFileExceptions = {
    {"As1", "As.mp3"},         {"Call1", "Call.mp3"},     {"For1", "For.mp3"},
    {"If1", "If.mp3"},         {"In1", "In.mp3"},         {"Is1", "Is.mp3"},
    {"Me1", "Me.mp3"},         {"New1", "New.mp3"},       {"Night1", "Night.mp3"},
    {"Not1", "Not.mp3"},       {"Or1", "Or.mp3"},         {"Picture1", "Picture.mp3"},
    {"Play1", "Play.mp3"},     {"Say1", "Say.mp3"},       {"To1", "To.mp3"},
    {"Try1", "Try.mp3"},       {"Window1", "Window.mp3"}, {"With1", "With.mp3"},
    {"Dont", "Don't.mp3"}};

// Collects names by index from 0 up to ItemCount, so the list keeps the catalogue's declaration
// order.
QStringList CatalogueNames() {
  QStringList names;
  for (int i = 0; i < Sounds::ItemCount(); ++i) names << Sounds::ItemName(i);
  return names;
}

TEST(SoundTable, HoldsExactlyTheWordAndOtherItems) {
  // These ASSERTs fix the sizes of the expected lists, so an edit to either list fails here before
  // the catalogue is compared with it.
  ASSERT_EQ(kWordItems.size(), 321);
  ASSERT_EQ(kOtherItems.size(), 50);
  const QStringList names = CatalogueNames();
  // The set comparison below ignores order and duplicates. This count of 321 plus 50 is what
  // catches an item listed twice or a name shared by both lists.
  EXPECT_EQ(names.size(), 371);
  QSet<QString> expected(kWordItems.begin(), kWordItems.end());
  expected.unite(QSet<QString>(kOtherItems.begin(), kOtherItems.end()));
  // Building sets from both sides makes the check order-free: any missing or extra catalogue name
  // shows up as a difference.
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()), expected);
}

TEST(SoundTable, DeclarationOrderStartsAndEndsWithTheKnownItems) {
  const QStringList names = CatalogueNames();
  // Six names are needed so that the first four and the last two come from different positions.
  ASSERT_GE(names.size(), 6);
  EXPECT_EQ(names.mid(0, 4), (QStringList{"Click", "TypeName", "Annd", "Away"}));
  // mid with only a start index runs to the end, which here gives the last two names.
  EXPECT_EQ(names.mid(names.size() - 2), (QStringList{"Bring", "Eleven"}));
}

TEST(SoundTable, EveryFileIsTheItemNameExceptTheListedOnes) {
  for (int i = 0; i < Sounds::ItemCount(); ++i) {
    const Text name = Sounds::ItemName(i);
    auto it = kFileExceptions.find(name);
    // The default file is the name plus ".mp3", so "Click" expects "Click.mp3", while "For1" finds
    // "For.mp3" in the exception map.
    const Text expected = it != kFileExceptions.end() ? it->second : name + ".mp3";
    EXPECT_EQ(Sounds::ItemFileName(i), expected) << name.toStdString();
  }
  // The first loop looks up only names the catalogue has. This loop checks that each exception
  // names a real item, so a misspelt or removed entry cannot sit unused.
  for (const auto& [name, file] : kFileExceptions) {
    EXPECT_GE(Sounds::IndexOf(name), 0) << name.toStdString();
  }
}

TEST(SoundTable, ApostropheOfDontIsAscii) {
  const Text file = Sounds::ItemFileName(Sounds::IndexOf("Dont"));
  // "Don't.mp3" has nine characters. A curly apostrophe is also one UTF-16 unit, so the length
  // alone cannot tell the two apart.
  ASSERT_EQ(file.size(), 9);
  // Index 3 is the apostrophe. 0x27 is the ASCII apostrophe, which a curly one would not match.
  EXPECT_EQ(file.at(3).unicode(), 0x27);
}

TEST(SoundTable, FileNamesDifferAlsoWithoutRegardToCase) {
  QSet<QString> seen;
  for (int i = 0; i < Sounds::ItemCount(); ++i) {
    // Names are lower-cased before the check, so "EL.mp3" and "El.mp3" would be reported as a
    // clash.
    const Text lower = Sounds::ItemFileName(i).toLower();
    EXPECT_FALSE(seen.contains(lower)) << lower.toStdString();
    seen.insert(lower);
  }
}

}  // namespace
