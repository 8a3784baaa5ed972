#pragma once
// Apparent resistivity of land TEM data (or of a synthetic response in the same unit), point by
// point, for plots, listings, data entry and exports.
//
// - Late time: the resistivity of the uniform half-space whose late-time asymptote gives the datum.
//   The datum is first taken to the solver's base quantity B (nV/(A m^2), the unit table of
//   forward/tem_data_units.h); then, with q = mu0/t (t in seconds), for a loop of sides Lx, Ly
//   and a receiver inside it rho = (o A q^(5/2) / (1.1136656e-7 B))^(2/3) (o the mean distance of the
//   sides, A = sqrt(Lx Ly): exactly the asymptote for a receiver at the centre), outside it Lx Ly in
//   place of o A; for a grounded wire o = the receiver's distance, A = the wire's length; the
//   coincident loop (radius o of the loop's area, datum in microvolts per ampere)
//   rho = (sqrt(pi) (mu0 o^2/t)^(5/2) / (20 o V))^(2/3); the radial and horizontal fields their own.
//   Negative data give negative resistivities; data above 1e10 give 1e20; points at t <= 0 keep
//   their values.
// - Early time (`SourceGeometry`): the datum divided by the sum of the late-time factors of the
//   source's wires (`WireRhoA`), with no time dependence.
// - "Vertical H Field TEM": a formula of its own for a grounded wire and a receiver at the surface.

#include <span>

#include "data/sounding_record.h"

namespace orva {

// Converts values (the sounding's data unit) at times (ms) into rhoa (ohm-m). lateTime chooses
// late- or early-time resistivity for the six loop and wire types (and the system "LOTEM Generic");
// "Vertical H Field TEM" has one formula, the other types late time only. The late-time conversion
// covers the points 1 .. NSET(NumSweeps), the others the points 1 .. n, each only as far as the
// three arrays reach. loopSide is the side of a coincident loop (callers pass LoopSizeX).
// "Vertical H Field TEM" sets AMPS(1) to 1 when it is not positive.
void TemRhoA(std::span<const float> times, std::span<const float> values, std::span<float> rhoa, float loopSide, int n,
             SoundingRecord& sounding, bool lateTime);

// The early-time conversion: rhoa(j) = values(j) / |sum of the source's wire factors + 1e-30|.
void SourceGeometry(std::span<const float> values, std::span<float> rhoa, int n, const SoundingRecord& sounding);

// (1/2) [sum (x_(i+1) y_i - x_i y_(i+1)) + (x_1 y_n - x_n y_1)]: positive for corners in clockwise
// order (x east, y north); 0 for fewer than two corners.
float PolygonArea(std::span<const float> x, std::span<const float> y, int n);

// A polynomial apparent-resistivity conversion: y = x^(2/3), r = y P(y)^2 with P of degree 8, then
// corrected by 0.004018 r^4.01364 from r = 2.8 on and by 0.001635 r^4.892 from 1.4 to 2.8.
float RhoAPolynomial(float x);

}  // namespace orva
