/*
 * Checks BesselZeros against a table of reference zeros for J, Y and their derivatives, at whole
 * and fractional orders. Each table row names an order, a kind and how many zeros to ask for, and
 * lists those to compare, so a long run can be tested by a few entries. The first test walks the
 * table at full accuracy, allowing for the zero at 0 that the function counts for J'_0. The second
 * covers a loose accuracy, arguments that must be refused without touching the output, and a
 * request for no zeros.
 */
#include "forward/bessel_zeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

// Zeros of J_a, Y_a, J'_a and Y'_a from scipy.special, printed by make_bessel_zeros_reference.py
// (jn_zeros, yn_zeros, jnp_zeros, ynp_zeros for whole orders; brentq on jv, yv, jvp, yvp for the
// others). scipy counts no zero at 0 for J'_0.
struct ZeroRow {
  double order;
  int kind;  // 1 J, 2 Y, 3 J', 4 Y'
  // The number of zeros asked for, which can exceed the number listed: the row with 330 compares
  // only the 40th, 320th and 330th.
  int count;
  std::vector<std::pair<int, double>> zeros;  // 1-based index, zero
};

// The table is built at the first call and lives until the program ends, so the reference stays
// valid. Some rows check each other: J'_0 is -J_1, so their zeros agree, and those of J at order
// 0.5 are the multiples of pi.
const std::vector<ZeroRow>& scipyZeros() {
  static const std::vector<ZeroRow> rows = {
    {0, 1, 5, {{1, 2.404825557695773}, {2, 5.520078110286311}, {3, 8.653727912911013}, {4, 11.791534439014281}, {5, 14.930917708487787}}},
    {0, 2, 5, {{1, 0.8935769662791676}, {2, 3.957678419314858}, {3, 7.086051060301773}, {4, 10.222345043496418}, {5, 13.361097473872762}}},
    {0, 3, 5, {{1, 3.831705970207512}, {2, 7.015586669815619}, {3, 10.173468135062722}, {4, 13.323691936314223}, {5, 16.470630050877634}}},
    {0, 4, 5, {{1, 2.197141326031017}, {2, 5.429681040794136}, {3, 8.596005868331169}, {4, 11.749154830839881}, {5, 14.897442128336726}}},
    {1, 1, 5, {{1, 3.8317059702075125}, {2, 7.015586669815619}, {3, 10.173468135062722}, {4, 13.323691936314223}, {5, 16.470630050877634}}},
    {1, 4, 5, {{1, 3.6830228565851773}, {2, 6.9414999536541755}, {3, 10.123404655436614}, {4, 13.285758156782855}, {5, 16.44005800729328}}},
    {7, 1, 5, {{1, 11.086370019245084}, {2, 14.821268727013171}, {3, 18.28758283248173}, {4, 21.6415410198484}, {5, 24.934927887673023}}},
    {7, 2, 5, {{1, 8.91960573487379}, {2, 13.007711435388314}, {3, 16.573915129085336}, {4, 19.974342312352427}, {5, 23.29397258559665}}},
    {7, 3, 5, {{1, 8.577836489714073}, {2, 12.932386237089576}, {3, 16.529365884366943}, {4, 19.94185336652734}, {5, 23.26805292645757}}},
    {7, 4, 5, {{1, 10.965152105242975}, {2, 14.765687379508913}, {3, 18.250123150217554}, {4, 21.61275005338462}, {5, 24.91131060081357}}},
    {0.5, 1, 5, {{1, 3.1415926535897927}, {2, 6.283185307179587}, {3, 9.424777960769381}, {4, 12.566370614359174}, {5, 15.70796326794897}}},
    {2.5, 2, 5, {{1, 3.9595279165010955}, {2, 7.451610064214504}, {3, 10.715647375791512}, {4, 13.921686012308781}, {5, 17.10335911720874}}},
    {2.5, 3, 5, {{1, 3.6327973198317696}, {2, 7.367008971566913}, {3, 10.663561390482004}, {4, 13.883369775209742}, {5, 17.07284883268167}}},
    {12.3, 1, 4, {{1, 17.029723958783958}, {2, 21.140566735421945}, {3, 24.858833856331593}, {4, 28.400838080272756}}},
    {12.3, 4, 4, {{1, 16.905553953916137}, {2, 21.086873610044364}, {3, 24.823652535433713}, {4, 28.374198170915562}}},
    {0.25, 3, 4, {{1, 0.7690615528602313}, {2, 4.225157861799184}, {3, 7.406752522657447}, {4, 10.564532703849773}}},
    {0, 1, 330, {{40, 124.87930891323295}, {320, 1004.5243754222724}, {330, 1035.9402981845}}},
    {3, 2, 60, {{60, 190.82882725580708}}},
    {30, 1, 3, {{1, 36.09833695674772}, {2, 41.09277866315343}, {3, 45.45266628755661}}},
  };
  return rows;
}

