// Calculate > Inverse... > Multiple Iterations through the program's own loop: each model of the run
// is drawn once (the iterations' by the window that follows the run, the last by the command's
// redraw alone), and how the run ended reaches the fit's status part and the debug log.

#include <gtest/gtest.h>

#include <string>

#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "inversion/forward_routine_table.h"
#include "inversion/inversion_summary_text.h"
#include "inversion/invert_loop.h"
#include "shell/inversion_window_observer.h"
#include "shell/shell.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/shell/database_fixture_file.h"
#include "tests/shell/recorded_sounding_window.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/collecting_context.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {


TEST(InversionCommandSession, MultipleIterationsDrawEachModelOnceAndTellHowTheRunEnded) {
  testing_support::ScriptedSession session{{"LINEDB.OVP"}};
  testing_support::writeFixtureDatabase("LINEDB", 0, 1);
  ASSERT_TRUE(session.start());
  session.key(testing_support::kKeyRight, stateCommon().ProfileWindow);  // a position of the profile in the sounding window
  const int window = stateCommon().SoundingWindow;
  ASSERT_GT(window, 0);
  Shell& shell = session.shell();
  // A noise-free 3-layer Schlumberger sounding, its start a factor 2 off.
  shell.WorkSounding = testing_support::makeSyntheticDcSounding(
      {.type = kSchlumbergerArray, .spacings = testing_support::logSpacings(19, 6.0),
       .par = {200.0f, 5.0f, 2000.0f, 10.0f, 10.0f}, .layers = 3},
      {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f});
  shell.WorkSounding.SoundingName.assign("SYNTH");
  shareSoundingData(shell.WorkTwin, shell.WorkSounding);

  // The same run on a copy tells what the command's run does.
  SoundingRecord copy = shell.WorkSounding;
  IterationWorkspace work;
  InversionObserver quiet;
  int reuse = 0;
  const InversionTriple triple{shell.InversionParameters.ImprovementRatio, shell.InversionParameters.TargetMisfit,
                               shell.InversionParameters.MaxIterations};
  const InversionSummary expected =
      InvertLoop(copy, ForwardSolverFor(copy), testing_support::CollectingContext(), triple, reuse, work, quiet);
  ASSERT_GE(expected.iterations, 2);

  testing_support::SoundingWindowDrawings drawings;
  session.command(testing_support::kMultipleIterationsCommand, window);
  EXPECT_TRUE(testing_support::sameBits(shell.WorkSounding.PAR, copy.PAR));
  EXPECT_EQ(drawings.redraws(), 1);
  EXPECT_EQ(drawings.modelsDrawn(), expected.iterations);
  EXPECT_EQ(windowSlot(window).native->statusText(kLayeredFitStatusPart),
            fitSummaryStatusText(shell.WorkSounding, expected));
  const std::string log = session.debugLog();
  EXPECT_NE(log.find("InvertLayered: sounding \"SYNTH\": " + inversionSummaryText(expected) + "\r\n"), std::string::npos)
      << log;
  EXPECT_TRUE(session.boxTexts().empty());
}

}  // namespace
}  // namespace orva
