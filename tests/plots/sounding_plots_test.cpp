// The data and model plots and the whole redraw of the sounding window: axis titles by type and
// view, the report title and the sea label, the order of a redraw, the segmented wire's geometry,
// and bad input of every data type.

#include "plots/data_axis_titles.h"
#include "plots/model_plot.h"
#include "plots/segmented_wire_geometry.h"
#include "plots/sounding_data_plot.h"
#include "plots/sounding_window.h"

#include "tests/plots/drawing_fixture.h"
#include "tests/plots/plot_sounding.h"
#include "tests/support/program_resources.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::findText;
using testing_support::giveModel;
using testing_support::ShownPair;
using testing_support::soundingOf;
using testing_support::TraceText;

// Checks the titles of the data axes, the drawing of a whole sounding window and the sizes worked
// out for a segmented wire. The drawing tests wrap a sounding in a ShownPair, whose redraw lays
// out the frames and then draws, and read back the texts and lines that the fixture's devices
// recorded. Switches are set in the global StateCommon before the redraw. Where a test redraws in
// a loop, the record is cleared between rows so that an earlier drawing cannot satisfy a later
// check.
TEST(DataAxisTitles, FollowTheTypeThePanelAndTheView) {
  struct Row {
    std::string name;
    std::string_view type;
    int panel;
    int choice;
    std::string_view dataUnit;
    std::string_view lengthUnit;
    bool raw;
    std::string vertical;
    std::string horizontal;
  };
  // SoundingMode chooses the abscissa where a type has several: 3 is height and 2 spacing for the
  // coils, 1 is time and 2 spacing for marine TEM. An empty length unit reads as metres, and
  // (feet) is shortened to (ft).
  const Row rows[] = {
      {"Schlumberger", kSchlumbergerArray, 1, 0, "", "(m)", false, "Apparent Resistivity (Ohm-m)", "Spacing (m)"},
      {"Schlumberger in feet", kSchlumbergerArray, 1, 0, "", "(feet)", false, "Apparent Resistivity (Ohm-m)", "Spacing (ft)"},
      {"DC/IP lower panel", kSchlumbergerArray, 2, 0, "", "", false, "IP Effect", "Spacing (m)"},
      {"dipole-dipole", kDipoleDipoleArray, 1, 0, "", "", false, "Apparent Resistivity (Ohm-m)", "n-Spacing"},
      {"coils in ppm against height", kHorizontalCoplanar, 1, 3, "(ppm)", "", false, "In-Phase & Quadrature (ppm)", "Height (m)"},
      {"coils against spacing in feet", kVerticalCoaxial, 1, 2, "(%)", "(feet)", false, "In-Phase & Quadrature (%)", "Spacing (ft)"},
      {"MT phase panel", kMagnetotelluricData, 2, 0, "", "", false, "Phase (deg)", "Frequency (Hz)"},
      {"central loop voltage: its unit", kCentralLoopTEM, 1, 0, "(nV/m^2)", "", true, "Received Voltage (nV/m^2)", "Time (ms)"},
      {"a unit without parentheses gets them", kCentralLoopTEM, 1, 0, "uV/A", "", true, "Received Voltage (uV/A)", "Time (ms)"},
      {"vertical H field keeps (nV)", kVerticalHFieldTEM, 1, 0, "(nV/m^2)", "", true, "Received Voltage (nV)", "Time (ms)"},
      {"EM conductivity", kEmConductivityData, 1, 0, "", "", false, "Apparent Conductivity (mS/m)", "Effective Penetration (m)"},
      {"marine TEM against offset", kMarineTEMInlineE, 1, 2, "", "", false, "Apparent Resistivity (Ohm-m)", "Spacing (m)"},
      {"marine TEM against time", kMarineTEMInlineE, 1, 1, "", "", false, "Apparent Resistivity (Ohm-m)", "Time (Sec)"},
      {"circular loop phase", kCircularLoopHz, 2, 0, "", "", false, "Phase (deg)", "Frequency (Hz)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    stateCommon().RawDataPlot = row.raw;
    SoundingRecord s;
    s.DataType.assign(row.type);
    s.SoundingMode = row.choice;
    s.DataUnit.assign(row.dataUnit);
    s.LengthUnit.assign(row.lengthUnit);
    EXPECT_EQ(verticalDataTitle(s, row.panel).str(), row.vertical);
    EXPECT_EQ(horizontalDataTitle(s).str(), row.horizontal);
  }
  stateCommon().RawDataPlot = false;
}

class SoundingPlots : public testing_support::SoundingDrawingTest {};

// A vertical data title that its offset (or labels widened by the screen's text floor) would put
// beyond the page's left edge stays on the page, two title heights in; near the axis it stays put.
TEST_F(SoundingPlots, TheVerticalDataTitleStaysOnThePage) {
  // An offset of -20 inches would carry the title far left of the page. The clamp puts it near x =
  // 2h, h being the title height HIDATV; without an offset it must lie to the right of that, which
  // shows that the clamp left it alone.
  const struct {
    const char* name;
    float offset;  // inches, added to the title's x
    bool clamped;
  } rows[] = {{"at its place", 0.0f, false}, {"pushed off the page", -20.0f, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    stateCommon().OFFDATV = row.offset;
    ShownPair pair(testing_support::schlumbergerSounding());
    devices.clear();
    ASSERT_EQ(pair.redraw(), 0);
    const std::vector<TraceText> texts = this->texts();
    const TraceText* title = findText(texts, "Apparent Resistivity (Ohm-m)");
    ASSERT_NE(title, nullptr);
    const float h = settingsCommon().HIDATV;
    EXPECT_GE(title->at.x, 0.0f) << "on the page";
    if (row.clamped) {
      EXPECT_NEAR(title->at.x, 2.0f * h, 0.5f * h);
    } else {
      EXPECT_GT(title->at.x, 2.0f * h);
    }
  }
  stateCommon().OFFDATV = 0.0f;
}

TEST_F(SoundingPlots, ARedrawDrawsDataGridModelStatusAndTitleInOrder) {
  stateCommon().LGRIDJD = true;
  WMenu(30013, window->number());
  WindowChoose(window->number());
  // The item starts unchecked, so the check mark found after the redraw must come from the redraw.
  WMenuSetState(40056, 2, 0);
  ShownPair pair(testing_support::schlumbergerSounding());
  EXPECT_EQ(pair.redraw(), 0);
  // ShownPair counts a call only when it receives this very pair by reference; a routine called
  // with copies would leave the count at 0.
  EXPECT_EQ(pair.titles, 1) << "the title routine handed down titles the window for the pair";
  EXPECT_TRUE(windowSlot(window->number()).menu->state(40056)->checked) << "the check marks follow the switches";
  const std::vector<TraceText> texts = this->texts();
  const struct {
    std::string text;
    float angle;
  } titles[] = {{"VES 12", 0.0f},       {"Apparent Resistivity (Ohm-m)", 90.0f}, {"Spacing (m)", 0.0f},
                {"Depth (m)", 90.0f}, {"Resistivity (Ohm-m)", 0.0f}};
  for (const auto& title : titles) {
    const TraceText* found = findText(texts, title.text);
    ASSERT_NE(found, nullptr) << title.text;
    EXPECT_EQ(found->angle, title.angle) << title.text;
  }
  // The grid lies over the curves: the data grid's lines come after the last data symbol and
  // before the model's staircase.
  const std::vector<testing_support::TraceLine> drawn = lines();
  const int grid = settingsCommon().KGRID;
  const int model = settingsCommon().KBEST;
  const auto firstModelLine = std::find_if(drawn.begin(), drawn.end(), [&](const auto& l) { return l.pen == model; });
  // The reverse iterator built from firstModelLine starts at the line just before it and walks
  // back, so a grid line drawn after the model has begun cannot be taken for the data grid. If
  // there is no model line, the search runs over all lines and the assertion below stops the test.
  const auto lastGridLine = std::find_if(std::make_reverse_iterator(firstModelLine), drawn.rend(),
                                         [&](const auto& l) { return l.pen == grid; });
  ASSERT_NE(firstModelLine, drawn.end());
  ASSERT_NE(lastGridLine, drawn.rend());
  const PlotFrame& f = pair.dataFrames[0];
  EXPECT_TRUE(lastGridLine->vertical() || lastGridLine->horizontal());
  EXPECT_GT(lastGridLine->from.x, f.XOrigin - 1e-3f) << "a grid line inside the data frame";
}

TEST_F(SoundingPlots, NothingIsDrawnWithoutAnOpenSoundingWindowOrWithoutPoints) {
  ShownPair pair(testing_support::schlumbergerSounding());
  // With no window number the redraw still reports 0: having nothing to draw on is not an error.
  stateCommon().SoundingWindow = 0;
  EXPECT_EQ(pair.redraw(), 0);
  EXPECT_TRUE(devices.screen.commands.empty());

  stateCommon().SoundingWindow = window->number();
  pair.sounding.NumPoints = 0;
  pair.twin.NumPoints = 0;
  startPage();
  // Starts at -1, so that the 0 checked next can only have been set by the call.
  int status = -1;
  PlotSoundingData(pair.dataFrames, pair.sounding, pair.twin, status, true, false, true);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(lines().empty() && texts().empty()) << "a sounding without points: the page is cleared, no axes";
}

TEST_F(SoundingPlots, AnIpModelGetsItsOwnPanelAndDepthsInFeetTheirTitle) {
  SoundingRecord s = soundingOf(kSchlumbergerArray, {{1.0f, 10.0f, 100.0f}}, {{10.0f, 20.0f, 30.0f}, {5.0f, 6.0f, 7.0f}});
  s.NumGraphs = 2;
  giveModel(s, 2, 2, {100.0f, 10.0f, 5.0f, 6.0f, 20.0f});
  stateCommon().LDInFeet = true;
  ShownPair pair(std::move(s));
  pair.redraw();
  EXPECT_EQ(pair.sounding.ModelInt2, 2) << "the IP layer count is the layer count";
  EXPECT_EQ(pair.sounding.ModelInt1, 0);
  const std::vector<TraceText> texts = this->texts();
  EXPECT_NE(findText(texts, "IP Effect"), nullptr);
  EXPECT_NE(findText(texts, "Depth (ft)"), nullptr);
  // The exact comparison uses the text as recorded, without the blank. The count is needed because
  // findText would be satisfied by one panel alone.
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const TraceText& t) { return t.text == "IPEffect"; }), 2)
      << "the lower data panel and the second model panel";
}

