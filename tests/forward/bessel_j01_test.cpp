#include "forward/bessel_j01.h"

#include <gtest/gtest.h>

#include <cmath>

#include "forward/hankel_quadrature_tables.h"

namespace orva {
namespace {

// The series and asymptotic forms are accurate to about 1e-12 near their switch at 12, where the
// series sums terms up to 4e3 to values near 0.2.
constexpr double kBesselTolerance = 3e-12;

TEST(BesselJ01, AgreesWithTheLibraryFunctionsOnBothSidesOfTheSwitch) {
  for (const double x : {1e-3, 0.5, 1.0, 2.4048, 5.0, 8.5, 11.999999, 12.0, 12.000001, 20.0, 34.9, 35.0, 49.9, 50.0,
                         120.0, 470.0}) {
    SCOPED_TRACE(x);
    const BesselJ01Values v = BesselJ01(x);
    EXPECT_NEAR(v.j0, std::cyl_bessel_j(0.0, x), kBesselTolerance);
    EXPECT_NEAR(v.j1, std::cyl_bessel_j(1.0, x), kBesselTolerance);
    EXPECT_NEAR(v.y0, std::cyl_neumann(0.0, x), kBesselTolerance * std::max(1.0, std::abs(v.y0)));
    EXPECT_NEAR(v.y1, std::cyl_neumann(1.0, x), kBesselTolerance * std::max(1.0, std::abs(v.y1)));
    EXPECT_DOUBLE_EQ(v.dj0, -v.j1);
    EXPECT_DOUBLE_EQ(v.dj1, v.j0 - v.j1 / x);
    EXPECT_DOUBLE_EQ(v.dy0, -v.y1);
    EXPECT_DOUBLE_EQ(v.dy1, v.y0 - v.y1 / x);
  }
  // Published values at 1.
  const BesselJ01Values one = BesselJ01(1.0);
  EXPECT_NEAR(one.j0, 0.7651976866, 1e-10);
  EXPECT_NEAR(one.j1, 0.4400505857, 1e-10);
  EXPECT_NEAR(one.y0, 0.0882569642, 1e-10);
  EXPECT_NEAR(one.y1, -0.7812128213, 1e-10);
}

TEST(BesselJ01, ZeroGivesTheFixedValues) {
  const BesselJ01Values v = BesselJ01(0.0);
  EXPECT_EQ(v.j0, 1.0);
  EXPECT_EQ(v.j1, 0.0);
  EXPECT_EQ(v.dj0, 0.0);
  EXPECT_EQ(v.dj1, 0.5);
  EXPECT_EQ(v.y0, -1e300);
  EXPECT_EQ(v.y1, -1e300);
  EXPECT_EQ(v.dy0, 1e300);
  EXPECT_EQ(v.dy1, 1e300);
}

TEST(BesselJ01, OrderCodesChooseJ0J1OrTheDerivativeOfJ1) {
  const BesselJ01Values v = BesselJ01(3.0);
  EXPECT_EQ(BesselOrderValue(3.0, kBesselJ0), v.j0);
  EXPECT_EQ(BesselOrderValue(3.0, kBesselJ1), v.j1);
  EXPECT_EQ(BesselOrderValue(3.0, kBesselJ1Prime), v.dj1);
  EXPECT_EQ(BesselOrderValue(3.0, 3), 0.0);
  EXPECT_EQ(BesselOrderValue(3.0, -1), 0.0);
}

TEST(BesselZeroTables, HoldTheZerosRoundedToSinglePrecision) {
  struct Row {
    int code;
    int k;
    float zero;
  };
  const Row rows[] = {{kBesselJ0, 1, 2.4048254f},     {kBesselJ1, 1, 3.8317061f},     {kBesselJ1Prime, 1, 1.8411838f},
                      {kBesselJ0, 150, 470.45377f},   {kBesselJ1, 150, 472.02350f},   {kBesselJ1Prime, 150, 470.45163f},
                      {kBesselJ0, 151, 0.0f},         {kBesselJ1Prime, 152, 0.0f},    {kBesselJ0, 153, 0.0f},
                      {kBesselJ0, 0, 0.0f},           {3, 1, 0.0f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.code << " " << row.k);
    EXPECT_EQ(ZEROJ(row.k, row.code), static_cast<double>(row.zero));
  }
  // Every entry is a zero of its function to single precision (an error of half a float unit,
  // z 2^-24, moves the function by at most that times |B'| <= sqrt(2 / (pi z))), and they increase.
  for (int code = kBesselJ0; code <= kBesselJ1Prime; ++code) {
    for (int k = 1; k <= kBesselZeroCount; ++k) {
      const double z = ZEROJ(k, code);
      EXPECT_LT(std::abs(BesselOrderValue(z, code)), 5e-8 * std::sqrt(z)) << code << " " << k;
      if (k > 1) {
        EXPECT_GT(z, ZEROJ(k - 1, code));
      }
    }
  }
}

}  // namespace
}  // namespace orva
