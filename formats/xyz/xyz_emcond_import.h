#pragma once
// File > Import > XYZ Data File > EM Conductivity Data: a survey of conductivity-meter stations, a
// row per station with the HMD and VMD readings of every frequency and spacing position, becomes
// one "EM Conductivity Data" sounding per station and one profile per survey line.

#include "data/sounding_database.h"

#include <istream>
#include <string_view>

namespace orva {

// The data kind (1 HMD + VMD, 2 HMD only, 3 VMD only) and the order of a row's pair (1 HMD first,
// 2 VMD first), kept while the program runs (the column dialog asks for them; 1 and 1 at start-up).
struct XyzEmCondChoices {
  int kind = 1;
  int order = 1;
};
XyzEmCondChoices& xyzEmCondChoices();

// Reads the XYZ text of the file named fileName, line by line from the stream, into the database:
// header records /UNIT, /DATE, /FREQ, /SPAC and /HEIG (HMD, VMD or both). A block's first LINE
// record needs its FREQ and SPAC records ("Frequency data has not been specified ..." or "Spacing
// data ...": the import stops). cancel: clear when the file was read, also when reading stopped at
// a bad record.
void readXyzEmCondText(SoundingDatabase& database, std::istream& text, std::string_view fileName, bool& cancel);

// The command: the file dialog, the column choices, then the file read.
void ReadXYZEMCond(SoundingDatabase& database, bool& cancel);

}  // namespace orva
