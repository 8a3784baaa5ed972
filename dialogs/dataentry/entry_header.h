#pragma once
// The header of a sounding in a data entry dialog: name (1026), DataTypeName (1013, shown only),
// length unit (1255, shown only), easting, northing and elevation (1030-1032, "Unknown" above
// 1e10), azimuth (1034), the use-mask switch (1041) and the fields of the array's geometry: the
// dipole length (1060, label 1061) of the dipole types, the water depth and resistivity (1346,
// 1347) of the marine kinds and the depth of a submerged array (1516). And the arrays an OK makes
// before it changes the sounding.

#include "data/sounding_record.h"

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

// Point arrays (TIME, VOLTS, UVOLTS, LMASK, LOGDAT) for the points and columns given and one
// sweep's arrays, made in fresh (which takes head's counts): false when they cannot be made.
bool makeEntryArrays(const SoundingDataHead& head, int abscissae, int dataColumns, SoundingData& fresh);
// The sounding takes the header and the arrays made in fresh; its other arrays stay.
void installEntryArrays(SoundingData& data, const SoundingDataHead& head, SoundingData& fresh);

}  // namespace orva
