#pragma once
// The independent plane-wave MT reference of the impedance tests, and the accuracy the kernels
// reach against it.

#include <complex>
#include <cstddef>
#include <numbers>
#include <vector>

namespace orva::testing_support {

// The kernels use mu0 = 1.2566e-6 where the apparent-resistivity divisor holds 4 pi 1e-7: their
// resistivities are 0.99997 of the exact ones, and results are rounded to single precision.
inline constexpr double kMtRhoAccuracy = 1e-4;  // relative
// Phases: 57.296 degrees per radian (4e-6 relative) and the mu0 constant shift them by < 1e-3.
inline constexpr double kMtPhaseAccuracy = 2e-3;  // degrees
inline constexpr double kExactMu0 = 4e-7 * std::numbers::pi;  // H/m

struct ClosedFormMt {
  double rho;    // apparent resistivity, ohm-m
  double phase;  // degrees
};

// The impedance at the top of a layer of intrinsic impedance Z0 and wavenumber k over the
// impedance Zb at its base is Z0 (Zb + Z0 tanh(kh)) / (Z0 + Zb tanh(kh)), Z0 = sqrt(i omega mu rho),
// k = sqrt(i omega mu / rho), applied from the basement up. rho: layer resistivities (ohm-m);
// thickness: the NL - 1 layer thicknesses (m); f: frequency (Hz).
template <class Real>
ClosedFormMt closedFormMt(const std::vector<Real>& rho, const std::vector<Real>& thickness, double f) {
  using Complex = std::complex<double>;
  const double omega = 2 * std::numbers::pi * f;
  const Complex iOmegaMu(0, omega * kExactMu0);
  Complex z = std::sqrt(iOmegaMu * static_cast<double>(rho.back()));
  for (std::size_t j = rho.size() - 1; j-- > 0;) {
    const double r = rho[j];
    const Complex z0 = std::sqrt(iOmegaMu * r);
    const Complex t = std::tanh(std::sqrt(iOmegaMu / r) * static_cast<double>(thickness[j]));
    z = z0 * (z + z0 * t) / (z0 + z * t);
  }
  return {std::norm(z) / (omega * kExactMu0), std::arg(z) * 180 / std::numbers::pi};
}

}  // namespace orva::testing_support
