#pragma once
// Checks that an inversion recovered the truth within the model's resolution.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "data/sounding_record.h"
#include "inversion/inverse_stats.h"
#include "inversion/invert_loop.h"
#include "tests/inversion/recording_observer.h"
#include "tests/inversion/toy_solvers.h"

namespace orva::testing_support {

// The error of every parameter in log10, projected by the record's packed resolution matrix (its
// resolved part), lies within tolerance, and so does the error itself of every parameter whose
// resolution is at least wellResolved; the unresolved rest of the error is the equivalence the
// resolution matrix reports.
inline void expectRecoveredWithinResolution(const SoundingRecord& s, const std::vector<float>& truth, double tolerance,
                                            double wellResolved) {
  ASSERT_TRUE(isTrue(s.ResolutionPresent));
  const int n = static_cast<int>(truth.size());
  const auto resolution = [&s](int j, int k) {
    return double{s.RESOLV(packedIndex(std::min(j, k), std::max(j, k)) + 1)};
  };
  std::vector<double> error(truth.size());
  for (int i = 1; i <= n; ++i) {
    error[static_cast<std::size_t>(i - 1)] =
        std::log10(double{s.PAR(i)} / double{truth[static_cast<std::size_t>(i - 1)]});
  }
  for (int j = 1; j <= n; ++j) {
    double resolved = 0.0;
    for (int k = 1; k <= n; ++k) resolved += resolution(j, k) * error[static_cast<std::size_t>(k - 1)];
    EXPECT_LT(std::fabs(resolved), tolerance) << "resolved part of parameter " << j;
    if (resolution(j, j) >= wellResolved) {
      EXPECT_LT(std::fabs(error[static_cast<std::size_t>(j - 1)]), tolerance) << "parameter " << j;
    }
  }
}

// Starts the record's model at start and inverts it with the solver (target fit 0.98 %, Marquardt
// damping 0.1, at most 20 iterations); the misfit must never rise and the truth be recovered within
// the resolution (expectRecoveredWithinResolution).
inline void invertFromAndExpectRecovery(SoundingRecord& s, ForwardSolver solver, const std::vector<float>& start,
                                        const std::vector<float>& truth, double tolerance, double wellResolved) {
  for (std::size_t j = 0; j < start.size(); ++j) s.PAR(static_cast<int>(j) + 1) = start[j];
  IterationWorkspace work;
  RecordingObserver observer;
  int reuse = 0;
  InvertLoop(s, solver, observer.context, InversionTriple{0.98f, 0.1f, 20}, reuse, work, observer);
  expectMisfitNeverRose(observer.fitsShown);
  expectRecoveredWithinResolution(s, truth, tolerance, wellResolved);
}

}  // namespace orva::testing_support
