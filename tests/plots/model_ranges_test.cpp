// The model plot's running ranges and axes (PlotRanges), the axes from gathered ranges
// (ScaleParamAxes) and the model ranges of a sounding (DataRanges).

#include "plots/model_plot_ranges.h"
#include "plots/param_axes.h"
#include "plots/sounding_model_ranges.h"

#include "tests/plots/plot_sounding.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::giveEquivalents;
using testing_support::giveModel;
using testing_support::PlotRangeTest;
using testing_support::Columns;
using testing_support::soundingOf;

// Checks how the ranges of a sounding's model are gathered and turned into plot axes. PlotRanges
// widens a running range shared between calls and scales the frames from it; its last argument
// starts that range afresh. ScaleParamAxes makes the axes from ranges handed to it, and DataRanges
// only gathers, into variables of the caller. The running range holds depths in metres without
// margins, while margins, feet and the sea enter when an axis is made. A logarithmic axis is read
// back here as its lowest decade and its number of divisions.
int lowDecadeY(const PlotFrame& f) { return f.YDecadeOrMinor; }
// A division is one decade on a logarithmic axis, so a low decade of 0 with three divisions ends
// at decade 3, which is 1000.
int highDecadeY(const PlotFrame& f) { return f.YDecadeOrMinor + f.YDivisions; }

class ModelPlotRangesTest : public PlotRangeTest {
 protected:
  // The running range outlives a call and would otherwise carry values from one test into the
  // next.
  void SetUp() override {
    PlotRangeTest::SetUp();
    modelPlotRanges() = ModelPlotRanges{};
  }
  // Members, not locals, so a test can see whether a later call left an axis as an earlier one had
  // made it.
  std::array<PlotFrame, 2> frames{};
};

// Three layers in depth form (boundaries at the given depths) over Schlumberger spacings 1..400.
SoundingRecord layeredSchlumberger(float top, float bottom, int components = 1) {
  SoundingRecord s = soundingOf("Schlumberger Array  ", {{1.0f, 400.0f}}, Columns(components, {50.0f, 60.0f}));
  giveModel(s, 3, 1, {10.0f, 100.0f, 1000.0f, top, bottom}, true);
  return s;
}

