#pragma once
// The RES import (menu command 40271): one MT sounding from a RES file, a header line (date,
// easting, northing, elevation and azimuth, each word after a two-character prefix) and a group of
// three lines per frequency, whose first holds frequency and both modes' apparent resistivity and
// phase in ten-character columns. The file has no errors: the stored sounding's misfit is not
// weighted.

#include "data/sounding_file_types.h"
#include "data/sounding_record.h"
#include "formats/mt/mt_import_steps.h"

#include <istream>
#include <string>

namespace orva {

// The preview and rotation the RES import keeps until the program ends.
MtPreview& resImportPreview();

// The curves of a RES file, folded and with their invariant, and its station; message: the one
// failure to tell, empty when the curves were read.
MtReading readResCurves(std::istream& file);

// Imports into the working pair; a blank file name asks for the file. cancel is clear only when a
// curve pair was stored.
void ReadRES(SoundingRecord& sounding, SmoothTwin& twin, FileNameField& fileName, bool& cancel);

}  // namespace orva
