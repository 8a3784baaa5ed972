/*
 * Checks the Kelvin functions, their products and the rotated-argument Bessel functions against
 * tabulated numbers, against identities that need no table, and against themselves across each
 * change of method. Three reference tables feed the parameterized suites, where a row carries its
 * argument, its expected values and, in two of the tables, its own tolerance. The plain tests
 * cover what a table cannot: agreement on both sides of a switch point, how many results are
 * written, and what rejected input gives. Tolerances follow the accuracy of the method that serves
 * the argument, so moving a switch point means revisiting both the rows and their bounds.
 */
#include "forward/kelvin_functions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/row_name.h"

namespace orva {
namespace {

using KelvinArray = std::array<double, kKelvinCount>;

// Reference values: the tabulated Kelvin functions (Abramowitz and Stegun table 9.12 for order 0 up
// to x = 5), here to 17 digits from an arbitrary-precision evaluation that reproduces the table.
struct KelvinRow {
  // Spelled with letters, digits and underscores, since GoogleTest accepts nothing else in the
  // name of a parameterized test; hence 0.5 becomes 0_5.
  std::string name;
  double x;
  // Slot i is compared with slot i of the routine's output, so this order has to stay that of the
  // index constants.
  KelvinArray expected;  // ber, bei, ker, kei, ber1, bei1, ker1, kei1
  double tolerance;      // relative, on the largest of the eight magnitudes of each order
};

// The power series are summed to terms of 5e-15: the published ten digits must be met.
constexpr double kPublishedAccuracy = 1e-9;
// The asymptotic expansions are truncated near their smallest term, about e^(-2x) relative.
constexpr double kAsymptoticAtEight = 2e-7;
// At x = 10, e^(-2x) is about 2e-9, so this bound leaves a factor of about five.
constexpr double kAsymptoticAtTen = 1e-8;
// At x = 20, e^(-2x) is about 4e-18, below double rounding, so truncation no longer sets the
// limit.
constexpr double kAsymptoticFarOut = 1e-12;

// The table is built on the first call, so it is ready whenever the suite registration below asks
// for it. The arguments sit on both sides of 8, where the routine changes from power series to
// asymptotic expansion, and each row's tolerance has to match its side.
const std::vector<KelvinRow>& kelvinRows() {
  static const std::vector<KelvinRow> rows = {
      {"x_0_5", 0.5,
       {0.99902346399083826, 0.062493218382199459, 0.85590587211863421, -0.6715816950943676, -0.18224312375511214,
        0.17119517971701534, -1.5224034065320901, -1.0511820854125227},
       kPublishedAccuracy},
      {"x_1", 1.0,
       {0.98438178121308688, 0.24956604003665972, 0.28670620872831605, -0.4949946365187199, -0.39586826101971139,
        0.30755663137553655, -0.74032227684198271, -0.24199596642973821},
       kPublishedAccuracy},
      {"x_2", 2.0,
       {0.75173418271380823, 0.97229162730666121, -0.041664513991509532, -0.20240006776470429, -0.99707765192642853,
        0.29977543700203351, -0.23080592951812296, 0.080049397807066735},
       kPublishedAccuracy},
      {"x_3", 3.0,
       {-0.22138024959869389, 1.9375867852660428, -0.067029233303798698, -0.051121884045986781, -1.7326442211284809,
        -0.48745417701607078, -0.049898307787514913, 0.080270222523922194},
       kPublishedAccuracy},
      {"x_4", 4.0,
       {-2.5634165572585798, 2.2926903226992998, -0.036178847899547611, 0.0021983992949725199, -1.8692484590318993,
        -2.563821688561078, 0.0053512964602774479, 0.039166010769171331},
       kPublishedAccuracy},
      {"x_5", 5.0,
       {-6.2300824786663577, 0.11603438155020038, -0.011511727199490662, 0.01118758650986964, 0.3597766667766728,
        -5.7979079017926252, 0.012737390484218567, 0.011577754393252467},
       kPublishedAccuracy},
      {"x_7_5_near_the_switch", 7.5,
       {5.4549621843843604, -29.115711867167969, 0.0018598880551383599, 0.0012668678638891657, 27.482218723083895,
        6.6429309031283788, 0.0012424690073401913, -0.0020044294718334603},
       kPublishedAccuracy},
      {"x_8_asymptotic_from_the_switch_on", 8.0,
       {20.973955610730256, -35.016725164881512, 0.0014858340685189625, 0.00036958395612595959, 32.506861295691418,
        21.673535103011481, 0.00032285704780772092, -0.0015669747999600444},
       kAsymptoticAtEight},
      {"x_10", 10.0,
       {138.84046594163265, 56.370458553906638, 0.00012946633021480612, -0.0003075245690881442, -59.477610426263329,
        131.87863917568693, -0.0003228018625896036, -0.00012351960231180191},
       kAsymptoticAtTen},
      {"x_20", 20.0,
       {47489.37026506176, 114775.19736006622, -7.7152331098609615e-8, -1.8589415111194372e-7, -113602.51898665045,
        44584.37470400382, -1.8783787318216384e-7, 8.1745562794305805e-8},
       kAsymptoticFarOut},
  };
  return rows;
}

// An empty fixture: it only ties the row type to the suite, and the test body reads its row
// through GetParam.
class KelvinValues : public ::testing::TestWithParam<KelvinRow> {};

// ber and bei grow like e^(x/sqrt2) while ker and kei shrink like e^(-x/sqrt2): each pair is
// compared relative to its own size.
double pairScale(double a, double b) { return std::max(std::abs(a), std::abs(b)); }

TEST_P(KelvinValues, AllEightFunctionsAgreeWithTheReferenceValues) {
  const KelvinRow& row = GetParam();
  KelvinArray out{};
  KelvinFunctions(row.x, kKelvinCount, out);
  // Each constant names the first function of a pair whose partner fills the next slot, so these
  // four starts cover all eight results.
  for (int first : {kBer0, kKer0, kBer1, kKer1}) {
    const auto a = static_cast<std::size_t>(first);
    // A function near a zero crossing is judged by its partner's size. At x = 5, bei is 0.116 but
    // ber is -6.23, so both are allowed 1e-9 * 6.23, about 6e-9; a bound relative to bei alone
    // would be some fifty times tighter.
    const double scale = pairScale(row.expected[a], row.expected[a + 1]);
    EXPECT_NEAR(out[a], row.expected[a], row.tolerance * scale) << "function " << first;
    EXPECT_NEAR(out[a + 1], row.expected[a + 1], row.tolerance * scale) << "function " << first + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(PublishedAndReferenceValues, KelvinValues, ::testing::ValuesIn(kelvinRows()),
                         testing_support::rowName<KelvinRow>);

// The two arguments are neighbouring doubles, so the functions themselves barely change between
// them and a visible difference comes from the change of method. The scale is taken from the
// series, the more accurate side.
TEST(KelvinFunctions, SeriesAndAsymptoticExpansionsAgreeAtTheSwitch) {
  constexpr double kSwitchAgreement = 2e-7;  // relative: the asymptotic branch's truncation at x = 8
  KelvinArray series{}, asymptotic{};
  // Steps downward because 8.0 itself already takes the asymptotic branch.
  KelvinFunctions(std::nextafter(8.0, 0.0), kKelvinCount, series);
  KelvinFunctions(8.0, kKelvinCount, asymptotic);
  for (int first : {kBer0, kKer0, kBer1, kKer1}) {
    const auto a = static_cast<std::size_t>(first);
    const double scale = pairScale(series[a], series[a + 1]);
    EXPECT_NEAR(asymptotic[a], series[a], kSwitchAgreement * scale);
    EXPECT_NEAR(asymptotic[a + 1], series[a + 1], kSwitchAgreement * scale);
  }
}

TEST(KelvinFunctions, WritesOnlyTheFirstNResults) {
  // A value far from the results expected here, so a slot that still holds it was not written.
  constexpr double kUntouched = -999.0;
  KelvinArray out{};
  out.fill(kUntouched);
  // A count of 4 ends after kei, which leaves the four order-1 slots to be checked as unwritten.
  KelvinFunctions(1.0, 4, out);
  EXPECT_NEAR(out[kBer0], 0.98438178121308688, 1e-12);
  EXPECT_NEAR(out[kKei0], -0.4949946365187199, 1e-12);
  for (int i = kBer1; i < kKelvinCount; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], kUntouched);

  // Refilled so that results of the first call cannot pass for output of the second.
  out.fill(kUntouched);
  KelvinFunctions(12.0, 2, out);  // the asymptotic branch too
  EXPECT_NE(out[kBei0], kUntouched);
  for (int i = kKer0; i < kKelvinCount; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], kUntouched);
}

// The counts 0 and 9 lie just outside the accepted range. The output must stay as the caller left
// it, which is why it is filled beforehand and all eight slots are read back.
TEST(KelvinFunctions, WritesNothingForACountOutsideOneToEightOrANonPositiveArgument) {
  struct Case {
    double x;
    int n;
  };
  // NaN compares false with every number, so a guard written as x <= 0 would let it through; this
  // case requires it to be rejected like zero and negative arguments.
  for (const Case c : {Case{1.0, 0}, Case{1.0, 9}, Case{0.0, 8}, Case{-1.0, 8}, Case{std::nan(""), 8}}) {
    KelvinArray out{};
    out.fill(7.0);
    KelvinFunctions(c.x, c.n, out);
    for (double v : out) EXPECT_EQ(v, 7.0) << "x " << c.x << " n " << c.n;
  }
}

// Products of Bessel functions of z = x e^(i pi/4), from an arbitrary-precision evaluation.
struct ProductRow {
  std::string name;
  double x;
  // The combination is 4 I1K1 - z (I0K1 - I1K0). At x = 1, 4 I1K1 is 1.46999 - 0.52757i and the z
  // term is 0.54339 - 0.34703i, which leaves 0.92660 - 0.18054i as in the table.
  std::complex<double> i0k0, i1k1, i0k1, i1k0, combination;
};

// The products are returned in single precision.
constexpr double kSinglePrecision = 2e-6;

// The arguments are spread over the three ways of computing: Kelvin power series below 8, Kelvin
// asymptotics from 8 to 10, and the product series above 10.
const std::vector<ProductRow>& productRows() {
  static const std::vector<ProductRow> rows = {
      {"small_argument", 0.05, {3.11264317646, -0.780883124054}, {0.499510667242, -0.00210134622834},
       {14.0732942802, -14.1833341931}, {0.0688413435573, 0.0411985693683}, {0.999997308277, -0.000624388050277}},
      {"x_1", 1.0, {0.405762219708, -0.415711568821}, {0.367497556569, -0.131892503193},
       {0.422975719463, -0.668365786503}, {0.284131061724, -0.0387409946838}, {0.92660026736, -0.180536051894}},
      {"x_3", 3.0, {0.113892035365, -0.118557581226}, {0.125584069891, -0.114756598628},
       {0.114452543674, -0.14448402258}, {0.121249716722, -0.0912182378154}, {0.403761468193, -0.331613620209}},
      {"x_9_asymptotic_Kelvin_functions", 9.0, {0.0392220426942, -0.0393429042928},
       {0.0394674127292, -0.0391041382678}, {0.0392696021719, -0.0423695449296},
       {0.03929781796, -0.0361978752022}, {0.118772949453, -0.116960723256}},
      {"x_12_product_series", 12.0, {0.029436917472, -0.0294880474343}, {0.0295399936031, -0.0293865710331},
       {0.0294582642462, -0.0311988049216}, {0.0294673008527, -0.0277267601773},
       {0.0887753759623, -0.0880083293847}},
      {"x_30_product_series", 30.0, {0.0117834731475, -0.0117867467544}, {0.0117900285735, -0.0117802076957},
       {0.011784997282, -0.0120628904359}, {0.0117852287576, -0.0115073356036},
       {0.0353799269569, -0.0353308227667}},
  };
  return rows;
}

// Both parts share one allowance taken from the modulus, so a small part is not held to its own
// size. For I1K1 at x = 0.05 the allowance is about 1e-6, some 5e-4 of the imaginary part. An
// expected value of zero would demand an exact match.
void expectComplexNear(std::complex<float> actual, std::complex<double> expected, double relative,
                       const char* what) {
  const double allowed = relative * std::abs(expected);
  EXPECT_NEAR(actual.real(), expected.real(), allowed) << what;
  EXPECT_NEAR(actual.imag(), expected.imag(), allowed) << what;
}

class KelvinProductValues : public ::testing::TestWithParam<ProductRow> {};

// Calls the routine with x itself, in double precision; the label passed with each product tells
// which one failed.
TEST_P(KelvinProductValues, AllFiveProductsAgreeWithTheReferenceValues) {
  const ProductRow& row = GetParam();
  KelvinProducts p{};
  KelvinCsmt(row.x, p);
  expectComplexNear(p.i0k0, row.i0k0, kSinglePrecision, "I0K0");
  expectComplexNear(p.i1k1, row.i1k1, kSinglePrecision, "I1K1");
  expectComplexNear(p.i0k1, row.i0k1, kSinglePrecision, "I0K1");
  expectComplexNear(p.i1k0, row.i1k0, kSinglePrecision, "I1K0");
  expectComplexNear(p.combination, row.combination, kSinglePrecision, "4 I1K1 - z (I0K1 - I1K0)");
}

// Multiplying by root two undoes the routine's own division, so the same rows serve again: the row
// x = 1 passes 1.41421. Rounding that argument to float shifts it by at most about 6e-8 relative,
// well inside the tolerance.
TEST_P(KelvinProductValues, TheScaledFormTakesItsArgumentDividedByRootTwo) {
  const ProductRow& row = GetParam();
  KelvinProducts p{};
  KelvinCsmtScaled(static_cast<float>(row.x * std::numbers::sqrt2), p);
  expectComplexNear(p.i1k1, row.i1k1, kSinglePrecision, "I1K1");
  expectComplexNear(p.combination, row.combination, kSinglePrecision, "combination");
}

INSTANTIATE_TEST_SUITE_P(ReferenceValues, KelvinProductValues, ::testing::ValuesIn(productRows()),
                         testing_support::rowName<ProductRow>);

// This identity holds for every z, so it reaches arguments the table lacks, from 0.01 to 200, and
// brackets the changes of method at 8 and 10. Errors of opposite sign in the two products would
// cancel in the sum, so it complements the table rather than replacing it.
TEST(KelvinCsmt, TheWronskianI0K1PlusI1K0EqualsOneOverZOnBothSidesOfTen) {
  for (double x : {0.01, 0.5, 2.0, 7.99, 8.0, 9.999, 10.001, 25.0, 200.0}) {
    KelvinProducts p{};
    KelvinCsmt(x, p);
    // With z = x (1 + i) / sqrt2, the inverse is (1 - i) / (x sqrt2).
    const std::complex<double> inverseZ = std::complex<double>(1, -1) / (x * std::numbers::sqrt2);
    expectComplexNear(p.i0k1 + p.i1k0, inverseZ, kSinglePrecision, "I0K1 + I1K0");
  }
}

TEST(KelvinCsmt, KelvinFunctionAndProductSeriesBranchesMeetAtTen) {
  constexpr double kBranchAgreement = 3e-6;  // single precision
  // The product series stops once S = 2z (I0K1 - I1K0) changes by 1e-6, so the combination, which
  // holds S/2, is good to about 1e-6 absolute: 1e-5 of its size at x = 10.
  constexpr double kCombinationAgreement = 1e-5;
  KelvinProducts below{}, above{};
  KelvinCsmt(10.0, below);
  // Steps upward because 10.0 itself still belongs to the Kelvin-function branch; the product
  // series starts with the next double.
  KelvinCsmt(std::nextafter(10.0, 11.0), above);
  expectComplexNear(above.i0k0, below.i0k0, kBranchAgreement, "I0K0");
  expectComplexNear(above.i1k1, below.i1k1, kBranchAgreement, "I1K1");
  expectComplexNear(above.combination, below.combination, kCombinationAgreement, "combination");
}

// I0, K0, I1, K1 of z = x e^(i pi/4) from an arbitrary-precision evaluation.
struct BesselRow {
  // As in the other tables, the name keeps to characters GoogleTest accepts, so 7.9 is written
  // 7_9.
  std::string name;
  float x;
  std::array<std::complex<double>, 4> expected;  // I0, K0, I1, K1
  double tolerance;                              // relative to each value's modulus
};

// The A&S 9.11 polynomials are good to 1e-9 .. 8e-8 absolute; with single-precision results.
constexpr double kPolynomialAccuracy = 3e-6;
// Six correction terms of the large-argument expansions: the seventh term is about 1e-5 of the
// sum at |z| = 9 and 5e-8 at |z| = 15.
constexpr double kExpansionAccuracyAtNine = 2e-5;
// Serves the row at x = 15 and the checks at x = 30, where the neglected term is far below
// single-precision rounding.
constexpr double kExpansionAccuracyFarOut = 2e-6;

// These values follow from the Kelvin functions of the first table. At x = 1, I1 = bei1 - i ber1
// gives 0.30756 + 0.39587i, and K1 = -kei1 + i ker1 gives 0.24200 - 0.74032i. The first three rows
// lie below the switch at 8, the last two above it.
const std::vector<BesselRow>& besselRows() {
  static const std::vector<BesselRow> rows = {
      {"x_1_polynomials", 1.0f,
       {{{0.984381781213, 0.249566040037},
         {0.286706208728, -0.494994636519},
         {0.307556631376, 0.39586826102},
         {0.24199596643, -0.740322276842}}},
       kPolynomialAccuracy},
      {"x_3_polynomials", 3.0f,
       {{{-0.221380249599, 1.93758678527},
         {-0.0670292333038, -0.051121884046},
         {-0.487454177016, 1.73264422113},
         {-0.0802702225239, -0.0498983077875}}},
       kPolynomialAccuracy},
      {"x_7_9_polynomials", 7.9f,
       {{{17.2931276453, -34.1468339886},
         {0.00157227482036, 0.00051166377071},
         {18.1258374175, -31.8163060821},
         {0.00166438571237, 0.000467003881325}}},
       1e-4},  // K at 7.9 is 1.6e-3: the polynomials' 1e-8 absolute error is 1e-5 relative there
      {"x_9_expansions", 9.0f,
       {{{73.9357298576, -24.7127831687},
         {0.000637164191121, -0.000319152916191},
         {72.0542909032, -20.7192091463},
         {0.000650050533619, -0.000355781799872}}},
       kExpansionAccuracyAtNine},
      {"x_15_expansions", 15.0f,
       {{{-2967.25453464, -2952.70788734},
         {-1.51434720735e-8, 7.96289439838e-6},
         {-2826.09360426, -2954.86529135},
         {1.67969487368e-7, 8.15074977762e-6}}},
       kExpansionAccuracyFarOut},
  };
  return rows;
}

class RotatedBesselValues : public ::testing::TestWithParam<BesselRow> {};

// Both routines must meet the same references, which works because the largest x here is 15: x /
// sqrt2 is then 10.6, well short of the cut beyond which CsmtKernel drops K0 and K1.
TEST_P(RotatedBesselValues, BesselAsymAndCsmtKernelGiveTheFourFunctions) {
  const BesselRow& row = GetParam();
  const char* names[] = {"I0", "K0", "I1", "K1"};
  for (int code = kI0; code <= kK1; ++code) {
    // The codes run from 1 to 4 while the arrays start at 0, so code 1 (I0) reads slot 0 and code
    // 4 (K1) slot 3.
    const auto k = static_cast<std::size_t>(code - 1);
    expectComplexNear(BesselAsym(row.x, code), row.expected[k], row.tolerance, names[k]);
    expectComplexNear(CsmtKernel(row.x, code), row.expected[k], row.tolerance, names[k]);
  }
}

INSTANTIATE_TEST_SUITE_P(ReferenceValues, RotatedBesselValues, ::testing::ValuesIn(besselRows()),
                         testing_support::rowName<BesselRow>);

TEST(RotatedBessel, OnlyTheControlledSourceKernelDropsTheSmallExponentialFarOut) {
  const float x = 30.0f;  // x / sqrt2 = 21.2, beyond the cut at 21
  EXPECT_EQ(CsmtKernel(x, kK0), std::complex<float>(0, 0));
  EXPECT_EQ(CsmtKernel(x, kK1), std::complex<float>(0, 0));
  // K0 is only about 1.4e-10 in modulus here, so the allowance is near 3e-16. A fixed absolute
  // tolerance would accept zero and miss the difference between the two routines.
  expectComplexNear(BesselAsym(x, kK0), {-1.2938269376e-10, -5.28999660663e-11}, kExpansionAccuracyFarOut, "K0");
  expectComplexNear(CsmtKernel(x, kI0), {-46117602.578, 109955713.183}, kExpansionAccuracyFarOut, "I0");
}

TEST(RotatedBessel, TheRelationsToTheKelvinFunctionsHoldOnBothBranches) {
  for (float x : {0.7f, 4.0f, 12.0f}) {
    KelvinArray f{};
    KelvinFunctions(x, kKelvinCount, f);
    // The bound for x = 9 also covers 12, since the neglected term of the expansion shrinks as the
    // argument grows.
    const double tolerance = x > 8 ? kExpansionAccuracyAtNine : kPolynomialAccuracy;
    // The order-1 functions change places and sign under the rotation, so real and imaginary parts
    // come from different slots; swapping the two or losing a sign fails here.
    expectComplexNear(BesselAsym(x, kI1), {f[kBei1], -f[kBer1]}, tolerance, "I1 = bei1 - i ber1");
    expectComplexNear(BesselAsym(x, kK1), {-f[kKei1], f[kKer1]}, tolerance, "K1 = -kei1 + i ker1");
  }
}

TEST(RotatedBessel, PolynomialsAndExpansionsMeetAtEight) {
  // At x = 8 the polynomials and the six-term expansions (about 1e-6 relative at |z| = 8) give the
  // same functions; the derivative polynomials are good to 8e-8 absolute, 5e-5 of K1 there.
  constexpr double kSwitchAgreement = 1e-4;
  // For these routines 8 itself is on the polynomial side, unlike in KelvinFunctions, so the step
  // goes up. The next float is about 1e-6 away, which changes the functions by about that much
  // relative, far below the tolerance.
  const float above = std::nextafter(8.0f, 9.0f);
  for (int code = kI0; code <= kK1; ++code) {
    const std::complex<float> at = CsmtKernel(8.0f, code);
    expectComplexNear(CsmtKernel(above, code), std::complex<double>(at), kSwitchAgreement, "code");
  }
}

// The codes 0 and 5 are the neighbours of the valid range 1 to 4. Zero here marks rejected input
// and is not a limit value: mathematically I0 is 1 at a zero argument.
TEST(RotatedBessel, AnUnknownCodeOrNonPositiveArgumentGivesZero) {
  EXPECT_EQ(BesselAsym(1.0f, 0), std::complex<float>(0, 0));
  EXPECT_EQ(BesselAsym(1.0f, 5), std::complex<float>(0, 0));
  EXPECT_EQ(CsmtKernel(0.0f, kI0), std::complex<float>(0, 0));
}

}  // namespace
}  // namespace orva
