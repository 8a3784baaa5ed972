#include "forward/hankel_transforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <set>
#include <string>
#include <vector>

#include "forward/hankel_filter_283.h"
#include "tests/support/temporary_folder.h"
#include "util/debug_log.h"
#include "base/fixed_format.h"

namespace orva {
namespace {

// Closed-form transform pairs. At the transforms' finest tolerance the result is as good as the
// filter itself (about 1e-6 relative on these pairs); at the solvers' working tolerance 1e-4 the
// early stop leaves up to about 7e-5.
constexpr double kFineTolerance = 1e-7;
constexpr double kFilterAccuracy = 3e-6;  // relative, at kFineTolerance
constexpr double kWorkingTolerance = 1e-4;
constexpr double kWorkingAccuracy = 1e-4;  // relative, at kWorkingTolerance
// The Gaussian pairs fall to small values at large r; the filter's error there is absolute.
constexpr double kGaussianAccuracy = 2e-5;  // absolute

struct ClosedFormCase {
  std::string name;
  int order;
  double (*kernel)(double lambda, double z);  // K(lambda) with its parameter z
  double z;
  double b;                                      // transform distance, m
  double (*exact)(double z, double b);          // the integral of K J_order(lambda b)
  bool gaussian;                                 // compare with the absolute accuracy
};

double exponentialTimesLambda(double lambda, double z) { return lambda * std::exp(-lambda * z); }
double exponential(double lambda, double z) { return std::exp(-lambda * z); }
double gaussianTimesLambda(double lambda, double) { return lambda * std::exp(-lambda * lambda); }
double gaussianTimesLambdaSquared(double lambda, double) { return lambda * lambda * std::exp(-lambda * lambda); }

// integral lambda e^(-lambda z) J0(lambda b) = z / (z^2 + b^2)^(3/2)
double verticalDipoleField(double z, double b) { return z / std::pow(z * z + b * b, 1.5); }
// integral lambda e^(-lambda z) J1(lambda b) = b / (z^2 + b^2)^(3/2)
double radialDipoleField(double z, double b) { return b / std::pow(z * z + b * b, 1.5); }
// integral e^(-lambda z) J0(lambda b) = 1 / sqrt(z^2 + b^2)
double pointSourcePotential(double z, double b) { return 1 / std::sqrt(z * z + b * b); }
// integral e^(-lambda z) J1(lambda b) = (1 - z / sqrt(z^2 + b^2)) / b
double exponentialJ1(double z, double b) { return (1 - z / std::sqrt(z * z + b * b)) / b; }
// integral lambda e^(-lambda^2) J0(lambda r) = e^(-r^2/4) / 2
double gaussianJ0(double, double r) { return 0.5 * std::exp(-r * r / 4); }
// integral lambda^2 e^(-lambda^2) J1(lambda r) = (r/4) e^(-r^2/4)
double gaussianJ1(double, double r) { return r / 4 * std::exp(-r * r / 4); }

const std::vector<ClosedFormCase>& closedFormCases() {
  static const std::vector<ClosedFormCase> cases = {
      {"J0 of lambda e^-lambda z, z = b = 1", 0, exponentialTimesLambda, 1.0, 1.0, verticalDipoleField, false},
      {"J0 of lambda e^-lambda z, shallow z = 0.1", 0, exponentialTimesLambda, 0.1, 1.0, verticalDipoleField, false},
      {"J0 of lambda e^-lambda z, deep z = 10", 0, exponentialTimesLambda, 10.0, 1.0, verticalDipoleField, false},
      {"J0 of lambda e^-lambda z, far b = 10", 0, exponentialTimesLambda, 1.0, 10.0, verticalDipoleField, false},
      {"J0 of lambda e^-lambda z, near b = 0.1", 0, exponentialTimesLambda, 1.0, 0.1, verticalDipoleField, false},
      {"J0 of e^-lambda z", 0, exponential, 0.5, 2.0, pointSourcePotential, false},
      {"J1 of lambda e^-lambda z", 1, exponentialTimesLambda, 1.0, 1.0, radialDipoleField, false},
      {"J1 of lambda e^-lambda z, far b = 20", 1, exponentialTimesLambda, 2.0, 20.0, radialDipoleField, false},
      {"J1 of e^-lambda z", 1, exponential, 0.5, 2.0, exponentialJ1, false},
      {"J0 of lambda e^-lambda^2, r = 0.5", 0, gaussianTimesLambda, 0.0, 0.5, gaussianJ0, true},
      {"J0 of lambda e^-lambda^2, r = 2", 0, gaussianTimesLambda, 0.0, 2.0, gaussianJ0, true},
      {"J0 of lambda e^-lambda^2, r = 5", 0, gaussianTimesLambda, 0.0, 5.0, gaussianJ0, true},
      {"J1 of lambda^2 e^-lambda^2, r = 0.5", 1, gaussianTimesLambdaSquared, 0.0, 0.5, gaussianJ1, true},
      {"J1 of lambda^2 e^-lambda^2, r = 2", 1, gaussianTimesLambdaSquared, 0.0, 2.0, gaussianJ1, true},
      {"J1 of lambda^2 e^-lambda^2, r = 5", 1, gaussianTimesLambdaSquared, 0.0, 5.0, gaussianJ1, true},
  };
  return cases;
}

double allowedError(const ClosedFormCase& row, double exact, double relative) {
  return row.gaussian ? kGaussianAccuracy : relative * std::abs(exact);
}

TEST(HankelJ01, ReproducesClosedFormTransformPairs) {
  for (const ClosedFormCase& row : closedFormCases()) {
    SCOPED_TRACE(row.name);
    const double exact = row.exact(row.z, row.b);
    auto kernel = [&](double lambda) { return row.kernel(lambda, row.z); };
    for (auto [tol, accuracy] : {std::pair{kFineTolerance, kFilterAccuracy}, std::pair{kWorkingTolerance, kWorkingAccuracy}}) {
      double tolerance = tol;
      EXPECT_NEAR(HankelJ01(1 / row.b, kernel, row.b, tolerance, row.order), exact, allowedError(row, exact, accuracy))
          << "tol " << tol;
    }
  }
}

TEST(QHANKL, ReproducesClosedFormTransformPairsInBothParts) {
  // A complex factor (2 - 3i) in front of a real pair puts the same pair in both parts; dividing
  // the result by it must give the real pair back.
  const std::complex<double> factor(2.0, -3.0);
  for (const ClosedFormCase& row : closedFormCases()) {
    SCOPED_TRACE(row.name);
    const double exact = row.exact(row.z, row.b);
    auto kernel = [&](double lambda, double) { return factor * row.kernel(lambda, row.z); };
    const std::complex<double> result = QHANKL(1 / row.b, kernel, row.b, kFineTolerance, row.order) / factor;
    EXPECT_NEAR(result.real(), exact, allowedError(row, exact, kFilterAccuracy));
    EXPECT_NEAR(result.imag(), 0.0, allowedError(row, exact, kFilterAccuracy));
  }
}

TEST(QHANKL, ReproducesTheDipoleFieldOfAComplexDepth) {
  // integral lambda e^(-lambda z) J0(lambda b) = z / (z^2 + b^2)^(3/2) holds for complex z with
  // positive real part (the principal branch, continued from real z).
  const std::complex<double> z(1.0, 0.5);
  constexpr double kB = 1.5;  // m
  const std::complex<double> exact = z / std::pow(z * z + kB * kB, 1.5);
  auto kernel = [&](double lambda, double) { return lambda * std::exp(-lambda * z); };
  const std::complex<double> result = QHANKL(1 / kB, kernel, kB, kFineTolerance, 0);
  // The complex depth makes the kernel oscillate, which the filter handles a little less well.
  constexpr double kOscillatingKernelAccuracy = 1e-5;  // relative
  EXPECT_NEAR(std::abs(result - exact), 0.0, kOscillatingKernelAccuracy * std::abs(exact));
}

TEST(LaggedHankel, ReproducesClosedFormJ0Pairs) {
  // The Gaussian kernels vanish where this transform starts its walk (20 steps above the hint),
  // so only the exponential J0 rows suit it.
  for (const ClosedFormCase& row : closedFormCases()) {
    if (row.order != 0 || row.gaussian) continue;
    SCOPED_TRACE(row.name);
    const double exact = row.exact(row.z, row.b);
    auto kernel = [&](double lambda) { return row.kernel(lambda, row.z); };
    for (auto [tol, accuracy] : {std::pair{kFineTolerance, kFilterAccuracy}, std::pair{kWorkingTolerance, kWorkingAccuracy}}) {
      HankelCache cache;
      double x = 1 / row.b;
      EXPECT_NEAR(LaggedHankel(cache, x, kernel, row.b, tol, 0), exact, accuracy * std::abs(exact)) << "tol " << tol;
    }
  }
}

// Records every abscissa a kernel is asked for, and answers lambda e^(-lambda).
struct RecordingKernel {
  std::vector<double> lambdas;
  double operator()(double lambda) {
    lambdas.push_back(lambda);
    return lambda * std::exp(-lambda);
  }
  std::complex<double> operator()(double lambda, double) { return (*this)(lambda); }
  int distinctCount() const { return static_cast<int>(std::set<double>(lambdas.begin(), lambdas.end()).size()); }
};

// Abscissae computed by the walk's running products agree with the exact ones to rounding.
constexpr double kRunningAbscissaRounding = 1e-12;  // relative

struct StartCase {
  std::string name;
  double x;          // hint, 1/m
  int startIndex;    // filter index of the first kernel call
};

TEST(HankelJ01, StartsWithinHalfAStepOfTheHint) {
  constexpr double kB = 4.0;  // m
  const StartCase rows[] = {
      {"no hint starts in the middle", 0.0, 141},
      {"negative hint starts in the middle", -1.0, 141},
      {"hint 1/b starts at 132", 1 / kB, 132},
      {"hint one step up", std::exp(0.2) / kB, 133},
  };
  for (const StartCase& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingKernel kernel;
    double tol = kWorkingTolerance;
    HankelJ01(row.x, kernel, kB, tol, 0);
    ASSERT_FALSE(kernel.lambdas.empty());
    EXPECT_NEAR(kernel.lambdas.front(), filter283Abscissa(row.startIndex, kB),
                kRunningAbscissaRounding * filter283Abscissa(row.startIndex, kB));
  }
}

TEST(QHANKL, StartsWithinHalfAStepOfTheHint) {
  constexpr double kB = 4.0;  // m
  for (const StartCase& row : {StartCase{"no hint", 0.0, 141}, StartCase{"hint 1/b", 1 / kB, 132}}) {
    SCOPED_TRACE(row.name);
    RecordingKernel kernel;
    QHANKL(row.x, kernel, kB, kWorkingTolerance, 0);
    ASSERT_FALSE(kernel.lambdas.empty());
    EXPECT_DOUBLE_EQ(kernel.lambdas.front(), filter283Abscissa(row.startIndex, kB));
  }
}

TEST(LaggedHankel, StartsTwentyStepsAboveTheHint) {
  constexpr double kB = 4.0;  // m
  for (const StartCase& row : {StartCase{"no hint", 0.0, 141}, StartCase{"hint 1/b", 1 / kB, 152}}) {
    SCOPED_TRACE(row.name);
    HankelCache cache;
    RecordingKernel kernel;
    double x = row.x;
    LaggedHankel(cache, x, kernel, kB, kWorkingTolerance, 0);
    ASSERT_FALSE(kernel.lambdas.empty());
    EXPECT_DOUBLE_EQ(kernel.lambdas.front(), filter283Abscissa(row.startIndex, kB));
    EXPECT_EQ(x, row.x) << "a walk that succeeds leaves the hint alone";
  }
}

TEST(HankelJ01, WalksAlternatelyUpAndDownFromTheStart) {
  constexpr double kB = 1.0;  // m
  RecordingKernel kernel;
  double tol = kWorkingTolerance;
  HankelJ01(0.0, kernel, kB, tol, 0);
  ASSERT_GE(kernel.lambdas.size(), 5u);
  const int expected[] = {141, 142, 140, 143, 139};
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(kernel.lambdas[k], filter283Abscissa(expected[k], kB), kRunningAbscissaRounding * kernel.lambdas[k])
        << "call " << k;
  }
}

TEST(HankelJ01, WritesTheFallbackToleranceBackToTheCaller) {
  struct Row {
    std::string name;
    double given;
    double after;
  };
  for (const Row& row : {Row{"far too fine", 1e-9, 1e-7}, Row{"at the limit", 1e-8, 1e-7}, Row{"zero", 0.0, 1e-7},
                         Row{"negative", -1.0, 1e-7}, Row{"usable", 1e-6, 1e-6}}) {
    SCOPED_TRACE(row.name);
    double tol = row.given;
    HankelJ01(1.0, [](double lambda) { return exponential(lambda, 1.0); }, 1.0, tol, 0);
    EXPECT_EQ(tol, row.after);
  }
}

TEST(HankelTransforms, EveryEarlyStopNeedsThreeTestedStepsInEachDirection) {
  // A kernel that is 0 except at the start: every walk tests each direction three times after
  // its untested steps (5 up, 4 down), so it makes 1 + (5 + 3) + (4 + 3) kernel calls. Only the
  // start term is non-zero, so the tolerance threshold is met at every test.
  constexpr double kB = 1.0;  // m
  int calls = 0;
  auto spike = [&](double lambda) {
    ++calls;
    return std::abs(lambda - filter283Abscissa(141, kB)) < 1e-9 ? 1.0 : 0.0;
  };
  double tol = kWorkingTolerance;
  HankelJ01(0.0, spike, kB, tol, 0);
  EXPECT_EQ(calls, 1 + 8 + 7);
}

TEST(HankelTransforms, AKernelThatIsZeroGivesZero) {
  constexpr double kB = 2.0;  // m
  auto zero = [](double) { return 0.0; };
  double tol = kWorkingTolerance;
  EXPECT_EQ(HankelJ01(1 / kB, zero, kB, tol, 0), 0.0);
  EXPECT_EQ(HankelJ01(1 / kB, zero, kB, tol, 1), 0.0);
  EXPECT_EQ(QHANKL(1 / kB, [](double, double) { return std::complex<double>{}; }, kB, kWorkingTolerance, 0),
            std::complex<double>{});
}

TEST(LaggedHankel, AKernelThatIsZeroIsSampledAtTenPointsThenGivesZero) {
  constexpr double kB = 2.0;  // m
  HankelCache cache;
  std::vector<double> lambdas;
  auto zero = [&](double lambda) {
    lambdas.push_back(lambda);
    return 0.0;
  };
  double x = 1 / kB;
  EXPECT_EQ(LaggedHankel(cache, x, zero, kB, kWorkingTolerance, 0), 0.0);
  // The first walk stops at its first test, the fifth step down (the sum vanished): the start,
  // 5 steps up, 5 down.
  constexpr int kFirstWalkCalls = 1 + 5 + 5;
  ASSERT_EQ(lambdas.size(), static_cast<std::size_t>(kFirstWalkCalls + 10));
  for (int sample = 0; sample < 10; ++sample) {
    EXPECT_DOUBLE_EQ(lambdas[kFirstWalkCalls + sample], filter283Abscissa(1 + 28 * sample, kB)) << "sample " << sample;
  }
  EXPECT_EQ(x, 1 / kB) << "no sample found, the hint is kept";
}

TEST(LaggedHankel, SearchesForAStartWhenTheHintIsOffTheFilter) {
  constexpr double kZ = 1.0;  // m
  constexpr double kB = 1.0;  // m
  HankelCache cache;
  RecordingKernel kernel;
  double x = 1e-30;  // far below the filter's smallest abscissa
  const double result = LaggedHankel(cache, x, kernel, kB, kFineTolerance, 0);
  EXPECT_NEAR(result, verticalDipoleField(kZ, kB), kFilterAccuracy * verticalDipoleField(kZ, kB));
  // The hint becomes the abscissa of the largest weighted sample, one of the ten sample points.
  bool isSample = false;
  for (int sample = 0; sample < 10; ++sample) isSample |= x == filter283Abscissa(1 + 28 * sample, kB);
  EXPECT_TRUE(isSample) << "x = " << x;
  // The samples went through the cache: the walk after the search asks for none of them again.
  EXPECT_EQ(kernel.distinctCount(), static_cast<int>(kernel.lambdas.size()));
}

TEST(LaggedHankel, ReusesCachedKernelValuesUntilTheCacheIsReset) {
  constexpr double kB = 3.0;  // m
  HankelCache cache;
  RecordingKernel kernel;
  double x = 1 / kB;
  const double first = LaggedHankel(cache, x, kernel, kB, kWorkingTolerance, 0);
  const std::size_t firstCalls = kernel.lambdas.size();
  ASSERT_GT(firstCalls, 0u);

  const double again = LaggedHankel(cache, x, kernel, kB, kWorkingTolerance, 0);
  EXPECT_EQ(kernel.lambdas.size(), firstCalls) << "every value came from the cache";
  EXPECT_EQ(again, first);

  ResetHankelCache(cache);
  LaggedHankel(cache, x, kernel, kB, kWorkingTolerance, 0);
  EXPECT_EQ(kernel.lambdas.size(), 2 * firstCalls) << "after a reset every value is computed anew";
}

TEST(LaggedHankel, ALagReusesValuesOfADistanceWholeStepsAway) {
  // The abscissae at distance b e^(0.2 L) are those of distance b shifted by L filter steps, so
  // with lag L the second transform finds most of its kernel values in the cache.
  constexpr double kZ = 1.0;       // m
  constexpr double kNear = 2.0;    // m
  constexpr int kLag = 3;
  const double far = kNear * std::exp(0.2 * kLag);
  HankelCache cache;
  RecordingKernel kernel;
  double x = 1 / kNear;
  LaggedHankel(cache, x, kernel, kNear, kFineTolerance, 0);
  const std::size_t nearCalls = kernel.lambdas.size();

  double xFar = 1 / far;
  const double reused = LaggedHankel(cache, xFar, kernel, far, kFineTolerance, kLag);
  const std::size_t farCalls = kernel.lambdas.size() - nearCalls;
  EXPECT_NEAR(reused, verticalDipoleField(kZ, far), kFilterAccuracy * verticalDipoleField(kZ, far));
  EXPECT_LT(farCalls, nearCalls / 2) << "most values came from the cache";
  // No abscissa was evaluated twice (within the rounding of the running abscissae).
  std::vector<double> sorted = kernel.lambdas;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t k = 1; k < sorted.size(); ++k) {
    EXPECT_GT(sorted[k] / sorted[k - 1], 1 + 1e-6) << "abscissa " << sorted[k] << " evaluated twice";
  }

