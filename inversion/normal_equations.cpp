/*
 * Turns the base model's response into weighted residuals, then into the normal equations of a
 * least-squares step. fillResiduals must run first, as formNormalEquations multiplies its
 * residuals with the Jacobian. Both write into workspace arrays that must already be sized for the
 * record's counts.
 */
#include "inversion/normal_equations.h"

#include "forward/solver_frame.h"
#include "inversion/fit_data.h"
#include "inversion/forward_routine_table.h"
#include "util/array_statistics.h"

#include <cmath>
#include <cstddef>
#include <span>

namespace orva {
namespace {

// Keeps the ratio of a datum and a synthetic value clear of log10(0).
constexpr double kRatioFloor = 1e-20;

// The residual of point p of component c in `measure`, before its divisor.
double residualOf(const SoundingRecord& record, ResidualMeasure measure, int p, int c) {
  if (isMaskedPoint(record, p, c) || measure == ResidualMeasure::Unmeasured) return 0.0;
  const float datum = record.VOLTS(p, c);
  const float synthetic = record.SVOLT(p, c);
  // A value that cannot be compared gets residual 0, so it adds nothing to the gradient.
  if (isMissingObservation(datum) || datum == 0.0f || synthetic == 0.0f || isResponseMark(synthetic)) return 0.0;
  // Datum 100 against synthetic 10 gives log10(10) = 1; the sign of the ratio is lost, so -100
  // gives 1 too.
  const double r =
      measure == ResidualMeasure::LogRatio
          ? std::log10(std::fabs(static_cast<double>(datum) / static_cast<double>(synthetic)) + kRatioFloor)
          : measureChange(measure, static_cast<double>(synthetic), static_cast<double>(datum));
  return std::isfinite(r) ? r : 0.0;
}

}  // namespace

bool fillResiduals(const SoundingRecord& record, IterationWorkspace& work) {
  const ResidualRule rule = residualRuleOf(record);
  bool anyErrorBar = false;
  // k runs on across components: with 20 points, point 3 of component 2 lands at index 22.
  std::size_t k = 0;
  for (int c = 1; c <= record.NumComponents; ++c) {
    const ResidualMeasure measure = fitMeasureOf(record, c);
    for (int p = 1; p <= record.NumPoints; ++p, ++k) {
      const float synthetic = record.SVOLT(p, c);
      const double divisor = residualDivisor(rule, record, p, c, static_cast<double>(synthetic));
      const double r = residualOf(record, measure, p, c);
      // A zero residual skips the division, since 0 / 0 would put NaN into every gradient sum.
      work.residuals[k] = r == 0.0 ? 0.0f : static_cast<float>(r / divisor);
      work.residualMeasures[k] = measure;
      work.residualDivisors[k] = divisor;
      work.syntheticBefore[k] = synthetic;
      anyErrorBar = anyErrorBar || errorBar(record, p, c) > 0.0f;
    }
  }
  return anyErrorBar;
}

float formNormalEquations(IterationWorkspace& work) {
  const int np = work.paramCount;
  const int ndata = work.dataCount;
  const std::span<const float> jacobian(work.jacobian);
  const std::span<const float> residuals(work.residuals);
  auto column = [&](int i) {
    return jacobian.subspan(static_cast<std::size_t>(i) * static_cast<std::size_t>(ndata),
                            static_cast<std::size_t>(ndata));
  };
  float trace = 0.0f;
  for (int i = 0; i < np; ++i) {
    work.gradient[static_cast<std::size_t>(i)] = DotStride(column(i), 1, residuals, 1, ndata);
    // The product is symmetric, so the upper half is computed and mirrored: 6 dot products instead
    // of 9 for np = 3.
    for (int j = i; j < np; ++j) {
      const float value = DotStride(column(i), 1, column(j), 1, ndata);
      work.normalMatrix[static_cast<std::size_t>(i * np + j)] = value;
      work.normalMatrix[static_cast<std::size_t>(j * np + i)] = value;
    }
    trace += work.normalMatrix[static_cast<std::size_t>(i * np + i)];
  }
  // The trace equals the sum of squares of all Jacobian values.
  return trace;
}

}  // namespace orva
