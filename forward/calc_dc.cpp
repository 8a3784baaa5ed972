/*
 * Computes the apparent resistivity curve of a DC sounding and its misfit. runCalcDC does the work
 * and reports how it ended; CalcDC runs it and drops that outcome. The layering is checked first,
 * then the shift settings are settled, the earth model is chosen and, where needed, repaired. The
 * responses follow, are shifted if asked, and are compared with the data last, so the misfit
 * belongs to the shifted curve.
 */
#include "forward/calc_dc.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "data/segment_shift_codes.h"
#include "forward/dc_arrays.h"
#include "forward/dc_sounding_geometry.h"
#include "forward/dc_work_model.h"
#include "forward/segment_shifts.h"
#include "forward/solver_frame.h"
#include "base/allocation.h"
#include "base/fixed_text.h"
#include "base/logical.h"
#include "base/no_value.h"

namespace orva {
namespace {

// The first values of SVOLT are taken as component 1 of the points, which needs the point index to
// run fastest in its storage.
std::span<float> firstResponseColumn(SoundingRecord& sounding, int points) {
  return sounding.SVOLT.values().first(static_cast<std::size_t>(points));
}

// Normalises the shift settings and recounts stored shifts that no longer fit the data.
void settleSegmentShifts(SoundingRecord& sounding, DiagnosticsSink& diagnostics) {
  // Codes outside their range fall back to matching the long spacing and to shifting the synthetic
  // curve.
  if (sounding.ShiftMode < kShiftToMatchLong || sounding.ShiftMode > kDoNotShift) sounding.ShiftMode = kShiftToMatchLong;
  if (sounding.ShiftSwitch < kShiftData || sounding.ShiftSwitch > kShiftSynthetics) sounding.ShiftSwitch = kShiftSynthetics;
  // Bounds the loop by the array, since NumShifts may claim more entries than SHIFTS holds.
  const int held = std::min(sounding.NumShifts, sounding.SHIFTS.size());
  bool stale = sounding.NumShifts > held;
  // With 20 points, stored shifts 8 and 25 are stale because 25 lies past the last point, and
  // SHIFTP recounts them.
  for (int k = 1; k <= held; ++k) stale = stale || sounding.SHIFTS(k) > sounding.NumPoints;
  if (sounding.NumShifts > 0 && stale) SHIFTP(sounding, diagnostics);
}

// The floating Schlumberger model: the water layer on top of the sounding's layers. Boundaries
// as depths move down by the water depth; thicknesses are copied.
bool buildFloatingModel(const SoundingRecord& sounding, std::vector<float>& storage, DcWorkModel& model) {
  // One layer more than the sounding: n resistivities, then n - 1 boundaries. Two layers under 5
  // of water, with a boundary depth of 10, become three resistivities followed by the boundaries 5
  // and 15; given as a thickness, the 10 stays 10.
  const int layers = sounding.NumLayers + 1;
  if (!tryResize(storage, static_cast<std::size_t>(2 * layers - 1))) return false;
  const bool useDepths = isTrue(sounding.UseDepths);
  // The sounding's boundaries start after all its layer properties, while the new model holds one
  // property per layer.
  const int soundingProperties = sounding.NumLayers * sounding.PropsPerLayer;
  storage[0] = sounding.SeaResistivity;
  for (int j = 1; j <= sounding.NumLayers; ++j) storage[static_cast<std::size_t>(j)] = sounding.PAR(j);
  storage[static_cast<std::size_t>(layers)] = sounding.SeaDepth;
  for (int j = 1; j < sounding.NumLayers; ++j) {
    const float boundary = sounding.PAR(soundingProperties + j);
    storage[static_cast<std::size_t>(layers + j)] = useDepths ? boundary + sounding.SeaDepth : boundary;
  }
  model = DcWorkModel{layers, 1, useDepths, storage};
  return true;
}

}  // namespace

DcRunOutcome runCalcDC(SoundingRecord& sounding, DiagnosticsSink& diagnostics) {
  if (sounding.NumLayers < 1 || sounding.NumPoints < 1) return DcRunOutcome::NothingToDo;
  const int points = dcPointsHeld(sounding);
  if (points < 1) return DcRunOutcome::NothingToDo;

  // Built on the sounding's own PAR values, so a later repair of this model changes the sounding.
  DcWorkModel ownModel{sounding.NumLayers, sounding.PropsPerLayer, isTrue(sounding.UseDepths), sounding.PAR.values()};
  // Completeness comes first, so that the layering test does not read a parameter array shorter
  // than the layer count requires.
  if (!ownModel.isComplete() ||
      isInvalidLayering(sounding.PAR.values(), sounding.NumLayers, sounding.PropsPerLayer, ownModel.useDepths)) {
    markInvalidModel(sounding, firstResponseColumn(sounding, points));
    return DcRunOutcome::InvalidModel;
  }

  const std::string_view type = sounding.DataType.view();
  // Must precede the shifting below, which relies on these codes being in range.
  if (sameText(type, kSchlumbergerArray)) settleSegmentShifts(sounding, diagnostics);
  const DcSoundingGeometry geometry = dcSoundingGeometry(sounding, points);
  const DcArray array = geometry.array;

  // Kept in this scope because the floating model is built on this storage and is used until the
  // responses are done.
  std::vector<float> floatingStorage;
  DcEarth earth{ownModel, {}};
  auto allocationFailed = [&] {
    diagnostics.message("Allocation error in CalcDC");
    return DcRunOutcome::AllocationFailed;
  };
  if (sameText(type, kFloatingSchlumberger) && !buildFloatingModel(sounding, floatingStorage, earth.model)) {
    return allocationFailed();
  }

  // The model is repaired for the resistivity transform before its first evaluation: once, here,
  // when some point evaluates it, and the repaired values give the transform's constants.
  bool transformNeeded = false;
  // The search stops at the first computable point; if there is none, the model is left
  // unrepaired.
  for (int i = 1; i <= points && usesResistivityTransform(array) && !transformNeeded; ++i) {
    transformNeeded = isPossibleGeometry(array, geometry.pointAt(sounding, i));
  }
  if (transformNeeded) {
    repairDcWorkModel(earth.model);
    if (!earth.layers.assign(earth.model)) return allocationFailed();
  }

  for (int i = 1; i <= points; ++i) {
    const DcPointGeometry point = geometry.pointAt(sounding, i);
    float& response = sounding.SVOLT(i, 1);
    response = isPossibleGeometry(array, point)
                   ? static_cast<float>(dcApparentResistivity(array, earth, point, sounding.SeaResistivity, sounding.SeaDepth))
                   : kMissingValue;
  }

  // The shifts come before the misfit loop so that the residuals are taken from the shifted curve.
  if (sounding.ShiftSwitch == kShiftSynthetics && sounding.ShiftMode != kDoNotShift) {
    ApplySegmentShifts(sounding, /*toData=*/false, /*matchShortSpacing=*/sounding.ShiftMode == kShiftToMatchShort);
  }

  MisfitSums sums;
  for (int i = 1; i <= points; ++i) {
    // Masked points are passed over before the NaN test, so a NaN at a masked point does not end
    // the run.
    const bool masked = isMasked(sounding, i, 1);
    if (masked) continue;
    const float synthetic = sounding.SVOLT(i, 1);
    if (std::isnan(synthetic)) {
      // The residuals summed so far are dropped, and the flags set at the end of a full run stay
      // as they were.
      markInvalidFit(sounding, kMissingValue);
      return DcRunOutcome::NaNResponse;
    }
    const float observed = sounding.VOLTS(i, 1);
    if (countsInLogRatioMisfit(synthetic, observed, masked)) {
      addLogRatioResidual(sums, sounding, i, 1, synthetic, observed);
    }
  }
  storeMisfitWords(sums, MisfitMeasure::LogRatio, sounding);
  sounding.ResponseValid = kTrue;
  sounding.InStep = kFalse;
  return DcRunOutcome::Completed;
}

void CalcDC(SoundingRecord& sounding, const SolverContext& context) { runCalcDC(sounding, context.diagnostics); }

}  // namespace orva
