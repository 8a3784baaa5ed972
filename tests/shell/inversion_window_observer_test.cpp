#include "shell/inversion_window_observer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/fixed_text.h"
#include "inversion/invert_loop.h"
#include "inversion/invert_step.h"
#include "plots/sounding_frames.h"
#include "shell/calculation_state.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/shell/status_bar_window.h"
#include "tests/shell/window_state.h"
#include "tests/support/recording_device.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/dialogs.h"
#include "util/library_messages.h"

namespace orva {
namespace {

using testing_support::kToyExponents;
using testing_support::PowerLawSolver;
using testing_support::toyRecord;

// What the status bar shows of a fit: the text without its trailing blanks.
std::string shownFit(float misfitPercent) { return std::string(trimmedText(fitStatusText(misfitPercent))); }

// An elapsed-seconds clock that moves on by a fixed time at every reading.
struct InversionSteppingClock {
  double step = 0.0;
  double now = 0.0;
  double operator()() { return now += step; }
};

class InversionWindowObserverTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::resetWindowState(); }
  void TearDown() override { testing_support::resetWindowState(); }

  // A run with the shell's solver context (its messages library boxes).
  InversionSummary run(SoundingRecord& record, PowerLawSolver& solver, const InversionTriple& triple, int dialogId,
                       int statusPart = kLayeredFitStatusPart, AfterRun afterRun = AfterRun::NothingDrawn) {
    InversionWindowObserver observer(dataFrames, modelFrames, dialogId, statusPart, place, afterRun);
    return InvertLoop(record, solver, toyContext(), triple, reuse, work, observer);
  }

  // The shell's context for a toy solver, which counts its runs (and here looks at the progress
  // dialog from them): its runs go in turn on this thread, never on all cores.
  SolverContext toyContext() {
    SolverContext context = solverContext(calculation);
    context.concurrentRuns = false;
    return context;
  }

  CalculationState calculation;
  PlotFrame dataFrames[2];
  PlotFrame modelFrames[2];
  ProgressDialogPlace place;
  IterationWorkspace work;
  int reuse = 0;
};

TEST_F(InversionWindowObserverTest, TheStatusTextShowsThePercentMisfitInTheGivenPart) {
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
    run(record, solver, InversionTriple{0.98f, 1.0f, 0}, kInversionProgressDialog, row.part);
    EXPECT_EQ(window.text(row.part), shownFit(record.MisfitPercent));
    const int otherPart = row.part == kLayeredFitStatusPart ? kSmoothFitStatusPart : kLayeredFitStatusPart;
    EXPECT_EQ(window.text(otherPart), "");
    EXPECT_EQ(modelFrames[0].XOrigin, 0.0f) << "no iteration: nothing rescaled";
  }
  EXPECT_EQ(fitStatusText(3.5f), "    3.50% RMS       ");
  // Beyond F8.2 its size, never a row of asterisks (raw marine FEM amplitudes fit at 1e14 %).
  EXPECT_EQ(fitStatusText(123456.0f), "1.23E+05% RMS       ");
  EXPECT_EQ(fitStatusText(6.33109e14f), "6.33E+14% RMS       ");
}

