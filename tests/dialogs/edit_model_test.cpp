// The Resistivity Model dialog answered by script, with spy solvers in place of the solver table's
// (they record which solver the table chose and fill the response): titles by data type, the
// solver by data type, the row, cell and column edits, the refusals of bad input and the debug
// log's "ERROR:" for a calculation that leaves no misfit.

#include "dialogs/model/edit_model.h"

#include "base/logical.h"
#include "data/parameter_arrays.h"
#include "data/state_common.h"
#include "dialogs/model/model_grid.h"
#include "inversion/forward_routine_table.h"
#include "tests/dialogs/model_record_fixture.h"
#include "tests/support/collecting_context.h"
#include "tests/support/program_resources.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/grid/grid_window.h"
#include "util/debug_log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace orva {
namespace {

// The same number ends both dialogs of this test: it is pressed in the model dialog and again in
// the number prompt that Add To and Multiply By open.
constexpr int kOkButton = 1;

// What the spies saw: the solver the table chose for each run, and the runs.
struct SpySightings {
  // One name is added each time the table is asked, so a comparison with a list of one name also
  // proves that it was asked once.
  std::vector<std::string> chosen;
  int runs = 0;
  float misfitPercent = 2.35f;  // what the spy solver reports
};
// The spies are free functions and cannot reach the fixture, so what they see is kept in this one
// static. It outlives each test, which is why SetUp resets it and the solver test resets it again
// for each case.
SpySightings& sightings() {
  static SpySightings seen;
  return seen;
}

// Copies the misfit that the test set beforehand into the record, so a test decides the outcome of
// a run before it presses Forward. The response is marked valid even when that misfit is NaN,
// which leaves the misfit as the only sign of a failed calculation.
void spySolver(SoundingRecord& record, const SolverContext&) {
  ++sightings().runs;
  record.ResponseValid = kTrue;
  record.MisfitPercent = sightings().misfitPercent;
}

// Looks the data type up in the real table but returns the spy whatever it finds. Rows count from
// 1, hence the row - 1. One table entry names two solvers, and the number of properties per layer
// parts them: a Schlumberger record with 2 properties is noted as IpResponse, a Wenner record with
// 1 as CalcDC.
ForwardRoutine spyChoice(const SoundingRecord& record) {
  const int row = forwardRoutineRowOf(record.DataType.view());
  std::string name(forwardRoutineRows()[static_cast<std::size_t>(row - 1)].solverName);
  if (name == "CalcDC or IpResponse") name = record.PropsPerLayer >= 2 ? "IpResponse" : "CalcDC";
  sightings().chosen.push_back(name);
  return spySolver;
}

// A model of `type` with p properties per layer: the properties of layers 1..nl (then the second
// property's), then nl - 1 thicknesses; station elevation 100.
SoundingRecord modelOf(std::string_view type, int p, const std::vector<float>& parameters) {
  SoundingRecord s;
  s.DataType.assign(type);
  s.LengthUnit.assign("(m)");
  // The number of layers follows from the length of the list, which is p * nl + nl - 1. With p =
  // 1, {100, 10, 5} is two layers and one thickness; with p = 2, {100, 10, 1, 2, 5} is also two
  // layers, with 1 and 2 as their second property.
  ModelRecord model = testing_support::modelRecordOf(p, parameters);
  installParameters(s, model);
  s.Elevation = 100.0f;
  return s;
}

class EditModelDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    installGridFieldMaker();
    // The state and the sightings are shared by all tests of the program, so each test starts from
    // fresh ones and does not depend on the order in which they run.
    stateCommon() = StateCommon{};
    sightings() = SpySightings{};
  }
  // Runs the dialog on s with the script's answer; the cancel flag.
  bool edit(SoundingRecord& s) {
    SmoothTwin twin;
    std::vector<PlotFrame> frames(4);
    InversionObserver quiet;
    IterationWorkspace work;
    // Starts at a value other than 0, so that the 0 expected after the call can only have been
    // written by the dialog.
    int reuse = 5;
    // The spy choice goes in here in place of the real one; a press of Forward reaches spyChoice
    // and then spySolver through this object.
    ModelCalculation calculation{context_, {}, reuse, work, quiet, spyChoice};
    bool cancel = false;
    EditModel(s, twin, std::span(frames).first(2), std::span(frames).subspan(2), calculation, true, cancel);
    EXPECT_EQ(reuse, 0) << "the inversion starts afresh";
    return cancel;
  }
  int grid(const SoundingRecord& s) const { return s.PropsPerLayer == 2 ? kTwoPropertyModelGrid : kModelGrid; }

  testing_support::CollectingContext context_;
  // Stands for the whole test. Tests that count the boxes of a single case declare a script of
  // their own inside the loop or block and read that one.
  MessageBoxScript boxes_;
};

