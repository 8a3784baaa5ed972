#pragma once
// Layered models for the model dialogs' tests.

#include "data/model_record.h"
#include "data/parameter_arrays.h"

#include <gtest/gtest.h>

#include <vector>

namespace orva::testing_support {

// A model of p properties per layer: the properties of layers 1..nl (then the second property's),
// then nl - 1 boundaries; no soft limits, nothing fixed.
inline ModelRecord modelRecordOf(int p, const std::vector<float>& parameters) {
  ModelRecord model;
  model.PropsPerLayer = p;
  model.NumParams = static_cast<int>(parameters.size());
  model.NumLayers = (model.NumParams + 1) / (p + 1);
  EXPECT_TRUE(allocateParameterArrays(model, model.NumParams));
  for (int i = 1; i <= model.NumParams; ++i) model.PAR(i) = parameters[static_cast<std::size_t>(i - 1)];
  return model;
}

// The model's parameter values PAR(1..NumParams).
inline std::vector<float> modelParametersOf(const ModelRecord& model) {
  return {model.PAR.values().begin(), model.PAR.values().end()};
}

}  // namespace orva::testing_support
