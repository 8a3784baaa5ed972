// The contoured suite section: the colour numbers of grid values (rounding halves away from zero,
// the reversed order, no value, a flat range), the lines and fills each display type draws,
// the fill range written to the settings, the value grid and its contour lines kept between
// redraws (an expose drawing what a fresh drawing draws), the colours of a
// drawn section running with the values while uncomputed cells stay white, and the colour bar
// kept clear of the section and of the model panel's axis labels.

#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/model_plot.h"
#include "suite/contour_suite.h"
#include "suite/suite_view.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/units.h"
#include "util/penplot/frame_transforms.h"
#include "tests/suite/suite_drawing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::RecordedCommand;

TEST(SuiteCellColour, RoundsHalvesAwayAndReversesAndLeavesNoValuesUnpainted) {
  struct Case {
    float g;
    bool reversed;
    int colour;
  };
  for (const Case& c : {Case{0.0f, false, 16}, Case{1.0f, false, 255}, Case{0.5f, false, 136}, Case{0.0f, true, 255},
                        Case{1.0f, true, 16}, Case{0.5f, true, 135}, Case{-3.0f, false, 16}, Case{7.0f, false, 255},
                        Case{2e10f, false, -1}, Case{NAN, false, -1}}) {
    EXPECT_EQ(suiteCellColour(c.g, 0.0f, 1.0f, c.reversed), c.colour) << c.g << (c.reversed ? " reversed" : "");
  }
  // A flat range gives every value one colour, never a division by zero.
  EXPECT_EQ(suiteCellColour(3.0f, 3.0f, 3.0f, false), suiteCellColour(-8.0f, 3.0f, 3.0f, false));
  EXPECT_GE(suiteCellColour(3.0f, 3.0f, 3.0f, true), 16);
  EXPECT_EQ(suiteCellColour(2e10f, 3.0f, 3.0f, false), -1);
}

