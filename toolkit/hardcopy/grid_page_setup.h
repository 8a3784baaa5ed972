#pragma once
// The page set-up of grid printing: the program's page set-up dialog (32010) on a grid print
// settings record.

namespace orva {

// units -1 the user's measurement system, 0 or 1 thousandths of an inch, 2 or more hundredths of
// a millimetre: the record's values are converted when its units change (x 2.54065 to
// millimetres, / 2.54065 back, truncated). After OK the record takes the paper, orientation and
// margins, and the printer's minimum margins; Cancel leaves it as it was but for the units.
void YYGridPageSetup(int units, int index);

}  // namespace orva
