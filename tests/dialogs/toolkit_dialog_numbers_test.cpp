// The number fields of the toolkit's own dialogs held to the rule through their real dialogs: the
// hardcopy lengths, the page margins and the grid editor's Goto Cell refuse 1E39, 1,5, 1,000, a
// pasted word and an emptied field by the field's name with nothing stored (a length whose points
// no whole number holds, a negative margin and a cell outside the grid too), and store good texts
// exactly; a driver's length is refused by name as well, and the grid editor's HTML border is held
// to the rule as Goto Cell is.

#include "tests/dialogs/grid_editor_fixture.h"
#include "tests/dialogs/hardcopy_dialog_fixture.h"
#include "tests/support/number_dialog_cases.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/hardcopy/device_types.h"
#include "toolkit/grid/grid_editor_settings.h"
#include "toolkit/grid/grid_editor_window.h"
#include "toolkit/hardcopy/page_setup.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orva {
namespace {

using testing_support::noSteps;
using testing_support::NumberDialogCase;

// What "-5" is in a margin field: outside the field's range.
constexpr std::string_view kMarginRange = "outside 0 to 99999, the numbers the field takes";

// What "1e39" is in a length in centimetres: beyond the points a whole number holds.
constexpr std::string_view kBeyondPoints = "outside -75758450 to 75758450, the numbers the field takes";

class HardcopyDialogNumbers : public testing_support::HardcopyDialogTest {};

TEST_F(HardcopyDialogNumbers, TheLengthsInCentimetresAreHeldToTheRule) {
  const auto stored = [](int k) { return [k] { return static_cast<double>(hardcopyOption(k)); }; };
  const NumberDialogCase lengths{"hardcopy lengths",
                                 kMasterDialog,
                                 false,
                                 [] { IGrDriverSelect(kOpStart, kPostScriptDevice); },
                                 [] { WHardcopyOptions(2); },
                                 noSteps,
                                 {{1001, "Width", stored(1), false, "2.54", 72.0, {}, kBeyondPoints},
                                  {1002, "Height", stored(2), false, " 5.08 ", 144.0, {}, kBeyondPoints},
                                  {1003, "X Pos", stored(3), false, "1.27", 36.0, {}, kBeyondPoints},
                                  {1004, "Y Pos", stored(4), false, "-2.54e0", -72.0, {}, kBeyondPoints}}};
  testing_support::expectNumberFieldsHeldToTheRule(lengths);
}

TEST_F(HardcopyDialogNumbers, TheMarginsInMillimetresAreHeldToTheRule) {
  YYPaperSet(9, -1);  // A4
  PageGeometry page;
  int result = 0;
  const auto reset = [&page] {
    page = PageGeometry{};
    page.paperWidth = 21000;  // hundredths of a millimetre
    page.paperHeight = 29700;
    page.left = page.top = 1000;
    page.pageWidth = 21000 - 2000;
    page.pageHeight = 29700 - 2000;
    page.copies = 1;
  };
  const auto right = [&page] { return (page.paperWidth - page.left - page.pageWidth) / 100.0; };
  const auto bottom = [&page] { return (page.paperHeight - page.top - page.pageHeight) / 100.0; };
  const NumberDialogCase margins{
      "page margins",
      kPageSetupDialog,
      false,
      reset,
      [&] { YYPageSetupHook(page, 2, result); },
      noSteps,
      {{kLeftMarginField, "Left", [&page] { return page.left / 100.0; }, false, "1.5", 1.5, kMarginRange},
       {kRightMarginField, "Right", right, false, " 2 ", 2.0, kMarginRange},
       {kTopMarginField, "Top", [&page] { return page.top / 100.0; }, false, "1.5e1", 15.0, kMarginRange},
       {kBottomMarginField, "Bottom", bottom, false, "25.4", 25.4, kMarginRange}}};
  testing_support::expectNumberFieldsHeldToTheRule(margins);
}

TEST_F(HardcopyDialogNumbers, ADriversLengthThatIsNoneItTakesIsRefusedByName) {
  struct Row {
    const char* typed;
    const char* message;
  };
  const Row rows[] = {
      {"1e39", "Width: 1E39 is beyond the largest number the field holds, 3.4028235E+38. Nothing was stored."},
      {"-5", "Width: -5.00 is outside 0.01 to 99999, the numbers the field takes. Nothing was stored."},
      {"1,5", "Width: 1,5 is a number written with a decimal comma, not a point. Nothing was stored."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    IGrDriverSelect(kOpStart, kDxfDevice);
    hardcopyState().DefaultFileName = "plot.dxf";
    const HardcopyOptions before = hardcopyOptions();
    MessageBoxScript boxes;
    DialogScript script;
    script.whileShown(kDriverDialogBase + kDxfDevice).type(1001, row.typed).press(kDialogButtonOk);
    WHardcopyOptions(2);
    EXPECT_EQ(WDialogInfo(4), 0) << "refused: the steps spent, Cancel ended it";
    EXPECT_EQ(hardcopyOptions().options, before.options);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, row.message);
  }
}

class GridEditorNumbers : public testing_support::GridEditorTest {};

TEST_F(GridEditorNumbers, GotoCellIsHeldToTheRule) {
  using testing_support::kTemplateGrid;
  WGridRows(kTemplateGrid, 3);
  const int window = openEditor();
  ASSERT_GE(window, 1);
  const auto reset = [window] {
    current(window);
    WGridSetCell(0, 2, 3);
  };
  const NumberDialogCase gotoCell{
      "goto cell",
      0,
      true,
      reset,
      [window] { ASSERT_TRUE(choose(window, kGridEdGotoCell)); },
      noSteps,
      {{1002, "Column", [window] { return grid(window).record.currentColumn + 1.0; }, true, " 1 ", 1.0,
        "outside 1 to 16, the numbers the field takes"},
       {1004, "Row", [window] { return grid(window).record.currentRow + 1.0; }, true, "1", 1.0,
        "outside 1 to 3, the numbers the field takes"}}};
  testing_support::expectNumberFieldsHeldToTheRule(gotoCell);
}

TEST_F(GridEditorNumbers, TheHtmlBorderIsHeldToTheRule) {
  using testing_support::kTemplateGrid;
  WGridRows(kTemplateGrid, 3);
  const int window = openEditor();
  ASSERT_GE(window, 1);
  const std::filesystem::path page = std::filesystem::path(::testing::TempDir()) / "numbers_border.htm";
  std::filesystem::remove(page);
  const NumberDialogCase html{
      "save as HTML",
      32114,
      false,
      [window] {
        current(window);
        gridEditorSettings().htmlBorder = 1;
      },
      [window] { ASSERT_TRUE(choose(window, kGridEdSaveHtml)); },
      [&page](DialogScript& s) { s.type(1002, page.string()); },
      {{1015, "Border", [] { return static_cast<double>(gridEditorSettings().htmlBorder); }, true, " 2 ", 2.0,
        "outside 0 to 20, the numbers the field takes"}}};
  testing_support::expectNumberFieldsHeldToTheRule(html);
  EXPECT_TRUE(std::filesystem::exists(page)) << "written with the good border";
  std::filesystem::remove(page);
}

}  // namespace
}  // namespace orva