TEST_F(InversionWindowObserverTest, OnlyAnInteractiveRunRedrawsWhileTheFramesAlwaysFollowTheModel) {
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
    testing_support::resetWindowState();
    stateCommon().BatchInProgress = row.batch;
    stateCommon().LMODONDAT = row.overlay;
    testing_support::StatusBarWindow window;
    testing_support::RecordingDevices devices;
    dataFrames[0] = modelFrames[0] = PlotFrame{};
    SoundingRecord record = toyRecord({30.0f, 3.0f});
    record.NumGraphs = 1;
    PowerLawSolver solver{kToyExponents};
    // The data frames as the window shows the data, marked: laid out again they take x 1.25 again.
    // The iterations' curves lie in them, so only the model drawn on the data plot lays them out again.
    SetDataFrames(record, record, dataFrames, modelFrames);
    dataFrames[0].XOrigin = 0.0f;
    SoundingRecord start = record;
    solver(start);
    const InversionSummary summary = run(record, solver, InversionTriple{0.98f, 0.0f, 2}, row.dialogId);
    ASSERT_EQ(summary.iterations, 2);
    // The frames follow the model: the model frames scaled to it (PlotRanges: a depth axis of a
    // decade or more) and laid out; with the model on the data plot the data frames too.
    EXPECT_EQ(modelFrames[0].YDivisions >= 1, !row.overlay);
    EXPECT_EQ(modelFrames[0].XOrigin, 7.25f);
    EXPECT_EQ(dataFrames[0].XOrigin, row.overlay ? 1.25f : 0.0f);
    // Interactive runs draw the data and the model (a plot of lines and text); batch runs nothing.
    EXPECT_EQ(!devices.screen.withOpcode(kOpLine).empty(), row.redraws);
    EXPECT_EQ(!devices.screen.withOpcode(kOpText).empty(), row.redraws);
    // Interactive: the last iteration's fit (the final run recomputes that same model); batch: the start's.
    const float lastShown = row.redraws ? record.MisfitPercent : start.MisfitPercent;
    EXPECT_EQ(window.text(kLayeredFitStatusPart), shownFit(lastShown));
  }
}

// When the command redraws the whole window after the run, the run's last iteration is left to that
// redraw: neither drawn nor its fit written; the frames still follow it.
TEST_F(InversionWindowObserverTest, TheLastIterationIsLeftToTheCommandsRedrawWhenOneFollows) {
  testing_support::StatusBarWindow window;
  testing_support::RecordingDevices devices;
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  record.NumGraphs = 1;
  PowerLawSolver solver{kToyExponents};
  SoundingRecord start = record;
  solver(start);
  const InversionSummary summary = run(record, solver, InversionTriple{0.98f, 0.0f, 1}, kInversionProgressDialog,
                                       kLayeredFitStatusPart, AfterRun::WindowRedrawn);
  ASSERT_EQ(summary.iterations, 1);
  EXPECT_TRUE(devices.screen.withOpcode(kOpLine).empty());
  EXPECT_TRUE(devices.screen.withOpcode(kOpText).empty());
  EXPECT_EQ(window.text(kLayeredFitStatusPart), shownFit(start.MisfitPercent)) << "the entry model's fit only";
  EXPECT_EQ(modelFrames[0].XOrigin, 7.25f) << "the frames follow the last model";
}

