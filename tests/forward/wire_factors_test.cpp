/*
 * Checks the factor F and equivalent distance R computed for a straight wire against a numerical
 * integral along it, so the expected values do not rest on the closed form under test. The first
 * tests take one wire at a time, both in the general case and where the plain distance applies.
 * The table tests then use those single-wire results as their reference: entries appended whole or
 * in two pieces must match them. They also check that a table without enough room refuses the wire
 * and keeps its count.
 */
#include "forward/wire_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orva {
namespace {

constexpr double kFactorScale = 1.047198e-9;  // pi/3 1e-9

// integral from x1 to x2 of (x^2 + c^2)^(-5/2) dx by composite Gauss-Legendre (10 points per
// panel, 400 panels): independent of the closed form the program uses.
double quadratureOfInverseFifthPower(double x1, double x2, double c) {
  // Positive half of the rule on [-1, 1]; the sign loop supplies the mirrored nodes. The five
  // weights add up to 1, so both signs give 2, and width / 2 scales that to the panel.
  static const double nodes[] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244,
                                 0.8650633666889845, 0.9739065285171717};
  static const double weights[] = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
                                   0.1494513491505806, 0.0666713443086881};
  constexpr int kPanels = 400;
  const double width = (x2 - x1) / kPanels;
  double sum = 0.0;
  for (int p = 0; p < kPanels; ++p) {
    const double middle = x1 + (p + 0.5) * width;
    for (int i = 0; i < 5; ++i) {
      for (double sign : {-1.0, 1.0}) {
        const double x = middle + sign * nodes[i] * width / 2;
        sum += weights[i] * width / 2 * std::pow(x * x + c * c, -2.5);
      }
    }
  }
  return sum;
}

// A wire of length L and the receiver's offset from its midpoint, along and across the wire. The
// sign of across tells the two sides apart.
struct WireCase {
  std::string name;
  float L, along, across;
};

TEST(WireRhoA, EquivalentDistanceMatchesTheWiresInverseFifthPowerSum) {
  const WireCase rows[] = {
      {"side of a 100 m square loop seen from its centre", 100.0f, 0.0f, 50.0f},
      {"the opposite side", 100.0f, 0.0f, -50.0f},
      {"receiver beside one end", 200.0f, 90.0f, 20.0f},
      {"receiver off the wire's end", 50.0f, 80.0f, 10.0f},
      {"long wire, near receiver", 1000.0f, -100.0f, 5.0f},
  };
  for (const WireCase& row : rows) {
    SCOPED_TRACE(row.name);
    float F = 0, R = 0;
    WireRhoA(row.L, row.along, row.across, F, R);
    const double length = row.L, along = row.along, across = row.across;
    // With L = 200 and along = 90 the limits are -10 and 190. The integrand takes across squared,
    // so the side of the wire cannot change the integral.
    const double integral = quadratureOfInverseFifthPower(along - length / 2, along + length / 2, across);
    const double r5 = std::pow(static_cast<double>(R), 5);
    EXPECT_NEAR(length / r5, integral, 1e-6 * integral) << "L / R^5";
    // F is negative for a negative across, so the tolerance needs its absolute value.
    EXPECT_NEAR(F, length / 2 * across / (r5 * kFactorScale), 1e-6 * std::abs(static_cast<double>(F)));
    EXPECT_EQ(std::signbit(F), std::signbit(row.across));
  }
}

TEST(WireRhoA, PointLikeWiresTakeThePlainDistance) {
  const WireCase rows[] = {
      {"receiver on the wire's line", 100.0f, 120.0f, 0.0f},
      {"receiver almost on the wire's line", 100.0f, 200.0f, 0.2f},
      {"short wire far away", 1.0f, 120.0f, 160.0f},
      {"no wire", 0.0f, 30.0f, 40.0f},
  };
  for (const WireCase& row : rows) {
    SCOPED_TRACE(row.name);
    float F = 0, R = 0;
    WireRhoA(row.L, row.along, row.across, F, R);
    EXPECT_FLOAT_EQ(R, std::hypot(row.along, row.across));
    // WireDistance takes the length last, unlike WireRhoA, and must agree to the bit here. The row
    // without a wire gives 50 from offsets 30 and 40.
    EXPECT_EQ(WireDistance(row.along, row.across, row.L), R);
  }
  // Starting from -1 shows that the call itself writes both zeros.
  float F = -1, R = -1;
  WireRhoA(100.0f, 0.0f, 0.0f, F, R);
  EXPECT_EQ(F, 0.0f) << "on the wire's line the wire adds nothing, even at its midpoint";
  EXPECT_EQ(R, 0.0f);
}

