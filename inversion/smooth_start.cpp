/*
 * Chooses the layer count and the rules of a smooth model and leaves the building to the shared
 * routines of starting_model_build. StartSmooth takes the count from the data, FillSmooth from the
 * database's settings; both fix the boundaries and spread them geometrically.
 */
#include "inversion/smooth_start.h"

#include "data/data_type.h"
#include "inversion/starting_model_build.h"

namespace orva {
namespace {

constexpr int kFewestSmoothLayers = 4;
constexpr int kBothDipoles = 1;

// Here each component of a point counts as a value of its own: 20 points of 2 components give 40
// layers, where other types give 20.
bool hasLayerPerValue(const SoundingRecord& r) {
  return forwardRoutineRowOf(r.DataType) == 1 ||
         (sameDataType(r.DataType, kEmConductivityData) && r.SoundingMode == kBothDipoles);
}

// The rules of a smooth model built by the routine with that allocation message.
StartingModelRules smoothRules(std::string_view allocationError) {
  return {kFewestSmoothLayers, kInsufficientSmoothData, allocationError, /*boundariesFixed=*/true};
}

}  // namespace

void StartSmooth(SmoothTwin& twin, StartingModelRun& run, const StartingModelSettings& settings, bool& cancel) {
  const int n = twin.NumPoints;
  // Returning before the build leaves cancel as the caller set it.
  if (n < 1) return;
  const int nl = hasLayerPerValue(twin) ? n * twin.NumComponents : n;
  buildStartingModelFromData(twin, nl, StartingModelUser::Smooth, smoothRules(kStartSmoothAllocationError),
                             geometricDepths, run, settings, cancel);
}

void FillSmooth(const SoundingDatabase& database, SmoothTwin& twin, DiagnosticsSink& diagnostics, bool& cancel) {
  const StartingModelSettings settings = startingModelSettings(database);
  buildStartingModelFromSettings(twin, settings.smoothLayers, smoothRules(kFillSmoothAllocationError), geometricDepths,
                                 settings, diagnostics, cancel);
}

}  // namespace orva
