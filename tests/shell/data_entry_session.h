#pragma once
// Edit > Data sessions on the example database: the database saved in the session's folder with one
// of its soundings open, the working sounding made empty of a type as New Sounding leaves it or a
// small sounding of any type, and the example's sounding kept for comparison.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/profile_file.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "plots/plot_data_types.h"
#include "shell/calculation_commands.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/example_database.h"

namespace orva::testing_support {

// The points of the sounding makeEveryTypeSounding makes.
inline constexpr int kEveryTypePoints = 3;

// The working sounding made a three-point sounding of the type that every dialog takes as it
// is: rising abscissae, positive values with 5 % errors, one sweep of 1 Hz, a 100 m loop, a 200 m
// wire and a two-corner source, a 100 m sea with the source and receiver in it, and a two-layer
// model.
inline void makeEveryTypeSounding(Shell& shell, std::string_view type, int components) {
  SoundingRecord& s = shell.WorkSounding;
  FreeSounding(s, shell.WorkTwin);
  s.SoundingName.assign("EVERY TYPE");
  s.DataType.assign(type);
  s.NumComponents = components;
  s.NumPoints = kEveryTypePoints;
  s.NumAbscissae = 3;
  s.NumSweeps = 1;
  s.NumGraphs = components;
  s.NumShifts = 0;
  s.SoundingMode = 1;
  s.VoltCurrent = kFalse;
  s.LengthUnit.assign("(m)");
  s.DataUnit.assign("(%)");
  s.DipoleLength = 10.0f;
  s.LoopSizeX = s.LoopSizeY = 100.0f;
  s.TxEasting1 = -100.0f;
  s.TxEasting2 = 100.0f;
  s.TxNorthing1 = s.TxNorthing2 = 0.0f;
  s.RxX = 300.0f;
  s.SeaDepth = 100.0f;
  s.SeaResistivity = 0.3f;
  s.TxDepth = 90.0f;
  s.RxDepth = 50.0f;
  s.NumCorners = 2;
  int status = 0;
  AllocDataArrays(s, 3, components, status);
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(s.ECORNER.allocate(2) && s.NCORNER.allocate(2));
  s.ECORNER(1) = -100.0f;
  s.ECORNER(2) = 100.0f;
  s.NCORNER(1) = s.NCORNER(2) = -500.0f;
  s.FREQ(1) = 1.0f;
  s.AREA(1) = 100.0f;
  s.AMPS(1) = 1.0f;
  s.RAMP(1) = 0.0f;
  s.NTURNS(1) = 1;
  s.NSET(1) = kEveryTypePoints;
  // A Schlumberger array's MN lies inside its AB (MN/2 below AB/2): no point could be computed else.
  const bool schlumberger = isAnyOf(type, {kSchlumbergerArray, kFloatingSchlumberger});
  for (int p = 1; p <= kEveryTypePoints; ++p) {
    s.TIME(p, 1) = static_cast<float>(p);  // spacing, n, frequency, time in ms or s
    s.TIME(p, 2) = schlumberger ? 0.5f * static_cast<float>(p) : 500.0f;  // MN, the offset (marine) or coil spacing
    s.TIME(p, 3) = 1.0f;                   // coil height
    for (int k = 1; k <= components; ++k) {
      s.VOLTS(p, k) = 10.0f * static_cast<float>(p + k);
      s.UVOLTS(p, k) = 5.0f;
      s.LMASK(p, k) = kFalse;
    }
  }
  for (int k = 1; k <= components; ++k) s.LOGDAT(k) = kTrue;
  s.NumLayers = 2;
  s.PropsPerLayer = 1;
  s.NumParams = 3;
  s.UseDepths = kFalse;
  ASSERT_TRUE(s.PAR.allocate(3) && s.PARU.allocate(3) && s.PARD.allocate(3) && s.LFIX.allocate(3, 1, 1, kFalse) &&
              s.LMTP.allocate(3, 1, 1, kFalse));
  s.PAR(1) = 100.0f;
  s.PAR(2) = 10.0f;
  s.PAR(3) = 50.0f;
  shareSoundingData(shell.WorkTwin, s);
}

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
