// A grid set up from its [Grids] line: its columns come from the column-template dialog in order,
// with the templates' texts as centred headings, a control with up and down arrows giving one
// column; row labels come from the lines after their width and the extras go on after them; a
// grid that cannot be set up leaves its dialog, and that is reported.

#include "platform/qt/grid_simulation.h"
#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/grid/grids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

class GridSetup : public GridTest {};

TEST_F(GridSetup, TheDocumentedGridHasItsSevenColumnsInTemplateOrderWithCentredHeadings) {
  WDialogLoad(kSevenColumnDialog);
  EXPECT_EQ(WGridQuery(kGridField, 1), 7);
  EXPECT_EQ(WGridQuery(kGridField, 2), 1000);
  EXPECT_EQ(WGridQuery(kGridField, 3), 1000);
  EXPECT_EQ(WGridQuery(kGridField, 16), 7) << "the up-down control after the double field is part of it";
  // Columns 3 and 4 share code 6, so the type code does not show which has arrows; the upDown
  // flags checked below do.
  const int typeCodes[] = {4, 5, 6, 6, 7, 9, 11};
  for (int column = 1; column <= 7; ++column) {
    EXPECT_EQ(WInfoGridCell(kGridField, column, 1, 2), typeCodes[column - 1]) << column;
  }
  const std::vector<platform::HeaderItem> items = platform::gridHeadingItems(nativeGrid(kSevenColumnDialog));
  const std::vector<std::string> headings = {"", "Name", "Count", "Spacing", "Step", "Value", "Mask", "Kind"};
  ASSERT_EQ(items.size(), headings.size());
  // Item 0 stands before the first column and has no template, so the comparison starts at 1 and
  // item k belongs to column k.
  for (std::size_t k = 1; k < items.size(); ++k) {
    EXPECT_EQ(items[k].text, headings[k]);
    EXPECT_TRUE(items[k].centred) << k;
  }
  const GridRecord& record = gridRecord(kSevenColumnDialog);
  // This takes columns counted from 1, while the direct uses of record.columns below count from 0:
  // columns[3] is column 4.
  const auto width = [&record](int column) { return record.columns[static_cast<std::size_t>(column) - 1].width; };
  EXPECT_EQ(width(3), width(4)) << "a spin field is as wide as its template, arrows included";
  EXPECT_GT(width(5), width(4)) << "the double column reaches to the right edge of its up-down control";
  EXPECT_TRUE(record.columns[3].prototype.upDown);
  EXPECT_TRUE(record.columns[4].prototype.upDown);
  EXPECT_FALSE(record.columns[2].prototype.upDown);
  EXPECT_EQ(record.columns[2].prototype.field.minimum, 0.0) << "the template dialog's own extras give the range";
  EXPECT_EQ(record.columns[2].prototype.field.maximum, 100.0);
  EXPECT_EQ(record.columns[6].prototype.options, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(record.columns[0].textLength, 1024) << "a text template without a length";
  EXPECT_EQ(record.columns[1].textLength, 11);
  EXPECT_EQ(lastError(), 0);
}

TEST_F(GridSetup, RowLabelsComeFromTheLinesAfterTheirWidthAndTheExtrasGoOnAfterThem) {
  WDialogLoad(kRowLabelDialog);
  // The leading blanks of the second label must survive the reading of its line.
  EXPECT_EQ(platform::gridRowLabelsShown(nativeGrid(kRowLabelDialog)),
            (std::vector<std::string>{"First", "  Second row", "Third"}));
  const platform::NativeGrid& grid = nativeGrid(kRowLabelDialog);
  // The width of 40 is in dialog units, a quarter of the average character each: with characters 7
  // pixels wide it is 280 / 4 = 70 pixels.
  EXPECT_EQ(gridRecord(kRowLabelDialog).rowLabelWidth, 40 * grid.averageCharacterWidth() / 4);
  // If the set-up took one label line too few or too many, reading would resume at the wrong line
  // and this check box could miss its state.
  EXPECT_EQ(dialog(kRowLabelDialog).check(indexOf(kRowLabelDialog, 1007)), 1) << "the [Checks] section after the labels";
  EXPECT_EQ(lastError(), 0);
}

TEST_F(GridSetup, AGridThatCannotBeSetUpLeavesItsDialogAndIsReported) {
  // The mode has to be on before the load, since the reports are made while the dialog is being
  // set up. It goes back to 0 before the calls below, which raise errors on purpose.
  WErrorMode(1);
  ::testing::internal::CaptureStdout();
  WDialogLoad(kBrokenGridDialog);
  const std::string reports = ::testing::internal::GetCapturedStdout();
  WErrorMode(0);
  EXPECT_NE(reports.find("YYGridSetup Error=1007:Dialog not present in resource"), std::string::npos) << reports;
  EXPECT_NE(reports.find("YYGridSetup Error=1018:Grid size limits exceeded"), std::string::npos) << reports;
  EXPECT_EQ(WDialogInfo(3), kBrokenGridDialog) << "the dialog itself loads";
  for (const int field : {1006, 1008, 1009}) {
    // A grid that failed has no grid window attached and its field is hidden, yet its native
    // control can still be looked up.
    EXPECT_EQ(gridWindowOf(&nativeGrid(kBrokenGridDialog, field)), nullptr) << field;
    EXPECT_FALSE(dialog(kBrokenGridDialog).isFieldVisible(indexOf(kBrokenGridDialog, field))) << field;
    // Clearing in each round keeps an error from the load or from the field before from passing
    // for this one's. The code is read after both calls, so it does not tell which of them set it.
    clearError();
    EXPECT_EQ(WGridQuery(field, 1), 0);
    WGridRows(field, 5);
    EXPECT_EQ(lastError(), 1006) << field;
  }
}

}  // namespace
}  // namespace orva
