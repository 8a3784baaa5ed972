#pragma once
// The groups of data types by which the sounding plots choose their quantities, columns and axes,
// and the windows their menus and toolbars. Names are compared as whole 20-character fields
// (sameDataType).

#include "data/data_type.h"
#include "data/sounding_record.h"

#include <initializer_list>
#include <string_view>

namespace orva {

// The MT importers' type of paired xy, yx and invariant components (not a type of stored soundings).
inline constexpr std::string_view kMTDataXyYxInvariant = "MT Data xy, yx, inv.";

// True when the type is one of the names.
bool isAnyOf(std::string_view type, std::initializer_list<std::string_view> names);

// Loop and wire TEM types whose data are shown as apparent resistivity (TemRhoA).
bool isLoopOrWireTem(std::string_view type);
// The three frequency-EM coil configurations.
bool isCoilType(std::string_view type);
// The land TEM types with a late-time and an early-time apparent resistivity (two value passes).
bool isTwoPassLandTem(std::string_view type);
// The six marine TEM and FEM types (the sea can be shown with them).
bool isMarineType(std::string_view type);
// The four marine TEM types.
bool isMarineTem(std::string_view type);
// The two marine frequency-domain CSEM types: one frequency, a point per source-receiver offset.
bool isMarineFem(std::string_view type);
// "Magnetotelluric Data" and "Controlled Source MT" (the Bostick and Niblett views).
bool isMtOrCsmt(std::string_view type);
// The seven land TEM types of the sounding window's TEM menu: central, coincident and fixed loop,
// segmented wire and LOTEM, grounded wire and vertical H field.
bool isLandTem(std::string_view type);
// "Surface-Borehole Ez " and "Surface-Borehole Hz ".
bool isSurfaceBorehole(std::string_view type);
// The types a model suite is made for: the land TEM, marine and surface-to-borehole types.
bool hasModelSuite(std::string_view type);

// A DC array sounding with two or more components (the second is IP) gets a model panel per
// property: its IP layer count (ModelInt2) becomes its layer count, its anisotropic layer count
// (ModelInt1) 0. Other soundings are left as they are.
void setIpPanels(SoundingRecord& sounding);

// A marine type while the sea is shown (LSEA): its model plots take in the sea layer.
bool showsSea(std::string_view type);

// EM conductivity soundings measured with one dipole only (SoundingMode).
inline constexpr int kHorizontalDipoleOnly = 2;
inline constexpr int kVerticalDipoleOnly = 3;
// Component k (1 vertical, 2 horizontal dipole) of an EM conductivity sounding that measured
// with the other dipole only: it has no values to show.
bool componentLeftOut(const SoundingData& s, int k);

}  // namespace orva
