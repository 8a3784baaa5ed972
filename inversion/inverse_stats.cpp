/*
 * Gets the resolution matrix from one in-place solve: the damped normal matrix fills the first n·n
 * values of work.system and the undamped one the next n·n, which InvertMatrix turns into the
 * inverse times that matrix. The upper triangle is then packed.
 */
#include "inversion/inverse_stats.h"

#include "util/linear_solver.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace orva {

void InverseStats(float damping, bool& resolutionPresent, int np, IterationWorkspace& work) {
  const float lambda = std::fabs(damping);
  const auto n = static_cast<std::size_t>(np);
  const std::span<float> system = std::span<float>(work.system).first(2 * n * n);
  const std::span<float> damped = system.first(n * n);
  const std::span<float> resolution = system.subspan(n * n);
  std::copy_n(work.normalMatrix.begin(), n * n, damped.begin());
  std::copy_n(work.normalMatrix.begin(), n * n, resolution.begin());
  for (std::size_t j = 0; j < n; ++j) damped[j * n + j] += lambda;
  InvertMatrix(system, np, np);
  for (int k = 1; k <= np; ++k) {
    for (int j = 1; j <= k; ++j) {
      // Row j, column k of the full matrix: with n = 3, element (2, 3) is read at 5 and packed at
      // 4.
      work.packedResolution[static_cast<std::size_t>(packedIndex(j, k))] =
          resolution[static_cast<std::size_t>(j - 1) * n + static_cast<std::size_t>(k - 1)];
    }
  }
  resolutionPresent = true;
}

}  // namespace orva
