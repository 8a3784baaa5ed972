// Edit > Data (40044) on TEM soundings through the program's own loop: the real coincident-loop
// sounding MET1 (examples/sources/met1_txt.tem) pasted into an empty sounding as New Sounding
// leaves it, stored exactly, saved as a time-base file and loaded back, then inverted to the example
// database's model; a square source typed corner by corner into the segment editor, which answers
// as the central loop of that square; and a marine time series computed by the marine solver, typed
// into the marine dialog and inverted back to its model.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/parameter_arrays.h"
#include "dialogs/dataentry/edit_marine_tem.h"
#include "dialogs/dataentry/edit_segments.h"
#include "dialogs/dataentry/tem_column_files.h"
#include "forward/solver_context.h"
#include "inversion/forward_routine_table.h"
#include "platform/qt/native_grid.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/shell/data_entry_session.h"
#include "tests/support/tem_field_gates.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

using testing_support::DataEntrySession;

constexpr int kExampleMet1 = 4;  // the first TEM sounding of the example database
constexpr int kSessionLoopDialog = 158;
constexpr int kSessionSegmentedDialog = 292;
constexpr int kSessionTemGrid = 1235;
constexpr int kSessionSweepGrid = 1219;
constexpr int kSessionMultiplyBy = 1020;
constexpr int kSessionAskRealValue = 1398;
constexpr float kSessionLoopSide = 20.3f;

using testing_support::TemFieldGate;
using testing_support::temFieldGates;

std::string exactText(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text.precision(17);
  text << value;
  return text.str();
}

class TemEntrySession : public DataEntrySession {
 protected:
  // The working sounding made an empty TEM sounding of the type in the data unit.
  void emptyTemSounding(std::string_view type, std::string_view unit) {
    static_cast<SoundingDataHead&>(session_->shell().WorkSounding) = SoundingDataHead{};
    emptyWorkingSounding(type, false);
    session_->shell().WorkSounding.DataUnit.assign(unit);
  }
  // The model given to the working sounding: resistivities, then thicknesses; fixed parameters.
  void giveModel(const std::vector<float>& values, int fixed = 0) {
    ModelRecord model;
    model.NumLayers = static_cast<int>(values.size() + 1) / 2;
    model.PropsPerLayer = 1;
    model.NumParams = static_cast<int>(values.size());
    ASSERT_TRUE(allocateParameterArrays(model, model.NumParams));
    for (int k = 1; k <= model.NumParams; ++k) model.PAR(k) = values[static_cast<std::size_t>(k - 1)];
    if (fixed > 0) model.LFIX(fixed) = kTrue;
    installParameters(session_->shell().WorkSounding, model);
  }

  testing_support::TemporaryFolder files_;
};

