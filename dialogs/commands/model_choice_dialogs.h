#pragma once
// Parameter dialogs run before a calculation or a drawing, whose fields grey or change as the
// choices change: the starting models' settings, the system response's resample and the display of
// a profile section. Each answers through its cancel flag: OK clears it and stores the values,
// Cancel sets it.

#include "data/profile_record.h"
#include "data/sounding_database.h"

#include <string_view>

namespace orva {

inline constexpr std::string_view kMaxDepthNotAboveMin = "Max depth must be greater than min depth";
inline constexpr std::string_view kStartingValueNotPositive = "Starting resistivity must be positive";
inline constexpr std::string_view kTooFewLayeredLayers = "Number of layers must be greater than 0";
inline constexpr std::string_view kTooFewSmoothLayers = "Number of layers must be greater than 3";
inline constexpr std::string_view kTooManyLayers = "Number of layers must be less than 1001";
inline constexpr std::string_view kTemHasOneComponent = "TEM data do not have two components!";

// The starting-model values the dialogs below take, or the message that refuses them, checked in
// this order: the maximum depth not above the minimum, the starting value not above 0, too few
// layers (layered models 1, smooth models 4) and more than 1000 (the layer-count field's range).
struct StartingModelValues {
  float minimumDepth = 0.0f;   // m
  float maximumDepth = 0.0f;   // m
  float startingValue = 0.0f;  // ohm-m (S/m for conductivity data)
  int layers = 0;
};
std::string_view startingModelRefusal(const StartingModelValues& values, bool layered);

// Dialog 286 "Starting Layered Model" (layered) or 187 "Starting Smooth Model": the database's
// starting-model settings (minimum and maximum depth, starting value, the layer count of the model,
// the smooth model's IP value when ip), "Estimate models automatically" (StateCommon::LESTSTART),
// and in the smooth dialog "Occam's Inversion" (occam). Settings that make no model are repaired
// before they are shown. While the automatic estimate is ticked the values are greyed and OK takes
// them unchecked; otherwise OK refuses values startingModelRefusal refuses, with its message and the
// dialog staying (the values typed stay written).
void StartingModelDialog(SoundingDatabase& database, bool ip, bool conductivity, bool& occam, bool layered,
                         bool& cancel);

// Dialog 244 "System Resample Parameters": count values (3..maxCount) from first, log spaced up
// to last, or evenly: then the first value shown follows the count, last / count, and the value
// fields are greyed. OK stores the count, the first value shown and the spacing; Cancel nothing.
void ResampleDialog(float& first, float last, int& count, int maxCount, bool& logSpacing, bool& cancel);

// Dialog 191 "Displayed Components" (skipped with fewer than 2 components: the component becomes
// 1), labelled by the type of the profile's first sounding (TEM profiles are refused with
// kTemHasOneComponent), then 188 "Section Display Properties": the display type 1..6 (anything else
// shown as 4), for the colored surface the profile's view angles, and "Reverse Color Fill Sequence"
// (StateCommon::LREDTOBLUE, stored as it is left even on Cancel).
void SectionDisplayDialog(ProfileRecord& profile, int& displayType, int& component, int componentCount,
                          bool& cancel);

}  // namespace orva
