#pragma once
// EditEMCond: the data entry dialog of the conductivity-meter soundings ("EM Conductivity Data",
// dialog 168): each point with its own frequency, coil spacing and height, read in the horizontal
// magnetic dipole mode (HMD), the vertical one (VMD) or both. The abscissa selector holds the modes
// (1 both, 2 HMD only, 3 VMD only) and shows as the radio group 1238-1240; the column of a mode the
// sounding does not have is locked at once when the group changes. "Geonics Specs" (1253) shows
// dialog 171, the conductivity meters' frequencies and coil spacings, beside the entry dialog, "Hide" (1252) hides it.
//
// An empty HMD or VMD cell is the no-value 1e20, and a no-value shows as an empty cell. OK asks for
// no cell but at least one point ("No data points" otherwise); the column of a mode the sounding does
// not have is stored as 1e20. The grid shows no error bars: each point keeps its own (a row added
// has none). Cancel leaves the sounding as it was.

#include "data/sounding_record.h"
#include "dialogs/dataentry/entry_frame.h"
#include "dialogs/model/dialog_place.h"

namespace orva {

inline constexpr int kEmCondDialog = 168;
inline constexpr int kInstrumentTableDialog = 171;

DataEntryMemory& editEmCondMemory();
// Where dialog 171 was last hidden (-1 -1 at start).
DialogPlace& instrumentTablePlace();

void EditEMCond(SoundingData& data, bool& cancel);

}  // namespace orva