class ContourSection : public testing_support::SuiteDrawing {
 protected:
  // Eight frequencies from 0.1 to 10 Hz over the reference offsets; the value grows with the
  // frequency and the offset; the last `missing` members have no response.
  SuiteState& section(int missing = 0) {
    const SoundingRecord base = testing_support::suiteFemSounding();
    std::vector<float> frequencies;
    for (int m = 0; m < 8; ++m) frequencies.push_back(0.1f * std::pow(10.0f, 2.0f * static_cast<float>(m) / 7.0f));
    SuiteState& suite = madeSuite(
        base, 5, frequencies,
        [&](int i, int m) { return frequencies[static_cast<std::size_t>(m - 1)] * (1.0f + 0.01f * static_cast<float>(i)); },
        8 - missing);
    for (int m = 9 - missing; m <= 8; ++m) {
      for (int i = 1; i <= suite.NSuitePoints; ++i) suite.response(i, 1, m) = kMissingValue;
    }
    suite.computedMembers = 8;
    suite.contour.dataLow = suite.ranges.dataLow[0];
    suite.contour.dataHigh = suite.ranges.dataHigh[0];
    return suite;
  }
  // Draws the section; what it drew is kept in `drawn`, and the page units are restored afterwards
  // so that the section's corners can be found in device pixels.
  void contour(SuiteState& suite) {
    WindowChoose(window->number());
    PlotPen(1.0f, 0.0f, kPenInitialise);
    // As the window draws it: at the frame's origin, in its scales (which clip to it).
    PlotPen(suite.frames.contour.XOrigin, suite.frames.contour.YOrigin, -kPenUp);
    SetPlotScales(suite.frames.contour);
    devices.clear();
    // Recorded straight into `drawn`, in its kept room.
    drawn.clear();
    drawn.swap(devices.screen.commands);
    deviceParams() = DeviceParams{};  // words a command does not set start alike in every drawing
    ContourSuite(suite, suite.frames.contour);
    drawn.swap(devices.screen.commands);
    PlotPen(1.0f, 0.0f, kPenInitialise);
    const PlotFrame& f = suite.frames.contour;
    YYUnitsToDevice(f.XOrigin, f.YOrigin, low[0], low[1]);
    YYUnitsToDevice(f.XOrigin + static_cast<float>(f.XDivisions) * f.XInchesPerUnit,
                    f.YOrigin + static_cast<float>(f.YDivisions) * f.YInchesPerUnit, high[0], high[1]);
  }
  // Room for drawings, kept from case to case of the suite: a drawing of cells is some 190,000
  // commands (about 100 MB), and fresh pages for each drawing cost more than the drawing itself.
  static inline std::array<std::vector<RecordedCommand>, 2> rooms_;
  static void TearDownTestSuite() { rooms_ = {}; }
  std::vector<RecordedCommand>& drawn = rooms_[0];
  std::vector<RecordedCommand>& held = rooms_[1];  // a drawing a case holds on to
  std::array<float, 2> low{};
  std::array<float, 2> high{};
  // Whether a device point lies inside the section's frame (the colour bar lies beside it).
  bool insideSection(float x, float y) const {
    const auto between = [](float v, float a, float b) { return v > std::min(a, b) + 1.0f && v < std::max(a, b) - 1.0f; };
    return between(x, low[0], high[0]) && between(y, low[1], high[1]);
  }
  // Whether a device point lies inside the section's frame or within 3 pixels of it.
  bool nearSection(float x, float y) const {
    const auto near = [](float v, float a, float b) { return v > std::min(a, b) - 3.0f && v < std::max(a, b) + 3.0f; };
    return near(x, low[0], high[0]) && near(y, low[1], high[1]);
  }
  // The lines and polylines drawn inside the section: contour lines.
  int contourLines() const {
    int n = 0;
    for (const RecordedCommand& c : drawn) {
      if (c.opcode == kOpLine) {
        n += insideSection(0.5f * static_cast<float>(c.params.ix[0] + c.params.ix[1]),
                           0.5f * static_cast<float>(c.params.iy[0] + c.params.iy[1]))
                 ? 1
                 : 0;
      } else if (c.opcode == kOpPolyline && !c.vertexX.empty()) {
        // By a middle vertex: a contour line of the section begins and ends on its edge.
        const std::size_t middle = c.vertexX.size() / 2;
        n += insideSection(c.vertexX[middle], c.vertexY[middle]) ? 1 : 0;
      }
    }
    return n;
  }
  // The solid rectangles and polygons drawn inside the section (by their centres): cells and bands,
  // referred to in `drawn` (not copied: there are up to 95,000 of them).
  std::vector<std::reference_wrapper<const RecordedCommand>> cells() const {
    std::vector<std::reference_wrapper<const RecordedCommand>> found;
    for (const RecordedCommand& c : drawn) {
      if (c.opcode == kOpRectangleSolid && insideSection(0.5f * static_cast<float>(c.params.ix[0] + c.params.ix[1]),
                                                         0.5f * static_cast<float>(c.params.iy[0] + c.params.iy[1]))) {
        found.push_back(c);
      } else if (c.opcode == kOpPolygonSolid && !c.vertexX.empty()) {
        float x = 0.0f;
        float y = 0.0f;
        for (std::size_t k = 0; k < c.vertexX.size(); ++k) {
          x += c.vertexX[k];
          y += c.vertexY[k];
        }
        const auto n = static_cast<float>(c.vertexX.size());
        if (insideSection(x / n, y / n)) found.push_back(c);
      }
    }
    return found;
  }
};

