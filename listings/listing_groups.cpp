/*
 * Sorts data type names into the groups that steer the listing's layout, and gives the table
 * routines guarded reads of a record. The group and the marine test are separate questions: the
 * two marine FEM types count as MT in the first and as marine in the second, while the marine TEM
 * types are in no group's list and fall to Other.
 */
#include "listings/listing_groups.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/no_value.h"
#include "data/data_type.h"
#include "util/text_edit.h"

namespace orva {
namespace {

bool isOneOf(std::string_view dataType, std::span<const std::string_view> names) {
  return std::any_of(names.begin(), names.end(), [&](std::string_view name) { return sameDataType(dataType, name); });
}

constexpr std::array<std::string_view, 3> kFrequencyEmTypes = {kHorizontalCoplanar, kVerticalCoplanar,
                                                               kVerticalCoaxial};
constexpr std::array<std::string_view, 4> kMtTypes = {kMagnetotelluricData, kControlledSourceMT, kMarineFEMInlineE,
                                                      kMarineFEMBroadsideE};
constexpr std::array<std::string_view, 10> kLandTemTypes = {
    kCoincidentLoopTEM, kFixedLoopRadialH,  kFixedLoopHorizontalH, kCircularLoopRadialH, kCentralLoopTEM,
    kSegmentedWireTEM,  kSegmentedWireLOTEM, kVerticalHFieldTEM,   kFixedLoopTEM,        kGroundedWireTEM};
constexpr std::array<std::string_view, 5> kMarineTypes = {kMarineTEMInlineE, kMarineTEMBroadsideE,
                                                          kMarineTEMCrosslineH, kMarineFEMInlineE,
                                                          kMarineFEMBroadsideE};

}  // namespace

ListingGroup listingGroup(std::string_view dataType) {
  if (sameDataType(dataType, kSchlumbergerArray)) return ListingGroup::Schlumberger;
  if (isOneOf(dataType, kFrequencyEmTypes)) return ListingGroup::FrequencyEM;
  if (sameDataType(dataType, kEmConductivityData)) return ListingGroup::EmConductivity;
  if (isOneOf(dataType, kMtTypes)) return ListingGroup::MT;
  if (sameDataType(dataType, kCircularLoopHz)) return ListingGroup::CircularLoop;
  if (isOneOf(dataType, kLandTemTypes)) return ListingGroup::LandTEM;
  return ListingGroup::Other;
}

bool isListingMarineType(std::string_view dataType) { return isOneOf(dataType, kMarineTypes); }

// The whole && is the condition of the ?:. A marine model of 5 layers gives 5 with two properties
// per layer and 0 with one.
int anisotropyOffset(const SoundingRecord& record) {
  return record.PropsPerLayer >= 2 && isListingMarineType(record.DataType) ? record.NumLayers : 0;
}

Text10 printableUnit(const Text10& unit) {
  Text10 copy = unit;
  BlankControlCharsGuarded(copy, static_cast<int>(Text10::width));
  return copy;
}

// Indices count from 1. The column limit holds even where the array is wider: with columns 1,
// component 2 gives the missing value although the array may have it. The tests must come before
// the element is read.
float listingValue(const RecordArray<float>& values, int i, int c, int columns) {
  if (i < 1 || c < 1 || c > columns || values.extent(1) < i || values.extent(2) < c) return kMissingValue;
  return values(i, c);
}

}  // namespace orva
