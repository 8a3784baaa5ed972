#pragma once
// The header of a sounding in a data entry dialog: name (1026), DataTypeName (1013, shown only),
// length unit (1255, shown only), easting, northing and elevation (1030-1032, "Unknown" above
// 1e10), azimuth (1034), the use-mask switch (1041) and the fields of the array's geometry: the
// dipole length (1060, label 1061) of the dipole types, the water depth and resistivity (1346,
// 1347) of the marine kinds and the depth of a submerged array (1516). And the arrays an OK makes
// before it changes the sounding.

#include "data/sounding_record.h"
#include "toolkit/dialog/field_numbers.h"

#include <span>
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
// which are hidden for a type without a dipole length; hasAzimuth: the dialog holds 1034.
void putEntryHeader(const SoundingData& data, bool dialogHasDipoleField, bool hasAzimuth = true);
// Reads the header fields of the current dialog into head through numbers, which stores them when
// none is refused (the type's own fields only; the azimuth stays as it is in a dialog without it).
// "Unknown" in a coordinate field reads as the no-value mark; a dipole length, a water depth, a
// water resistivity and an array's depth may not lie below 0 (0 is told by the forward).
void readEntryHeader(SoundingDataHead& head, FieldNumbers& numbers, bool hasAzimuth = true);

// What an OK stores: the abscissae (TIME column 1), MN (column 2; empty: one abscissa column), the
// VOLTS columns from 1 on, the masks of the first and, when given, the second component, and the
// sounding's point each row showed (DataEntryFrame::shownPoints), whose error bars it keeps.
struct EntryPoints {
  std::vector<float> abscissae;
  std::vector<float> mn;
  std::vector<std::vector<float>> volts;
  std::vector<int> firstMasks;
  std::vector<int> secondMasks;
  std::vector<int> shownPoints;
};

// Reads the header fields of the current dialog and stores them with the points: the point arrays
// and one sweep's arrays are made aside and the sounding takes them only when all could be had (its
// other arrays stay); else "Allocation error in " and the routine's name, and the sounding is as
// it was (false). A header number refused (readEntryHeader) is told and nothing stored (false). The grid shows no error bars: each point keeps its own (keepErrorBars).
bool storeEntryPoints(SoundingData& data, const EntryPoints& points, std::string_view routine);

// The error bars of the points an OK stores from a grid that does not show them: row i (from 1)
// keeps every error bar (UVOLTS, each column both hold) of the sounding's point shownPoints[i - 1];
// a row the user added (0) has none.
void keepErrorBars(const SoundingData& data, std::span<const int> shownPoints, SoundingData& fresh);

// The arrays of an OK made aside: fresh takes the header (its counts set by the caller) and arrays
// for head.NumPoints points, zero-filled, with the abscissa and data columns given; false after
// "Allocation error in " and the routine's name.
bool makeEntryArrays(const SoundingDataHead& head, int abscissae, int dataColumns, SoundingData& fresh,
                     std::string_view routine);
// The counts of one sweep of points an OK stores.
struct EntryShape {
  int points = 0;
  int components = 0;
  int abscissae = 0;        // the abscissa-column count stored
  int abscissaColumns = 0;  // the TIME columns made
  int graphs = 1;
  int selector = 0;         // the abscissa selector stored
};
// makeEntryArrays for one sweep of the shape, without voltages and currents: NSET(1) the point
// count, NTURNS(1) 1, every LOGDAT false.
bool makeOneSweepArrays(SoundingDataHead head, const EntryShape& shape, SoundingData& fresh, std::string_view routine);
// The sounding takes the header and the data arrays of fresh; its model and other arrays stay.
void takeEntryArrays(SoundingData& data, SoundingData& fresh);

}  // namespace orva
