#pragma once
// The DC kernel path as it stood before the layer constants were taken once per run
// (forward/dc_layer_stack.h): the resistivity transform that repairs the model and forms the
// reflection coefficient with two divisions per layer on every evaluation, and the kernels that
// divide the wavenumber per evaluation. A baseline only: the DC benchmark measures the present
// kernel against it, and the tests check that the present responses equal its responses.

#include <cmath>

#include "forward/dc_work_model.h"
#include "forward/hankel_transforms.h"

namespace orva::testing_support {

// T(mu) (ohm-m), repairing non-positive values of the model on every evaluation. Kept out of
// line, as it was compiled in a translation unit of its own.
[[gnu::noinline]] inline double baselineResistivityTransform(const DcWorkModel& model, double mu) {
  auto repair = [](float& value) {
    if (value <= 0.0f) value = kDcRepairValue;
  };
  constexpr double kExponentClip = 21.0;
  double ratio = 1.0;  // R = T / rho of the half-space below
  for (int j = model.layers - 1; j >= 1; --j) {
    repair(model.resistivity(j + 1));
    repair(model.resistivity(j));
    repair(model.boundary(j));
    const double upper = model.rho(j);
    const double lower = ratio * model.rho(j + 1);
    const double reflection = (upper - lower) / (lower + upper);
    const double exponent = -2.0 * mu * model.thickness(j);
    if (exponent <= -kExponentClip) {
      ratio = 1.0;
    } else if (exponent > kExponentClip) {
      ratio = -1.0;
    } else {
      const double u = std::exp(exponent) * reflection;
      ratio = (1.0 - u) / (1.0 + u);
    }
  }
  return ratio * model.rho(1);
}

inline double baselineWennerKernel(const DcWorkModel& model, double lambda) {
  return 2.0 * baselineResistivityTransform(model, lambda) - baselineResistivityTransform(model, lambda / 2.0);
}

inline double baselineSchlumbergerKernel(const DcWorkModel& model, double lambda, double aPrime, double hPrime) {
  return (hPrime * baselineResistivityTransform(model, lambda / aPrime) -
          aPrime * baselineResistivityTransform(model, lambda / hPrime)) /
         (hPrime - aPrime);
}

inline double baselineDipoleDipoleKernel(const DcWorkModel& model, double lambda, double n) {
  const double g = n * (n + 1.0) * (n + 2.0) / 2.0;
  return g / (n + 2.0) * baselineResistivityTransform(model, lambda / (n + 2.0)) +
         g / n * baselineResistivityTransform(model, lambda / n) -
         2.0 * g / (n + 1.0) * baselineResistivityTransform(model, lambda / (n + 1.0));
}

inline double baselinePoleDipoleKernel(const DcWorkModel& model, double lambda, double n) {
  const double g = n * (n + 1.0);
  return g / n * baselineResistivityTransform(model, lambda / n) -
         g / (n + 1.0) * baselineResistivityTransform(model, lambda / (n + 1.0));
}

// s * the J0 transform of the kernel at distance s, as the solver forms it for the pole-pole,
// Wenner and Schlumberger arrays: tolerance 1e-4, started at 1/s from an empty cache, no lag.
inline double baselineHankelApparentResistivity(double s, RealKernel kernel) {
  constexpr double kDcTolerance = 1e-4;
  HankelCache cache;
  double x = 1.0 / s;
  return s * LaggedHankel(cache, x, kernel, s, kDcTolerance, 0);
}

// The apparent resistivity of a Schlumberger point (AB/2 = s, MN/2 = m) by the baseline path.
inline double baselineSchlumberger(const DcWorkModel& model, double s, double m) {
  const double aPrime = (s - m) / s;
  const double hPrime = (s + m) / s;
  return baselineHankelApparentResistivity(
      s, [&](double lambda) { return baselineSchlumbergerKernel(model, lambda, aPrime, hPrime); });
}

}  // namespace orva::testing_support
