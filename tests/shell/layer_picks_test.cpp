// The parameter each fix and free command of the layer popups acts on, over whole pick ranges.

#include <gtest/gtest.h>

#include "shell/core/layer_picks.h"

#include <vector>

namespace orva {
namespace {

// The picks 0..12 a command accepts, as the parameters they map to (0 refused).
std::vector<int> accepted(LayerParameterKind kind, int layers, int properties) {
  std::vector<int> parameters;
  for (int p = 0; p <= 12; ++p) parameters.push_back(layerCommandParameter(kind, p, layers, properties));
  return parameters;
}

TEST(LayerPicks, EachCommandAcceptsOnlyItsParameters) {
  using K = LayerParameterKind;
  // Three layers, one property: resistivities 1..3, thicknesses 4 and 5.
  EXPECT_EQ(accepted(K::Resistivity, 3, 1), (std::vector<int>{0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(accepted(K::Boundary, 3, 1), (std::vector<int>{0, 0, 0, 0, 4, 5, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(accepted(K::VerticalResistivity, 3, 1), std::vector<int>(13, 0)) << "no vertical resistivities";
  // Three anisotropic layers: horizontal 1..3, vertical 4..6, thicknesses 7 and 8. The layer
  // popup records the layer's horizontal resistivity; its vertical one is three further on.
  EXPECT_EQ(accepted(K::VerticalResistivity, 3, 2), (std::vector<int>{0, 4, 5, 6, 4, 5, 6, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(accepted(K::Boundary, 3, 2), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 7, 8, 0, 0, 0, 0}));
  // A half-space alone has no boundary.
  EXPECT_EQ(accepted(K::Boundary, 1, 1), std::vector<int>(13, 0));
  EXPECT_EQ(layerCommandParameter(K::Resistivity, 1, 0, 1), 0) << "no model";
}

}  // namespace
}  // namespace orva
