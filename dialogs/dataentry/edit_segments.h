#pragma once
// EditSegments: the source corners of a segmented TEM source (dialog 295): up to 200 corners
// (easting, northing) in the order the wire runs, whether the last is joined back to the first
// (a loop) or not (a grounded wire), and the receiver position, which is the sounding's easting and
// northing. The corners load from and save to segment files (tem_column_files.h).
//
// OK checks rows 1..L (L the last row holding an easting or a northing): an empty cell gives "Not
// all cells contain valid values" at the cell, an empty grid "No data points"; the dialog then stays
// open and nothing is changed. The new corner arrays are made before the old ones go: when they
// cannot be had, "Error allocating corners" and the sounding keeps its corners (cancel true).
// Cancel changes nothing.

#include "data/sounding_record.h"
#include "dialogs/dataentry/entry_frame.h"

namespace orva {

inline constexpr int kSegmentsDialog = 295;
inline constexpr int kSegmentsGrid = 1554;
inline constexpr int kSegmentRows = 200;

// The member's remembered place, segment file and Column Math numbers.
DataEntryMemory& editSegmentsMemory();

void EditSegments(SoundingData& data, bool& cancel);

}  // namespace orva
