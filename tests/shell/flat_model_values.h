#pragma once
// A sounding's layered model as the flat model files hold it (the layer values, then the thicknesses
// whatever the model's depth flag) and its comparison with what a file read back gave, to the half
// unit of the last decimal of F13.1 that the files keep.

#include "base/logical.h"
#include "data/sounding_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace orva::testing_support {

// Half a unit of the last decimal of F13.1, and a little for single precision.
inline float f131Tolerance(float v) { return 0.05f + 1e-6f * std::fabs(v); }

// The model's layer values, every property of every layer.
inline std::vector<float> modelValuesOf(const SoundingRecord& s) {
  const int n = s.NumLayers * s.PropsPerLayer;
  return {s.PAR.values().begin(), s.PAR.values().begin() + n};
}

// The model's thicknesses, whatever its depth flag.
inline std::vector<float> modelThicknessesOf(const SoundingRecord& s) {
  std::vector<float> h;
  float above = 0.0f;
  for (int i = 1; i < s.NumLayers; ++i) {
    const float b = s.PAR(s.NumLayers * s.PropsPerLayer + i);
    h.push_back(isTrue(s.UseDepths) ? b - above : b);
    above = b;
  }
  return h;
}

inline void expectWithinF131(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], f131Tolerance(expected[i])) << i;
}

}  // namespace orva::testing_support
