#pragma once
// The data-type vocabulary: the 20-character name that every sounding carries in its `DataType`
// field, the DataFamily code derived from it and the EM-type test.
//
// Names are compared as whole fields: equal when their characters are equal after padding the
// shorter with blanks. Case matters and there is no prefix matching. The names are kept exactly as
// stored in the files, misspellings included ("Cicular Loop Rad. H ", "Submergd Schlumberge").

#include "base/fixed_text.h"

#include <array>
#include <string_view>

namespace orva {

using DataTypeName = FixedText<20>;

struct SoundingRecord;

// DC resistivity arrays.
inline constexpr std::string_view kSchlumbergerArray = "Schlumberger Array  ";
inline constexpr std::string_view kWennerArray = "Wenner Array        ";
inline constexpr std::string_view kDipoleDipoleArray = "Dipole-Dipole Array ";
inline constexpr std::string_view kPoleDipoleArray = "Pole-Dipole Array   ";
inline constexpr std::string_view kPolePoleArray = "Pole-Pole Array     ";
inline constexpr std::string_view kPolarDipoleArray = "Polar Dipole Array  ";
inline constexpr std::string_view kPerpendicularArray = "Perpendicular Array ";
inline constexpr std::string_view kSeaBedDipoleDipole = "SeaBed Dipole-Dipole";
inline constexpr std::string_view kFloatingSchlumberger = "Floating Schlumberge";
inline constexpr std::string_view kSubmergedSchlumberger = "Submergd Schlumberge";
inline constexpr std::string_view kGroundingImpedance = "Grounding Impedance ";
// Frequency EM coil configurations.
inline constexpr std::string_view kHorizontalCoplanar = "Horizontal Coplanar ";
inline constexpr std::string_view kVerticalCoplanar = "Vertical Coplanar   ";
inline constexpr std::string_view kVerticalCoaxial = "Vertical Coaxial    ";
// EM conductivity meters.
inline constexpr std::string_view kEmConductivityData = "EM Conductivity Data";
// MT, CSMT and circular-loop Hz.
inline constexpr std::string_view kMagnetotelluricData = "Magnetotelluric Data";
inline constexpr std::string_view kControlledSourceMT = "Controlled Source MT";
inline constexpr std::string_view kCircularLoopHz = "Circular Loop Hz    ";
// Land TEM.
inline constexpr std::string_view kCentralLoopTEM = "Central Loop TEM    ";
inline constexpr std::string_view kCoincidentLoopTEM = "Coincident Loop TEM ";
inline constexpr std::string_view kFixedLoopTEM = "Fixed Loop TEM      ";
inline constexpr std::string_view kSegmentedWireTEM = "Segmented Wire TEM  ";
inline constexpr std::string_view kSegmentedWireLOTEM = "Segmented Wire LOTEM";
inline constexpr std::string_view kGroundedWireTEM = "Grounded Wire TEM   ";
inline constexpr std::string_view kVerticalHFieldTEM = "Vertical H Field TEM";
// Types whose solver the calculation subsystem decides.
inline constexpr std::string_view kHorizontalHFieldTEM = "Horiz. H Field TEM  ";
inline constexpr std::string_view kFixedLoopRadialH = "Fixed Loop Radial H ";
inline constexpr std::string_view kFixedLoopHorizontalH = "Fixed Loop Horiz. H ";
inline constexpr std::string_view kCircularLoopRadialH = "Cicular Loop Rad. H ";
inline constexpr std::string_view kGroundedWireTEMHz = "Grounded Wire TEM Hz";
inline constexpr std::string_view kSeaFloorMTDataTE = "Sea Floor MT data TE";
inline constexpr std::string_view kSeaFloorMTDataTM = "Sea Floor MT data TM";
// Marine TEM, marine frequency EM and surface-to-borehole TEM.
inline constexpr std::string_view kMarineTEMInlineE = "Marine TEM Inline E ";
inline constexpr std::string_view kMarineTEMBroadsideE = "Marine TEM B-Side E ";
inline constexpr std::string_view kMarineTEMCrosslineH = "Marine TEM XLine H  ";
inline constexpr std::string_view kMarineTEMEHData = "Marine TEM E/H Data ";
inline constexpr std::string_view kMarineFEMInlineE = "Marine FEM Inline E ";
inline constexpr std::string_view kMarineFEMBroadsideE = "Marine FEM B-Side E ";
inline constexpr std::string_view kSurfaceBoreholeEz = "Surface-Borehole Ez ";
inline constexpr std::string_view kSurfaceBoreholeHz = "Surface-Borehole Hz ";
// Not a sounding's type: the type a profile shows when its soundings' types differ.
inline constexpr std::string_view kMixedDataType = "Mixed               ";

// Every name a sounding may carry, in the order of the vocabulary table.
inline constexpr std::array<std::string_view, 40> kDataTypeNames = {
    kSchlumbergerArray, kWennerArray, kDipoleDipoleArray, kPoleDipoleArray, kPolePoleArray,
    kPolarDipoleArray, kPerpendicularArray, kSeaBedDipoleDipole, kFloatingSchlumberger,
    kSubmergedSchlumberger, kGroundingImpedance, kHorizontalCoplanar, kVerticalCoplanar,
    kVerticalCoaxial, kEmConductivityData, kMagnetotelluricData, kControlledSourceMT, kCircularLoopHz,
    kCentralLoopTEM, kCoincidentLoopTEM, kFixedLoopTEM, kSegmentedWireTEM, kSegmentedWireLOTEM,
    kGroundedWireTEM, kVerticalHFieldTEM, kHorizontalHFieldTEM, kFixedLoopRadialH,
    kFixedLoopHorizontalH, kCircularLoopRadialH, kGroundedWireTEMHz, kSeaFloorMTDataTE,
    kSeaFloorMTDataTM, kMarineTEMInlineE, kMarineTEMBroadsideE, kMarineTEMCrosslineH,
    kMarineTEMEHData, kMarineFEMInlineE, kMarineFEMBroadsideE, kSurfaceBoreholeEz,
    kSurfaceBoreholeHz};

// DataFamily codes.
inline constexpr int kFamilyDcResistivity = 1;  // DC resistivity and every type not named below
inline constexpr int kFamilyLandTEM = 2;        // the seven land TEM types
inline constexpr int kFamilyMT = 3;             // MT, CSMT and circular-loop Hz
inline constexpr int kFamilyEmConductivity = 4;  // EM conductivity meters
inline constexpr int kFamilyFrequencyEM = 5;    // the three frequency-EM coil configurations

// Two data-type names are the same name: equal after blank padding, case significant.
constexpr bool sameDataType(std::string_view a, std::string_view b) { return sameText(a, b); }

// The family code 1..5 of a data-type name.
int DataFamily(std::string_view dataType);

// Sets flag to false when the sounding's `DataType` is one of the twelve EM types (the three coil
// configurations, MT, CSMT and the seven land TEM types); otherwise leaves it unchanged.
void IsEMType(const SoundingRecord& sounding, bool& flag);

}  // namespace orva
