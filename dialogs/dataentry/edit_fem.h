#pragma once
// EditFEM: the data entry dialog of the frequency-EM coil soundings (horizontal coplanar, vertical
// coplanar, vertical coaxial): in-phase and quadrature readings at the values of the one quantity the
// sounding varies (the abscissa selector: 1 frequency, 2 coil spacing, 3 height). Dialog 224 for
// data in "(ppm)", 129 for any other unit; the two fixed quantities are shown and edited through the
// last frequency-EM geometry of the run, in the box at the top right.
//
// Filling takes the last geometry from the sounding's first point. OK checks that rows 1..L of the
// abscissa, in-phase and quadrature columns are filled (any sign), else "Not all cells contain valid
// values" at the first empty cell; an empty grid gives "No data points". Only then does the sounding
// change: three TIME columns (the fixed ones from the box), two components on linear axes, a
// selector outside 1..3 stored as 1; the grid shows no error bars, so each point keeps its own (a
// row added has none). Cancel leaves the sounding as it was.

#include "data/sounding_record.h"
#include "dialogs/dataentry/entry_frame.h"

namespace orva {

struct FemDialog {
  int dialog = 0;
  int grid = 0;
};
FemDialog femDialogFor(const SoundingData& data);

DataEntryMemory& editFemMemory();

void EditFEM(SoundingData& data, bool& cancel);

}  // namespace orva
