// The model sections' arithmetic: the depth extent of the models (ModelDepthRange), a station's
// value at a depth, the depth and elevation grids against values worked by hand, the water layer,
// and the profile's own models left as they were.

#include "data/data_type.h"
#include "data/settings_common.h"
#include "plots/profile/depth_section.h"
#include "plots/profile/elevation_section.h"
#include "plots/profile/section_models.h"
#include "tests/plots/profile/profile_fixture.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orva {
namespace {

// A model of one property per layer: the resistivities, then the interfaces (depths, or
// thicknesses when inDepths is false).
ModelRecord modelOf(const std::vector<float>& resistivities, const std::vector<float>& interfaces,
                    bool inDepths = true) {
  ModelRecord m;
  m.NumLayers = static_cast<int>(resistivities.size());
  m.PropsPerLayer = 1;
  // Each interface adds one parameter after the resistivities: modelOf({10, 20, 30}, {5, 20}) has
  // 3 + 2 = 5, with PAR(1) to PAR(3) the resistivities and PAR(4) and PAR(5) the interfaces.
  m.NumParams = m.NumLayers + static_cast<int>(interfaces.size());
  m.UseDepths = toLogical(inDepths);
  // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function that
  // returns a value.
  EXPECT_TRUE(m.PAR.allocate(m.NumParams));
  // PAR counts from 1, so k is raised before each store; the second loop carries on from the same
  // k, which puts the interfaces right behind the resistivities.
  int k = 0;
  for (const float r : resistivities) m.PAR(++k) = r;
  for (const float z : interfaces) m.PAR(++k) = z;
  return m;
}

ModelDepthExtent extentOf(const std::vector<ModelRecord>& models) {
  ModelDepthExtent e;
  ModelDepthRange(models, static_cast<int>(models.size()), e);
  return e;
}

TEST(ModelDepthRange, FindsTheShallowestAndDeepestInterfaceAndTheirRatio) {
  const ModelDepthExtent e = extentOf({modelOf({10, 20, 30, 40}, {2, 6, 18})});
  EXPECT_EQ(e.maxLayers, 4);
  EXPECT_FLOAT_EQ(e.shallowest, 2.0f);
  EXPECT_FLOAT_EQ(e.deepest, 18.0f);
  // 18 / 2 = 9, and the expected ratio is its cube root, about 2.08, not the factor 3 between
  // neighbouring interfaces.
  EXPECT_NEAR(e.ratio, std::cbrt(9.0f), 1e-5f);
  EXPECT_EQ(e.firstModel, 1);

  // Models without interfaces offer no depths to compare, so fixed results are expected: 2 layers
  // though each model has one, a deepest of 1, and no claim of equal depths.
  const ModelDepthExtent halfSpaces = extentOf({modelOf({10}, {}), modelOf({30}, {})});
  EXPECT_EQ(halfSpaces.maxLayers, 2);
  EXPECT_FLOAT_EQ(halfSpaces.deepest, 1.0f);
  EXPECT_EQ(halfSpaces.firstModel, 1);
  EXPECT_FALSE(halfSpaces.sameDepths);

  // An interface at the surface takes no part in the ratio.
  const ModelDepthExtent surface = extentOf({modelOf({10, 20, 30}, {0, 8})});
  // With 0 as the shallowest depth, 8 / 0 would be infinite.
  EXPECT_TRUE(std::isfinite(surface.ratio));
  EXPECT_FLOAT_EQ(surface.deepest, 8.0f);
}

TEST(ModelDepthRange, SameDepthsHoldOnlyWhileLayerCountsAndDepthsAgree) {
  const ModelRecord a = modelOf({10, 20, 30}, {5, 20});
  EXPECT_TRUE(extentOf({a, modelOf({1, 2, 3}, {5, 20})}).sameDepths) << "the resistivities may differ";
  // The first two models agree and the third differs by 1 m in its last interface, so the
  // comparison has to go on past a matching pair.
  EXPECT_FALSE(extentOf({a, a, modelOf({10, 20, 30}, {5, 21})}).sameDepths);
  // The shared interfaces 5 and 20 agree; the extra layer alone must break the match.
  EXPECT_FALSE(extentOf({a, modelOf({10, 20, 30, 40}, {5, 20, 40})}).sameDepths);
  EXPECT_TRUE(extentOf({a, modelOf({7}, {})}).sameDepths) << "a half-space is passed over";
}

TEST(ModelDepthRange, AModelInThicknessesIsRefusedWithItsMessage) {
  MessageBoxScript boxes;
  // The first model is in depths and acceptable; a single model in thicknesses is enough to leave
  // the whole extent at 0 layers.
  const ModelDepthExtent e = extentOf({modelOf({10, 20, 30}, {5, 20}), modelOf({10, 20}, {5}, false)});
  EXPECT_EQ(e.maxLayers, 0);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "smooth model is not in terms of depth");
}