// A box in device pixels; empty while low > high.
struct DeviceBox {
  float left = 1e30f;
  float bottom = 1e30f;
  float right = -1e30f;
  float top = -1e30f;
  bool empty() const { return left > right || bottom > top; }
  void take(float x, float y) {
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
  bool meets(const DeviceBox& other) const {
    return !empty() && !other.empty() && left < other.right && other.left < right && bottom < other.top &&
           other.bottom < top;
  }
};

// What one device command covers: a text its characters' cells along its angle, a shape its
// corners or vertices.
void takeCommand(DeviceBox& box, const RecordedCommand& c) {
  const DeviceParams& p = c.params;
  switch (c.opcode) {
    case kOpText: {
      const float radians = c.textAngle * 3.14159265f / 180.0f;
      const float along = static_cast<float>(std::max(p.ix[0], 1)) * c.textCellWidth;
      const float ax = along * std::cos(radians);
      const float ay = along * std::sin(radians);
      const float ux = -c.textCellHeight * std::sin(radians);
      const float uy = c.textCellHeight * std::cos(radians);
      for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {ax, ay}, {ux, uy}, {ax + ux, ay + uy}}) {
        box.take(p.x[0] + dx, p.y[0] + dy);
      }
      return;
    }
    case kOpLine:
    case kOpRectangleSolid:
      box.take(static_cast<float>(p.ix[0]), static_cast<float>(p.iy[0]));
      box.take(static_cast<float>(p.ix[1]), static_cast<float>(p.iy[1]));
      return;
    case kOpPolyline:
    case kOpPolygonSolid:
      for (std::size_t k = 0; k < c.vertexX.size(); ++k) box.take(c.vertexX[k], c.vertexY[k]);
      return;
    default: return;
  }
}

TEST_F(ContourSection, EachDisplayTypeDrawsItsLinesAndFillsAndTypeSixNothing) {
  SuiteState& suite = section();
  struct Case {
    int type;
    bool lines;
    bool filled;
  };
  for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}, Case{4, false, true},
                        Case{5, true, true}}) {
    suite.contour.displayType = c.type;
    contour(suite);
    EXPECT_EQ(contourLines() > 0, c.lines) << "type " << c.type;
    EXPECT_EQ(!cells().empty(), c.filled) << "type " << c.type;
  }
  suite.contour.displayType = 6;
  contour(suite);
  EXPECT_EQ(contourLines(), 0);
  EXPECT_TRUE(cells().empty());
}

TEST_F(ContourSection, TheFillRangeIsWrittenAsLogarithmsWithTheLogarithmSwitch) {
  SuiteState& suite = section();
  suite.contour.useLogarithm = true;
  contour(suite);
  EXPECT_FLOAT_EQ(settingsCommon().ZVMIN, std::log10(suite.ranges.dataLow[0]));
  EXPECT_FLOAT_EQ(settingsCommon().ZVMAX, std::log10(suite.ranges.dataHigh[0]));
  suite.contour.useLogarithm = false;
  suite.contour.rangeMode = 2;
  suite.contour.contourLow = 0.5f;
  suite.contour.contourHigh = 4.0f;
  contour(suite);
  EXPECT_EQ(settingsCommon().ZVMIN, 0.5f);
  EXPECT_EQ(settingsCommon().ZVMAX, 4.0f);
}

TEST_F(ContourSection, TheGridIsMadeAgainOnlyWhenTheSuiteOrTheLogarithmChanges) {
  SuiteState& suite = section();
  contour(suite);
  contour(suite);
  EXPECT_EQ(suite.contourGrid.computed, 1);
  suite.contour.displayType = 1;
  suite.contour.rangeMode = 2;
  contour(suite);
  EXPECT_EQ(suite.contourGrid.computed, 1) << "colours and lines from the kept grid";
  suite.contour.useLogarithm = !suite.contour.useLogarithm;
  contour(suite);
  EXPECT_EQ(suite.contourGrid.computed, 2);
  ++suite.generation;
  contour(suite);
  EXPECT_EQ(suite.contourGrid.computed, 3);
}

