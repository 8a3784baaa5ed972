// PickModelParam and DragModel on a laid-out sounding window: scripted pointer positions in window
// units, the parameters picked, the cursors set, the model after a drag and the rubber band's
// image.

#include "plots/model_editing.h"

#include "plots/plot_data_types.h"
#include "tests/plots/drawing_fixture.h"
#include "tests/plots/plot_sounding.h"
#include "tests/support/window_image.h"
#include "toolkit/window/window_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orva {
namespace {

using testing_support::giveModel;
using testing_support::ShownPair;

// Turns chosen places on a model plot into pointer positions and checks which model parameter is
// found there and what a drag does to it. The helpers scale a value and a depth to page inches
// through a frame and then to window units. PickModelParam reads such a position and gives back a
// parameter, a panel and a distance, and sets the cursor; DragModel takes a parameter and a
// position, changes the sounding's model and draws the rubber band. Parameters count from 1, layer
// values first and boundaries after them. The pair must be laid out before a pointer is made,
// because the position comes from its frames.
struct Pointer {
  int x = 0;
  int y = 0;
};

// Window units of the page point (inches).
Pointer pointerAt(float px, float py) {
  // The window is 10000 units each way over a page of 10 by 8 inches, with y counted down from the
  // top: the point (2, 4) inches becomes (2000, 5000). Rounding to whole units moves a point by up
  // to half a unit, which the tolerances in the tests allow for.
  return {static_cast<int>(std::lround(px * 1000.0f)), static_cast<int>(std::lround(10000.0f - py * 1250.0f))};
}

// The pointer at property value and depth (metres) of a model frame, moved by (dx, dy) inches.
Pointer inModelFrame(const PlotFrame& f, float value, float depth, float dx = 0.0f, float dy = 0.0f) {
  // The offset is added after scaling, so it is a distance on paper and means the same on
  // logarithmic and linear axes.
  return pointerAt(f.XOrigin + DataToPaperX(value, f) + dx, f.YOrigin + DataToPaperY(depth, f) + dy);
}

// The same in a data frame with the model on the data plot: depth along x, the value along y.
Pointer inDataFrame(const PlotFrame& f, float value, float depth, float dx = 0.0f, float dy = 0.0f) {
  return pointerAt(f.XOrigin + DataToPaperX(depth, f) + dx, f.YOrigin + DataToPaperY(value, f) + dy);
}

// Four layers of 10, 1000, 100 and 300 ohm-m under thicknesses of 5, 10 and 20 m: boundaries at
// 5, 15 and 35 m, parameters 5 to 7.
const std::vector<float> kFourLayers{10, 1000, 100, 300, 5, 10, 20};

class ModelEditingTest : public testing_support::SoundingDrawingTest {
 protected:
  // The pair comes back laid out. A later change to the sounding does not move its frames, which
  // some tests use by editing the record afterwards.
  ShownPair pairWith(const std::vector<float>& model, int layers, int properties = 1, bool depthForm = false) {
    ShownPair pair(testing_support::schlumbergerSounding());
    giveModel(pair.sounding, layers, properties, model, depthForm);
    layOut(pair);
    return pair;
  }

  // The parameter starts at -1 so that a written 0, meaning nothing found, differs from no write
  // at all. The distance goes in as the limit to beat and comes out as the distance found.
  struct Pick {
    int parameter = -1;
    int panel = 0;
    float distance = kModelPickTolerance;
  };

  // Model 0 is the sounding's own model; a positive number is a row of its equivalent models,
  // counted from 1.
  static Pick pick(const ShownPair& pair, Pointer at, int model = 0) {
    Pick result;
    PickModelParam(at.x, at.y, pair.dataFrames, pair.modelFrames, pair.sounding, model, result.parameter,
                   result.panel, result.distance);
    return result;
  }

