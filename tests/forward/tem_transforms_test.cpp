#include "forward/tem_transforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "tests/forward/tem_closed_forms.h"

namespace orva {
namespace {

// The designed filters' accuracy on their test pairs (tools/design_tem_filters reports it per
// decade); a tolerance far below it stops the walks only where the omitted terms no longer matter.
constexpr double kTightTolerance = 1e-13;
constexpr double kCosinePairAccuracy = 1e-8;        // e^-w and 1/(1+w^2): a few 1e-9 at worst
constexpr double kHalfSpacePairAccuracy = 1e-6;     // the loop pair: 1.5e-7 at worst, up to t' = 1e5
constexpr double kJ1SquaredExpAccuracy = 1e-8;      // e^-l: 3e-10 at worst
// The Gaussian's spectrum in ln l is still 5e-6 at the Nyquist frequency of a 0.2 spacing, which
// bounds every filter on these abscissae to about 1e-6 for r between 0.3 and 5 (this one: 2e-6).
constexpr double kJ1SquaredGaussianAccuracy = 2e-6;
// AdaptiveFilter's finest tolerance is 1e-7: its early stop leaves a few times that.
constexpr double kJ1SquaredStopAccuracy = 5e-7;

struct CosinePair {
  std::string name;
  double (*input)(double omega);
  double (*transform)(double t);
  std::vector<double> times;
  double accuracy;  // relative
};

double exponentialSpectrum(double omega) { return std::exp(-omega); }
double lorentzianTransient(double t) { return 1.0 / (1.0 + t * t); }
double halfLorentzian(double omega) { return 1.0 / (1.0 + omega * omega); }
double exponentialDecay(double t) { return std::numbers::pi / 2 * std::exp(-t); }
double loopStep(double t) { return std::numbers::pi / 2 * tem_closed_forms::halfSpaceStep(1.0 / std::sqrt(2.0 * t)); }

TEST(FilterTransform, ReproducesTheDesignPairsOverTheDecadesTheStepResponseUses) {
  const CosinePair pairs[] = {
      {"e^-w -> 1/(1+t^2)", exponentialSpectrum, lorentzianTransient, {1e-5, 1e-3, 0.1, 1.0, 10.0, 1e3, 1e5},
       kCosinePairAccuracy},
      {"1/(1+w^2) -> (pi/2) e^-t", halfLorentzian, exponentialDecay, {1e-5, 1e-2, 0.5, 1.0, 2.0}, kCosinePairAccuracy},
      {"half-space loop -> (pi/2) S", tem_closed_forms::loopFieldInPhasePlusOne, loopStep,
       {1e-6, 1e-4, 1e-2, 1.0, 30.0, 1e3, 1e5}, kHalfSpacePairAccuracy},
  };
  for (const CosinePair& pair : pairs) {
    for (double t : pair.times) {
      SCOPED_TRACE(pair.name + " at t " + std::to_string(t));
      FilterCache cache;
      const double exact = pair.transform(t);
      EXPECT_NEAR(FilterTransform(1 / t, pair.input, t, kTightTolerance, 0, cache), exact, pair.accuracy * exact);
    }
  }
}

TEST(FilterTransform, GivesTheWorkedValuesAtTheWorkingTolerance) {
  // The step response's tolerance 1e-4 still gives these to four decimals.
  FilterCache cache;
  EXPECT_NEAR(FilterTransform(1.0, exponentialSpectrum, 1.0, 1e-4, 0, cache), 0.5, 5e-5);
  ResetFilterCache(cache);
  EXPECT_NEAR(FilterTransform(1.0, halfLorentzian, 1.0, 1e-4, 0, cache), 0.57786, 5e-5);
}

// integral w^1.5 e^-w cos(w t) dw = Gamma(5/2) Re (1 - i t)^-2.5. Late (t >> 1) the kernel is read
// far below its peak at w = 1.5, where it grows as w^1.5 like a layered earth's: the filter's sum
// is a remainder a thousandth of its largest terms, and its partial sums swing far above it.
double peakedSpectrum(double omega) { return std::pow(omega, 1.5) * std::exp(-omega); }
double peakedTransient(double t) { return std::tgamma(2.5) * std::pow(1 + t * t, -1.25) * std::cos(2.5 * std::atan(t)); }

TEST(FilterTransform, ALateSumThatCancelsTheKernelsPeakKeepsItsTolerance) {
  // A walk stopped against the partial sum, without the remainders of its geometric tails, left
  // 8e-5 to 1.4e-4 of these at tolerance 1e-5.
  constexpr double kTolerance = 1e-5;
  for (double t : {1.0, 1e2, 1e3, 1e4, 1e5}) {
    SCOPED_TRACE(t);
    FilterCache cache;
    EXPECT_NEAR(FilterTransform(1 / t, peakedSpectrum, t, kTolerance, 0, cache) / peakedTransient(t), 1.0, 0.1 * kTolerance);
  }
}

// Counts the kernel's calls and the distinct abscissae asked for; answers e^-w.
struct CountingKernel {
  std::vector<double> omegas;
  double operator()(double omega) {
    omegas.push_back(omega);
    return std::exp(-omega);
  }
  int distinct() const {
    // Abscissae of two calls differ only by the rounding of their running products.
    std::set<long long> keys;
    for (double omega : omegas) keys.insert(std::llround(std::log(omega) * 1e8));
    return static_cast<int>(keys.size());
  }
};

TEST(FilterTransform, ASeriesOfTimesOneStepApartSharesItsKernelValues) {
  constexpr double kT = 1.0;
  FilterCache cache;
  CountingKernel kernel;
  const double first = FilterTransform(1 / kT, kernel, kT, 1e-8, 0, cache);
  const auto firstCalls = kernel.omegas.size();
  const double secondTime = kT * std::exp(-0.2);
  const double second = FilterTransform(1 / secondTime, kernel, secondTime, 1e-8, -1, cache);
  EXPECT_EQ(static_cast<int>(kernel.omegas.size()), kernel.distinct()) << "no abscissa is evaluated twice";
  EXPECT_LT(kernel.omegas.size() - firstCalls, firstCalls / 4) << "the second time needs only the walk's new ends";
  EXPECT_EQ(cache.evaluations, static_cast<long>(kernel.omegas.size()));

  // The shared values are the right ones: the same results as with empty caches.
  FilterCache fresh;
  EXPECT_EQ(first, FilterTransform(1 / kT, exponentialSpectrum, kT, 1e-8, 0, fresh));
  ResetFilterCache(fresh);
  EXPECT_NEAR(second, FilterTransform(1 / secondTime, exponentialSpectrum, secondTime, 1e-8, 0, fresh), 1e-15);
}

TEST(FilterTransform, LagsBeyondTheCacheGiveZeroWithoutAKernelCall) {
  for (int lag : {201, -201}) {
    SCOPED_TRACE(lag);
    FilterCache cache;
    CountingKernel kernel;
    EXPECT_EQ(FilterTransform(1.0, kernel, 1.0, 1e-4, lag, cache), 0.0);
    EXPECT_TRUE(kernel.omegas.empty());
  }
  // The largest lags still work: every index has its own slot.
  for (int lag : {200, -200}) {
    SCOPED_TRACE(lag);
    FilterCache cache;
    EXPECT_NEAR(FilterTransform(1.0, exponentialSpectrum, 1.0, 1e-10, lag, cache), 0.5, 1e-8);
  }
}

TEST(FilterTransform, SearchesForTheKernelWhenTheStartIsOffTheFilter) {
  FilterCache cache;
  // A start far above the filter: the search finds e^-w's range and the sum is right.
  EXPECT_NEAR(FilterTransform(1e30, exponentialSpectrum, 1.0, 1e-10, 0, cache), 0.5, 1e-8);
  // A kernel that is 0 everywhere: ten samples, then 0.
  ResetFilterCache(cache);
  CountingKernel zeroCalls;
  auto zero = [&](double omega) {
    zeroCalls.omegas.push_back(omega);
    return 0.0;
  };
  EXPECT_EQ(FilterTransform(1.0, zero, 1.0, 1e-4, 0, cache), 0.0);
  EXPECT_GE(zeroCalls.omegas.size(), 10u);
  EXPECT_EQ(FilterTransform(1.0, exponentialSpectrum, 0.0, 1e-4, 0, cache), 0.0) << "t = 0";
}

// integral l e^(-l^2) J1(l r)^2 dl = e^(-x) I1(x) / 2, x = r^2/2.
double gaussianJ1Squared(double r) {
  const double x = r * r / 2;
  return std::exp(-x) * std::cyl_bessel_i(1.0, x) / 2;
}
// integral e^(-l) J1(l r)^2 dl = Q_1/2(z) / (pi r), z = 1 + 1/(2 r^2), with
// Q_1/2(z) = z sqrt(2/(z+1)) K(k) - sqrt(2(z+1)) E(k), k = sqrt(2/(z+1)) (Gradshteyn and Ryzhik 6.612.3).
double exponentialJ1Squared(double r) {
  const double z = 1 + 1 / (2 * r * r);
  const double k = std::sqrt(2 / (z + 1));
  return (z * k * std::comp_ellint_1(k) - std::sqrt(2 * (z + 1)) * std::comp_ellint_2(k)) / (std::numbers::pi * r);
}

TEST(AdaptiveFilter, ReproducesTheDesignPairs) {
  // The walks start where the inputs live (l = 1): from 1/r a small r would start where the
  // Gaussian is 0, and a sum that vanishes there gives 0.
  auto gaussian = [](double l) { return l * std::exp(-l * l); };
  for (double r : {0.01, 0.1, 0.5, 1.0, 3.0, 10.0, 30.0}) {  // above 30 the I1 of the reference overflows
    SCOPED_TRACE("Gaussian at r " + std::to_string(r));
    double tol = 1e-7;
    const double exact = gaussianJ1Squared(r);
    EXPECT_NEAR(AdaptiveFilter(1.0, gaussian, r, tol), exact, (kJ1SquaredGaussianAccuracy + kJ1SquaredStopAccuracy) * exact);
  }
  for (double r : {0.3, 1.0, 10.0, 100.0}) {
    SCOPED_TRACE("exponentialSpectrum at r " + std::to_string(r));
    double tol = 1e-7;
    const double exact = exponentialJ1Squared(r);
    EXPECT_NEAR(AdaptiveFilter(1.0, exponentialSpectrum, r, tol), exact,
                (kJ1SquaredExpAccuracy + kJ1SquaredStopAccuracy) * exact);
  }
}

TEST(AdaptiveFilter, GivesTheWorkedValueAndRaisesATinyTolerance) {
  double tol = 1e-9;
  EXPECT_NEAR(AdaptiveFilter(1.0, [](double l) { return l * std::exp(-l * l); }, 1.0, tol), 0.078210, 5e-7);
  EXPECT_EQ(tol, 1e-7);
  // Without a hint the walk starts at index 220 (ln(l r) = 1.67) and still converges.
  tol = 1e-7;
  EXPECT_NEAR(AdaptiveFilter(0.0, exponentialSpectrum, 1.0, tol), exponentialJ1Squared(1.0), 1e-6);
  EXPECT_EQ(AdaptiveFilter(1.0, exponentialSpectrum, 0.0, tol), 0.0) << "r = 0";
  EXPECT_EQ(AdaptiveFilter(1e40, exponentialSpectrum, 1.0, tol), 0.0) << "a start off the filter";
}

// The late-time series of the coincident half-space, summed in long double until it stops changing:
// for b up to about 6 the cancellation of its alternating terms leaves 1e-9 or better.
double coincidentSeries(double b) {
  long double term = 0.2L;
  long double sum = term;
  for (int k = 1; k < 400; ++k) {
    term *= -static_cast<long double>(b) * (2 * k + 1) * (2 * k + 2) * (2 * k + 3) /
            (static_cast<long double>(k) * (k + 1) * (k + 2) * (2 * k + 5));
    sum += term;
  }
  return static_cast<double>(static_cast<long double>(b) * std::sqrt(static_cast<long double>(b)) * sum);
}

TEST(CoincidentHalfSpace, AgreesWithItsSeriesOnBothSidesOfTheSwitch) {
  // The series (b <= 4) stops at 5e-5 of its sum; the J1^2 transform of ErfcTerm (b > 4) is as
  // good as the filter and the rational erfc (below 1e-6).
  for (double b : {0.01, 1.0, 2.25, 4.0}) {
    SCOPED_TRACE("series at b " + std::to_string(b));
    EXPECT_NEAR(CoincidentHalfSpace(1 / (4 * b)), coincidentSeries(b), 1e-4 * coincidentSeries(b));
  }
  for (double b : {4.5, 5.0, 6.25}) {
    SCOPED_TRACE("transform at b " + std::to_string(b));
    EXPECT_NEAR(CoincidentHalfSpace(1 / (4 * b)), coincidentSeries(b), 2e-6 * coincidentSeries(b));
  }
  const double below = CoincidentHalfSpace(1.0 / 16 * (1 + 1e-9));
  const double above = CoincidentHalfSpace(1.0 / 16 * (1 - 1e-9));
  EXPECT_NEAR(below, above, 1e-5 * above) << "continuous to five digits at a = 1/16";
}

TEST(CoincidentHalfSpace, IsConstantAtEarlyTimeAndTendsToItsLateTimeLimit) {
  EXPECT_EQ(CoincidentHalfSpace(1e-6), CoincidentHalfSpace(7e-5));
  EXPECT_EQ(CoincidentHalfSpace(1e-9), CoincidentHalfSpace(7e-5));
  constexpr double kA = 1e6;
  const double b = 1 / (4 * kA);
  EXPECT_NEAR(CoincidentHalfSpace(kA), std::pow(b, 1.5) / 5, 1e-5 * std::pow(b, 1.5) / 5);
  EXPECT_EQ(CoincidentHalfSpace(0.0), 0.0);
  EXPECT_EQ(CoincidentHalfSpace(-1.0), 0.0);
}

TEST(ErfcTerm, FollowsItsDefinitionAndVanishesBeyondNine) {
  for (double x : {0.0, 0.3, 1.0, 2.0, 4.0}) {
    SCOPED_TRACE(x);
    const double exact = x * (std::exp(-x * x) - std::sqrt(std::numbers::pi) * x * std::erfc(x));
    // The rational erfc's absolute error 1.5e-7, times sqrt(pi) x^2.
    EXPECT_NEAR(ErfcTerm(x), exact, 1.5e-7 * std::sqrt(std::numbers::pi) * x * x + 1e-15);
  }
  EXPECT_EQ(ErfcTerm(9.01), 0.0);
  EXPECT_EQ(ErfcTerm(-9.01), 0.0);
}

}  // namespace
}  // namespace orva