TEST(SectionValueAtDepth, ADepthOnTheFirstInterfaceIsInTheTopLayerOnADeeperOneInTheLayerBelow) {
  const ModelRecord m = modelOf({10, 20, 30, 40}, {5, 20, 50});
  const struct {
    // The boundary cases are 5, which still gives 10, against 20 and 50, which already give 30 and
    // 40. A depth above the surface (-3) takes the top layer.
    float depth;
    float value;
  } rows[] = {{-3, 10}, {0, 10}, {5, 10}, {5.01f, 20}, {19.9f, 20}, {20, 30}, {49, 30}, {50, 40}, {900, 40}};
  for (const auto& r : rows) EXPECT_EQ(sectionValueAtDepth(m, 1, r.depth), r.value) << "depth " << r.depth;
  EXPECT_EQ(sectionValueAtDepth(modelOf({7}, {}), 1, 100.0f), 7.0f) << "a half-space everywhere";
  // 1e20 is the blank value, returned when there is no such property or no model at all; the grid
  // tests recognise blanks by values above 1e10.
  EXPECT_EQ(sectionValueAtDepth(m, 2, 10.0f), 1e20f) << "a second property the model lacks";
  EXPECT_EQ(sectionValueAtDepth(ModelRecord{}, 1, 10.0f), 1e20f);
}

// Three stations at 0, 100, 200 m; the middle one optionally without a model.
struct ThreeStations {
  // The interfaces deepen along the line (10, 20, 30 m), so one depth can lie in different layers:
  // at 25 m the first two stations are in their lower layer and the third still in its top one.
  std::vector<ModelRecord> models = {modelOf({10, 100}, {10}), modelOf({30, 300}, {20}), modelOf({50, 500}, {30})};
  std::vector<float> distances = {0, 100, 200};
};

TEST(DepthSectionGrid, EachCellIsTheStationValuesAtItsDepthInterpolatedBetweenStations) {
  ThreeStations t;
  constexpr int nx = 5;  // 0, 50, ..., 200 m
  constexpr int ny = 3;  // 5, 15, 25 m
  // Filled with -1, which no station holds, so that a cell left unwritten fails its comparison.
  std::vector<float> grid(nx * ny, -1.0f);
  DepthSectionGrid(grid, t.models, 1, t.distances, 3, 0.0f, 5.0f, 50.0f, 10.0f, nx, ny);
  // Columns and rows count from 1 and a row is stored whole. Row r lies at 5 + (3 - r) * 10 m, so
  // row 1 is at 25 m and row 3 at 5 m.
  auto at = [&](int c, int r) { return grid[static_cast<std::size_t>((r - 1) * nx + (c - 1))]; };
  // Row 1 the deepest (25 m): 100, 300 and 50 at the stations.
  EXPECT_FLOAT_EQ(at(1, 1), 100.0f);
  // 50 m is midway between the stations: (100 + 300) / 2 = 200.
  EXPECT_FLOAT_EQ(at(2, 1), 200.0f);
  EXPECT_FLOAT_EQ(at(3, 1), 300.0f);
  EXPECT_FLOAT_EQ(at(4, 1), 175.0f) << "300 at 100 m, 50 at 200 m (its interface at 30 m)";
  EXPECT_FLOAT_EQ(at(5, 1), 50.0f);
  // Row 3 the shallowest (5 m): every station's top layer.
  EXPECT_FLOAT_EQ(at(2, 3), 20.0f);
  // 15 m: station 1 below its interface.
  EXPECT_FLOAT_EQ(at(1, 2), 100.0f);
  EXPECT_FLOAT_EQ(at(3, 2), 30.0f);
}

