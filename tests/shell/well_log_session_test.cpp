// The well-log window's commands in a scripted session on the example database, each chosen through
// the window's own menu and every dialog answered by script: a blocky log read from its column
// file, cut into its beds by Add Segment and made the open sounding's layered model by Set Layered
// Model; the refusals of Add Segment and Set Layered Model; Clear Segments; the grid couplings; and
// a log whose segments changed offered for saving when its window closes and when the program ends.

#include <gtest/gtest.h>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "data/units.h"
#include "platform/qt/native_menu.h"
#include "shell/shell.h"
#include "tests/shell/blocky_well_log.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/axis_labels_drawn.h"
#include "tests/support/window_image.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "util/penplot/frame_transforms.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr int kSetLayeredModel = 40076;
constexpr int kClearSegments = 40077;
constexpr int kAddSegment = 40166;
constexpr int kClose = 40075;
constexpr int kWellLogFileExit = 40009;
constexpr int kWellLogRealDialog = 220;
constexpr int kWellLogRealField = 1398;
constexpr int kSaveChangesNameField = 1002;
constexpr std::string_view kRefusal = "Added boundary is out of range or duplicate boundary";

bool wellLogItemChecked(int window, int command) {
  const auto state = windowSlot(window).menu->state(command);
  return state.has_value() && state->checked;
}

std::vector<int> boundaries(const WellLogRecord& log) {
  std::vector<int> b;
  for (int j = 1; j <= log.BoundaryCount; ++j) b.push_back(log.IBOUND(j));
  return b;
}

