/*
 * Turns the view switches into a component run and has widenByComponents stretch the caller's
 * minimum and maximum. The shorter overload hands over the shared TemLateTime by reference, so
 * work on several threads needs the longer one with a flag of its own.
 */
#include "plots/sounding_value_ranges.h"

#include "data/state_common.h"
#include "plots/component_values.h"

namespace orva {

void SoundingPlotRanges(SoundingRecord& sounding, float& min, float& max, int first, int last, int step,
                        bool logarithmic, int& status) {
  SoundingPlotRanges(sounding, min, max, first, last, step, logarithmic, status, stateCommon().TemLateTime);
}

void SoundingPlotRanges(SoundingRecord& sounding, float& min, float& max, int first, int last, int step,
                        bool logarithmic, int& status, bool& lateTime) {
  const StateCommon& state = stateCommon();
  const ComponentRun run{.first = first, .last = last, .step = step, .magnitudes = logarithmic,
                         .latePass = state.LateRhoa || state.RawDataPlot, .earlyPass = state.LEarlyRhoa};
  status = widenByComponents(sounding, run, min, max, lateTime);
}

}  // namespace orva