TEST_F(InversionWindowObserverTest, CancelIsSeenThroughTheInterruptPollsAndForgottenAfterAnInteractiveRun) {
  struct Row {
    std::string name;
    bool batch;
    int dialogId;
    bool staleStop;      // a push button seen by an earlier calculation, not yet reset
    bool pressDuring;    // Cancel pressed during the first iteration
    bool interrupted;
    bool latchedAfter;  // a poll after the run still sees the stop
  };
  const Row rows[] = {
      {"interactive, Cancel pressed", false, 106, false, true, true, false},
      {"batch, Cancel pressed: the batch resets it itself", true, 183, false, true, true, true},
      {"interactive, a stale stop is forgotten before the iterations", false, 106, true, false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing_support::resetWindowState();
    stateCommon().BatchInProgress = row.batch;
    if (row.staleStop) {
      testing_support::pressCancel();
      ASSERT_TRUE(PollInterrupt(0));
    }
    SoundingRecord record = toyRecord({1.0f, 1000.0f});
    PowerLawSolver solver{kToyExponents};
    solver.afterRun = [&row](SoundingRecord&, int run) {
      if (row.pressDuring && run == 2) testing_support::pressCancel();
    };
    const InversionSummary summary = run(record, solver, InversionTriple{0.98f, 1.0f, 9}, row.dialogId);
    EXPECT_EQ(summary.interrupted, row.interrupted);
    EXPECT_EQ(summary.stop == InversionStop::Interrupted, row.interrupted);
    EXPECT_EQ(PollInterrupt(0), row.latchedAfter);
  }
}

TEST_F(InversionWindowObserverTest, ASlowStepShowsItsProgressDialogHidesItAndRemembersWhereItStood) {
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  PowerLawSolver solver{kToyExponents};
  // The progress bar (range and position) as each forward run begins, while the dialog is loaded.
  std::vector<std::array<int, 3>> bar;
  const auto noteBar = [&bar] {
    platform::NativeDialog* dialog = nativeDialog(kInversionProgressDialog);
    if (dialog == nullptr) return;
    const int index = dialog->fieldIndex(1050);
    std::array<int, 3> state{};
    dialog->range(index, state[0], state[1]);
    state[2] = dialog->position(index);
    if (bar.empty() || bar.back() != state) bar.push_back(state);
  };
  solver.afterRun = [&noteBar](SoundingRecord&, int) { noteBar(); };
  InversionSteppingClock clock{10.0};  // every step "takes" 10 s
  InversionWindowObserver observer(dataFrames, modelFrames, kInversionProgressDialog, kLayeredFitStatusPart, place,
                                   AfterRun::WindowRedrawn, clock);
  InvertStep(record, solver, toyContext(), reuse, work, observer);
  noteBar();
  // Derivatives: range 1..2 at run 1 (its position 2 is replaced before the next run begins);
  // search: range 1..4 (position 0 held to 1), then one position per quick try (this search stops
  // after two).
  const std::vector<std::array<int, 3>> expected = {{1, 2, 1}, {1, 4, 1}, {1, 4, 2}};
  EXPECT_EQ(bar, expected);
  ASSERT_NE(loadedDialog(106), nullptr) << "the dialog was loaded and shown";
  EXPECT_EQ(loadedDialog(106)->record.shown, 0) << "and is hidden again";
  std::array<char, 20> stage{};
  WDialogGetString(1071, stage);
  EXPECT_EQ(std::string_view(stage.data(), stage.size()), "Solve and test...   ");
  EXPECT_EQ(place.x, WDialogInfo(6)) << "the position the toolkit reports for the dialog";
  EXPECT_EQ(place.y, WDialogInfo(7));
}

TEST_F(InversionWindowObserverTest, AFastStepOrABatchRunShowsNoProgressDialog) {
  struct Row {
    std::string name;
    bool batch;
    double secondsPerReading;
  };
  const Row rows[] = {{"fast", false, 0.0}, {"batch", true, 10.0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing_support::resetWindowState();
    stateCommon().BatchInProgress = row.batch;
    SoundingRecord record = toyRecord({30.0f, 3.0f});
    PowerLawSolver solver{kToyExponents};
    InversionSteppingClock clock{row.secondsPerReading};
    InversionWindowObserver observer(dataFrames, modelFrames, 183, kLayeredFitStatusPart, place,
                                     AfterRun::WindowRedrawn, clock);
    InvertStep(record, solver, toyContext(), reuse, work, observer);
    EXPECT_EQ(loadedDialog(183), nullptr) << "no progress dialog was loaded, so no bar was set";
    EXPECT_EQ(place.x, -1) << "nothing shown, nothing remembered";
  }
}

TEST_F(InversionWindowObserverTest, TheEnginesMessagesThroughTheShellsContextAreLibraryMessageBoxes) {
  MessageBoxScript boxes;
  SoundingRecord record = toyRecord({30.0f, 3.0f});
  record.LFIX(1) = kTrue;
  record.LFIX(2) = kTrue;
  PowerLawSolver solver{kToyExponents};
  run(record, solver, InversionTriple{0.98f, 1.0f, 1}, kInversionProgressDialog);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "No parameters available for inversion");
  EXPECT_EQ(boxes.shown()[0].title, kLibraryMessageTitle);
}

}  // namespace
}  // namespace orva
