/*
 * Checks what the starting-model display shows during a smooth start: the layer count in the
 * status bar in both modes, and the plotted data and model only outside a batch. StartSmooth gets
 * two receivers, an observer for the half-space fits and the display under test, both built on the
 * same four frames. The frames are laid out before the run, and a real status bar window and
 * recording devices catch what comes out.
 */
#include "shell/starting_model_window_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "inversion/smooth_start.h"
#include "plots/sounding_frames.h"
#include "shell/inversion_window_observer.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/shell/status_bar_window.h"
#include "tests/shell/window_state.h"
#include "tests/support/collecting_context.h"
#include "tests/support/recording_device.h"

namespace orva {
namespace {

class StartingModelWindowDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::resetWindowState(); }
  void TearDown() override { testing_support::resetWindowState(); }
  PlotFrame dataFrames[2];
  PlotFrame modelFrames[2];
};

TEST_F(StartingModelWindowDisplayTest, ShowsTheLayerCountInPartFourAndTheModelUnlessInABatch) {
  for (const bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "batch" : "interactive");
    // SetUp runs once for both passes, so the second pass needs its own reset before the batch
    // flag is set.
    testing_support::resetWindowState();
    stateCommon().BatchInProgress = batch;
    testing_support::StatusBarWindow window;
    testing_support::RecordingDevices devices;
    SmoothTwin twin = testing_support::makeDcSounding(
        {.type = kSchlumbergerArray, .spacings = testing_support::logSpacings(8, 6.0), .par = {10.0f}});
    testing_support::makeReadyForInversion(twin, true);
    twin.NumGraphs = 1;
    SetDataFrames(twin, twin, dataFrames, modelFrames);  // the window's frames, laid out
    SetModelFrames(twin, twin, dataFrames, modelFrames);
    StartingModelWindowDisplay display(dataFrames, modelFrames);
    IterationWorkspace work;
    ProgressDialogPlace place;
    // The half-space fits' last model is not the starting model: each fit shows all its iterations.
    InversionWindowObserver fits(dataFrames, modelFrames, kInversionProgressDialog, kSmoothFitStatusPart, place,
                                 AfterRun::NothingDrawn);
    const testing_support::CollectingContext context;
    StartingModelRun run{InversionTriple{}, work, fits, display, context};
    // Starts true so that the assertion after the run proves StartSmooth itself cleared it.
    bool cancel = true;
    StartSmooth(twin, run, {}, cancel);
    ASSERT_FALSE(cancel);
    EXPECT_EQ(window.text(kLayerCountStatusPart), "  8 Smooth Layers");
    // One comparison serves both passes: no lines may be recorded in a batch, and some must be
    // otherwise.
    EXPECT_EQ(devices.screen.withOpcode(kOpLine).empty(), batch) << "the data and the model are drawn unless in a batch";
  }
}

}  // namespace
}  // namespace orva
