#pragma once
// The geometry box of the frequency-EM entry dialogs: the two quantities a sounding keeps fixed,
// labelled by the abscissa selector (labels 1123 and 1124, fields 1125 and 1126).
//
// | selector         | 1123 / 1125 | 1124 / 1126 |
// | 3 (height)       | frequency   | spacing     |
// | 2 (spacing)      | height      | frequency   |
// | 1 or any other   | spacing     | height      |

#include "toolkit/dialog/field_numbers.h"

namespace orva {

struct FemGeometry {
  float frequency = 0.0f;
  float spacing = 0.0f;
  float height = 0.0f;
};

// Sets the labels and puts the two fixed quantities. Field 1126 shows "(F6.3)" when the value fits
// it, else the magnitude-chosen format, so that no value is shown as asterisks and lost.
void putFemGeometryBox(int selector, const FemGeometry& geometry);
// Reads the two fields back into their quantities of geometry through numbers, which stores them
// when none is refused: none may lie below 0 (a frequency or spacing of 0 is told by the forward).
void readFemGeometryBox(int selector, FemGeometry& geometry, FieldNumbers& numbers);

}  // namespace orva
