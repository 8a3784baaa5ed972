#include "forward/loop_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <utility>
#include <vector>

#include "forward/hankel_filter_283.h"
#include "tests/forward/tem_closed_forms.h"

namespace orva {
namespace {

constexpr double kLoopRadius = 50.0;  // m
// The 283-point J1 transform of l^2 D(l) J1(l s): D falls only as l^-5, and at b = 10 the filter
// leaves 1.3e-4 (2e-5 and better below b = 1).
constexpr double kHankelOnAlgebraicKernel = 2e-4;

LoopKernelState stateFor(const std::vector<double>& rho, const std::vector<double>& h) {
  LoopKernelState state;
  EXPECT_TRUE(sizeLoopKernelState(state, static_cast<int>(rho.size())));
  for (std::size_t i = 0; i < rho.size(); ++i) state.conductivityRatio[i] = rho[0] / rho[i];
  for (std::size_t i = 0; i < h.size(); ++i) state.thickness[i] = state.scaledThickness[i] = h[i];
  state.loopRadius = kLoopRadius;
  return state;
}

TEST(HankelLoopTEM, IsZeroForAUniformEarth) {
  for (const auto& rho : {std::vector<double>{100.0}, std::vector<double>{100.0, 100.0, 100.0}}) {
    LoopKernelState state = stateFor(rho, std::vector<double>(rho.size() - 1, 20.0));
    // Zero in exact arithmetic; the recursion's rounding leaves a few 1e-16 of the terms.
    for (double b : {1e-3, 1.0, 1e3}) EXPECT_NEAR(HankelLoopTEM(state, b), 0.0, 1e-20) << rho.size() << " layers, b " << b;
  }
}

TEST(HankelLoopTEM, ThinTopLayerGivesTheSecondHalfSpaceMinusTheFirst) {
  // A first layer 1e-9 of the radius thick leaves the half-space of the second layer, whose
  // field in units of the first layer's time scale is h(b sigma_2/sigma_1) (Ward and Hohmann).
  constexpr double kRatio = 10.0;  // sigma_2 / sigma_1
  LoopKernelState state = stateFor({100.0, 100.0 / kRatio}, {kLoopRadius * 1e-9});
  for (double b : {0.01, 0.1, 1.0, 10.0}) {
    SCOPED_TRACE(b);
    const double exact =
        tem_closed_forms::loopFieldInPhasePlusOne(kRatio * b) - tem_closed_forms::loopFieldInPhasePlusOne(b);
    EXPECT_NEAR(HankelLoopTEM(state, b), exact, kHankelOnAlgebraicKernel * std::abs(exact));
  }
}

TEST(HankelLoopTEM, AgainstAnotherHalfSpaceGivesTheLayeredEarthMinusThatHalfSpace) {
  // x = sigma_ref / sigma_1. A uniform earth against the half-space of x: G(b) - G(x b). The
  // thin top layer's earth (the second half-space) against the second half-space: 0, where against
  // the first it is the difference of the two. Resistive references (x < 1) and a conductive one.
  for (const double x : {0.01, 1e-4, 3.0}) {
    SCOPED_TRACE(x);
    LoopKernelState uniform = stateFor({100.0}, {});
    uniform.referenceRatio = x;
    LoopKernelState thinTop = stateFor({100.0, 100.0 / x}, {kLoopRadius * 1e-9});
    thinTop.referenceRatio = x;
    for (double b : {0.01, 0.1, 1.0, 10.0}) {
      SCOPED_TRACE(b);
      const double halfSpaces =
          tem_closed_forms::loopFieldInPhasePlusOne(b) - tem_closed_forms::loopFieldInPhasePlusOne(x * b);
      EXPECT_NEAR(HankelLoopTEM(uniform, b), halfSpaces, kHankelOnAlgebraicKernel * std::abs(halfSpaces));
      EXPECT_NEAR(HankelLoopTEM(thinTop, b), 0.0, 1e-8 * std::abs(halfSpaces));
    }
  }
}

// -2 b H_1[LoopKernel2] summed over the whole 283-point filter, without an early stop.
double wholeFilterLoopTEM(LoopKernelState& state, double b) {
  const double s = std::sqrt(b);
  for (std::size_t i = 0; i < state.thickness.size(); ++i) {
    state.scaledThickness[i] = state.thickness[i] * 2 * s / state.loopRadius;
  }
  const auto weights = filter283Weights(1);
  double sum = 0.0;
  for (int i = 1; i <= kFilter283Points; ++i) {
    sum += weights[static_cast<std::size_t>(i - 1)] * LoopKernel2(state, filter283Abscissa(i, s));
  }
  return -2.0 * b * sum / s;
}

TEST(HankelLoopTEM, AgreesWithTheWholeFilterSumFarBelowItsTolerance) {
  // The cosine transform of these values cancels most of them late in the decay, so their errors
  // must be far below the tolerance 1e-5 and change smoothly with b. A walk stopped on three small
  // terms left 6e-7 to 1.7e-6 of them; the geometric remainders of its tails leave 1e-8.
  constexpr double kTolerance = 1e-5;
  constexpr double kWholeSumAgreement = 5e-8;
  for (const auto& [rho, h] : {std::pair{std::vector<double>{100.0, 10.0, 1000.0}, std::vector<double>{5.0, 20.0}},
                               std::pair{std::vector<double>{50.0, 5.0, 500.0}, std::vector<double>{2.0, 5.0}}}) {
    LoopKernelState state = stateFor(rho, h);
    state.loopRadius = 22.23;  // the equivalent radius of a 40 m loop's side
    for (double b : {1e-3, 1e-2, 0.3, 10.0}) {
      SCOPED_TRACE("first layer " + std::to_string(h[0]) + " m, b " + std::to_string(b));
      state.tolerance = kTolerance;
      const double value = HankelLoopTEM(state, b);
      const double whole = wholeFilterLoopTEM(state, b);
      EXPECT_NEAR(value / whole, 1.0, kWholeSumAgreement);
    }
  }
}

TEST(HankelLoopTEM, ALayerBeyondTheCutoffHidesEverythingBelowIt) {
  // |Re u_1 h'_1| >= 21 at every wavenumber: the first layer is the basement, and the difference 0.
  LoopKernelState state = stateFor({100.0, 1.0}, {kLoopRadius * 1e4});
  EXPECT_EQ(HankelLoopTEM(state, 0.01), 0.0);
  EXPECT_EQ(LayerWavenumbers(state, 1.0), 1);
}

// A kernel that is a small part of a larger value is needed to the tolerance of that value: its
// walk ends sooner, and its value moves by less than the tolerance times the larger one.
TEST(HankelLoopTEM, WalksOnlyAsFarAsTheScaleItIsNeededToAsks) {
  constexpr double kScaledTolerance = 1e-5;
  LoopKernelState state = stateFor({100.0, 1.0}, {2.0});
  for (double b : {0.1, 10.0, 1e3}) {
    state.tolerance = kScaledTolerance;
    state.kernelEvaluations = 0;
    const double own = HankelLoopTEM(state, b);
    const long ownEvaluations = state.kernelEvaluations;
    const double scale = 1e4 * std::abs(own);
    state.toleranceScale = scale;
    state.kernelEvaluations = 0;
    const double scaled = HankelLoopTEM(state, b);
    state.toleranceScale = 0.0;
    EXPECT_NEAR(scaled, own, kScaledTolerance * scale) << b;
    EXPECT_LT(state.kernelEvaluations, ownEvaluations) << b;
  }
}

TEST(LayerWavenumbers, EndsWhereTheLayersBelowTheFirstDampTheRestByTheCutoff) {
  // At lambda = 1 on a uniform stack Re u = 1.272: scaled thicknesses of 10 give 12.7 a layer.
  struct Case {
    std::vector<double> h;
    int layers;  // the effective count
  };
  const Case cases[] = {
      {{1.0, 10.0, 10.0, 10.0}, 3},   // 12.7 + 12.7 past 21 at layer 3
      {{15.0, 1.0, 1.0, 1.0}, 5},     // the first layer's 19.1 does not count: 3.8 below it
      {{1.0, 10.0, 5.0, 1.0}, 5},     // 12.7 + 6.4 + 1.3 stays below 21
      {{1.0, 20.0, 1.0, 1.0}, 2},     // 25.4 in layer 2 alone
  };
  for (const Case& c : cases) {
    LoopKernelState state = stateFor(std::vector<double>(c.h.size() + 1, 100.0), c.h);
    EXPECT_EQ(LayerWavenumbers(state, 1.0), c.layers) << c.h[0] << " " << c.h[1] << " " << c.h[2] << " " << c.h[3];
  }
}

// Two wavenumbers side by side give, lane by lane, bit for bit what each gives alone: also where the
// lanes' recursions start at different basements (one cut at the first layer, one at a layer below,
// one reaching the last), where a layer has the reference's conductivity, and where N and M are
// rescaled (wavenumbers of 1e12 over sixteen thin layers).
TEST(LoopKernel2, GivesTwoWavenumbersAsEachAlone) {
  struct Case {
    std::vector<double> rho, h;
    double referenceRatio;
    std::vector<std::pair<double, double>> lambdas;
  };
  std::vector<double> sixteen(16, 10.0);
  for (std::size_t i = 1; i < sixteen.size(); i += 2) sixteen[i] = 100.0;
  const Case cases[] = {
      {{100.0, 1.0}, {2.0}, 1.0, {{0.3, 30.0}, {30.0, 0.3}, {1e-4, 1e6}}},
      {{2.0, 1e5}, {0.5}, 2e-5, {{1e-3, 5.0}, {0.05, 0.05}}},
      {{10.0, 100.0, 1.0, 1000.0}, {1.0, 10.0, 5.0}, 0.01, {{0.01, 2.0}, {3.0, 0.2}, {30.0, 1e-3}}},
      {sixteen, std::vector<double>(15, 1e-12), 1.0, {{1e12, 1.0}, {2.0, 1e12}}},
  };
  int apart = 0;  // pairs whose lanes have different effective layer counts
  for (const Case& c : cases) {
    LoopKernelState state = stateFor(c.rho, c.h);
    state.referenceRatio = c.referenceRatio;
    for (const auto& [a, b] : c.lambdas) {
      apart += LayerWavenumbers(state, a * a) != LayerWavenumbers(state, b * b) ? 1 : 0;
      SCOPED_TRACE(std::to_string(c.rho.size()) + " layers at " + std::to_string(a) + " and " + std::to_string(b));
      const LanePair together = LoopKernel2(state, LanePair{a, b});
      EXPECT_EQ(together[0], LoopKernel2(state, a));
      EXPECT_EQ(together[1], LoopKernel2(state, b));
    }
  }
  EXPECT_GE(apart, 4);
}

// D(lambda) against the first layer's half-space by the plain recursion of the admittance ratio
// itself, R_k = (R_(k+1) u_(k+1) + u_k T_k) / (u_k + R_(k+1) u_(k+1) T_k): R stays near 1, so nothing
// leaves the exponent range however deep the stack. It starts below the layers whose Re u_k h'_k add
// up to 40, under which a change reaches R_1 damped by e^-80.
double plainDifferenceKernel(const LoopKernelState& state, double lambda) {
  constexpr double kDamped = 40.0;
  std::vector<std::complex<double>> u;
  double damping = 0.0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(state.layers) && damping < kDamped; ++k) {
    u.push_back(std::sqrt(std::complex<double>(lambda * lambda, 2.0 * state.conductivityRatio[k])));
    if (k < state.scaledThickness.size()) damping += u.back().real() * state.scaledThickness[k];
  }
  std::complex<double> r = 1.0;
  for (std::size_t k = u.size() - 1; k-- > 0;) {
    const std::complex<double> x = std::exp(-u[k] * state.scaledThickness[k]);
    const std::complex<double> t = (1.0 - x) / (1.0 + x);
    const std::complex<double> below = r * u[k + 1];
    r = (below + u[k] * t) / (u[k] + below * t);
  }
  return ((r - 1.0) * u[0] / ((lambda + u[0]) * (lambda + r * u[0]))).real();
}

// Stacks of a thousand thin layers, where the recursion's pair N, M grows (or shrinks) by about
// |2 u| a layer through hundreds of layers: at wavenumbers from 1e-4 to 1e6 the kernel agrees with
// the plain recursion, to 1e-7 of itself or 1e-12 of its largest value (far out, D is a remainder
// that cancels most of its digits, and so small that no transform reads it), and the two-wavenumber
// kernel gives each lane's value bit for bit. The pair had been brought back into range at every
// step but the last, so that the kernel's products of the last pair overflowed (not-a-numbers) or
// underflowed (a 0 for a value of 1e-3) at some wavenumbers, which turned a land TEM decay over
// 30 layers and more into not-a-numbers at every gate, or into wrong values.
TEST(LoopKernels, ThousandLayerStacksAgreeWithThePlainRecursionAtEveryWavenumber) {
  constexpr int kWavenumbers = 2000;
  constexpr double kLowest = 1e-4;
  constexpr double kHighest = 1e6;
  for (const double thickness : {1e-2, 1e-3}) {  // scaled, of each layer
    std::vector<double> rho(1000);
    for (std::size_t i = 0; i < rho.size(); ++i) rho[i] = i % 2 == 0 ? 10.0 : 1000.0;
    LoopKernelState state = stateFor(rho, std::vector<double>(rho.size() - 1, thickness));
    std::vector<double> lambdas, plain, kernel;
    for (int i = 0; i <= kWavenumbers; ++i) {
      lambdas.push_back(kLowest * std::pow(kHighest / kLowest, static_cast<double>(i) / kWavenumbers));
      plain.push_back(plainDifferenceKernel(state, lambdas.back()));
      kernel.push_back(LoopKernel1(state, lambdas.back()));
    }
    const double largest = std::abs(*std::max_element(plain.begin(), plain.end(), [](double a, double b) { return std::abs(a) < std::abs(b); }));
    for (std::size_t i = 0; i < lambdas.size(); ++i) {
      SCOPED_TRACE("layers of " + std::to_string(thickness) + " at " + std::to_string(lambdas[i]));
      EXPECT_NEAR(kernel[i] / lambdas[i], plain[i], 1e-7 * std::abs(plain[i]) + 1e-12 * largest);
      const std::size_t other = lambdas.size() - 1 - i;  // lanes whose recursions start far apart
      const LanePair both = LoopKernel1(state, LanePair{lambdas[i], lambdas[other]});
      EXPECT_EQ(both[0], kernel[i]);
      EXPECT_EQ(both[1], kernel[other]);
    }
  }
}

TEST(HankelLoopTEM, AnswersZeroOutsideItsWindowAndFromTheTableWhenSet) {
  LoopKernelState state = stateFor({100.0, 10.0}, {1.0});
  state.lowestFrequency = 1e-3;
  state.highestFrequency = 1e3;
  EXPECT_NE(HankelLoopTEM(state, 1e-3), 0.0);
  EXPECT_NE(HankelLoopTEM(state, 1e3), 0.0);
  EXPECT_EQ(HankelLoopTEM(state, 0.999e-3), 0.0);
  EXPECT_EQ(HankelLoopTEM(state, 1.001e3), 0.0);

  SplineStore table;  // the straight line 2 + log10 b
  table.n = 3;
  table.X[0] = -1.0f, table.X[1] = 0.0f, table.X[2] = 1.0f;
  table.Y[0] = 1.0f, table.Y[1] = 2.0f, table.Y[2] = 3.0f;
  std::array<float, 3> rhs{}, widths{};
  SplineSetup(table, 0.0f, 0, {0.0f, 0.0f}, rhs, widths);
  state.table = &table;
  state.scaledThickness[0] = -1.0;
  EXPECT_NEAR(HankelLoopTEM(state, std::sqrt(10.0)), 2.5, 1e-6);
  EXPECT_EQ(state.scaledThickness[0], -1.0) << "the table leaves the thicknesses alone";
}

TEST(LoopDrivers, OffsetDriverTendsToHalfTheSecondDriverAtZeroOffset) {
  // J1(B l) = B l / 2 for small B, so s b H_1[l^2 D J1(B l)] / B tends to (s b / 2) H_1[l^3 D].
  LoopKernelState state = stateFor({100.0, 10.0, 300.0}, {30.0, 40.0});
  state.receiverOffset = 1e-4 * kLoopRadius;
  for (double b : {0.1, 1.0, 10.0}) {
    SCOPED_TRACE(b);
    const double second = HankelLoopTEM2(state, b);
    EXPECT_NEAR(HankelOffsetLoopJ1(state, b), second / 2, 1e-5 * std::abs(second));
  }
  LoopKernelState uniform = stateFor({100.0}, {});
  EXPECT_EQ(HankelLoopTEM2(uniform, 1.0), 0.0);
  EXPECT_EQ(HankelOffsetLoopJ1(uniform, 1.0), 0.0);
  EXPECT_EQ(HankelOffsetLoopJ0(uniform, 1.0), 0.0);
  EXPECT_EQ(HankelDipoleTEM(uniform, 1.0), 0.0);
}

TEST(LoopDrivers, DipoleDriverIsLinearInItsGeometryFactors) {
  // On the x axis C1 = -4, C2 = 0; on the y axis C1 = 4, C2 = -4; on the diagonal C1 = 0, C2 = -2:
  // so the y-axis value is minus the x-axis value plus twice the diagonal one.
  LoopKernelState state = stateFor({100.0, 10.0}, {30.0});
  auto at = [&](double x, double y) {
    DipoleGeometryFactors(state, x, y);
    return HankelDipoleTEM(state, 1.0);
  };
  const double xAxis = at(3.0, 0.0);
  EXPECT_EQ(state.dipoleC1, -4.0);
  EXPECT_EQ(state.dipoleC2, 0.0);
  const double diagonal = at(2.0, 2.0);
  const double yAxis = at(0.0, 3.0);
  EXPECT_NE(xAxis, 0.0);
  EXPECT_NE(diagonal, 0.0);
  EXPECT_NEAR(yAxis, -xAxis + 2 * diagonal, 1e-12 * (std::abs(xAxis) + std::abs(diagonal)));
  EXPECT_EQ(at(0.0, 0.0), 0.0) << "no geometry at the origin";
}

}  // namespace
}  // namespace orva
