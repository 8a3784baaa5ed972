#include "inversion/resample_for_estimate.h"

#include "base/allocation.h"
#include "base/logical.h"
#include "data/data_type.h"
#include "forward/segment_shifts.h"
#include "inversion/curve_extension.h"
#include "forward/solver_frame.h"
#include "util/cubic_spline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orva {
namespace {

constexpr int kFewestPoints = 3;
constexpr float kGroundingScale = 1.05f;  // Rscale over the largest resistance
constexpr float kPi = 3.1416f;            // as the grounding-impedance conversion takes it
// The grid's point count is truncated from the decades spanned; a span within this fraction of a
// step below a whole number of steps counts as that number (single-precision logarithms).
constexpr float kWholeStepTolerance = 1e-4f;

bool isDipoleSeparation(std::string_view type) {
  return sameDataType(type, kDipoleDipoleArray) || sameDataType(type, kSeaBedDipoleDipole) ||
         sameDataType(type, kPoleDipoleArray);
}

bool isUsablePoint(const SoundingRecord& sounding, int i) {
  const bool masked = isTrue(sounding.UseMask) && sounding.LMASK.extent(1) >= sounding.NumPoints &&
                      isTrue(sounding.LMASK(i, 1));
  return !masked && !isMissingObservation(sounding.VOLTS(i, 1));
}

// The segment shifts of the sounding, found by SHIFTP on a record that sees only its data, so
// that the sounding itself is not touched. False after SHIFTP's message.
bool findSegmentShifts(const SoundingRecord& sounding, SoundingRecord& shifts, DiagnosticsSink& diagnostics) {
  shifts.DataType = sounding.DataType;
  shifts.NumPoints = sounding.NumPoints;
  shifts.TIME.shareFrom(sounding.TIME);
  shifts.VOLTS.shareFrom(sounding.VOLTS);
  return SHIFTP(shifts, diagnostics) == 0;
}

// Every point of the record as it is held, resistances made apparent resistivities and the earlier
// segments brought to the level of the last; then the points that take part.
bool copyLevelledCurve(const SoundingRecord& sounding, const SoundingRecord& shifts, EstimateCurve& curve) {
  const int n = std::min({sounding.NumPoints, sounding.TIME.extent(1), sounding.VOLTS.extent(1)});
  std::vector<float> s;
  std::vector<float> rho;
  if (!tryResize(s, static_cast<std::size_t>(n)) || !tryResize(rho, static_cast<std::size_t>(n))) return false;
  for (int i = 1; i <= n; ++i) {
    s[static_cast<std::size_t>(i - 1)] = sounding.TIME(i, 1);
    rho[static_cast<std::size_t>(i - 1)] = sounding.VOLTS(i, 1);
  }
  if (sameDataType(sounding.DataType, kGroundingImpedance)) {
    float largest = 0.0f;
    for (int i = 1; i <= n; ++i) {
      if (isUsablePoint(sounding, i)) largest = std::max(largest, sounding.VOLTS(i, 1));
    }
    curve.groundingScale = kGroundingScale * largest;
    for (std::size_t i = 0; i < s.size(); ++i) {
      s[i] /= 2.0f;
      rho[i] = kPi * s[i] * (curve.groundingScale - rho[i]);
    }
  }
  for (int g = 1; g <= shifts.NumShifts; ++g) {
    const int end = std::min(shifts.SHIFTS(g), n);
    for (int i = 0; i < end; ++i) rho[static_cast<std::size_t>(i)] /= shifts.SHIFTS2(g);
  }
  curve.s.clear();
  curve.rho.clear();
  for (int i = 1; i <= n; ++i) {
    if (!isUsablePoint(sounding, i)) continue;
    curve.s.push_back(s[static_cast<std::size_t>(i - 1)]);
    curve.rho.push_back(rho[static_cast<std::size_t>(i - 1)]);
  }
  return true;
}

bool isPositiveNumber(float value) { return value > 0.0f && std::isfinite(value); }

// The pruned curve with the dipole arrays' separations as distances: every spacing larger than the
// one before and every value positive. Reports the refusal's message.
bool spacingsUsable(std::string_view type, float dipoleLength, EstimateCurve& curve, DiagnosticsSink& diagnostics) {
  if (isDipoleSeparation(type)) {
    for (float& s : curve.s) s = (s + 1.0f) * dipoleLength;
  }
  for (std::size_t i = 0; i < curve.s.size(); ++i) {
    if (!isPositiveNumber(curve.s[i]) || !isPositiveNumber(curve.rho[i])) {
      diagnostics.message(kNonPositiveValues);
      return false;
    }
    if (i == 0) continue;
    if (curve.s[i] == curve.s[i - 1]) {
      diagnostics.message(kDuplicateSpacings);
      return false;
    }
    if (curve.s[i] < curve.s[i - 1]) {
      diagnostics.message(kDecreasingSpacings);
      return false;
    }
  }
  return true;
}

// The spline through (log10 s, log10 rho) sampled every 1/|ppd| decade down from
// the largest spacing, back in linear units. False when the spline's storage cannot be had.
bool resampleEvenly(int ppd, EstimateCurve& curve) {
  const int n = static_cast<int>(curve.s.size());
  std::vector<SplineStore> store;
  std::vector<float> rhs;
  std::vector<float> widths;
  if (!tryResize(store, 1) || !tryResize(rhs, curve.s.size()) || !tryResize(widths, curve.s.size())) return false;
  SplineStore& spline = store.front();
  spline.n = n;
  for (int i = 0; i < n; ++i) {
    spline.X[static_cast<std::size_t>(i)] = std::log10(curve.s[static_cast<std::size_t>(i)]);
    spline.Y[static_cast<std::size_t>(i)] = std::log10(curve.rho[static_cast<std::size_t>(i)]);
  }
  SplineSetup(spline, 0.0f, 0, {0.0f, 0.0f}, rhs, widths);

  const float step = 1.0f / static_cast<float>(std::abs(ppd));
  const float x1 = spline.X[0];
  const float xn = spline.X[static_cast<std::size_t>(n - 1)];
  const float largestSpacing = curve.s.back();  // the grid's last point, exactly as measured
  const float lastValue = curve.rho.back();
  const int m = static_cast<int>((xn - x1) / step + kWholeStepTolerance);
  const auto count = static_cast<std::size_t>(m + 1);
  curve.s.clear();
  curve.rho.clear();
  if (!tryReserve(curve.s, count + kExtensionRoom) || !tryReserve(curve.rho, count + kExtensionRoom)) {
    return false;
  }
  for (int k = 1; k <= m; ++k) {
    const float x = xn - static_cast<float>(m + 1 - k) * step;
    curve.s.push_back(std::pow(10.0f, x));
    curve.rho.push_back(std::pow(10.0f, SplineValue(spline, std::max(x, x1))));  // never below the first knot
  }
  curve.s.push_back(largestSpacing);
  curve.rho.push_back(lastValue);
  return true;
}

}  // namespace

