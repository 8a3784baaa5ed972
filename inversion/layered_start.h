#pragma once
// The layered starting model that the layered-model batch over an EM-conductivity profile fits:
// a few layers (the database's layered layer count) of one starting value, the boundaries stored
// as depths and free, so the inversion adjusts depths and values alike. For EM conductivity data
// the depths are spaced evenly from half the smallest depth, s = (dmax - dmin) / (2 (nl - 1))
// apart; for other types geometrically as in the smooth model. EstimateLayeredStart derives the
// range and value from the data (starting_depth_range.h), FillLayered takes the database's
// settings. Both work on the layered model of the sounding itself.
//
// A layer count below 1 is refused with "Number of layers must be greater than 0", an allocation
// failure with its own message; cancel is then set and the sounding's model is as it was. The
// messages go to the run's context (EstimateLayeredStart) or to the given sink (FillLayered).

#include "data/sounding_database.h"
#include "inversion/starting_depth_range.h"

#include <string_view>

namespace orva {

inline constexpr std::string_view kTooFewLayers = "Number of layers must be greater than 0";
inline constexpr std::string_view kEstimateLayeredStartAllocationError = "Cannot allocate arrays in EstimateLayeredStart";
inline constexpr std::string_view kFillLayeredAllocationError = "Cannot allocate arrays in FillLayered";

// The model of the sounding's own layer count (which the caller has set to the layered layer count
// setting) from its data. A sounding without points is left as it was (cancel untouched);
// otherwise cancel is cleared, or set on a refusal, or by a half-space fit whose work storage could
// not be had (the model is then built all the same).
void EstimateLayeredStart(SoundingRecord& sounding, StartingModelRun& run, const StartingModelSettings& settings,
                          bool& cancel);

// The model of the settings' layered layer count, starting value, IP value and depth range. cancel
// is cleared, or set on a refusal.
void FillLayered(const SoundingDatabase& database, SoundingRecord& sounding, DiagnosticsSink& diagnostics,
                 bool& cancel);

}  // namespace orva
