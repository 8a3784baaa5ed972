#include "forward/hankel_quadrature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "forward/bessel_j01.h"
#include "forward/hankel_quadrature_tables.h"

namespace orva {
namespace {

using Complex = std::complex<double>;

// Each Patterson rule n integrates every polynomial up to degree 3 2^n - 1 exactly: checked on the
// even powers over [-1, 1] (the odd ones vanish by symmetry) to rounding.
TEST(PattersonRules, IntegratePolynomialsExactlyUpToTheirDegree) {
  for (int rule = 1; rule <= kPattersonRules; ++rule) {
    const int degree = 3 * (1 << rule) - 1;
    const double* w = kPattersonWeights.data() + pattersonWeightOffset(rule);
    const int pairs = pattersonPairs(rule);
    for (int power = 0; power <= degree; power += 2) {
      double sum = power == 0 ? w[pairs] : 0.0;
      for (int k = 1; k <= pairs; ++k) sum += 2.0 * w[k - 1] * std::pow(kPattersonNodes[static_cast<std::size_t>(k - 1)], power);
      EXPECT_NEAR(sum, 2.0 / (power + 1), 1e-14) << "rule " << rule << " power " << power;
    }
  }
  EXPECT_DOUBLE_EQ(kPattersonNodes[0], std::sqrt(0.6));
  EXPECT_DOUBLE_EQ(kPattersonWeights[0], 5.0 / 9.0);
  EXPECT_DOUBLE_EQ(kPattersonWeights[1], 8.0 / 9.0);
}

struct TransformCase {
  std::string name;
  int order;
  double rho;
  Complex (*kernel)(double lambda);
  double expected;
};

constexpr double kDepth = 0.5;  // z of the e^(-lambda z) pairs

Complex exponential(double lambda) { return std::exp(-lambda * kDepth); }
Complex lambdaExponential(double lambda) { return lambda * std::exp(-lambda * kDepth); }
Complex besselK0Kernel(double lambda) { return lambda / (lambda * lambda + 1.0); }
Complex constant(double) { return 1.0; }
Complex linear(double lambda) { return lambda; }
Complex quadratic(double lambda) { return lambda * lambda; }

// Closed forms (Gradshteyn and Ryzhik 6.611, 6.532; Watson 13.2): with R = sqrt(z^2 + rho^2),
//   int e^(-lz) J0 = 1/R,  int e^(-lz) J1 = (R - z)/(rho R),  int e^(-lz) J1' = 1/R - (R - z)/rho^2,
//   int l e^(-lz) J0 = z/R^3,  int l/(l^2 + 1) J0 = K0(rho);
// and kernels that grow, summed in the sense of Abel (the limit of the e^(-lz) forms as z -> 0):
//   int J1 = 1/rho,  int l J1 = 1/rho^2,  int l^2 J1' = -2/rho^3.
std::vector<TransformCase> transformCases() {
  std::vector<TransformCase> cases;
  for (const double rho : {1.0, 3.0}) {
    const double r = std::hypot(kDepth, rho);
    const std::string at = " at " + std::to_string(rho);
    cases.push_back({"exp J0" + at, kBesselJ0, rho, exponential, 1.0 / r});
    cases.push_back({"exp J1" + at, kBesselJ1, rho, exponential, (r - kDepth) / (rho * r)});
    cases.push_back({"exp J1'" + at, kBesselJ1Prime, rho, exponential, 1.0 / r - (r - kDepth) / (rho * rho)});
    cases.push_back({"l exp J0" + at, kBesselJ0, rho, lambdaExponential, kDepth / (r * r * r)});
    cases.push_back({"K0" + at, kBesselJ0, rho, besselK0Kernel, std::cyl_bessel_k(0.0, rho)});
    cases.push_back({"J1" + at, kBesselJ1, rho, constant, 1.0 / rho});
    cases.push_back({"l J1" + at, kBesselJ1, rho, linear, 1.0 / (rho * rho)});
    cases.push_back({"l^2 J1'" + at, kBesselJ1Prime, rho, quadratic, -2.0 / (rho * rho * rho)});
  }
  return cases;
}

TEST(BESAUT, ReproducesTransformsWithClosedForms) {
  for (const TransformCase& c : transformCases()) {
    SCOPED_TRACE(c.name);
    HankelQuadratureWork work;
    int ierr = -1;
    const Complex value = BESAUT(work, c.order, 1, 7, c.rho, c.kernel, 1e-9, 1e-15, 1, kStoreFresh, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(value.real(), c.expected, 1e-8 * std::abs(c.expected));
    EXPECT_EQ(value.imag(), 0.0);
    EXPECT_LE(work.intervalsStored, kQuadratureIntervals);
  }
}

TEST(BESAUT, ReachesTheK0IntegralOnlyThroughTheContinuedFraction) {
  // The interval integrals of lambda/(lambda^2 + 1) J0 alternate and decay like k^-1.5: their
  // partial sums after 100 intervals are still off by about the last term, the convergents are
  // not.
  HankelQuadratureWork work;
  int ierr = -1;
  const Complex value = BESAUT(work, kBesselJ0, 1, 7, 1.0, besselK0Kernel, 1e-7, 1e-12, 1, kStoreFresh, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(value.real(), 0.4210244382, 1e-7);
  Complex partialSum;
  double lastTerm = 0.0;
  for (int k = 1; k <= kQuadratureIntervals; ++k) {
    const double a = k == 1 ? 0.0 : ZEROJ(k - 1, kBesselJ0);
    const Complex term = BesQuad(work, 0, a, ZEROJ(k, kBesselJ0), 5, kStoreNone, kBesselJ0, 1.0, besselK0Kernel);
    partialSum += term;
    lastTerm = std::abs(term);
  }
  EXPECT_GT(std::abs(partialSum.real() - 0.4210244382), 0.1 * lastTerm);
  EXPECT_GT(std::abs(partialSum.real() - 0.4210244382), 1e-4);
}

TEST(HankelPade, AHigherRuleInReuseModeEvaluatesTheKernelOnlyAtItsNewNodes) {
  HankelQuadratureWork work;
  int ierr = -1;
  HankelPade(work, kBesselJ0, 1, 1.0, exponential, 1e-10, 1e-15, 1, {}, kStoreFresh, ierr);
  const long first = work.kernelEvaluations;
  const int firstIntervals = work.intervalCounter;
  EXPECT_EQ(first, 3L * firstIntervals);
  HankelPade(work, kBesselJ0, 2, 1.0, exponential, 1e-10, 1e-15, 1, {}, kStoreReuse, ierr);
  const int secondIntervals = work.intervalCounter;
  const long reused = std::min(firstIntervals, secondIntervals);
  EXPECT_EQ(work.kernelEvaluations - first, 4L * reused + 7L * (secondIntervals - reused));
  // Without reuse the same rule evaluates all seven nodes of every interval.
  const long before = work.kernelEvaluations;
  HankelPade(work, kBesselJ0, 2, 1.0, exponential, 1e-10, 1e-15, 1, {}, kStoreFresh, ierr);
  EXPECT_EQ(work.kernelEvaluations - before, 7L * work.intervalCounter);
}

TEST(HankelPade, EdgeCases) {
  HankelQuadratureWork work;
  int ierr = -1;
  // J1 at rho = 0 is exactly 0.
  EXPECT_EQ(HankelPade(work, kBesselJ1, 3, 0.0, exponential, 1e-6, 0.0, 1, {}, kStoreFresh, ierr), Complex());
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(work.kernelEvaluations, 0);
  // J0 and J1' at rho = 0 would need infinite intervals; a rule outside 1..7 has no nodes.
  for (const auto& [order, rule, rho] : {std::tuple{kBesselJ0, 3, 0.0}, std::tuple{kBesselJ1Prime, 3, -1.0},
                                         std::tuple{kBesselJ0, 0, 1.0}, std::tuple{kBesselJ0, 8, 1.0}}) {
    EXPECT_EQ(HankelPade(work, order, rule, rho, exponential, 1e-6, 0.0, 1, {}, kStoreFresh, ierr), Complex());
    EXPECT_EQ(ierr, 1);
  }
  // A first interval below the absolute tolerance ends the transform.
  const Complex tiny = HankelPade(work, kBesselJ0, 1, 1.0, [](double) { return Complex(1e-20); }, 1e-6, 1e-12, 1, {},
                                  kStoreFresh, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(work.intervalCounter, 1);
  EXPECT_NEAR(tiny.real(), 1.4703e-20, 0.01e-20);  // 1e-20 times the first lobe of J0
  // A kernel that gives no number never settles: 100 intervals, then the last estimate, ierr set.
  HankelPade(work, kBesselJ0, 2, 1.0, [](double) { return Complex(std::nan("")); }, 1e-6, 1e-12, 1, {}, kStoreFresh,
             ierr);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(work.intervalCounter, kQuadratureIntervals);
}

TEST(HankelPade, BreakpointsAndPiecesGiveTheSameTransform) {
  HankelQuadratureWork work;
  int ierr = -1;
  const double expected = 1.0 / std::hypot(kDepth, 2.0);
  const std::vector<double> breakpoints = {0.3, 1.7, 2.2};
  const Complex split = HankelPade(work, kBesselJ0, 4, 2.0, exponential, 1e-10, 1e-15, 3, breakpoints, kStoreFresh, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_NEAR(split.real(), expected, 1e-9);
  // A kernel that vanishes beyond the first breakpoint settles there.
  const Complex early = HankelPade(work, kBesselJ0, 4, 2.0, [](double l) { return Complex(l < 0.3 ? 1.0 : 0.0); },
                                   1e-6, 1e-12, 1, breakpoints, kStoreFresh, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(work.intervalCounter, 2);
  EXPECT_NEAR(early.real(), 0.29112065, 1e-7);  // the integral of J0(2 l) over [0, 0.3]
}

TEST(BESAUT, ReportsBoundsThatLeaveNoRuleAndRulesThatNeverAgree) {
  HankelQuadratureWork work;
  int ierr = -1;
  EXPECT_EQ(BESAUT(work, kBesselJ0, 5, 4, 1.0, exponential, 1e-6, 0.0, 1, kStoreFresh, ierr), Complex());
  EXPECT_EQ(ierr, 1);
  // Rules 1 and 2 cannot agree to 1e-14 on this kernel: the result of rule 2 with the flag.
  const Complex value = BESAUT(work, kBesselJ0, 1, 2, 1.0, besselK0Kernel, 1e-14, 0.0, 1, kStoreFresh, ierr);
  EXPECT_EQ(ierr, 1);
  EXPECT_NEAR(value.real(), 0.4210244382, 1e-3);
  // Agreement at the first raise takes two transforms.
  const long before = work.transforms;
  BESAUT(work, kBesselJ0, 3, 7, 1.0, exponential, 1e-4, 1e-10, 1, kStoreFresh, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(work.transforms - before, 2);
}

TEST(PadeUpdate, SumsSeriesThroughTheirContinuedFraction) {
  // A geometric series is its own [0/1] Pade approximant: exact from the second term on.
  ContinuedFraction geometric;
  Complex v;
  for (int k = 0; k < 6; ++k) v = PadeUpdate(geometric, std::pow(-0.5, k));
  EXPECT_NEAR(v.real(), 1.0 / 1.5, 1e-15);
  // ln 2 = 1 - 1/2 + 1/3 - ...: twelve terms of the fraction where the partial sums need millions.
  ContinuedFraction logTwo;
  for (int k = 1; k <= 12; ++k) v = PadeUpdate(logTwo, Complex((k % 2 == 1 ? 1.0 : -1.0) / k));
  EXPECT_NEAR(v.real(), std::log(2.0), 1e-8);
  EXPECT_EQ(logTwo.terms, 12);
  // The same fraction evaluated from its coefficients.
  EXPECT_EQ(ContFracValue(std::span(logTwo.coefficients).first(12)), v);
  // A complex series: sum (i/2)^k = 1 / (1 - i/2).
  ContinuedFraction rotating;
  for (int k = 0; k < 4; ++k) v = PadeUpdate(rotating, std::pow(Complex(0.0, 0.5), k));
  EXPECT_NEAR(std::abs(v - 1.0 / Complex(1.0, -0.5)), 0.0, 1e-15);
}

TEST(ContFracValue, EvaluatesFromTheBottomUp) {
  const std::vector<Complex> c = {2.0, 1.0, 1.0};
  EXPECT_EQ(ContFracValue(c), Complex(4.0 / 3.0));  // 2 / (1 + 1 / (1 + 1))
  EXPECT_EQ(ContFracValue(std::span(c).first(1)), Complex(2.0));
  EXPECT_EQ(ContFracValue({}), Complex());
}

TEST(StrideDot, WalksBothVectorsByTheirStrides) {
  const std::vector<double> x = {1, 2, 3, 4};
  const std::vector<double> y = {10, 20, 30, 40};
  struct Row {
    int n, incx, incy;
    double expected;
  };
  const Row rows[] = {{4, 1, 1, 300},  {4, 2, 1, 70},  {4, -1, 1, 200}, {4, 1, -1, 200},
                      {4, 0, 1, 0},    {0, 1, 1, 0},   {4, 1, 2, 70},   {5, 1, 1, 300}};
  for (const Row& r : rows) {
    EXPECT_EQ(StrideDot(r.n, x, r.incx, y, r.incy), r.expected) << r.n << " " << r.incx << " " << r.incy;
  }
}

}  // namespace
}  // namespace orva