class WellLogSession : public ::testing::Test {
 protected:
  // The example database with the sounding at position open (0: none), the blocky log read.
  void start(int position) {
    session_ = testing_support::startExampleSession(position);
    ASSERT_NE(session_, nullptr);
    const fs::path file = session_->folder() / "BLOCKS.LOG";
    testing_support::writeBlockyLog(file);
    testing_support::answerBlockyLogColumns(session_->dialogs);
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    ASSERT_TRUE(session_->choose(testing_support::kImportWellLogCommand, kRootWindow));
    ASSERT_GT(window(), 0) << ::testing::PrintToString(session_->boxTexts());
    ASSERT_EQ(log().SampleCount, testing_support::kBlockyLogSamples);
    ASSERT_EQ(boundaries(log()), (std::vector<int>{1, testing_support::kBlockyLogSamples}));
  }
  int window() const { return stateCommon().WellLogWindow; }
  Shell& shell() { return session_->shell(); }
  WellLogRecord& log() { return shell().WellLog; }
  // Edit > Add Segment with the depth typed (nullptr: the question cancelled).
  void addSegment(const char* depth) {
    if (depth != nullptr) {
      session_->dialogs.next().type(kWellLogRealField, depth).press(kDialogButtonOk);
    } else {
      session_->dialogs.next().press(kDialogButtonCancel);
    }
    ASSERT_TRUE(session_->choose(kAddSegment, window()));
  }
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(WellLogSession, TheBedsCutByAddSegmentBecomeTheOpenSoundingsLayeredModel) {
  start(1);  // Mawlamyine 1
  addSegment("5");
  addSegment("15.1");  // the nearest sample is the base at 15 m
  EXPECT_EQ(boundaries(log()), (std::vector<int>{1, 10, 30, 60}));
  EXPECT_FALSE(isTrue(log().Saved));
  ASSERT_GE(session_->dialogsShown().size(), 2u);
  EXPECT_EQ(session_->dialogs.shown().back().dialog, kWellLogRealDialog);
  EXPECT_EQ(session_->dialogs.shown().back().texts.at(1117), "Enter location of layer boundary:");

  SoundingRecord& s = shell().WorkSounding;
  const int sounding = stateCommon().SoundingWindow;
  const std::vector<int> before = testing_support::windowImage(sounding);
  ASSERT_TRUE(session_->choose(kSetLayeredModel, window()));
  EXPECT_TRUE(session_->boxTexts().empty()) << ::testing::PrintToString(session_->boxTexts());
  ASSERT_EQ(s.NumLayers, 3);
  ASSERT_EQ(s.PropsPerLayer, 1) << "the log was read without vertical resistivity";
  ASSERT_EQ(s.NumParams, 5);
  const float unit = lengthUnitIsFeet(s.LengthUnit.view()) ? 3.2808f : 1.0f;
  const std::vector<float> expected = {10.0f, 100.0f, 10.0f, 5.0f * unit, (isTrue(s.UseDepths) ? 15.0f : 10.0f) * unit};
  for (int k = 1; k <= 5; ++k) {
    const float value = expected[static_cast<std::size_t>(k - 1)];
    EXPECT_NEAR(s.PAR(k), value, 1e-4f * value) << k;
  }
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(isTrue(s.LFIX(k))) << k;
  EXPECT_FALSE(isTrue(s.ResponseValid));
  EXPECT_FALSE(isTrue(s.ResolutionPresent));
  EXPECT_FALSE(isTrue(s.EquivalencePresent));
  EXPECT_FALSE(isTrue(s.InStep)) << "stored when the user leaves the sounding";
  EXPECT_FALSE(isTrue(shell().WorkTwin.ResponseValid));
  EXPECT_NE(testing_support::windowImage(sounding), before) << "the sounding window shows the new model";
  EXPECT_EQ(boundaries(log()), (std::vector<int>{1, 10, 30, 60})) << "the log is not changed";
}

// The blocky log's beds of 10 ohm-m lay on the log panel's frame, whose decades began at the
// smallest resistivity: they start a decade below it, the beds a third of the panel in.
TEST_F(WellLogSession, TheResistivityAxisStartsADecadeBelowTheLogsSmallestValue) {
  start(0);
  const PlotFrame& panel = shell().WellLogFrames[0];
  EXPECT_EQ(panel.XDecadeOrMinor, 0);
  EXPECT_EQ(panel.XDivisions, 3) << "1..1000 ohm-m, past the largest value as before";
  EXPECT_FLOAT_EQ(DataToPaperX(10.0f, panel), panel.XInchesPerUnit);
  const testing_support::AxisLabels drawn =
      testing_support::axisLabelsDrawn(window(), panel, [&] { session_->expose(window()); });
  EXPECT_EQ(drawn.x, "1 10 100 1000");
}

// A resistivity column past the words of every line: the message names it.
TEST_F(WellLogSession, AColumnPastTheLinesOfTheFileIsNamed) {
  session_ = testing_support::startExampleSession(0);
  ASSERT_NE(session_, nullptr);
  const fs::path file = session_->folder() / "BLOCKS.LOG";
  testing_support::writeBlockyLog(file);
  session_->dialogs.whileShown(testing_support::kWellLogColumnsDialog)
      .type(1077, "1")
      .type(1045, "7")
      .type(1389, "0")
      .press(kDialogButtonOk);
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  ASSERT_TRUE(session_->choose(testing_support::kImportWellLogCommand, kRootWindow));
  EXPECT_EQ(session_->boxTexts(), (std::vector<std::string>{"No data found in file: BLOCKS.LOG\rColumn 7 is past the "
                                                            "end of its lines (at most 2 words)"}));
  EXPECT_LE(window(), 0);
  EXPECT_EQ(log().SampleCount, 0);
}

TEST_F(WellLogSession, AMarineSoundingsModelStartsBelowTheSea) {
  start(1);
  addSegment("5");
  addSegment("15");
  SoundingRecord& s = shell().WorkSounding;
  s.DataType = kMarineTEMInlineE;
  s.UseDepths = kFalse;
  s.SeaDepth = 2.0f;
  s.KbElevation = 0.5f;
  session_->command(kSetLayeredModel, window());
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{"Subtracting sea depth and KB elevation from model depths"});
  ASSERT_EQ(s.NumParams, 5);
  const float unit = lengthUnitIsFeet(s.LengthUnit.view()) ? 3.2808f : 1.0f;
  EXPECT_NEAR(s.PAR(4), 5.0f * unit - 2.5f, 1e-4f) << "the first thickness only";
  EXPECT_NEAR(s.PAR(5), 10.0f * unit, 1e-4f);
}

