#include "plots/model_plot_ranges.h"

#include "data/state_common.h"
#include "data/units.h"
#include "plots/axis_from_range.h"
#include "plots/model_parameters.h"
#include "plots/plot_data_types.h"
#include "plots/transformed_curves.h"
#include "plots/value_range.h"
#include "util/abs_range.h"
#include "util/array_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace orva {
namespace {

constexpr int kPropertySlots = 2;
constexpr float kTopMargin = 0.9f;
constexpr float kBottomMargin = 1.1f;
constexpr float kSpacingDepthFactor = 0.25f;  // a half-space reaches a quarter of the largest spacing
constexpr float kMtDepthFactor = 500.0f;      // MT half-space: 500 sqrt(rho / f)
constexpr float kMarineHalfSpaceDepth = 100.0f;
constexpr float kNoLoopDepth = 0.2f;

// The largest valid value of abscissa column c (at least 0).
float largestAbscissa(const SoundingData& s, int c) {
  const int rows = s.TIME.extent(1);
  if (c > s.TIME.extent(2)) return 0.0f;
  float lo = kRangeStart;
  float hi = -kRangeStart;
  ArrayRange(s.TIME.values().subspan(static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(rows)),
             std::min(s.NumPoints, rows), lo, hi);
  return std::max(hi, 0.0f);
}

// The depth a half-space model reaches: from the spacings, the frequencies, the loop or fixed.
float halfSpaceDepth(const SoundingRecord& s) {
  const std::string_view type = s.DataType;
  if (isCoilType(type) || sameDataType(type, kCircularLoopHz)) return kSpacingDepthFactor * largestAbscissa(s, 2);
  if (sameDataType(type, kEmConductivityData)) return largestAbscissa(s, 2);
  if (isMtOrCsmt(type)) {
    // The lowest frequency (1e20 when none is valid); a frequency of 0 or below is none.
    const std::span<const float> frequencies = s.TIME.values().first(
        static_cast<std::size_t>(std::clamp(s.NumPoints, 0, std::min(s.TIME.extent(1), s.TIME.size()))));
    float lowest = kMissingValue;
    for (const float f : frequencies) {
      if (f > 0.0f && !isDummy(f)) lowerTo(f, lowest);
    }
    const std::span<const float> par = s.PAR.values();
    return par.empty() ? 0.0f : kMtDepthFactor * std::sqrt(par[0] / lowest);
  }
  if (isAnyOf(type, {kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM, kSegmentedWireTEM, kSegmentedWireLOTEM,
                     kGroundedWireTEM, kVerticalHFieldTEM})) {
    const float a = s.LoopSizeX;
    const float b = s.LoopSizeY;
    if (a > 0.0f && b > 0.0f) return std::sqrt(a * b);
    if (a > 0.0f) return a;
    if (b > 0.0f) return b;
    return kNoLoopDepth;
  }
  if (isMarineType(type) || isAnyOf(type, {kSurfaceBoreholeEz, kSurfaceBoreholeHz})) return kMarineHalfSpaceDepth;
  return kSpacingDepthFactor * largestAbscissa(s, 1);
}

void takeInMagnitudes(std::span<const float> values, float& min, float& max) {
  AbsRange(values, static_cast<int>(values.size()), min, max);
}

// Restart contributions of property p into slot k; false when the sounding has no model.
bool dataDerivedRanges(SoundingRecord& s, std::size_t k, ModelPlotRanges& r) {
  const StateCommon& state = stateCommon();
  if (isMtOrCsmt(s.DataType)) {
    for (const auto& [on, transform] : {std::pair{state.LBOSTICK, MtTransform::NiblettBostick},
                                        std::pair{state.LNIBLETT, MtTransform::BostickPhase}}) {
      TransformedCurve curve;
      if (!on || !transformedCurve(s, transform, curve)) continue;
      takeInMagnitudes(curve.resistivities(), r.propertyMin[k], r.propertyMax[k]);
      lowerTo(curve.firstDepth(), r.depthMin);
      raiseTo(curve.deepestBoundary(), r.depthMax);
    }
  }
  if (s.NumLayers <= 0 || s.NumParams <= 0) return false;
  if (s.NumLayers == 1) {
    raiseTo(halfSpaceDepth(s), r.depthMax);
    if (r.depthMin > kDummyThreshold) r.depthMin = kTopMargin * r.depthMax;
  }
  return true;
}

// The model's own contributions of property p (slot p for the sea, slot k for the values).
void modelRanges(const SoundingRecord& s, int p, std::size_t k, bool withEquivalents, ModelPlotRanges& r) {
  const ModelLayout layout = modelLayout(s);
  const std::span<const float> par = s.PAR.values();
  if (layout.layers >= 2) {
    if (const auto first = firstBoundary(layout, par)) lowerTo(*first, r.depthMin);
    if (const auto deepest = deepestBoundary(layout, par)) raiseTo(*deepest, r.depthMax);
  }
  if (showsSea(s.DataType)) {
    const auto slot = static_cast<std::size_t>(p - 1);
    takeIn(s.SeaResistivity, r.propertyMin[slot], r.propertyMax[slot]);
  }
  if (layout.layers >= 1) takeInModelMagnitudes(propertyValues(layout, par, p), r.propertyMin[k], r.propertyMax[k]);
  if (!withEquivalents || layout.layers < 2 || layout.parameters < 1) return;
  std::vector<float> row;
  for (int e = 1; e <= 2 * layout.parameters; ++e) {
    if (!equivalentRow(s, e, row)) continue;
    takeInModelMagnitudes(propertyValues(layout, row, p), r.propertyMin[k], r.propertyMax[k]);
    if (const auto first = firstBoundary(layout, row)) lowerTo(*first, r.depthMin);
  }
}

}  // namespace

