// Points the other solvers cannot compute for a value of their own, typed in through Edit > Data
// (the program's own loop, the dialog answered by script) at the first of three points of a sounding
// of each type, then Calculate > Forward: an MT or controlled-source MT frequency of 0 is left out
// and told once, the other points computed; a coil or circular-loop frequency of 0, which their
// solvers cannot compute at all, is told by its field and nothing is computed. (The sea-floor MT
// types' grid takes no frequency of 0.)

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/data_entry_session.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {
namespace left_out_points {  // its own names beside the other tests' in one unity file

using testing_support::DataEntrySession;

const std::string kFrequencyNote =
    "1 point (frequency 0 Hz) is not computed: the response is computed only at finite frequencies above 0. It "
    "takes no part in the fit; the masks are unchanged, and the other points are computed.";
const std::string kFrequencyField = "Frequency must be positive (it is 0 at point 1)";

struct Row {
  std::string_view type;
  int components;
  int dialog;  // the Edit > Data dialog, its grid and the grid's frequency column
  int grid;
  int frequencyColumn;
  std::string told;     // by Forward
  bool pointsComputed;  // the other points computed
};

TEST_F(DataEntrySession, AFrequencyOf0TypedIsToldByForwardForEveryOtherSolverThatCannotComputeIt) {
  startWith(1);
  Shell& shell = session_->shell();
  const Row rows[] = {
      {kMagnetotelluricData, 2, 134, 1156, 2, kFrequencyNote, true},
      {kControlledSourceMT, 2, 260, 1156, 2, kFrequencyNote, true},
      {kHorizontalCoplanar, 2, 129, 1129, 2, kFrequencyField, false},
      {kEmConductivityData, 2, 168, 1241, 2, kFrequencyField, false},
      {kCircularLoopHz, 2, 231, 1156, 2, kFrequencyField, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.type));
    testing_support::makeEveryTypeSounding(shell, row.type, row.components);
    {
      DialogScript script;
      script.whileShown(row.dialog).cell(row.grid, row.frequencyColumn, 1, "0").press(kDialogButtonOk);
      session_->command(testing_support::kEditDataCommand, stateCommon().SoundingWindow);
    }
    const SoundingRecord& s = shell.WorkSounding;
    ASSERT_EQ(s.TIME(1, 1), 0.0f) << "typed";
    const std::size_t shown = session_->boxTexts().size();
    session_->command(testing_support::kForwardCommand, stateCommon().SoundingWindow);
    EXPECT_EQ(session_->boxTextsSince(shown), std::vector<std::string>{row.told});
    EXPECT_EQ(isTrue(s.ResponseValid), row.pointsComputed);
    EXPECT_EQ(s.SVOLT(1, 1), kMissingValue);
    for (int i = 2; i <= s.NumPoints && row.pointsComputed; ++i) EXPECT_LT(s.SVOLT(i, 1), kInvalidMisfit) << i;
  }
}

}  // namespace left_out_points
}  // namespace
}  // namespace orva
