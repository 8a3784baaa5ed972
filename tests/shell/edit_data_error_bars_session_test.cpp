// Edit > Data (40044) on a sounding imported with error bars, through the program's own loop, the
// dialogs answered by script and the file written by the test: OK with nothing changed, and OK with
// a mask ticked and a value changed, keep every point's error bar and Use Error Bars, whether the
// grid shows the errors (MT, TEM) or not (the DC arrays of apparent resistivity, of voltage and
// current, frequency EM), as File > Export > ASCII Data File shows; rows deleted and inserted take
// their points' errors along, and an added row, which has none, turns the switch off with a word.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/state_common.h"
#include "dialogs/grid_edit_buttons.h"
#include "platform/qt/native_grid.h"
#include "tests/shell/column_import_routes.h"
#include "tests/shell/data_file_rows.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::ColumnImportRoute;

// The entry dialog Edit > Data shows for the route's sounding, its grid, the grid's mask column of
// the first component and a value column typed into (the VOLTS column it holds), and the fields of
// an exported row (its number field 0) holding the errors and the first mask.
struct EditCase {
  std::string_view route;
  int dialog;
  int grid;
  int maskColumn;
  int valueColumn;
  int voltsColumn;
  std::string_view typed;
  std::vector<int> exportedErrors;
  int exportedMask;
};

const EditCase kEditCases[] = {
    {"DC Schlumberger", 110, 1004, 5, 4, 1, "150", {4}, 5},
    {"DC dipole-dipole", 104, 1014, 4, 3, 1, "70", {3}, 4},
    {"DC voltage and current", 117, 1064, 8, 4, 2, "5", {6}, 7},  // V: rhoA, V, I stored
    {"frequency EM", 129, 1129, 4, 3, 1, "7.5", {6, 7}, 8},
    {"MT", 134, 1156, 5, 3, 1, "222", {4, 5}, 6},
    {"TEM", 158, 1235, 5, 3, 1, "0.0002", {3}, 4},
};

class EditDataErrorBars : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session_.start()); }
  Shell& shell() { return session_.shell(); }
  SoundingRecord& sounding() { return shell().WorkSounding; }

  // The route's file of six points with error bars (1 + i, in its dialog's unit) imported.
  void importWithErrors(const ColumnImportRoute& route) {
    const fs::path file = session_.folder() / "ERRORS.DAT";
    testing_support::writeRouteFile(route, file, [](int i) { return 1.0f + static_cast<float>(i); },
                                    [](int) { return false; });
    testing_support::importThrough(session_, route, file);
    ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session_.boxTexts());
    ASSERT_EQ(sounding().NumPoints, testing_support::kRoutePoints);
    ASSERT_TRUE(isTrue(sounding().WeightMisfit)) << ::testing::PrintToString(session_.boxTexts());
  }
  // Edit > Data with the steps played in the dialog, then OK.
  void editData(int dialog, const std::function<void(DialogScript&)>& steps) {
    DialogScript script;
    DialogScript& answer = script.whileShown(dialog);
    steps(answer);
    answer.press(kDialogButtonOk);
    session_.command(testing_support::kEditDataCommand, stateCommon().SoundingWindow);
    ASSERT_FALSE(script.shown().empty());
    EXPECT_EQ(script.shown().front().dialog, dialog);
    ASSERT_FALSE(shell().Cancelled);
  }
  // File > Export > ASCII Data File of the open sounding.
  fs::path exported(const std::string& name) {
    const fs::path file = session_.folder() / name;
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    session_.command(testing_support::kExportFlatData, stateCommon().SoundingWindow);
    EXPECT_TRUE(fs::exists(file));
    return file;
  }
  // The switch of the pair and its check mark.
  void expectSwitch(bool on) {
    EXPECT_EQ(isTrue(sounding().WeightMisfit), on);
    EXPECT_EQ(isTrue(shell().WorkTwin.WeightMisfit), on);
    const auto item = windowSlot(stateCommon().SoundingWindow).menu->state(testing_support::kUseErrorBars);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->checked, on);
  }
  void expectErrorBars(const SoundingRecord& before) {
    ASSERT_EQ(sounding().UVOLTS.extent(1), before.UVOLTS.extent(1));
    ASSERT_EQ(sounding().UVOLTS.extent(2), before.UVOLTS.extent(2));
    for (int i = 1; i <= before.UVOLTS.extent(1); ++i) {
      for (int c = 1; c <= before.UVOLTS.extent(2); ++c) {
        EXPECT_EQ(sounding().UVOLTS(i, c), before.UVOLTS(i, c)) << "point " << i << ", column " << c;
      }
    }
  }

  testing_support::ScriptedSession session_;
};

