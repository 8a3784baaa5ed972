// The well-log window: the frames scaled from a log, the layers' resistivity staircase against
// logs of known layers (a two-layer log, the example sounding MET1's fitted model written to a
// well-log file and read back), what the view switches draw and where, the depth unit in the
// title, marine logs against land logs, and bad logs (no samples, too few or disordered
// boundaries, depths that are no numbers or no values, layers whose conductance does not change).

#include "plots/welllog/well_log_layers.h"
#include "plots/welllog/well_log_window.h"

#include "data/settings_common.h"
#include "data/state_common.h"
#include "data/well_log_file.h"
#include "tests/plots/example_sounding.h"
#include "tests/plots/welllog/layered_log.h"
#include "tests/plots/plot_trace.h"
#include "tests/support/recording_device.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/error_report.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/session/window_open.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/pen_plotter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::findText;
using testing_support::layeredLog;
using testing_support::LogLayer;
using testing_support::RecordingDevices;
using testing_support::TraceLine;
using testing_support::TraceText;

// Gives each test a freshly opened well-log window with default settings and a recorder of what
// the screen receives. A test sets the switches with showOnly, calls draw, then reads the result
// back through texts and linesOfPen. The plotting code works on process-wide state, so both SetUp
// and TearDown reset it and the tests do not depend on their order.
class WellLogWindowTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 800;  // 80 pixels to the page inch
  // At 80 pixels to the inch the page is 800 / 80 = 10 in wide and 640 / 80 = 8 in high, so
  // positions in the tests below are in inches within 10 x 8.
  static constexpr int kHeight = 640;

  void SetUp() override {
    // The reset comes before the window is opened, because the window's number is stored in this
    // same state a few lines down and a later reset would wipe it.
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
    WErrorMode(0);
    WindowOpen(kDefaultWindowFlags, 0, 0, 200, 100, 0, {}, 0, "ORVA");
    // The child's number comes back through the member window; redraw chooses that window before
    // every drawing.
    WindowOpenChild(window, kDefaultWindowFlags, 10, 10, kWidth, kHeight, 0, {}, 0, "Well log");
    stateCommon().WellLogWindow = window;
    penPlotter() = PenPlotterState{};
    libraryClipWindow() = LibraryClipWindow{};
  }
  void TearDown() override {
    // The windows are closed while the state that names them still stands; the resets follow.
    WindowShutdown();
    // What the redraws leave: a window drawn after them in the process showed nothing.
    graphicsState() = GraphicsState{};
    penPlotter() = PenPlotterState{};
    libraryClipWindow() = LibraryClipWindow{};
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
  }

  // The log scaled and drawn into the window as the shell redraws it; what the screen received.
  void draw(WellLogRecord& log) {
    // Scaling overwrites the frames from the log, so a test that wants to see what a drawing left
    // in them must call redraw instead.
    ScaleWellLog(frames, log);
    redraw(log);
  }
  void redraw(WellLogRecord& log) {
    WindowChoose(window);
    // Cleared after the window is chosen and before the plot, so the recording holds one drawing
    // and nothing of an earlier one.
    devices.clear();
    PlotWellLog(log, frames);
  }
  std::vector<TraceText> texts() const { return testing_support::traceTexts(devices.screen); }
  // The pen number is how the tests tell curves, staircases and segments apart, so a test whose
  // settings give two of them the same pen has to switch one off or move its pen.
  std::vector<TraceLine> linesOfPen(int pen) const {
    std::vector<TraceLine> lines;
    for (const TraceLine& line : testing_support::traceLines(devices.screen)) {
      if (line.pen == pen) lines.push_back(line);
    }
    return lines;
  }
  // Each argument sets a horizontal and vertical pair together: the log curves, the layered
  // staircases, the cumulative curves and the segments fitted to them. Whether the vertical half
  // then appears depends also on the marine mode and on the log's arrays.
  static void showOnly(bool logs, bool layered, bool conductance, bool segments) {
    SettingsCommon& s = settingsCommon();
    s.ShowHorizontalLog = s.ShowVerticalLog = logs;
    s.ShowHorizontalLayered = s.ShowVerticalLayered = layered;
    s.ShowConductance = s.ShowResistance = conductance;
    s.ShowConductanceSegments = s.ShowResistanceSegments = segments;
  }

  int window = -1;
  WellLogFrames frames{};
  // Built with the fixture, so it is in place before SetUp opens the windows and outlives
  // TearDown.
  RecordingDevices devices;
};

