// Painting the cells: the grid lines, texts where their column's editor shows them, and the
// colours of plain, locked and own-coloured cells.

#include "platform/qt/grid_simulation.h"
#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/grid/grid_geometry.h"
#include "toolkit/grid/grid_operations.h"
#include "toolkit/grid/grids.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

constexpr int kWhite = 0xFFFFFF;
constexpr int kButtonFace = 0xF0F0F0;
constexpr int kBlack = 0x000000;

// Keeps a picture as a PPM file (ORVA_GRID_KEEP names the folder), to look at.
void savePicture(const platform::GridPicture& shown, const std::string& name) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) return;
  std::fprintf(file, "P6 %d %d 255\n", shown.width, shown.height);
  for (const int rgb : shown.pixels) {
    const unsigned char bytes[3] = {static_cast<unsigned char>(rgb & 0xFF), static_cast<unsigned char>((rgb >> 8) & 0xFF),
                                    static_cast<unsigned char>((rgb >> 16) & 0xFF)};
    std::fwrite(bytes, 1, 3, file);
  }
  std::fclose(file);
}

class GridPainting : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    showModeless(kFiveColumnDialog);
  }
  static platform::GridPicture picture() { return platform::grabGridCells(nativeGrid(kFiveColumnDialog)); }
  // A pixel inside the cell (from 1), dx and dy from the cell's far corner.
  static int farCorner(const platform::GridPicture& shown, int column, int row, int dx = 2, int dy = 2) {
    const platform::PixelRect cell = cellFrame(gridRecord(kFiveColumnDialog), column - 1, row - 1);
    return shown.at(cell.right - 1 - dx, cell.bottom - 1 - dy);
  }
  // Whether any pixel inside the cell has the colour.
  static bool cellShows(const platform::GridPicture& shown, int column, int row, int rgb) {
    const platform::PixelRect cell = cellFrame(gridRecord(kFiveColumnDialog), column - 1, row - 1);
    for (int y = cell.top + 1; y < cell.bottom - 1; ++y) {
      for (int x = cell.left + 1; x < cell.right - 1; ++x) {
        if (shown.at(x, y) == rgb) return true;
      }
    }
    return false;
  }
};

TEST_F(GridPainting, GridLinesSeparateTheCells) {
  const platform::GridPicture shown = picture();
  const platform::PixelRect cell = cellFrame(gridRecord(kFiveColumnDialog), 1, 1);
  EXPECT_EQ(shown.at(cell.left, cell.top + 3), kBlack) << "the line left of the cell";
  EXPECT_EQ(shown.at(cell.left + 3, cell.top), kBlack) << "the line above it";
  EXPECT_EQ(shown.at(cell.right - 1, cell.top + 3), kBlack) << "the line it shares with the next column";
}

TEST_F(GridPainting, PlainCellsAreWhiteAndLockedOnesButtonFace) {
  WGridStateCell(kGridField, kTextColumn, 2, 0);
  const platform::GridPicture shown = picture();
  EXPECT_EQ(farCorner(shown, kTextColumn, 1), kWhite);
  EXPECT_EQ(farCorner(shown, kTextColumn, 2), kButtonFace);
}

TEST_F(GridPainting, TextsShowInTheirCellsAndOwnColoursOverTheColumns) {
  const std::vector<std::string> texts = {"Wenner"};
  WGridPutString(kGridField, kTextColumn, texts, 1);
  GridCellColours(gridWindow(kFiveColumnDialog), kIntegerColumn - 1, 1, -1, 0x0000FF);
  const platform::GridPicture shown = picture();
  EXPECT_TRUE(cellShows(shown, kTextColumn, 1, kBlack)) << "the text";
  if (const char* keep = std::getenv("ORVA_GRID_KEEP")) savePicture(shown, std::string(keep) + "/texts.ppm");
  EXPECT_FALSE(cellShows(shown, kTextColumn, 2, kBlack));
  EXPECT_EQ(farCorner(shown, kIntegerColumn, 2), 0x0000FF) << "a red background of its own";
  EXPECT_EQ(farCorner(shown, kIntegerColumn, 3), kWhite);
}

TEST_F(GridPainting, CheckedAndUncheckedBoxesLookApart) {
  const std::array<int, 3> states = {1, 0, 2};
  WGridPutCheckBox(kGridField, kCheckColumn, states, 3);
  const platform::GridPicture shown = picture();
  const platform::PixelRect checked = cellFrame(gridRecord(kFiveColumnDialog), kCheckColumn - 1, 0);
  const platform::PixelRect unchecked = cellFrame(gridRecord(kFiveColumnDialog), kCheckColumn - 1, 1);
  const platform::PixelRect third = cellFrame(gridRecord(kFiveColumnDialog), kCheckColumn - 1, 2);
  int differ = 0;
  int thirdDiffers = 0;
  for (int y = 1; y < checked.bottom - checked.top - 1; ++y) {
    for (int x = 1; x < checked.right - checked.left - 1; ++x) {
      if (shown.at(checked.left + x, checked.top + y) != shown.at(unchecked.left + x, unchecked.top + y)) ++differ;
      if (shown.at(third.left + x, third.top + y) != shown.at(unchecked.left + x, unchecked.top + y)) ++thirdDiffers;
    }
  }
  EXPECT_GT(differ, 4) << "the check mark";
  EXPECT_EQ(thirdDiffers, 0) << "only 1 paints a check mark";
  if (const char* keep = std::getenv("ORVA_GRID_KEEP")) savePicture(shown, std::string(keep) + "/checks.ppm");
}

}  // namespace
}  // namespace orva
