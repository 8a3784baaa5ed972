/*
 * Sorts data types into the groups that the plots branch on, by comparing a type name with short
 * lists. The wider groups are built from narrower ones, so a type added to isMarineTem also counts
 * in isMarineType, hasModelSuite and showsSea. The answer of showsSea also depends on the shared
 * LSEA switch and can change between calls for the same type. setIpPanels is the one function here
 * that changes a sounding.
 */
#include "plots/plot_data_types.h"

#include "base/fixed_text.h"
#include "data/state_common.h"
#include "plots/trimmed_names.h"

namespace orva {

bool isAnyOf(std::string_view type, std::initializer_list<std::string_view> names) {
  // Asked for every point of a section: the type is trimmed once, not once a name.
  const std::string_view wanted = trimmedText(type);
  for (const std::string_view name : names) {
    if (sameAsTrimmed(wanted, name)) return true;
  }
  return false;
}

// Holds the seven types of isLandTem and three radial or horizontal H types besides, so a type
// accepted here need not be a land TEM type there.
bool isLoopOrWireTem(std::string_view type) {
  return isAnyOf(type, {kCoincidentLoopTEM, kFixedLoopRadialH, kFixedLoopHorizontalH, kCircularLoopRadialH,
                        kCentralLoopTEM, kFixedLoopTEM, kSegmentedWireTEM, kSegmentedWireLOTEM, kGroundedWireTEM,
                        kVerticalHFieldTEM});
}

bool isCoilType(std::string_view type) { return isAnyOf(type, {kHorizontalCoplanar, kVerticalCoplanar, kVerticalCoaxial}); }

// Of the types in isLandTem, the coincident loop and the vertical H field are left out here.
bool isTwoPassLandTem(std::string_view type) {
  return isAnyOf(type, {kCentralLoopTEM, kFixedLoopTEM, kSegmentedWireTEM, kSegmentedWireLOTEM, kGroundedWireTEM});
}

bool isMarineTem(std::string_view type) {
  return isAnyOf(type, {kMarineTEMInlineE, kMarineTEMBroadsideE, kMarineTEMCrosslineH, kMarineTEMEHData});
}

bool isMarineFem(std::string_view type) { return isAnyOf(type, {kMarineFEMInlineE, kMarineFEMBroadsideE}); }

bool isMarineType(std::string_view type) { return isMarineTem(type) || isMarineFem(type); }

bool isMtOrCsmt(std::string_view type) { return isAnyOf(type, {kMagnetotelluricData, kControlledSourceMT}); }

bool isLandTem(std::string_view type) {
  return isAnyOf(type, {kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM, kSegmentedWireTEM, kSegmentedWireLOTEM,
                        kGroundedWireTEM, kVerticalHFieldTEM});
}

bool isSurfaceBorehole(std::string_view type) { return isAnyOf(type, {kSurfaceBoreholeEz, kSurfaceBoreholeHz}); }

bool hasModelSuite(std::string_view type) { return isLandTem(type) || isMarineType(type) || isSurfaceBorehole(type); }

void setIpPanels(SoundingRecord& s) {
  // A DC sounding with one component keeps its counts. With 2 components and 5 layers ModelInt2
  // becomes 5, and a positive ModelInt2 is what makes ScaleParamAxes use a panel per property.
  if (s.NumComponents >= 2 && isAnyOf(s.DataType, {kSchlumbergerArray, kPolarDipoleArray, kWennerArray,
                                                   kPolePoleArray, kPerpendicularArray, kDipoleDipoleArray,
                                                   kPoleDipoleArray})) {
    s.ModelInt2 = s.NumLayers;
    s.ModelInt1 = 0;
  }
}

bool showsSea(std::string_view type) { return stateCommon().LSEA && isMarineType(type); }

bool componentLeftOut(const SoundingData& s, int k) {
  return sameDataType(s.DataType, kEmConductivityData) &&
         ((s.SoundingMode == kHorizontalDipoleOnly && k == 2) || (s.SoundingMode == kVerticalDipoleOnly && k == 1));
}

}  // namespace orva