TEST_F(ModelPlotRangesTest, DepthsTakeTheirMarginsAndOptionallyFeetOnce) {
  struct Row {
    std::string name;
    bool feet, linear;
    int low, high;  // logarithmic depth decades
  };
  // The margins are 0.9 and 1.1: 10 and 200 m become 9 and 220, which need the decades from 1 to
  // 1000. In feet these are 29.53 and 721.78, which fit between 10 and 1000. Converting twice, or
  // storing the margins in the running range, would shift these numbers.
  const Row rows[] = {
      {"metres: 9 to 220", false, false, 0, 3},
      {"feet: 29.53 to 721.78", true, false, 1, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    state().LDInFeet = row.feet;
    SoundingRecord s = layeredSchlumberger(10.0f, 200.0f);
    PlotRanges(frames, s, false, true);
    EXPECT_EQ(modelPlotRanges().depthMin, 10.0f) << "the running range stays in metres";
    EXPECT_EQ(modelPlotRanges().depthMax, 200.0f);
    EXPECT_TRUE(isTrue(frames[0].YLogarithmic));
    EXPECT_EQ(lowDecadeY(frames[0]), row.low);
    EXPECT_EQ(highDecadeY(frames[0]), row.high);
    EXPECT_EQ(frames[0].XDecadeOrMinor, 1) << "resistivities 10 to 1000";
    // Three divisions from decade 1 reach 10000, so a maximum lying exactly on 1000 has a further
    // decade above it here.
    EXPECT_EQ(frames[0].XDivisions, 3);
  }
  state().LINEARMOD = true;
  SoundingRecord s = layeredSchlumberger(10.0f, 200.0f);
  PlotRanges(frames, s, false, true);
  EXPECT_FALSE(isTrue(frames[0].YLogarithmic));
  EXPECT_EQ(frames[0].YStart, 0.0f) << "a linear depth axis starts at the surface";
}

TEST_F(ModelPlotRangesTest, ACallWithoutRestartWidensTheRangesOfTheOneBefore) {
  SoundingRecord layered = layeredSchlumberger(10.0f, 200.0f);
  SoundingRecord smooth = layeredSchlumberger(3.0f, 50.0f);
  PlotRanges(frames, layered, false, true);
  // Without a restart the range becomes the union of the two models: the smaller of 10 and 3, and
  // the larger of 200 and 50.
  PlotRanges(frames, smooth, false, false);
  EXPECT_EQ(modelPlotRanges().depthMin, 3.0f);
  EXPECT_EQ(modelPlotRanges().depthMax, 200.0f);
  EXPECT_EQ(lowDecadeY(frames[0]), 0) << "0.9 x 3, margins once";
  PlotRanges(frames, smooth, false, true);
  EXPECT_EQ(modelPlotRanges().depthMax, 50.0f) << "a restart forgets the layered model";
}

TEST_F(ModelPlotRangesTest, HalfSpacesReachADepthFromTheirDataOrLoop) {
  struct Row {
    std::string name;
    SoundingRecord sounding;
    float depthMax, depthMin;
    int lowDecade, highDecade;  // of the depth axis from 0.9 x depthMin to 1.1 x depthMax
  };
  SoundingRecord schlumberger = soundingOf("Schlumberger Array  ", {{2.0f, 400.0f}}, {{50.0f, 60.0f}});
  // The depth is the geometric mean of the loop's sides, sqrt(100 x 50) = 70.71. Without a loop it
  // is 0.2.
  SoundingRecord loop = soundingOf("Central Loop TEM    ", {{0.1f, 1.0f}}, {{1.0f, 2.0f}});
  loop.LoopSizeX = 100.0f;
  loop.LoopSizeY = 50.0f;
  SoundingRecord noLoop = loop;
  noLoop.LoopSizeX = noLoop.LoopSizeY = 0.0f;
  // The zero frequency has to be passed over, or the division would fail. The lowest positive one
  // gives 500 sqrt(100 / 0.01) = 50000 m.
  SoundingRecord mt = soundingOf("Magnetotelluric Data", {{0.0f, 0.01f, 100.0f}}, {{100.0f, 100.0f, 100.0f}});
  SoundingRecord marine = soundingOf("Marine TEM XLine H  ", {{1.0f}}, {{1.0f}});
  // A half-space has no boundary, so its largest depth comes from the data or the loop and its
  // smallest is 0.9 of that. The axis then takes its own margins: 100 and 90 become 110 and 81,
  // which need decades 1 to 3. For the MT row 45000 and 50000 become 40500 and 55000, both within
  // decade 4.
  const Row rows[] = {
      {"a quarter of the largest spacing", schlumberger, 100.0f, 90.0f, 1, 3},
      {"the mean loop side", loop, 70.71068f, 63.63961f, 1, 2},
      {"no loop", noLoop, 0.2f, 0.18f, -1, 0},
      {"MT: 500 sqrt(rho / lowest positive frequency), the axis the decade that holds it", mt, 50000.0f, 45000.0f, 4,
       5},
      {"marine: 100", marine, 100.0f, 90.0f, 1, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Works on a copy because PlotRanges takes the record by a reference it may write through, as
    // the IP layer count in the next test shows.
    SoundingRecord s = row.sounding;
    giveModel(s, 1, 1, {100.0f});
    PlotRanges(frames, s, false, true);
    EXPECT_FLOAT_EQ(modelPlotRanges().depthMax, row.depthMax);
    EXPECT_FLOAT_EQ(modelPlotRanges().depthMin, row.depthMin);
    EXPECT_EQ(lowDecadeY(frames[0]), row.lowDecade);
    EXPECT_EQ(highDecadeY(frames[0]), row.highDecade);
  }
}

TEST_F(ModelPlotRangesTest, DcDataWithIpGetTwoPanelsOverOneDepthAxis) {
  SoundingRecord s = soundingOf("Schlumberger Array  ", {{1.0f, 400.0f}}, {{50.0f, 60.0f}, {3.0f, 8.0f}});
  // Three resistivities, three IP values from 2 to 12, then the boundaries at 10 and 200 m.
  giveModel(s, 3, 2, {10.0f, 100.0f, 1000.0f, 2.0f, 12.0f, 7.0f, 10.0f, 200.0f}, true);
  PlotRanges(frames, s, false, true);
  EXPECT_EQ(s.ModelInt2, 3) << "the IP layer count becomes nl";
  EXPECT_EQ(s.ModelInt1, 0);
  EXPECT_TRUE(isTrue(frames[0].XLogarithmic));
  EXPECT_FALSE(isTrue(frames[1].XLogarithmic)) << "the IP panel is linear";
  EXPECT_LE(frames[1].XStart, 2.0f);
  // The end of a linear axis is its start plus divisions times step. Together with the check
  // above, the axis must hold the whole span from 2 to 12.
  EXPECT_GE(frames[1].XStart + static_cast<float>(frames[1].XDivisions) * frames[1].XStep, 12.0f);
  EXPECT_EQ(frames[0].YDecadeOrMinor, frames[1].YDecadeOrMinor);
  EXPECT_EQ(frames[0].YDivisions, frames[1].YDivisions);

  SoundingRecord anisotropic = s;
  anisotropic.DataType = "Floating Schlumberge";  // not an array with an IP panel
  // The copy was made after PlotRanges had written 3 into this field, so it is set back to 0 for
  // the single-panel case.
  anisotropic.ModelInt2 = 0;
  anisotropic.ModelInt1 = 1;
  PlotFrame untouched{};
  // A marker value: if it is still there afterwards, the second frame was not written.
  untouched.XStart = 99.0f;
  frames = {PlotFrame{}, untouched};
  PlotRanges(frames, anisotropic, false, true);
  EXPECT_TRUE(isTrue(frames[0].XLogarithmic)) << "one panel for both resistivities";
  EXPECT_EQ(frames[0].XDecadeOrMinor, 0) << "2 .. 1000 share it";
  EXPECT_EQ(frames[1].XStart, 99.0f) << "the second frame is not written";
}

TEST_F(ModelPlotRangesTest, EquivalentModelsAndTheEquivalenceDepthWidenTheRanges) {
  SoundingRecord s = layeredSchlumberger(10.0f, 20.0f);
  // Two rows for each of the five parameters. Only the first differs from the model, with a
  // resistivity of 0.5 and a boundary at 1 m, so a minimum of 0.5 or 1 must have been read from
  // the rows.
  std::vector<std::vector<float>> rows(10, std::vector<float>{10.0f, 100.0f, 1000.0f, 10.0f, 20.0f});
  rows[0] = {0.5f, 100.0f, 1000.0f, 1.0f, 20.0f};
  giveEquivalents(s, rows);
  s.EquivalenceDepth = 600.0f;
  PlotRanges(frames, s, true, true);
  EXPECT_EQ(modelPlotRanges().depthMin, 1.0f);
  EXPECT_EQ(modelPlotRanges().depthMax, 600.0f);
  EXPECT_EQ(modelPlotRanges().propertyMin[0], 0.5f);
}

TEST_F(ModelPlotRangesTest, TheSeaShowsInTheResistivityAndDepthAxes) {
  state().LSEA = true;
  SoundingRecord s = soundingOf("Marine TEM Inline E ", {{0.1f, 1.0f}}, {{1.0f, 2.0f}});
  giveModel(s, 3, 1, {10.0f, 100.0f, 1000.0f, 10.0f, 200.0f}, true);
  s.SeaDepth = 1000.0f;
  s.SeaResistivity = 0.3f;
  // The sea's 0.3 ohm-m pulls the resistivity axis down to decade -1. Its depth is added to the
  // lower end only: 1.1 x (200 + 1000) = 1320 needs decade 4, while the upper end stays at 0.9 x
  // 10 = 9.
  PlotRanges(frames, s, false, true);
  EXPECT_EQ(frames[0].XDecadeOrMinor, -1) << "the axis reaches down to 0.3";
  EXPECT_EQ(lowDecadeY(frames[0]), 0) << "0.9 x 10";
  EXPECT_EQ(highDecadeY(frames[0]), 4) << "1.1 x (200 + 1000)";
  EXPECT_EQ(modelPlotRanges().depthMax, 200.0f) << "the running range keeps no sea";
}

// A fit of raw marine FEM amplitudes drives the seabed to 4e-20 ohm-m, far below the data's 1e-15
// floor: its axis shows it there, never the searches' starts (it was 10^30 to 10^31 with the model
// off it). A model of zeros takes no value and keeps the axis it had.
TEST_F(ModelPlotRangesTest, AModelFarBeyondTheDataFloorLiesOnItsAxisAndAModelOfZerosKeepsIt) {
  SoundingRecord s = soundingOf("Marine FEM B-Side E ", {{0.4f, 0.4f}, {500.0f, 6000.0f}}, {{1e-11f, 6e-16f}});
  giveModel(s, 1, 1, {4.2e-20f});
  PlotRanges(frames, s, false, true);
  // The logarithm of 4.2e-20 is about -19.4, so the value lies in the decade that starts at -20,
  // and one division holds it.
  EXPECT_EQ(frames[0].XDecadeOrMinor, -20);
  EXPECT_EQ(frames[0].XDivisions, 1);
  // The minimum starts above and the maximum below real values, so the first value taken replaces
  // both.
  std::array<float, 2> min{1e30f, 1e30f};
  std::array<float, 2> max{-1e30f, -1e30f};
  float depthMin = 1e20f, depthMax = -1e20f, elevationMin = 1e20f, elevationMax = -1e20f;
  DataRanges(s, false, min, max, depthMin, depthMax, elevationMin, elevationMax);
  EXPECT_EQ(min[0], 4.2e-20f) << "the profile's ranges take it too";
  EXPECT_EQ(max[0], 4.2e-20f);
  s.PAR(1) = 0.0f;
  // The frames still hold the axis of the call above. The restart clears the running range but
  // must not clear them.
  PlotRanges(frames, s, false, true);
  EXPECT_EQ(frames[0].XDecadeOrMinor, -20) << "the axis it had";
  EXPECT_EQ(frames[0].XDivisions, 1);
}

TEST_F(ModelPlotRangesTest, ASoundingWithoutAModelLeavesTheFramesAsTheyWere) {
  state().LBOSTICK = true;
  SoundingRecord s = soundingOf("Magnetotelluric Data", {{1000.0f, 100.0f, 10.0f, 1.0f, 0.1f}},
                                {std::vector<float>(5, 100.0f), std::vector<float>(5, 45.0f)});
  s.PropsPerLayer = 1;  // no layers, one property per layer, as a fresh record has
  // Marker values that the call has to leave in place, since there is no model to scale an axis
  // for.
  frames[0].XStart = 7.0f;
  frames[0].YDivisions = 7;
  PlotRanges(frames, s, false, true);
  EXPECT_EQ(frames[0].XStart, 7.0f);
  EXPECT_EQ(frames[0].YDivisions, 7);
  EXPECT_NEAR(modelPlotRanges().propertyMin[0], 100.0f, 0.5f) << "the transform still ran";
}

TEST_F(ModelPlotRangesTest, TheTransformViewsOfAUniformEarthShowItsResistivity) {
  // A 100 ohm-m half-space: apparent resistivity 100 and phase 45 at every frequency.
  SoundingRecord s = soundingOf("Magnetotelluric Data", {{1000.0f, 100.0f, 10.0f, 1.0f, 0.1f}},
                                {std::vector<float>(5, 100.0f), std::vector<float>(5, 45.0f)});
  // By the half-space rule this model alone would give 500 sqrt(100 / 0.1), about 15811 m, and 0.9
  // of it. A much shallower minimum can therefore only come from the transform.
  giveModel(s, 1, 1, {100.0f});
  for (const bool bostick : {true, false}) {
    SCOPED_TRACE(bostick ? "Niblett-Bostick" : "Bostick from the phase");
    // One view at a time, so the shallowest depth is that of the transform named in the trace.
    state().LBOSTICK = bostick;
    state().LNIBLETT = !bostick;
    PlotRanges(frames, s, false, true);
    const ModelPlotRanges& r = modelPlotRanges();
    EXPECT_NEAR(r.propertyMin[0], 100.0f, 0.5f);
    EXPECT_NEAR(r.propertyMax[0], 100.0f, 0.5f);
    // The shallowest depth: 503 sqrt(rho / 2f) at the geometric mean of 1000 and 100 Hz, or
    // 355.88 sqrt(rho / f) at 1000 Hz.
    const float shallowest = bostick ? 503.0f * std::sqrt(100.0f / (2.0f * std::sqrt(1000.0f * 100.0f)))
                                     : 355.88126f * std::sqrt(100.0f / 1000.0f);
    EXPECT_NEAR(r.depthMin, shallowest, 0.01f * shallowest);
    EXPECT_GT(r.depthMax, r.depthMin);
  }
}

TEST_F(ModelPlotRangesTest, ModelsOfMoreThanTwoPropertiesUseTheFirstTwo) {
  SoundingRecord s = soundingOf("Schlumberger Array  ", {{1.0f, 4.0f}}, {{5.0f, 6.0f}});
  // Two layers with three properties: 10 and 20, then 1 and 2, then 1e6 twice, and one boundary.
  // If the third property were folded into the second slot, its maximum would be 1e6 and not 2.
  giveModel(s, 2, 3, {10.0f, 20.0f, 1.0f, 2.0f, 1e6f, 1e6f, 5.0f});
  s.ModelInt2 = 2;
  PlotRanges(frames, s, false, true);
  EXPECT_EQ(modelPlotRanges().propertyMax[1], 2.0f) << "the third property takes no slot";
}

using ParamAxes = PlotRangeTest;

TEST_F(ParamAxes, TheSeaAndTheEquivalenceDepthSetTheDepthAxis) {
  struct Row {
    std::string name;
    bool sea;
    float equivalenceDepth;
    int low, high;
    float depthMaxAfter;
  };
  // At sea the lower end is 1.1 x (400 + 1000) = 1540, yet the depth handed back stays 400. An
  // equivalence depth of 600 does replace the 400 handed in, and 1.1 x 600 = 660 sets the axis.
  const Row rows[] = {
      {"the sea: 45 to 1540", true, 0.0f, 1, 4, 400.0f},
      {"an equivalence depth below the bottom: 660", false, 600.0f, 1, 3, 600.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    state().LSEA = row.sea;
    SoundingRecord s = soundingOf("Marine FEM Inline E ", {{1.0f}}, {{1.0f}});
    // These values lie outside the ranges passed in below, so a minimum that stays at 10 shows
    // that the axes follow the ranges and not the model.
    giveModel(s, 3, 1, {1, 2, 3, 4, 5});
    s.SeaDepth = 1000.0f;
    s.SeaResistivity = 0.3f;
    s.EquivalencePresent = row.equivalenceDepth > 0.0f ? kTrue : kFalse;
    s.EquivalenceDepth = row.equivalenceDepth;
    // Declared outside the loop on purpose: the second call receives the minimum the first one
    // wrote, already 0.3 at sea, and must arrive at the same axis. The largest depth starts at 400
    // again each time.
    std::array<float, 1> propertyMin{10.0f};
    std::array<float, 1> propertyMax{1000.0f};
    for (int call = 1; call <= 2; ++call) {
      SCOPED_TRACE("call " + std::to_string(call));
      std::array<PlotFrame, 1> frames{};
      float depthMax = 400.0f;
      ScaleParamAxes(frames, s, propertyMin, propertyMax, 50.0f, depthMax);
      EXPECT_EQ(frames[0].YDecadeOrMinor, row.low);
      EXPECT_EQ(frames[0].YDecadeOrMinor + frames[0].YDivisions, row.high);
      EXPECT_EQ(depthMax, row.depthMaxAfter);
      EXPECT_EQ(propertyMin[0], row.sea ? 0.3f : 10.0f);
    }
  }
}

TEST_F(ParamAxes, TwoPanelsAreLogarithmicThenLinearAndALinearDepthAxisStartsAtZero) {
  state().LINEARMOD = true;
  SoundingRecord s = soundingOf("Schlumberger Array  ", {{1.0f}}, {{1.0f}});
  giveModel(s, 2, 2, {10.0f, 100.0f, 1.0f, 5.0f, 20.0f});
  s.ModelInt2 = 2;
  std::array<PlotFrame, 2> frames{};
  std::array<float, 2> propertyMin{10.0f, 1.0f};
  std::array<float, 2> propertyMax{100.0f, 5.0f};
  float depthMax = 20.0f;
  // The single boundary makes the smallest and the largest depth equal, and the linear axis still
  // starts at zero.
  ScaleParamAxes(frames, s, propertyMin, propertyMax, 20.0f, depthMax);
  EXPECT_TRUE(isTrue(frames[0].XLogarithmic));
  EXPECT_FALSE(isTrue(frames[1].XLogarithmic));
  for (const PlotFrame& f : frames) {
    EXPECT_FALSE(isTrue(f.YLogarithmic));
    EXPECT_EQ(f.YStart, 0.0f);
  }
}

using SoundingModelRanges = PlotRangeTest;

// A range that starts inside out, so the first value gathered sets both ends. Calling gather again
// widens what is there; nothing is reset in between.
struct Accumulated {
  std::array<float, 2> propertyMin{1e20f, 1e20f};
  std::array<float, 2> propertyMax{-1e20f, -1e20f};
  float depthMin = 1e20f, depthMax = -1e20f, elevationMin = 1e20f, elevationMax = -1e20f;

  void gather(SoundingRecord& s, bool withEquivalents) {
    DataRanges(s, withEquivalents, propertyMin, propertyMax, depthMin, depthMax, elevationMin, elevationMax);
  }
};

TEST_F(SoundingModelRanges, GatherPropertiesDepthsAndElevations) {
  struct Row {
    std::string name;
    bool sea;
    float depthMax, elevationMin, propertyMin;
  };
  // Thicknesses 5 and 20 put the deepest boundary at 25 m, an elevation of 100 - 25 = 75. At sea
  // the 200 m of water are added, 25 + 200 = 225, and the lowest elevation is 100 - 225 = -125.
  // The smallest depth stays 5 in both cases.
  const Row rows[] = {
      {"on land", false, 25.0f, 75.0f, 10.0f},
      {"at sea: the sea depth below and its resistivity", true, 225.0f, -125.0f, 0.3f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    state().LSEA = row.sea;
    SoundingRecord s = soundingOf("Marine TEM B-Side E ", {{1.0f}}, {{1.0f}});
    giveModel(s, 3, 1, {10.0f, 100.0f, 1000.0f, 5.0f, 20.0f});  // thicknesses 5 and 20
    s.Elevation = 100.0f;
    s.SeaDepth = 200.0f;
    s.SeaResistivity = 0.3f;
    Accumulated a;
    a.gather(s, false);
    EXPECT_EQ(a.depthMin, 5.0f);
    EXPECT_EQ(a.depthMax, row.depthMax);
    // The deepest point sets the lowest elevation; the sounding's own elevation is the highest.
    EXPECT_EQ(a.elevationMin, row.elevationMin);
    EXPECT_EQ(a.elevationMax, 100.0f);
    EXPECT_EQ(a.propertyMin[0], row.propertyMin);
    EXPECT_EQ(a.propertyMax[0], 1000.0f);
  }
}

TEST_F(SoundingModelRanges, EachPropertyHasItsOwnSlotAndTheEquivalenceDepthNeedsOnlyTheSwitch) {
  SoundingRecord s = soundingOf("Schlumberger Array  ", {{1.0f}}, {{1.0f}, {2.0f}});
  giveModel(s, 2, 2, {10.0f, 100.0f, 3.0f, 30.0f, 8.0f});
  // Both counts are zero, so neither marks the second property, and it must still be gathered into
  // its own slot.
  s.ModelInt2 = 0;
  s.ModelInt1 = 0;
  s.EquivalenceDepth = 40.0f;
  std::vector<std::vector<float>> rows(10, std::vector<float>{1e6f, 1e6f, 1e6f, 1e6f, 0.1f});
  // The rows are written straight into the array, without the helper that also marks the results
  // as present. Their depth of 0.1 must therefore stay out of the range, while the equivalence
  // depth of 40 already counts.
  s.EQUIVA.allocate(10, 5);
  for (int r = 1; r <= 10; ++r) {
    for (int j = 1; j <= 5; ++j) s.EQUIVA(r, j) = rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(j - 1)];
  }
  Accumulated a;
  a.gather(s, true);
  EXPECT_EQ(a.propertyMin[1], 3.0f);
  EXPECT_EQ(a.propertyMax[1], 30.0f);
  EXPECT_EQ(a.depthMax, 40.0f) << "the equivalence depth";
  EXPECT_EQ(a.depthMin, 8.0f) << "no equivalent row is read while the results are not present";
  giveEquivalents(s, rows);
  // Gathers into the same ranges again. Now that the rows count, their 0.1 replaces the 8 found
  // before.
  a.gather(s, true);
  EXPECT_EQ(a.depthMin, 0.1f);
}

TEST_F(SoundingModelRanges, WithoutAModelOnlyTheElevationCounts) {
  SoundingRecord s = soundingOf("Wenner Array        ", {{1.0f}}, {{1.0f}});
  s.Elevation = 12.0f;
  // A record with one property per layer but no layers: there is nothing to read for depths or
  // properties, so those ranges keep their starting values.
  s.PropsPerLayer = 1;
  Accumulated a;
  a.gather(s, false);
  EXPECT_EQ(a.elevationMax, 12.0f);
  EXPECT_EQ(a.depthMin, 1e20f);
  EXPECT_EQ(a.depthMax, -1e20f);
  EXPECT_EQ(a.propertyMin[0], 1e20f);
}

}  // namespace
}  // namespace orva
