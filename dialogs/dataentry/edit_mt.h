#pragma once
// EditMT: the data entry dialog of the soundings whose points are pairs of values at one abscissa:
// magnetotellurics (134, also every type not named below), controlled-source MT (260),
// circular-loop Hz (231), marine frequency-domain EM (239) and the joint marine TEM E/H data (279).
// All use grid 1156. The pairs layout (134, 231, 239, 260) holds the abscissa, the first value with
// its error and mask, the phase with its error and mask; the E/H layout (279) the time and the two
// apparent resistivities with their masks.
//
// Marine frequency data keep the sounding's one frequency in TIME column 1 (the box field 1125, the
// run's last frequency-EM frequency) and the offsets in column 2; every other type its abscissa in
// column 1. OK checks that rows 1..L of the value columns are filled (any sign), else "Not all cells
// contain valid values" at the first empty cell; an empty grid gives "No data points". Then: pairs
// two graphs, the first on logarithmic axes, errors as typed; E/H one graph, linear, each point
// keeping its errors (a row added has none).
// Cancel leaves the sounding as it was (the abscissa selector and the blanked reference and rotation
// texts are stored by OK only).
//
// Dialog 231 has Normalize and UnNormalize: column 3 multiplied or divided by 4 r^3 / D^2 (r the
// Tx-Rx offset, D the loop diameter, in metres); an offset or diameter not above 0 is refused
// with a message and the column left as it was.

#include "data/sounding_record.h"
#include "dialogs/dataentry/entry_frame.h"

namespace orva {

struct MtDialog {
  int dialog = 0;
  int selector = 1;   // the abscissa selector the sounding gets
  bool pairs = true;  // the pairs layout, else E/H
};
MtDialog mtDialogFor(const SoundingData& data);

DataEntryMemory& editMtMemory();

void EditMT(SoundingData& data, bool& cancel);

}  // namespace orva
