#include "shell/equivalence_window_observer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "inversion/equivalence_analysis.h"
#include "inversion/invert_loop.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/shell/window_state.h"
#include "tests/support/collecting_context.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

using testing_support::kToyExponents;
using testing_support::PowerLawSolver;

// An elapsed-seconds clock that moves on by a fixed time at every reading.
struct SteppingClock {
  double step = 0.0;
  double now = 0.0;
  double operator()() { return now += step; }
};

// The two-parameter toy fitted to slightly perturbed data: a record with a resolution matrix.
SoundingRecord invertedToy() {
  SoundingRecord r = testing_support::toyRecord({30.0f, 30.0f});
  for (int p = 1; p <= r.NumPoints; ++p) r.VOLTS(p, 1) *= p % 2 == 0 ? 1.05f : 0.95f;
  IterationWorkspace work;
  InversionObserver quiet;
  int reuse = 0;
  PowerLawSolver solver{kToyExponents};
  const testing_support::CollectingContext context;
  InvertLoop(r, ForwardSolver(solver), context, InversionTriple{0.98f, 0.1f, 9}, reuse, work, quiet);
  return r;
}

class EquivalenceWindowObserverTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::resetWindowState(); }
  void TearDown() override { testing_support::resetWindowState(); }
  ProgressDialogPlace place;
  testing_support::CollectingContext context;
};

TEST_F(EquivalenceWindowObserverTest, ASlowAnalysisShowsItsProgressCountsTheSearchesAndRemembersItsPlace) {
  SoundingRecord r = invertedToy();
  PowerLawSolver solver{kToyExponents};
  // The progress bar (range and position) as each forward run begins, while the dialog is loaded.
  std::vector<std::array<int, 3>> bar;
  const auto noteBar = [&bar] {
    platform::NativeDialog* dialog = nativeDialog(kEquivalenceProgressDialog);
    if (dialog == nullptr) return;
    const int index = dialog->fieldIndex(kProgressBarField);
    std::array<int, 3> state{};
    dialog->range(index, state[0], state[1]);
    state[2] = dialog->position(index);
    if (bar.empty() || bar.back() != state) bar.push_back(state);
  };
  solver.afterRun = [&noteBar](SoundingRecord&, int) { noteBar(); };
  SteppingClock clock{1.0};  // the first search "takes" a second: times 2 free parameters, over half a second
  EquivalenceWindowObserver observer(place, clock);
  AnalyzeEquivalence(r, ForwardSolver(solver), context, observer);
  noteBar();
  EXPECT_TRUE(observer.shown());
  // Range 1..4 after the first search (position 1); then the count after each later one (the
  // lowering searches count while the dialog is shown).
  EXPECT_EQ(bar, (std::vector<std::array<int, 3>>{{1, 4, 1}, {1, 4, 2}, {1, 4, 3}, {1, 4, 4}}));
  ASSERT_NE(loadedDialog(kEquivalenceProgressDialog), nullptr);
  EXPECT_EQ(loadedDialog(kEquivalenceProgressDialog)->record.shown, 0) << "hidden at the end";
  EXPECT_EQ(place.x, WDialogInfo(6));
  EXPECT_EQ(place.y, WDialogInfo(7));
}

TEST_F(EquivalenceWindowObserverTest, AFastAnalysisShowsNoDialog) {
  SoundingRecord r = invertedToy();
  PowerLawSolver solver{kToyExponents};
  SteppingClock clock{0.1};
  EquivalenceWindowObserver observer(place, clock);
  AnalyzeEquivalence(r, ForwardSolver(solver), context, observer);
  EXPECT_FALSE(observer.shown());
  EXPECT_EQ(loadedDialog(kEquivalenceProgressDialog), nullptr) << "no progress dialog was loaded, so no bar was set";
  EXPECT_EQ(place.x, -1);
}

TEST_F(EquivalenceWindowObserverTest, CancelStopsTheAnalysisThroughTheInterruptPolls) {
  SoundingRecord r = invertedToy();
  PowerLawSolver solver{kToyExponents};
  solver.afterRun = [](SoundingRecord&, int run) {
    if (run == 3) testing_support::pressCancel();
  };
  EquivalenceWindowObserver observer(place);
  AnalyzeEquivalence(r, ForwardSolver(solver), context, observer);
  EXPECT_FALSE(isTrue(r.EquivalencePresent));
  EXPECT_FALSE(PollInterrupt(0)) << "the stop is forgotten at the end";
}

}  // namespace
}  // namespace orva