ModelPlotRanges& modelPlotRanges() {
  static ModelPlotRanges ranges;
  return ranges;
}

void PlotRanges(std::span<PlotFrame> frames, SoundingRecord& sounding, bool withEquivalents, bool restart) {
  const StateCommon& state = stateCommon();
  setIpPanels(sounding);
  const int properties = std::min(sounding.PropsPerLayer, kPropertySlots);
  const int panels = sounding.ModelInt2 > 0 ? properties : 1;
  ModelPlotRanges& r = modelPlotRanges();
  if (restart) r = ModelPlotRanges{};
  for (int p = 1; p <= properties; ++p) {
    const auto k = static_cast<std::size_t>(std::min(p, panels) - 1);
    if (restart && !dataDerivedRanges(sounding, k, r)) return;
    modelRanges(sounding, p, k, withEquivalents, r);
  }
  if (withEquivalents) raiseTo(sounding.EquivalenceDepth, r.depthMax);

  float top = r.depthMin;
  float bottom = r.depthMax;
  if (showsSea(sounding.DataType)) {
    top += sounding.KbElevation;
    bottom += sounding.SeaDepth + sounding.KbElevation;
  }
  top *= kTopMargin;
  bottom *= kBottomMargin;
  if (state.LDInFeet) {
    top /= kMetresPerFoot;
    bottom /= kMetresPerFoot;
  }
  if (state.LINEARMOD) top = 0.0f;
  for (int p = 1; p <= properties; ++p) {
    const auto k = static_cast<std::size_t>(std::min(p, panels) - 1);
    if (k >= frames.size()) continue;
    PlotFrame& frame = frames[k];
    const bool linearProperty = p > 1 && sounding.ModelInt1 <= 0;
    // A single value (a half-space, or layers all alike) takes the depths' margins: on an axis of
    // its own it would lie on the axis's start, the frame's edge, where the axis line hides it.
    float low = r.propertyMin[k];
    float high = r.propertyMax[k];
    if (low == high) {
      low *= kTopMargin;
      high *= kBottomMargin;
    }
    // A range that took no value (a model of zeros) keeps the axis it had: the searches' starts
    // are no values.
    if (low <= high) scaleXAxis(frame, low, high, !linearProperty);
    scaleYAxis(frame, top, bottom, !state.LINEARMOD);
  }
}

}  // namespace orva
