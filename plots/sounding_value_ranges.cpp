#include "plots/sounding_value_ranges.h"

#include "data/state_common.h"
#include "plots/component_values.h"

namespace orva {

void SoundingPlotRanges(SoundingRecord& sounding, float& min, float& max, int first, int last, int step,
                        bool logarithmic, int& status) {
  const StateCommon& state = stateCommon();
  ComponentRun run;
  run.first = first;
  run.last = last;
  run.step = step;
  run.magnitudes = logarithmic;
  run.latePass = state.LateRhoa || state.RawDataPlot;
  run.earlyPass = state.LEarlyRhoa;
  status = widenByComponents(sounding, run, min, max);
}

}  // namespace orva
