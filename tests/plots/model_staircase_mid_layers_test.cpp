// The model as a curve through mid-layer points.

#include "data/state_common.h"
#include "plots/model_staircase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

// Runs ModelStaircase2 down to a bottom at 500 and compares the points it returns with a table of
// models. The expected curve starts at depth 0 with the first value and ends at the bottom with
// the last; from two layers up there is also one point per layer in between. Thicknesses are
// summed to tops and halved arithmetically, while depths use the square root of top times bottom.
// LDInFeet is shared state, so each row sets it before the call and it is cleared after the loop.
TEST(ModelStaircase2, PassesThroughTheMiddleOfEachInnerLayer) {
  struct Row {
    std::string name;
    std::vector<float> parameters;  // nl values, then nl - 1 boundaries
    int nl;
    bool depthForm;
    bool feet;
    std::vector<float> values;
    std::vector<float> depths;
  };
  constexpr float kFoot = 0.3048f;
  const Row rows[] = {
      // Tops 0, 5, 25: the middle of layer 2 at 15; the last layer at 25 + 15.
      {"thicknesses", {10, 100, 1000, 5, 20}, 3, false, false, {10, 10, 100, 1000, 1000}, {0, 2.5f, 15, 40, 500}},
      // Tops 0, 4, 16: layer 2 at sqrt(4 * 16) = 8; the last layer at 16 + 8.
      {"depths", {10, 100, 1000, 4, 16}, 3, true, false, {10, 10, 100, 1000, 1000}, {0, 2, 8, 24, 500}},
      {"two layers: the last at its top plus half the first", {10, 100, 6}, 2, false, false, {10, 10, 100, 100},
       {0, 3, 9, 500}},
      // Tops 0, 2, 6, 12: middles 4 and 9; the last layer at 12 + 9.
      {"four layers of thicknesses", {1, 2, 3, 4, 2, 4, 6}, 4, false, false, {1, 1, 2, 3, 4, 4}, {0, 1, 4, 9, 21, 500}},
      // Tops 0, 2, 8, 18: middles sqrt(16) = 4 and sqrt(144) = 12; the last layer at 18 + 12.
      {"four layers of depths", {1, 2, 3, 4, 2, 8, 18}, 4, true, false, {1, 1, 2, 3, 4, 4}, {0, 1, 4, 12, 30, 500}},
      {"one layer: its value down to the bottom", {5}, 1, false, false, {5, 5}, {0, 500}},
      {"feet: every point but the first", {10, 100, 6}, 2, false, true, {10, 10, 100, 100},
       {0, 3 / kFoot, 9 / kFoot, 500 / kFoot}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    stateCommon().LDInFeet = row.feet;
    // A model of nl layers gives at most nl + 2 points, and the -1 filler makes an entry that was
    // not written fail the comparison.
    std::vector<float> values(static_cast<std::size_t>(row.nl) + 2, -1.0f);
    std::vector<float> depths(values.size(), -1.0f);
    int count = -1;
    ModelStaircase2(500.0f, values, depths, count, row.parameters, row.nl, row.depthForm);
    ASSERT_EQ(count, static_cast<int>(row.values.size()));
    for (std::size_t k = 0; k < row.values.size(); ++k) {
      EXPECT_EQ(values[k], row.values[k]) << k;
      EXPECT_NEAR(depths[k], row.depths[k], 1e-3f) << k;
    }
  }
  stateCommon().LDInFeet = false;
  std::vector<float> small(3);
  int count = -1;
  ModelStaircase2(500.0f, small, small, count, std::vector<float>{10, 100, 1000, 5, 20}, 3, false);
  EXPECT_EQ(count, 0) << "buffers too short for the model: nothing";
  // Five entries are exactly enough for three layers, so the zero count comes from the parameters:
  // three values need two boundaries and only one is given.
  std::vector<float> room(5);
  ModelStaircase2(500.0f, room, room, count, std::vector<float>{10, 100, 1000, 5}, 3, false);
  EXPECT_EQ(count, 0) << "a boundary missing: nothing";
  ModelStaircase2(500.0f, room, room, count, {}, 0, false);
  EXPECT_EQ(count, 0) << "no layer";
}

}  // namespace
}  // namespace orva
