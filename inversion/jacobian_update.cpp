#include "inversion/jacobian_update.h"

#include "forward/solver_frame.h"
#include "inversion/fit_data.h"

#include <cmath>
#include <cstddef>

namespace orva {
namespace {

// The change of synthetic value k (point p of component c) from before the step to now, in its
// measure and weighted as the rows of the Jacobian are.
double syntheticChange(const SoundingRecord& record, const IterationWorkspace& work, std::size_t k, int p, int c) {
  if (isMaskedPoint(record, p, c)) return 0.0;
  const float now = record.SVOLT(p, c);
  const double before = work.syntheticBefore[k];
  if (isResponseMark(now) || now == 0.0f || before == 0.0) return 0.0;
  const ResidualMeasure measure = work.residualMeasures[k];
  if (measure == ResidualMeasure::Unmeasured) return 0.0;
  const double change = measureChange(measure, before, static_cast<double>(now));
  return std::isfinite(change) ? change / work.residualDivisors[k] : 0.0;
}

}  // namespace

void updateJacobian(const SoundingRecord& record, IterationWorkspace& work) {
  const int np = work.paramCount;
  const auto ndata = static_cast<std::size_t>(work.dataCount);
  // The parameter change goes into the gradient array, which the iteration no longer needs.
  float* const dp = work.gradient.data();
  double w = 0.0;
  for (int i = 1; i <= np; ++i) {
    double change = 0.0;
    if (!isTrue(record.LFIX(i))) change = std::log10(static_cast<double>(record.PAR(i)) /
                                        static_cast<double>(work.parametersBefore[static_cast<std::size_t>(i - 1)]));
    if (!std::isfinite(change)) change = 0.0;
    dp[i - 1] = static_cast<float>(change);
    w += change * change;
  }
  if (w == 0.0) return;
  std::size_t k = 0;
  for (int c = 1; c <= record.NumComponents; ++c) {
    for (int p = 1; p <= record.NumPoints; ++p, ++k) {
      double predicted = 0.0;
      for (int i = 0; i < np; ++i) predicted += static_cast<double>(work.jacobian[static_cast<std::size_t>(i) * ndata + k]) * static_cast<double>(dp[i]);
      const double factor = (syntheticChange(record, work, k, p, c) - predicted) / w;
      for (int i = 0; i < np; ++i) work.jacobian[static_cast<std::size_t>(i) * ndata + k] += static_cast<float>(factor * static_cast<double>(dp[i]));
    }
  }
}

}  // namespace orva
