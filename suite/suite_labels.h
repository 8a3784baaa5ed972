#pragma once
// Edit > Labels of the model-suite window: every plot label in the grid of dialog 300 "Suite
// Labels" (number, text, centre x and y, width, height), edited in place.

namespace orva {

// "No Labels!" and cancel set when there are none. OK reads every row back (cancel cleared); a
// label without an arrow keeps none (its tip moves with its centre), one with an arrow keeps its
// tip where it was. Cancel sets cancel and changes nothing.
void EditSuiteLabels(bool& cancel);

}  // namespace orva
