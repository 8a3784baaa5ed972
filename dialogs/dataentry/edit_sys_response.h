#pragma once
// EditSysResponse: the system response of a TEM sounding in a grid (dialog 298): times (ms) and
// response values, one sample a row, and whether the times count from the end of the response. The
// time column loads from and saves to geometry files ("Open Time Series", ...).
//
// The grid is filled from the response's count, whether or not the sounding has data points. OK
// checks rows 1..L (L the last row holding a time or a response): an empty cell gives "Not all cells
// contain valid values" at the cell, an empty grid "No data points"; the dialog then stays open and
// nothing is changed. Times that do not increase are stored after a warning naming the first row
// where they do not. The new arrays are made before the old ones go: when they cannot be had,
// "Allocation error in EditSysResponse" and the sounding keeps its response (cancel true). Cancel
// changes nothing.

#include "data/sounding_record.h"
#include "dialogs/dataentry/entry_frame.h"

namespace orva {

inline constexpr int kSysResponseDialog = 298;
inline constexpr int kSysResponseGrid = 1563;

// The member's remembered place, geometry file and Column Math numbers.
DataEntryMemory& editSysResponseMemory();

void EditSysResponse(SoundingData& data, bool& cancel);

}  // namespace orva