TEST_F(TemEntrySession, Met1PastedStoredExactlyKeptAsATimeBaseAndInvertedToTheExamplesModel) {
  const std::vector<TemFieldGate> gates = temFieldGates("met1_txt.tem");
  ASSERT_EQ(gates.size(), 27u);
  startWith(kExampleMet1);
  ASSERT_EQ(twin_.SoundingName.trimmed(), "MET1");
  emptyTemSounding(kCoincidentLoopTEM, "(V/Amp)");
  std::string block;
  for (const TemFieldGate& g : gates) {
    block += exactText(g.time) + "\t" + exactText(g.value) + "\t" + exactText(g.error) + "\t" + (g.masked() ? "Yes" : "No") + "\r\n";
  }
  platform::setClipboardText(block);
  const std::string timeBase = (files_.path() / "MET1").string();
  StandardDialogScript files;
  files.chooseFiles({timeBase});
  DialogScript script;
  script.whileShown(kSessionLoopDialog)
      .paste(kSessionTemGrid, 2, 1)
      .cell(kSessionSweepGrid, 2, 1, "10")
      .cell(kSessionSweepGrid, 5, 1, "1")
      .cell(kSessionSweepGrid, 6, 1, "1")
      .type(1227, "20.3")
      .type(1228, "20.3")
      .press(1041)
      .moveTo(kSessionTemGrid, 2, 1)
      .press(kSaveGeometryAsButton)
      .press(kDialogButtonOk);
  session_->command(testing_support::kEditDataCommand, stateCommon().SoundingWindow);
  EXPECT_TRUE(session_->boxTexts().empty());
  SoundingRecord& s = session_->shell().WorkSounding;
  ASSERT_EQ(s.NSET(1), 27);
  ASSERT_EQ(s.NumPoints, 27);
  for (int i = 1; i <= 27; ++i) {
    const TemFieldGate& g = gates[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(s.TIME(i, 1), static_cast<float>(g.time)) << "gate " << i;
    EXPECT_EQ(s.VOLTS(i, 1), static_cast<float>(g.value)) << "gate " << i;
    EXPECT_EQ(s.UVOLTS(i, 1), static_cast<float>(g.error)) << "gate " << i;
    EXPECT_EQ(isTrue(s.LMASK(i, 1)), isTrue(twin_.LMASK(i, 1))) << "gate " << i << " masked as in the examples";
  }
  EXPECT_EQ(s.LoopSizeX, kSessionLoopSide);
  EXPECT_TRUE(isTrue(s.UseMask));
  EXPECT_EQ(s.FREQ(1), 10.0f);
  EXPECT_TRUE(session_->shell().WorkTwin.VOLTS.sharesStorageWith(s.VOLTS));

  // The time base read back: the times doubled by Multiply By, then the file loaded over them.
  files.chooseFiles({timeBase + ".TIM"});
  DialogScript reload;
  reload.whileShown(kSessionLoopDialog).moveTo(kSessionTemGrid, 2, 1).press(kSessionMultiplyBy).press(kOpenGeometryButton).press(kDialogButtonOk);
  reload.next().type(kSessionAskRealValue, "2").press(kDialogButtonOk);
  session_->command(testing_support::kEditDataCommand, stateCommon().SoundingWindow);
  EXPECT_TRUE(session_->boxTexts().empty());
  for (int i = 1; i <= 27; ++i) EXPECT_NEAR(s.TIME(i, 1), gates[static_cast<std::size_t>(i - 1)].time, 1e-6) << "gate " << i;

  // Water of the example's depth held fixed over two layers of 10 ohm-m, as the examples start.
  giveModel({10.0f, 10.0f, 10.0f, twin_.PAR(4), 30.0f}, 4);
  session_->command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
  ASSERT_TRUE(isTrue(s.ResponseValid));
  for (int k = 1; k <= 5; ++k) EXPECT_NEAR(s.PAR(k), twin_.PAR(k), 0.1f * twin_.PAR(k)) << "parameter " << k;
}

TEST_F(TemEntrySession, ASquareOfFourCornersAnswersAsTheCentralLoopOfThatSquare) {
  const std::vector<TemFieldGate> gates = temFieldGates("met1_txt.tem");
  startWith(kExampleMet1);
  emptyTemSounding(kSegmentedWireTEM, "(nV/A-m^2)");
  std::string block;
  for (const TemFieldGate& g : gates) block += exactText(g.time) + "\t1\t5\r\n";
  platform::setClipboardText(block);
  const std::string segments = (files_.path() / "SQUARE").string();
  StandardDialogScript files;
  files.chooseFiles({segments});
  DialogScript script;
  script.whileShown(kSessionSegmentedDialog)
      .paste(kSessionTemGrid, 2, 1)
      .cell(kSessionSweepGrid, 2, 1, "10")
      .cell(kSessionSweepGrid, 4, 1, "1")
      .cell(kSessionSweepGrid, 5, 1, "1")
      .cell(kSessionSweepGrid, 6, 1, "1")
      .moveTo(kSessionTemGrid, 2, 1)
      .press(1553);
  script.whileShown(kSegmentsDialog)
      .cell(kSegmentsGrid, 2, 1, "100").cell(kSegmentsGrid, 3, 1, "100")
      .cell(kSegmentsGrid, 2, 2, "100").cell(kSegmentsGrid, 3, 2, "120.3")
      .cell(kSegmentsGrid, 2, 3, "120.3").cell(kSegmentsGrid, 3, 3, "120.3")
      .cell(kSegmentsGrid, 2, 4, "120.3").cell(kSegmentsGrid, 3, 4, "100")
      .moveTo(kSegmentsGrid, 2, 1)
      .type(1030, "110.15")
      .type(1031, "110.15")
      .press(1555)
      .press(kSaveGeometryAsButton)
      .press(kDialogButtonOk);
  script.whileShown(kSessionSegmentedDialog).press(kDialogButtonOk);
  session_->command(testing_support::kEditDataCommand, stateCommon().SoundingWindow);
  EXPECT_TRUE(session_->boxTexts().empty());
  SoundingRecord& s = session_->shell().WorkSounding;
  ASSERT_EQ(s.NumCorners, 4);
  EXPECT_TRUE(isTrue(s.ClosedSource));
  EXPECT_EQ(s.Easting, 110.15f);
  ASSERT_EQ(s.NumPoints, 27);

  // Clockwise seen from above, the turn of the central loop's sign.
  const std::string file = testing_support::fileContent(segments + ".SEG");
  EXPECT_EQ(file,
            "    100.000000    100.000000\r\n    100.000000    120.300003\r\n    120.300003    120.300003\r\n"
            "    120.300003    100.000000\r\n")
      << "28 characters a line";
  GeometryColumns corners;
  std::string error;
  ASSERT_EQ(readColumnFile(segments + ".SEG", kSegmentFormat, 2, corners, error), 4);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(corners.values[0][static_cast<std::size_t>(k - 1)], s.ECORNER(k)) << "corner " << k;
    EXPECT_EQ(corners.values[1][static_cast<std::size_t>(k - 1)], s.NCORNER(k)) << "corner " << k;
  }

  // The response of the square against the central loop's of the same square.
  giveModel({twin_.PAR(1), twin_.PAR(2), twin_.PAR(3), twin_.PAR(4), twin_.PAR(5)});
  SoundingRecord loop = s;
  loop.DataType.assign(kCentralLoopTEM);
  loop.LoopSizeX = kSessionLoopSide;
  loop.LoopSizeY = kSessionLoopSide;
  loop.RxX = 0.0f;
  loop.RxY = 0.0f;
  CollectedDiagnostics messages;
  const SolverContext context{messages, kDigitalFilterMethod};
  ForwardSolverFor(s)(s, context);
  ForwardSolverFor(loop)(loop, context);
  EXPECT_TRUE(messages.reports().empty());
  for (int i = 1; i <= 27; ++i) {
    EXPECT_NEAR(s.SVOLT(i, 1), loop.SVOLT(i, 1), 0.01f * std::fabs(loop.SVOLT(i, 1))) << "gate " << i;
  }
}

