#pragma once
// Dialog 241 "Data Contour Parameters": how the contoured suite section is drawn.

namespace orva {

// Shows the suite's contour settings modal at the wizard position. OK stores the display type, the
// range mode, the reversed colour sequence, the logarithm switch and the contour range as typed;
// Cancel stores nothing. Before the show a display type outside 1..6 becomes 4, a range mode
// outside 1..2 becomes 1, and a contour range whose low is not below its high becomes the data
// range; these stay whatever the answer.
void ContourParams();

}  // namespace orva
