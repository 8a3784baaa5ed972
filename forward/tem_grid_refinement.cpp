#include "forward/tem_grid_refinement.h"

#include <algorithm>
#include <cmath>

#include "forward/natural_spline.h"

namespace orva {

int refineStepResponse(std::span<float> T, std::span<float> V, int n, TemRefinementScratch& scratch) {
  if (n < 3 || n > kTemCoarseGridCapacity) return n;
  const auto m = static_cast<std::size_t>(n);
  const bool oneSign = std::all_of(V.begin(), V.begin() + n, [&](float v) { return v != 0.0f && (v > 0.0f) == (V[0] > 0.0f); });
  const double sign = V[0] > 0.0f ? 1.0 : -1.0;
  for (std::size_t j = 0; j < m; ++j) {
    scratch.u[j] = std::log(static_cast<double>(T[j]));
    scratch.y[j] = oneSign ? std::log(sign * static_cast<double>(V[j])) : static_cast<double>(V[j]);
  }
  const std::span<const double> u(scratch.u.data(), m);
  naturalSplineCoefficients(u, std::span<const std::complex<double>>(scratch.y.data(), m),
                            std::span(scratch.b.data(), m), std::span(scratch.c.data(), m),
                            std::span(scratch.d.data(), m), std::span(scratch.work.data(), m));
  // From the last interval back, so that no coarse sample is overwritten before it is read.
  const int refined = kTemGridRefinement * (n - 1) + 1;
  T[static_cast<std::size_t>(refined - 1)] = T[m - 1];
  V[static_cast<std::size_t>(refined - 1)] = V[m - 1];
  for (std::size_t j = m - 1; j-- > 0;) {
    const double h = (u[j + 1] - u[j]) / kTemGridRefinement;
    const std::size_t first = j * kTemGridRefinement;
    const float tj = T[j];
    const float vj = V[j];
    for (int k = kTemGridRefinement - 1; k >= 1; --k) {
      const double x = k * h;
      const double y = (scratch.y[j] + x * (scratch.b[j] + x * (scratch.c[j] + x * scratch.d[j]))).real();
      T[first + static_cast<std::size_t>(k)] = static_cast<float>(std::exp(u[j] + x));
      V[first + static_cast<std::size_t>(k)] = static_cast<float>(oneSign ? sign * std::exp(y) : y);
    }
    T[first] = tj;
    V[first] = vj;
  }
  return refined;
}

}  // namespace orva
