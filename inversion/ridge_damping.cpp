/*
 * Adds lambda to each diagonal element of the matrix in place; the right-hand side needs no
 * change.
 */
#include "inversion/ridge_damping.h"

#include <cstddef>

namespace orva {

void RidgeDamping::addDamping(std::span<float> matrix, std::span<float> /*rhs*/, float lambda,
                              const ModelRecord& model) const {
  const auto np = static_cast<std::size_t>(model.NumParams);
  // The diagonal advances by np + 1: for np = 3 it is elements 0, 4 and 8.
  for (std::size_t j = 0; j < np; ++j) matrix[j * np + j] += lambda;
}

}  // namespace orva