TEST_F(WellLogSession, AddSegmentRefusesDuplicatesDepthsOutsideTheSegmentsAndFarDepths) {
  start(0);
  addSegment("5");
  ASSERT_EQ(boundaries(log()), (std::vector<int>{1, 10, 60}));
  log().IBOUND(1) = 3;  // the first segment starting at 1.5 m
  const std::vector<int> kept = boundaries(log());
  // A boundary's sample, samples above the first boundary, a depth 101 m from every sample, and
  // one 99 m below the last sample (which is a boundary).
  for (const char* depth : {"5", "0.5", "-20", "131", "129"}) {
    SCOPED_TRACE(depth);
    const std::size_t shown = session_->boxTexts().size();
    addSegment(depth);
    ASSERT_EQ(session_->boxTexts().size(), shown + 1);
    EXPECT_EQ(session_->boxTexts().back(), kRefusal);
    EXPECT_EQ(boundaries(log()), kept);
  }
  const std::size_t shown = session_->boxTexts().size();
  addSegment(nullptr);
  EXPECT_EQ(session_->boxTexts().size(), shown) << "a cancelled question does nothing";
  EXPECT_EQ(boundaries(log()), kept);
  addSegment("10");
  EXPECT_EQ(boundaries(log()), (std::vector<int>{3, 10, 20, 60}));
}

TEST_F(WellLogSession, ClearSegmentsLeavesOneSegmentWhoseModelIsTheLogsMeanResistivity) {
  start(1);
  addSegment("5");
  addSegment("15");
  ASSERT_TRUE(session_->choose(kClearSegments, window()));
  EXPECT_EQ(boundaries(log()), (std::vector<int>{1, 60}));
  ASSERT_TRUE(session_->choose(kSetLayeredModel, window()));
  const SoundingRecord& s = shell().WorkSounding;
  ASSERT_EQ(s.NumLayers, 1);
  EXPECT_EQ(s.NumParams, 1);
  // 29.5 m over the conductance below the first sample: 4.5 m of 10, 10 m of 100, 15 m of 10 ohm-m.
  const double mean = 29.5 / (4.5 / 10.0 + 10.0 / 100.0 + 15.0 / 10.0);
  EXPECT_NEAR(s.PAR(1), mean, 1e-5 * mean);
}

TEST_F(WellLogSession, SetLayeredModelIsRefusedWithoutASoundingAndForLogsThatMakeNoModel) {
  start(0);
  ASSERT_TRUE(session_->choose(kSetLayeredModel, window()));
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{"No sounding selected!"});

  // A sounding open: a log of one boundary, and a segment over which the conductance stays.
  session_.reset();
  start(1);
  SoundingRecord& s = shell().WorkSounding;
  const std::vector<float> model(s.PAR.values().begin(), s.PAR.values().end());
  const Logical inStep = s.InStep;
  struct Row {
    const char* what;
    void (*spoil)(WellLogRecord&);
    const char* told;
  };
  const Row rows[] = {
      {"one boundary", [](WellLogRecord& l) { l.BoundaryCount = 1; }, "fewer than two segment boundaries"},
      {"no conductance",
       [](WellLogRecord& l) {
         for (int i = 1; i <= l.SampleCount; ++i) l.SCUM(i) = 0.0f;
       },
       "does not increase over segment 1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    WellLogRecord spoilt = log();
    row.spoil(spoilt);
    std::swap(spoilt, log());
    const std::size_t shown = session_->boxTexts().size();
    ASSERT_TRUE(session_->choose(kSetLayeredModel, window()));
    ASSERT_EQ(session_->boxTexts().size(), shown + 1);
    EXPECT_NE(session_->boxTexts().back().find(row.told), std::string::npos) << session_->boxTexts().back();
    EXPECT_EQ(std::vector<float>(s.PAR.values().begin(), s.PAR.values().end()), model) << "the model is kept";
    EXPECT_EQ(s.InStep, inStep);
    std::swap(spoilt, log());
  }
}

