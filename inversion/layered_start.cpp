#include "inversion/layered_start.h"

#include "data/data_type.h"
#include "inversion/parameter_arrays.h"
#include "inversion/starting_model_layout.h"
#include "util/library_messages.h"

#include <algorithm>

namespace orva {
namespace {

// The shape of a layered model of nl layers in model: refused (with its message) below 1 layer or
// without its arrays.
bool makeLayeredModel(int nl, int props, std::string_view allocationError, ModelRecord& model) {
  if (nl < 1) {
    LibMessage(kTooFewLayers);
    return false;
  }
  if (!makeStartingModel(nl, props, /*boundariesFixed=*/false, model)) {
    LibMessage(allocationError);
    return false;
  }
  return true;
}

void layeredDepths(ModelRecord& model, std::string_view dataType, float dmin, float dmax) {
  if (sameDataType(dataType, kEmConductivityData)) {
    evenDepths(model, dmin, dmax);
  } else {
    geometricDepths(model, dmin, dmax);
  }
}

}  // namespace

void EstimateLayeredStart(SoundingRecord& sounding, StartingModelRun& run, const StartingModelSettings& settings,
                          bool& cancel) {
  if (sounding.NumPoints < 1) return;
  const DepthRange raw = rawDepthRange(sounding);
  const int nl = sounding.NumLayers;
  ModelRecord model;
  cancel = !makeLayeredModel(nl, std::max(sounding.PropsPerLayer, 1), kEstimateLayeredStartAllocationError, model);
  if (cancel) return;
  installParameters(sounding, model);
  clearModelResults(sounding);
  const StartingValues values = familyStartingValues(sounding, raw, StartingModelUser::Layered, settings, run, cancel);
  run.display.showLayerCount(layerCountText(nl, StartingModelUser::Layered));
  fillLayerValues(sounding, values.v, values.w);
  layeredDepths(sounding, sounding.DataType, values.dmin, values.dmax);
  run.display.showStartingModel(sounding);
}

void FillLayered(const SoundingDatabase& database, SoundingRecord& sounding, bool& cancel) {
  const StartingModelSettings settings = startingModelSettings(database);
  ModelRecord model;
  cancel = !makeLayeredModel(settings.layeredLayers, std::max(sounding.PropsPerLayer, 1), kFillLayeredAllocationError,
                             model);
  if (cancel) return;
  fillLayerValues(model, settings.startingValue, settings.startingIp);
  layeredDepths(model, sounding.DataType, settings.minDepth, settings.maxDepth);
  installParameters(sounding, model);
  clearModelResults(sounding);
}

}  // namespace orva