TEST(DepthSectionGrid, AStationWithoutAModelBlanksTheColumnsBetweenItAndItsNeighbours) {
  ThreeStations t;
  t.models[1] = ModelRecord{};
  constexpr int nx = 9;  // every 25 m
  std::vector<float> grid(nx, 0.0f);
  DepthSectionGrid(grid, t.models, 1, t.distances, 3, 0.0f, 5.0f, 25.0f, 1.0f, nx, 1);
  EXPECT_FLOAT_EQ(grid[0], 10.0f);
  EXPECT_FLOAT_EQ(grid[8], 50.0f);
  // Columns 2 to 8 are 25 to 175 m, with the empty station at column 5. The outer stations must
  // not be interpolated across it, and the limit of 1e10 also accepts a blank mixed with a real
  // value.
  for (int c = 2; c <= 8; ++c) EXPECT_GT(grid[static_cast<std::size_t>(c - 1)], 1e10f) << "column " << c;
}

TEST(ElevationSectionGrid, AFlatProfileIsBlankMoreThanTwoRowsAboveItsGround) {
  ThreeStations t;
  const std::vector<float> elevations = {100, 100, 100};
  constexpr int nx = 3;
  constexpr int ny = 21;  // 0, 10, ..., 200 m
  std::vector<float> grid(nx * ny, 0.0f);
  ElevationSectionGrid(grid, t.models, 1, t.distances, elevations, 3, 0.0f, 0.0f, 100.0f, 10.0f, nx, ny);
  // Row r is at elevation (r - 1) * 10 m, so row 1 is the bottom here too and row 11 lies on the
  // ground at 100 m.
  auto at = [&](int c, int r) { return grid[static_cast<std::size_t>((r - 1) * nx + (c - 1))]; };
  EXPECT_FLOAT_EQ(at(2, 11), 30.0f) << "100 m: the ground, top layer";
  EXPECT_FLOAT_EQ(at(2, 13), 30.0f) << "two rows above the ground still hold the top layer";
  EXPECT_GT(at(2, 14), 1e10f) << "three rows above: air";
  EXPECT_FLOAT_EQ(at(2, 8), 300.0f) << "70 m: 30 m deep, below the interface at 20 m";
  EXPECT_FLOAT_EQ(at(1, 8), 100.0f);
  // Elevation 0 is 100 m below the ground, far under the third station's interface at 30 m.
  EXPECT_FLOAT_EQ(at(3, 1), 500.0f);
}

TEST(ElevationSectionGrid, AHigherStationHangsItsModelHigherAndTheGroundFollowsTheLineBetweenStations) {
  // Both stations hold the same model, so differences between their columns come from the
  // elevations alone.
  const std::vector<ModelRecord> models = {modelOf({10, 100}, {10}), modelOf({10, 100}, {10})};
  const std::vector<float> distances = {0, 100};
  const std::vector<float> elevations = {100, 200};
  constexpr int nx = 3;  // 0, 50, 100 m
  constexpr int ny = 31; // 0, 10, ..., 300 m
  std::vector<float> grid(nx * ny, 0.0f);
  ElevationSectionGrid(grid, models, 1, distances, elevations, 2, 0.0f, 0.0f, 50.0f, 10.0f, nx, ny);
  auto at = [&](int c, int r) { return grid[static_cast<std::size_t>((r - 1) * nx + (c - 1))]; };
  // 190 m is 10 m below this station, exactly on its first interface, which counts as the top
  // layer.
  EXPECT_FLOAT_EQ(at(3, 20), 10.0f) << "190 m under the station at 200 m";
  EXPECT_FLOAT_EQ(at(1, 20), 1e20f) << "190 m is air above the station at 100 m";
  EXPECT_LT(at(2, 16), 1e10f) << "150 m: the ground midway";
  // The ground midway is at (100 + 200) / 2 = 150 m; 180 m is three rows above it, one beyond the
  // two rows that are still filled.
  EXPECT_GT(at(2, 19), 1e10f) << "180 m: air midway";
}

class SectionModelsOfAProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
  }
  // The state and settings are global, so the switches a test changes are put back to their
  // defaults for the tests that follow.
  void TearDown() override { SetUp(); }
  // Two floating Schlumberger stations on a sea 4 m deep of 0.3 ohm-m, models given.
  ProfileRecord& profileOf(const std::vector<ModelRecord>& models) {
    std::vector<std::int32_t> positions;
    float e = 0.0f;
    for (const ModelRecord& m : models) {
      SoundingRecord s = testing_support::linearDcSounding(e, 0.0f, 1.0f);
      s.DataType = kFloatingSchlumberger;
      s.SeaDepth = 4.0f;
      s.SeaResistivity = 0.3f;
      EXPECT_EQ(PutModel(s, m), 0);
      positions.push_back(testing_support::addStation(doc.database, std::move(s), "F" + std::to_string(e)));
      // Stations stand 100 m apart from 0, which fits the two positions 0 and 100 given to
      // builtProfile below; the helper therefore expects two models.
      e += 100.0f;
    }
    return testing_support::builtProfile(doc.database, positions, {0.0f, 100.0f});
  }
  testing_support::MapDocument doc;
};

TEST_F(SectionModelsOfAProfile, TheWaterLayerLiesOnTopAndThicknessModelsAreConvertedOnCopiesOnly) {
  ProfileRecord& p = profileOf({modelOf({10, 100, 1000}, {5, 15}, false), modelOf({20, 200}, {6})});
  // A copy of the values, taken before sectionModels runs, so that the later comparison would
  // notice a conversion done in place.
  const std::vector<float> before(p.SoundingCopies(1).PAR.values().begin(), p.SoundingCopies(1).PAR.values().end());
  settingsCommon().LSMOOTHP = false;
  const SectionModels shown = sectionModels(p, false, 2);
  EXPECT_EQ(shown.convertedEntries, 3);
  const ModelRecord& first = shown.models[0];
  EXPECT_EQ(first.NumLayers, 4);
  const struct {
    float depth;
    float value;
  } rows[] = {{1, 0.3f}, {4, 0.3f}, {5, 10}, {9.5f, 100}, {25, 1000}};
  // Thicknesses 5 and 15 become depths 5 and 20, and 4 m of water moves them to 9 and 24 below a
  // new interface at 4. Hence 4 m is still water, 9.5 m is in the second rock layer and 25 m in
  // the last.
  for (const auto& r : rows) EXPECT_FLOAT_EQ(sectionValueAtDepth(first, 1, r.depth), r.value) << r.depth;
  EXPECT_FLOAT_EQ(sectionValueAtDepth(shown.models[1], 1, 9.9f), 20.0f) << "interface 6 m moved to 10 m";
  EXPECT_FALSE(isTrue(p.SoundingCopies(1).UseDepths));
  EXPECT_TRUE(std::equal(before.begin(), before.end(), p.SoundingCopies(1).PAR.values().begin()));

  // The same profile is used again: without the water layer its first model is back to its own
  // three layers.
  settingsCommon().LShowWater = false;
  EXPECT_EQ(sectionModels(p, false, 2).models[0].NumLayers, 3);
}

}  // namespace
}  // namespace orva