TEST_F(SoundingPlots, TheReportTitleIsCutBeforeItsBracketAndTheSeaLabelStandsAwayFromTheSea) {
  struct Row {
    std::string name;
    std::string_view title;
    std::string shown;
  };
  // Cutting at a bracket in first place would leave nothing to show, so there the text stays
  // whole.
  const Row rows[] = {{"cut before [", "Survey 7 [draft]", "Survey 7"}, {"a leading [ keeps all", "[a] b", "[a] b"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShownPair pair(testing_support::schlumbergerSounding(10));
    stateCommon().PreparedForTitle.assign(row.title);
    pair.redraw();
    EXPECT_NE(findText(texts(), row.shown), nullptr);
    devices.clear();
  }
  stateCommon().PreparedForTitle.clear();
  stateCommon().LSEA = true;
  for (const float sea : {0.3f, 1000.0f}) {
    SCOPED_TRACE(sea);
    SoundingRecord s = soundingOf(kMarineTEMInlineE, {{0.1f, 1.0f, 10.0f}}, {{1.0f, 2.0f, 3.0f}});
    s.NumGraphs = 1;
    s.SeaDepth = 100.0f;
    s.SeaResistivity = sea;
    giveModel(s, 2, 1, {1.0f, 100.0f, 50.0f});
    ShownPair pair(std::move(s));
    pair.redraw();
    const std::vector<TraceText> drawn = texts();
    const TraceText* label = findText(drawn, "SeaWater");
    ASSERT_NE(label, nullptr);
    const PlotFrame& f = pair.modelFrames[0];
    // ClipHighX is measured from the frame's origin, so half of it added to XOrigin is the page
    // position of the middle. A sea of 0.3 Ohm-m must give a label to the right of it, one of 1000
    // a label that is not.
    const float middle = f.XOrigin + f.ClipHighX / 2.0f;
    EXPECT_EQ(label->at.x > middle, sea < 1.0f) << "on the side away from the sea's resistivity";
    devices.clear();
  }
}

TEST(SegmentedWireGeometry, TheLoopOrWireSetsTheSidesAndTheReceiverOffset) {
  SoundingRecord s;
  s.DataType.assign(kSegmentedWireTEM);
  s.NumCorners = 4;
  s.ECORNER.allocate(4);
  s.NCORNER.allocate(4);
  // The corners go round a square of side 100: (0, 0), (100, 0), (100, 100), (0, 100). Its centre
  // is (50, 50), so the station at (50, 80) lies 30 away.
  const float east[] = {0, 100, 100, 0};
  const float north[] = {0, 0, 100, 100};
  for (int k = 1; k <= 4; ++k) {
    s.ECORNER(k) = east[k - 1];
    s.NCORNER(k) = north[k - 1];
  }
  s.Easting = 50.0f;
  s.Northing = 80.0f;
  s.RxX = 7.0f;
  s.ClosedSource = kTrue;
  refreshSegmentedWireGeometry(s);
  EXPECT_NEAR(s.LoopSizeX, 100.0f, 1e-4f);
  EXPECT_NEAR(s.LoopSizeY, 100.0f, 1e-4f);
  EXPECT_NEAR(s.RxY, 30.0f, 1e-4f) << "the station's distance from the square's centre";
  EXPECT_EQ(s.RxX, 0.0f);

  // Open, the same corners act as a wire whose length is the distance between the first and last
  // corner, and LoopSizeY drops to 0. The station is 50 east and 30 north of the middle (0, 50),
  // so RxY is the root of 3400, about 58.3.
  s.ClosedSource = kFalse;
  refreshSegmentedWireGeometry(s);
  EXPECT_NEAR(s.LoopSizeX, 100.0f, 1e-4f) << "between the end corners (0, 0) and (0, 100)";
  EXPECT_EQ(s.LoopSizeY, 0.0f);
  EXPECT_NEAR(s.RxY, std::hypot(50.0f, 30.0f), 1e-3f) << "from the middle of the end corners";

  // The count promises 9 corners but the east array is now empty. LoopSizeX must keep the 100 from
  // the call before.
  s.NumCorners = 9;  // more corners than the arrays hold
  s.ECORNER.allocate(0);
  refreshSegmentedWireGeometry(s);
  EXPECT_NEAR(s.LoopSizeX, 100.0f, 1e-4f) << "a wire without corners is left as it is";
}

// Every data type in every bad shape: an empty sounding, one without a model, a one-layer and a
// 50-layer model, masked and missing points, two panels of one component, a model on the data
// plot: a plot or an empty frame, never a fault (the sanitizer build checks the memory).
TEST_F(SoundingPlots, EveryDataTypeInEveryBadShapeIsDrawnOrLeftEmpty) {
  struct Shape {
    std::string name;
    int points;
    int layers;
    bool masked;
    bool missing;
    int panels;
    bool modelOnData;
  };
  const Shape shapes[] = {
      {"empty", 0, 0, false, false, 1, false},   {"no model", 6, 0, false, false, 1, false},
      {"one layer", 6, 1, false, false, 1, false}, {"50 layers", 6, 50, false, false, 1, false},
      {"masked and missing", 6, 3, true, true, 2, false}, {"model on the data plot", 6, 3, false, false, 2, true},
  };
  for (const std::string_view type : kDataTypeNames) {
    for (const Shape& shape : shapes) {
      SCOPED_TRACE(std::string(type) + ": " + shape.name);
      stateCommon().LMODONDAT = shape.modelOnData;
      // All four switches are on for every type and shape, so each type meets them whether it uses
      // them or not.
      stateCommon().LSEA = stateCommon().LBOSTICK = stateCommon().LNIBLETT = stateCommon().LEarlyRhoa = true;
      testing_support::Columns abscissae(3, std::vector<float>());
      testing_support::Columns data(2, std::vector<float>());
      for (int p = 1; p <= shape.points; ++p) {
        const auto x = static_cast<float>(p);
        // Two points to a decade, from 3.16 at point 1 to 1000 at point 6. The empty shape skips
        // the loop and keeps columns of length 0.
        abscissae[0].push_back(std::pow(10.0f, x / 2.0f));
        abscissae[1].push_back(10.0f * x);
        abscissae[2].push_back(1.0f);
        // In the missing shape the first component has 1e20 at point 3 and the second a negative
        // value at point 4, so the bad values fall on different points.
        data[0].push_back(shape.missing && p == 3 ? 1e20f : 10.0f * x);
        data[1].push_back(shape.missing && p == 4 ? -5.0f : 45.0f - x);
      }
      SoundingRecord s = soundingOf(type, abscissae, data, data);
      s.NumGraphs = shape.panels;
      s.NumSweeps = 1;
      // One sweep holds all the points, so its count is 0 for the empty shape.
      s.NSET.allocate(1, 1, 1, shape.points);
      s.UVOLTS.allocate(shape.points, 2, 1, 5.0f);
      s.LMASK.allocate(shape.points, 2, 1, toLogical(shape.masked));
      s.LoopSizeX = s.LoopSizeY = 100.0f;
      s.SeaDepth = 50.0f;
      s.SeaResistivity = 0.3f;
      if (shape.layers > 0) {
        // n resistivities and n - 1 thicknesses: 1 value for one layer, 99 for 50. Adding k makes
        // them all differ.
        std::vector<float> parameters(static_cast<std::size_t>(2 * shape.layers - 1), 10.0f);
        for (std::size_t k = 0; k < parameters.size(); ++k) parameters[k] += static_cast<float>(k);
        giveModel(s, shape.layers, 1, parameters);
      } else {
        s.ResponseValid = kFalse;
      }
      ShownPair pair(std::move(s));
      EXPECT_EQ(pair.redraw(), 0);
      // Both frames are checked, also where only one panel is asked for: the frame left over must
      // be finite too.
      for (const PlotFrame& f : pair.dataFrames) EXPECT_TRUE(std::isfinite(f.XScale) && std::isfinite(f.YScale));
      devices.clear();
    }
  }
}

}  // namespace
}  // namespace orva
