/*
 * Chooses rows by comparing each abscissa with a threshold that moves only when a row is taken.
 * Both choosers return 1-based row numbers, not values. differenceQuotient works on the file's own
 * neighbours, whatever was chosen.
 */
#include "formats/flat/flat_thinning.h"

#include "base/no_value.h"

#include <cmath>

namespace orva {

float thinningFactor(int pointsPerDecade) {
  if (pointsPerDecade < 1) return 0.0f;
  return std::pow(10.0f, 1.0f / static_cast<float>(pointsPerDecade));
}

TemSweeps takeTemRows(const FlatRows& rows, int pointsPerDecade) {
  const float factor = thinningFactor(pointsPerDecade);
  const bool thinning = factor > 0.0f;
  TemSweeps sweeps;
  float previous = 0.0f;
  float threshold = 0.0f;
  for (int k = 1; k <= rows.size(); ++k) {
    const float t = rows.row(k)[0];
    const int taken = static_cast<int>(sweeps.taken.size());
    // For N = 1 and times 1, 5, 10, 20, the 5 is passed over, 10 is taken and lifts the threshold
    // to 100, and 20 is passed over.
    if (thinning && taken >= 1 && previous < t && t < threshold) continue;
    threshold = factor * t;
    // The count before this row is added is the 1-based index of the earlier sweep's last point.
    if (taken >= 1 && t < previous) sweeps.sweepEnds.push_back(taken);
    sweeps.taken.push_back(k);
    previous = t;
  }
  sweeps.sweepEnds.push_back(static_cast<int>(sweeps.taken.size()));
  return sweeps;
}

std::vector<int> thinnedRows(const FlatRows& rows, int pointsPerDecade) {
  const float factor = thinningFactor(pointsPerDecade);
  const bool thinning = factor > 0.0f;
  std::vector<int> taken;
  float threshold = 0.0f;
  for (int k = 1; k <= rows.size(); ++k) {
    const float t = rows.row(k)[0];
    if (thinning && !taken.empty() && t < threshold) continue;
    threshold = factor * t;
    taken.push_back(k);
  }
  return taken;
}

float differenceQuotient(const FlatRows& rows, int row) {
  if (row <= 1) return kMissingValue;
  const std::span<const float> now = rows.row(row);
  const std::span<const float> before = rows.row(row - 1);
  const float dt = now[0] - before[0];
  if (dt == 0.0f) return kMissingValue;
  return (now[1] - before[1]) / dt;
}

}  // namespace orva
