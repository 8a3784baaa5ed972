/*
 * Scales the x and depth axes of up to two model panels from ranges that the caller gathered. The
 * properties are taken in turn: a property's own range entry is widened by the sea first, then the
 * frame it maps to is scaled. The property ranges and the bottom depth are changed in the caller's
 * variables.
 */
#include "plots/param_axes.h"

#include "base/no_value.h"
#include "data/state_common.h"
#include "plots/axis_from_range.h"
#include "plots/plot_data_types.h"
#include "plots/value_range.h"

#include <algorithm>
#include <cstddef>

namespace orva {
namespace {

constexpr int kAxesPropertySlots = 2;
constexpr float kAxesTopMargin = 0.9f;
constexpr float kAxesBottomMargin = 1.1f;

// Entry p (1-based) of a caller's array, or the empty range's end.
float entryOr(std::span<float> values, int p, float empty) {
  return static_cast<std::size_t>(p) <= values.size() ? values[static_cast<std::size_t>(p - 1)] : empty;
}

}  // namespace

void ScaleParamAxes(std::span<PlotFrame> frames, const SoundingRecord& sounding, std::span<float> propertyMin,
                    std::span<float> propertyMax, float depthMin, float& depthMax) {
  const bool sea = showsSea(sounding.DataType);
  const int properties = std::min(sounding.PropsPerLayer, kAxesPropertySlots);
  const int panels = sounding.ModelInt2 > 0 ? properties : 1;
  for (int p = 1; p <= properties; ++p) {
    // With one panel k stays 1, so a second property scales frame 1 again from the first range
    // entry; with two panels property 2 goes to frame 2.
    const int k = std::min(p, panels);
    const auto slot = static_cast<std::size_t>(p - 1);
    if (sea && slot < propertyMin.size() && slot < propertyMax.size()) {
      takeIn(sounding.SeaResistivity, propertyMin[slot], propertyMax[slot]);
    }
    if (static_cast<std::size_t>(k) > frames.size()) continue;
    PlotFrame& frame = frames[static_cast<std::size_t>(k - 1)];
    scaleXAxis(frame, entryOr(propertyMin, k, kRangeStart), entryOr(propertyMax, k, -kRangeStart), k == 1);
    float top = depthMin;
    float bottom = depthMax;
    if (sea) {
      top += sounding.KbElevation;
      bottom += sounding.SeaDepth + sounding.KbElevation;
    }
    if (isTrue(sounding.EquivalencePresent) && sounding.EquivalenceDepth > bottom) {
      bottom = sounding.EquivalenceDepth;
      depthMax = sounding.EquivalenceDepth;
    }
    bottom *= kAxesBottomMargin;
    const bool linear = stateCommon().LINEARMOD;
    // A logarithmic axis cannot start at 0, so only the linear one does. A range of 10 to 100
    // becomes 9 to 110 on the logarithmic axis and 0 to 110 on the linear one.
    top = linear ? 0.0f : kAxesTopMargin * top;
    scaleYAxis(frame, top, bottom, !linear);
  }
}

}  // namespace orva
