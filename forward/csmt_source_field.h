#pragma once
// Frequency-domain field coefficients of dipole sources over a layered earth (a `CsmtModel`,
// forward/csmt_layers.h), at the distances r_i = r1 10^((i-1)/10).
//
// Three groups of coefficients, chosen by the bit set `select` (1 group 1, 2 group 2, 4 or any
// value >= 4 group 3):
//   group 1, G0..G2:  vertical magnetic dipole (a small loop)
//   group 2, G3..G7:  horizontal magnetic dipole
//   group 3, G8..G12: horizontal electric dipole (a grounded wire)
// Magnetic-field coefficients: G0, G1, G3, G4, G5, G8, G9, G10; electric-field coefficients: G2,
// G6, G7, G11, G12 (per unit moment, before the scaling of the normalised routines).
//
// Two ways of working: closed forms with Bessel functions of z = kr/2 when the earth is one layer
// and zA + zB = 0 exactly, otherwise a lagged Hankel transform by the 100-point filter (continued by
// ten weights of its tail, `CsmtTransformWindow`) over the TE and TM layer kernels for every
// distance at once: at the surface (zA + zB = 0) of what the layers change from a half-space whose
// closed forms are added (forward/csmt_engine.h). The routines keep no state: the model comes as an
// argument and the kernel tables belong to the call.

#include <array>
#include <complex>
#include <span>

#include "base/diagnostics.h"
#include "forward/csmt_layers.h"

namespace orva {

inline constexpr int kCsmtCoefficients = 13;
inline constexpr int kCsmtMaxDistances = 51;  // the kernel tables hold 160 abscissae, a call needs 109 + n

// G0..G12 of one distance (or their normalised forms).
using CsmtRecord = std::array<std::complex<float>, kCsmtCoefficients>;

// Positions in a record.
enum CsmtCoefficient : int { kG0, kG1, kG2, kG3, kG4, kG5, kG6, kG7, kG8, kG9, kG10, kG11, kG12 };

// The coefficients for the controlled-source solver over the model. scale: the source moment of groups 1 and 2,
// used only by their normalised outputs; zA, zB (m): source and receiver levels (e = zA + zB,
// d = zA - zB); f (Hz); n distances (1..51, cut to the arrays given) written into r from r1 (m, > 0).
// F receives the coefficients, W their normalised forms: for group 3 G8 r^2, G9 r^2, G10 r^2,
// -G11/G9 and G12/G8 (unscaled); for groups 1 and 2 those of `CsmtFieldsOld`. fail is set when
// group 3 is unusable at a distance (G8 or G9 zero or not a number: the routine returns at once,
// later distances keep what they held) or when G11 or G12 is not a number after normalisation.
// n < 1, r1 <= 0 or a model without layers computes nothing and sets fail.
void CsmtSourceField(const CsmtModel& model, float scale, float zA, float zB, float f, int n, std::span<float> r,
                     float r1, int select, std::span<CsmtRecord> F, std::span<CsmtRecord> W, bool& fail);

// G0..G12 of one distance in double precision.
using CsmtRecordD = std::array<std::complex<double>, kCsmtCoefficients>;

// The wire group's coefficients G8..G12 (unscaled, as F of `CsmtSourceField` holds them; the other
// slots 0) at the distance r (m, > 0) from a wire at the surface, for a receiver at the surface, in
// double precision from the kernels to the coefficients: for a one-layer earth the closed forms by
// Bessel products good at every distance; for a layered one the closed forms of the half-space of
// its plane-wave apparent resistivity plus the transform of what the layers change in the kernels,
// which stays accurate far from the wire, where the field is the plane wave's. All slots 0 for
// r <= 0 or a model without layers.
CsmtRecordD CsmtSurfaceWireCoefficients(const CsmtModel& model, float f, float r);

// The full form: every asked group with closed forms for the homogeneous half-space (Kelvin
// functions in double precision), normalised outputs and scaled coefficients, and the plane-wave
// response of the same layered earth. s1, s3: source moments of groups 1-2 and of group 3.
// Normalised forms per distance (d = zA - zB, R = sqrt(r^2 + d^2)); a pair (rho, phi) is the
// apparent resistivity omega mu0 |X|^2 and phase arg X 57.295776 + 90 of a ratio X, stored as
// rho + i phi:
//   group 1: W0 = G0/P1, W1 = G1/P1 - 1, W2 = pair of G2/G0, P1 = (3d^2 - R^2)/R^5;
//   group 2: W3 = G3/P3 - 1, W4 = G4/P4 - 1, W5 = G5/P3, W6 = pair of -G6/G4, W7 = pair of G7/G3,
//            P3 = (3r^2 - R^2)/R^5, P4 = 1/R^3;
//   group 3: W8..W10 = r^2 G8..G10, W11 = pair of -G11/G9, W12 = pair of G12/G8 (1e20 in both
//            parts when G9, or G8, is zero).
// Then the magnetic-field coefficients are multiplied by 100 s and the electric-field ones by
// -i s omega mu0 1e6 / (4 pi). C, rhoA, phi: the plane-wave response C = 1/P of the layered earth,
// its apparent resistivity and its phase arg C + 90. With group 3 asked (select 4..7) and zA != 0
// the message "HS must be zero for HED in CSMT" is reported and the computation goes on.
void CsmtFieldsOld(const CsmtModel& model, float s1, float s3, float zA, float zB, float f, int n, std::span<float> r,
                   float r1, int select, std::span<CsmtRecord> F, std::span<CsmtRecord> W, std::complex<float>& C,
                   float& rhoA, float& phi, DiagnosticsSink& diagnostics);

// exp(z) in double precision with the real part limited to +-88; a limited argument loses its
// imaginary part.
std::complex<double> ClampedCexp(std::complex<double> z);

}  // namespace orva
