#pragma once
// Late-time factors of loop sides and grounded wires. For the land TEM responses a straight wire is
// replaced by an equivalent source at one distance R, chosen so that a point source of the wire's
// length L at R gives the same late-time sum of r^-5 contributions as the wire:
//   L / R^5 = integral over the wire of (x^2 + across^2)^(-5/2) dx,
// and a factor F = (L/2) across / (R^5 c5), c5 = pi/3 1e-9, scales that source's response. F has
// the sign of across, so sides on opposite sides of the receiver count with opposite signs.
//
// Geometry: L the wire's length (m); along the position of the receiver's foot on the wire's line,
// measured from the wire's midpoint; across the signed distance of the receiver from that line.

#include <array>

namespace orva {

inline constexpr int kWireTableCapacity = 200;

// The equivalent sources of one land TEM run: weights W and distances D of N entries.
struct WireTable {
  std::array<float, kWireTableCapacity> W{};
  std::array<float, kWireTableCapacity> D{};
  int N = 0;
};

// The equivalent distance R: the plain distance d = sqrt(along^2 + across^2) when across = 0,
// L = 0, the receiver lies almost on the wire's line (|across/along| <= 0.002) or the wire is short
// against the distance (|L/d| < 0.01); otherwise (L / I)^(1/5) with I the integral above (d again
// when it is 0).
float WireDistance(float along, float across, float L);

// The factor F and the equivalent distance R of one wire.
void WireRhoA(float L, float along, float across, float& F, float& R);

// Appends the wire's F and R to the table as its next entry; false (nothing appended) when the
// table is full.
bool WireRhoA2(float L, float along, float across, WireTable& table);

// Appends the wire as two entries: its first third (the end at along - L/2) and its other two
// thirds, each piece's F and R as WireRhoA gives them for that piece. The pieces' late-time sums
// L_i / R_i^5 add up to the whole wire's. False (nothing appended) when the table has no room for
// both.
bool WireRhoA3(float L, float along, float across, WireTable& table);

// A receiver at (e, n) seen from the straight wire between (e1, n1) and (e2, n2) (east, north):
// along and across as above, and the wire's length (kept above 1e-10 so that a wire of no length
// orients nothing by a division by 0).
struct WireView {
  double along = 0.0;
  double across = 0.0;
  double length = 0.0;
};
WireView wireViewOf(double e1, double n1, double e2, double n2, double e, double n);

}  // namespace orva
