/*
 * Collects the extremes of one sounding's properties, depths and elevations for a plot shared by
 * several. The accumulators hold references, so values go straight into the caller's variables,
 * which must have starting values before the first call and carry over from sounding to sounding.
 * Depths are taken in again for each property, which changes nothing, as an extreme met twice
 * stays the same.
 */
#include "plots/sounding_model_ranges.h"

#include "data/state_common.h"
#include "plots/model_parameters.h"
#include "plots/plot_data_types.h"
#include "plots/transformed_curves.h"
#include "plots/value_range.h"
#include "util/abs_range.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace orva {
namespace {

struct Accumulators {
  float& propertyMin;
  float& propertyMax;
  float& depthMin;
  float& depthMax;
  float& elevationMin;
  float elevation;

  void takeInMagnitudes(std::span<const float> values) const {
    AbsRange(values, static_cast<int>(values.size()), propertyMin, propertyMax);
  }
  void takeInModel(std::span<const float> values) const { takeInModelMagnitudes(values, propertyMin, propertyMax); }
  // A depth that bounds the model from below: depthMax and the elevation it reaches.
  void takeInBottom(float bottom) const {
    raiseTo(bottom, depthMax);
    // Depth counts down from the surface: at elevation 120 a bottom of 300 reaches -180.
    lowerTo(elevation - bottom, elevationMin);
  }
};

void transformedCurves(SoundingRecord& s, const Accumulators& a) {
  const StateCommon& state = stateCommon();
  for (const auto& [on, transform] : {std::pair{state.LBOSTICK, MtTransform::NiblettBostick},
                                      std::pair{state.LNIBLETT, MtTransform::BostickPhase}}) {
    TransformedCurve curve;
    // The switch is tested first, so a view that is off costs no transform.
    if (!on || !transformedCurve(s, transform, curve)) continue;
    a.takeInMagnitudes(curve.resistivities());
    a.takeInBottom(curve.deepestBoundary());
    lowerTo(curve.firstDepth(), a.depthMin);
  }
}

}  // namespace

void DataRanges(SoundingRecord& sounding, bool withEquivalents, std::span<float> propertyMin,
                std::span<float> propertyMax, float& depthMin, float& depthMax, float& elevationMin,
                float& elevationMax) {
  // Done before any return, so a sounding without a model still counts with its surface.
  raiseTo(sounding.Elevation, elevationMax);
  const ModelLayout layout = modelLayout(sounding);
  const std::span<const float> par = sounding.PAR.values();
  const bool sea = showsSea(sounding.DataType);
  const float seaOffset = sea ? sounding.SeaDepth + sounding.KbElevation : 0.0f;
  for (int p = 1; p <= layout.propertiesPerLayer; ++p) {
    const auto slot = static_cast<std::size_t>(p - 1);
    if (slot >= propertyMin.size() || slot >= propertyMax.size()) return;
    const Accumulators a{propertyMin[slot], propertyMax[slot], depthMin, depthMax, elevationMin, sounding.Elevation};
    // Comes before the model test because these curves are wanted even where no layers exist.
    if (isMtOrCsmt(sounding.DataType)) transformedCurves(sounding, a);
    if (layout.layers <= 0 || layout.parameters <= 0) return;
    // A single layer has no boundary below it, so it adds no depth here.
    if (layout.layers >= 2) {
      if (const auto deepest = deepestBoundary(layout, par)) a.takeInBottom(*deepest + seaOffset);
      if (const auto first = firstBoundary(layout, par)) lowerTo(*first, depthMin);
    }
    if (sea) takeIn(sounding.SeaResistivity, a.propertyMin, a.propertyMax);
    a.takeInModel(propertyValues(layout, par, p));
    if (withEquivalents && isTrue(sounding.EquivalencePresent)) {
      std::vector<float> row;
      // Three parameters mean rows 1 to 6; a row that cannot be had is passed over and the rest
      // still count.
      for (int r = 1; r <= 2 * layout.parameters; ++r) {
        if (!equivalentRow(sounding, r, row)) continue;
        a.takeInModel(propertyValues(layout, row, p));
        if (const auto first = firstBoundary(layout, row)) lowerTo(*first, depthMin);
      }
    }
    if (withEquivalents) a.takeInBottom(sounding.EquivalenceDepth + seaOffset);
  }
}

}  // namespace orva
