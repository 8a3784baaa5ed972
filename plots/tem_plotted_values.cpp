/*
 * Chooses between stored values, TEM apparent resistivities and inverted conductivities from the
 * global state and the record's data type. The shorter TemApparentRes only reads the late-time
 * switch and hands over to the longer one, which does the work. The tests in shownAsStored mirror
 * those of the longer one, so a change to a rule belongs in both.
 */
#include "plots/tem_plotted_values.h"

#include "base/no_value.h"
#include "data/state_common.h"
#include "forward/tem_rhoa.h"
#include "plots/plot_data_types.h"

#include <algorithm>
#include <cstddef>

namespace orva {
namespace {

constexpr float kMilliSiemensPerOhm = 1000.0f;   // resistivity = 1000 / conductivity in mS/m

float conductivityAsResistivity(float value) {
  // Without this test a 0 would give infinity and a marker of 1e20 would give 1e-17, which looks
  // like a reading. An ordinary 250 mS/m gives 4 ohm-m.
  if (value == 0.0f || isDummy(value)) return kMissingValue;
  return kMilliSiemensPerOhm / value;
}

// Rule 3.
bool conductivityAsShownResistivity(const SoundingRecord& record, const StateCommon& state) {
  return !state.RawDataPlot && state.EmsAsResistivity && sameDataType(record.DataType, kEmConductivityData);
}

}  // namespace

bool shownAsStored(const SoundingRecord& record) {
  const StateCommon& state = stateCommon();
  return state.RawDataPlot ||
         (!isLoopOrWireTem(record.DataType) && !conductivityAsShownResistivity(record, state));
}

void TemApparentRes(std::span<float> out, std::span<const float> values, int n, int k, SoundingRecord& record) {
  TemApparentRes(out, values, n, k, record, stateCommon().TemLateTime);
}

void TemApparentRes(std::span<float> out, std::span<const float> values, int n, int k, SoundingRecord& record,
                    bool lateTime) {
  const StateCommon& state = stateCommon();
  if (!state.RawDataPlot && isLoopOrWireTem(record.DataType)) {
    TemRhoA(record.TIME.values(), values, out, record.LoopSizeX, n, record, lateTime);
    return;
  }
  if (n <= 0 || k < 1) return;
  const bool asResistivity = conductivityAsShownResistivity(record, state);
  // With 30 points, component 2 starts at index 30. A negative point count is taken as 0, since as
  // an unsigned size it would become huge.
  const auto column = static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(std::max(record.NumPoints, 0));
  const std::size_t count = std::min(static_cast<std::size_t>(n), out.size());
  for (std::size_t i = 0; i < count && column + i < values.size(); ++i) {
    const float value = values[column + i];
    out[i] = asResistivity ? conductivityAsResistivity(value) : value;
  }
}

}  // namespace orva
