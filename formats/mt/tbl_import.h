#pragma once
// The TBL import (menu command 40065): one MT sounding from a TBL file, two tables each opened by
// an "N=" line with its row count: first the data (frequency, apparent resistivity xy and yx,
// phase xy and yx per row), then their errors (a frequency, resistivity errors as fractions, phase
// errors in degrees). Lines whose first word is no number (titles, column names) are passed over;
// keywords may be written in either case.

#include "data/sounding_file_types.h"
#include "data/sounding_record.h"
#include "formats/mt/mt_import_steps.h"

#include <istream>

namespace orva {

// The preview and rotation the TBL import keeps until the program ends.
MtPreview& tblImportPreview();

// The curves of a TBL file, their phases turned into the first quadrant and with their invariant.
// The points are the rows both tables have.
MtReading readTblCurves(std::istream& file);

// Imports into the working pair; a blank file name asks for the file. cancel is clear only when a
// curve pair was stored.
void ReadTBL(SoundingRecord& sounding, SmoothTwin& twin, FileNameField& fileName, bool& cancel);

}  // namespace orva
