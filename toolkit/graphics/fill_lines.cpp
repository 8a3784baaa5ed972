/*
 * Works out which indices of an evenly spaced family fall in a range, storing only the first index
 * and the count; any rejected input leaves the count at zero.
 */
#include "toolkit/graphics/fill_lines.h"

#include <algorithm>
#include <cmath>

namespace orva {

namespace {
constexpr double kExactIndexLimit = 4503599627370496.0;  // 2^52: indices below are exact in double
constexpr double kRoundingAllowance = 1e-9;               // of a spacing, at the range's ends
}  // namespace

FillLines::FillLines(double origin, double spacing, double low, double high, bool highIncluded) : spacing_(spacing) {
  if (!(spacing > 0.0) || !std::isfinite(spacing) || !std::isfinite(origin)) return;
  low = std::max(low, origin);
  if (!std::isfinite(low) || !std::isfinite(high) || !(low <= high)) return;
  anchor_ = std::fabs(origin) / spacing < kExactIndexLimit ? origin : std::fmod(origin, spacing);
  // With origin 0, spacing 10 and a range of 15 to 40, the indices are 2 to 4, or 2 to 3 when the
  // high end is excluded. The allowance keeps a line that rounding puts just outside an end.
  const double lowIndex = std::ceil((low - anchor_) / spacing - kRoundingAllowance);
  const double highIndex = highIncluded ? std::floor((high - anchor_) / spacing + kRoundingAllowance)
                                        : std::ceil((high - anchor_) / spacing - kRoundingAllowance) - 1.0;
  const double lines = highIndex - lowIndex + 1.0;
  if (!(lines >= 1.0) || lines > static_cast<double>(kMostFillLines)) return;
  first_ = lowIndex;
  count_ = static_cast<std::int64_t>(lines);
}

bool FillLines::hasOddIndex(std::int64_t k) const {
  return std::fmod(std::fabs(first_ + static_cast<double>(k)), 2.0) == 1.0;
}

}  // namespace orva
