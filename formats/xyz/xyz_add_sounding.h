#pragma once
// The station-to-sounding builder of the XYZ data readers: one collected survey line becomes one
// sounding pair per station, appended to the database, and one profile named after the line.

#include "data/sounding_database.h"
#include "formats/xyz/xyz_import_buffer.h"

#include <string_view>

namespace orva {

// What the reader hands over with the buffer.
struct XyzLineTypes {
  std::string_view dataType;    // DataTypeName of every sounding
  std::string_view systemName;  // 20 characters
  int abscissaColumns = 1;      // columns of TIME
  int components = 1;           // data components
  int unitCode = 1;             // data unit: 3 "(Ohm-m)", 2 "(ppm)", other 0 or more "(percent)"; negative: none set
};

// The column settings that decide the distances and azimuths.
struct XyzPositionColumns {
  int distance = 0;  // "PDist Column=": 0 the distances are computed from the positions
  int easting = 0;
  int northing = 0;
};

// Adds the buffer's stations as soundings named <line>-00001, <line>-00002, ... and a profile of
// them named after the line (none when the line's first and last stations coincide). Data values
// above 1e10 are masked; each sounding starts from a 50 ohm-m half-space. A list of abscissae that
// holds a value of 0 or less ends at it ("Not enough Spacings ..." or "Not enough time gates ...",
// once: the buffer's list is shortened). False, after "Allocation error in AddXYZSounding", when
// the storage cannot be had: the database is then as it was.
bool AddXYZSounding(SoundingDatabase& database, XyzImportBuffer& buffer, const XyzLineTypes& types,
                    const XyzPositionColumns& columns);

}  // namespace orva
