/*
 * Classifies a sounding by comparing its data-type name with small tables of names. Both public
 * functions go through the same whole-field comparison, so blank padding does not matter but case
 * does. Nothing is stored between calls.
 */
#include "data/data_type.h"

#include "data/sounding_record.h"

#include <algorithm>
#include <array>
#include <span>

namespace orva {
namespace {

bool isOneOf(std::string_view name, std::span<const std::string_view> names) {
  return std::any_of(names.begin(), names.end(),
                     [name](std::string_view candidate) { return sameDataType(name, candidate); });
}

constexpr std::array<std::string_view, 3> kCoilConfigurations = {
    kHorizontalCoplanar, kVerticalCoplanar, kVerticalCoaxial};
constexpr std::array<std::string_view, 3> kMTTypes = {kMagnetotelluricData, kControlledSourceMT,
                                                      kCircularLoopHz};
// Leaves out kCircularLoopHz, which has the MT family code but does not count as an EM type in
// IsEMType.
constexpr std::array<std::string_view, 2> kMTAndCSMT = {kMagnetotelluricData,
                                                               kControlledSourceMT};
constexpr std::array<std::string_view, 7> kLandTEMTypes = {
    kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM, kSegmentedWireTEM,
    kSegmentedWireLOTEM, kGroundedWireTEM, kVerticalHFieldTEM};

}  // namespace

// The tables share no name, so the order of the tests does not affect the result. A name that
// matches none, even a misspelt or marine one such as "Marine TEM Inline E ", ends as family 1.
int DataFamily(std::string_view dataType) {
  if (isOneOf(dataType, kCoilConfigurations)) return kFamilyFrequencyEM;
  if (sameDataType(dataType, kEmConductivityData)) return kFamilyEmConductivity;
  if (isOneOf(dataType, kMTTypes)) return kFamilyMT;
  if (isOneOf(dataType, kLandTEMTypes)) return kFamilyLandTEM;
  return kFamilyDcResistivity;
}

void IsEMType(const SoundingRecord& sounding, bool& flag) {
  const std::string_view name = sounding.DataType;
  // The flag is never set to true here, so the caller must give it a value first.
  if (isOneOf(name, kCoilConfigurations) || isOneOf(name, kLandTEMTypes) ||
      isOneOf(name, kMTAndCSMT)) {
    flag = false;
  }
}

}  // namespace orva
