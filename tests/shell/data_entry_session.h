#pragma once
// Edit > Data sessions on the example database: the database saved in the session's folder with one
// of its soundings open, the working sounding made empty of a type as New Sounding leaves it, and the
// example's sounding kept for comparison.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/profile_file.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "shell/calculation_commands.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/example_database.h"

namespace orva::testing_support {

// The example database saved in the session's folder with the sounding open (no profile), then
// the session started on it; the example database's sounding for comparison.
class DataEntrySession : public ::testing::Test {
 protected:
  void startWith(int openSounding) {
    SoundingDatabase database;
    PlotFrame mapFrame;
    bool cancel = true;
    ASSERT_EQ(allocateProfileStorage(database), 0);
    testing_support::loadExampleDatabase(database, mapFrame, cancel);
    ASSERT_FALSE(cancel);
    twin_ = database.Soundings(openSounding);
    session_ = std::make_unique<ScriptedSession>(std::vector<std::string>{"ENTRY.OVP"});
    stateCommon().OpenProfile = 0;
    stateCommon().OpenSounding = openSounding;
    database.DatabaseName.assign("ENTRY");
    database.FileFolder = session_->folder().string();  // written into the session's folder, not the examples'
    InversionControls controls{0.98f, 1.0f, 9};  // the fit the examples were made with
    WindowlessView view;
    ProfileFileIO(view, database, mapFrame, controls, "SAVE      ", "", cancel);
    ASSERT_FALSE(cancel);
    stateCommon() = StateCommon{};
    ASSERT_TRUE(session_->start());
    ASSERT_GE(stateCommon().SoundingWindow, 1);
  }
  // The working sounding made empty of the type, as New Sounding leaves it.
  void emptyWorkingSounding(std::string_view type, bool voltCurrent) {
    Shell& shell = session_->shell();
    SoundingRecord& s = shell.WorkSounding;
    FreeSounding(s, shell.WorkTwin);
    s.SoundingName.assign("ENTERED");
    s.DataType.assign(type);
    s.NumComponents = 1;
    s.NumPoints = 0;
    s.NumAbscissae = 1;
    s.NumSweeps = 1;
    s.NumShifts = 0;
    s.VoltCurrent = toLogical(voltCurrent);
    s.LengthUnit.assign("(m)");
    int status = 0;
    AllocDataArrays(s, 1, voltCurrent ? 3 : 1, status);
    ASSERT_EQ(status, 0);
    shareSoundingData(shell.WorkTwin, s);
  }
  // Estimate Layered Model, then Multiple Iterations through the loop; the misfit reached.
  float estimateAndInvert() {
    Shell& shell = session_->shell();
    bool cancel = true;
    EstimateLayeredDC(shell.WorkSounding, shell.WorkTwin, shell.DataFrames, shell.ModelFrames, cancel, shell.Calculation);
    EXPECT_FALSE(cancel);
    session_->command(kMultipleIterationsCommand, stateCommon().SoundingWindow);
    return shell.WorkSounding.MisfitPercent;
  }

  std::unique_ptr<ScriptedSession> session_;
  SoundingRecord twin_;
};

}  // namespace orva::testing_support
