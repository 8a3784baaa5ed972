#include "forward/segment_shifts.h"

#include <algorithm>
#include <span>

#include "forward/solver_frame.h"
#include "util/array_shift.h"
#include "base/fixed_text.h"
#include "base/logical.h"
#include "util/real_compare.h"

namespace orva {
namespace {

bool isPlainSchlumberger(const SoundingRecord& sounding) {
  return sameText(sounding.DataType.view(), kSchlumbergerArray);
}

// Points that the abscissa and data arrays really hold (the count may promise more).
int pointsHeld(const SoundingRecord& sounding) {
  return std::min({sounding.NumPoints, sounding.TIME.extent(1), sounding.VOLTS.extent(1)});
}

// Shifts that the two SHIFTS arrays really hold.
int shiftsHeld(const SoundingRecord& sounding) {
  return std::min({sounding.NumShifts, sounding.SHIFTS.size(), sounding.SHIFTS2.size()});
}

// A level that can enter a factor: neither 0 nor missing.
bool isUsableLevel(float value) { return value != 0.0f && !isMissingObservation(value); }

// Column c (1-based) of a two-dimensional record array.
template <class T>
std::span<T> column(RecordArray<T>& array, int c) {
  const int rows = array.extent(1);
  if (c < 1 || c > array.extent(2)) return {};
  return array.values().subspan(static_cast<std::size_t>((c - 1) * rows), static_cast<std::size_t>(rows));
}

// Removes element i (1-based) of the first n elements of a column: the later ones move up by one
// and the freed last place becomes 0 (false).
void removeReal(std::span<float> values, int i, int n) {
  if (i < 1 || i > n || n > static_cast<int>(values.size())) return;
  ShiftRealArray(values.subspan(static_cast<std::size_t>(i - 1)), n - i + 1, -1);
}
void removeLogical(std::span<Logical> values, int i, int n) {
  if (i < 1 || i > n || n > static_cast<int>(values.size())) return;
  ShiftLogicalArray(values.subspan(static_cast<std::size_t>(i - 1)), n - i + 1, -1);
}

// Deletes point i of a sounding in data mode: the abscissae, the data columns with their
// uncertainties (the voltage and current columns too when present) and the first mask column move
// up; the point count and every sweep end at or after i drop by one.
void deletePoint(SoundingRecord& sounding, int i) {
  const int n = sounding.NumPoints;
  const int dataColumns = isTrue(sounding.VoltCurrent) ? 3 : 1;
  for (int c = 1; c <= dataColumns; ++c) {
    removeReal(column(sounding.VOLTS, c), i, n);
    removeReal(column(sounding.UVOLTS, c), i, n);
  }
  removeReal(column(sounding.TIME, 1), i, n);
  removeReal(column(sounding.TIME, 2), i, n);
  removeLogical(column(sounding.LMASK, 1), i, n);
  --sounding.NumPoints;
  const int sweeps = std::min(sounding.NumSweeps, sounding.NSET.size());
  for (int k = 1; k <= sweeps; ++k) {
    if (sounding.NSET(k) >= i) --sounding.NSET(k);
  }
}

}  // namespace

int SHIFTP(SoundingRecord& sounding, DiagnosticsSink& diagnostics) {
  sounding.NumShifts = 0;
  const int n = pointsHeld(sounding);
  if (!isPlainSchlumberger(sounding) || n < 2) return 0;

  auto isDrop = [&](int i) { return sounding.TIME(i + 1, 1) <= sounding.TIME(i, 1); };
  int drops = 0;
  for (int i = 1; i < n; ++i) drops += isDrop(i) ? 1 : 0;
  if (drops == 0) return 0;

  sounding.SHIFTS.release();
  sounding.SHIFTS2.release();
  if (!sounding.SHIFTS.allocate(drops) || !sounding.SHIFTS2.allocate(drops)) {
    sounding.SHIFTS.release();
    sounding.SHIFTS2.release();
    diagnostics.message("CANNOT ALLOCATE ARRAYS IN SHIFTP");
    return kAllocationFailed;
  }

  int recorded = 0;
  for (int i = 1; i < n && recorded < kMaxSegmentShifts; ++i) {
    if (isDrop(i)) sounding.SHIFTS(++recorded) = i;
  }
  sounding.NumShifts = recorded;

  for (int k = 1; k <= recorded; ++k) {
    const int earlierEnd = sounding.SHIFTS(k);
    const int segmentEnd = k < recorded ? sounding.SHIFTS(k + 1) : n;
    float factor = 1.0f;
    // The last repeated spacing (largest l, then largest m) decides. A pair with a level of 0 or
    // a missing level gives no factor.
    for (int l = 1; l <= earlierEnd; ++l) {
      for (int m = earlierEnd + 1; m <= segmentEnd; ++m) {
        if (!RealsEqual(sounding.TIME(l, 1), sounding.TIME(m, 1))) continue;
        const float earlier = sounding.VOLTS(l, 1);
        const float later = sounding.VOLTS(m, 1);
        if (isUsableLevel(earlier) && isUsableLevel(later)) factor = earlier / later;
      }
    }
    sounding.SHIFTS2(k) = factor;
  }
  return 0;
}

void ApplySegmentShifts(SoundingRecord& sounding, bool toData, bool matchShortSpacing) {
  const int shifts = shiftsHeld(sounding);
  if (shifts < 1 || !isPlainSchlumberger(sounding)) return;

  const bool voltCurrent = isTrue(sounding.VoltCurrent);
  const int syntheticPoints = std::min(sounding.NumPoints, sounding.SVOLT.extent(1));
  const int dataPoints = pointsHeld(sounding);
  auto scaleSynthetic = [&](int i, float factor, bool divide) {
    float& value = sounding.SVOLT(i, 1);
    if (isResponseMark(value)) return;  // a no-value mark stays a mark
    value = divide ? value / factor : value * factor;
  };

  float levelProduct = 1.0f;  // C
  for (int k = 1; k <= shifts; ++k) {
    const float factor = sounding.SHIFTS2(k);
    const int last = sounding.SHIFTS(k);
    if (!toData) {
      for (int i = 1; i <= std::min(last, syntheticPoints); ++i) scaleSynthetic(i, factor, false);
    } else {
      for (int i = 1; i <= std::min(last, dataPoints); ++i) {
        sounding.VOLTS(i, 1) /= factor;
        if (voltCurrent && sounding.VOLTS.extent(2) >= 2) sounding.VOLTS(i, 2) /= factor;
        if (i <= syntheticPoints) scaleSynthetic(i, factor, true);
      }
    }
    if (matchShortSpacing) levelProduct *= factor;
  }

  if (!toData) {
    if (matchShortSpacing) {
      for (int i = 1; i <= syntheticPoints; ++i) scaleSynthetic(i, levelProduct, true);
    }
    return;
  }

  // Merge: a point is deleted while a later point (up to the entry count) has an AB/2 at or below
  // its own, so the earlier segment's overlapping points give way to the later segment's.
  const int entryPoints = dataPoints;
  for (int i = 1; i <= entryPoints && i < sounding.NumPoints; ++i) {
    int j = i + 1;
    while (j <= std::min(entryPoints, sounding.NumPoints)) {
      if (sounding.TIME(j, 1) <= sounding.TIME(i, 1)) {
        deletePoint(sounding, i);  // test the same j against the point that moved into place i
      } else {
        ++j;
      }
    }
  }
  // Matching the short spacings lifts the merged curve back to the first segment's level; every
  // remaining point takes the factor, the last one included.
  if (matchShortSpacing) {
    for (int i = 1; i <= sounding.NumPoints; ++i) {
      sounding.VOLTS(i, 1) *= levelProduct;
      if (voltCurrent && sounding.VOLTS.extent(2) >= 2) sounding.VOLTS(i, 2) *= levelProduct;
    }
  }
  sounding.NumShifts = 0;
}

}  // namespace orva
