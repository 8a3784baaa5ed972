#include "inversion/invert_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/sounding_window_standin.h"
#include "data/state_common.h"
#include "tests/inversion/status_bar_window.h"
#include "tests/inversion/toy_solvers.h"
#include "toolkit/dialog/progress_bar_standin.h"
#include "base/fixed_text.h"

namespace orva {
namespace {

using testing_support::makeToyRecord;
using testing_support::kToyExponents;
using testing_support::PowerLawSolver;
using testing_support::toyRecord;

// How close a converged toy comes to its truth.
constexpr double kRecoveryTolerance = 0.02;  // relative

// What the status bar shows of a fit: the text without its trailing blanks.
std::string shownFit(float misfitPercent) { return std::string(trimmedText(fitStatusText(misfitPercent))); }

class InvertLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::resetEngineState();
    stateCommon().LMODONDAT = false;
  }
  void TearDown() override {
    testing_support::resetEngineState();
    stateCommon().LMODONDAT = false;
  }

  void run(SoundingRecord& record, PowerLawSolver& solver, const InversionTriple& triple, int dialogId = 106,
           int statusPart = kLayeredFitStatusPart) {
    InvertLoop(record, solver, dataFrames, modelFrames, triple, reuse, dialogId, status, statusPart, interrupted);
  }

  PlotFrame dataFrames[2];
  PlotFrame modelFrames[2];
  int reuse = 0;
  int status = 0;
  bool interrupted = true;
};

TEST_F(InvertLoopTest, ALogLinearToyConvergesFromTwoDecadesAwayWithoutTheMisfitEverRising) {
  SoundingRecord record = toyRecord({1.0f, 1000.0f});
  PowerLawSolver solver{kToyExponents};
  SoundingRecord start = record;
  solver(start);
  run(record, solver, InversionTriple{0.98f, 1.0f, 9});
  EXPECT_LT(record.MisfitPercent, 1.0f);
  EXPECT_NEAR(record.PAR(1), 100.0, kRecoveryTolerance * 100.0);
  EXPECT_NEAR(record.PAR(2), 10.0, kRecoveryTolerance * 10.0);
  EXPECT_FALSE(interrupted);
  const int iterations = testing_support::expectMisfitNeverRose(start.MisfitPercent);
  EXPECT_GE(iterations, 2);
  EXPECT_LE(iterations, 9);
}

TEST_F(InvertLoopTest, AnOccamFitOfThreeLayersNeverRaisesTheMisfitAndEndsBelowTheTarget) {
  // Three resistivities and two thicknesses seen through eight log-linear data.
  const std::vector<std::vector<double>> exponents = {{1, 0, 0, 0, 0},   {0.7, 0.3, 0, 0.1, 0}, {0.3, 0.6, 0.1, 0, 0.1},
                                                      {0, 0.6, 0.4, 0, 0.2}, {0, 0.2, 0.8, 0, 0},   {0, 0, 1, 0, 0},
                                                      {0, 0, 0, 1, 0},       {0, 0, 0, 0, 1}};
  SoundingRecord record = makeToyRecord(3, 1, {30.0f, 30.0f, 30.0f, 10.0f, 10.0f}, 8, 1);
  testing_support::setDataFromModel(record, PowerLawSolver{exponents}, {100.0f, 50.0f, 20.0f, 5.0f, 20.0f});
  record.OccamSwitch = kTrue;
  PowerLawSolver solver{exponents};
  SoundingRecord start = record;
  solver(start);
  run(record, solver, InversionTriple{0.98f, 1.0f, 9}, 106, kSmoothFitStatusPart);
  EXPECT_GE(testing_support::expectMisfitNeverRose(start.MisfitPercent), 1);
  EXPECT_LT(record.MisfitPercent, 1.0f);
}

TEST_F(InvertLoopTest, NoIterationsMeansTwoForwardRunsAndTheFitInTheStatusBar) {
  testing_support::StatusBarWindow window;
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  PowerLawSolver solver{kToyExponents};
  run(record, solver, InversionTriple{0.98f, 1.0f, 0});
  EXPECT_EQ(solver.runs, 2);
  EXPECT_EQ(window.text(kLayeredFitStatusPart), shownFit(record.MisfitPercent));
  EXPECT_TRUE(displayStandIn().calls.empty()) << "nothing rescaled or drawn";
  EXPECT_TRUE(progressBarCalls().empty());
  EXPECT_EQ(record.PAR(1), 30.0f);
  EXPECT_EQ(record.PAR(2), 3.0f);
  EXPECT_FALSE(interrupted);
}

TEST_F(InvertLoopTest, AFitAlreadyBelowTheTargetStillGetsExactlyOneIteration) {
  SoundingRecord record = toyRecord({100.1f, 10.0f});
  PowerLawSolver solver{kToyExponents};
  run(record, solver, InversionTriple{0.98f, 5.0f, 9});
  EXPECT_EQ(displayStandIn().count(DisplayRoutine::PlotSoundingData), 1);
}

TEST_F(InvertLoopTest, AnIterationThatFindsNoBetterModelStopsTheLoop) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  PowerLawSolver solver{kToyExponents};
  // Every model but the starting one is worse.
  solver.afterRun = [](SoundingRecord& r, int) {
    if (r.PAR(1) != 30.0f || r.PAR(2) != 3.0f) r.SVOLT(1, 1) *= 1e3f;
  };
  solver(record);
  const float misfit = record.Misfit;
  run(record, solver, InversionTriple{0.98f, 1.0f, 9});
  EXPECT_EQ(displayStandIn().count(DisplayRoutine::PlotSoundingData), 1);
  EXPECT_EQ(record.Misfit, misfit);
  EXPECT_EQ(record.PAR(1), 30.0f);
}

