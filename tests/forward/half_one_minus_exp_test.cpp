#include "forward/half_one_minus_exp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace orva {
namespace {

// Relative error against (1 - e^x) / 2 in extended precision, in units of the last place.
double unitsOfLastPlace(double value, double x) {
  const long double exact = -std::expm1(static_cast<long double>(x)) / 2.0L;
  const long double error = std::abs((static_cast<long double>(value) - exact) / exact);
  return static_cast<double>(error / std::numeric_limits<double>::epsilon());
}

TEST(HalfOneMinusExp, IsGoodToAFewUnitsOfTheLastPlaceOverTheWholeRange) {
  // Every table step and octave of [-21, 21], the tiny arguments where 1 - e^x would cancel, and
  // the ends of the table part (|x| = ln2 and its neighbours).
  std::vector<double> arguments;
  for (int k = -210000; k <= 210000; ++k) arguments.push_back(k * 1e-4);
  for (double tiny : {1e-300, 1e-100, 1e-17, 1e-12, 1e-8, 1e-4}) {
    arguments.push_back(tiny);
    arguments.push_back(-tiny);
  }
  for (double edge : {0.69314718055994530942, 0.6931471805599, 0.69314718056}) {
    arguments.push_back(edge);
    arguments.push_back(-edge);
  }
  arguments.push_back(21.0);
  arguments.push_back(-21.0);
  const HalfOneMinusExp& h = halfOneMinusExp();
  constexpr double kFewUnits = 4.0;
  for (double x : arguments) {
    if (x == 0.0) {
      EXPECT_EQ(h(x), 0.0);
      continue;
    }
    ASSERT_LT(unitsOfLastPlace(h(x), x), kFewUnits) << "x " << x;
  }
}

}  // namespace
}  // namespace orva
