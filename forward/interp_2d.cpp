#include "forward/interp_2d.h"

#include <algorithm>
#include <cstddef>

#include "base/counted_span.h"
#include "base/no_value.h"

namespace orva {
namespace {

// An interval of an axis: the indices (0-based) of its two ends, which differ in value unless the
// axis has no two distinct abscissae, and the point's fraction of the way from lower to upper.
struct Interval {
  std::size_t lower = 0;
  std::size_t upper = 0;
  double fraction = 0.0;
};

// The interval of the monotone axis that holds a, or the end interval on a's side beyond it.
Interval intervalOf(std::span<const float> axis, double a) {
  const std::size_t n = axis.size();
  if (n < 2) return {};
  const bool increasing = axis[n - 1] >= axis[0];
  const auto along = [increasing](double v) { return increasing ? v : -v; };  // increasing along the axis
  const auto beyond = std::upper_bound(axis.begin(), axis.end(), along(a),
                                       [&](double p, float abscissa) { return p < along(abscissa); });
  std::size_t upper = static_cast<std::size_t>(
      std::clamp<std::ptrdiff_t>(beyond - axis.begin(), 1, static_cast<std::ptrdiff_t>(n - 1)));
  std::size_t lower = upper - 1;
  // Repeated abscissae at the ends: widen to the nearest distinct ones.
  while (lower > 0 && axis[lower] == axis[upper]) --lower;
  while (upper + 1 < n && axis[upper] == axis[lower]) ++upper;
  if (axis[lower] == axis[upper]) return {lower, lower, 0.0};
  return {lower, upper, (a - double{axis[lower]}) / (double{axis[upper]} - double{axis[lower]})};
}

// The value at fraction f from low to high; with one of them missing, the other when the point is
// nearer to it, else the missing one.
double between(double low, double high, double f) {
  const bool lowMissing = isDummy(low);
  const bool highMissing = isDummy(high);
  if (!lowMissing && !highMissing) return low + (high - low) * f;
  if (lowMissing && !highMissing && f > 0.5) return high;
  if (highMissing && !lowMissing && f < 0.5) return low;
  return lowMissing ? low : high;
}

}  // namespace

float Interp2D(std::span<const float> Z, int nx, int ny, std::span<const float> X, std::span<const float> Y, float x,
               float y) {
  nx = usableCount(nx, X.size());
  ny = usableCount(ny, Y.size());
  if (nx > 0) ny = usableCount(ny, Z.size() / static_cast<std::size_t>(nx));
  if (nx <= 0 || ny <= 0) return 0.0f;
  const auto columns = static_cast<std::size_t>(nx);
  const Interval ix = intervalOf(X.first(columns), x);
  const Interval iy = intervalOf(Y.first(static_cast<std::size_t>(ny)), y);
  const auto z = [&](std::size_t i, std::size_t j) { return double{Z[j * columns + i]}; };
  const double lowRow = between(z(ix.lower, iy.lower), z(ix.upper, iy.lower), ix.fraction);
  const double highRow = between(z(ix.lower, iy.upper), z(ix.upper, iy.upper), ix.fraction);
  return static_cast<float>(between(lowRow, highRow, iy.fraction));
}

}  // namespace orva
