// How a sound item loads, keeps and releases its sound.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "media/MediaFixture.h"
#include "media/SoundCatalogue.h"
#include "platform/Sound.h"

namespace {

using media_test::MediaFolder;
using Sounds::LoadState;

// Looks the item up by its catalogue name and reads its load state without calling its accessor.
// The SoftClick checks rely on this reading leaving an Unloaded item Unloaded.
LoadState StateOf(const char* item) { return Sounds::StateOf(Sounds::IndexOf(item)); }

TEST(SoundLoad, PresentFileLoadsOnceAndTheSameSoundIsReturned) {
  MediaFolder media;
  media.AddSound("Click.mp3");
  EXPECT_EQ(StateOf("Click"), LoadState::Unloaded);

  // The first accessor call is what reads Click.mp3 and moves the item from Unloaded to Loaded.
  platform::Sound* first = Sounds::Click();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(StateOf("Click"), LoadState::Loaded);
  EXPECT_EQ(first->Name(), "Click");

  // Removed or replaced files are never read again.
  media.Remove("Click.mp3");
  // The file is gone, yet the accessor hands back the same pointer: a Loaded item returns what it
  // already holds.
  EXPECT_EQ(Sounds::Click(), first);
  // The second argument writes different sound content under the same name, and the item still
  // returns the first sound.
  media.AddSound("Click.mp3", 1);
  EXPECT_EQ(Sounds::Click(), first);
}

TEST(SoundLoad, ReplacedFileKeepsTheSoundLoadedFirst) {
  MediaFolder media;
  media.AddSound("Chimes.mp3", 0);
  // The duration of the sound read from content 0 is kept to compare with after the file is
  // replaced.
  const int before = Sounds::Chimes()->DurationMs();
  media.AddSound("Chimes.mp3", 1);
  EXPECT_EQ(Sounds::Chimes()->DurationMs(), before);
}

// Each case: what lies in the resources folder for the item's file.
enum class FileCase { Missing, NotAnMp3, Empty, Unreadable };

class SoundLoadFailure : public ::testing::TestWithParam<FileCase> {};

TEST_P(SoundLoadFailure, ItemFailsForTheRestOfTheRun) {
  if (GetParam() == FileCase::Unreadable && media_test::RunningAsRoot())
    GTEST_SKIP() << "file permissions do not stop root from reading";
  MediaFolder media;
  // Each case leaves Tada.mp3 absent or in a form that cannot be read as a sound. Missing writes
  // nothing at all.
  switch (GetParam()) {
    case FileCase::Missing: break;
    case FileCase::NotAnMp3: media.AddText("Tada.mp3"); break;
    case FileCase::Empty: media.AddText("Tada.mp3", ""); break;
    case FileCase::Unreadable:
      media.AddSound("Tada.mp3");
      media.MakeUnreadable("Tada.mp3");
      break;
  }
  // The first call tries the file, gets nothing and marks the item Failed.
  EXPECT_EQ(Sounds::Tada(), nullptr);
  EXPECT_EQ(StateOf("Tada"), LoadState::Failed);

  // A good file put in place later is never tried.
  media.AddSound("Tada.mp3");
  EXPECT_EQ(Sounds::Tada(), nullptr);
  // The call is repeated to show that no later call after a failure retries the load.
  EXPECT_EQ(Sounds::Tada(), nullptr);
  EXPECT_EQ(StateOf("Tada"), LoadState::Failed);
}

INSTANTIATE_TEST_SUITE_P(Files, SoundLoadFailure,
                         ::testing::Values(FileCase::Missing, FileCase::NotAnMp3,
                                           FileCase::Empty, FileCase::Unreadable));

TEST(SoundLoad, NoResourcesFolderFailsEachCalledItemWithoutError) {
  MediaFolder media;
  media.RemoveResources();
  // With no folder, each called accessor returns null rather than throwing, and only the items
  // actually called become Failed.
  EXPECT_NO_THROW(EXPECT_EQ(Sounds::Click(), nullptr));
  EXPECT_NO_THROW(EXPECT_EQ(Sounds::Ready(), nullptr));
  EXPECT_EQ(StateOf("Click"), LoadState::Failed);
  EXPECT_EQ(StateOf("Ready"), LoadState::Failed);
  // Set has not been called yet, so it stays Unloaded and can still load later.
  EXPECT_EQ(StateOf("Set"), LoadState::Unloaded);

  // The folder is looked up afresh by each item at its own first call.
  media.CreateResources();
  media.AddSound("Click.mp3");
  media.AddSound("Set.mp3");
  // Click had already failed and keeps failing. Set, asked for the first time after the folder
  // exists, loads.
  EXPECT_EQ(Sounds::Click(), nullptr);
  EXPECT_NE(Sounds::Set(), nullptr);
}

TEST(SoundLoad, ItemsLoadIndependently) {
  MediaFolder media;
  media.AddSound("Click.mp3");
  media.AddSound("SoftClick.mp3");
  ASSERT_NE(Sounds::Click(), nullptr);
  // Loading Click reads only its own file, so SoftClick stays Unloaded though its file is present.
  EXPECT_EQ(StateOf("SoftClick"), LoadState::Unloaded);
  EXPECT_EQ(Sounds::SofterClick(), nullptr);  // its file is missing
  EXPECT_NE(Sounds::SoftClick(), nullptr);
  // Two items give two distinct sound objects.
  EXPECT_NE(Sounds::SoftClick(), Sounds::Click());
}

// Each item reads exactly its own file name, letter for letter.
struct ExactFile {
  // Catalogue name of the item, used in failure messages and in test names.
  const char* item;
  // Accessor that loads the item on its first call.
  platform::Sound* (*accessor)();
  // The only file put into the folder for this case.
  const char* fileInPlace;
  // Whether that file must make the accessor return a sound.
  bool loads;
};

class SoundFileName : public ::testing::TestWithParam<ExactFile> {};

TEST_P(SoundFileName, OnlyTheExactFileServesTheItem) {
  const ExactFile& c = GetParam();
  MediaFolder media;
  // A fresh folder per case holds only fileInPlace, so a load can come only from that name.
  media.AddSound(c.fileInPlace);
  EXPECT_EQ(c.accessor() != nullptr, c.loads) << c.item << " with " << c.fileInPlace;
}

// "For1_reads_For_mp3": the test's name tells the item and the file in place.
std::string FileCaseName(const ::testing::TestParamInfo<ExactFile>& info) {
  // The case {"For1", For.mp3, true} gives "For1_reads_For.mp3"; the loop below then turns the dot
  // into an underscore.
  std::string name = std::string(info.param.item) + "_" +
                     (info.param.loads ? "reads_" : "ignores_") + info.param.fileInPlace;
  // Test names may hold only letters, digits and underscores. Every other byte, including each
  // byte of a multi-byte character such as the curly apostrophe, becomes '_'. The cast keeps
  // isalnum defined for bytes above 127.
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  // The case index keeps names unique; the fourth case becomes "For1_reads_For_mp3_3".
  return name + "_" + std::to_string(info.index);
}

// The cases pin exact spelling. Only the ASCII apostrophe serves Dont; the curly one and no
// apostrophe do not. Letter case must match, so click.mp3 and El.mp3 fail. A numbered item reads
// only the file the table gives it: For1 reads For.mp3, Do1 reads Do1.mp3, and A1.mp3 serves A1
// but not A.
INSTANTIATE_TEST_SUITE_P(
    Names, SoundFileName,
    ::testing::Values(ExactFile{"Dont", &Sounds::Dont, "Don't.mp3", true},
                      ExactFile{"Dont", &Sounds::Dont, "Dont.mp3", false},
                      ExactFile{"Dont", &Sounds::Dont, "Don\u2019t.mp3", false},
                      ExactFile{"For1", &Sounds::For1, "For.mp3", true},
                      ExactFile{"For1", &Sounds::For1, "For1.mp3", false},
                      ExactFile{"Do1", &Sounds::Do1, "Do1.mp3", true},
                      ExactFile{"Do1", &Sounds::Do1, "Do.mp3", false},
                      ExactFile{"Annd", &Sounds::Annd, "Annd.mp3", true},
                      ExactFile{"Annd", &Sounds::Annd, "And.mp3", false},
                      ExactFile{"Click", &Sounds::Click, "click.mp3", false},
                      ExactFile{"EL", &Sounds::EL, "El.mp3", false},
                      ExactFile{"EL", &Sounds::EL, "EL.mp3", true},
                      ExactFile{"A", &Sounds::A, "A1.mp3", false},
                      ExactFile{"A1", &Sounds::A1, "A1.mp3", true},
                      ExactFile{"Go", &Sounds::Go, "Go1.mp3", false},
                      ExactFile{"Go1", &Sounds::Go1, "Go1.mp3", true},
                      ExactFile{"PopGoesTheWeasel", &Sounds::PopGoesTheWeasel,
                                "PopGoesTheWeasel.mp3", true}),
    FileCaseName);

TEST(SoundLoad, ReleaseAllEmptiesLoadedItemsAndNeverReloads) {
  MediaFolder media;
  media.AddSound("Click.mp3");
  media.AddSound("LevelOne.mp3");
  ASSERT_NE(Sounds::Click(), nullptr);
  ASSERT_EQ(Sounds::Tada(), nullptr);  // missing: failed

  Sounds::ReleaseAll();
  EXPECT_EQ(StateOf("Click"), LoadState::Failed);  // load begun, holds nothing
  EXPECT_EQ(StateOf("Tada"), LoadState::Failed);
  // LevelOne's file is present, but the item was never asked for, so it stays Unloaded after the
  // release.
  EXPECT_EQ(StateOf("LevelOne"), LoadState::Unloaded);
  // A released item does not load again, even with Click.mp3 still in place.
  EXPECT_EQ(Sounds::Click(), nullptr);
}

TEST(SoundPlayStop, PlayAndStopActOnTheItemsSound) {
  MediaFolder media;
  media.AddSound("TypeName.mp3");
  // Each accessor call returns the same loaded sound, so the journal gets one play and then one
  // stop, both named TypeName.
  Sounds::Play(Sounds::TypeName());
  Sounds::Stop(Sounds::TypeName());
  const auto& entries = platform::SoundJournal::Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, "TypeName");
  EXPECT_EQ(entries[0].kind, platform::SoundEvent::kPlay);
  EXPECT_EQ(entries[1].name, "TypeName");
  EXPECT_EQ(entries[1].kind, platform::SoundEvent::kStop);
}

TEST(SoundPlayStop, AnItemWithoutSoundIsSkipped) {
  MediaFolder media;
  // No files exist, so each accessor yields null. Play and Stop given null record nothing, even
  // when called again.
  EXPECT_NO_THROW(Sounds::Play(Sounds::Click()));
  EXPECT_NO_THROW(Sounds::Stop(Sounds::PopGoesTheWeasel()));
  EXPECT_NO_THROW(Sounds::Play(Sounds::Click()));
  EXPECT_TRUE(platform::SoundJournal::Entries().empty());
}

TEST(SoundPlayStop, StopAloneLoadsTheItem) {
  MediaFolder media;
  media.AddSound("PopGoesTheWeasel.mp3");
  // The accessor runs while the argument is evaluated, so the item loads even though only Stop is
  // asked for. Played stays empty because a stop is not a play.
  Sounds::Stop(Sounds::PopGoesTheWeasel());
  EXPECT_EQ(StateOf("PopGoesTheWeasel"), LoadState::Loaded);
  EXPECT_TRUE(platform::SoundJournal::Played().empty());
}

}  // namespace
