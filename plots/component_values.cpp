#include "plots/component_values.h"

#include "base/allocation.h"
#include "data/state_common.h"
#include "plots/plot_data_types.h"
#include "plots/tem_plotted_values.h"
#include "util/abs_range.h"
#include "util/array_statistics.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace orva {
namespace {

// What a point no rule fills holds (the late-time resistivity covers the sweeps' points only):
// a value both range rules leave out.
constexpr float kUnfilled = std::numeric_limits<float>::quiet_NaN();

struct WorkArrays {
  std::vector<float> data;
  std::vector<float> synthetic;
};

// One pass over component k: its shown data and, with a valid response, its shown synthetic values.
void pass(SoundingRecord& s, int k, bool magnitudes, WorkArrays& work, float& lo, float& hi) {
  const int n = static_cast<int>(work.data.size());
  const auto widen = [&](const std::vector<float>& values) {
    if (magnitudes) {
      AbsRange(values, n, lo, hi);
    } else {
      ArrayRange(values, n, lo, hi);
    }
  };
  std::fill(work.data.begin(), work.data.end(), kUnfilled);
  TemApparentRes(work.data, s.VOLTS.values(), n, k, s);
  widen(work.data);
  if (isTrue(s.ResponseValid) && s.SVOLT.isAllocated()) {
    std::fill(work.synthetic.begin(), work.synthetic.end(), kUnfilled);
    TemApparentRes(work.synthetic, s.SVOLT.values(), n, k, s);
    widen(work.synthetic);
  }
}

}  // namespace

int widenByComponents(SoundingRecord& sounding, const ComponentRun& run, float& lo, float& hi) {
  WorkArrays work;
  const auto points = static_cast<std::size_t>(std::max(sounding.NumPoints, 0));
  if (!tryResize(work.data, points) || !tryResize(work.synthetic, points)) return kAllocationFailed;
  const int step = std::max(run.step, 1);
  const int last = std::min(run.last, sounding.NumComponents);
  StateCommon& state = stateCommon();
  // The first component of the run that lies in the record (no walk up from a first far below 1).
  std::int64_t start = run.first;
  if (start < 1) start += (1 - start + step - 1) / step * step;
  for (std::int64_t k64 = start; k64 <= last; k64 += step) {
    const int k = static_cast<int>(k64);
    if (componentLeftOut(sounding, k)) continue;
    if (!isTwoPassLandTem(sounding.DataType)) {
      pass(sounding, k, run.magnitudes, work, lo, hi);
      continue;
    }
    if (run.latePass) {
      state.TemLateTime = true;
      pass(sounding, k, run.magnitudes, work, lo, hi);
    }
    if (run.earlyPass) {
      state.TemLateTime = false;
      pass(sounding, k, run.magnitudes, work, lo, hi);
    }
  }
  return 0;
}

}  // namespace orva
