#include "forward/dipole_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "tests/forward/marine_csem_reference.h"

namespace orva {
namespace {

using Complex = std::complex<double>;

DipoleKernelState stack(const std::vector<double>& rho, const std::vector<double>& thick) {
  DipoleKernelState s;
  EXPECT_TRUE(prepareDipoleKernel(s, static_cast<int>(rho.size())));
  s.rho = rho;
  s.rhoV = rho;
  for (std::size_t k = 0; k < thick.size(); ++k) s.thick[k] = thick[k];
  return s;
}

// A uniform stack at the sea's resistivity, receiver at the source level, the sea surface far
// away, zero frequency: the whole-space field of a current dipole.
TEST(DipoleKernels, AtZeroFrequencyADeepUniformSeaGivesTheWholeSpaceField) {
  constexpr double kRho = 0.3;
  DipoleKernelState s = stack({kRho, kRho}, {1.0});
  s.txDepth = s.rxDepth = 1e7;
  const double r = 1000.0;
  s.along = r;
  EXPECT_NEAR(HedSeaKernel(s, 0.0).real(), kRho / (2 * std::numbers::pi * r * r * r), 1e-6 * kRho / (r * r * r));
  EXPECT_EQ(s.horizOffset, r);
  s.along = 0.0;
  s.across = r;
  EXPECT_NEAR(HedSeaKernel(s, 0.0).real(), -kRho / (4 * std::numbers::pi * r * r * r), 1e-6 * kRho / (r * r * r));
}

TEST(DipoleKernels, AgreeWithEmpymodForADipoleAboveTheSeaFloor) {
  using testing_support::csemReferenceRows;
  std::vector<double> rho = {testing_support::kCsemSeaResistivity};
  for (const float v : testing_support::kCsemSeabedResistivities) rho.push_back(v);
  std::vector<double> thick = {testing_support::kCsemSeaDepth - testing_support::kCsemSourceDepth};
  for (const float h : testing_support::kCsemSeabedThicknesses) thick.push_back(h);
  DipoleKernelState s = stack(rho, thick);
  s.txDepth = testing_support::kCsemSourceDepth;
  s.rxDepth = testing_support::kCsemSeaDepth;
  for (const auto& row : csemReferenceRows()) {
    SCOPED_TRACE(std::string(row.component) + " " + std::to_string(row.frequency) + " Hz at " +
                 std::to_string(row.offset));
    const bool broadside = row.component == "BroadsideE";
    s.along = broadside ? 0.0 : row.offset;
    s.across = broadside ? row.offset : 0.0;
    const double omega = 2 * std::numbers::pi * row.frequency;
    const Complex field = row.component == "InlineH" ? HFieldIntegrand(s, omega) : HedSeaKernel(s, omega);
    EXPECT_NEAR(std::abs(field - row.field), 0.0, 3e-5 * std::abs(row.field));
    // The isotropic forms give the same for an isotropic stack.
    const Complex iso = row.component == "InlineH" ? HFieldIntegrandIso(s, omega) : EFieldIntegrand(s, omega);
    EXPECT_NEAR(std::abs(iso - field), 0.0, 1e-12 * std::abs(field));
  }
  EXPECT_EQ(s.recursions, 2L * 240 * static_cast<long>(csemReferenceRows().size()));
}

TEST(DipoleKernels, VerticalResistivitiesChangeTheTmModeOnly) {
  DipoleKernelState s = stack({0.3, 1.0, 1.0}, {50.0, 500.0});
  s.txDepth = 450.0;
  s.rxDepth = 500.0;
  s.along = 2000.0;
  const Complex isotropic = HedSeaKernel(s, 2.0);
  s.rhoV[1] = 4.0;  // a sediment four times as resistive vertically
  const Complex anisotropic = HedSeaKernel(s, 2.0);
  EXPECT_GT(std::abs(anisotropic / isotropic - 1.0), 0.05);
  EXPECT_NEAR(std::abs(EFieldIntegrand(s, 2.0) / isotropic - 1.0), 0.0, 1e-12);  // it does not read them
  // The TE factors of a recursion do not see them either.
  const LayerFactors aniso = EMLayerRecursion(s, 50.0, 1, 1e-3, 2.0);
  const LayerFactors iso = LayerKernel(s, 50.0, 1, 1e-3, 2.0);
  EXPECT_EQ(aniso.teField, iso.teField);
  EXPECT_EQ(aniso.topAdmittanceTE, iso.topAdmittanceTE);
  EXPECT_NE(aniso.topImpedanceTM, iso.topImpedanceTM);
}

TEST(LayerRecursion, EdgeCases) {
  DipoleKernelState s = stack({1.0, 10.0, 3.0}, {100.0, 200.0});
  const double lambda = 2e-3, omega = 10.0;
  // A receiver on or above the top of the stack: every transfer is 1.
  for (const double h : {0.0, -5.0}) {
    const LayerFactors f = LayerKernel(s, h, 1, lambda, omega);
    EXPECT_EQ(f.teField, 1.0);
    EXPECT_EQ(f.teSlope, 1.0);
    EXPECT_EQ(f.tmField, 1.0);
    EXPECT_EQ(f.tmSlope, 1.0);
  }
  // In the bottom half-space the transfers are the products down to it times e^(-u z): 10 m further
  // down multiplies the field by e^(-10 u_3).
  const LayerFactors deep = LayerKernel(s, 400.0, 3, lambda, omega);
  const LayerFactors deeper = LayerKernel(s, 410.0, 3, lambda, omega);
  const Complex u3 = std::sqrt(Complex(lambda * lambda, omega * 1.256637061435917e-6 / 3.0));
  EXPECT_NEAR(std::abs(deeper.teField / deep.teField - std::exp(-10.0 * u3)), 0.0, 1e-12);
  // A single half-space: Y_1 = u_1, Z_1 = v_1.
  DipoleKernelState half = stack({5.0}, {});
  half.rhoV = {20.0};
  const LayerFactors one = EMLayerRecursion(half, 0.0, 1, lambda, omega);
  const Complex induction(0.0, omega * 1.256637061435917e-6 / 5.0);
  EXPECT_EQ(one.topAdmittanceTE, std::sqrt(lambda * lambda + induction));
  EXPECT_EQ(one.topImpedanceTM, std::sqrt(lambda * lambda * 4.0 + induction));
  // The transfer at the top of the receiver's layer continues the one from above: a receiver at
  // the bottom of layer 1 seen from layer 1 and from the top of layer 2.
  const LayerFactors fromAbove = LayerKernel(s, 100.0, 1, lambda, omega);
  const LayerFactors fromBelow = LayerKernel(s, 100.0, 2, lambda, omega);
  EXPECT_NEAR(std::abs(fromAbove.teField - fromBelow.teField), 0.0, 1e-12);
  EXPECT_NEAR(std::abs(fromAbove.teSlope - fromBelow.teSlope), 0.0, 1e-12);
}

TEST(LayerReflection, GivesTheAdmittancesOfTheRecursion) {
  DipoleKernelState s = stack({0.3, 2.0, 50.0, 2.0}, {50.0, 800.0, 50.0});
  s.rhoV = {0.3, 4.0, 60.0, 2.0};
  for (const double lambda : {1e-5, 1e-3, 0.1}) {
    for (const double omega : {0.0, 6.0}) {
      SCOPED_TRACE(std::to_string(lambda) + " " + std::to_string(omega));
      const LayerFactors iso = LayerKernel(s, 0.0, 1, lambda, omega);
      const LayerReflections r = LayerReflection(s, lambda, omega);
      EXPECT_NEAR(std::abs(r.admittanceTE / iso.topAdmittanceTE - 1.0), 0.0, 1e-12);
      EXPECT_NEAR(std::abs(r.admittanceTM / iso.topImpedanceTM - 1.0), 0.0, 1e-12);
      const LayerFactors aniso = EMLayerRecursion(s, 0.0, 1, lambda, omega);
      const LayerReflections ra = LayerReflectionAniso(s, lambda, omega);
      EXPECT_NEAR(std::abs(ra.admittanceTE / aniso.topAdmittanceTE - 1.0), 0.0, 1e-12);
      EXPECT_NEAR(std::abs(ra.admittanceTM / aniso.topImpedanceTM - 1.0), 0.0, 1e-12);
    }
  }
}

}  // namespace
}  // namespace orva
