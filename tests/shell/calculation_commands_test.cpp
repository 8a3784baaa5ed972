/*
 * Runs the shell's calculation commands (layered and smooth inversion, forward, equivalence,
 * layered estimate) on small noise-free soundings whose true model is known, and checks what they
 * leave behind. A test builds a sounding and its twin over shared data, sets the process-wide
 * switches, calls one command, then reads the records, the plot frames, the recorded window and
 * the status and debug log. Those switches and the window state outlive a call, so the fixture
 * resets them around each test, and table tests call SetUp again for each row. A row's batch, drag
 * or overlay switches are therefore set after SetUp.
 */
#include "shell/calculation_commands.h"
#include "shell/inversion_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "data/sounding_pair.h"
#include "forward/ip_response.h"
#include "inversion/smooth_start.h"
#include "plots/sounding_frames.h"
#include "shell/inversion_window_observer.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/shell/recorded_sounding_window.h"
#include "tests/shell/window_state.h"
#include "tests/support/program_resources.h"
#include "tests/support/collecting_context.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"
#include "util/debug_log.h"

namespace orva {
namespace {

using testing_support::sameBits;

// Resistivities of the three layers, then the thicknesses of the upper two, since the last layer
// has no base: 3 + 2 = 5 parameters. The refusal test below relies on that count of five.
const std::vector<float> kTruth = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};

// A noise-free 3-layer Schlumberger sounding with a start a factor 2 off, and its twin.
struct Pair {
  SoundingRecord sounding;
  SmoothTwin twin;
  Pair() {
    // Each start value is twice or half its true one: 200 for 100, 5 for 10, 2000 for 1000, and
    // thicknesses 10 for 5 and 10 for 20. An inversion thus has a misfit to reduce in all five
    // parameters.
    sounding = testing_support::makeSyntheticDcSounding(
        {.type = kSchlumbergerArray, .spacings = testing_support::logSpacings(19, 6.0),
         .par = {200.0f, 5.0f, 2000.0f, 10.0f, 10.0f}, .layers = 3},
        kTruth);
    shareSoundingData(twin, sounding);
    // The computed response gets storage of its own in the twin, sized from the sounding's points
    // and components, while the measured data are shared.
    twin.SVOLT.allocate(sounding.NumPoints, sounding.NumComponents);
  }
};

class CalculationCommandsTest : public ::testing::Test {
 protected:
  // Called by the test framework before a test, and by hand for each row of a table. It does not
  // reset reuse, interrupted or state, so these carry over from one row to the next; a new test
  // gets a new fixture and with it their initial values.
  void SetUp() override {
    testing_support::resetWindowState();
    window.forget();
    // Empty frames have neither of the origins the two helpers below look for, so a frame found at
    // 7.25 or 1.25 was laid out by the command, not left so by an earlier row.
    dataFrames[0] = modelFrames[0] = PlotFrame{};
    stateCommon().LAYERED = false;
    stateCommon().LSMOOTH = false;
    stateCommon().LEQUIV = false;
  }
  void TearDown() override { testing_support::resetWindowState(); }

  // Whether the closing rescaled the frames: the model frames, or the data frames while the model
  // is drawn on the data plot, take their places on the page.
  bool modelFramesLaidOut() const { return modelFrames[0].XOrigin == 7.25f; }
  bool dataFramesLaidOut() const { return dataFrames[0].XOrigin == 1.25f; }

