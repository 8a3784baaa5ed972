/*
 * Builds a starting model in two orders. From the data, the empty model must be in the record
 * first, because the half-space fits run there, and the values and depths follow. From the
 * settings no fit is needed, so the model is finished before it is installed.
 */
#include "inversion/starting_model_build.h"

#include "data/parameter_arrays.h"

#include <algorithm>

namespace orva {

void buildStartingModelFromData(SoundingRecord& record, int nl, StartingModelUser user, const StartingModelRules& rules,
                                DepthLayout depths, StartingModelRun& run, const StartingModelSettings& settings,
                                bool& cancel) {
  const DepthRange raw = rawDepthRange(record);
  ModelRecord model;
  // The model is made apart from the record, so a refusal leaves the record untouched. A record
  // with no properties per layer gets one.
  cancel = !makeStartingModel(nl, std::max(record.PropsPerLayer, 1), rules, model, run.context.diagnostics);
  if (cancel) return;
  installParameters(record, model);
  clearModelResults(record);
  const StartingValues values = familyStartingValues(record, raw, user, settings, run, cancel);
  run.display.showLayerCount(layerCountText(nl, user));
  // This has to follow the fits, which leave their own value in PAR(1).
  fillLayerValues(record, values.v, values.w);
  depths(record, values.dmin, values.dmax);
  run.display.showStartingModel(record);
}

void buildStartingModelFromSettings(SoundingRecord& record, int nl, const StartingModelRules& rules, DepthLayout depths,
                                    const StartingModelSettings& settings, DiagnosticsSink& diagnostics, bool& cancel) {
  ModelRecord model;
  cancel = !makeStartingModel(nl, std::max(record.PropsPerLayer, 1), rules, model, diagnostics);
  if (cancel) return;
  fillLayerValues(model, settings.startingValue, settings.startingIp);
  depths(model, settings.minDepth, settings.maxDepth);
  installParameters(record, model);
  clearModelResults(record);
}

}  // namespace orva
