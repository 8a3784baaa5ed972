/*
 * Turns a layout (layer and property counts) and a flat parameter vector into views of one
 * property or of the boundaries. The views point into the caller's vector, so they end when it is
 * resized or destroyed. A row of the equivalent models lies scattered in its array, so it is
 * copied out into a vector that the same readers then accept.
 */
#include "plots/model_parameters.h"

#include "base/allocation.h"

#include <algorithm>
#include <cstddef>

namespace orva {
namespace {

// Entries from .. from + count - 1 (1-based) as far as the vector holds them.
std::span<const float> entries(std::span<const float> parameters, int from, int count) {
  // The test against the size also keeps the subtraction below from wrapping. Asking for 3 entries
  // from entry 4 of a 5-entry vector yields entries 4 and 5.
  if (from < 1 || count <= 0 || static_cast<std::size_t>(from) > parameters.size()) return {};
  const std::size_t start = static_cast<std::size_t>(from - 1);
  return parameters.subspan(start, std::min(static_cast<std::size_t>(count), parameters.size() - start));
}

}  // namespace

ModelLayout modelLayout(const ModelHead& model) {
  return {model.NumLayers, model.PropsPerLayer, model.NumParams, isTrue(model.UseDepths)};
}

std::span<const float> propertyValues(const ModelLayout& layout, std::span<const float> parameters, int q) {
  if (q < 1 || layout.layers < 1) return {};
  return entries(parameters, (q - 1) * layout.layers + 1, layout.layers);
}

std::span<const float> boundaryValues(const ModelLayout& layout, std::span<const float> parameters) {
  if (layout.layers < 2 || layout.propertiesPerLayer < 0) return {};
  return entries(parameters, layout.layers * layout.propertiesPerLayer + 1, layout.layers - 1);
}

std::optional<float> firstBoundary(const ModelLayout& layout, std::span<const float> parameters) {
  if (layout.layers < 2 || layout.propertiesPerLayer < 0) return std::nullopt;
  const std::span<const float> first = entries(parameters, layout.layers * layout.propertiesPerLayer + 1, 1);
  if (first.empty()) return std::nullopt;
  return first[0];
}

std::optional<float> deepestBoundary(const ModelLayout& layout, std::span<const float> parameters) {
  const std::span<const float> all = boundaryValues(layout, parameters);
  // A partly held set gives no depth, since its last entry or its sum would pass for a boundary
  // too shallow.
  if (all.empty() || all.size() != static_cast<std::size_t>(layout.layers - 1)) return std::nullopt;
  if (layout.depthForm) return all.back();
  float sum = 0.0f;
  for (const float thickness : all) sum += thickness;
  return sum;
}

bool equivalentRow(const SoundingModelPart& model, int r, std::vector<float>& row) {
  row.clear();
  const int rows = model.EQUIVA.extent(1);
  const int columns = std::min(model.NumParams, model.EQUIVA.extent(2));
  if (r < 1 || r > rows || columns < 1) return false;
  if (!tryResize(row, static_cast<std::size_t>(columns))) return false;
  const std::span<const float> all = model.EQUIVA.values();
  for (int j = 0; j < columns; ++j) {
    // Consecutive parameters of one row lie a whole column apart: with 6 rows, row 2 is read from
    // indices 1, 7, 13.
    row[static_cast<std::size_t>(j)] = all[static_cast<std::size_t>(r - 1) + static_cast<std::size_t>(j) * static_cast<std::size_t>(rows)];
  }
  return true;
}

bool parameterFixed(const ModelRecord& model, int k) {
  const std::span<const Logical> fixed = model.LFIX.values();
  // A number outside the array counts as not fixed.
  return k >= 1 && static_cast<std::size_t>(k) <= fixed.size() && isTrue(fixed[static_cast<std::size_t>(k - 1)]);
}

}  // namespace orva