TEST_F(InvertLoopTest, TheStatusTextShowsThePercentMisfitInTheGivenPart) {
  struct Row {
    std::string name;
    int part;
  };
  const Row rows[] = {{"layered fit", kLayeredFitStatusPart}, {"smooth fit", kSmoothFitStatusPart}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing_support::StatusBarWindow window;
    SoundingRecord record = toyRecord({30.0f, 3.0f});
    PowerLawSolver solver{kToyExponents};
    run(record, solver, InversionTriple{0.98f, 1.0f, 0}, 106, row.part);
    EXPECT_EQ(window.text(row.part), shownFit(record.MisfitPercent));
    const int otherPart = row.part == kLayeredFitStatusPart ? kSmoothFitStatusPart : kLayeredFitStatusPart;
    EXPECT_EQ(window.text(otherPart), "");
  }
  EXPECT_EQ(fitStatusText(3.5f), "    3.50% RMS       ");
  EXPECT_EQ(fitStatusText(123456.0f), "********% RMS       ");
}

TEST_F(InvertLoopTest, OnlyAnInteractiveRunRedrawsWhileTheFramesAlwaysFollowTheModel) {
  struct Row {
    std::string name;
    bool batch;
    int dialogId;
    bool overlay;
    bool redraws;  // and the status bar follows every iteration
  };
  const Row rows[] = {
      {"interactive", false, 106, false, true},
      {"interactive, model on the data plot", false, 106, true, true},
      {"batch run", true, 183, false, false},
      {"batch dialog without the batch flag", false, 190, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing_support::resetEngineState();
    stateCommon().BatchInProgress = row.batch;
    stateCommon().LMODONDAT = row.overlay;
    testing_support::StatusBarWindow window;
    SoundingRecord record = toyRecord({30.0f, 3.0f});
    PowerLawSolver solver{kToyExponents};
    SoundingRecord start = record;
    solver(start);
    run(record, solver, InversionTriple{0.98f, 0.0f, 2}, row.dialogId);
    const DisplayStandIn& shown = displayStandIn();
    EXPECT_EQ(shown.count(DisplayRoutine::PlotSoundingData), row.redraws ? 2 : 0);
    EXPECT_EQ(shown.count(DisplayRoutine::PlotModel), row.redraws ? 2 : 0);
    // Interactive: the last iteration's fit (the final run recomputes that same model); batch: the start's.
    const float lastShown = row.redraws ? record.MisfitPercent : start.MisfitPercent;
    EXPECT_EQ(window.text(kLayeredFitStatusPart), shownFit(lastShown));
    EXPECT_EQ(shown.count(row.overlay ? DisplayRoutine::SetDataFrames : DisplayRoutine::PlotRanges), 2);
    EXPECT_EQ(shown.count(DisplayRoutine::LayoutModelFrames), 2);
  }
}

TEST_F(InvertLoopTest, CancelStopsTheRunAfterTheIterationAndReportsIt) {
  SoundingRecord record = toyRecord({1.0f, 1000.0f});
  PowerLawSolver solver{kToyExponents};
  solver.afterRun = [](SoundingRecord&, int run) {
    if (run == 3) testing_support::pressCancel();  // during the first iteration's derivatives
  };
  run(record, solver, InversionTriple{0.98f, 1.0f, 9});
  EXPECT_TRUE(interrupted);
  EXPECT_EQ(record.PAR(1), 1.0f) << "the cancelled iteration left the model";
  EXPECT_EQ(displayStandIn().count(DisplayRoutine::PlotSoundingData), 0);
  EXPECT_EQ(solver.runs, 3 + 1) << "the final run computes the response of the model kept";
}

TEST_F(InvertLoopTest, WorkStorageThatCannotBeHadStopsTheRunWithAStatus) {
  const int nl = 25000;
  std::vector<float> par(static_cast<std::size_t>(2 * nl - 1), 10.0f);
  SoundingRecord record = makeToyRecord(nl, 1, par, 1, 1);
  PowerLawSolver solver{{{1.0}}};
  run(record, solver, InversionTriple{0.98f, 1.0f, 9});
  EXPECT_NE(status, 0);
  EXPECT_EQ(solver.runs, 3) << "first run, the failed iteration's base run, final run";
}

TEST_F(InvertLoopTest, ARecordWithoutLayersOrAnUncomputableModelIsLeftAlone) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  record.NumLayers = 0;
  PowerLawSolver solver{kToyExponents};
  run(record, solver, InversionTriple{});
  EXPECT_EQ(solver.runs, 0);
  EXPECT_TRUE(displayStandIn().calls.empty());
  EXPECT_TRUE(progressBarCalls().empty());

  record.NumLayers = 1;
  int runs = 0;
  auto invalid = [&](SoundingRecord& r) {
    ++runs;
    r.ResponseValid = kFalse;
  };
  InvertLoop(record, invalid, dataFrames, modelFrames, InversionTriple{}, reuse, 106, status, 3, interrupted);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(displayStandIn().calls.empty());
  EXPECT_TRUE(progressBarCalls().empty());
}

}  // namespace
}  // namespace orva
