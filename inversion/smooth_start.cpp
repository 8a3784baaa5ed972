#include "inversion/smooth_start.h"

#include "data/data_type.h"
#include "inversion/parameter_arrays.h"
#include "inversion/starting_model_layout.h"
#include "util/library_messages.h"

#include <algorithm>

namespace orva {
namespace {

constexpr int kFewestSmoothLayers = 4;
constexpr int kBothDipoles = 1;

bool hasLayerPerValue(const SoundingRecord& r) {
  return forwardRoutineRowOf(r.DataType) == 1 ||
         (sameDataType(r.DataType, kEmConductivityData) && r.SoundingMode == kBothDipoles);
}

// The shape of a smooth model of nl layers in model: refused (with its message) below 4 layers or
// without its arrays.
bool makeSmoothModel(int nl, int props, std::string_view allocationError, ModelRecord& model) {
  if (nl < kFewestSmoothLayers) {
    LibMessage(kInsufficientSmoothData);
    return false;
  }
  if (!makeStartingModel(nl, props, /*boundariesFixed=*/true, model)) {
    LibMessage(allocationError);
    return false;
  }
  return true;
}

}  // namespace

void StartSmooth(SmoothTwin& twin, StartingModelRun& run, const StartingModelSettings& settings, bool& cancel) {
  const int n = twin.NumPoints;
  if (n < 1) return;
  const DepthRange raw = rawDepthRange(twin);
  const int nl = hasLayerPerValue(twin) ? n * twin.NumComponents : n;
  ModelRecord model;
  cancel = !makeSmoothModel(nl, std::max(twin.PropsPerLayer, 1), kStartSmoothAllocationError, model);
  if (cancel) return;
  installParameters(twin, model);
  clearModelResults(twin);
  const StartingValues values = familyStartingValues(twin, raw, StartingModelUser::Smooth, settings, run, cancel);
  run.display.showLayerCount(layerCountText(nl, StartingModelUser::Smooth));
  fillLayerValues(twin, values.v, values.w);
  geometricDepths(twin, values.dmin, values.dmax);
  run.display.showStartingModel(twin);
}

void FillSmooth(const SoundingDatabase& database, SmoothTwin& twin, bool& cancel) {
  const StartingModelSettings settings = startingModelSettings(database);
  ModelRecord model;
  cancel = !makeSmoothModel(settings.smoothLayers, std::max(twin.PropsPerLayer, 1), kFillSmoothAllocationError, model);
  if (cancel) return;
  fillLayerValues(model, settings.startingValue, settings.startingIp);
  geometricDepths(model, settings.minDepth, settings.maxDepth);
  installParameters(twin, model);
  clearModelResults(twin);
}

}  // namespace orva
