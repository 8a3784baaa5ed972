#pragma once
// EditVoltCurrent: the data entry dialog of the DC soundings recorded as voltages (mV) and currents
// (mA). Dialog 112 (150 with IP), and 117 (152) for "Schlumberger Array  ": column 2 the abscissa,
// column 3 MN (Schlumberger), then V, I, V/I, the apparent resistivity (read-only, computed) with
// its mask, and the IP value with its mask. A typed V, I or V/I computes its row at once (V/I from
// V and I, or V from V/I and I, then rhoA = K V/I); a pasted block computes its rows; a new dipole
// length, Column Math, cell and row operations and Open Geometry compute the rows they touch.
// Lengths in feet are converted to metres for the factor. VOLTS holds rhoA, V and I (with IP:
// rhoA, IP, V, I); V/I is not stored. OK and its messages as EditRhoA's (edit_rho_a.h), the IP
// values greater than 0 and their masks stored too.

#include "data/sounding_record.h"
#include "dialogs/dataentry/entry_frame.h"

namespace orva {

struct VoltCurrentDialog {
  int dialog = 0;
  int grid = 0;
  int vColumn = 0;    // I is the next column, V/I the one after
  int rhoColumn = 0;
  int ipColumn = 0;   // 0 when there is none
  bool schlumberger = false;
};
VoltCurrentDialog voltCurrentDialogFor(const SoundingData& data);

// Recomputes rows first..last of the current dialog's grid: rhoA (result column) of each row whose
// abscissa, MN (Schlumberger), V and I (mode 3: V/I and I) hold values, with V, I and V/I written
// back; a row without a result has its rhoA cell emptied. mode: 3 takes V from V/I, any other V/I
// from V and I.
void GridRowRhoA(int grid, const SoundingData& data, int firstRow, int lastRow, int vColumn, int resultColumn, int mode);

DataEntryMemory& editVoltCurrentMemory();

void EditVoltCurrent(SoundingData& data, bool& cancel);

}  // namespace orva
