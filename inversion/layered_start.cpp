#include "inversion/layered_start.h"

#include "data/data_type.h"
#include "inversion/starting_model_build.h"

namespace orva {
namespace {

// The rules of a layered model built by the routine with that allocation message.
StartingModelRules layeredRules(std::string_view allocationError) {
  return {1, kTooFewLayers, allocationError, /*boundariesFixed=*/false};
}

// EM conductivity depths are spaced evenly, every other type's geometrically.
DepthLayout layeredDepths(std::string_view dataType) {
  return sameDataType(dataType, kEmConductivityData) ? evenDepths : geometricDepths;
}

}  // namespace

void EstimateLayeredStart(SoundingRecord& sounding, StartingModelRun& run, const StartingModelSettings& settings,
                          bool& cancel) {
  if (sounding.NumPoints < 1) return;
  buildStartingModelFromData(sounding, sounding.NumLayers, StartingModelUser::Layered,
                             layeredRules(kEstimateLayeredStartAllocationError), layeredDepths(sounding.DataType), run,
                             settings, cancel);
}

void FillLayered(const SoundingDatabase& database, SoundingRecord& sounding, DiagnosticsSink& diagnostics,
                 bool& cancel) {
  const StartingModelSettings settings = startingModelSettings(database);
  buildStartingModelFromSettings(sounding, settings.layeredLayers, layeredRules(kFillLayeredAllocationError),
                                 layeredDepths(sounding.DataType), settings, diagnostics, cancel);
}

}  // namespace orva
