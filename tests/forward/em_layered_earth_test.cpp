#include "forward/em_layered_earth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "forward/em_admittance_lanes.h"

namespace orva {
namespace {

// A work area for a model, with the skin-depth factor c (1/m) as its kernel.
EmWorkArea workAreaOf(const std::vector<float>& resistivities, const std::vector<float>& thicknesses, double c) {
  EmWorkArea work;
  EXPECT_TRUE(prepareEmWorkArea(work, resistivities, thicknesses, false, LayerValues::Resistivities, 1));
  setEmKernel(work, c);
  return work;
}

// The admittance of a model at the normalised wavenumber lambda, for skin-depth factor c (1/m).
TopAdmittance admittanceOf(const std::vector<float>& resistivities, const std::vector<float>& thicknesses, double c,
                           double lambda) {
  EmWorkArea work = workAreaOf(resistivities, thicknesses, c);
  return EmsLayerAdmittance(work, lambda);
}

// Splitting a layer into many thin ones of the same resistivity changes nothing, however many
// layers the recursion runs through: its numerator and denominator, which grow or shrink by the
// wavenumbers at every layer (by 1e4 per layer for the thin layers at lambda 1e4), are kept within
// range. Thicknesses are whole binary fractions, so the pieces add up exactly.
TEST(EmLayeredEarth, ALayerSplitIntoHundredsOfLayersKeepsTheAdmittance) {
  const double c = 0.05;  // 1/m
  for (float total : {64.0f, 1.0f / 16384.0f}) {
    for (double lambda : {1e-3, 0.3, 1.0, 30.0, 1e4}) {
      const TopAdmittance whole = admittanceOf({10.0f, 1000.0f}, {total}, c, lambda);
      for (int pieces : {1, 8, 512}) {
        const float piece = total / static_cast<float>(pieces);
        std::vector<float> resistivities(static_cast<std::size_t>(pieces), 10.0f);
        std::vector<float> thicknesses(static_cast<std::size_t>(pieces), piece);
        resistivities.push_back(1000.0f);
        const TopAdmittance split = admittanceOf(resistivities, thicknesses, c, lambda);
        EXPECT_NEAR(std::abs(split.admittance() - whole.admittance()), 0.0, 1e-9 * std::abs(whole.admittance()))
            << "total " << total << " m, lambda " << lambda << ", " << pieces << " pieces";
      }
    }
  }
}

// A stack of equal layers is the half-space: D = 0 exactly at every depth of the recursion.
TEST(EmLayeredEarth, EqualLayersAreTheHalfSpace) {
  const std::vector<float> resistivities(300, 25.0f);
  const std::vector<float> thicknesses(299, 0.5f);
  for (double lambda : {1e-4, 1.0, 1e3}) {
    const TopAdmittance a = admittanceOf(resistivities, thicknesses, 0.2, lambda);
    EXPECT_EQ(a.d1, std::complex<double>(0.0)) << lambda;
    EXPECT_EQ(a.u1, admittanceOf({25.0f}, {}, 0.2, lambda).u1);
  }
}

// The lanes' wavenumbers share one recursion, each with its own basement: a lane's admittance is the
// same whichever wavenumbers share the recursion with it.
TEST(EmLayeredEarth, EachWavenumberOfTheLanesGetsItsOwnAdmittance) {
  EmWorkArea work = workAreaOf({50, 200, 10, 500, 5, 100, 20, 300, 8}, {2, 3, 5, 8, 10, 15, 20, 30}, 0.1);
  // From the whole stack seen to the top layer alone (the basement where the damping reaches e^-21).
  static_assert(kAdmittanceLanes == 8);
  const double lambdas[kAdmittanceLanes] = {0.01, 3.0, 40.0, 3000.0, 0.2, 1.0, 12.0, 300.0};
  AdmittanceLanes lanes;
  laneAdmittances(work, lambdas, lanes);
  TopAdmittance together[kAdmittanceLanes];
  for (int k = 0; k < kAdmittanceLanes; ++k) {
    together[k] = {{lanes.u1Re[k], lanes.u1Im[k]}, {lanes.d1Re[k], lanes.d1Im[k]}};
    const TopAdmittance alone = EmsLayerAdmittance(work, lambdas[k]);
    EXPECT_EQ(together[k].u1, alone.u1) << lambdas[k];
    EXPECT_EQ(together[k].d1, alone.d1) << lambdas[k];
  }
  EXPECT_NE(together[0].d1, std::complex<double>(0.0));
  EXPECT_EQ(together[3].d1, std::complex<double>(0.0)) << "the top layer hides the rest at 3000";
}

// The coil kernels of the lanes against the reflection terms formed plainly from each lane's
// admittance (no cancellation at these wavenumbers): above the ground lambda^p e^(-lambda hn)
// (Y - lambda) / (Y + lambda), nothing once lambda hn passes 21; on it lambda^p times the same
// term minus that of the top layer's half-space.
TEST(EmLayeredEarth, CoilKernelsOfTheLanesAreTheReflectionTermsOfTheirAdmittances) {
  EmWorkArea work = workAreaOf({100, 10, 300}, {8, 20}, 0.3);
  static_assert(kAdmittanceLanes == 8);
  const double lambdas[kAdmittanceLanes] = {0.05, 0.7, 1.5, 3.0, 0.01, 0.3, 1.0, 2.0};
  AdmittanceLanes lanes;
  laneAdmittances(work, lambdas, lanes);
  for (int power : {1, 2}) {
    for (double hn : {0.0, 0.5, 8.0}) {
      double re[kAdmittanceLanes], im[kAdmittanceLanes];
      coilKernels(lanes, lambdas, power, hn, re, im);
      for (int k = 0; k < kAdmittanceLanes; ++k) {
        const double lambda = lambdas[k];
        const TopAdmittance a = EmsLayerAdmittance(work, lambda);
        const std::complex<double> y = a.admittance();
        const std::complex<double> reflection = (y - lambda) / (y + lambda);
        const std::complex<double> expected =
            std::pow(lambda, power) *
            (hn > 0.0 ? (lambda * hn <= 21.0 ? std::exp(-lambda * hn) : 0.0) * reflection
                      : reflection - (a.u1 - lambda) / (a.u1 + lambda));
        const std::complex<double> kernel(re[k], im[k]);
        EXPECT_LE(std::abs(kernel - expected), 1e-11 * std::abs(expected))
            << "lambda " << lambda << " power " << power << " hn " << hn << ": " << kernel << " against " << expected;
        if (lambda * hn > 21.0) {
          EXPECT_EQ(kernel, std::complex<double>(0.0));
        } else {
          EXPECT_NE(kernel, std::complex<double>(0.0));
        }
      }
    }
  }
}

// The layer wavenumbers u_j = sqrt(lambda^2 + 2i ratio(j)), ratio(j) = max(rho_1 / rho_j, 1e-5), and
// u_j t_j c down to the basement: the first layer whose damping, with the layers above, reaches
// 21; beneath it the recursion sees nothing, so the admittance is that of the model cut there.
TEST(EmLayeredEarth, FemWavenumbersStopAtTheLayerThatHidesWhatLiesBelow) {
  struct Row {
    std::string name;
    std::vector<float> rho;        // ohm-m
    std::vector<float> thickness;  // m
    double lambda;
    int truncated;  // layers filled
  };
  const double c = 0.1;  // 1/m: t c = 21 for 210 m of a layer whose Re(u) is 1
  const Row rows[] = {
      {"thin layers: all of them", {100.0f, 10.0f, 1000.0f}, {5.0f, 20.0f}, 1.0, 3},
      {"a first layer of Re(u t c) = 32: the basement", {100.0f, 10.0f, 1000.0f}, {250.0f, 20.0f}, 1.0, 1},
      {"the same at a smaller wavenumber: Re(u t c) = 27", {100.0f, 10.0f, 1000.0f},
       {250.0f, 20.0f}, 0.5, 1},
      {"a second layer of Re(u t c) = 28", {100.0f, 100.0f, 1000.0f}, {1.0f, 219.0f}, 1.0, 2},
      {"two layers of 15 each: together past 21", {100.0f, 100.0f, 100.0f, 5.0f}, {120.0f, 120.0f, 10.0f}, 1.0, 2},
      {"an insulating layer: ratio 1e-5", {1.0f, 1e9f}, {10.0f}, 1e-3, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const EmWorkArea work = workAreaOf(row.rho, row.thickness, c);
    const int n = static_cast<int>(row.rho.size());
    std::vector<std::complex<double>> u(row.rho.size()), ut(row.rho.size());
    const int filled = FemWavenumbers(work, n, row.lambda * row.lambda, u, ut);
    ASSERT_EQ(filled, row.truncated);
    for (int j = 0; j < filled; ++j) {
      const double ratio = std::max(double{row.rho[0]} / double{row.rho[static_cast<std::size_t>(j)]}, 1e-5);
      const std::complex<double> expected = std::sqrt(std::complex<double>(row.lambda * row.lambda, 2 * ratio));
      EXPECT_NEAR(std::abs(u[static_cast<std::size_t>(j)] - expected), 0.0, 1e-14 * std::abs(expected)) << j;
      const double tc = j + 1 < n ? double{row.thickness[static_cast<std::size_t>(j)]} * c : 0.0;
      EXPECT_NEAR(std::abs(ut[static_cast<std::size_t>(j)] - expected * tc), 0.0, 1e-14 * std::abs(expected) * (1 + tc)) << j;
    }
    // The recursion's basement is the same layer: the model cut beneath it gives the same admittance.
    const auto kept = static_cast<std::size_t>(filled);
    const std::vector<float> cutRho(row.rho.begin(), row.rho.begin() + static_cast<long>(kept));
    const std::vector<float> cutThickness(row.thickness.begin(), row.thickness.begin() + static_cast<long>(kept - 1));
    const std::complex<double> whole = admittanceOf(row.rho, row.thickness, c, row.lambda).admittance();
    EXPECT_EQ(admittanceOf(cutRho, cutThickness, c, row.lambda).admittance(), whole);
  }
  const EmWorkArea work = workAreaOf({100.0f, 10.0f, 1000.0f}, {5.0f, 20.0f}, c);
  std::vector<std::complex<double>> u(2), ut(2);
  EXPECT_EQ(FemWavenumbers(work, 3, 1.0, u, ut), 2) << "no more than the arrays hold";
  EXPECT_EQ(FemWavenumbers(work, 0, 1.0, u, ut), 0);
}

}  // namespace
}  // namespace orva