  testing_support::RecordedSoundingWindow window;
  PlotFrame dataFrames[2];
  PlotFrame modelFrames[2];
  CalculationState state;
  // Starts at a value that the layered inversion must overwrite with 0; interrupted likewise
  // starts true so that a command which never wrote it would be noticed.
  int reuse = 7;
  bool interrupted = true;
};

// One table covers both layered commands, as they share their closing: flags of older results are
// cleared, the resolution is marked present, the frames are laid out, and the window is redrawn
// unless a batch runs.
TEST_F(CalculationCommandsTest, ALayeredInversionMarksItsResultsAndRedrawsUnlessInABatch) {
  struct Row {
    const char* name;
    bool batch;
    bool overlay;
    bool once;
  };
  const Row rows[] = {
      {"multiple iterations", false, false, false},
      {"multiple iterations, model on the data plot", false, true, false},
      {"multiple iterations in a batch", true, false, false},
      {"single iteration", false, false, true},
      {"single iteration in a batch", true, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    stateCommon().BatchInProgress = row.batch;
    stateCommon().LMODONDAT = row.overlay;
    // The window is given a menu in those tests that read layeredChecked afterwards.
    window.giveSoundingMenu();
    Pair pair;
    // Equivalence and the Occam switch are set beforehand as if left by an earlier calculation;
    // the new layered result must clear both, which could not be seen if they began false.
    pair.sounding.EquivalencePresent = kTrue;
    pair.sounding.OccamSwitch = kTrue;
    // The data frames as the window shows the data, marked: laid out again they take x 1.25 again.
    // The fitted curve lies in them, so only the model drawn on the data plot lays them out again.
    SetDataFrames(pair.sounding, pair.twin, dataFrames, modelFrames);
    dataFrames[0].XOrigin = 0.0f;
    // The start model's misfit, measured on a copy so that the record handed to the command has
    // not been through CalcDC. It is the bound the inversion has to get under, even with a single
    // iteration.
    const float misfitBefore = [&] {
      SoundingRecord copy = pair.sounding;
      CalcDC(copy, testing_support::CollectingContext());
      return copy.MisfitPercent;
    }();
    const int dialog = row.batch ? 183 : kInversionProgressDialog;
    if (row.once) {
      InvertOnce(pair.sounding, pair.twin, dataFrames, modelFrames, reuse, dialog, interrupted, state);
    } else {
      InvertLayered(pair.sounding, pair.twin, dataFrames, modelFrames, InversionTriple{}, reuse, dialog, interrupted,
                    state);
    }
    EXPECT_EQ(reuse, 0);
    EXPECT_FALSE(interrupted);
    EXPECT_LT(pair.sounding.MisfitPercent, misfitBefore);
    EXPECT_FALSE(isTrue(pair.sounding.EquivalencePresent));
    EXPECT_TRUE(isTrue(pair.sounding.ResolutionPresent));
    EXPECT_FALSE(isTrue(pair.sounding.OccamSwitch));
    EXPECT_TRUE(stateCommon().LAYERED);
    // The closing: the frames rescaled, then the window redrawn (not in a batch run).
    EXPECT_EQ(dataFramesLaidOut(), row.overlay);
    EXPECT_TRUE(modelFramesLaidOut());
    EXPECT_EQ(window.redraws(), row.batch ? 0 : 1);
    EXPECT_EQ(window.layeredChecked(), !row.batch) << "the check marks follow the switches after the redraw";
  }
}

TEST_F(CalculationCommandsTest, ALayeredInversionWithTooFewUsableDataIsRefusedWithoutChange) {
  struct Row {
    const char* name;
    int points;
    bool maskAll;
  };
  // Usable data must at least match the free parameters. Four points are one short of five;
  // nineteen points would do, but with all of them masked none is left.
  const Row rows[] = {{"four points for five parameters", 4, false}, {"every point masked", 19, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    Pair pair;
    pair.sounding.NumPoints = row.points;
    if (row.maskAll) {
      pair.sounding.UseMask = kTrue;
      pair.sounding.LMASK.fill(kTrue);
    }
    // Taken after the row's changes, so that the comparison below covers the command alone.
    const SoundingRecord before = pair.sounding;
    // Made anew for each row, before the command, so that exactly one message is expected in it.
    MessageBoxScript script;
    InvertLayered(pair.sounding, pair.twin, dataFrames, modelFrames, InversionTriple{}, reuse,
                  kInversionProgressDialog, interrupted, state);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, kInsufficientInversionData);
    EXPECT_TRUE(sameBits(pair.sounding.PAR, before.PAR));
    EXPECT_TRUE(sameBits(pair.sounding.VOLTS, before.VOLTS));
    EXPECT_EQ(window.redraws(), 0);
    EXPECT_FALSE(modelFramesLaidOut());
    // A refusal is not a cancel: in the first row the command has to write false over the
    // fixture's initial true.
    EXPECT_FALSE(interrupted);
  }
}

TEST_F(CalculationCommandsTest, CancelBeforeTheFirstStepLeavesTheModelAndIsReported) {
  Pair pair;
  const SoundingRecord before = pair.sounding;
  // The cancel is pending before the command starts, so the first poll finds it and no step
  // changes the parameters.
  testing_support::pressCancel();
  InvertLayered(pair.sounding, pair.twin, dataFrames, modelFrames, InversionTriple{}, reuse, kInversionProgressDialog,
                interrupted, state);
  EXPECT_TRUE(interrupted);
  EXPECT_TRUE(sameBits(pair.sounding.PAR, before.PAR));
  // The request must be used up by the command it stopped; if it stayed pending, the next
  // calculation would end at its first poll.
  EXPECT_FALSE(PollInterrupt(0)) << "forgotten after the interactive command";
}

// A single iteration draws its model once, by the closing's redraw, and tells how it ended as a run
// of one iteration (the multiple-iteration command: tests/shell/inversion_command_session_test.cpp).
TEST_F(CalculationCommandsTest, ASingleIterationIsReportedAsARunOfOneIteration) {
  testing_support::TemporaryFolder folder;
  ASSERT_TRUE(openDebugLog(false, folder.path()));
  Pair pair;
  InvertOnce(pair.sounding, pair.twin, dataFrames, modelFrames, reuse, kInversionProgressDialog, interrupted, state);
  closeDebugLog();
  EXPECT_EQ(window.redraws(), 1);
  EXPECT_EQ(window.modelsDrawn(), 1);
  // Compared by its beginning only, because the damping value that follows depends on the
  // iteration. The fit text is built from the misfit the sounding ends with, so the status line
  // must describe the final model and not the start.
  const std::string shown = window.statusText(kLayeredFitStatusPart);
  EXPECT_TRUE(shown.starts_with(std::string(trimmedText(fitStatusText(pair.sounding.MisfitPercent))) +
                                ", iterations spent, 1 iteration, damping "))
      << shown;
  const std::string log = testing_support::fileContent(folder.path() / std::string(kDebugLogFileName));
  const std::string line =
      "InvertOnce: sounding \"" + pair.sounding.SoundingName.str() + "\": iterations spent, 1 iteration";
  EXPECT_NE(log.find(line), std::string::npos)
      << log;
}

// Calculate > Forward: the response computed and the window redrawn, but neither in a batch run nor
// while the model is dragged; the status of the last redraw is the shell's, and a nonzero one goes
// to the debug log at the next call.
TEST_F(CalculationCommandsTest, ForwardRedrawsUnlessABatchRunsOrTheModelIsDraggedAndLogsAFailedRedraw) {
  struct Row {
    const char* name;
    bool batch;
    bool drag;
  };
  // All four combinations of the two switches; either one alone is enough to suppress the redraw,
  // while the response is computed in each case.
  for (const Row& row : {Row{"interactive", false, false}, Row{"batch run", true, false}, Row{"dragged", false, true},
                         Row{"both", true, true}}) {
    SCOPED_TRACE(row.name);
    SetUp();
    stateCommon().BatchInProgress = row.batch;
    stateCommon().DragInProgress = row.drag;
    Pair pair;
    // Resolution and equivalence belong to an earlier inversion, so computing a response must drop
    // them. They are set here to make the clearing visible.
    pair.sounding.ResolutionPresent = kTrue;
    pair.sounding.EquivalencePresent = kTrue;
    bool cancel = true;
    forwardAndRedraw(pair.sounding, pair.twin, dataFrames, modelFrames, cancel, state);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(isTrue(pair.sounding.ResponseValid));
    EXPECT_FALSE(isTrue(pair.sounding.ResolutionPresent));
    EXPECT_FALSE(isTrue(pair.sounding.EquivalencePresent));
    EXPECT_EQ(window.redraws(), row.batch || row.drag ? 0 : 1);
  }

  // The last row left both the batch and the drag switch on. They must be off again here, or the
  // redraw awaited in the second call would not happen.
  SetUp();
  testing_support::TemporaryFolder folder;
  ASSERT_TRUE(openDebugLog(false, folder.path()));
  // Reads the whole file at each call, so the expected text below grows with the lines logged so
  // far.
  const auto log = [&] { return testing_support::fileContent(folder.path() / std::string(kDebugLogFileName)); };
  Pair pair;
  bool cancel = false;
  // Traced over three calls: the batch call logs 7 and keeps it, as no redraw replaces it; the
  // interactive call logs 7 again on entry, then its redraw stores 0; the third finds 0 and logs
  // nothing.
  state.forwardRedrawStatus = 7;  // the redraw of the call before failed
  stateCommon().BatchInProgress = true;
  forwardAndRedraw(pair.sounding, pair.twin, dataFrames, modelFrames, cancel, state);
  EXPECT_EQ(log(), "ERROR: 7\r\n");
  EXPECT_EQ(state.forwardRedrawStatus, 7) << "no redraw in a batch run: the status stays";
  stateCommon().BatchInProgress = false;
  forwardAndRedraw(pair.sounding, pair.twin, dataFrames, modelFrames, cancel, state);
  EXPECT_EQ(log(), "ERROR: 7\r\nERROR: 7\r\n");
  EXPECT_EQ(state.forwardRedrawStatus, 0) << "the redraw succeeded";
  forwardAndRedraw(pair.sounding, pair.twin, dataFrames, modelFrames, cancel, state);
  EXPECT_EQ(log(), "ERROR: 7\r\nERROR: 7\r\n");
  closeDebugLog();
}

// A DC/IP sounding of a 3-layer earth (resistivities, IP values in pfe, thicknesses), its twin with
// a 6-layer smooth model of two properties.
struct IpPair {
  SoundingRecord sounding;
  SmoothTwin twin;
  explicit IpPair(int components) {
    // With two properties per layer the order is all resistivities, all IP values, then
    // thicknesses: 3 + 3 + 2 = 8 values.
    const std::vector<float> truth = {100.0f, 10.0f, 300.0f, 2.0f, 15.0f, 4.0f, 5.0f, 20.0f};
    sounding = testing_support::makeDcSounding({.type = kSchlumbergerArray, .spacings = testing_support::logSpacings(19, 6.0),
                                                .par = truth, .layers = 3, .props = 2, .components = 2});
    sounding.IpUnit.assign("(pfe)");
    testing_support::makeReadyForInversion(sounding, true);
    // The response of the true model is computed first and then copied over the data of both
    // components, which makes the data free of noise.
    IpResponse(sounding, testing_support::CollectingContext());
    for (int c = 1; c <= 2; ++c) {
      for (int i = 1; i <= sounding.NumPoints; ++i) sounding.VOLTS(i, c) = sounding.SVOLT(i, c);
    }
    // Lowered only after both components were built and filled. With components = 1 the sounding
    // still has IP values in its model but declares no IP data, the case the one-component test
    // needs.
    sounding.NumComponents = components;
    shareSoundingData(twin, sounding);
    twin.SVOLT.allocate(sounding.NumPoints, 2);
    // Set before FillSmooth, so that the starting model has an IP value as well as a resistivity
    // in each of its layers.
    twin.PropsPerLayer = 2;
    // Serves only to carry the smooth-model settings to FillSmooth; neither the sounding nor the
    // twin is stored in it.
    SoundingDatabase database;
    database.SmoothSetting1 = 1.0f;
    database.SmoothSetting2 = 300.0f;
    database.SmoothSetting3 = 50.0f;
    database.StartingIpValue = 5.0f;
    database.SmoothCount = 6;
    CollectedDiagnostics messages;
    bool cancel = true;
    FillSmooth(database, twin, messages, cancel);
    EXPECT_FALSE(cancel);
  }
};

// Copies the flags out as plain truth values. The result has no tie to the array's storage, so a
// snapshot taken before a command stays as it was even where sounding and twin share the array.
std::vector<bool> flagsOf(const RecordArray<Logical>& a) {
  std::vector<bool> flags;
  for (const Logical value : a.values()) flags.push_back(isTrue(value));
  return flags;
}

// The fit runs in stages, resistivities, then IP values, then both jointly, and must end with the
// user's own holds and masks in place, whether or not the stages are drawn.
TEST_F(CalculationCommandsTest, AStagedSmoothFitGivesBackTheUsersFixedFlagsAndMasks) {
  struct Row {
    const char* name;
    bool batch;
    int redraws;  // before the IP stage, before the joint stage, at the end
  };
  const Row rows[] = {{"interactive", false, 3}, {"batch", true, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetUp();
    stateCommon().BatchInProgress = row.batch;
    IpPair pair(2);
    pair.twin.LFIX(3) = kTrue;   // the user holds the third layer's resistivity
    // The six resistivities take parameters 1 to 6 and the IP values 7 to 12, so the second
    // layer's IP value is 6 + 2 = 8.
    pair.twin.LFIX(8) = kTrue;   // and the second layer's IP value
    // One point of the first component only, so that masks put on or taken off for a whole
    // component would show in the comparison.
    pair.sounding.LMASK(5, 1) = kTrue;
    pair.sounding.UseMask = kTrue;
    pair.twin.UseMask = kTrue;
    const SmoothTwin before = pair.twin;
    const std::vector<bool> masksBefore = flagsOf(pair.sounding.LMASK);
    InvertSmooth(pair.sounding, pair.twin, dataFrames, modelFrames, InversionTriple{}, InversionTriple{0.98f, 1.0f, 3},
                 reuse, row.batch ? 190 : kInversionProgressDialog, interrupted, state);
    EXPECT_FALSE(interrupted);
    EXPECT_EQ(flagsOf(pair.twin.LFIX), flagsOf(before.LFIX));
    EXPECT_EQ(pair.twin.PAR(3), before.PAR(3));
    EXPECT_EQ(pair.twin.PAR(8), before.PAR(8));
    EXPECT_NE(pair.twin.PAR(1), before.PAR(1)) << "the free values were fitted";
    EXPECT_EQ(flagsOf(pair.sounding.LMASK), masksBefore);
    // Equal values would not be enough: the twin must again use the sounding's own mask array, or
    // a point masked later in one would stay unmasked in the other.
    EXPECT_TRUE(pair.twin.LMASK.sharesStorageWith(pair.sounding.LMASK));
    EXPECT_TRUE(isTrue(pair.twin.UseMask));
    EXPECT_TRUE(stateCommon().LSMOOTH);
    EXPECT_EQ(window.redraws(), row.redraws);
    EXPECT_TRUE(modelFramesLaidOut());
  }
}

// An early end has to restore as much as a full run. No user mask is set here, so giving back
// means that UseMask is off again, and neither the redraw nor the smooth switch follows.
TEST_F(CalculationCommandsTest, CancelDuringTheFirstStageEndsTheSmoothFitWithEverythingGivenBack) {
  IpPair pair(2);
  const SmoothTwin before = pair.twin;
  testing_support::pressCancel();
  InvertSmooth(pair.sounding, pair.twin, dataFrames, modelFrames, InversionTriple{}, InversionTriple{0.98f, 1.0f, 3}, reuse,
               kInversionProgressDialog, interrupted, state);
  EXPECT_TRUE(interrupted);
  EXPECT_EQ(flagsOf(pair.twin.LFIX), flagsOf(before.LFIX));
  EXPECT_FALSE(isTrue(pair.twin.UseMask));
  EXPECT_TRUE(pair.twin.LMASK.sharesStorageWith(pair.sounding.LMASK));
  EXPECT_EQ(window.redraws(), 0);
  EXPECT_FALSE(stateCommon().LSMOOTH);
}

TEST_F(CalculationCommandsTest, ASmoothFitOfOneComponentOrWithoutAModel) {
  // IP parameters but no IP data: one joint fit, nothing masked that is not there.
  IpPair oneComponent(1);
  InvertSmooth(oneComponent.sounding, oneComponent.twin, dataFrames, modelFrames, InversionTriple{},
               InversionTriple{0.98f, 1.0f, 3}, reuse, kInversionProgressDialog, interrupted, state);
  EXPECT_TRUE(stateCommon().LSMOOTH);
  // The closing redraw alone; the two redraws between stages belong to the staged fit.
  EXPECT_EQ(window.redraws(), 1);

  // A twin whose starting model was refused is not fitted.
  SetUp();
  Pair pair;
  // Layers without parameters are how a refused start looks here. The command returns before its
  // closing: no redraw, no layout, no switch.
  pair.twin.NumLayers = 10;
  pair.twin.NumParams = 0;
  InvertSmooth(pair.sounding, pair.twin, dataFrames, modelFrames, InversionTriple{}, InversionTriple{}, reuse,
               kInversionProgressDialog, interrupted, state);
  EXPECT_EQ(window.redraws(), 0);
  EXPECT_FALSE(modelFramesLaidOut());
  EXPECT_FALSE(stateCommon().LSMOOTH);
}

// This pair was never inverted, so it has no resolution to derive equivalent models from. The
// command must stop at the message, before it allocates EQUIVA or touches the frames.
TEST_F(CalculationCommandsTest, EquivalenceNeedsAnInversionFirst) {
  Pair pair;
  MessageBoxScript script;
  EquivalenceDispatch(pair.sounding, pair.twin, dataFrames, modelFrames, state);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].text, kNoResolutionForEquivalence);
  EXPECT_EQ(script.shown()[0].icon, kIconExclamation);
  EXPECT_EQ(window.redraws(), 0);
  EXPECT_FALSE(modelFramesLaidOut());
  EXPECT_FALSE(pair.sounding.EQUIVA.isAllocated());
  EXPECT_FALSE(stateCommon().LEQUIV);
}

TEST_F(CalculationCommandsTest, EquivalenceAfterAnInversionShowsTheEquivalentModels) {
  testing_support::TemporaryFolder folder;
  ASSERT_TRUE(openDebugLog(false, folder.path()));
  Pair pair;
  InvertLayered(pair.sounding, pair.twin, dataFrames, modelFrames, InversionTriple{}, reuse, kInversionProgressDialog,
                interrupted, state);
  // The inversion has already redrawn the window and laid out the frames; both traces are wiped so
  // that the checks below see the equivalence command alone.
  window.forget();
  modelFrames[0] = PlotFrame{};
  EquivalenceDispatch(pair.sounding, pair.twin, dataFrames, modelFrames, state);
  closeDebugLog();
  EXPECT_TRUE(isTrue(pair.sounding.EquivalencePresent));
  EXPECT_TRUE(stateCommon().LEQUIV);
  EXPECT_TRUE(modelFramesLaidOut());
  EXPECT_EQ(window.redraws(), 1);
  const std::string log = testing_support::fileContent(folder.path() / std::string(kDebugLogFileName));
  EXPECT_EQ(log.find("ERROR:"), std::string::npos) << "the equivalence command logs no redraw status";
}

TEST_F(CalculationCommandsTest, TheLayeredEstimateComputesItsModelsResponseAndShowsIt) {
  struct Row {
    const char* name;
    bool batch;
  };
  for (const Row row : {Row{"interactive", false}, Row{"batch", true}}) {
    SCOPED_TRACE(row.name);
    SetUp();
    stateCommon().BatchInProgress = row.batch;
    window.giveSoundingMenu();
    Pair pair;
    pair.sounding.ResolutionPresent = kTrue;
    pair.sounding.EquivalencePresent = kTrue;
    bool cancel = true;
    EstimateLayeredDC(pair.sounding, pair.twin, dataFrames, modelFrames, cancel, state);
    ASSERT_FALSE(cancel);
    // The estimate settles on its own number of layers, and for these noise-free data it must find
    // the three of the true model.
    EXPECT_EQ(pair.sounding.NumLayers, 3);
    EXPECT_TRUE(isTrue(pair.sounding.ResponseValid));
    EXPECT_LT(pair.sounding.MisfitPercent, 5.0f);
    EXPECT_FALSE(isTrue(pair.sounding.ResolutionPresent));
    EXPECT_FALSE(isTrue(pair.sounding.EquivalencePresent));
    // The estimate may change the sounding's model, but the twin must still read the same measured
    // data afterwards.
    EXPECT_TRUE(pair.twin.VOLTS.sharesStorageWith(pair.sounding.VOLTS));
    EXPECT_TRUE(stateCommon().LAYERED);
    EXPECT_EQ(window.redraws(), row.batch ? 0 : 1);
    EXPECT_EQ(window.layeredChecked(), !row.batch) << "the check marks follow the switches after the redraw";
  }
}

TEST_F(CalculationCommandsTest, TheLayeredEstimateOfIpDataComputesBothComponents) {
  IpPair pair(2);
  // Cuts the model down to one layer, a resistivity and an IP value with no thickness, hence two
  // parameters. The estimate must build its layers from the data and keep two properties for each.
  pair.sounding.NumLayers = 1;
  pair.sounding.NumParams = 2;
  bool cancel = true;
  EstimateLayeredDC(pair.sounding, pair.twin, dataFrames, modelFrames, cancel, state);
  ASSERT_FALSE(cancel);
  EXPECT_EQ(pair.sounding.PropsPerLayer, 2);
  EXPECT_TRUE(isTrue(pair.sounding.ResponseValid));
  EXPECT_GT(pair.sounding.SVOLT(10, 2), 0.0f) << "IpResponse computed the IP values";
}

TEST_F(CalculationCommandsTest, TheLayeredEstimateOfAnotherTypeChangesAndDrawsNothing) {
  Pair pair;
  pair.sounding.DataType.assign(kMagnetotelluricData);
  pair.sounding.ResolutionPresent = kTrue;
  window.giveSoundingMenu();
  // Switched on beforehand on purpose: had the refused command gone on to its closing, the check
  // mark would follow this switch and the last expectation would fail.
  stateCommon().LAYERED = true;
  const SoundingRecord before = pair.sounding;
  MessageBoxScript script;
  // Starts false, the reverse of the successful cases, so that the refusal has to set it.
  bool cancel = false;
  EstimateLayeredDC(pair.sounding, pair.twin, dataFrames, modelFrames, cancel, state);
  EXPECT_TRUE(cancel);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].text, "CANNOT ESTIMATE MODEL FOR Magnetotelluric Data");
  EXPECT_TRUE(isTrue(pair.sounding.ResolutionPresent));
  EXPECT_TRUE(sameBits(pair.sounding.PAR, before.PAR));
  EXPECT_EQ(window.redraws(), 0);
  EXPECT_FALSE(modelFramesLaidOut());
  EXPECT_FALSE(window.layeredChecked()) << "no check marks set";
}

}  // namespace
}  // namespace orva
