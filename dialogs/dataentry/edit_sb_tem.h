#pragma once
// EditSBTEM: the data entry dialog of the time-domain soundings whose source is a grounded wire
// given by its end points: surface to borehole ("Surface-Borehole Ez ", "Surface-Borehole Hz ",
// dialog 258, the receiver at depth) and magnetic-field TEM ("Vertical H Field TEM", "Horiz. H Field
// TEM  ", dialog 277, with the current, the field unit and an error bar column). One value a time.
//
// OK checks that rows 1..L of the time and value columns are filled (any sign), else "Not all cells
// contain valid values" at the first empty cell; an empty grid gives "No data points". Dialog 277
// stores its "Err Bar" column into UVOLTS (an empty cell 0); in dialog 258, which shows no error
// bars, each point keeps its own (a row added has none). LOGDAT(1) keeps the value the sounding
// had when the dialog opened, else it is true for step-off data only. Cancel leaves the sounding as
// it was.
//
// "> RhoA" (258) turns the typed voltages of column 3 into apparent resistivities, multiplying by
// 2 pi r1^3 r2^3 / ((r2^3 - r1^3) z I), r1 and r2 the receiver's horizontal distances to the
// electrodes, z its depth, I the source current asked for (in metres; feet converted). A depth or
// current not above 0, or a receiver as far from both electrodes, is refused with a message.

#include "data/sounding_record.h"
#include "dialogs/dataentry/entry_frame.h"

namespace orva {

struct SbTemDialog {
  int dialog = 0;
  bool magneticField = false;  // dialog 277
};
SbTemDialog sbTemDialogFor(const SoundingData& data);

DataEntryMemory& editSbTemMemory();
// The source current last typed for "> RhoA" (0 at start).
float& lastSourceCurrent();

void EditSBTEM(SoundingData& data, bool& cancel);

}  // namespace orva