TEST_F(EditDataErrorBars, OkKeepsEveryErrorBarAndTheSwitchWithAMaskTickedAndAValueChangedToo) {
  for (const EditCase& c : kEditCases) {
    SCOPED_TRACE(std::string(c.route));
    importWithErrors(testing_support::routeNamed(c.route));
    const SoundingRecord imported = sounding();
    const fs::path before = exported("BEFORE.DAT");

    editData(c.dialog, [](DialogScript&) {});
    expectErrorBars(imported);
    expectSwitch(true);
    EXPECT_EQ(testing_support::fileContent(exported("UNCHANGED.DAT")), testing_support::fileContent(before));

    platform::setClipboardText("Yes\r\n");
    editData(c.dialog, [&](DialogScript& d) {
      d.cell(c.grid, c.valueColumn, 3, c.typed).moveTo(c.grid, 2, 1).paste(c.grid, c.maskColumn, 2);
    });
    EXPECT_TRUE(isTrue(sounding().LMASK(2, 1)));
    EXPECT_EQ(sounding().VOLTS(3, c.voltsColumn), std::stof(std::string(c.typed)));
    expectErrorBars(imported);
    expectSwitch(true);
    const std::vector<std::vector<double>> was = testing_support::rowsOf(before);
    const std::vector<std::vector<double>> now = testing_support::rowsOf(exported("EDITED.DAT"));
    ASSERT_EQ(now.size(), was.size());
    for (std::size_t r = 0; r < now.size(); ++r) {
      for (const int field : c.exportedErrors) EXPECT_EQ(now[r].at(field), was[r].at(field)) << "row " << r + 1;
      EXPECT_EQ(now[r].at(c.exportedMask), r == 1 ? 1.0 : 0.0) << "row " << r + 1;
    }
    EXPECT_TRUE(session_.boxTexts().empty()) << session_.boxTexts().front();
  }
}

// Row 1 deleted and a row inserted at row 2: every point keeps its own error bar, the row typed in
// has none, so the switch goes off and the user is told; masked, the row no longer counts, but the
// switch stays off until the user turns it on, and then stays on through OK.
TEST_F(EditDataErrorBars, RowsMovedKeepTheirPointsErrorsAndARowAddedTurnsTheSwitchOffWithAWord) {
  constexpr int kGrid = 1004;
  importWithErrors(testing_support::routeNamed("DC Schlumberger"));
  const SoundingRecord imported = sounding();
  editData(110, [](DialogScript& d) {
    d.moveTo(kGrid, 2, 1).press(kDeleteRowButton).moveTo(kGrid, 2, 2).press(kInsertRowButton);
    d.cell(kGrid, 2, 2, "4").cell(kGrid, 3, 2, "0.5").cell(kGrid, 4, 2, "130").moveTo(kGrid, 2, 1);
  });
  ASSERT_EQ(sounding().NumPoints, 6);
  const std::vector<int> pointOf = {2, 0, 3, 4, 5, 6};  // the imported point each row shows, 0 the new one
  for (int i = 1; i <= 6; ++i) {
    const int p = pointOf[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(sounding().TIME(i, 1), p > 0 ? imported.TIME(p, 1) : 4.0f) << "row " << i;
    EXPECT_EQ(sounding().UVOLTS(i, 1), p > 0 ? imported.UVOLTS(p, 1) : 0.0f) << "row " << i;
  }
  expectSwitch(false);
  EXPECT_EQ(session_.boxTexts(), std::vector<std::string>{
                                     "ERRORS: 1 of the 6 points in use has no error bar (0 or less), so Use Error Bars "
                                     "is left off."});

  platform::setClipboardText("Yes\r\n");
  editData(110, [](DialogScript& d) { d.paste(kGrid, 5, 2).moveTo(kGrid, 2, 1); });
  expectSwitch(false);
  session_.command(testing_support::kUseErrorBars, stateCommon().SoundingWindow);
  expectSwitch(true);
  editData(110, [](DialogScript&) {});
  expectSwitch(true);
  EXPECT_EQ(session_.boxTexts().size(), 1u) << session_.boxTexts().back();
}

}  // namespace
}  // namespace orva
