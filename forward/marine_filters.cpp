/*
 * Copies compiled-in filter weights into storage the caller owns, together with the numbers that
 * tie a weight's position to its abscissa.
 */
#include "forward/marine_filters.h"

#include <algorithm>
#include <cmath>

#include "forward/filter_150_tables.h"

namespace orva {
namespace {

// Position j = 100 therefore falls on lambda r = 1, and j = 110 on 10.
constexpr int kFilter150Offset = 100;  // weight j belongs to lambda r = 10^((j - offset)/10)

}  // namespace

void LoadFilter240(HankelFilter240Table& table) {
  table.perDecade = 15;
  table.count = kHankelFilter240Points;
  table.shift = kHankelFilter240Shift;
  // The exponent is 1 / perDecade, so the two must change together.
  table.ratio = std::pow(10.0, 0.06666666666666667);
  table.w0 = HankelJ0Filter240;
  table.w1 = HankelJ1Filter240;
}

void LoadFilter150(int& count, int& offset, std::span<double, kFilter150Points> weights) {
  count = kFilter150Points;
  offset = kFilter150Offset;
  std::copy(kFilter150J0.begin(), kFilter150J0.end(), weights.begin());
}

void LoadFilter150Alt(int& count, int& offset, std::span<double, kFilter150Points> weights) {
  count = kFilter150Points;
  offset = kFilter150Offset;
  std::copy(kFilter150J1.begin(), kFilter150J1.end(), weights.begin());
}

}  // namespace orva
