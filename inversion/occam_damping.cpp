#include "inversion/occam_damping.h"

#include <cmath>
#include <cstddef>

namespace orva {
namespace {

// log10(a / b) of two present parameter values; 0 where a value is not positive, so that one
// unusable value cannot turn the whole step into NaN.
double logRatio(float a, float b) {
  const double ratio = std::log10(static_cast<double>(a) / static_cast<double>(b));
  return std::isfinite(ratio) ? ratio : 0.0;
}

}  // namespace

void OccamDamping::addDamping(std::span<float> matrix, std::span<float> rhs, float lambda,
                              const ModelRecord& model) const {
  const int nl = model.NumLayers;
  const int np = model.NumParams;
  const int properties = nl * model.PropsPerLayer;
  const double half = static_cast<double>(lambda) / 2.0;
  const auto halfFloat = static_cast<float>(half);
  // Matrix element (row, column), both 1-based.
  auto at = [&](int row, int column) -> float& {
    return matrix[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(np) + static_cast<std::size_t>(column - 1)];
  };
  auto p = [&](int j) { return model.PAR(j); };
  for (int j = 1; j <= np; ++j) {
    float& rhsj = rhs[static_cast<std::size_t>(j - 1)];
    if (nl < 2 || j > properties) {
      at(j, j) += lambda;
      continue;
    }
    const int layer = (j - 1) % nl + 1;
    if (layer == 1) {
      at(j, j) += halfFloat;
      at(j + 1, j) -= halfFloat;
      rhsj -= static_cast<float>(half * logRatio(p(j), p(j + 1)));
    } else if (layer == nl) {
      at(j, j) += halfFloat;
      at(j - 1, j) -= halfFloat;
      rhsj -= static_cast<float>(half * logRatio(p(j), p(j - 1)));
    } else {
      at(j, j) += lambda;
      at(j + 1, j) -= halfFloat;
      at(j - 1, j) -= halfFloat;
      rhsj -= static_cast<float>(half * (logRatio(p(j), p(j - 1)) + logRatio(p(j), p(j + 1))));
    }
  }
}

}  // namespace orva
