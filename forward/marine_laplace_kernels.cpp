/*
 * Turns the marine model into four wavenumber functions for a Hankel transform at one time point.
 * Each kernel scales one shared sum, which at every Laplace point finds the impedances below and
 * above the sea floor and joins them in parallel. The state is only read, so its owner must set
 * the step, range, mu0 and layer arrays before the first call.
 */
#include "forward/marine_laplace_kernels.h"

#include <cmath>
#include <cstddef>

#include "forward/stehfest_weights.h"

namespace orva {
namespace {

constexpr double kEpsilon0 = 8.854e-12;  // permittivity of free space, F/m (the air term)

enum class Mode { Toroidal, Poloidal };

double anisotropy(const LaplaceKernelState& state, int j) {
  return static_cast<std::size_t>(j) < state.aniso.size() ? state.aniso[static_cast<std::size_t>(j)] : 1.0;
}

// Z of the seabed looking down from the sea floor.
double seabedImpedance(const LaplaceKernelState& state, Mode mode, double s, double kappa) {
  const double kappa2 = kappa * kappa;
  const auto layerValues = [&](int j, double& wavenumber, double& intrinsic) {
    const double sigma = state.sigma[static_cast<std::size_t>(j)];
    if (mode == Mode::Toroidal) {
      const double a = anisotropy(state, j);
      wavenumber = std::sqrt(state.mu0 * sigma * s + a * a * kappa2);
      intrinsic = wavenumber / sigma;
    } else {
      wavenumber = std::sqrt(state.mu0 * sigma * s + kappa2);
      intrinsic = state.mu0 / wavenumber;
    }
  };
  double wavenumber = 0.0;
  double z = 0.0;
  // The basement starts the recursion with its own impedance and reads no thickness, so n - 1
  // thicknesses are enough; a single layer skips the loop.
  layerValues(state.layers - 1, wavenumber, z);
  for (int j = state.layers - 2; j >= 0; --j) {
    double zj = 0.0;
    layerValues(j, wavenumber, zj);
    const double t = std::tanh(wavenumber * state.thickness[static_cast<std::size_t>(j)]);
    // With t = 0 the impedance from below passes unchanged; as t nears 1 the result tends to zj
    // and deeper layers stop mattering.
    z = zj * (z + zj * t) / (zj + z * t);
  }
  return z;
}

// Zu of the sea and the air looking up from the sea floor.
double seaAndAirImpedance(const LaplaceKernelState& state, Mode mode, double s, double kappa) {
  const double kappa2 = kappa * kappa;
  const double u0 = std::sqrt(state.mu0 * state.seaSigma * s + kappa2);
  const double w0 = std::sqrt(state.mu0 * kEpsilon0 * s * s + kappa2);
  const double t0 = std::tanh(u0 * state.seaDepth);
  if (mode == Mode::Toroidal) {
    // At zero sea depth t0 is 0 and this reduces to the air's w0 / (s kEpsilon0); seaSigma must
    // still be nonzero, because it divides.
    return (u0 / state.seaSigma) * (t0 * s * kEpsilon0 * u0 + state.seaSigma * w0) /
           (u0 * s * kEpsilon0 + t0 * state.seaSigma * w0);
  }
  return (state.mu0 / u0) * (t0 * w0 + u0) / (w0 + u0 * t0);
}

// sum_i w_i P(s_i) (/ s_i for the toroidal mode), w_i = V_i, or V_i s_i for an impulse.
double gaverStehfestSum(const LaplaceKernelState& state, Mode mode, double kappa) {
  const auto& weights = stehfestWeights12();
  double sum = 0.0;
  for (int i = 1; i <= kStehfestTerms; ++i) {
    // Counting from 1 keeps s above zero for a positive step, so the toroidal division by s stays
    // finite.
    const double s = i * state.step;
    const double w = weights[static_cast<std::size_t>(i - 1)] * (state.impulse ? s : 1.0);
    const double z = seabedImpedance(state, mode, s, kappa);
    const double zu = seaAndAirImpedance(state, mode, s, kappa);
    const double parallel = z * zu / (z + zu);
    // For a toroidal impulse the s inside w cancels this division, leaving V_i P.
    sum += mode == Mode::Toroidal ? w * parallel / s : w * parallel;
  }
  return sum;
}

}  // namespace

double MarineKernelTM1(const LaplaceKernelState& state, double kappa) {
  const double r = state.range;
  return state.step * r * r * gaverStehfestSum(state, Mode::Toroidal, kappa);
}

double MarineKernelTE1(const LaplaceKernelState& state, double kappa) {
  const double r = state.range;
  return state.step * r * r * r * kappa * gaverStehfestSum(state, Mode::Poloidal, kappa);
}

// Equals MarineKernelTM1 times -r kappa, since both scale the same toroidal sum.
double MarineKernelTM2(const LaplaceKernelState& state, double kappa) {
  const double r = state.range;
  return -state.step * r * r * r * kappa * gaverStehfestSum(state, Mode::Toroidal, kappa);
}

double MarineKernelTE2(const LaplaceKernelState& state, double kappa) {
  const double r = state.range;
  return -state.step * r * r * gaverStehfestSum(state, Mode::Poloidal, kappa);
}

}  // namespace orva
