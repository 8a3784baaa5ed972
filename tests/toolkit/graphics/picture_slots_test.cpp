// Picture slots: which slots IGrSelect may make the destination, a drawn picture (Qt's own picture
// format) drawn by the screen driver, played into an image as if drawn there directly, saved,
// loaded and destroyed, and the errors of its files.

#include "tests/support/temporary_folder.h"
#include "tests/toolkit/graphics/screen_fixture.h"
#include "toolkit/graphics/picture_slots.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace orva {
namespace {

using namespace testing_support;

class PictureSlots : public ScreenTest {
 protected:
  void TearDown() override {
    IGrSelect(kDestWindow);
    pictureSlots() = {};
    ScreenTest::TearDown();
  }

  // Slot 1..20 holding a picture of the type, open for drawing when drawn.
  static void putSlot(int slot, int type) {
    PictureSlot& picture = pictureSlots()[static_cast<std::size_t>(slot - 1)];
    picture.type = type;
    picture.present = 1;
    picture.drawingWidth = kWidth;
    picture.drawingHeight = kHeight;
    if (type == kDrawnPicture) YYEmfCreate(slot - 1, kWidth, kHeight);
  }

  // A red filled box, a blue diagonal and a black polygon on the current destination.
  static void drawScene() {
    IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
    IGrPrintImage(kOpClearSurface);
    colour(kRed);
    params().ix = {5, 30, 0, 0};
    params().iy = {5, 25, 0, 0};
    IGrPrintImage(kOpRectangleSolid);
    colour(kBlue);
    line(0, 0, 63, 47);
    colour(kBlack);
    withVertices(kOpPolygonSolid, {{40, 5}, {60, 10}, {50, 40}});
  }

  // The pixels of memory bitmap 1.., row by row.
  static std::vector<int> pixelsOf(int handle) {
    const platform::Canvas& bitmap = *bitmapSurface(handle - 1);
    std::vector<int> all;
    for (int r = 0; r < kHeight; ++r) {
      for (int x = 0; x < kWidth; ++x) all.push_back(bitmap.pixel(x, r));
    }
    return all;
  }

  TemporaryFolder folder;
};

TEST_F(PictureSlots, OnlyAPresentSlotOfAKnownTypeIsADestination) {
  putSlot(3, kRecordedPicture);
  putSlot(4, kDrawnPicture);
  pictureSlots()[4].type = kRecordedPicture;  // slot 5: a type but not present
  pictureSlots()[5].present = 1;              // slot 6: present, type 0
  for (const int slot : {0, 21, 5, 6, 7}) {
    int error = 0;
    int width = -1;
    int height = -1;
    YYPictureSlotSelect(slot, error, width, height);
    EXPECT_EQ(error, 1) << slot;
  }
  int error = 1;
  int width = 0;
  int height = 0;
  YYPictureSlotSelect(3, error, width, height);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(graphicsState().recording, 1);
  YYPictureSlotSelect(4, error, width, height);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(graphicsState().recording, 0);
  EXPECT_EQ(width, kWidth);
  // A drawn picture that is no longer open cannot be drawn on.
  YYEmfDestroy(3);
  EXPECT_EQ(pictureSlots()[3].picture, nullptr);
  YYPictureSlotSelect(4, error, width, height);
  EXPECT_EQ(error, 1);
}

TEST_F(PictureSlots, APlayedPictureIsWhatDrawingDirectlyGivesAndSurvivesItsFile) {
  int handle = 0;
  WBitmapCreate(handle, kWidth, kHeight);  // 2: the picture played
  WBitmapCreate(handle, kWidth, kHeight);  // 3: the picture loaded and played
  drawScene();                             // on bitmap 1
  const std::vector<int> direct = pixelsOf(1);
  ASSERT_NE(std::count(direct.begin(), direct.end(), kRed), 0);
  ASSERT_NE(std::count(direct.begin(), direct.end(), kBlack), 0);

  putSlot(1, kDrawnPicture);
  IGrSelect(kDestPicture, 1);
  ASSERT_EQ(lastError(), 0);
  drawScene();
  IGrSelect(kDestBitmap, 2);
  YYEmfPlay(0, 0, 0, kWidth - 1, kHeight - 1);
  EXPECT_EQ(pixelsOf(2), direct);

  const std::string file = (folder.path() / "picture.qpic").string();
  int error = -1;
  int system = -1;
  YYEmfSave(0, error, system, file);
  ASSERT_EQ(error, 0);
  YYEmfDestroy(0);
  EXPECT_EQ(pictureSlots()[0].picture, nullptr);
  const int size = static_cast<int>(std::filesystem::file_size(file));
  YYEmfLoad(0, size, error, system, file);
  ASSERT_EQ(error, 0);
  IGrSelect(kDestBitmap, 3);
  YYEmfPlay(0, 0, 0, kWidth - 1, kHeight - 1);
  EXPECT_EQ(pixelsOf(3), direct);

  // Played over half the width, the picture is squeezed into it.
  platform::Canvas& third = *bitmapSurface(2);
  third.fillRect(0, 0, kWidth - 1, kHeight - 1, kWhite);
  YYEmfPlay(0, 0, 0, kWidth / 2 - 1, kHeight - 1);
  EXPECT_EQ(third.pixel(10, 30), kRed);
  EXPECT_EQ(third.pixel(50, 30), kWhite);
}

TEST_F(PictureSlots, PictureFilesThatAreMissingShortOrNoPicturesAreRefused) {
  int error = 0;
  int system = 0;
  YYEmfLoad(0, 10, error, system, (folder.path() / "missing.qpic").string());
  EXPECT_EQ(error, 1);
  EXPECT_EQ(system, ENOENT);

  putSlot(1, kDrawnPicture);
  const std::string file = (folder.path() / "short.qpic").string();
  YYEmfSave(0, error, system, file);
  ASSERT_EQ(error, 0);
  const int size = static_cast<int>(std::filesystem::file_size(file));
  YYEmfLoad(0, size + 100, error, system, file);
  EXPECT_EQ(error, 2);
  EXPECT_EQ(pictureSlots()[0].picture, nullptr);

  writeWholeFile(folder.path() / "text.qpic", "not a picture at all");
  YYEmfLoad(0, 20, error, system, (folder.path() / "text.qpic").string());
  EXPECT_EQ(error, 1);

  putSlot(2, kDrawnPicture);
  YYEmfSave(1, error, system, (folder.path() / "no" / "such" / "folder.qpic").string());
  EXPECT_EQ(error, 1);
  EXPECT_NE(system, 0);
  YYEmfSave(7, error, system, file);  // a slot without a picture
  EXPECT_EQ(error, 1);
}

}  // namespace
}  // namespace orva
