#pragma once
// EditMarineTEM: the data entry dialog of the marine TEM soundings (inline and broadside E,
// crossline H; dialog 204): a time series at one source-receiver offset, or an offset series at one
// time (SoundingMode 2), as abscissae, apparent resistivities and masks in a grid, with the source
// length and depth, the receiver depth, the sea's depth and resistivity, the KB elevation and the
// source waveform. "> RhoA" turns voltages (V) typed in the value column into apparent
// resistivities, 2 pi r^3 / M times the voltage, for the source moment M asked for and the offset r
// (the common offset of a time series, each row's own of an offset series).
//
// OK checks every row 1..L filled ("Not all cells contain valid values" at the empty cell), at
// least one row ("No data points") and the source and receiver not below the sea floor; only then
// does it change the sounding (one sweep, two abscissa columns, linear data axis; each point keeps
// its error bar, a row added has none) and the last marine offset or time (StateCommon) the
// new-sounding dialogs share.

#include "data/sounding_record.h"
#include "dialogs/dataentry/entry_frame.h"

namespace orva {

inline constexpr int kMarineTemEntryDialog = 204;
inline constexpr int kMarineTemEntryGrid = 1348;

// The member's remembered place, geometry file and Column Math numbers, and the last source
// moment of "> RhoA".
DataEntryMemory& editMarineTEMMemory();
float& lastMarineSourceMoment();

void EditMarineTEM(SoundingData& data, bool& cancel);

}  // namespace orva
