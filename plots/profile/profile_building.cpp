// Building a profile (see profile_building.h).

#include "plots/profile/profile_building.h"

#include "base/allocation.h"
#include "base/logical.h"
#include "data/data_type.h"
#include "data/profile_order.h"
#include "data/profiles.h"
#include "data/state_common.h"
#include "plots/profile/profile_ranges.h"

#include <algorithm>

namespace orva {
namespace {

// Builds a profile's station list and its plotting data in two stages. BuildProfile first counts,
// allocates, fills and sorts the positions by distance, then makes the working copies from the
// sorted database indexes and derives families and ranges from those copies. The profile's data
// type must be set beforehand, as takeProfileNames does, because the choice of a logarithmic data
// axis reads it. If either allocation fails, the profile is left with a sounding count of zero.
float stationDistance(const SoundingRecord& s, float alongLine) {
  const StateCommon& common = stateCommon();
  switch (common.StationCoordinateChoice) {
    case 1: return s.Easting;
    case 2: return s.Northing;
    default: return common.ProfileStartValue + alongLine;
  }
}

bool logarithmicDataAxis(const ProfileRecord& profile, const SoundingRecord& first) {
  if (sameDataType(profile.ProfileDataType, kMixedDataType)) return true;
  return first.LOGDAT.size() >= 1 && isTrue(first.LOGDAT(1));
}

}  // namespace

int BuildProfile(SoundingDatabase& database, ProfileRecord& profile, std::span<const float> distances,
                 std::span<const std::int32_t> selection, int count) {
  // Bounds the loop by the shorter list: a count of 5 with 3 distances and 4 selections gives 3,
  // and a negative count gives 0.
  const auto n = static_cast<std::size_t>(
      std::clamp(count, 0, static_cast<int>(std::min(distances.size(), selection.size()))));
  int kept = 0;
  // The arrays are sized from this count, so the test here must stay the same as the one in the
  // filling loop below.
  for (std::size_t k = 0; k < n; ++k) kept += isSoundingPosition(database, selection[k]) ? 1 : 0;
  profile.SoundingCount = kept;
  if (AllocProfilePositions(profile) != 0) {
    profile.SoundingCount = 0;
    return kAllocationFailed;
  }
  resetProfileRanges(profile);
  profile.DataPanelCount = 1;
  profile.ModelPanelCount = 1;
  bool logarithmic = false;
  int i = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const int d = selection[k];
    if (!isSoundingPosition(database, d)) continue;
    const SoundingRecord& s = database.Soundings(d);
    // Taken before the sort, so the first kept sounding in selection order decides the axis, not
    // the one nearest the start of the line.
    if (++i == 1) logarithmic = logarithmicDataAxis(profile, s);
    profile.DatabaseIndex(i) = d;
    profile.SoundingNames(i) = s.SoundingName;
    profile.Easting(i) = s.Easting;
    profile.Northing(i) = s.Northing;
    profile.Elevation(i) = s.Elevation;
    profile.Distance(i) = stationDistance(s, distances[k]);
  }
  // The sort has to come before the copies, which are made for each position from its database
  // index.
  SortProfileByDistance(profile);
  if (AllocProfileArrays(profile, database) != 0) {
    FreeProfilePositions(profile);
    profile.SoundingCount = 0;
    return kAllocationFailed;
  }
  for (i = 1; i <= copyCount(profile); ++i) {
    profile.SoundingFamily(i) = DataFamily(profile.SoundingCopies(i).DataType.view());
    int status = 0;
    widenProfileRanges(profile, i, logarithmic, status);
  }
  ProfilePlotRanges(profile, logarithmic);
  return 0;
}

void startNewProfile(ProfileRecord& profile) {
  profile.DataPaneMode.assign("ZABO");
  profile.ModelPaneMode.assign("ZABO");
  profile.DataPanelCount = 1;
  profile.ModelPanelCount = 1;
  profile.DataPanelChoice = 1;
  profile.ModelPanelChoice = 1;
  profile.ZaboDataScale = 1.0f;
  profile.ZaboModelScale = 1.0f;
  profile.ZaboLabelHeight = 0.15f;
}

void takeProfileNames(ProfileRecord& profile, const SoundingRecord& sounding, bool first) {
  if (first) {
    profile.ProfileDataType.assign(sounding.DataType.view());
    profile.SystemName.assign(sounding.SystemName.view());
    return;
  }
  // Once a name has become "Mixed" it stays so, since a later sounding either differs from it or
  // already carries the same word.
  if (profile.ProfileDataType.view() != sounding.DataType.view()) profile.ProfileDataType.assign(kMixedDataType);
  if (profile.SystemName.view() != sounding.SystemName.view()) profile.SystemName.assign(kMixedDataType);
}

int RefreshProfileSoundings(SoundingDatabase& database, ProfileRecord& profile) {
  return AllocProfileArrays(profile, database);
}

}  // namespace orva
