#pragma once
// The starting model of a smooth inversion, built in the model part of the sounding's SmoothTwin:
// many layers of one common starting value whose boundary depths are fixed and spread
// geometrically over a depth range, q = (dmax / dmin)^(1 / (nl - 1)): dmin, dmin q, ..., the deepest
// at dmax / q. The smooth inversion then adjusts only the layer values. StartSmooth derives the
// model from the data (one layer per data value, the range and values of starting_depth_range.h);
// FillSmooth builds it from the database's starting-model settings.
//
// Both refuse a model of 3 layers or fewer with "Insufficient data to make smooth model" and set
// cancel, leaving the twin's smooth model as it was, so the smooth inversion that would follow is
// not run; an allocation failure is refused the same way with its own message. The messages go to
// the run's context (StartSmooth) or to the given sink (FillSmooth).

#include "data/sounding_database.h"
#include "inversion/starting_depth_range.h"

#include <string_view>

namespace orva {

inline constexpr std::string_view kInsufficientSmoothData = "Insufficient data to make smooth model";
inline constexpr std::string_view kStartSmoothAllocationError = "Cannot allocate arrays in StartSmooth";
inline constexpr std::string_view kFillSmoothAllocationError = "Cannot allocate arrays in FillSmooth";

// The twin's smooth model from its data: nl = points (points × components for the frequency-EM
// types and for EM conductivity data in dipole mode 1) layers of the twin's properties per layer,
// the layer values free, the depths fixed and stored as depths. A twin without points is left as
// it was (cancel untouched); otherwise cancel is cleared, or set on a refusal, or by a half-space
// fit whose work storage could not be had (the model is then built all the same).
void StartSmooth(SmoothTwin& twin, StartingModelRun& run, const StartingModelSettings& settings, bool& cancel);

// The twin's smooth model from the settings: their smooth layer count, starting value and IP value
// and depth range. cancel is cleared, or set on a refusal.
void FillSmooth(const SoundingDatabase& database, SmoothTwin& twin, DiagnosticsSink& diagnostics, bool& cancel);

}  // namespace orva