TEST(WireRhoA2, AppendsEntriesUntilTheTableIsFull) {
  WireTable table;
  float F = 0, R = 0;
  WireRhoA(100.0f, 0.0f, 50.0f, F, R);
  for (int i = 0; i < kWireTableCapacity; ++i) ASSERT_TRUE(WireRhoA2(100.0f, 0.0f, 50.0f, table));
  EXPECT_EQ(table.N, kWireTableCapacity);
  EXPECT_EQ(table.W[0], F);
  EXPECT_EQ(table.D[kWireTableCapacity - 1], R);
  EXPECT_FALSE(WireRhoA2(100.0f, 0.0f, 50.0f, table));
  EXPECT_EQ(table.N, kWireTableCapacity);
}

// Each of the two entries is WireRhoA of its piece (the first third from the end at along - L/2,
// then the other two thirds), and the pieces' late-time sums L_i / R_i^5 add up to the wire's.
TEST(WireRhoA3, AppendsTheThirdAndTheTwoThirdsOfTheWireAsTwoEntries) {
  const WireCase rows[] = {
      {"side of a 100 m square loop seen from its centre", 100.0f, 0.0f, 50.0f},
      {"receiver beside one end", 200.0f, 90.0f, 20.0f},
      {"receiver off the wire's end, the other side", 60.0f, -80.0f, -10.0f},
      {"long wire, near receiver", 1000.0f, -100.0f, 5.0f},
  };
  for (const WireCase& row : rows) {
    SCOPED_TRACE(row.name);
    WireTable table;
    table.N = 3;  // appended after what the table holds
    ASSERT_TRUE(WireRhoA3(row.L, row.along, row.across, table));
    ASSERT_EQ(table.N, 5);
    float F1 = 0, R1 = 0, F2 = 0, R2 = 0, F = 0, R = 0;
    // The pieces are centred L/3 above and L/6 below along. For L = 60 and along = -80 they are 20
    // long about -60 and 40 long about -90, meeting at -70.
    WireRhoA(row.L / 3, row.along + row.L / 3, row.across, F1, R1);
    WireRhoA(2 * row.L / 3, row.along - row.L / 6, row.across, F2, R2);
    const double along = row.along, across = row.across;
    // The pieces' geometry is formed in double precision, the test's in single.
    constexpr float kPieceAccuracy = 1e-5f;  // relative
    EXPECT_NEAR(table.W[3], F1, kPieceAccuracy * std::abs(F1));
    EXPECT_NEAR(table.D[3], R1, kPieceAccuracy * R1);
    EXPECT_NEAR(table.W[4], F2, kPieceAccuracy * std::abs(F2));
    EXPECT_NEAR(table.D[4], R2, kPieceAccuracy * R2);
    WireRhoA(row.L, row.along, row.across, F, R);
    const double length = row.L;
    // The integral is additive over the pieces, so their length / R^5 terms must sum to the whole
    // wire's.
    const double pieces = length / 3 / std::pow(double{table.D[3]}, 5) + 2 * length / 3 / std::pow(double{table.D[4]}, 5);
    EXPECT_NEAR(pieces, length / std::pow(double{R}, 5), 1e-5 * pieces) << "the wire's late-time sum";
    const double integral = quadratureOfInverseFifthPower(along + length / 6, along + length / 2, across);
    EXPECT_NEAR(length / 3 / std::pow(double{table.D[3]}, 5), integral, 1e-5 * integral) << "the first third";
  }
  WireTable full;
  // One free entry is too few for two pieces, and the unchanged count shows that the first is not
  // appended alone.
  full.N = kWireTableCapacity - 1;
  EXPECT_FALSE(WireRhoA3(100.0f, 0.0f, 50.0f, full)) << "no room for both pieces";
  EXPECT_EQ(full.N, kWireTableCapacity - 1);
}

}  // namespace
}  // namespace orva
