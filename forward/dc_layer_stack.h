#pragma once
// The resistivity transform T of a layered earth, which every DC kernel is built from, with the
// layer constants taken once per run so that an evaluation costs one exponential per layer and
// no division inside the layer loop.
//
// T(mu) = R rho_1, R (= T / rho of the layer) carried from the bottom half-space (R = 1) upwards:
//   K = (1 - R r_j) / (1 + R r_j),  r_j = rho_j+1 / rho_j,  u = e_j K,  e_j = e^(-2 mu t_j),
//   R = (1 - u) / (1 + u) = ((1 - e_j) + (1 + e_j) R r_j) / ((1 + e_j) + (1 - e_j) R r_j).
// R is kept as a fraction N / D (N = D = 1 at the bottom) and divided out once at the top. Halving
// numerator and denominator leaves the fraction alone and, with h_j = (1 - e_j) / 2, gives
//   N' = r_j N + h_j (D - r_j N),   D' = D - h_j (D - r_j N),
// for a layer of positive thickness two weighted means of D and r_j N. With h_j formed without
// cancellation (forward/half_one_minus_exp.h) the result is good to a few units of the last
// place also for thin layers and strong contrasts, where the reflection-coefficient form loses
// digits.
// A layer whose exponent -2 mu t_j is at or below -21 hides everything beneath it (R = 1); one
// above +21 (a negative thickness) gives R = -1.
//
// The kernel does no checks: the model's resistivities and boundaries must be positive
// (`repairDcWorkModel`), which the solver settles once before the first evaluation.

#include <cmath>
#include <vector>

#include "forward/dc_work_model.h"
#include "forward/half_one_minus_exp.h"

namespace orva {

// Beyond this exponent the deeper layers no longer matter (e^-21 ~ 8e-10).
inline constexpr double kDcExponentClip = 21.0;

class DcLayerStack {
 public:
  // Takes the constants of the model (layers, resistivities and thicknesses as they stand).
  // False when their storage cannot be had.
  bool assign(const DcWorkModel& model);

  // R(mu) = T(mu) / rho_1 as the fraction N / D, before its division. Both parts stay below
  // 2^256 times one layer's growth, so the product of two denominators cannot overflow.
  struct Fraction {
    double n;
    double d;
  };
  Fraction ratio(double mu) const {
    Fraction r{1.0, 1.0};
    if (mayGrowLarge_) {
      for (const Interface& layer : interfaces_) step<true>(layer, mu, r);
    } else {
      for (const Interface& layer : interfaces_) step<false>(layer, mu, r);
    }
    return r;
  }

  // The fractions of two wavenumbers at once: their recursions interleave.
  void ratioPair(double mu1, double mu2, Fraction& r1, Fraction& r2) const {
    r1 = {1.0, 1.0};
    r2 = {1.0, 1.0};
    if (mayGrowLarge_) {
      for (const Interface& layer : interfaces_) {
        step<true>(layer, mu1, r1);
        step<true>(layer, mu2, r2);
      }
    } else {
      for (const Interface& layer : interfaces_) {
        step<false>(layer, mu1, r1);
        step<false>(layer, mu2, r2);
      }
    }
  }

  // rho_1, ohm-m.
  double topResistivity() const { return topResistivity_; }

  // T(mu) (ohm-m) at the wavenumber mu (1/m).
  double transform(double mu) const {
    const Fraction r = ratio(mu);
    return topResistivity_ * r.n / r.d;
  }

 private:
  struct Interface;

  // Carries R = N / D through one boundary; with rescaling when N and D may grow large.
  template <bool kRescaling>
  void step(const Interface& layer, double mu, Fraction& r) const {
    const double exponent = layer.minusTwiceThickness * mu;
    if (exponent <= -kDcExponentClip) {
      r = {1.0, 1.0};
    } else if (exponent > kDcExponentClip) {
      r = {-1.0, 1.0};
    } else {
      const double h = (*halfOneMinusExp_)(exponent);  // (1 - e_j) / 2
      const double below = layer.resistivityRatio * r.n;
      const double change = h * (r.d - below);
      r = {below + change, r.d - change};
      // N and D may grow with every layer; scaling both by a power of two keeps their ratio exact.
      if (kRescaling && std::abs(r.d) > kRescaleAbove) r = {r.n * kRescaleFactor, r.d * kRescaleFactor};
    }
  }

  static constexpr double kRescaleAbove = 0x1p+256;
  static constexpr double kRescaleFactor = 0x1p-256;
  static constexpr int kRescaleExponent = 256;

  // The boundary below layer j, as the recursion meets it.
  struct Interface {
    double resistivityRatio;     // r_j = rho_j+1 / rho_j
    double minusTwiceThickness;  // -2 t_j (length unit)
  };

  const HalfOneMinusExp* halfOneMinusExp_ = &orva::halfOneMinusExp();
  double topResistivity_ = 0.0;        // rho_1, ohm-m
  // Whether N and D may pass 2^256: the product over the layers of a bound of one layer's growth,
  // max(1, r_j) (e^21 max(1, r_j) for a negative thickness), passes it.
  bool mayGrowLarge_ = false;
  std::vector<Interface> interfaces_;  // j = L - 1 down to 1
};

// T(mu) (ohm-m) of the earth at the wavenumber mu (1/m).
inline double ResistivityTransform(const DcLayerStack& earth, double mu) { return earth.transform(mu); }

}  // namespace orva