TEST_F(WellLogSession, AMinorGridBringsItsMajorGridAndAMajorGridTakesItsMinorAlong) {
  start(0);
  StateCommon& state = stateCommon();
  ASSERT_FALSE(state.LGRIDJL);
  ASSERT_TRUE(session_->choose(40082, window()));  // Minor on Log
  EXPECT_TRUE(state.LGRIDNL && state.LGRIDJL);
  EXPECT_TRUE(wellLogItemChecked(window(), 40081) && wellLogItemChecked(window(), 40082));
  ASSERT_TRUE(session_->choose(40081, window()));  // Major on Log off
  EXPECT_FALSE(state.LGRIDNL || state.LGRIDJL);
  EXPECT_FALSE(wellLogItemChecked(window(), 40081) || wellLogItemChecked(window(), 40082));
  ASSERT_TRUE(session_->choose(40084, window()));  // Minor on Conductance
  EXPECT_TRUE(state.LGRIDNC && state.LGRIDJC);
  ASSERT_TRUE(session_->choose(40083, window()));  // Major on Conductance off
  EXPECT_FALSE(state.LGRIDNC || state.LGRIDJC);
}

TEST_F(WellLogSession, ChangedSegmentsAreOfferedForSavingWhenTheWindowCloses) {
  start(0);
  addSegment("5");
  // Cancel keeps the window and the segments.
  session_->dialogs.next().press(testing_support::kCancel);
  ASSERT_TRUE(session_->choose(kClose, window()));
  ASSERT_GT(window(), 0);
  ASSERT_FALSE(session_->dialogs.shown().empty());
  EXPECT_EQ(session_->dialogs.shown().back().dialog, testing_support::kSaveChangesDialog);
  EXPECT_EQ(session_->dialogs.shown().back().texts.at(kSaveChangesNameField), "BLOCKS");
  // The close box: Yes writes the log beside the database, with its segments, and closes.
  session_->dialogs.next().press(testing_support::kYes);
  session_->closeBox(window());
  EXPECT_LE(window(), 0);
  ASSERT_TRUE(fs::exists(session_->folder() / "BLOCKS.WLX"));
  EXPECT_TRUE(isTrue(log().Saved));
  // Read again, the log is saved: Close asks nothing.
  const std::size_t questions = session_->dialogs.shown().size();
  StandardDialogScript files;
  files.chooseFiles({(session_->folder() / "BLOCKS.WLX").string()});
  ASSERT_TRUE(session_->choose(40268, kRootWindow));  // File > Open Well Log
  ASSERT_GT(window(), 0);
  EXPECT_EQ(boundaries(log()), (std::vector<int>{1, 10, 60}));
  ASSERT_TRUE(session_->choose(kClose, window()));
  EXPECT_LE(window(), 0);
  EXPECT_EQ(session_->dialogs.shown().size(), questions);
}

TEST_F(WellLogSession, ChangedSegmentsAreOfferedForSavingWhenTheProgramEnds) {
  start(0);
  addSegment("15");
  session_->dialogs.next().press(testing_support::kCancel);
  ASSERT_TRUE(session_->choose(kWellLogFileExit, kRootWindow));
  EXPECT_FALSE(session_->ended()) << "Cancel stays in the program";
  EXPECT_GT(window(), 0);
  session_->dialogs.next().press(testing_support::kNo);
  session_->closeBox(kRootWindow);
  EXPECT_TRUE(session_->ended());
  EXPECT_FALSE(fs::exists(session_->folder() / "BLOCKS.WLX"));
  ASSERT_GE(session_->dialogs.shown().size(), 2u);
  EXPECT_EQ(session_->dialogs.shown()[session_->dialogs.shown().size() - 2].texts.at(kSaveChangesNameField), "BLOCKS");
}

}  // namespace
}  // namespace orva
