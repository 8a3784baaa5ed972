#include "forward/marine_filters.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "forward/freq_to_time.h"

namespace orva {
namespace {

double abscissa(int i) { return std::pow(kDecadeRatio15, i - kHankelFilter240Shift); }

// integral_0^inf f(l) J_n(l rho) dl by the 240-point filter.
double hankel240(const std::array<double, kHankelFilter240Points>& w, double (*f)(double), double rho) {
  double sum = 0.0;
  for (int i = 1; i <= kHankelFilter240Points; ++i) sum += w[static_cast<std::size_t>(i - 1)] * f(abscissa(i) / rho);
  return sum / rho;
}

// Transform pairs of the Hankel filters (Gradshteyn and Ryzhik 6.611, 6.631), with the accuracy the
// design reaches on them (tools/design_tem_filters reports it per decade).
TEST(HankelFilter240, TransformsKnownPairs) {
  struct Pair {
    std::string name;
    int order;
    double (*f)(double);
    double (*exact)(double);
    double tolerance;
  };
  const Pair pairs[] = {
      {"e^-l J0", 0, [](double l) { return std::exp(-l); }, [](double r) { return 1.0 / std::sqrt(1.0 + r * r); }, 1e-8},
      {"l e^-l J0", 0, [](double l) { return l * std::exp(-l); }, [](double r) { return std::pow(1.0 + r * r, -1.5); },
       1e-9},
      {"l e^-l^2 J0", 0, [](double l) { return l * std::exp(-l * l); }, [](double r) { return 0.5 * std::exp(-r * r / 4); },
       3e-7},
      {"e^-l J1", 1, [](double l) { return std::exp(-l); },
       [](double r) { return (std::sqrt(1.0 + r * r) - 1.0) / (r * std::sqrt(1.0 + r * r)); }, 1e-8},
      {"l^2 e^-l^2 J1", 1, [](double l) { return l * l * std::exp(-l * l); },
       [](double r) { return r / 4 * std::exp(-r * r / 4); }, 1e-6},
  };
  for (const Pair& p : pairs) {
    for (const double rho : {0.01, 0.3, 1.0, 1.9}) {
      SCOPED_TRACE(p.name + " at " + std::to_string(rho));
      const auto& w = p.order == 0 ? HankelJ0Filter240 : HankelJ1Filter240;
      EXPECT_NEAR(hankel240(w, p.f, rho), p.exact(rho), p.tolerance * std::abs(p.exact(rho)));
    }
  }
}

// The dipole kernels take out parts of their integrands that do not decay and add their transforms
// back in closed form (Abel values): the filters give those moments exactly.
TEST(HankelFilter240, GivesTheMomentsOfTheNonDecayingParts) {
  double j0[3] = {}, j1[2] = {};
  for (int i = 1; i <= kHankelFilter240Points; ++i) {
    const double b = abscissa(i);
    const double w0 = HankelJ0Filter240[static_cast<std::size_t>(i - 1)];
    const double w1 = HankelJ1Filter240[static_cast<std::size_t>(i - 1)];
    j0[0] += w0;
    j0[1] += w0 * b;
    j0[2] += w0 * b * b;
    j1[0] += w1;
    j1[1] += w1 * b;
  }
  EXPECT_NEAR(j0[0], 1.0, 1e-12);   // int J0 = 1/rho
  EXPECT_NEAR(j0[1], 0.0, 1e-12);   // int l J0 = 0
  EXPECT_NEAR(j0[2], -1.0, 1e-10);  // int l^2 J0 = -1/rho^3
  EXPECT_NEAR(j1[0], 1.0, 1e-12);   // int J1 = 1/rho
  EXPECT_NEAR(j1[1], 1.0, 1e-12);   // int l J1 = 1/rho^2
}

// sqrt(2/pi) integral_0^inf g(w) sin(w t) dw by the 250-point sine filter.
double sine250(double (*g)(double), double t) {
  double sum = 0.0;
  for (int c = 1; c <= kSineFilterPoints; ++c) {
    sum += SineFilter250[static_cast<std::size_t>(c - 1)] * g(kSineFilterTop * std::pow(kDecadeRatio15, c - 251) / t);
  }
  return sum / t;
}

// Sine transform pairs (Gradshteyn and Ryzhik 3.723, 3.893) at arguments between the filter's
// abscissae as well as on them, and the late-time value of a step: sum_c w_c / w_c t =
// sqrt(2/pi) integral_0^inf sin(x)/x dx, which the design makes exact.
TEST(SineFilter250, TransformsKnownPairs) {
  struct Pair {
    std::string name;
    double (*g)(double);
    double (*exact)(double);
    double low, high, tolerance;
  };
  constexpr double kRoot = std::numbers::sqrt2 * std::numbers::inv_sqrtpi;  // sqrt(2/pi)
  const Pair pairs[] = {
      {"w/(1+w^2) -> (pi/2) e^-t", [](double w) { return w / (1.0 + w * w); },
       [](double t) { return kRoot * std::numbers::pi / 2 * std::exp(-t); }, 0.1, 5.0, 1e-11},
      {"e^-w -> t/(1+t^2)", [](double w) { return std::exp(-w); }, [](double t) { return kRoot * t / (1.0 + t * t); },
       1e-3, 1e3, 1e-8},
  };
  for (const Pair& p : pairs) {
    for (double t = p.low; t <= p.high; t *= 1.1) {
      SCOPED_TRACE(p.name + " at " + std::to_string(t));
      EXPECT_NEAR(sine250(p.g, t), p.exact(t), p.tolerance * p.exact(t));
    }
  }
  double lateTime = 0.0;
  for (int c = 1; c <= kSineFilterPoints; ++c) {
    lateTime += SineFilter250[static_cast<std::size_t>(c - 1)] / (kSineFilterTop * std::pow(kDecadeRatio15, c - 251));
  }
  EXPECT_NEAR(lateTime, kRoot * std::numbers::pi / 2, 1e-13);
}

TEST(HankelFilter240, LoadFilter240FillsTheCallersTable) {
  HankelFilter240Table table;
  LoadFilter240(table);
  EXPECT_EQ(table.perDecade, 15);
  EXPECT_EQ(table.count, 240);
  EXPECT_EQ(table.shift, 170);
  EXPECT_DOUBLE_EQ(table.ratio, kDecadeRatio15);
  EXPECT_EQ(table.w0, HankelJ0Filter240);
  EXPECT_EQ(table.w1, HankelJ1Filter240);
}

TEST(Filter150, TheTwoTablesHoldTheirValuesAndSumToOne) {
  std::array<double, kFilter150Points> j0{}, j1{};
  int count = 0, offset = 0;
  LoadFilter150(count, offset, j0);
  EXPECT_EQ(count, 150);
  EXPECT_EQ(offset, 100);
  LoadFilter150Alt(count, offset, j1);
  // The values the marine FEM library quotes for them (to the 9 digits of the source table).
  EXPECT_NEAR(j0[0], 2.898782886388e-11, 1e-19);
  EXPECT_NEAR(j0[99], 0.1763715055682, 1e-9);
  EXPECT_NEAR(j0[109], -0.5137621598611, 1e-9);
  EXPECT_NEAR(j0[149], -6.241309459603e-10, 1e-18);
  EXPECT_NEAR(j1[0], 1.849095572002e-21, 1e-29);
  EXPECT_NEAR(j1[108], 0.5130245264363, 1e-9);
  EXPECT_NEAR(j1[149], 5.453972176245e-09, 1e-17);
  double s0 = 0.0, s1 = 0.0;
  for (std::size_t k = 0; k < kFilter150Points; ++k) {
    s0 += j0[k];
    s1 += j1[k];
  }
  EXPECT_NEAR(s0, 1.0, 2e-9);
  EXPECT_NEAR(s1, 1.0, 2e-9);
}

// F(w) = 1/(1 + i w tau), the spectrum of the impulse response e^(-t/tau)/tau.
struct Relaxation {
  double tau;
  int calls = 0;
  std::complex<double> operator()(double omega) {
    ++calls;
    return 1.0 / std::complex<double>(1.0, omega * tau);
  }
};

TEST(FreqToTime, GivesTheImpulseStepOnAndStepOffResponsesOfARelaxation) {
  struct Row {
    int code;
    double (*expected)(double x);  // of x = t / tau, in units of 1/tau for the impulse
  };
  const Row rows[] = {
      {kImpulseCode, [](double x) { return std::exp(-x); }},
      {2, [](double x) { return std::exp(-x); }},  // any code from 2 up is the impulse form
      {kStepOnCode, [](double x) { return 1.0 - std::exp(-x); }},
      {kStepOffCode, [](double x) { return std::exp(-x); }},
      {kStepOffWithoutDcCode, [](double x) { return std::exp(-x) - 1.0; }},
      {-7, [](double x) { return std::exp(-x) - 1.0; }},
  };
  constexpr double kTau = 0.5;
  constexpr int kGrid = 46;  // 1e-3 .. 1e0 s
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    Relaxation kernel{kTau};
    std::vector<double> times(kGrid), values(kGrid);
    FreqToTime(1e-3, kGrid, times, values, row.code, kernel);
    EXPECT_EQ(kernel.calls, kGrid + 249 + (row.code == kStepOffCode ? 1 : 0));
    for (int m = 0; m < kGrid; m += 5) {
      const double scale = row.code == kImpulseCode || row.code == 2 ? 1.0 / kTau : 1.0;
      const double expected = scale * row.expected(times[static_cast<std::size_t>(m)] / kTau);
      EXPECT_NEAR(values[static_cast<std::size_t>(m)], expected, 1e-6 * scale) << "t " << times[static_cast<std::size_t>(m)];
    }
  }
}

TEST(FreqToTime, TheGridHasFifteenTimesPerDecadeAndOneTimeTakesTheWholeFilter) {
  Relaxation kernel{1.0};
  std::vector<double> times(16), values(16);
  FreqToTime(1e-3, 16, times, values, kImpulseCode, kernel);
  EXPECT_NEAR(times[15], 1e-2, 1e-13);  // r = 1.16591440118 has 12 digits
  std::vector<double> one(1), oneValue(1);
  Relaxation single{1.0};
  FreqToTime(0.3, 1, one, oneValue, kStepOffCode, single);
  EXPECT_EQ(single.calls, 251);
  EXPECT_NEAR(oneValue[0], std::exp(-0.3), 1e-6);
  // n is held to the arrays given; n <= 0 does nothing.
  Relaxation none{1.0};
  FreqToTime(0.3, 0, one, oneValue, kImpulseCode, none);
  EXPECT_EQ(none.calls, 0);
}

}  // namespace
}  // namespace orva