  ResetHankelCache(cache);
  double xFresh = 1 / far;
  EXPECT_NEAR(LaggedHankel(cache, xFresh, kernel, far, kFineTolerance, 0), reused, 1e-12 * std::abs(reused))
      << "the lagged result equals a fresh one";
}

TEST(HankelTransforms, RefuseWhatTheyCannotCompute) {
  int calls = 0;
  auto counting = [&](double lambda) {
    ++calls;
    return exponentialTimesLambda(lambda, 1.0);
  };
  double tol = kWorkingTolerance;
  EXPECT_EQ(HankelJ01(1.0, counting, 1.0, tol, 2), 0.0) << "order 2";
  EXPECT_EQ(HankelJ01(1.0, counting, 1.0, tol, -1), 0.0) << "order -1";
  EXPECT_EQ(HankelJ01(1e30, counting, 1.0, tol, 0), 0.0) << "start above the filter";
  EXPECT_EQ(HankelJ01(1e-30, counting, 1.0, tol, 0), 0.0) << "start below the filter";
  EXPECT_EQ(HankelJ01(1.0, counting, 0.0, tol, 0), 0.0) << "distance 0";
  double x = 1.0;
  HankelCache cache;
  EXPECT_EQ(LaggedHankel(cache, x, counting, 1.0, tol, 201), 0.0) << "lag above 200";
  EXPECT_EQ(LaggedHankel(cache, x, counting, 1.0, tol, -201), 0.0) << "lag below -200";
  EXPECT_EQ(LaggedHankel(cache, x, counting, -1.0, tol, 0), 0.0) << "negative distance";
  EXPECT_EQ(calls, 0) << "nothing is evaluated for a refused transform";
}

