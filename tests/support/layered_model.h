#pragma once
// A layered model for a test: resistivities, then thicknesses, one property a
// layer, the parameters named in `held` (numbered from 1) held.

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "base/logical.h"
#include "data/model_record.h"
#include "data/parameter_arrays.h"

namespace orva::testing_support {

inline ModelRecord layeredModel(const std::vector<float> &values,
                                const std::vector<int> &held = {}) {
  ModelRecord model;
  model.NumLayers = static_cast<int>(values.size() + 1) / 2;
  model.PropsPerLayer = 1;
  model.NumParams = static_cast<int>(values.size());
  EXPECT_TRUE(allocateParameterArrays(model, model.NumParams));
  for (int k = 1; k <= model.NumParams; ++k)
    model.PAR(k) = values[static_cast<std::size_t>(k - 1)];
  for (const int k : held)
    model.LFIX(k) = kTrue;
  return model;
}

// The numbers of the thicknesses of the layered model of `values`, for `held`.
inline std::vector<int> thicknessParameters(const std::vector<float>& values) {
  const int layers = static_cast<int>(values.size() + 1) / 2;
  std::vector<int> numbers;
  for (int k = layers + 1; k <= 2 * layers - 1; ++k)
    numbers.push_back(k);
  return numbers;
}

} // namespace orva::testing_support