TEST_F(TemEntrySession, AMarineTimeSeriesTypedInInvertsBackToItsModel) {
  // The series the marine solver computes for 800 m of 1 ohm-m over 20 ohm-m, 2 km from the source.
  const std::vector<float> times = {0.05f, 0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 1.0f, 1.5f, 2.0f, 3.0f, 5.0f, 7.0f, 10.0f, 15.0f, 20.0f};
  testing_support::MarineTemSpec spec{kMarineTEMInlineE, times, {2000.0f}, {1.0f, 20.0f}, {800.0f}};
  spec.waveform = "STEP OFF";
  spec.dipoleLength = 100.0f;
  SoundingRecord truth = testing_support::makeMarineTemSounding(spec);
  truth.TxDepth = 990.0f;
  truth.RxDepth = 1000.0f;
  CollectedDiagnostics messages;
  ForwardSolverFor(truth)(truth, SolverContext{messages, kDigitalFilterMethod});
  ASSERT_TRUE(messages.reports().empty());

  startWith(kExampleMet1);
  emptyWorkingSounding(kMarineTEMInlineE, false);
  SoundingRecord& s = session_->shell().WorkSounding;
  s.NumAbscissae = 2;
  DialogScript script;
  DialogScript& answer = script.whileShown(orva::kMarineTemEntryDialog);
  for (int i = 1; i <= truth.NumPoints; ++i) {
    answer.cell(kMarineTemEntryGrid, 2, i, exactText(truth.TIME(i, 1))).cell(kMarineTemEntryGrid, 3, i, exactText(truth.SVOLT(i, 1)));
  }
  answer.moveTo(kMarineTemEntryGrid, 2, 1)
      .type(1125, "2000")
      .type(1060, "100")
      .type(1516, "990")
      .type(1519, "1000")
      .type(1346, "1000")
      .type(1347, "0.3")
      .press(kDialogButtonOk);
  session_->command(testing_support::kEditDataCommand, stateCommon().SoundingWindow);
  EXPECT_TRUE(session_->boxTexts().empty());
  ASSERT_EQ(s.NumPoints, truth.NumPoints);
  EXPECT_EQ(s.TIME(3, 2), 2000.0f);
  EXPECT_EQ(s.SourceMode.trimmed(), "STEP OFF");

  // What was entered is what the solver gives the model.
  giveModel({1.0f, 20.0f, 800.0f});
  SoundingRecord check = s;
  ForwardSolverFor(check)(check, SolverContext{messages, kDigitalFilterMethod});
  for (int i = 1; i <= truth.NumPoints; ++i) {
    EXPECT_NEAR(check.SVOLT(i, 1), s.VOLTS(i, 1), 1e-5f * std::fabs(s.VOLTS(i, 1))) << "point " << i;
  }
  // Exact data deserve a fit well below the 1 % a field sounding stops at.
  session_->shell().InversionParameters = InversionControls{0.999f, 0.01f, 30};
  giveModel({1.3f, 12.0f, 650.0f});
  session_->command(testing_support::kMultipleIterationsCommand, stateCommon().SoundingWindow);
  EXPECT_LT(s.MisfitPercent, 0.1f);
  ASSERT_TRUE(isTrue(s.ResponseValid));
  const float model[] = {1.0f, 20.0f, 800.0f};
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(s.PAR(k), model[k - 1], 0.1f * model[k - 1]) << "parameter " << k;
}

}  // namespace
}  // namespace orva
