#pragma once
// The axis titles of a sounding's data panels, chosen by data type, panel and view switches from
// the settings' AxisTitleTable.

#include "base/fixed_text.h"
#include "data/sounding_record.h"

namespace orva {

// The vertical title of panel k: "Phase (deg)" for the second panel of the MT, CSMT and marine FEM
// types; with RawDataPlot "Received Voltage (nV)", the loop and wire TEM types showing their data
// unit in place of "(nV)" (the unit's control characters are blanked in the record first); "In-Phase
// & Quadrature (%)" for the coil types ("(ppm)" for data in ppm); the magnetic-field, conductivity,
// IP and apparent-resistivity titles otherwise. Control characters of the title become blanks.
Text40 verticalDataTitle(SoundingRecord& sounding, int k);

// The horizontal title: frequency, height, spacing, penetration, time or n-spacing by data type and
// abscissa choice, with "(ft)" for "(m)" where lengths are in feet.
Text40 horizontalDataTitle(const SoundingData& sounding);

}  // namespace orva
