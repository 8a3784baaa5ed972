#pragma once
// The header of a sounding in a data entry dialog: name (1026), DataTypeName (1013, shown only),
// length unit (1255, shown only), easting, northing and elevation (1030-1032, "Unknown" above
// 1e10), azimuth (1034), the use-mask switch (1041) and the fields of the array's geometry: the
// dipole length (1060, label 1061) of the dipole types, the water depth and resistivity (1346,
// 1347) of the marine kinds and the depth of a submerged array (1516). And the arrays an OK makes
// before it changes the sounding.

#include "data/sounding_record.h"

#include <string_view>
#include <vector>

namespace orva {

inline constexpr int kDipoleLengthField = 1060;

// The geometry fields the data type has.
struct EntryTypeFields {
  bool dipoleLength = false;
  bool water = false;
  bool arrayDepth = false;
};
EntryTypeFields entryTypeFields(std::string_view dataType);

// Puts the header into the current dialog. dialogHasDipoleField: the dialog holds 1060 and 1061,
// which are hidden for a type without a dipole length.
void putEntryHeader(const SoundingData& data, bool dialogHasDipoleField);
// Reads the header fields of the current dialog into head (the type's own fields only).
void readEntryHeader(SoundingDataHead& head);

// What an OK stores: the abscissae (TIME column 1), MN (column 2; empty: one abscissa column), the
// VOLTS columns from 1 on, and the masks of the first and, when given, the second component.
struct EntryPoints {
  std::vector<float> abscissae;
  std::vector<float> mn;
  std::vector<std::vector<float>> volts;
  std::vector<int> firstMasks;
  std::vector<int> secondMasks;
};

// Reads the header fields of the current dialog and stores them with the points: the point arrays
// and one sweep's arrays are made aside and the sounding takes them only when all could be had (its
// other arrays stay); else "Allocation error in " and the routine's name, and the sounding is as
// it was (false).
bool storeEntryPoints(SoundingData& data, const EntryPoints& points, std::string_view routine);

// Gives fresh the counts of one component's points (one graph, no voltages and currents) and makes
// its point and sweep arrays; false after "Allocation error in " and the routine's name when they
// cannot be had.
bool allocateOneComponent(SoundingData& fresh, int points, int sweeps, int abscissae, std::string_view routine);

// The sounding takes the point and sweep arrays that AllocDataArrays made in fresh (its system
// responses, corners and shifts stay); fresh keeps what is left.
void takeDataArrays(SoundingData& data, SoundingData& fresh);

}  // namespace orva
