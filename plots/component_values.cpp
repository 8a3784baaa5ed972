#include "plots/component_values.h"

#include "base/allocation.h"
#include "data/state_common.h"
#include "plots/plot_data_types.h"
#include "plots/tem_plotted_values.h"
#include "util/abs_range.h"
#include "util/array_statistics.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace orva {
namespace {

// What a point no rule fills holds (the late-time resistivity covers the sweeps' points only):
// a value both range rules leave out.
constexpr float kUnfilled = std::numeric_limits<float>::quiet_NaN();

// The shown values of one component, data and synthetic: on the stack for the usual sounding, on
// the heap for a long one.
constexpr std::size_t kPointsOnStack = 128;

class WorkArrays {
 public:
  // False when a long sounding's arrays cannot be had.
  bool size(std::size_t points) {
    if (points <= kPointsOnStack) {
      data_ = std::span<float>(dataOnStack_).first(points);
      synthetic_ = std::span<float>(syntheticOnStack_).first(points);
      return true;
    }
    if (!tryResize(dataOnHeap_, points) || !tryResize(syntheticOnHeap_, points)) return false;
    data_ = dataOnHeap_;
    synthetic_ = syntheticOnHeap_;
    return true;
  }
  std::span<float> data() const { return data_; }
  std::span<float> synthetic() const { return synthetic_; }

 private:
  std::array<float, kPointsOnStack> dataOnStack_;
  std::array<float, kPointsOnStack> syntheticOnStack_;
  std::vector<float> dataOnHeap_;
  std::vector<float> syntheticOnHeap_;
  std::span<float> data_;
  std::span<float> synthetic_;
};

// Column k of values (point count x component count, column by column) up to point n, as far as
// the values hold it.
std::span<const float> storedColumn(std::span<const float> values, const SoundingRecord& s, int n, int k) {
  if (n <= 0 || k < 1) return {};
  const std::size_t points = static_cast<std::size_t>(std::max(s.NumPoints, 0));
  const std::size_t column = std::min(static_cast<std::size_t>(k - 1) * points, values.size());
  return values.subspan(column, std::min(static_cast<std::size_t>(n), values.size() - column));
}

// One pass over component k: its shown data (when the run takes them) and, with a valid response,
// its shown synthetic values. Values shown as stored (asStored, shownAsStored) are taken where they
// lie; lateTime: rule 2's late or early time.
void pass(SoundingRecord& s, int k, const ComponentRun& run, bool asStored, bool lateTime, const WorkArrays& work,
          float& lo, float& hi) {
  const int n = static_cast<int>(work.data().size());
  const auto widen = [&](std::span<const float> stored, std::span<float> shown) {
    std::span<const float> values = shown;
    if (asStored) {
      values = storedColumn(stored, s, n, k);
    } else {
      std::fill(shown.begin(), shown.end(), kUnfilled);
      TemApparentRes(shown, stored, n, k, s, lateTime);
    }
    if (run.magnitudes) {
      AbsRange(values, static_cast<int>(values.size()), lo, hi);
    } else {
      ArrayRange(values, static_cast<int>(values.size()), lo, hi);
    }
  };
  if (run.data) widen(s.VOLTS.values(), work.data());
  if (isTrue(s.ResponseValid) && s.SVOLT.isAllocated()) widen(s.SVOLT.values(), work.synthetic());
}

}  // namespace

int widenByComponents(SoundingRecord& sounding, const ComponentRun& run, float& lo, float& hi) {
  return widenByComponents(sounding, run, lo, hi, stateCommon().TemLateTime);
}

int widenByComponents(SoundingRecord& sounding, const ComponentRun& run, float& lo, float& hi, bool& lateTime) {
  WorkArrays work;
  if (!work.size(static_cast<std::size_t>(std::max(sounding.NumPoints, 0)))) return kAllocationFailed;
  const int step = std::max(run.step, 1);
  const int last = std::min(run.last, sounding.NumComponents);
  const bool asStored = shownAsStored(sounding);
  // The first component of the run that lies in the record (no walk up from a first far below 1).
  std::int64_t start = run.first;
  if (start < 1) start += (1 - start + step - 1) / step * step;
  for (std::int64_t k64 = start; k64 <= last; k64 += step) {
    const int k = static_cast<int>(k64);
    if (componentLeftOut(sounding, k)) continue;
    if (!isTwoPassLandTem(sounding.DataType)) {
      pass(sounding, k, run, asStored, lateTime, work, lo, hi);
      continue;
    }
    if (run.latePass) {
      lateTime = true;
      pass(sounding, k, run, asStored, lateTime, work, lo, hi);
    }
    if (run.earlyPass) {
      lateTime = false;
      pass(sounding, k, run, asStored, lateTime, work, lo, hi);
    }
  }
  return 0;
}

}  // namespace orva