TEST_F(ContourSection, AnExposeFromTheKeptLinesDrawsWhatAFreshDrawingDraws) {
  SuiteState& suite = section();
  std::vector<RecordedCommand>& fresh = held;
  for (const int type : {1, 2, 3, 4, 5}) {
    suite.contour.displayType = type;
    contour(suite);  // so that both drawings below follow one of this type (its last colour)
    suite.contourGrid = SuiteContourGrid{};
    contour(suite);
    EXPECT_EQ(contourLines() > 0, type != 2 && type != 4) << "type " << type;
    fresh.swap(drawn);  // taken, not copied
    contour(suite);
    EXPECT_EQ(testing_support::firstDifference(drawn, fresh), -1) << "type " << type;
  }
}

TEST_F(ContourSection, TheLinesAreTracedAgainOnlyWhenTheGridOrTheNumberOfLevelsChanges) {
  SuiteState& suite = section();
  const auto exposeAs = [&](int type) {
    suite.contour.displayType = type;
    contour(suite);
    return suite.contourGrid.traced;
  };
  EXPECT_EQ(exposeAs(1), 1);
  EXPECT_EQ(exposeAs(1), 1) << "an expose";
  EXPECT_EQ(exposeAs(3), 1) << "the same twenty levels";
  EXPECT_EQ(exposeAs(4), 1) << "no lines";
  EXPECT_EQ(exposeAs(5), 2) << "one level with the cells";
  suite.contour.rangeMode = 2;
  suite.contour.contourLow = 0.5f;
  suite.contour.contourHigh = 4.0f;
  EXPECT_EQ(exposeAs(5), 2) << "another fill range, the same grid";
  EXPECT_EQ(exposeAs(3), 3);
  suite.contour.useLogarithm = !suite.contour.useLogarithm;
  EXPECT_EQ(exposeAs(3), 4) << "the logarithm switch makes the grid again";
  ++suite.generation;
  EXPECT_EQ(exposeAs(3), 5) << "a new run";
  const int grids = suite.contourGrid.computed;
  ZoomSuite(2000, 2500, 4500, 6000);
  EXPECT_EQ(exposeAs(3), 6) << "zoomed";
  EXPECT_EQ(suite.contourGrid.computed, grids + 1);
  EXPECT_EQ(exposeAs(3), 6);
}

TEST_F(ContourSection, AnExposeAfterTheFillRangeChangedPaintsTheNewRangesColours) {
  SuiteState& suite = section();
  suite.contour.displayType = 4;
  suite.contour.useLogarithm = false;
  const auto paintedColours = [this] {
    std::vector<int> colours;
    for (const RecordedCommand& c : cells()) colours.push_back(c.curIndex);
    return colours;
  };
  contour(suite);
  const std::vector<int> dataRange = paintedColours();
  ASSERT_FALSE(dataRange.empty());
  // The whole data range squeezed into the lowest tenth of the fill range: far fewer colours.
  suite.contour.rangeMode = 2;
  suite.contour.contourLow = suite.ranges.dataLow[0];
  suite.contour.contourHigh = suite.ranges.dataLow[0] + 10.0f * (suite.ranges.dataHigh[0] - suite.ranges.dataLow[0]);
  contour(suite);
  const std::vector<int> wide = paintedColours();
  EXPECT_LT(*std::max_element(wide.begin(), wide.end()), 50);
  EXPECT_GT(*std::max_element(dataRange.begin(), dataRange.end()), 200);
  stateCommon().LREDTOBLUE = !stateCommon().LREDTOBLUE;
  contour(suite);
  const std::vector<int> reversed = paintedColours();
  EXPECT_GT(*std::min_element(reversed.begin(), reversed.end()), 200) << "reversed";
  stateCommon().LREDTOBLUE = !stateCommon().LREDTOBLUE;
  suite.contour.rangeMode = 1;
  contour(suite);
  EXPECT_EQ(paintedColours(), dataRange);
  EXPECT_EQ(suite.contourGrid.computed, 1) << "the grid itself was kept throughout";
}

