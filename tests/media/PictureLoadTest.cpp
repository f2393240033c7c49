// How a picture item loads and keeps its picture.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "media/MediaFixture.h"
#include "media/PictureCatalogue.h"

namespace {

using media_test::MediaFolder;
using Pictures::LoadState;

// Reading the state does not load anything: Level1 reads Untouched before its first access, and
// Egg200 stays Untouched while another item loads.
LoadState StateOf(const char* item) { return Pictures::StateOf(Pictures::IndexOf(item)); }

// The first access loads the file, and each later access returns the same pointer; the red pixel
// shows that the blue replacement file was never read.
TEST(PictureLoad, PresentFileLoadsAndTheSamePictureIsReturned) {
  MediaFolder media;
  media.AddPicture("Level1.png", "PNG", Qt::red);
  EXPECT_EQ(StateOf("Level1"), LoadState::Untouched);

  auto first = Pictures::Level1();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(StateOf("Level1"), LoadState::Loaded);
  EXPECT_EQ(Pictures::Level1(), first);  // two canvases share one object

  // A replaced or removed file is never read again.
  media.AddPicture("Level1.png", "PNG", Qt::blue);
  EXPECT_EQ(Pictures::Level1(), first);
  EXPECT_EQ(Pictures::Level1()->image().pixelColor(0, 0), QColor(Qt::red));
  media.Remove("Level1.png");
  EXPECT_EQ(Pictures::Level1(), first);
}

// .png, .jpg and .jpeg files all load, each item from its own extension.
TEST(PictureLoad, ReadsPngJpgAndJpegFiles) {
  MediaFolder media;
  media.AddPicture("Button_Auditory200.png", "PNG");
  media.AddPicture("Apple200.jpg", "JPEG");
  media.AddPicture("Stone200.jpeg", "JPEG");
  EXPECT_NE(Pictures::Button_Auditory200(), nullptr);
  EXPECT_NE(Pictures::Apple200(), nullptr);
  EXPECT_NE(Pictures::Stone200(), nullptr);
}

enum class FileCase { Missing, NotAPicture, Unreadable, NoResourcesFolder };

class PictureLoadRetry : public ::testing::TestWithParam<FileCase> {};

// For each failing case the accessor returns nullptr without throwing and the state is Empty,
// again on a second access. Once a valid file is placed, the next access loads it, and the loaded
// picture is kept even after the file is removed.
TEST_P(PictureLoadRetry, ItemYieldsNothingAndTriesAgainUntilTheFileLoads) {
  // File permissions do not stop root from reading, so the Unreadable case is skipped there.
  if (GetParam() == FileCase::Unreadable && media_test::RunningAsRoot())
    GTEST_SKIP() << "file permissions do not stop root from reading";
  MediaFolder media;
  switch (GetParam()) {
    case FileCase::Missing: break;
    case FileCase::NotAPicture: media.AddText("Help75.png"); break;
    case FileCase::Unreadable:
      media.AddPicture("Help75.png", "PNG");
      media.MakeUnreadable("Help75.png");
      break;
    case FileCase::NoResourcesFolder: media.RemoveResources(); break;
  }
  EXPECT_NO_THROW(EXPECT_EQ(Pictures::Help75(), nullptr));
  EXPECT_EQ(StateOf("Help75"), LoadState::Empty);
  EXPECT_EQ(Pictures::Help75(), nullptr);

  // The NoResourcesFolder case needs the folder back; for the other cases the folder already
  // exists, and making it again leaves it as it is.
  media.CreateResources();
  media.AddPicture("Help75.png", "PNG");
  auto loaded = Pictures::Help75();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(StateOf("Help75"), LoadState::Loaded);
  media.Remove("Help75.png");
  EXPECT_EQ(Pictures::Help75(), loaded);
}

INSTANTIATE_TEST_SUITE_P(Files, PictureLoadRetry,
                         ::testing::Values(FileCase::Missing, FileCase::NotAPicture,
                                           FileCase::Unreadable,
                                           FileCase::NoResourcesFolder));

// Loading Corn200 leaves Egg200 Untouched; Banana200, whose file is absent, yields nullptr; two
// items never share one picture object.
TEST(PictureLoad, ItemsLoadIndependently) {
  MediaFolder media;
  media.AddPicture("Corn200.jpg", "JPEG");
  media.AddPicture("Egg200.jpg", "JPEG");
  ASSERT_NE(Pictures::Corn200(), nullptr);
  EXPECT_EQ(StateOf("Egg200"), LoadState::Untouched);
  EXPECT_EQ(Pictures::Banana200(), nullptr);
  EXPECT_NE(Pictures::Egg200(), Pictures::Corn200());
}

// One case: the item's name for messages, its accessor, the single file placed in Resources, the
// format to write, and whether the accessor must return a picture.
struct ExactFile {
  const char* item;
  std::shared_ptr<platform::Picture> (*accessor)();
  const char* fileInPlace;
  const char* format;
  bool loads;
};

class PictureFileName : public ::testing::TestWithParam<ExactFile> {};

// Only the one named file exists, so a non-null result shows that this exact file name serves the
// item.
TEST_P(PictureFileName, OnlyTheExactFileServesTheItem) {
  const ExactFile& c = GetParam();
  MediaFolder media;
  media.AddPicture(c.fileInPlace, c.format);
  EXPECT_EQ(c.accessor() != nullptr, c.loads) << c.item << " with " << c.fileInPlace;
}

// "For1_reads_For_mp3": the test's name tells the item and the file in place.
std::string FileCaseName(const ::testing::TestParamInfo<ExactFile>& info) {
  // For example, item My200 with My2001.jpg that loads gives "My200_reads_My2001_jpg_0": each
  // character that is not a letter or digit becomes '_' and the case index is appended.
  std::string name = std::string(info.param.item) + "_" +
                     (info.param.loads ? "reads_" : "ignores_") + info.param.fileInPlace;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name + "_" + std::to_string(info.index);
}

// Each item is served by one exact file name: My200 reads My2001.jpg but not My200.jpg, and
// paper200 reads paper200.jpg but not Paper200.jpg, so letter case matters.
INSTANTIATE_TEST_SUITE_P(
    Names, PictureFileName,
    ::testing::Values(
        ExactFile{"My200", &Pictures::My200, "My2001.jpg", "JPEG", true},
        ExactFile{"My200", &Pictures::My200, "My200.jpg", "JPEG", false},
        ExactFile{"Again200", &Pictures::Again200, "Around2001.png", "PNG", true},
        ExactFile{"Again200", &Pictures::Again200, "Again200.png", "PNG", false},
        ExactFile{"Mother200", &Pictures::Mother200, "Mom2001.jpg", "JPEG", true},
        ExactFile{"Mother200", &Pictures::Mother200, "Mom200.jpg", "JPEG", false},
        ExactFile{"Mom200", &Pictures::Mom200, "Mom200.jpg", "JPEG", true},
        ExactFile{"Mom200", &Pictures::Mom200, "Mom2001.jpg", "JPEG", false},
        ExactFile{"paper200", &Pictures::paper200, "paper200.jpg", "JPEG", true},
        ExactFile{"paper200", &Pictures::paper200, "Paper200.jpg", "JPEG", false},
        ExactFile{"Stone200", &Pictures::Stone200, "Stone200.jpg", "JPEG", false},
        ExactFile{"Boy200", &Pictures::Boy200, "Boy200.jpg", "JPEG", false},
        ExactFile{"Box200", &Pictures::Box200, "Box200.png", "PNG", false},
        ExactFile{"Button_Visual200", &Pictures::Button_Visual200, "Button_Visual200.png",
                  "PNG", true}),
    FileCaseName);

}  // namespace
