#pragma once
// Reading a layered model's parameter vector for the plot ranges: the property values of one
// property, the first and the deepest boundary, and the equivalent models' rows. Every read is
// held to the arrays: a vector shorter than its counts say yields what it holds, no boundary when
// it holds none.
//
// Layout (n layers, p properties per layer): entries 1 .. n*p are the properties (property q of
// layer j at (q - 1) n + j), then the n - 1 boundaries, depths or thicknesses.

#include "data/sounding_record.h"

#include <optional>
#include <span>
#include <vector>

namespace orva {

struct ModelLayout {
  int layers = 0;
  int propertiesPerLayer = 0;
  int parameters = 0;
  bool depthForm = false;  // boundaries are depths (true) or thicknesses
};

ModelLayout modelLayout(const ModelHead& model);

// Property q (1-based) of every layer: entries (q - 1) n + 1 .. q n.
std::span<const float> propertyValues(const ModelLayout& layout, std::span<const float> parameters, int q);
// The n - 1 boundary entries (depths or thicknesses), as far as the vector holds them.
std::span<const float> boundaryValues(const ModelLayout& layout, std::span<const float> parameters);
// The first boundary's depth (entry n p + 1 in either form); none with fewer than two layers.
std::optional<float> firstBoundary(const ModelLayout& layout, std::span<const float> parameters);
// The deepest boundary: the last boundary entry in depth form, the sum of the thicknesses otherwise.
std::optional<float> deepestBoundary(const ModelLayout& layout, std::span<const float> parameters);

// Row r (1 .. 2 * NumParams) of the equivalent models, one whole parameter vector, into row
// (empty when the array does not hold it). False when the row cannot be had.
bool equivalentRow(const SoundingModelPart& model, int r, std::vector<float>& row);
// True when parameter k (1-based) is held fixed.
bool parameterFixed(const ModelRecord& model, int k);

}  // namespace orva