TEST_F(ContourSection, ColoursRunWithTheValuesAndUncomputedCellsStayWhite) {
  // The extent of the painted cells in device pixels: left, right.
  const auto paintedSpan = [this] {
    int left = 1 << 30;
    int right = -(1 << 30);
    for (const RecordedCommand& c : cells()) {
      left = std::min({left, c.params.ix[0], c.params.ix[1]});
      right = std::max({right, c.params.ix[0], c.params.ix[1]});
    }
    return std::pair<int, int>{left, right};
  };
  SuiteState& full = section();
  full.contour.displayType = 4;
  contour(full);
  const auto painted = cells();
  ASSERT_FALSE(painted.empty());
  // Along every row of cells the colour never falls as the frequency rises.
  std::map<int, std::vector<std::pair<int, int>>> rows;
  for (const RecordedCommand& c : painted) {
    rows[std::min(c.params.iy[0], c.params.iy[1])].push_back({std::min(c.params.ix[0], c.params.ix[1]), c.curIndex});
  }
  std::set<int> colours;
  for (auto& [y, row] : rows) {
    std::sort(row.begin(), row.end());
    for (std::size_t k = 1; k < row.size(); ++k) EXPECT_GE(row[k].second, row[k - 1].second) << "row at " << y;
    for (const auto& cell : row) colours.insert(cell.second);
  }
  EXPECT_GT(colours.size(), 20u) << "the ramp is used, not one colour";
  EXPECT_GE(*colours.begin(), 16);
  EXPECT_LE(*colours.rbegin(), 255);
  const auto [left, right] = paintedSpan();

  // The last two of the eight log-spaced frequencies have no response: nothing is painted beyond
  // the middle of the sixth and seventh, 11/14 of the way across in log frequency.
  suiteState() = SuiteState{};
  SuiteState& partial = section(2);
  partial.contour.displayType = 4;
  contour(partial);
  const auto [partLeft, partRight] = paintedSpan();
  EXPECT_EQ(partLeft, left);
  const float limit = static_cast<float>(left) + (11.0f / 14.0f + 0.02f) * static_cast<float>(right - left);
  EXPECT_LT(static_cast<float>(partRight), limit) << "cells of uncomputed members stay white";
  EXPECT_GT(static_cast<float>(partRight), static_cast<float>(left) + 0.6f * static_cast<float>(right - left));
}

TEST_F(ContourSection, TheColourBarStaysClearOfTheSectionAndOfTheModelPanelsLabels) {
  SuiteState& suite = section();
  // What the model panel draws left of its frame: its left axis labels and title.
  WindowChoose(window->number());
  PlotPen(1.0f, 0.0f, kPenInitialise);
  devices.clear();
  PlotModel(suite.SuiteBase, suite.SuiteBaseTwin, suite.frames.model, true, false, false, false);
  float modelLeft = 0.0f;
  float unused = 0.0f;
  YYUnitsToDevice(suite.frames.model[0].XOrigin, 0.0f, modelLeft, unused);
  DeviceBox modelLabels;
  for (const RecordedCommand& c : devices.screen.commands) {
    DeviceBox one;
    takeCommand(one, c);
    if (one.empty() || one.right >= modelLeft - 1.0f) continue;
    modelLabels.take(one.left, one.bottom);
    modelLabels.take(one.right, one.top);
  }
  ASSERT_FALSE(modelLabels.empty()) << "the model panel annotates its left axis";
  float pageRight = 0.0f;
  float pageTop = 0.0f;
  YYUnitsToDevice(10.0f, 8.0f, pageRight, pageTop);

  for (const int type : {2, 3, 4, 5}) {
    suite.contour.displayType = type;
    contour(suite);
    // Everything drawn clear of the section (the cells along its edges aside) is the colour bar:
    // its cells, axis and labels.
    DeviceBox bar;
    int cellsOutside = 0;
    for (const RecordedCommand& c : drawn) {
      DeviceBox one;
      takeCommand(one, c);
      if (one.empty() || nearSection(0.5f * (one.left + one.right), 0.5f * (one.bottom + one.top))) continue;
      bar.take(one.left, one.bottom);
      bar.take(one.right, one.top);
      cellsOutside += c.opcode == kOpRectangleSolid || c.opcode == kOpPolygonSolid ? 1 : 0;
    }
    ASSERT_GT(cellsOutside, 0) << "type " << type << " draws its colour bar";
    EXPECT_FALSE(bar.meets(modelLabels)) << "type " << type << ": bar " << bar.left << ".." << bar.right
                                         << ", model labels from " << modelLabels.left;
    DeviceBox section;
    section.take(low[0] + 2.0f, low[1] + 2.0f);
    section.take(high[0] - 2.0f, high[1] - 2.0f);
    EXPECT_FALSE(bar.meets(section)) << "type " << type;
    EXPECT_GE(bar.left, 0.0f);
    EXPECT_LE(bar.right, pageRight) << "type " << type;
    EXPECT_LE(bar.top, pageTop) << "type " << type << ": the bar's title stays on the page";
  }
}

