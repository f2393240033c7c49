// The main menu's keys: A and V choose a column, the digits 1 to 5 (main row
// or keypad) start a level, every key clicks.
#include <ostream>
#include <string>

#include "MenuFixture.h"

namespace LM = LexidashModule;
using menu_test::kGamePage;
using menu_test::kLevelWords;
using menu_test::kSlideTick;
using menu_test::MenuFixture;

namespace {

// One key event: the key, on the keypad or not, and whether it stays down
// (pressed without release, so the next key event sees both down).
struct Key {
  Qt::Key key;
  bool keypad = false;
  bool held = false;
};
Key Pad(Qt::Key k) { return {k, true, false}; }
Key Held(Qt::Key k) { return {k, false, true}; }

class MainMenuKeyTest : public MenuFixture {
 protected:
  void Press(const Key& k) {
    const Qt::KeyboardModifiers mods = k.keypad ? Qt::KeypadModifier : Qt::NoModifier;
    if (k.held)
      QTest::keyPress(menu_->widget(), k.key, mods);
    else
      QTest::keyClick(menu_->widget(), k.key, mods);
  }
};

struct KeyCase {
  const char* name;
  std::vector<Key> keys;
  const char* gameType;
  int level;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyStart : public MainMenuKeyTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyStart, StartsTheLevelInTheGameWhoseColumnIsShown) {
  const KeyCase& c = GetParam();
  size_t lastKey = 0;
  for (const Key& k : c.keys) {
    lastKey = Mark();
    Press(k);
  }
  // The window's click, the start's click, then the announcement.
  EXPECT_EQ(PlayedFrom(lastKey), (std::vector<QString>{"Click", "Click", kLevelWords[c.level]}));
  EXPECT_EQ(LM::GameType, c.gameType);
  EXPECT_EQ(LM::GameLevel, c.level);

  if (std::string(c.gameType) == "Auditory") {
    const QString chosen = QString("Level_A%1").arg(c.level);
    EXPECT_EQ(Shown(), (std::set<QString>{"CanvasAuditory", chosen}));
    ASSERT_NE(AuditoryWindow::Current(), nullptr);
    EXPECT_TRUE(AuditoryWindow::Current()->Visible());
    // Every keyboard start, level 1 too, leaves the menu open for 2 s.
    testsupport::Advance(kGamePage - 1);
    EXPECT_EQ(MainMenuWindow::Current(), menu_);
    testsupport::Advance(1);
    EXPECT_EQ(MainMenuWindow::Current(), nullptr);
    EXPECT_EQ(VisualWindow::Current(), nullptr);
  } else {
    const QString chosen = QString("Level_V%1").arg(c.level);
    EXPECT_TRUE(Shown().count(chosen));
    EXPECT_FALSE(Shown().count("CanvasAuditory"));
    EXPECT_EQ(Shown().size(), Shown().count("CanvasVisual") + 1);
    EXPECT_EQ(LM::VSTNum, 0);
    EXPECT_EQ(AuditoryWindow::Current(), nullptr);
    testsupport::Advance(25 * kSlideTick);
    EXPECT_EQ(VisualWindow::Current(), nullptr);
    testsupport::Advance(kSlideTick);
    EXPECT_NE(VisualWindow::Current(), nullptr);
    EXPECT_EQ(MainMenuWindow::Current(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyStart,
    ::testing::Values(
        KeyCase{"Digit3", {{Qt::Key_3}}, "Auditory", 3},
        KeyCase{"Keypad3", {Pad(Qt::Key_3)}, "Auditory", 3},
        KeyCase{"Digit1", {{Qt::Key_1}}, "Auditory", 1},
        KeyCase{"Keypad1", {Pad(Qt::Key_1)}, "Auditory", 1},
        KeyCase{"Digit2", {{Qt::Key_2}}, "Auditory", 2},
        KeyCase{"Keypad4", {Pad(Qt::Key_4)}, "Auditory", 4},
        KeyCase{"Digit5", {{Qt::Key_5}}, "Auditory", 5},
        KeyCase{"Keypad5", {Pad(Qt::Key_5)}, "Auditory", 5},
        KeyCase{"VThen3", {{Qt::Key_V}, {Qt::Key_3}}, "Visual", 3},
        KeyCase{"VThenKeypad3", {{Qt::Key_V}, Pad(Qt::Key_3)}, "Visual", 3},
        KeyCase{"AThen3", {{Qt::Key_A}, {Qt::Key_3}}, "Auditory", 3},
        KeyCase{"AWith3", {Held(Qt::Key_A), Held(Qt::Key_3)}, "Auditory", 3},
        KeyCase{"VWith3", {Held(Qt::Key_V), Held(Qt::Key_3)}, "Visual", 3},
        KeyCase{"VWithKeypad1", {Held(Qt::Key_V), {Qt::Key_1, true, true}}, "Visual", 1},
        // Both columns hidden: the digit brings its visual level back.
        KeyCase{"AThenVThen2", {{Qt::Key_A}, {Qt::Key_V}, {Qt::Key_2}}, "Visual", 2},
        KeyCase{"VThenAThenKeypad5", {{Qt::Key_V}, {Qt::Key_A}, Pad(Qt::Key_5)}, "Visual", 5}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The digits are read by their physical key: AZERTY's unshifted top row
// (symbols) and the US top row with Shift start levels like plain digits.
// Shift alone is no key press: it does not click.
TEST_F(MainMenuKeyTest, TopRowDigitsAreReadByThePhysicalKey) {
  struct Case {
    const char* what;
    testsupport::PhysicalKey key;
    int level;
  };
  const Case cases[] = {
      {"AZERTY (", {Qt::Key_ParenLeft, "(", Qt::NoModifier, 14}, 5},
      {"AZERTY \u00e9", {Qt::Key_Eacute, "\u00e9", Qt::NoModifier, 11}, 2},
      {"US Shift+3", {Qt::Key_NumberSign, "#", Qt::ShiftModifier, 12}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    const size_t mark = Mark();
    if (c.key.modifiers & Qt::ShiftModifier)
      testsupport::PressKey(menu_->widget(), {Qt::Key_Shift, "", Qt::NoModifier, 50});
    testsupport::ClickKey(menu_->widget(), c.key);
    EXPECT_EQ(PlayedFrom(mark), (std::vector<QString>{"Click", "Click", kLevelWords[c.level]}));
    EXPECT_EQ(LM::GameType, "Auditory");
    EXPECT_EQ(LM::GameLevel, c.level);
  }
}

// Modifiers and the keys that switch the layout, pressed alone, are no key
// press: no click, no game chosen.
TEST_F(MainMenuKeyTest, ModifierAndLayoutSwitchKeysAloneDoNotClick) {
  for (const testsupport::PhysicalKey& key : testsupport::ModifierKeysAlone())
    testsupport::ClickKey(menu_->widget(), key);
  EXPECT_TRUE(PlayedFrom(0).empty());
  EXPECT_EQ(LM::GameType, "");
}

TEST_F(MainMenuKeyTest, AAndVHideTheOtherGamesColumn) {
  Press({Qt::Key_A});
  std::set<QString> auditoryColumn = {"CanvasAuditory"};
  for (auto* c : AuditoryColumn()) auditoryColumn.insert(c->Name());
  EXPECT_EQ(Shown(), auditoryColumn);
  Press({Qt::Key_V});
  EXPECT_TRUE(Shown().empty());
  // No key shows a column again.
  for (Qt::Key k : {Qt::Key_A, Qt::Key_V, Qt::Key_Escape}) Press({k});
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(PlayedFrom(0), std::vector<QString>(5, "Click"));
  EXPECT_EQ(LM::GameType, "");
  EXPECT_EQ(menu_->GamePageTimer->Mode(), 0);
  EXPECT_EQ(menu_->VisualShiftTimer->Mode(), 0);
}

TEST_F(MainMenuKeyTest, KeysWithoutAnActionOnlyClick) {
  const std::vector<Key> keys = {{Qt::Key_6}, {Qt::Key_7},    {Qt::Key_8},     {Qt::Key_9},
                                 {Qt::Key_0}, Pad(Qt::Key_6), Pad(Qt::Key_7),  Pad(Qt::Key_0),
                                 {Qt::Key_B}, {Qt::Key_H},    {Qt::Key_Return}, {Qt::Key_Space},
                                 {Qt::Key_Escape}};
  for (const Key& k : keys) Press(k);
  EXPECT_EQ(PlayedFrom(0), std::vector<QString>(keys.size(), "Click"));
  EXPECT_EQ(Shown().size(), 16u);
  EXPECT_EQ(LM::GameType, "");
  EXPECT_EQ(AuditoryWindow::Current(), nullptr);
  testsupport::Advance(5000);
  EXPECT_EQ(MainMenuWindow::Current(), menu_);
}

// ---- A game once started is not started again --------------------------------------

TEST_F(MainMenuKeyTest, LevelKeysAfterAnAuditoryStartAreIgnored) {
  Press({Qt::Key_3});
  AuditoryWindow* game = AuditoryWindow::Current();
  ASSERT_NE(game, nullptr);
  testsupport::Advance(500);
  // Level 3's auditory picture alone is shown: without the guard a 2 would
  // start visual level 2 under the running auditory game.
  for (const Key& k : {Key{Qt::Key_2}, Pad(Qt::Key_3), Key{Qt::Key_1}, Key{Qt::Key_3}}) {
    const size_t mark = Mark();
    Press(k);
    EXPECT_EQ(PlayedFrom(mark), std::vector<QString>{"Click"});
  }
  EXPECT_EQ(LM::GameType, "Auditory");
  EXPECT_EQ(LM::GameLevel, 3);
  EXPECT_EQ(menu_->VisualShiftTimer->Mode(), 0);
  EXPECT_EQ(Shown(), (std::set<QString>{"CanvasAuditory", "Level_A3"}));
  // The menu still closes 2 s after the start, and no other game opens.
  testsupport::Advance(kGamePage - 500);
  EXPECT_EQ(MainMenuWindow::Current(), nullptr);
  testsupport::Advance(5000);
  EXPECT_EQ(VisualWindow::Current(), nullptr);
  EXPECT_EQ(AuditoryWindow::Current(), game);
}

TEST_F(MainMenuKeyTest, TwoDigitsHeldTogetherStartOneGame) {
  Press(Held(Qt::Key_2));
  Press(Held(Qt::Key_4));
  EXPECT_EQ(LM::GameType, "Auditory");
  EXPECT_EQ(LM::GameLevel, 2);
  EXPECT_EQ(menu_->VisualShiftTimer->Mode(), 0);
  testsupport::Advance(kGamePage + 26 * kSlideTick);
  EXPECT_EQ(VisualWindow::Current(), nullptr);
}

TEST_F(MainMenuKeyTest, DuringTheSlideADigitChangesTheVisualLevel) {
  Press({Qt::Key_V});
  Press({Qt::Key_3});
  testsupport::Advance(10 * kSlideTick);
  const size_t mark = Mark();
  Press(Pad(Qt::Key_2));
  EXPECT_EQ(PlayedFrom(mark), (std::vector<QString>{"Click", "Click", "LevelTwo"}));
  EXPECT_EQ(LM::GameType, "Visual");
  EXPECT_EQ(LM::GameLevel, 2);
  EXPECT_EQ(LM::VSTNum, 0);
  // Level 2's picture moved with the column and shows where it has got to.
  EXPECT_EQ(Shown(), (std::set<QString>{"CanvasVisual", "Level_V2"}));
  EXPECT_EQ(menu_->Level_V2->Left(), 170);
  // The slide ends where it would have ended, at the last digit's level.
  testsupport::Advance(15 * kSlideTick);
  EXPECT_EQ(VisualWindow::Current(), nullptr);
  testsupport::Advance(kSlideTick);
  EXPECT_NE(VisualWindow::Current(), nullptr);
  EXPECT_EQ(LM::GameLevel, 2);
  EXPECT_EQ(AuditoryWindow::Current(), nullptr);
}

}  // namespace