void pruneNonIncreasingSpacings(std::vector<float>& s, std::vector<float>& rho) {
  auto n = static_cast<int>(s.size());
  for (int i = 1; i < n; ++i) {
    const int countAtI = n;
    for (int j = i + 1; j <= countAtI; ++j) {
      while (j <= n && s[static_cast<std::size_t>(j - 1)] <= s[static_cast<std::size_t>(i - 1)]) {
        s.erase(s.begin() + (i - 1));
        rho.erase(rho.begin() + (i - 1));
        --n;
      }
    }
  }
}

void ResampleForEstimate(const SoundingRecord& sounding, int ppd, EstimateCurve& curve, DiagnosticsSink& diagnostics,
                         bool& cancel) {
  cancel = true;
  SoundingRecord shifts;
  if (!findSegmentShifts(sounding, shifts, diagnostics)) return;
  if (!copyLevelledCurve(sounding, shifts, curve)) {
    diagnostics.notice(kEstimateAllocationError);
    return;
  }
  pruneNonIncreasingSpacings(curve.s, curve.rho);
  if (static_cast<int>(curve.s.size()) < kFewestPoints) {
    diagnostics.notice(kTooFewPointsToEstimate);
    return;
  }
  if (static_cast<int>(curve.s.size()) > kSplineCapacity) {
    diagnostics.message(kTooManyPointsToEstimate);
    return;
  }
  if (!spacingsUsable(sounding.DataType, sounding.DipoleLength, curve, diagnostics)) return;
  if (!resampleEvenly(ppd, curve)) {
    diagnostics.notice(kEstimateAllocationError);
    return;
  }
  cancel = false;
}

}  // namespace orva
