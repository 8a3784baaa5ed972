#include "forward/csmt_source_field.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "base/diagnostics.h"
#include "forward/csmt_filter.h"
#include "forward/csmt_layers.h"
#include "tests/forward/mt_closed_form.h"
#include "base/no_value.h"

namespace orva {
namespace {

using Complex = std::complex<double>;

// A controlled-source model with arrays of its own: NL resistivities and NL - 1 thicknesses.
struct TestEarth {
  std::vector<float> rho;
  std::vector<float> thick;
  operator CsmtModel() const { return {static_cast<int>(rho.size()), rho, thick}; }
};

double relativeDifference(std::complex<float> a, std::complex<float> b) {
  return std::abs(Complex(a) - Complex(b)) / std::abs(Complex(b));
}

TEST(CsmtFilter, HoldsThePublishedWeightsAndSumsToOne) {
  const CsmtFilterTable& t = CsmtFilter();
  EXPECT_EQ(t.count, 100);
  EXPECT_EQ(t.offset, 60);
  constexpr double kSevenDigits = 1e-6;  // relative: the published check values carry 7 digits
  const std::array<std::pair<int, double>, 7> j0 = {
      {{1, 2.898783e-7}, {10, 2.302585e-6}, {60, 0.1763715}, {61, 0.1856277}, {64, -0.03025832},
       {70, -0.5137622}, {100, -6.241309e-8}}};
  for (const auto& [j, w] : j0) EXPECT_NEAR(t.w0[static_cast<std::size_t>(j - 1)], w, kSevenDigits * std::abs(w)) << j;
  const std::array<std::pair<int, double>, 6> j1 = {
      {{1, 1.849096e-13}, {60, 0.09978459}, {64, 0.2760739}, {69, 0.5130245}, {70, -0.05947247}, {100, 5.453972e-7}}};
  for (const auto& [j, w] : j1) EXPECT_NEAR(t.w1[static_cast<std::size_t>(j - 1)], w, kSevenDigits * std::abs(w)) << j;
  double s0 = 0, s1 = 0;
  for (int j = 0; j < 100; ++j) {
    s0 += t.w0[static_cast<std::size_t>(j)];
    s1 += t.w1[static_cast<std::size_t>(j)];
  }
  EXPECT_NEAR(s0, 0.9999988, 2e-7);
  EXPECT_NEAR(s1, 1.0000002, 2e-7);
}

TEST(CsmtFilter, TransformsAKnownPair) {
  // integral lambda e^(-lambda z) J0(lambda r) = z / (z^2 + r^2)^(3/2); the filter is good to 1e-5.
  const CsmtFilterTable& t = CsmtFilter();
  constexpr double kFilterAccuracy = 2e-5;
  for (double r : {0.5, 1.0, 5.0}) {
    const double z = 1.0;
    double sum = 0;
    for (int j = 1; j <= 100; ++j) {
      const double lambda = std::pow(10.0, (j - 60) / 10.0) / r;
      sum += t.w0[static_cast<std::size_t>(j - 1)] * lambda * std::exp(-lambda * z);
    }
    const double exact = z / std::pow(z * z + r * r, 1.5);
    EXPECT_NEAR(sum / r, exact, kFilterAccuracy * exact) << r;
  }
}

TEST(LayerImpedance, OneLayerGivesItsVerticalWavenumberAndATwoLayerEarthTheTanhForm) {
  constexpr float kF = 10.0f;
  const double omegaMu0 = 7.895683615203138e-6 * static_cast<double>(kF);
  const double lambda = 2e-3;
  auto u = [&](double rho) { return std::sqrt(lambda * lambda + Complex(0, omegaMu0 / rho)); };
  constexpr double kPrecision = 1e-12;

  TestEarth earth{{50}, {}};
  EXPECT_LT(std::abs(LayerImpedance(earth, lambda, kF, kCsmtTE) - u(50)), kPrecision);

  earth = TestEarth{{50, 5}, {300}};
  const Complex u1 = u(50), u2 = u(5);
  const Complex t = std::tanh(u1 * 300.0);
  const Complex te = u1 * (u2 + u1 * t) / (u1 + u2 * t);
  EXPECT_LT(std::abs(LayerImpedance(earth, lambda, kF, kCsmtTE) - te), kPrecision * std::abs(te));
  // TM: the recursion of rho u, divided by rho1.
  const Complex z1 = 50.0 * u1, z2 = 5.0 * u2;
  const Complex tm = z1 * (z2 + z1 * t) / (z1 + z2 * t) / 50.0;
  EXPECT_LT(std::abs(LayerImpedance(earth, lambda, kF, kCsmtTM) - tm), kPrecision * std::abs(tm));
}

// A layer far thinner than its skin depth and the wavelength (|u h| down to 1e-9) still takes part:
// TE, the admittance recursion of u; TM, the impedance recursion of rho u, divided by rho1, where the
// thin top layer's resistivity is what the result is divided by. Both with std::tanh.
TEST(LayerImpedance, AThinLayerTakesPartInBothModes) {
  constexpr float kF = 1.0f;
  const double omegaMu0 = 7.895683615203138e-6 * static_cast<double>(kF);
  constexpr double kPrecision = 1e-12;
  for (float h : {1e-3f, 1e-6f}) {
    const TestEarth earth{{50, 5, 200}, {h, 400}};
    for (double lambda : {1e-6, 1e-3}) {
      std::array<Complex, 3> u;
      for (std::size_t j = 0; j < 3; ++j) u[j] = std::sqrt(lambda * lambda + Complex(0, omegaMu0 / double{earth.rho[j]}));
      Complex y = u[2], z = 200.0 * u[2];
      for (std::size_t j = 2; j-- > 0;) {
        const Complex t = std::tanh(u[j] * static_cast<double>(earth.thick[j]));
        y = u[j] * (y + u[j] * t) / (u[j] + y * t);
        const Complex zj = static_cast<double>(earth.rho[j]) * u[j];
        z = zj * (z + zj * t) / (zj + z * t);
      }
      const Complex tm = z / 50.0;
      EXPECT_LT(std::abs(LayerImpedance(earth, lambda, kF, kCsmtTE) - y), kPrecision * std::abs(y)) << h << " " << lambda;
      EXPECT_LT(std::abs(LayerImpedance(earth, lambda, kF, kCsmtTM) - tm), kPrecision * std::abs(tm)) << h << " " << lambda;
    }
  }
}

// The slope of the kernel against central differences of the kernel itself (steps of 1e-4 lambda:
// the differences are good to about 1e-8 of the slope, and to the kernel's rounding over the step),
// in both modes, over thin and thick layers.
TEST(LayerImpedance, ItsSlopeIsTheKernelsDerivativeInTheWavenumber) {
  constexpr double kStep = 1e-4;
  constexpr double kDifferenceAccuracy = 1e-6;
  constexpr double kKernelRounding = 1e-15;  // relative
  const TestEarth earth{{100, 1, 1000, 10}, {1, 30, 500}};
  for (int mode : {kCsmtTE, kCsmtTM}) {
    for (float f : {1e-3f, 1.0f, 1e3f}) {
      for (double lambda : {1e-5, 1e-3, 0.1, 3.0}) {
        const ImpedanceWithSlope k = LayerImpedanceAndSlope(earth, lambda, f, mode);
        EXPECT_EQ(k.value, LayerImpedance(earth, lambda, f, mode));
        const Complex difference = (LayerImpedance(earth, lambda * (1 + kStep), f, mode) -
                                    LayerImpedance(earth, lambda * (1 - kStep), f, mode)) /
                                   (2 * kStep * lambda);
        const double rounding = kKernelRounding * std::abs(k.value) / (kStep * lambda);
        EXPECT_LT(std::abs(k.slope - difference), kDifferenceAccuracy * std::abs(difference) + rounding)
            << "mode " << mode << ", " << f << " Hz, lambda " << lambda;
      }
    }
  }
}

// The half-space closed forms against the filter path: one layer with source and receiver at the
// surface takes the closed forms, the same earth with both 0.5 mm up takes the filter. Over
// |kr| from about 0.4 to 7 they agree to the filter's accuracy.
TEST(CsmtFieldsOld, ClosedFormsAndTheFilterPathAgreeForAHalfSpace) {
  CollectedDiagnostics messages;
  constexpr double kPathAgreement = 1e-3;  // relative, per coefficient
  constexpr int kDistances = 13;           // 1500 m to 23.8 km: |kr| 0.42 .. 6.7 at 1 Hz over 100 ohm-m
  constexpr int kAllGroups = 7;
  TestEarth earth{{100}, {}};
  std::array<float, kDistances> r{};
  std::array<CsmtRecord, kDistances> closed{}, filtered{}, w{};
  std::complex<float> c;
  float rhoA = 0, phi = 0;
  CsmtFieldsOld(earth, 1, 1, 0, 0, 1.0f, kDistances, r, 1500, kAllGroups, closed, w, c, rhoA, phi, messages);
  CsmtFieldsOld(earth, 1, 1, 0.0005f, 0.0005f, 1.0f, kDistances, r, 1500, kAllGroups, filtered, w, c, rhoA, phi,
                messages);
  for (int i = 0; i < kDistances; ++i) {
    for (int k = kG0; k <= kG12; ++k) {
      if (k == kG0 || k == kG5) continue;  // zero primaries at d = 0 and tiny values: compared below
      EXPECT_LT(relativeDifference(filtered[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)],
                                   closed[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]),
                kPathAgreement)
          << "distance " << i + 1 << " coefficient G" << k;
    }
  }
}

TEST(CsmtFieldsOld, SurfaceCoefficientsOfTheThreeSourcesAreRelated) {
  CollectedDiagnostics messages;
  // With zA = zB = 0: G5 = -G0, G6 = -G9, G7 = -G8 on both paths, before the scaling: with unit
  // moments magnetic coefficients are multiplied by 100, electric ones by -i omega mu0 1e6 / (4 pi).
  constexpr double kSingle = 1e-5;
  constexpr float kF = 3.0f;
  const std::complex<float> magnetic(100, 0);
  const std::complex<float> electric(0, static_cast<float>(-7.895685e-6 * static_cast<double>(kF) * 1e6 / 12.566371));
  constexpr int kDistances = 5;
  for (int layers : {1, 3}) {
    const TestEarth earth = layers == 1 ? TestEarth{{30}, {}} : TestEarth{{30, 300, 3}, {200, 500}};
    std::array<float, kDistances> r{};
    std::array<CsmtRecord, kDistances> g{}, w{};
    std::complex<float> c;
    float rhoA = 0, phi = 0;
    CsmtFieldsOld(earth, 1, 1, 0, 0, kF, kDistances, r, 800, 7, g, w, c, rhoA, phi, messages);
    for (const CsmtRecord& x : g) {
      EXPECT_LT(relativeDifference(x[kG5], -x[kG0]), kSingle) << layers;
      EXPECT_LT(relativeDifference(x[kG6] / electric, -x[kG9] / magnetic), kSingle) << layers;
      EXPECT_LT(relativeDifference(x[kG7] / electric, -x[kG8] / magnetic), kSingle) << layers;
    }
  }
}

TEST(CsmtFieldsOld, ThePlaneWaveReferenceIsTheMtResponseOfTheEarth) {
  CollectedDiagnostics messages;
  std::array<float, 1> r{};
  std::array<CsmtRecord, 1> g{}, w{};
  std::complex<float> c;
  float rhoA = 0, phi = 0;
  TestEarth earth{{40}, {}};
  CsmtFieldsOld(earth, 1, 1, 0, 0, 5.0f, 1, r, 1000, 4, g, w, c, rhoA, phi, messages);
  constexpr double kConstants = 1e-5;  // 7.895685e-6 against the 7.8956836e-6 of the recursion
  EXPECT_NEAR(rhoA, 40, kConstants * 40);
  EXPECT_NEAR(phi, 45, 1e-4);

  // Two layers: the independent tanh form with exact constants.
  earth = TestEarth{{100, 10}, {1000}};
  CsmtFieldsOld(earth, 1, 1, 0, 0, 1.0f, 1, r, 1000, 4, g, w, c, rhoA, phi, messages);
  const testing_support::ClosedFormMt expected = testing_support::closedFormMt<double>({100, 10}, {1000}, 1.0);
  EXPECT_NEAR(rhoA, expected.rho, kConstants * expected.rho);
  EXPECT_NEAR(phi, expected.phase, 1e-3);

  // A layer too thin to matter leaves the response unchanged.
  earth = TestEarth{{100, 10}, {1e-9f}};
  CsmtFieldsOld(earth, 1, 1, 0, 0, 1.0f, 1, r, 1000, 4, g, w, c, rhoA, phi, messages);
  EXPECT_NEAR(rhoA, 10, kConstants * 10);
}

TEST(CsmtFieldsOld, AGroupNotAskedForIsNotWritten) {
  CollectedDiagnostics messages;
  TestEarth earth{{100, 10}, {500}};
  const std::complex<float> marker(-3, -3);
  std::array<float, 2> r{};
  std::array<CsmtRecord, 2> g{}, w{};
  for (auto& x : g) x.fill(marker);
  std::complex<float> c;
  float rhoA = 0, phi = 0;
  CsmtFieldsOld(earth, 1, 1, 0, 0, 1.0f, 2, r, 1000, 1, g, w, c, rhoA, phi, messages);
  for (const auto& x : g) {
    EXPECT_NE(x[kG0], marker);
    for (int k = kG3; k <= kG12; ++k) EXPECT_EQ(x[static_cast<std::size_t>(k)], marker);
  }
}

TEST(CsmtFieldsOld, ASourceAboveTheGroundIsReportedForTheWireAndTheComputationGoesOn) {
  CollectedDiagnostics messages;
  TestEarth earth{{100}, {}};
  std::array<float, 1> r{};
  std::array<CsmtRecord, 1> g{}, w{};
  std::complex<float> c;
  float rhoA = 0, phi = 0;
  CsmtFieldsOld(earth, 1, 1, 5, 0, 1.0f, 1, r, 1000, 4, g, w, c, rhoA, phi, messages);
  ASSERT_EQ(messages.reports().size(), 1u);
  EXPECT_NE(messages.reports()[0].text.find("HS must be zero for HED in CSMT"), std::string::npos);
  EXPECT_NE(g[0][kG9], std::complex<float>(0, 0));

  CsmtFieldsOld(earth, 1, 1, 5, 0, 1.0f, 1, r, 1000, 2, g, w, c, rhoA, phi, messages);  // no wire: no message
  EXPECT_EQ(messages.reports().size(), 1u);
}

TEST(ClampedCexp, LimitsTheRealPartAndDropsTheImaginaryPartWhenItDoes) {
  EXPECT_EQ(ClampedCexp({100, 1}), Complex(std::exp(88.0), 0));
  EXPECT_EQ(ClampedCexp({-100, 1}), Complex(std::exp(-88.0), 0));
  const Complex e1 = ClampedCexp({1, 1});
  EXPECT_NEAR(e1.real(), std::exp(1.0) * std::cos(1.0), 1e-15);
  EXPECT_NEAR(e1.imag(), std::exp(1.0) * std::sin(1.0), 1e-15);
}

// The electric and magnetic fields of a grounded wire, combined as the controlled-source solver
// does, give the plane-wave apparent resistivity and 45 degrees far from the source; the
// closed-form far-field electric coefficients tend to -2/((kr)^2 r) and -4/((kr)^2 r).
TEST(CsmtSourceField, FarFromTheWireTheFieldsGiveThePlaneWaveResponse) {
  // At 100 Hz, 20 km from the wire over 100 ohm-m (|kr| = 56) the source terms left are below
  // 1e-3 of the plane-wave ones.
  constexpr double kWireFarRho = 1e-3;   // relative
  constexpr double kWireFarPhase = 0.1;  // degrees
  constexpr float kF = 100.0f;
  for (int layers : {1, 2}) {
    // Two equal layers: a uniform earth through the filter path.
    const TestEarth earth = layers == 1 ? TestEarth{{100}, {}} : TestEarth{{100, 100}, {100}};
    std::array<float, 1> r{};
    std::array<CsmtRecord, 1> g{}, w{};
    bool fail = true;
    CsmtSourceField(earth, 0, 0, 0, kF, 1, r, 20000, 4, g, w, fail);
    ASSERT_FALSE(fail);
    const Complex x = Complex(g[0][kG12]) / Complex(g[0][kG8]);  // the wire's broadside ratio
    EXPECT_NEAR(7.8956846e-6 * static_cast<double>(kF) * std::norm(x), 100, kWireFarRho * 100) << layers;
    EXPECT_NEAR(std::arg(x) * 57.296 + 90, 45, kWireFarPhase) << layers;
  }
  const TestEarth halfSpace{{100}, {}};
  std::array<float, 1> r{};
  std::array<CsmtRecord, 1> g{}, w{};
  bool fail = true;
  CsmtSourceField(halfSpace, 0, 0, 0, 100.0f, 1, r, 15000, 4, g, w, fail);
  const Complex kr = 15000.0 * std::sqrt(Complex(0, 7.895685e-6 * 100 / 100));
  constexpr double kAsymptote = 0.1;  // the next terms of the expansion fall as 1/|kr| (|kr| = 42)
  EXPECT_LT(std::abs(Complex(g[0][kG11]) / (-2.0 / (kr * kr * 15000.0)) - 1.0), kAsymptote);
  EXPECT_LT(std::abs(Complex(g[0][kG12]) / (-4.0 / (kr * kr * 15000.0)) - 1.0), kAsymptote);
}

TEST(CsmtSourceField, NormalisedWireOutputsAreTheScaledCoefficientsAndRatios) {
  TestEarth earth{{100, 10}, {300}};
  std::array<float, 3> r{};
  std::array<CsmtRecord, 3> g{}, w{};
  bool fail = true;
  CsmtSourceField(earth, 0, 0, 0, 30.0f, 3, r, 500, 4, g, w, fail);
  ASSERT_FALSE(fail);
  EXPECT_NEAR(r[1], 500 * std::pow(10.0, 0.1), 1e-3);
  for (std::size_t i = 0; i < 3; ++i) {
    const float r2 = r[i] * r[i];
    EXPECT_EQ(w[i][kG8], g[i][kG8] * r2);
    EXPECT_EQ(w[i][kG9], g[i][kG9] * r2);
    EXPECT_EQ(w[i][kG11], -g[i][kG11] / g[i][kG9]);
    EXPECT_EQ(w[i][kG12], g[i][kG12] / g[i][kG8]);
  }
}

TEST(CsmtSourceField, AFieldLostBeyondTheKernelCutFailsAndNothingIsComputedWithoutDistances) {
  TestEarth earth{{100}, {}};
  std::array<float, 1> r{};
  std::array<CsmtRecord, 1> g{}, w{};
  bool fail = false;
  CsmtSourceField(earth, 0, 0, 0, 1000.0f, 1, r, 20000, 4, g, w, fail);  // |kr|/2 / sqrt2 > 21: K = 0
  EXPECT_TRUE(fail);
  fail = false;
  CsmtSourceField(earth, 0, 0, 0, 1.0f, 0, r, 20000, 4, g, w, fail);
  EXPECT_TRUE(fail);
}

// The filter path evaluates the kernels once, at 99 + n abscissae, for all n distances: each
// distance of a call with the largest n gives what a call at that distance alone gives.
TEST(CsmtSourceField, EveryDistanceOfOneCallAgreesWithACallAtThatDistanceAlone) {
  const TestEarth earth{{100, 10}, {300}};
  constexpr int kDistances = kCsmtMaxDistances;
  constexpr float kF = 10.0f;
  std::vector<float> r(kDistances);
  std::vector<CsmtRecord> g(kDistances), w(kDistances);
  bool fail = true;
  CsmtSourceField(earth, 0, 0, 0, kF, kDistances, r, 100, 4, g, w, fail);
  ASSERT_FALSE(fail);
  // The single calls start from the distances rounded to single precision. Up to |kr| = 28 (far
  // beyond, primary and secondary parts cancel to a few digits of single precision).
  constexpr double kRoundedDistance = 1e-5;  // relative
  for (int i : {1, 2, 11, 26}) {
    const auto k = static_cast<std::size_t>(i - 1);
    std::array<float, 1> alone{};
    std::array<CsmtRecord, 1> gAlone{}, wAlone{};
    CsmtSourceField(earth, 0, 0, 0, kF, 1, alone, r[k], 4, gAlone, wAlone, fail);
    ASSERT_FALSE(fail);
    for (int c = kG8; c <= kG12; ++c) {
      const auto slot = static_cast<std::size_t>(c);
      EXPECT_LT(relativeDifference(g[k][slot], gAlone[0][slot]), kRoundedDistance) << "distance " << i << " G" << c;
    }
  }
}

TEST(CsmtSourceField, LoopGroupsAreNormalisedAndScaledAsInTheFullForm) {
  CollectedDiagnostics messages;
  TestEarth earth{{100, 10}, {300}};
  constexpr int kDistances = 4;
  constexpr float kMoment = 2.5f;
  std::array<float, kDistances> r{};
  std::array<CsmtRecord, kDistances> source{}, sourceW{}, full{}, fullW{};
  bool fail = true;
  CsmtSourceField(earth, kMoment, 0, 0, 10.0f, kDistances, r, 200, 7, source, sourceW, fail);
  std::complex<float> c;
  float rhoA = 0, phi = 0;
  CsmtFieldsOld(earth, kMoment, 1, 0, 0, 10.0f, kDistances, r, 200, 7, full, fullW, c, rhoA, phi, messages);
  for (std::size_t i = 0; i < kDistances; ++i) {
    for (int k = kG0; k <= kG7; ++k) {
      EXPECT_EQ(source[i][static_cast<std::size_t>(k)], full[i][static_cast<std::size_t>(k)]) << "G" << k;
      EXPECT_EQ(sourceW[i][static_cast<std::size_t>(k)], fullW[i][static_cast<std::size_t>(k)]) << "W" << k;
    }
  }
}

}  // namespace
}  // namespace orva
