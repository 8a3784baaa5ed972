#pragma once
// Plane-wave (magnetotelluric) responses of a layered earth, time factor e^(i omega t).
//
// The land kernels compute in double with the MT family's constants:
// omega = 2 pi / T, mu0 = 1.2566e-6 (not 4 pi 1e-7; a half-space therefore gives 0.99997 rho),
// and the apparent resistivity |Z|^2 T / 7.895684e-6, where 7.895684e-6 = 2 pi 4 pi 1e-7.
// A layer factor e^(-2kh) whose exponent has a real part of -21 or less is taken as 0: the layers
// below no longer matter.

#include <complex>
#include <span>

namespace orva {

inline constexpr double kMtMu0 = 1.2566e-6;                  // H/m, the MT family's permeability
inline constexpr double kMtTwoPi = 6.2831855;                // 2 pi of the land kernels
inline constexpr double kMtRhoDivisor = 7.895684e-6;         // 2 pi 4 pi 1e-7 of the land kernels
inline constexpr double kMtDegreesPerRadian = 57.296;
inline constexpr float kMtBadLayerReplacement = 10.0f;       // a resistivity or thickness <= 0 becomes this

// A layered model as the land kernels read it: the NL layer resistivities (ohm-m) and the NL - 1
// layer boundaries (m), thicknesses or, with useDepths, depths of the boundaries below the surface.
// The kernels repair the model in place: a resistivity <= 0, and a thickness (or the first depth)
// <= 0, becomes 10.
struct MtLayers {
  std::span<float> resistivities;  // NL values
  std::span<float> boundaries;     // NL - 1 values (more are ignored, fewer end the model early)
  bool useDepths = false;
};

// The impedance E/H (ohm) at the top of the model for period T (s), by the upward recursion of
// `MtLayerStep`. An empty model gives 0.
std::complex<double> mtSurfaceImpedance(double period, MtLayers model);

// Apparent resistivity (ohm-m) of the model for period T (s): |Z|^2 T / 7.895684e-6.
float MtImpedance(float period, MtLayers model);

// Impedance phase (degrees) of the model for period T (s): arg Z, 45 for a half-space.
float MtPhase(float period, MtLayers model);

// One step of the impedance recursion: the impedance at the top of a layer of complex conductivity
// sigma (S/m) and thickness h (m) over the impedance zBelow at its base, for angular frequency omega
// (1/s) and permeability mu (H/m). h <= 0 marks the basement, whose impedance is its intrinsic one.
std::complex<double> MtLayerStep(std::complex<double> sigma, double omega, double mu, std::complex<double> zBelow,
                                 double h);

// The plane-wave response C = E / (i omega mu H) (m) at the top of the first of n layers of
// resistivities rho (ohm-m) and thicknesses h (m, n - 1 values), in double precision; the
// recursion behind `MtRecursionD`. Apparent resistivity omega mu |C|^2, phase arg C + 90 degrees.
std::complex<double> mtTopResponseD(std::span<const float> rho, double omega, double mu, std::span<const float> h,
                                    int n);

// The response C of `mtTopResponseD` carried through the first layer to its base: C at the top
// times E(base of layer 1) / E(top). Written into c (rounded to single precision) only when n > 1
// and h(1) > 0; returns whether it was written.
bool MtRecursionD(std::complex<float>& c, std::span<const float> rho, double omega, double mu,
                  std::span<const float> h, int n);

}  // namespace orva