// Scales one log under four settings. The resistance frame is expected when three things hold
// together: marine mode, a vertical column, and a log with vertical resistivity. The last two rows
// each take away one of them.
TEST_F(WellLogWindowTest, TheFramesAreScaledFromTheLogDepthDownwardAndMarineLogsLeaveRoomForTheResistance) {
  struct Row {
    const char* name;
    bool marineMode;
    int verticalColumn;
    bool vertical;
    float originY, depthInches;
    bool resistanceFrame;
  };
  // A marine log gets a lower top and a shorter panel, but the bottom edge stays put: 7.25 - 6.0 =
  // 1.25 in and 7.1 - 5.85 = 1.25 in.
  const Row rows[] = {
      {"land log", false, 5, true, 7.25f, 6.0f, false},
      {"marine log", true, 5, true, 7.1f, 5.85f, true},
      {"marine mode, no vertical column", true, 0, true, 7.25f, 6.0f, false},
      {"marine mode, log without vertical resistivity", true, 5, false, 7.25f, 6.0f, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    stateCommon().MarineMode = row.marineMode;
    settingsCommon().WellResistVColumn = row.verticalColumn;
    // With vertical false the record gets no RHOV and RCUM arrays, which is what the last row
    // relies on.
    WellLogRecord log = layeredLog({{10.0f, 20.0f, 10.0f}, {100.0f, 300.0f, 30.0f}}, 1.0f, row.vertical);
    // Cleared so that a value left by the row before cannot satisfy this row's checks.
    frames = WellLogFrames{};
    ScaleWellLog(frames, log);
    const PlotFrame& logPanel = frames[0];
    const PlotFrame& conductance = frames[1];
    EXPECT_FLOAT_EQ(logPanel.XOrigin, 1.25f);
    EXPECT_FLOAT_EQ(logPanel.YOrigin, row.originY);
    // Inches per division times divisions is the panel's height; it is negative because depth
    // grows down the page.
    EXPECT_FLOAT_EQ(logPanel.YInchesPerUnit * static_cast<float>(logPanel.YDivisions), -row.depthInches);
    EXPECT_FLOAT_EQ(logPanel.XInchesPerUnit * static_cast<float>(logPanel.XDivisions), 4.0f);
    EXPECT_TRUE(isTrue(logPanel.XLogarithmic));
    EXPECT_LE(logPanel.XDecadeOrMinor, 1) << "the decades hold 10..100 ohm-m (20..300 for the vertical)";
    // The first decade's exponent plus the number of decades is the exponent at the axis end.
    // Resistivities to 100 ohm-m need at least 2; the vertical 300 ohm-m needs 3, that is 1000.
    EXPECT_GE(logPanel.XDecadeOrMinor + logPanel.XDivisions, row.resistanceFrame ? 3 : 2);
    EXPECT_LE(logPanel.YStart, 0.0f);
    EXPECT_GE(logPanel.YStart + logPanel.YStep * static_cast<float>(logPanel.YDivisions), 30.0f);
    EXPECT_TRUE(isTrue(logPanel.AnnotateLeft) && isTrue(logPanel.AnnotateBottom));
    EXPECT_FALSE(isTrue(logPanel.AnnotateRight) || isTrue(logPanel.AnnotateTop));
    EXPECT_FLOAT_EQ(conductance.XOrigin, 5.75f) << "half an inch right of the log panel";
    EXPECT_FLOAT_EQ(conductance.YOrigin, row.originY);
    EXPECT_FALSE(isTrue(conductance.XLogarithmic));
    EXPECT_FALSE(isTrue(conductance.AnnotateLeft));
    EXPECT_FLOAT_EQ(conductance.XInchesPerUnit * static_cast<float>(conductance.XDivisions), 3.5f);
    // The conductance at the bottom is 10 m / 10 ohm-m + 20 m / 100 ohm-m = 1.0 + 0.2 = 1.2
    // siemens, and the axis must reach it.
    EXPECT_GE(conductance.XStart + conductance.XStep * static_cast<float>(conductance.XDivisions), 1.2f);
    if (row.resistanceFrame) {
      EXPECT_TRUE(isTrue(frames[2].AnnotateTop));
      EXPECT_FALSE(isTrue(frames[2].AnnotateBottom));
      // The resistance at the bottom is 10 * 20 + 20 * 300 = 6200 ohm-m^2, thousands of times the
      // conductance, so this frame needs a scale of its own.
      EXPECT_GE(frames[2].XStart + frames[2].XStep * static_cast<float>(frames[2].XDivisions), 100.0f + 6000.0f);
    }
  }
}

TEST_F(WellLogWindowTest, TheStaircaseOfATwoLayerLogIsItsResistivitiesDrawnFromBoundaryToBoundary) {
  WellLogRecord log = layeredLog({{10.0f, 10.0f, 10.0f}, {100.0f, 100.0f, 30.0f}}, 1.0f);
  // Samples 1, 11 and 31, at depths 0, 10 and 30 m. The last sample is both an interface and the
  // end of the log but is entered once.
  ASSERT_EQ(log.BoundaryCount, 3);
  const LayerStaircase stairs = layerStaircase(log, layerResistivity);
  // Two points for each layer, its top and its bottom, and one more that repeats the end: 2 * 2 +
  // 1 = 5.
  ASSERT_EQ(stairs.values.size(), 5u);
  const float wantValues[] = {10.0f, 10.0f, 100.0f, 100.0f, 100.0f};
  const float wantDepths[] = {0.0f, 10.0f, 10.0f, 30.0f, 30.0f};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_FLOAT_EQ(stairs.values[k], wantValues[k]) << k;
    EXPECT_FLOAT_EQ(stairs.depths[k], wantDepths[k]) << k;
  }

  // Drawn: the staircase's risers stand at 10 and 100 ohm-m in the log panel, in the pen KEQUV.
  showOnly(false, true, true, false);
  draw(log);
  // A reference to the frame that draw has just scaled; the two helpers below would give
  // meaningless positions before that.
  const PlotFrame& panel = frames[0];
  auto pageX = [&](float rho) { return panel.XOrigin + DataToPaperX(rho, panel); };
  auto pageY = [&](float depth) { return panel.YOrigin + DataToPaperY(depth, panel); };
  const std::vector<TraceLine> stairsDrawn = linesOfPen(settingsCommon().KEQUV);
  // A riser is recognised by its place on the resistivity axis and by its length, to 0.02 in;
  // taking the absolute length accepts a line drawn upwards or downwards.
  auto hasRiser = [&](float rho, float top, float bottom) {
    for (const TraceLine& line : stairsDrawn) {
      if (line.vertical() && std::fabs(line.from.x - pageX(rho)) < 0.02f &&
          std::fabs(std::fabs(line.to.y - line.from.y) - std::fabs(pageY(bottom) - pageY(top))) < 0.02f) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(hasRiser(10.0f, 0.0f, 10.0f));
  EXPECT_TRUE(hasRiser(100.0f, 10.0f, 30.0f));
  EXPECT_GT(pageY(0.0f), pageY(30.0f)) << "depth runs down the page";
}

// Checks the path from model to file and back: the fitted model becomes layers, the layers a
// sampled log, the log a file, and the layers found in the reloaded log must have the model's
// resistivities.
TEST_F(WellLogWindowTest, MET1sFittedModelWrittenAsAWellLogFileAndReadBackGivesBackItsResistivities) {
  const SoundingRecord met1 = testing_support::exampleSounding("MET1");
  // These two conditions are what modelLayers needs: it reads the first NumLayers parameters as
  // resistivities and the ones after them as boundaries.
  ASSERT_GE(met1.NumLayers, 2);
  ASSERT_LE(met1.PropsPerLayer, 1) << "resistivities, then the boundaries";
  const std::vector<LogLayer> layers = testing_support::modelLayers(met1);
  std::vector<float> resistivities;
  for (const LogLayer& layer : layers) resistivities.push_back(layer.rho);
  // The step equals the 0.25 m to which modelLayers rounds the interfaces, so each interface falls
  // on a sample. A coarser step could pass over a thin layer, since layeredLog moves on by at most
  // one layer per sample.
  WellLogRecord written = layeredLog(layers, 0.25f);
  written.Name.assign("MET1");
  ASSERT_EQ(written.BoundaryCount, met1.NumLayers + 1) << "a boundary at each interface";

  testing_support::TemporaryFolder folder;
  // The save and the reload are given no folder, so the test runs them from a temporary one and
  // keeps the old path to return to.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  WindowlessView view;
  // Starts as true, so the check after the save shows that the call itself cleared it.
  bool cancel = true;
  WellLogFile(view, written, frames, "Save", cancel);
  ASSERT_FALSE(cancel);
  WellLogRecord read;
  // The reloading record starts with the same name as the saved one; its samples and boundaries
  // have to come from the file.
  read.Name.assign("MET1");
  WellLogFrames readFrames{};
  WellLogFile(view, read, readFrames, "Reload", cancel);
  // Restored before the result is checked, because a failing ASSERT leaves the test at once.
  std::filesystem::current_path(before);
  ASSERT_FALSE(cancel);
  ASSERT_EQ(read.SampleCount, written.SampleCount);
  ASSERT_EQ(read.BoundaryCount, written.BoundaryCount);

  const std::vector<WellLogLayer> found = wellLogLayers(read);
  ASSERT_EQ(found.size(), resistivities.size());
  for (std::size_t k = 0; k < found.size(); ++k) {
    // The tolerance is relative, a thousandth of the value: 0.1 ohm-m for a layer of 100 ohm-m.
    EXPECT_NEAR(layerResistivity(read, found[k]), resistivities[k], 1e-3f * resistivities[k]) << "layer " << k + 1;
  }
  const LayerStaircase stairs = layerStaircase(read, layerResistivity);
  ASSERT_EQ(stairs.values.size(), 2 * resistivities.size() + 1);
  EXPECT_FLOAT_EQ(stairs.depths.back(), read.DEPTH(read.SampleCount));
}

// The log panel spans 1.25 to 5.25 in and the conductance panel 5.75 to 9.25 in. Alone, the
// conductance panel starts at 1.25 in and is 8 in wide, so it ends at the same 9.25 in.
TEST_F(WellLogWindowTest, WithOnlyTheConductanceShownItsPanelTakesBothPlacesWithTheDepthOnItsLeft) {
  WellLogRecord log = layeredLog({{10.0f, 10.0f, 10.0f}, {100.0f, 100.0f, 30.0f}}, 1.0f);
  showOnly(false, false, true, true);
  draw(log);
  const std::vector<TraceText> drawn = texts();
  EXPECT_EQ(findText(drawn, "Resistivity(Ohm-m)"), nullptr) << "no log panel";
  const TraceText* bottom = findText(drawn, "CumulativeConductance(Siemens)");
  ASSERT_NE(bottom, nullptr);
  const TraceText* depth = findText(drawn, "Depth(meters)");
  ASSERT_NE(depth, nullptr);
  EXPECT_LT(depth->at.x, 1.25f) << "the depth title left of the panel at the log panel's place";
  EXPECT_FLOAT_EQ(depth->angle, 90.0f);
  // The bottom title is centred on the panel, 8 in wide from 1.25 in.
  EXPECT_LT(bottom->at.x, 5.25f);
  EXPECT_GT(bottom->at.x, 2.5f);
  // The panel's width is as before the drawing.
  EXPECT_FLOAT_EQ(frames[1].XInchesPerUnit * static_cast<float>(frames[1].XDivisions), 3.5f);

  // With the log shown too, two panels: the conductance panel at 5.75 without depth labels.
  showOnly(true, true, true, true);
  // Redrawn without scaling again, so this drawing relies on the frames as the widened one left
  // them.
  redraw(log);
  const std::vector<TraceText> both = texts();
  EXPECT_NE(findText(both, "Resistivity(Ohm-m)"), nullptr);
  const TraceText* conductanceTitle = findText(both, "CumulativeConductance(Siemens)");
  ASSERT_NE(conductanceTitle, nullptr);
  EXPECT_GT(conductanceTitle->at.x, 5.75f);
}

TEST_F(WellLogWindowTest, TheTwoPanelsEndLabelsStandApartAndTheSegmentsStayInTheirPanel) {
  // The distance labels under both panels, left to right: the resistivity decades' last ("1000")
  // and the conductance's first ("0") no longer run together into "10000". A label's characters
  // are at least 0.1 in wide at the labels' height.
  WellLogRecord log = layeredLog({{10.0f, 10.0f, 10.0f}, {100.0f, 100.0f, 30.0f}}, 1.0f);
  showOnly(true, true, true, true);
  draw(log);
  constexpr float kCharacterWidth = 0.1f;
  std::vector<TraceText> bottom;
  for (const TraceText& t : texts()) {
    // Picks the numbers under the panels: upright text of digits and points below 1.0 in, where
    // the panels end at 1.25 in. The turned depth title and the worded axis titles drop out.
    if (t.angle == 0.0f && t.at.y < 1.0f && t.text.find_first_not_of("0123456789.") == std::string::npos) {
      bottom.push_back(t);
    }
  }
  std::sort(bottom.begin(), bottom.end(), [](const TraceText& a, const TraceText& b) { return a.at.x < b.at.x; });
  ASSERT_GE(bottom.size(), 4u);
  for (std::size_t k = 1; k < bottom.size(); ++k) {
    // Measured from start to start: "1000" has four characters, so the next label must begin more
    // than 4 * 0.1 = 0.4 in to its right.
    EXPECT_GT(bottom[k].at.x - bottom[k - 1].at.x, kCharacterWidth * static_cast<float>(bottom[k - 1].text.size()))
        << "\"" << bottom[k - 1].text << "\" then \"" << bottom[k].text << "\"";
  }

  // One segment over a resistive bed and a conductive one below it: the line fitted to the
  // conductance, flat and then steep, has a negative conductance at the top; it is drawn within
  // the conductance panel (the segments alone in the log pen).
  log = layeredLog({{1000.0f, 1000.0f, 20.0f}, {1.0f, 1.0f, 30.0f}}, 1.0f);
  // The boundaries were samples 1, 21 and 31; dropping the middle one makes a single segment
  // across both beds. The conductance rises by 0.02 siemens over the first 20 m and by 10 over the
  // last 10 m, and a least-squares line through that is at about -2.2 siemens at depth 0.
  log.IBOUND(2) = log.SampleCount;
  log.BoundaryCount = 2;
  showOnly(false, true, false, true);
  draw(log);
  const PlotFrame& panel = frames[1];
  // The slack of 0.011 in is less than one pixel, 1 / 80 = 0.0125 in.
  const float left = panel.XOrigin - 0.011f;
  const float right = panel.XOrigin + static_cast<float>(panel.XDivisions) * panel.XInchesPerUnit + 0.011f;
  const std::vector<TraceLine> segment = linesOfPen(settingsCommon().LogPen);
  // Without this an empty list would pass the loop below.
  ASSERT_FALSE(segment.empty());
  for (const TraceLine& line : segment) {
    EXPECT_GE(std::min(line.from.x, line.to.x), left);
    EXPECT_LE(std::max(line.from.x, line.to.x), right);
  }
}

TEST_F(WellLogWindowTest, TheDepthTitleTakesTheLogsDepthUnit) {
  struct Row {
    const char* unit;
    const char* title;
  };
  // The unit is set in the title as the log spells it, parentheses included; an empty unit gives
  // "(m)".
  for (const Row row : {Row{"(ft)", "Depth(ft)"}, Row{"(m)", "Depth(m)"}, Row{"", "Depth(m)"}}) {
    SCOPED_TRACE(row.unit);
    WellLogRecord log = layeredLog({{10.0f, 10.0f, 10.0f}, {100.0f, 100.0f, 30.0f}}, 1.0f);
    log.LengthUnit.assign(row.unit);
    draw(log);
    EXPECT_NE(findText(texts(), row.title), nullptr);
  }
}

TEST_F(WellLogWindowTest, OnlyAMarineLogShowsItsVerticalCurvesLabelsAndResistanceFrame) {
  struct Row {
    const char* name;
    bool marineMode;
    bool verticalArrays;
    bool shown;
  };
  const Row rows[] = {{"land mode", false, true, false},
                      {"marine mode, no vertical resistivity", true, false, false},
                      {"marine log", true, true, true}};
  showOnly(true, true, true, true);
  // The 10 and 12 looked for below go with this 11, so change them together.
  settingsCommon().KEQUV = 11;  // pens of their own: 10 the vertical staircase, 12 the resistance segments
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    stateCommon().MarineMode = row.marineMode;
    WellLogRecord log = layeredLog({{10.0f, 30.0f, 10.0f}, {100.0f, 200.0f, 30.0f}}, 1.0f, row.verticalArrays);
    draw(log);
    const std::vector<TraceText> drawn = texts();
    // Comparing with row.shown checks both ways: the label must be present for the marine log and
    // absent in the other two rows.
    EXPECT_EQ(findText(drawn, "RH") != nullptr, row.shown);
    EXPECT_EQ(findText(drawn, "RV") != nullptr, row.shown);
    EXPECT_EQ(findText(drawn, "CumulativeResistance(Ohm-m^2)") != nullptr, row.shown);
    EXPECT_EQ(linesOfPen(settingsCommon().LogPen + 3).empty(), !row.shown) << "the vertical curves";
    EXPECT_EQ(linesOfPen(10).empty(), !row.shown) << "the vertical staircase";
    EXPECT_EQ(linesOfPen(12).empty(), !row.shown) << "the resistance segments";
  }
}

// Each row damages a sound two-layer log in one way. Whatever the damage, the frames and every
// recorded line must stay finite and the log curves must still be drawn; the staircase appears
// where a usable layer is left.
TEST_F(WellLogWindowTest, BadLogsDrawWhatTheyHoldAndNothingThatIsNoNumber) {
  struct Row {
    const char* name;
    std::function<void(WellLogRecord&)> spoil;
    bool staircase;  // a staircase is drawn
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The log before the damage has 31 samples, 1 m apart, boundaries at samples 1, 11 and 31, and
  // 100 boundary slots. The NaN depths at samples 5 and 20 lie inside the layers, whereas the 1e20
  // at sample 31 hits a boundary.
  const Row rows[] = {
      {"one boundary", [](WellLogRecord& log) { log.BoundaryCount = 1; }, false},
      {"no boundaries", [](WellLogRecord& log) { log.BoundaryCount = 0; }, false},
      {"more boundaries than slots", [](WellLogRecord& log) { log.BoundaryCount = 5000; }, true},
      {"boundaries out of order and beyond the samples",
       [](WellLogRecord& log) {
         // No pair is left to make a layer: 31 to 11 runs backwards, and 400 lies beyond the 31
         // samples.
         log.IBOUND(1) = 31;
         log.IBOUND(2) = 11;
         log.IBOUND(3) = 400;
       },
       false},
      {"depths that are no numbers", [nan](WellLogRecord& log) { log.DEPTH(5) = log.DEPTH(20) = nan; }, true},
      {"depths of 1e20", [](WellLogRecord& log) { log.DEPTH(31) = 1e20f; }, true},
      {"a layer whose conductance does not change",
       [](WellLogRecord& log) {
         // The lower layer is 20 m thick with a conductance change of 0, so thickness over change
         // would be a division by zero. The upper layer still gives 10 m / 1 siemens = 10 ohm-m.
         for (int i = 12; i <= 31; ++i) log.SCUM(i) = log.SCUM(11);
       },
       true},
      {"a layer whose resistance does not change",
       [](WellLogRecord& log) {
         // The log was built without vertical arrays, and nothing fills these after they are
         // allocated.
         log.RHOV.allocate(log.SampleCount);
         log.RCUM.allocate(log.SampleCount);
       },
       true},
      {"a layer whose depth does not change",
       [](WellLogRecord& log) {
         // Samples 1 and 11 bound the upper layer, so its thickness becomes 0; the lower one now
         // runs from 0 to 30 m.
         for (int i = 1; i <= 11; ++i) log.DEPTH(i) = 0.0f;
       },
       true},
      {"arrays shorter than the count", [](WellLogRecord& log) { log.SampleCount = 90; }, true},
      {"resistivities that are no numbers", [nan](WellLogRecord& log) { log.RHO(3) = nan; }, true},
  };
  showOnly(true, true, true, true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WellLogRecord log = layeredLog({{10.0f, 10.0f, 10.0f}, {100.0f, 100.0f, 30.0f}}, 1.0f);
    // Damaged before draw, so the scaling meets the bad values as well as the plotting.
    row.spoil(log);
    frames = WellLogFrames{};
    draw(log);
    for (const PlotFrame& f : {frames[0], frames[1]}) {
      EXPECT_TRUE(std::isfinite(f.XOrigin) && std::isfinite(f.YOrigin) && std::isfinite(f.YStart) &&
                  std::isfinite(f.YStep) && std::isfinite(f.XStep) && std::isfinite(f.YInchesPerUnit));
    }
    for (const TraceLine& line : testing_support::traceLines(devices.screen)) {
      ASSERT_TRUE(std::isfinite(line.from.x) && std::isfinite(line.from.y) && std::isfinite(line.to.x) &&
                  std::isfinite(line.to.y));
    }
    EXPECT_EQ(!linesOfPen(settingsCommon().KEQUV).empty(), row.staircase);
    for (const auto quantity : {layerResistivity, layerVerticalResistivity}) {
      // Values must be above zero as well as finite, because the resistivity axis is logarithmic.
      // Rows without a staircase may give an empty list, which passes.
      for (const float value : layerStaircase(log, quantity).values) EXPECT_TRUE(std::isfinite(value) && value > 0.0f);
    }
    EXPECT_FALSE(linesOfPen(settingsCommon().LogPen).empty()) << "the curves are drawn";
  }
}

TEST_F(WellLogWindowTest, ALogWithoutSamplesLeavesTheFramesAndDrawsNothing) {
  WellLogRecord log;
  // A marker value: scaling a log with samples would put 1.25 here, so 3.0 afterwards shows that
  // the frame was left alone.
  frames[0].XOrigin = 3.0f;
  ScaleWellLog(frames, log);
  EXPECT_FLOAT_EQ(frames[0].XOrigin, 3.0f);
  redraw(log);
  EXPECT_TRUE(devices.screen.withOpcode(kOpLine).empty());
  EXPECT_TRUE(devices.screen.withOpcode(kOpText).empty());
}

}  // namespace
}  // namespace orva