// Above the section, bottom to top: the bar's cells, its decade labels, its title, then the page's
// top edge; for raised decades ("10" with exponents, the logarithmic range 1e-6 to 1e-2) and for
// plain ones.
TEST_F(ContourSection, TheBarsLabelsStandAboveItAndItsTitleAboveThemOnThePage) {
  SuiteState& suite = section();
  suite.contour.displayType = 4;
  suite.contour.useLogarithm = true;
  suite.contour.rangeMode = 2;
  float pageRight = 0.0f;
  float pageTop = 0.0f;
  YYUnitsToDevice(10.0f, 8.0f, pageRight, pageTop);
  for (const auto& [rangeLow, rangeHigh] : {std::pair{1e-6f, 1e-2f}, std::pair{0.01f, 100.0f}}) {
    SCOPED_TRACE(rangeLow);
    suite.contour.contourLow = rangeLow;
    suite.contour.contourHigh = rangeHigh;
    contour(suite);
    // The bar's cells, and its texts in drawing order: its labels, then its title (the last texts,
    // on one line).
    DeviceBox cellsOfBar;
    std::vector<const RecordedCommand*> texts;
    for (const RecordedCommand& c : drawn) {
      DeviceBox one;
      takeCommand(one, c);
      if (one.empty() || nearSection(0.5f * (one.left + one.right), 0.5f * (one.bottom + one.top))) continue;
      if (c.opcode == kOpText) texts.push_back(&c);
      if (c.opcode != kOpRectangleSolid) continue;
      cellsOfBar.take(one.left, one.bottom);
      cellsOfBar.take(one.right, one.top);
    }
    ASSERT_FALSE(texts.empty());
    const float titleLine = texts.back()->params.y[0];
    DeviceBox labels;
    DeviceBox title;
    bool inTitle = true;
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
      inTitle = inTitle && std::fabs((*it)->params.y[0] - titleLine) < 0.5f;
      DeviceBox one;
      takeCommand(one, **it);
      DeviceBox& part = inTitle ? title : labels;
      part.take(one.left, one.bottom);
      part.take(one.right, one.top);
    }
    ASSERT_FALSE(cellsOfBar.empty()) << "the bar's cells";
    ASSERT_FALSE(labels.empty()) << "its labels";
    ASSERT_FALSE(title.empty()) << "its title";
    EXPECT_GE(cellsOfBar.bottom, high[1] - 1.0f) << "the bar above the section";
    EXPECT_GE(labels.bottom, cellsOfBar.top) << "labels " << labels.bottom << ".." << labels.top << ", bar top "
                                             << cellsOfBar.top;
    EXPECT_GE(title.bottom, labels.top) << "title from " << title.bottom << ", labels up to " << labels.top;
    EXPECT_LE(title.top, pageTop) << "the title on the page";
  }
}

}  // namespace
}  // namespace orva
