#pragma once
// EditTEM: the data entry dialog of the land TEM soundings: the gates of every sweep (time in ms,
// voltage, error bar in percent, mask) side by side in one grid of 1 + 4 x sweeps columns, the
// sweeps' repetition frequency, ramp, receiver coil area, current and turns in a second grid, and
// the source: the loop's size and receiver position (dialog 158: central, coincident and fixed
// loop), the grounded wire's end points and receiver (289), or the corners of a segmented source,
// edited by EditSegments (292 segmented wire; 302 segmented wire LOTEM, one time series whose
// current and coil area are fields). A sweep's time column loads from and saves to a time-base file.
//
// OK checks everything before it changes anything: the corners of a segmented source ("Must have
// at least one wire segment." and how to add them), every gate row of every sweep filled (time,
// voltage and error; "Not all cells contain valid values" at the first empty cell), the loop's sides
// or the wire's length, the sweeps' frequencies, coil areas, currents and turns (every message
// shown), at least one gate ("No data points") and the quarter-period rule of every sweep
// (CheckSweep). Only then are the new arrays made (else "Allocation error in EditTEM") and the
// sounding changed; corners edited by EditSegments are stored with the rest. Cancel changes nothing.

#include "data/sounding_record.h"
#include "dialogs/dataentry/entry_frame.h"

#include <string>

namespace orva {

enum class TemVariant { Loop, GroundedWire, SegmentedWire, SegmentedLotem };

// The dialog of a TEM sounding.
struct TemDialog {
  TemVariant variant = TemVariant::Loop;
  int dialog = 0;
};
// The variant of a land TEM data type; false for any other type.
bool temDialogFor(std::string_view dataType, TemDialog& d);

// The data grid's columns of sweep n (from 1): time, voltage, error bar and mask.
inline int temTimeColumn(int sweep) { return 4 * sweep - 2; }
// The heading of a sweep's time or voltage column: "T Sw " or "V Sw " and the sweep's number.
std::string temSweepHeading(char quantity, int sweep);

// The member's remembered place, time-base file and Column Math numbers.
DataEntryMemory& editTEMMemory();

void EditTEM(SoundingData& data, bool& cancel);

}  // namespace orva