// QHANKL reports its problems in the debug log.
class QhanklLogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(openDebugLog(false, folder_.path())); }
  void TearDown() override { closeDebugLog(); }
  std::string log() const { return testing_support::fileContent(folder_.path() / kDebugLogFileName); }

  testing_support::TemporaryFolder folder_;
};

TEST_F(QhanklLogTest, AnOrderOtherThanZeroOrOneIsLoggedAndGivesZero) {
  RecordingKernel kernel;
  EXPECT_EQ(QHANKL(1.0, kernel, 1.0, kWorkingTolerance, 2), std::complex<double>{});
  EXPECT_TRUE(kernel.lambdas.empty());
  EXPECT_EQ(log(), "     2 HANKEL TRANSFORM NOT AVAILABLE- USE 0 OR 1\r\n");
}

TEST_F(QhanklLogTest, AStartOffTheFilterIsLoggedAndGivesZero) {
  RecordingKernel kernel;
  EXPECT_EQ(QHANKL(1e30, kernel, 1.0, kWorkingTolerance, 0), std::complex<double>{});
  EXPECT_TRUE(kernel.lambdas.empty());
  EXPECT_EQ(log(), " STARTING VALUE G =  1.0000000E+30 IS OFF FILTER EDGE\r\n");
}

TEST_F(QhanklLogTest, RunningPastTheTopOfTheFilterReturnsThePartialSum) {
  // A kernel growing like lambda^2 never lets the upward walk finish; started near the top it
  // runs past index 283 and the routine returns what it has summed.
  constexpr double kB = 1.0;  // m
  const double x = filter283Abscissa(278, kB);
  double expectedSum = 0.0;
  auto growing = [&](double lambda, double) { return std::complex<double>(lambda * lambda, 0.0); };
  const std::complex<double> result = QHANKL(x, growing, kB, kWorkingTolerance, 0);
  // Walked: 278, then up and down alternately until 283 is passed: 279..283 up, 277..273 down.
  for (int i = 273; i <= 283; ++i) {
    const double lambda = filter283Abscissa(i, kB);
    expectedSum += filter283Weights(0)[i - 1] * lambda * lambda;
  }
  EXPECT_NEAR(result.real(), expectedSum / kB, 1e-9 * std::abs(expectedSum));
  EXPECT_EQ(log(), " LOW EDGE OF FILTER (QHANKL)\r\n STARTING VALUE G = " + formatExponent(x, 14, 7) +
                       " IS OFF FILTER EDGE\r\n");
}

TEST_F(QhanklLogTest, RunningPastTheBottomOfTheFilterIsLoggedOnceAndEndsThatDirection) {
  // A kernel growing like 1/lambda^2 towards small wavenumbers never lets the downward walk
  // finish; started near the bottom it runs past index 1, which ends that direction, while the
  // upward walk goes on until it converges.
  constexpr double kB = 1.0;  // m
  const double x = filter283Abscissa(4, kB);
  int calls = 0;
  auto steep = [&](double lambda, double) {
    ++calls;
    return std::complex<double>(1 / (lambda * lambda), 0.0);
  };
  const std::complex<double> result = QHANKL(x, steep, kB, kWorkingTolerance, 0);
  EXPECT_TRUE(std::isfinite(result.real()));
  EXPECT_GT(calls, 4 + 6) << "the upward walk went on after the bottom was passed";
  EXPECT_EQ(log(), " HIGH EDGE OF FILTER (QHANKL)\r\n");
}

}  // namespace
}  // namespace orva
