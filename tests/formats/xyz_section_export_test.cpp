// The XYZ section file: titles, the LINE line and one line per grid node, row by row.

#include "formats/xyz/xyz_section_export.h"

#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::fileContent;

// The distance runs fastest: the first two values belong to elevation 0, the next two to 0 - 25 =
// -25. Both 1e20 and 1e10 stand for a node without value and print as asterisks of the column's
// width, so the row is kept and the grid stays complete.
TEST(XyzSectionExport, NodesGoRowByRowWithAMarkForNodesWithoutValue) {
  const std::vector<float> values = {10.0f, 1e20f, 2.5f, 1e10f};
  const XyzSectionGrid grid{values, 100.0f, 50.0f, 2, 0.0f, -25.0f, 2};
  EXPECT_EQ(xyzSectionLines("P1", grid),
            (std::vector<std::string>{"     Distance    Elevation  Resistivity",
                                      "LINE     P1",
                                      "        100.0          0.0     1.0000E+01",
                                      "        150.0          0.0    ***********",
                                      "        100.0        -25.0     2.5000E+00",
                                      "        150.0        -25.0    ***********"}));
}

// The grid claims 2 * 5 = 10 nodes but holds three values, so the rows stop after the third, in
// the middle of a grid row. Two heading lines come before them.
TEST(XyzSectionExport, AGridLargerThanItsValuesWritesOnlyTheNodesItHolds) {
  const std::vector<float> values = {1.0f, 2.0f, 3.0f};
  EXPECT_EQ(xyzSectionLines("A LONG PROFILE NAME OF 30", XyzSectionGrid{values, 0.0f, 1.0f, 2, 0.0f, 1.0f, 5}).size(),
            2u + 3u);
  EXPECT_EQ(xyzSectionLines("A LONG PROFILE NAME OF 30", XyzSectionGrid{values, 0.0f, 1.0f, 2, 0.0f, 1.0f, 5})[1],
            "LINE     A LONG PROFILE NAME")
      << "the name's first 20 characters";
}

// Both calls share one folder, so the single file counted at the end is the one from the first
// call. No message may appear in either case, as a cancelled dialog is not an error.
TEST(XyzSectionExport, TheChosenFileTakesTheLinesAndACancelledDialogWritesNothing) {
  testing_support::TemporaryFolder folder;
  const fs::path start = fs::current_path();
  StandardDialogScript dialogs;
  MessageBoxScript boxes;
  const std::vector<float> values = {10.0f};
  const XyzSectionGrid grid{values, 0.0f, 1.0f, 1, 5.0f, 1.0f, 1};
  dialogs.chooseFiles({(folder.path() / "S.XYZ").string()});
  WriteXYZSection("P", grid);
  EXPECT_EQ(fileContent(folder.path() / "S.XYZ"),
            "     Distance    Elevation  Resistivity\r\nLINE     P\r\n          0.0          5.0     1.0000E+01\r\n");
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].title, "XYZ Section File");
  dialogs.cancelFileDialog();
  WriteXYZSection("P", grid);
  // Counts the entries of the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
  EXPECT_TRUE(boxes.shown().empty());
  fs::current_path(start);
}

}  // namespace
}  // namespace orva
