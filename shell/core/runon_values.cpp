#include "shell/core/runon_values.h"

#include "base/logical.h"

namespace orva {

RunonValues runonValuesOf(const SoundingData& data) {
  return {data.WaveformKind, data.NumPeriods, data.OnTime, data.OffTime, isTrue(data.WaveformPresent)};
}

bool giveRunonValues(SoundingData& data, const RunonValues& values) {
  const bool changed = !(runonValuesOf(data) == values);
  data.WaveformKind = values.waveform;
  data.NumPeriods = values.cycles;
  data.OnTime = values.onTime;
  data.OffTime = values.offTime;
  data.WaveformPresent = toLogical(values.useRunon);
  return changed;
}

}  // namespace orva
