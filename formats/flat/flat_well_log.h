#pragma once
// The flat well-log import: a borehole resistivity log (depth, horizontal or total resistivity and,
// optionally, vertical resistivity) from a column file (".LOG") into the well log, with its column
// dialog 157 and the progress dialog 214 while the file is read.
//
// Columns: "Well Depth Column=" (must be 1 or more: "The column of the depth must be 1 or more",
// the dialog stays), "Well Resist Column=" (must be 1 or more: "Column for Horizontal/Total
// Resistivity cannot be zero", the dialog stays), "Well ResistV Column=" (0: no
// vertical resistivity); the settings' row range; "Multiply Depths x 1000" (StateCommon::LX1000);
// the unit, "(meters)  " or "(feet)    ", is only a caption (no conversion).
//
// A row's vertical resistivity of 0 or less takes its resistivity (and a resistivity of 0 or less
// the vertical one); a row whose depth or resistivity is still not above 0 is passed over. Lines
// dropped after the first sample (a word that is no number, too few words) are put to the user in
// one OK/Cancel question, Cancel reading nothing; no sample at all is "No data found in file: ".
// SCUM and RCUM accumulate dz / RHO and dz RHOV from 0 at the first sample. A log recorded upward
// (depths only falling) is turned over and its sums computed again from the top, so they never
// decrease downward; depths both rising and falling give "Log depths are not in order." and the
// log in file order. The log takes the file's name, one layer (boundaries 1 and n, capacity 100),
// and replaces the old log only when the whole file was read; cancel is set on every other way out.

#include "data/well_log_record.h"

#include <string_view>

namespace orva {

inline constexpr std::string_view kFlatWellLogTitle = "Flat ASCII Well Log File";

void ReadFlatLog(WellLogRecord& log, bool& cancel);

}  // namespace orva