// Both sides are double precision: scipy's to a few units of the last place, brentq's to 1e-15.
constexpr double kAccuracy = 1e-13;  // relative

TEST(BesselZeros, AgreeWithScipysZerosForWholeAndFractionalOrders) {
  for (const ZeroRow& row : scipyZeros()) {
    SCOPED_TRACE("order " + std::to_string(row.order) + ", kind " + std::to_string(row.kind));
    // J'_0's first zero is 0 here: the others follow one place later.
    const int atZero = row.order == 0.0 && row.kind == 3 ? 1 : 0;
    // The fill of -1 cannot pass for a zero, so a place left unwritten fails the comparison. J'_0
    // needs one place more, 6 for its 5 listed zeros.
    std::vector<double> z(static_cast<std::size_t>(row.count + atZero), -1.0);
    // The cast needs the numbers of the kinds in the table to match the values of BesselZeroKind.
    ASSERT_TRUE(BesselZeros(row.order, row.count + atZero, static_cast<BesselZeroKind>(row.kind), 1e-15, z));
    if (atZero == 1) {
      EXPECT_EQ(z[0], 0.0);
    }
    for (const auto& [index, expected] : row.zeros) {
      // The listed index counts from 1 and the vector from 0: for J'_0 the zero with index 1,
      // 3.8317, is at z[1 - 1 + 1]. The tolerance grows with the zero, to about 1e-10 at 1035.94.
      EXPECT_NEAR(z[static_cast<std::size_t>(index - 1 + atZero)], expected, kAccuracy * expected) << "zero " << index;
    }
  }
}

TEST(BesselZeros, ALooseAccuracyStillFindsEachZeroAndBadArgumentsAreRefused) {
  std::vector<double> z(3, -1.0);
  ASSERT_TRUE(BesselZeros(0.0, 3, BesselZeroKind::J, 1e-6, z));
  // The third zero of J_0 may be off by ten times the accuracy asked for, but not by so much that
  // a neighbouring zero, about 3 away, would pass.
  EXPECT_NEAR(z[2], 8.653727912911013, 1e-5);
  struct Row {
    std::string name;
    double order;
    int n;
    std::size_t room;
  };
  // Each row spoils one argument and leaves the others valid, so a refusal can be traced to it. In
  // the last row four zeros are asked for with room for three.
  const Row refused[] = {
      {"negative order", -0.5, 3, 3},
      {"order not a number", std::numeric_limits<double>::quiet_NaN(), 3, 3},
      {"order above the highest", kBesselZerosHighestOrder + 1.0, 3, 3},
      {"negative count", 1.0, -1, 3},
      {"no room for the zeros", 1.0, 4, 3},
  };
  for (const Row& row : refused) {
    std::vector<double> out(row.room, -1.0);
    EXPECT_FALSE(BesselZeros(row.order, row.n, BesselZeroKind::J, 1e-12, out)) << row.name;
    EXPECT_EQ(out[0], -1.0) << row.name << ": nothing written";
  }
  // A count of 0 is valid, unlike -1, and an empty output is then large enough.
  EXPECT_TRUE(BesselZeros(2.0, 0, BesselZeroKind::Y, 1e-12, {})) << "no zeros asked, none given";
}

}  // namespace
}  // namespace orva
