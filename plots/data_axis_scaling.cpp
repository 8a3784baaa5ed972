#include "plots/data_axis_scaling.h"

#include "base/no_value.h"
#include "data/state_common.h"
#include "plots/axis_from_range.h"
#include "plots/component_values.h"
#include "plots/model_parameters.h"
#include "plots/plot_data_types.h"
#include "util/abs_range.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace orva {
namespace {

// The fixed axis of an MT phase frame: 0 to 90 degrees in two steps of 45, 9 minor subdivisions.
constexpr float kPhaseStep = 45.0f;
constexpr int kPhaseDivisions = 2;
constexpr int kPhaseMinor = 9;

bool linearValues(const SoundingRecord& s, int first) {
  if (isMarineTem(s.DataType)) return stateCommon().LinearDataAxis;
  if (isAnyOf(s.DataType, {kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM, kGroundedWireTEM, kSegmentedWireTEM,
                           kSegmentedWireLOTEM})) {
    return false;
  }
  const std::span<const Logical> logarithmic = s.LOGDAT.values();
  const bool logFlag = first < 1 || static_cast<std::size_t>(first) > logarithmic.size() ||
                       isTrue(logarithmic[static_cast<std::size_t>(first - 1)]);
  return !logFlag;
}

// Property `first` of each layer (property 1 when the model has fewer) of a model and, when asked,
// of its equivalent models of parameters not held fixed, by magnitude.
void widenByModelProperty(const SoundingRecord& model, int first, bool withEquivalents, float& lo, float& hi) {
  const ModelLayout layout = modelLayout(model);
  const int property = first <= layout.propertiesPerLayer ? first : 1;
  const std::span<const float> values = propertyValues(layout, model.PAR.values(), property);
  AbsRange(values, static_cast<int>(values.size()), lo, hi);
  if (!withEquivalents) return;
  std::vector<float> row;
  for (int r = 1; r <= 2 * layout.parameters; ++r) {
    if (parameterFixed(model, (r + 1) / 2) || !equivalentRow(model, r, row)) continue;
    const std::span<const float> slice = propertyValues(layout, row, property);
    AbsRange(slice, static_cast<int>(slice.size()), lo, hi);
  }
}

// The run of components first..last (step) as the data axes take them: magnitudes on a logarithmic
// axis, the land TEM types' passes as the views choose.
ComponentRun shownRun(int first, int last, int step, bool logarithmic) {
  const StateCommon& state = stateCommon();
  return {.first = first, .last = last, .step = step, .magnitudes = logarithmic, .latePass = state.LateRhoa,
          .earlyPass = state.LEarlyRhoa || state.RawDataPlot};
}

}  // namespace

bool onFixedPhaseAxis(const SoundingRecord& sounding, int k) {
  return linearValues(sounding, k) &&
         isAnyOf(sounding.DataType, {kMagnetotelluricData, kControlledSourceMT, kMTDataXyYxInvariant});
}

void SCALE_Y(PlotFrame& frame, SoundingRecord& sounding, const SoundingRecord& twin, int first, int last, int step,
             int& status) {
  const StateCommon& state = stateCommon();
  const bool linear = linearValues(sounding, first);
  const bool phaseFrame = onFixedPhaseAxis(sounding, first);
  float lo = phaseFrame ? kPhaseAxisBottom : kRangeStart;
  float hi = phaseFrame ? kPhaseAxisTop : -kRangeStart;
  if (state.LAYERED && state.LMODONDAT) {
    widenByModelProperty(sounding, first, state.LEQUIV && isTrue(sounding.EquivalencePresent), lo, hi);
  }
  if (state.LSMOOTH && state.LMODONDAT && twin.NumLayers > 0) {
    widenByModelProperty(twin, first, state.SmoothEquivalenceView && isTrue(twin.EquivalencePresent), lo, hi);
  }
  status = widenByComponents(sounding, shownRun(first, last, step, !linear), lo, hi);
  if (status != 0) return;
  if (phaseFrame) {
    frame.YStart = kPhaseAxisBottom;
    frame.YStep = kPhaseStep;
    frame.YDivisions = kPhaseDivisions;
    frame.YDecadeOrMinor = kPhaseMinor;
    frame.YLogarithmic = kFalse;
    return;
  }
  scaleYAxis(frame, lo, hi, !linear);
}

bool syntheticOutsideFrame(const PlotFrame& frame, SoundingRecord& sounding, int first, int last, int step) {
  if (!isTrue(sounding.ResponseValid) || onFixedPhaseAxis(sounding, first)) return false;
  const bool logarithmic = isTrue(frame.YLogarithmic);
  ComponentRun run = shownRun(first, last, step, logarithmic);
  run.data = false;
  float lo = kRangeStart;
  float hi = -kRangeStart;
  bool lateTime = stateCommon().TemLateTime;  // a look at the values: the view's switch stays as it is
  if (widenByComponents(sounding, run, lo, hi, lateTime) != 0 || lo > hi) return false;
  float bottom = frame.YStart;
  float top = frame.YStart + static_cast<float>(frame.YDivisions) * frame.YStep;
  if (logarithmic) {
    bottom = std::pow(10.0f, static_cast<float>(frame.YDecadeOrMinor));
    top = std::pow(10.0f, static_cast<float>(frame.YDecadeOrMinor + frame.YDivisions));
  }
  return hi < std::min(bottom, top) || lo > std::max(bottom, top);
}

}  // namespace orva