  static int cursor() { return windowTable().globalCursor; }
};

TEST_F(ModelEditingTest, ThePickFindsTheSegmentBesideThePointerWithItsCursor) {
  struct Row {
    const char* name;
    std::vector<float> model;
    float value;
    float depth;
    float dx;
    int parameter;
  };
  // The boundaries lie at 5, 15 and 35 m. Layer 3 ends at 35 m, so its value is not found at 50 m,
  // while the last layer has no bottom and is found at 90 m. Boundary 2 is drawn from 1000 to 100
  // ohm-m: 300 lies on it and gives 4 + 2 = 6, but 20 does not. Between two equal values that line
  // has no length, so the boundary can be taken at its depth anywhere across.
  const std::vector<Row> rows = {
      {"beside layer 1's value", kFourLayers, 10.0f, 2.0f, 0.03f, 1},
      {"beside layer 3's value, but below its bottom", kFourLayers, 100.0f, 50.0f, 0.03f, 0},
      {"beside the last layer's value, far below", kFourLayers, 300.0f, 90.0f, -0.03f, 4},
      {"on boundary 2 between the values of layers 2 and 3", kFourLayers, 300.0f, 15.0f, 0.0f, 6},
      {"on boundary 2's depth outside that span", kFourLayers, 20.0f, 15.0f, 0.0f, 0},
      {"on boundary 1 of two equal values, anywhere across", {100, 100, 10, 300, 5, 10, 20}, 20.0f, 5.0f, 0.0f, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ShownPair pair = pairWith(row.model, 4);
    // Sets a shape other than the arrow first, so that the arrow expected when nothing is found
    // must come from the pick.
    WCursorShape(3);
    const Pick found = pick(pair, inModelFrame(pair.modelFrames[0], row.value, row.depth, row.dx));
    EXPECT_EQ(found.parameter, row.parameter);
    EXPECT_EQ(found.panel, 1);
    // With four layers, parameters 1 to 4 are values and move sideways; 5 to 7 are boundaries and
    // move up and down.
    const int expectedCursor = row.parameter == 0 ? 0 : row.parameter <= 4 ? kResizeLeftRightCursor : kResizeUpDownCursor;
    EXPECT_EQ(cursor(), expectedCursor);
    // The distance out is the one found, the tolerance when nothing was.
    EXPECT_NEAR(found.distance, row.parameter == 0 ? kModelPickTolerance : std::fabs(row.dx), 0.002f);
  }
}

TEST_F(ModelEditingTest, OfTwoSegmentsAtOneDistanceTheLowerParameterIsPicked) {
  // Depth form: boundaries 1 and 2 both at 20 m, their spans (10..1000 and 100..1000) overlapping.
  const ShownPair pair = pairWith({10, 1000, 100, 20, 20}, 3, 1, true);
  const Pick found = pick(pair, inModelFrame(pair.modelFrames[0], 300.0f, 20.0f, 0.0f, -0.05f));
  EXPECT_EQ(found.parameter, 4);
  EXPECT_NEAR(found.distance, 0.05f, 0.002f);
  // A distance accepted must be beaten, not matched.
  float distance = found.distance;
  // Offers the distance just found as the limit for the same point. Both boundaries lie exactly at
  // that limit, so neither is nearer, and the parameter must be written as 0 with the distance
  // unchanged.
  int parameter = -1;
  int panel = 0;
  const Pointer same = inModelFrame(pair.modelFrames[0], 300.0f, 20.0f, 0.0f, -0.05f);
  PickModelParam(same.x, same.y, pair.dataFrames, pair.modelFrames, pair.sounding, 0, parameter, panel, distance);
  EXPECT_EQ(parameter, 0);
  EXPECT_EQ(distance, found.distance);
}

TEST_F(ModelEditingTest, TheSecondPanelPicksOnlyTheSecondPropertysValues) {
  ShownPair pair(testing_support::schlumbergerSounding());
  pair.sounding.NumComponents = 2;
  // Three resistivities, three IP values, then two thicknesses. The IP value 40 of layer 2 is
  // parameter 3 + 2 = 5, and the depth of 10 m lies in that layer, which runs from 5 to 25 m.
  giveModel(pair.sounding, 3, 2, {100, 10, 1000, 20, 40, 80, 5, 20});
  setIpPanels(pair.sounding);
  layOut(pair);
  // The pointer is scaled through the second frame, so the layout must have given that panel a
  // width first.
  ASSERT_GT(pair.modelFrames[1].XDivisions, 0) << "a second model panel";
  const PlotFrame& second = pair.modelFrames[1];
  Pick found = pick(pair, inModelFrame(second, 40.0f, 10.0f, 0.02f));
  EXPECT_EQ(found.parameter, 5);
  EXPECT_EQ(found.panel, 2);
  // On boundary 1's depth in panel 2, away from every value: no boundary there.
  found = pick(pair, inModelFrame(second, 60.0f, 5.0f));
  EXPECT_EQ(found.parameter, 0);
  EXPECT_EQ(found.panel, 2);
}

TEST_F(ModelEditingTest, OnTheDataPlotDepthRunsAlongXAndTheCursorsSwap) {
  ShownPair pair = pairWith(kFourLayers, 4);
  // With depth along x a boundary is an upright line and moves sideways, while a layer's value is
  // a level line and moves up and down. The 100 ohm-m of layer 3 is hit at 20 m because that layer
  // runs from 15 to 35 m.
  stateCommon().LMODONDAT = true;
  const PlotFrame& data = pair.dataFrames[0];
  Pick found = pick(pair, inDataFrame(data, 300.0f, 15.0f));
  EXPECT_EQ(found.parameter, 6);
  EXPECT_EQ(cursor(), kResizeLeftRightCursor);
  found = pick(pair, inDataFrame(data, 100.0f, 20.0f, 0.0f, 0.03f));
  EXPECT_EQ(found.parameter, 3);
  EXPECT_EQ(cursor(), kResizeUpDownCursor);
}

TEST_F(ModelEditingTest, APointerOffThePanelsOrAModelWithoutLayersPicksNothing) {
  ShownPair pair = pairWith(kFourLayers, 4);
  WCursorShape(3);
  // Ten units from the top left corner is 0.01 inch in from the edges of the page, outside the
  // panels.
  Pick found = pick(pair, {10, 10});
  EXPECT_EQ(found.parameter, 0);
  EXPECT_EQ(cursor(), 0) << "the arrow off the panels";
  pair.sounding.NumLayers = 0;
  // The shape is set again because the pick before it changed it to the arrow. Without layers the
  // pick gives 0 and does not touch the cursor.
  WCursorShape(3);
  found = pick(pair, inModelFrame(pair.modelFrames[0], 10.0f, 2.0f));
  EXPECT_EQ(found.parameter, 0);
  EXPECT_EQ(cursor(), 3) << "no layers: the cursor is left alone";
}

TEST_F(ModelEditingTest, AnEquivalentModelIsPickedOnItsOwnStaircase) {
  ShownPair pair = pairWith(kFourLayers, 4);
  // Row 2 differs from the model only in its first value, 20 instead of 10. A pointer beside 20
  // therefore separates the two staircases.
  testing_support::giveEquivalents(pair.sounding, {{}, {20, 1000, 100, 300, 5, 10, 20}});
  const Pointer at = inModelFrame(pair.modelFrames[0], 20.0f, 2.0f, 0.02f);
  EXPECT_EQ(pick(pair, at, 2).parameter, 1);
  EXPECT_EQ(pick(pair, at, 0).parameter, 0) << "the model's own value is farther";
  EXPECT_EQ(pick(pair, at, 99).parameter, 0) << "a row that does not exist";
}

// Drags give the parameter the value at the pointer as far as the model allows.
TEST_F(ModelEditingTest, ADragMovesTheParameterWithinTheModelsOrder) {
  struct Row {
    const char* name;
    std::vector<float> model;
    bool depthForm;
    int parameter;
    float value;
    float depth;
    std::vector<float> expected;
  };
  // In a thickness model, boundary 2 dragged to 40 m gives layer 2 a thickness of 40 - 5 = 35, and
  // boundary 3 moves along to 60 m because layer 3 keeps its 20. A drag to 3 m would give 3 - 5 =
  // -2 and changes nothing. In depth form the neighbours stay where they are, so boundary 2 may
  // move only between 5 and 35 m: 25 is taken and 40 is not.
  const std::vector<Row> rows = {
      {"boundary 2 of a thickness model below boundary 3: layer 3 keeps its thickness", kFourLayers, false, 6,
       300.0f, 40.0f, {10, 1000, 100, 300, 5, 35, 20}},
      {"boundary 2 of a thickness model above boundary 1 is refused", kFourLayers, false, 6, 300.0f, 3.0f,
       kFourLayers},
      {"boundary 1 of a thickness model takes the depth", kFourLayers, false, 5, 300.0f, 8.0f,
       {10, 1000, 100, 300, 8, 10, 20}},
      {"a depth-form boundary past its neighbour stays", {10, 1000, 100, 300, 5, 15, 35}, true, 6, 300.0f, 40.0f,
       {10, 1000, 100, 300, 5, 15, 35}},
      {"a depth-form boundary between its neighbours moves", {10, 1000, 100, 300, 5, 15, 35}, true, 6, 300.0f, 25.0f,
       {10, 1000, 100, 300, 5, 25, 35}},
      {"a value follows the pointer", kFourLayers, false, 2, 400.0f, 8.0f, {10, 400, 100, 300, 5, 10, 20}},
      {"a parameter outside the model does nothing", kFourLayers, false, 8, 400.0f, 8.0f, kFourLayers},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShownPair pair = pairWith(row.model, 4, 1, row.depthForm);
    // The model has seven parameters, so the row that drags parameter 8 fixes parameter 1 instead
    // and the index stays within the flags.
    pair.sounding.LFIX(row.parameter <= 7 ? row.parameter : 1) = kTrue;  // a fixed parameter moves all the same
    const PlotFrame& f = pair.modelFrames[0];
    const Pointer at = inModelFrame(f, row.value, row.depth);
    startPage();
    PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
    DragModel(pair.sounding, row.parameter, at.x, at.y, pair.dataFrames[0], f);
    const std::span<const float> par = pair.sounding.PAR.values();
    ASSERT_EQ(par.size(), row.expected.size());
    for (std::size_t k = 0; k < par.size(); ++k) {
      // The tolerance is relative because the pointer is rounded to whole units, and on a
      // logarithmic axis a step on paper is a ratio and not a difference.
      EXPECT_NEAR(par[k], row.expected[k], 0.02f * row.expected[k]) << "parameter " << k + 1;
    }
    // A refused drag draws its band too; only the parameter outside the model leaves the page
    // empty.
    EXPECT_EQ(lines().empty(), row.parameter > 7) << "the rubber band is drawn for a parameter of the model";
  }
}

TEST_F(ModelEditingTest, DragsToTheWindowsCornersLeaveAModelOfPositiveFiniteValues) {
  for (const bool depthForm : {false, true}) {
    ShownPair pair = pairWith(depthForm ? std::vector<float>{10, 1000, 100, 300, 5, 15, 35} : kFourLayers, 4, 1,
                              depthForm);
    // The drags build on one another: four corners times seven parameters make 28 drags of the
    // same model, while the frames stay as first laid out.
    for (const Pointer corner : {Pointer{0, 0}, Pointer{10000, 10000}, Pointer{0, 10000}, Pointer{10000, 0}}) {
      for (int parameter = 1; parameter <= 7; ++parameter) {
        DragModel(pair.sounding, parameter, corner.x, corner.y, pair.dataFrames[0], pair.modelFrames[0]);
      }
    }
    const std::span<const float> par = pair.sounding.PAR.values();
    for (const float v : par) {
      EXPECT_TRUE(std::isfinite(v) && v > 0.0f) << v;
    }
    // Thicknesses need only be positive for their boundaries to be in order, but depths can be
    // positive and still cross, so they are compared as well.
    if (depthForm) {
      EXPECT_TRUE(par[4] < par[5] && par[5] < par[6]) << "the depths keep their order";
    }
  }
}

TEST_F(ModelEditingTest, AResistivityIsNeverDraggedToZeroOrBelow) {
  ShownPair pair = pairWith({100, 10, 1000, 20, 40, 80, 5, 20}, 3, 2);
  // A linear property axis from -500 to 500 ohm-m.
  PlotFrame linear = pair.modelFrames[0];
  linear.XLogarithmic = kFalse;
  linear.XStart = -500.0f;
  linear.XStep = 100.0f;
  linear.XDivisions = 10;
  linear.XInchesPerUnit = 0.2f;
  // The axis fields were changed by hand, so the scales are set again before the frame places a
  // pointer. Ten divisions of 100 from -500 end at 500.
  SetPlotScales(linear);
  const Pointer negative = inModelFrame(linear, -200.0f, 8.0f);
  DragModel(pair.sounding, 1, negative.x, negative.y, pair.dataFrames[0], linear);
  EXPECT_EQ(pair.sounding.PAR(1), 100.0f) << "a resistivity stays above 0";
  // With three layers parameter 4 is the first IP value, 20 before the drag. Unlike a resistivity
  // it may go below zero.
  DragModel(pair.sounding, 4, negative.x, negative.y, pair.dataFrames[0], linear);
  EXPECT_NEAR(pair.sounding.PAR(4), -200.0f, 1.0f) << "an IP value follows the pointer";
  pair.sounding.ModelInt1 = 3;  // anisotropic: the second property is a resistivity
  DragModel(pair.sounding, 5, negative.x, negative.y, pair.dataFrames[0], linear);
  EXPECT_EQ(pair.sounding.PAR(5), 40.0f);
}

// On the screen itself (no recording devices): the band drawn twice leaves the window as it was.
TEST(ModelEditingOnScreen, TheRubberBandDrawnTwiceLeavesTheWindowAsItWas) {
  // This test has no fixture to reset the shared state, so it does so itself, and clears the
  // common state again at the end for the tests after it.
  stateCommon() = StateCommon{};
  settingsCommon() = SettingsCommon{};
  penPlotter() = PenPlotterState{};
  testing_support::SoundingWindow window(800, 640);
  testing_support::showLayeredViews();
  ShownPair pair(testing_support::schlumbergerSounding());
  giveModel(pair.sounding, 4, 1, kFourLayers);
  // The first image must show a finished plot, and the frames used for the pointer come from this
  // redraw.
  ASSERT_EQ(pair.redraw(), 0);
  const std::vector<int> before = testing_support::windowImage(window.number());
  const PlotFrame& f = pair.modelFrames[0];
  const Pointer at = inModelFrame(f, 300.0f, 40.0f);
  PlotPen(f.XOrigin, f.YOrigin, -kPenUp);
  DragModel(pair.sounding, 6, at.x, at.y, pair.dataFrames[0], f);
  EXPECT_NE(testing_support::windowImage(window.number()), before);
  // The same parameter and pointer give the same band. The first call has already moved boundary 2
  // to 40 m, but the window is not redrawn with the new model, so the second band must cancel the
  // first exactly.
  DragModel(pair.sounding, 6, at.x, at.y, pair.dataFrames[0], f);
  EXPECT_EQ(testing_support::windowImage(window.number()), before);
  stateCommon() = StateCommon{};
}

}  // namespace
}  // namespace orva
