#pragma once
// EditRhoA: the data entry dialog of the DC soundings given as apparent resistivities (with IP as a
// second component). The dialog is chosen by the DataTypeName and the component count:
// Schlumberger 110 (148 with IP), floating Schlumberger 309, submerged Schlumberger 311, sea-bed
// dipole-dipole 296, every other type 104 (146 with IP). The grid holds the abscissa (spacing, AB/2
// or the dipole separation n), the MN length for the three Schlumberger kinds, the apparent
// resistivity with its mask and the IP value with its mask.
//
// OK checks rows 1..L (L the last filled row of the abscissa to resistivity columns): every cell
// filled and the abscissa, MN and resistivity greater than 0, else "Not all cells contain valid
// values" with the offending cell made current; an empty grid gives "No data points". Only then
// are the new arrays made and the sounding changed; when they cannot be made, "Allocation error in
// EditRhoA" and the sounding stays as it was. The grid shows no error bars: each point keeps its
// own, moved with its row by Insert and Delete Row (a row added has none). cancel is false only
// when the edit was stored.

#include "data/sounding_record.h"
#include "dialogs/dataentry/entry_frame.h"

namespace orva {

// The dialog of a sounding and the columns of its grid.
struct RhoADialog {
  int dialog = 0;
  int grid = 0;
  int rhoColumn = 0;
  int ipColumn = 0;  // 0 when there is none
  bool schlumberger = false;
};
RhoADialog rhoADialogFor(const SoundingData& data);

// The member's remembered place, geometry file and Column Math numbers.
DataEntryMemory& editRhoAMemory();

void EditRhoA(SoundingData& data, bool& cancel);

}  // namespace orva