TEST_F(EditModelDialog, TitlesFollowTheDataType) {
  struct Case {
    // Type names are filled with blanks to 20 characters, as in "Schlumberger Array  ". That type
    // appears with one and with two properties, because the title depends on both the type and the
    // number of properties.
    std::string_view type;
    int p;
    int dialog;
    std::string_view title;
  } const cases[] = {
      {"EM Conductivity Data", 1, kModelDialog, "Conductivity Model"},
      {"Schlumberger Array  ", 1, kModelDialog, "Resistivity Model"},
      {"Marine TEM Inline E ", 2, kTwoPropertyModelDialog, "Anisotropic Resistivity Model"},
      {"Schlumberger Array  ", 2, kTwoPropertyModelDialog, "Resistivity/IP Model"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SoundingRecord s = c.p == 1 ? modelOf(c.type, 1, {100, 10, 5}) : modelOf(c.type, 2, {100, 10, 1, 2, 5});
    DialogScript script;
    // The script is tied to the dialog number, so the case also states which of the two dialogs
    // must open: one property per layer uses one, two properties the other.
    script.whileShown(c.dialog).press(kOkButton);
    EXPECT_FALSE(edit(s));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].caption, c.title);
  }
}

TEST_F(EditModelDialog, ForwardRunsTheSolverTheTableGivesTheDataType) {
  struct Case {
    std::string_view type;
    int p;
    std::string_view solver;
  } const cases[] = {
      {"Horizontal Coplanar ", 1, "CalcMaxMin"},  {"EM Conductivity Data", 1, "CalcEMS"},
      {"Circular Loop Hz    ", 1, "CalcClbz"},    {"Magnetotelluric Data", 1, "CalcMT"},
      {"Coincident Loop TEM ", 1, "CalcTEM"},     {"Marine TEM Inline E ", 2, "CalcMTEM"},
      {"Marine FEM B-Side E ", 2, "CalcMFEM"},    {"Surface-Borehole Ez ", 1, "CalcSBTEM"},
      {"Schlumberger Array  ", 2, "IpResponse"},  {"Wenner Array        ", 1, "CalcDC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SoundingRecord s = c.p == 1 ? modelOf(c.type, 1, {100, 10, 5}) : modelOf(c.type, 2, {100, 10, 1, 2, 5});
    // Without this reset the names and runs of earlier cases would add up, and the comparisons
    // with one name and one run would fail from the second case on.
    sightings() = SpySightings{};
    DialogScript script;
    script.whileShown(c.p == 1 ? kModelDialog : kTwoPropertyModelDialog).press(kForwardButton).press(kOkButton);
    EXPECT_FALSE(edit(s));
    EXPECT_EQ(sightings().chosen, std::vector<std::string>{std::string(c.solver)});
    EXPECT_EQ(sightings().runs, 1);
    // 2.35 is the spy's own number, so finding it here shows that the result of the run reached
    // the caller's record.
    EXPECT_FLOAT_EQ(s.MisfitPercent, 2.35f);
  }
}

TEST_F(EditModelDialog, RowCellAndColumnEditsChangeTheModelFromTheCurrentRowDown) {
  constexpr int kValueField = 1398;  // the number of the prompt "Get Foating Point Number"
  struct Case {
    std::string_view name;
    // Column 2 holds the resistivities, 3 the Fix? marks and 4 the thicknesses; rows count from 1.
    // Add To with 5 at column 2, row 2 gives 10 + 5 = 15 and 1000 + 5 = 1005, while the 100 above
    // the current row stays.
    int column;
    int row;
    int button;
    std::string_view number;  // typed into the prompt of Add To and Multiply By
    // The whole parameter list after the dialog, thicknesses last. Inserting a row at layer 2
    // makes four layers, so there are 4 + 3 = 7 values and the thickness 20 appears twice. For a
    // cancelled case it is the list the model began with.
    std::vector<float> expected;
    std::string_view message = {};  // the one message shown, if any
    bool cancelled = false;         // the model is incomplete: OK refused, Cancel ended the dialog
  } const cases[] = {
      // Three layers 100, 10, 1000 with thicknesses 5 and 20.
      {"Insert Row on row 2 duplicates layer 2", 2, 2, kInsertRowButton, "", {100, 10, 10, 1000, 5, 20, 20}},
      {"Delete Row on row 1", 3, 1, kDeleteRowButton, "", {10, 1000, 20}},
      {"Insert Cell of a resistivity leaves a layer without thickness", 2, 1, kInsertCellButton, "",
       {100, 10, 1000, 5, 20}, "Not all cells contain valid values", true},
      {"Delete Cell of a thickness leaves a layer without thickness", 4, 1, kDeleteCellButton, "",
       {100, 10, 1000, 5, 20}, "Not all cells contain valid values", true},
      {"Add To from row 2", 2, 2, kAddToButton, "5", {100, 15, 1005, 5, 20}},
      {"Multiply By a thickness from row 2", 4, 2, kMultiplyByButton, "2", {100, 10, 1000, 5, 40}},
      {"Insert Row on row 1000 does nothing", 2, 1000, kInsertRowButton, "", {100, 10, 1000, 5, 20}},
      {"Delete Cell below the last filled row", 2, 7, kDeleteCellButton, "", {100, 10, 1000, 5, 20}},
      {"Add To in a Fix? column", 3, 1, kAddToButton, "", {100, 10, 1000, 5, 20},
       "Must be inside data grid to add or multiply"},
      {"Multiply By in a Fix? column says nothing", 3, 1, kMultiplyByButton, "", {100, 10, 1000, 5, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundingRecord s = modelOf("Schlumberger Array  ", 1, {100, 10, 1000, 5, 20});
    DialogScript script;
    // The move comes before the button because the button acts on the current cell. OK is pressed
    // in every case; where the grid is left incomplete it is refused, and the dialog then ends by
    // Cancel.
    script.whileShown(kModelDialog).moveTo(kModelGrid, c.column, c.row).press(c.button).press(kOkButton);
    // The prompt is a second dialog that opens while the first still waits, so its answer has to
    // be in the script before the dialog runs. Cases without a number expect no prompt, among them
    // both Fix? column cases.
    if (!c.number.empty()) script.next().type(kValueField, c.number).press(kOkButton);
    // A new script for each case keeps the count of boxes below to this case alone.
    MessageBoxScript boxes;
    EXPECT_EQ(edit(s), c.cancelled);
    // Compared for refused cases too: a dialog that ended by Cancel must leave the record's
    // parameters untouched, although the grid on the screen was already changed.
    EXPECT_EQ(testing_support::modelParametersOf(s), c.expected);
    ASSERT_EQ(boxes.shown().size(), c.message.empty() ? 0u : 1u);
    if (!c.message.empty()) {
      EXPECT_EQ(boxes.shown()[0].text, c.message);
    }
  }
}

TEST_F(EditModelDialog, BadInputIsRefusedAndTheModelKept) {
  {
    SCOPED_TRACE("a thickness of 0: OK refuses it with a message, the close box after it too");
    SoundingRecord s = modelOf("Schlumberger Array  ", 1, {100, 10, 5});
    DialogScript script;
    // After typing, the step to another cell leaves the thickness cell, so that the 0 is entered
    // in the grid before OK checks it.
    script.whileShown(kModelDialog).cell(kModelGrid, 4, 1, "0").moveTo(kModelGrid, 2, 1).press(kOkButton);
    EXPECT_TRUE(edit(s)) << "only Cancel, given after the steps, ended it";
    EXPECT_EQ(testing_support::modelParametersOf(s), (std::vector<float>{100, 10, 5}));
    // Only the first box is examined and the number is left open, since each further attempt to
    // end the dialog can bring the message again.
    ASSERT_FALSE(boxes_.shown().empty());
    EXPECT_EQ(boxes_.shown()[0].text, "Resistivities and thicknesses must be above 0");
    EXPECT_EQ(sightings().runs, 0);
  }
  {
    SCOPED_TRACE("a model of 1001 layers is not shown");
    // With one property per layer, nl layers take 2 * nl - 1 values, so 2001 values are 1001
    // layers, one more than the dialog accepts.
    std::vector<float> many(2001, 10.0f);
    SoundingRecord s = modelOf("Schlumberger Array  ", 1, many);
    MessageBoxScript boxes;
    // No dialog script is set up here, as no dialog should appear. The refusal still comes back as
    // a cancel, so a caller treats it like a dialog that was given up.
    EXPECT_TRUE(edit(s));
    EXPECT_EQ(s.NumLayers, 1001);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Cannot show model of more than 1000 layers");
  }
}

TEST_F(EditModelDialog, ACalculationThatLeavesNoMisfitIsLoggedAndTakenBack) {
  testing_support::TemporaryFolder folder;
  ASSERT_TRUE(openDebugLog(false, folder.path()));
  SoundingRecord s = modelOf("Schlumberger Array  ", 1, {100, 10, 5});
  // A valid earlier fit is put in first, with a misfit unlike the spy's 2.35, so that the checks
  // below can tell a restored fit from a new or a cleared one.
  s.ResponseValid = kTrue;
  s.MisfitPercent = 7.5f;
  // NaN stands for a calculation that leaves no misfit. The spy still sets ResponseValid, so the
  // dialog has to notice the failure from the misfit itself.
  sightings().misfitPercent = std::numeric_limits<float>::quiet_NaN();
  DialogScript script;
  script.whileShown(kModelDialog).press(kForwardButton).press(kOkButton);
  // The failed calculation does not block the dialog: OK is still accepted and the edit does not
  // count as cancelled.
  EXPECT_FALSE(edit(s));
  // The log is closed before it is read back below, so that everything written to it is in the
  // file.
  closeDebugLog();
  EXPECT_EQ(sightings().runs, 1);
  EXPECT_FLOAT_EQ(s.MisfitPercent, 7.5f) << "the fit as it was before the button";
  EXPECT_TRUE(isTrue(s.ResponseValid));
  const std::string text = testing_support::fileContent(folder.path() / std::string(kDebugLogFileName));
  EXPECT_NE(text.find("ERROR:"), std::string::npos) << text;
}

}  // namespace
}  // namespace orva
