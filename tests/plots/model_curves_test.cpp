// The models of a sounding: the staircase of a layered model, the model curves in their frames
// with equivalent models, the second property's panel, the sea layer and the MT transform models.

#include "plots/model_curves.h"
#include "plots/model_staircase.h"

#include "forward/calc_mt.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/plots/drawing_fixture.h"
#include "tests/plots/plot_sounding.h"
#include "tests/support/collecting_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::giveEquivalents;
using testing_support::giveModel;
using testing_support::ShownPair;
using testing_support::soundingOf;
using testing_support::TraceLine;
using testing_support::TracePoint;

// Checks the stepped curve that a layered model makes, first as numbers and then as pen strokes on
// a page. The staircase test calls ModelStaircase directly on plain buffers. The fixture tests
// build a sounding, lay it out into frames, plot it with PlotModelCurves and read the strokes back
// as lines. Expected positions are computed from the same frames with DataToPaperX and
// DataToPaperY, so they hold for whatever axes the layout chose. Switches in the shared state and
// fields of the sounding are set before the layout and the plot that depend on them.
TEST(ModelStaircase, LayersAreVerticalRunsHeldToTheDepthRange) {
  struct Row {
    std::string name;
    std::vector<float> properties;
    std::vector<float> boundaries;
    bool depthForm;
    bool feet;
    // Two depths per layer, the start and the end of its run, so an inner boundary appears twice:
    // once as the end of one layer and once as the start of the next.
    std::vector<float> depths;
  };
  // The range is 1 to 500. Thicknesses 5 and 15 put boundaries at 5 and 5 + 15 = 20, while 400 and
  // 300 would reach 700 and are held to 500, which leaves the last layer a run of no length. In
  // depth form the second boundary is taken as it stands, so the run goes back up from 40 to 30.
  // In feet 30.48 becomes 100 and the bottom 500 / 0.3048, but the first point stays 1.
  const Row rows[] = {
      {"one layer: the top to the bottom", {50.0f}, {}, false, false, {1.0f, 500.0f}},
      {"thicknesses", {10.0f, 20.0f, 30.0f}, {5.0f, 15.0f}, false, false, {1.0f, 5.0f, 5.0f, 20.0f, 20.0f, 500.0f}},
      {"a boundary below the bottom: later steps stay at the bottom", {10.0f, 20.0f, 30.0f}, {400.0f, 300.0f}, false,
       false, {1.0f, 400.0f, 400.0f, 500.0f, 500.0f, 500.0f}},
      {"depths: a later, shallower boundary is where it is", {10.0f, 20.0f, 30.0f}, {40.0f, 30.0f}, true, false,
       {1.0f, 40.0f, 40.0f, 30.0f, 30.0f, 500.0f}},
      {"a first boundary above the top is the top", {10.0f, 20.0f}, {0.5f}, false, false, {1.0f, 1.0f, 1.0f, 500.0f}},
      {"feet: every point but the first", {10.0f, 20.0f}, {30.48f}, false, true, {1.0f, 100.0f, 100.0f, 500.0f / 0.3048f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int nl = static_cast<int>(row.properties.size());
    std::vector<float> values(2 * row.properties.size());
    std::vector<float> depths(values.size());
    // Starts at a value no call should return, so a call that leaves the count unset fails the
    // check below.
    int count = -1;
    ModelStaircase(1.0f, 500.0f, values, depths, count, row.properties, row.boundaries, nl, row.depthForm, row.feet);
    // Stops the row here on a wrong count, because the loop below uses it to index the expected
    // depths.
    ASSERT_EQ(count, 2 * nl);
    for (int i = 0; i < count; ++i) {
      const auto k = static_cast<std::size_t>(i);
      // Points 2i and 2i + 1 both carry the value of layer i, hence the index k / 2.
      EXPECT_EQ(values[k], row.properties[k / 2]) << i;
      EXPECT_NEAR(depths[k], row.depths[k], 1e-3f) << i;
    }
  }
  // Room for two points, where two layers need four. The same buffer can serve for values and
  // depths because the call is expected to yield no points.
  std::vector<float> small(2);
  int count = -1;
  ModelStaircase(1.0f, 500.0f, small, small, count, std::vector<float>{1, 2}, std::vector<float>{3}, 2, false, false);
  EXPECT_EQ(count, 0) << "buffers too short for the model: nothing";
  ModelStaircase(1.0f, 500.0f, small, small, count, {}, {}, 0, false, false);
  EXPECT_EQ(count, 0) << "no layer";
}

class ModelCurves : public testing_support::SoundingDrawingTest {
 protected:
  // The layout must come first, since it fills the model frames that the plot and the expected
  // positions both use. The last two switches of PlotModelCurves stay off here; the smooth model's
  // test turns on the first of them and so makes its own call.
  std::vector<TraceLine> draw(ShownPair& pair, bool layered = true, bool equivalents = false) {
    layOut(pair);
    startPage();
    PlotModelCurves(pair.sounding, pair.twin, pair.modelFrames, layered, equivalents, false, false);
    return lines();
  }
};

// A Wenner sounding over 1 .. 1000 m with a layered model.
ShownPair pairWithModel(int layers, int properties, const std::vector<float>& parameters) {
  // The parameters go in as the layer values, property by property, followed by one boundary fewer
  // than there are layers: two layers with two properties take 4 + 1 = 5 numbers.
  SoundingRecord s = soundingOf(kWennerArray, {{1.0f, 10.0f, 100.0f, 1000.0f}}, {{10.0f, 20.0f, 40.0f, 80.0f}});
  s.NumGraphs = 1;
  giveModel(s, layers, properties, parameters);
  return ShownPair(std::move(s));
}

bool isVerticalAt(const TraceLine& line, float x) { return line.vertical() && std::fabs(line.from.x - x) < 1e-3f; }

TEST_F(ModelCurves, AOneLayerModelIsOneVerticalLineDownTheWholePanel) {
  ShownPair pair = pairWithModel(1, 1, {50.0f});
  const std::vector<TraceLine> drawn = draw(pair);
  ASSERT_FALSE(drawn.empty());
  const PlotFrame& f = pair.modelFrames[0];
  const float x = f.XOrigin + DataToPaperX(50.0f, f);
  // The extremes start far off the page so that the first stroke replaces them. Only the combined
  // extent is compared, so the line may be drawn in one stroke or in several.
  float top = -1e9f;
  float bottom = 1e9f;
  for (const TraceLine& line : drawn) {
    EXPECT_TRUE(isVerticalAt(line, x));
    EXPECT_EQ(line.pen, settingsCommon().KBEST);
    top = std::max({top, line.from.y, line.to.y});
    bottom = std::min({bottom, line.from.y, line.to.y});
  }
  EXPECT_NEAR(top, f.YOrigin, 1e-3f) << "from the top of the depth axis";
  // Paper y falls as depth grows: the bottom is the smaller y, so the inches per division are
  // negative on this axis.
  EXPECT_NEAR(bottom, f.YOrigin + static_cast<float>(f.YDivisions) * f.YInchesPerUnit, 1e-3f) << "to its bottom";
}

TEST_F(ModelCurves, EquivalentModelsOfFreeParametersAreDashedBeforeTheModel) {
  // A 2-layer model (rho1, rho2, t1) whose parameter 2 is held fixed; every row of EQUIVA has its
  // own first resistivity.
  ShownPair pair = pairWithModel(2, 1, {100.0f, 10.0f, 20.0f});
  // The six values differ from each other and from the model's 100, so the x position of a
  // vertical stroke tells which row it came from.
  const std::vector<float> rho1 = {50.0f, 200.0f, 70.0f, 140.0f, 30.0f, 300.0f};
  std::vector<std::vector<float>> rows;
  for (const float r : rho1) rows.push_back({r, 10.0f, 20.0f});
  giveEquivalents(pair.sounding, rows);
  // The rows go in pairs, two to a parameter in order: parameter p owns rows 2p - 1 and 2p. Fixing
  // parameter 2 therefore drops rows 3 and 4, which are indices 2 and 3 of the vector.
  pair.sounding.LFIX(2) = kTrue;
  stateCommon().LEQUIV = true;
  const std::vector<TraceLine> drawn = draw(pair, true, true);
  const PlotFrame& f = pair.modelFrames[0];
  const auto drawnAt = [&](float rho, int pen) {
    const float x = f.XOrigin + DataToPaperX(rho, f);
    return std::count_if(drawn.begin(), drawn.end(), [&](const TraceLine& l) { return l.pen == pen && isVerticalAt(l, x); });
  };
  const int equivalentPen = settingsCommon().KEQUV;
  // More than one stroke at the same x shows that the run is broken into dashes.
  for (const int row : {0, 1, 4, 5}) EXPECT_GT(drawnAt(rho1[static_cast<std::size_t>(row)], equivalentPen), 1) << "dashed row " << row + 1;
  for (const int row : {2, 3}) EXPECT_EQ(drawnAt(rho1[static_cast<std::size_t>(row)], equivalentPen), 0) << "row of the fixed parameter";
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back().pen, settingsCommon().KBEST) << "the model is drawn last, on top";
  EXPECT_EQ(pair.sounding.PAR(1), 100.0f) << "the model is unchanged";

  // Clears the recorded strokes so that lines() holds the second plot alone. The frames from the
  // first layout are used again.
  devices.clear();
  PlotModelCurves(pair.sounding, pair.twin, pair.modelFrames, false, true, false, false);
  EXPECT_TRUE(lines().empty()) << "no equivalent models without the layered model";
}

TEST_F(ModelCurves, ASmoothModelWithRepeatedStaircasePointsIsDrawnDownToTheBottomOfThePanel) {
  // The frames are laid out for the layered model (depths 30 and 300 m); the twin's smooth model
  // is drawn in them. A dashed curve ends at a repeated point, which a layer held to the top of the
  // depth axis or two layers of one resistivity make.
  struct Row {
    std::string name;
    std::vector<float> resistivities;  // of the 4 smooth layers
    std::vector<float> depths;         // the smooth model's 3 boundaries, below the axis top
  };
  const Row rows[] = {
      {"the first boundary at the top of the axis", {1000.0f, 500.0f, 50.0f, 20.0f}, {0.0f, 50.0f, 80.0f}},
      {"the first two boundaries above the top", {1000.0f, 500.0f, 50.0f, 20.0f}, {-0.5f, -0.1f, 80.0f}},
      {"two layers of one resistivity", {1000.0f, 50.0f, 50.0f, 20.0f}, {10.0f, 50.0f, 80.0f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShownPair pair = pairWithModel(3, 1, {100.0f, 10.0f, 40.0f, 30.0f, 300.0f});
    pair.sounding.UseDepths = kTrue;
    layOut(pair);
    const PlotFrame& f = pair.modelFrames[0];
    // The top of the axis is known only after the layout, so the rows give their boundaries as
    // offsets from it: -0.5 lies half a metre above the top, 0 exactly on it.
    const float top = panelDepthRange(f, false, false).top;
    std::vector<float> smooth = row.resistivities;
    for (const float below : row.depths) smooth.push_back(top + below);
    // The last argument marks the boundaries as depths, which they must be, since they were built
    // from the axis top and not as thicknesses.
    giveModel(pair.twin, 4, 1, smooth, true);
    pair.twin.ResponseValid = kTrue;
    startPage();
    PlotModelCurves(pair.sounding, pair.twin, pair.modelFrames, false, false, true, false);
    const std::vector<TraceLine> drawn = lines();
    // In each row 20 ohm-m belongs to the last layer alone, so a vertical stroke at this x can
    // only be that layer's run.
    const float x = f.XOrigin + DataToPaperX(20.0f, f);
    const float bottom = f.YOrigin + static_cast<float>(f.YDivisions) * f.YInchesPerUnit;
    const bool reachesBottom = std::any_of(drawn.begin(), drawn.end(), [&](const TraceLine& l) {
      return l.pen == settingsCommon().KSMOO && isVerticalAt(l, x) && std::fabs(l.to.y - bottom) < 1e-3f;
    });
    EXPECT_TRUE(reachesBottom) << "the last layer runs down to the bottom of the panel";
  }
}

TEST_F(ModelCurves, TheSecondPropertyGoesToItsOwnPanelInTheNextPen) {
  ShownPair pair = pairWithModel(2, 2, {100.0f, 10.0f, 5.0f, 8.0f, 20.0f});
  pair.sounding.ModelInt2 = 2;
  const std::vector<TraceLine> drawn = draw(pair);
  const PlotFrame& second = pair.modelFrames[1];
  // The second property is told apart by its pen, one above the pen of the first, and then checked
  // for its position.
  const int secondPen = settingsCommon().KBEST + 1;
  int inSecond = 0;
  for (const TraceLine& line : drawn) {
    if (line.pen != secondPen) continue;
    ++inSecond;
    EXPECT_GE(line.from.x, second.XOrigin - 0.02f);
  }
  // Without this count the loop would pass when nothing had been drawn in the second pen.
  EXPECT_GT(inSecond, 0);
}

TEST_F(ModelCurves, AMarineModelBeginsWithTheSeaBelowTheDepthOffset) {
  // With depths in feet the sea's offsets are converted too, as the model's depths are.
  for (const bool feet : {false, true}) {
    SCOPED_TRACE(feet ? "feet" : "metres");
    SoundingRecord s = soundingOf(kMarineTEMInlineE, {{0.1f, 1.0f, 10.0f}}, {{1.0f, 2.0f, 3.0f}});
    s.NumGraphs = 1;
    s.SeaDepth = 100.0f;
    s.SeaResistivity = 0.3f;
    s.KbElevation = 50.0f;
    giveModel(s, 2, 1, {1.0f, 100.0f, 50.0f});
    ShownPair pair(std::move(s));
    stateCommon().LSEA = true;
    stateCommon().LDInFeet = feet;
    // Divides metres into the unit shown. The sea runs from the offset 50 to 50 + 100 = 150 m, in
    // feet from about 164 to about 492.
    const float perFoot = feet ? 0.3048f : 1.0f;
    const std::vector<TraceLine> drawn = draw(pair);
    ASSERT_FALSE(drawn.empty());
    const PlotFrame& f = pair.modelFrames[0];
    const TracePoint seaTop{f.XOrigin + DataToPaperX(0.3f, f), f.YOrigin + DataToPaperY(50.0f / perFoot, f)};
    const TracePoint seaFloor{seaTop.x, f.YOrigin + DataToPaperY(150.0f / perFoot, f)};
    // The first stroke recorded has to be the sea's, so the sea is drawn ahead of the layers
    // beneath it.
    EXPECT_NEAR(drawn.front().from.x, seaTop.x, 1e-3f);
    EXPECT_NEAR(drawn.front().from.y, seaTop.y, 1e-3f) << "the curve starts at the marine depth offset";
    const bool reachesFloor = std::any_of(drawn.begin(), drawn.end(), [&](const TraceLine& l) {
      return isVerticalAt(l, seaTop.x) && std::fabs(l.to.y - seaFloor.y) < 1e-3f;
    });
    EXPECT_TRUE(reachesFloor) << "the sea's run reaches offset + sea depth";
  }
}

TEST_F(ModelCurves, MtSoundingsShowTheBostickThenTheNiblettModel) {
  const testing_support::CollectingContext context;
  std::vector<float> frequencies;
  // Twenty frequencies falling by 0.3 of a decade, a factor of about two, from 1000 Hz down to
  // about 0.002 Hz.
  for (int i = 0; i < 20; ++i) frequencies.push_back(static_cast<float>(std::pow(10.0, 3.0 - 0.3 * i)));
  SoundingRecord s = testing_support::makeMtSounding(
      {.type = kMagnetotelluricData, .frequencies = frequencies, .rho = {100.0f, 10.0f, 1000.0f}, .thickness = {500.0f, 2000.0f}});
  CalcMT(s, context);
  // The computed response is copied over as the measured data, so the transforms work on the exact
  // curves of a known layered earth.
  for (int i = 1; i <= s.NumPoints; ++i) {
    s.VOLTS(i, 1) = s.SVOLT(i, 1);
    s.VOLTS(i, 2) = s.SVOLT(i, 2);
  }
  s.NumGraphs = 2;
  stateCommon().LBOSTICK = true;
  stateCommon().LNIBLETT = true;
  ShownPair pair(std::move(s));
  const std::vector<TraceLine> drawn = draw(pair);
  const auto firstOf = [&](int pen) {
    return std::find_if(drawn.begin(), drawn.end(), [pen](const TraceLine& l) { return l.pen == pen; });
  };
  ASSERT_NE(firstOf(1), drawn.end()) << "the Bostick model in pen 1";
  ASSERT_NE(firstOf(7), drawn.end()) << "the Niblett model in pen 7";
  // Compares positions in the recorded order: the first stroke of pen 1 comes before the first of
  // pen 7. Both were asserted to exist, so neither is the end.
  EXPECT_LT(firstOf(1), firstOf(7));

  // Both transform switches are still on from above, so the number of points is what holds the
  // curves back.
  ShownPair few(testing_support::makeMtSounding(
      {.type = kMagnetotelluricData, .frequencies = {10.0f, 1.0f}, .rho = {100.0f}, .thickness = {}}));
  const std::vector<TraceLine> none = draw(few);
  EXPECT_TRUE(std::none_of(none.begin(), none.end(), [](const TraceLine& l) { return l.pen == 1 || l.pen == 7; }))
      << "two points give no transform model";
}

}  // namespace
}  // namespace orva
