// After the wizard: the members computed under the progress dialog, the suite window labelled and
// drawn, its frames kept for Unzoom; a marine FEM frequency-contour suite asks its contour
// parameters and draws the section; a refused suite draws nothing.

#include "data/sounding_pair.h"
#include "plots/labels/label_geometry.h"
#include "suite/suite_window.h"
#include "tests/suite/suite_drawing_fixture.h"
#include "toolkit/dialog/dialog_script.h"
#include "util/plot_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace orva {
namespace {

// Runs whole suites through ComputeSuiteMembers and checks the labels, frames, dialogs and
// recorded drawing that result. A test first adjusts the settings and calls setUp for the kind and
// the members' values, then runSuite, which makes the sounding the open one and computes. What is
// drawn lands in the recording devices, and messages are read back through boxTexts.
class SuiteWindowRun : public testing_support::SuiteDrawing {
 protected:
  void runSuite(SoundingRecord sounding) {
    open = std::move(sounding);
    // The twin is tied to the open sounding only after the move above, so that it goes with this
    // run's data.
    shareSoundingData(openTwin, open);
    // Clearing just before the run means the recorded commands all belong to it, which the test
    // for an empty drawing relies on.
    devices.clear();
    cancel = false;
    ComputeSuiteMembers(suiteState(), open, openTwin, cancel);
  }
  static int labelsOf(int owner) {
    const PlotLabels& labels = plotLabels();
    int n = 0;
    for (int i = 0; i < labels.LabelCount; ++i) n += labels.IWINDOW[static_cast<std::size_t>(i)] == owner ? 1 : 0;
    return n;
  }
  bool cancel = false;
};

TEST_F(SuiteWindowRun, ALandTemSuiteIsComputedLabelledAndDrawn) {
  // The label table is shared by the process, so labels from an earlier suite would be counted
  // too.
  plotLabels() = PlotLabels{};
  SoundingRecord sounding = testing_support::suiteTemSounding();
  settingsCommon().LRhoaDisplay = false;
  SuiteState& suite = setUp(sounding, kVaryLayerResistivity, {1.0f, 10.0f, 100.0f});
  suite.SuiteVaryText = "Parameter to vary is Resistivity of Layer 2";
  DialogScript script;
  runSuite(sounding);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(suite.computedMembers, 3);
  EXPECT_EQ(labelsOf(stateCommon().SuiteWindow), 4) << "the title and one value per member";
  EXPECT_FALSE(devices.screen.withOpcode(kOpLine).empty());
  // Compared byte for byte: the frames kept for Unzoom must be exactly those just drawn.
  EXPECT_EQ(std::memcmp(&suite.frames.savedData, &suite.frames.data, sizeof(suite.frames.data)), 0);
  EXPECT_EQ(std::memcmp(&suite.frames.savedLabel, &suite.frames.label, sizeof(suite.frames.label)), 0);
  // The last member used 100 ohm-m; reading 10 shows the base value was put back.
  EXPECT_EQ(suite.SuiteBase.PAR(2), 10.0f);
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(SuiteWindowRun, AFrequencyContourSuiteAsksItsParametersAndDrawsTheSection) {
  SoundingRecord sounding = testing_support::suiteFemSounding();
  SuiteState& suite = setUp(sounding, 5, {0.1f, 0.3f, 1.0f, 3.0f, 10.0f});
  DialogScript script;
  script.next().press(1298).press(1355);  // "Color Fill Only", OK
  runSuite(sounding);
  // Asserted, because the next line reads the first entry.
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].dialog, 241);
  EXPECT_EQ(suite.contour.displayType, 4);
  EXPECT_EQ(suite.contourGrid.computed, 1);
  bool cells = false;
  // One matching command anywhere in the recording is enough.
  for (const testing_support::RecordedCommand& c : devices.screen.commands) cells |= c.routineName == "IPgPlotDraw";
  EXPECT_TRUE(cells);
  EXPECT_EQ(labelsOf(stateCommon().SuiteWindow), 0) << "the section has no curves to label";
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(SuiteWindowRun, ARefusedSuiteDrawsNothing) {
  SoundingRecord sounding = testing_support::suiteFemSounding();
  SettingsCommon& settings = settingsCommon();
  settings.LRhoaDisplay = false;
  // Without transmitter current the moment is zero, which is what gets this suite refused; its
  // member values are ordinary.
  settings.TxAmps = 0.0f;
  setUp(sounding, kVaryLayerResistivity, {1.0f, 2.0f});
  runSuite(sounding);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{std::string(kSuiteZeroMoment)});
  EXPECT_TRUE(devices.screen.withOpcode(kOpLine).empty());
}

}  // namespace
}  // namespace orva
