/*
 * Finds the span of abscissae a sounding's plot has to show and scales the frame's x axis to it.
 * ModelValueRange widens one min/max pair in place, first by the layer boundaries of the model and
 * its twin as the state's switches allow, then by the data through DataValueRange. Model margins
 * are therefore applied before the data come in. Electromagnetic conductivity data have depths
 * computed from spacing and height in place of a stored column.
 */
#include "plots/abscissa_ranges.h"

#include "base/no_value.h"
#include "data/ems_depth_root.h"
#include "data/state_common.h"
#include "plots/axis_from_range.h"
#include "plots/model_parameters.h"
#include "plots/plot_data_types.h"
#include "plots/value_range.h"
#include "util/array_statistics.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace orva {
namespace {

constexpr float kTopMargin = 0.9f;
constexpr float kBottomMargin = 1.1f;


// Point i's (0-based) value of abscissa column c (1-based); none beyond the array.
bool abscissa(const SoundingData& s, std::size_t i, int c, float& value) {
  const int rows = s.TIME.extent(1);
  if (c < 1 || c > s.TIME.extent(2) || i >= static_cast<std::size_t>(rows)) return false;
  // Columns lie one after another: with 50 rows, point 3 of column 2 is at 3 + 1 * 50 = 53.
  value = s.TIME.values()[i + static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(rows)];
  return true;
}

void widenByDepth(float depth, float& min, float& max) {
  if (!isDummy(depth)) takeIn(depth, min, max);
}

void emConductivityDepths(const SoundingData& s, float& min, float& max) {
  const auto points = static_cast<std::size_t>(std::clamp(s.NumPoints, 0, s.TIME.extent(1)));
  for (std::size_t i = 0; i < points; ++i) {
    float spacing = 0.0f;
    float height = 0.0f;
    if (!abscissa(s, i, 2, spacing)) continue;
    // The result is ignored on purpose of the default: without a third column the height stays 0.
    abscissa(s, i, 3, height);
    if (s.SoundingMode >= kVerticalDipoleOnly) {
      widenByDepth(EmsDepthRoot(spacing, height, 'V'), min, max);
    } else if (s.SoundingMode == kHorizontalDipoleOnly) {
      widenByDepth(EmsDepthRoot(spacing, height, 'H'), min, max);
    } else {
      widenByDepth(EmsDepthRoot(spacing, height, 'H'), min, max);
      widenByDepth(EmsDepthRoot(spacing, height, 'V'), min, max);
    }
  }
}

// One model's boundary depths with its margins; replace: the range starts at its first boundary.
void widenByModel(const SoundingRecord& model, bool withEquivalents, bool replace, float& min, float& max) {
  const ModelLayout layout = modelLayout(model);
  const std::optional<float> first = firstBoundary(layout, model.PAR.values());
  if (first) {
    // Replacing drops the start values, so it suits only the first model; a later one must widen.
    if (replace) {
      min = max = *first;
    } else {
      takeIn(*first, min, max);
    }
  }
  if (withEquivalents) {
    std::vector<float> row;
    for (int r = 1; r <= 2 * layout.parameters; ++r) {
      // Each parameter has two rows: r = 3 and r = 4 both give parameter 2. Rows of fixed
      // parameters are skipped.
      if (parameterFixed(model, (r + 1) / 2) || !equivalentRow(model, r, row)) continue;
      if (const auto top = firstBoundary(layout, row)) lowerTo(*top, min);
      if (const auto bottom = deepestBoundary(layout, row)) raiseTo(*bottom, max);
    }
  }
  if (const auto bottom = deepestBoundary(layout, model.PAR.values())) raiseTo(*bottom, max);
  min *= kTopMargin;
  max *= kBottomMargin;
}

bool linearAbscissae(const SoundingData& s) {
  if (isAnyOf(s.DataType, {kMarineFEMInlineE, kMarineFEMBroadsideE}) || stateCommon().LinearTimeScale) return true;
  return isAnyOf(s.DataType, {kMarineTEMInlineE, kMarineTEMBroadsideE, kMarineTEMCrosslineH}) && abscissaColumn(s) == 2;
}

}  // namespace

// For coil and marine TEM types SoundingMode doubles as the column number, and values out of range
// fall back to 1.
int abscissaColumn(const SoundingData& s) {
  const int choice = s.SoundingMode;
  if (isCoilType(s.DataType)) return choice == 2 || choice == 3 ? choice : 1;
  if (isMarineTem(s.DataType)) return choice == 2 ? 2 : 1;
  if (isAnyOf(s.DataType, {kMarineFEMInlineE, kMarineFEMBroadsideE})) return 2;
  return 1;
}

// Widens the caller's range, so min and max must be set beforehand; a missing column leaves them
// as they are.
void DataValueRange(const SoundingData& sounding, float& min, float& max) {
  if (sameDataType(sounding.DataType, kEmConductivityData)) {
    emConductivityDepths(sounding, min, max);
    return;
  }
  const int c = abscissaColumn(sounding);
  const int rows = sounding.TIME.extent(1);
  if (c > sounding.TIME.extent(2)) return;
  const std::span<const float> column =
      sounding.TIME.values().subspan(static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(rows));
  // The span runs on past its column, so the count is capped at one column's rows.
  ArrayRange(column, std::min(sounding.NumPoints, rows), min, max);
}

void ModelValueRange(PlotFrame& frame, const SoundingRecord& sounding, const SoundingRecord& twin) {
  const StateCommon& state = stateCommon();
  float min = kRangeStart;
  float max = -kRangeStart;
  if (state.LAYERED && state.LMODONDAT && sounding.NumLayers > 1) {
    widenByModel(sounding, state.LEQUIV && isTrue(sounding.EquivalencePresent), true, min, max);
  }
  if (state.LSMOOTH && state.LMODONDAT && isTrue(twin.ResolutionPresent) && twin.NumLayers > 1) {
    widenByModel(twin, state.SmoothEquivalenceView && isTrue(twin.EquivalencePresent), false, min, max);
  }
  DataValueRange(sounding, min, max);
  frame.UnbrokenCurves = sameDataType(sounding.DataType, kEmConductivityData) ? kTrue : kFalse;
  scaleXAxis(frame, min, max, !linearAbscissae(sounding));
}

}  // namespace orva
