#pragma once
// Lengthening an evenly resampled apparent-resistivity curve at both ends along two-layer master
// curves, so that the resistivity-transform filter finds data beyond the measured spacings. The
// end slope of the curve (in log10 units per log10 unit of spacing) picks the point of the rising
// or falling master curve with that slope; the curve is continued from there along the master
// curve, scaled to meet the last (or first) measured value. Ends flatter than the master curves'
// thresholds are continued flat (far end) or not at all (near end).

#include <array>
#include <span>
#include <vector>

namespace orva {

// Master curves of a rising and a falling two-layer apparent resistivity, 20 samples per decade
// of spacing (kMasterCurveStep in log10), and their slopes between neighbouring samples:
// slope(i) = (log10 C(i + 1) - log10 C(i)) / kMasterCurveStep. Indices are 1-based in the
// comments and 0-based in the arrays.
inline constexpr float kMasterCurveStep = 0.05f;
std::span<const float> RisingMasterCurve();   // 70 values
std::span<const float> FallingMasterCurve();  // 50 values

struct MasterCurveSlopes {
  std::array<float, 69> rising{};   // SR(1..69)
  std::array<float, 49> falling{};  // SF(1..49)
};

// The slopes, formed from the master curves on first use and never changed.
const MasterCurveSlopes& masterCurveSlopes();

// The steepest slopes, where the searches for an end slope start: SR(21) and SF(23) (1-based).
inline constexpr int kSteepestRising = 21;
inline constexpr int kSteepestFalling = 23;

// Points appended at the far end: 8 at 6 points per decade, 12 at 10.
int farEndPoints(int pointsPerDecade);

// Appends K values to rho (whose size is the curve's length n, at least 1) and inserts prepended
// values in front, for neighbouring spacings in the ratio r. A curve of one point is continued
// flat. rho must have room for K + 24 more values (nothing is allocated beyond its capacity then).
void ExtrapolateCurve(std::vector<float>& rho, float r, int K, int& prepended);

// Extends the spacings s and values rho of an evenly sampled curve (ppd points per decade; a
// negative ppd counts as its magnitude) at both ends: K = farEndPoints points after the last
// spacing, prepended points before the first, each spacing in the ratio 10^(1/|ppd|) to the next.
void ExtendCurve(int ppd, std::vector<float>& s, std::vector<float>& rho, int& prepended);

// Room ExtendCurve needs beyond the curve's length: the far end's points and the most the near end
// can add (the steepest master-curve slope lies 23 samples in, at 0.05 per sample, reached in at
// most 12 steps of a tenth of a decade).
inline constexpr int kExtensionRoom = 12 + 24;

}  // namespace orva
