// CalcSBTEM and BoreholeForward: surface-to-borehole TEM.

#include "forward/calc_sbtem.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "base/fixed_text.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "forward/column_misfit.h"
#include "forward/solver_frame.h"

namespace orva {
namespace {

// Runs a surface-to-borehole sounding through one shared path, solve, which both public drivers
// enter with a Caller value that decides the data types and checks that apply. The sounding record
// is input and output: its checked model goes to StoBore, which fills column 1 of SVOLT, and the
// misfit is then formed from that column. The two validity flags are set last, so a run that stops
// early leaves them as they were.
constexpr float kNanoPerUnit = 1e9f;  // the vertical-H data are in nano units

enum class Caller { SurfaceBorehole, Borehole };

void solve(SoundingRecord& s, SurfaceBoreholeWork& work, Caller caller, DiagnosticsSink& diagnostics) {
  const int points = std::min({s.NumPoints, s.TIME.extent(1), s.VOLTS.extent(1), s.SVOLT.extent(1)});
  if (points < 1) return;
  markInvalidModel(s, s.SVOLT.values().first(static_cast<std::size_t>(points)));
  if (s.NumLayers < 1) {
    diagnostics.message("Model has no layers");
    return;
  }
  if (isInvalidLayering(s.PAR.values(), s.NumLayers, s.PropsPerLayer, isTrue(s.UseDepths))) {
    diagnostics.message("Model specified as depth has negative thicknesses");
    return;
  }
  // Only CalcSBTEM refuses a depth of exactly 0; BoreholeForward goes on with it.
  if (caller == Caller::SurfaceBorehole && s.RxDepth == 0.0f) {
    diagnostics.message("Receiver depth cannot be zero");
    return;
  }
  // The negated test also catches NaN, and the replacement stays in the caller's record.
  if (!(s.DipoleLength > 0.0f)) s.DipoleLength = 1.0f;
  bool computed = false;
  if (sameDataType(s.DataType, kSurfaceBoreholeEz)) {
    computed = StoBore(s, false, work, diagnostics);
  } else if (caller == Caller::SurfaceBorehole && sameDataType(s.DataType, kSurfaceBoreholeHz)) {
    computed = StoBore(s, true, work, diagnostics);
  } else if (caller == Caller::Borehole && sameDataType(s.DataType, kVerticalHFieldTEM)) {
    if (s.AMPS.size() >= 1 && !(s.AMPS(1) > 0.0f)) s.AMPS(1) = 1.0f;
    computed = StoBore(s, true, work, diagnostics);
    if (computed) {
      for (int i = 1; i <= points; ++i) {
        const float scaled = s.SVOLT(i, 1) * kNanoPerUnit;
        // Marks stay unscaled, so they are still recognised as marks; 2e-9 becomes 2, while a
        // product that is NaN or reaches kInvalidMisfit becomes kMissingValue.
        if (!isResponseMark(s.SVOLT(i, 1))) s.SVOLT(i, 1) = std::abs(scaled) < kInvalidMisfit ? scaled : kMissingValue;
      }
    }
  } else {
    diagnostics.message("Forward solution not available with Dresko SBTEM code for " +
                        std::string(trimmedText(s.DataType)));
  }
  if (!computed) {
    markInvalidModel(s, s.SVOLT.values().first(static_cast<std::size_t>(points)));
    return;
  }
  if (!storeColumnOneMisfit(s, points, FieldSign::Changing, diagnostics)) {
    // SVOLT holds computed values by now, so the marks set at the start must be written again.
    markInvalidModel(s, s.SVOLT.values().first(static_cast<std::size_t>(points)));
    return;
  }
  s.ResponseValid = kTrue;
  s.InStep = kFalse;
}

}  // namespace

void CalcSBTEM(SoundingRecord& sounding, const SolverContext& context) {
  // This work area lasts for one call; callers of the other overload keep theirs between runs.
  SurfaceBoreholeWork work;
  CalcSBTEM(sounding, work, context);
}

void CalcSBTEM(SoundingRecord& sounding, SurfaceBoreholeWork& work, const SolverContext& context) {
  solve(sounding, work, Caller::SurfaceBorehole, context.diagnostics);
}

void BoreholeForward(SoundingRecord& sounding, const SolverContext& context) {
  SurfaceBoreholeWork work;
  BoreholeForward(sounding, work, context);
}

void BoreholeForward(SoundingRecord& sounding, SurfaceBoreholeWork& work, const SolverContext& context) {
  solve(sounding, work, Caller::Borehole, context.diagnostics);
}

}  // namespace orva
