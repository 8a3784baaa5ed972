#pragma once
// What a printed or exported listing and a batch print of the database contain: check boxes over
// the settings that the listing and plotting code read afterwards.

namespace orva {

// Dialog 109 "Print Selection" (export false) or 273 "Export Selection" (export true) over the "LP*"
// settings ("Print Graphic" and "Do Not Split Printout into Pages", StateCommon::LNoPages, only
// when printing). OK stores the boxes; itemsChosen tells whether any of the five listing items is
// ticked; the cancel flag is set when none is and "LPGRAPH=" is off (when exporting, as last chosen
// for printing), else cleared. Cancel sets the flag and stores nothing.
void SelectListingItems(bool& itemsChosen, bool exportListing, bool& cancel);

// Dialog 198 "Batch Print Selection" over the "Batch Plot *" settings, the group choice
// (StateCommon::BatchPlotGroup) and "Batch Group=". OK stores them all (the group number even when
// every group is printed); when no data, model, layered or smooth graph is ticked it tells "Nothing
// to Plot!" and sets the cancel flag. Cancel sets the flag and stores nothing.
void SelectBatchPrint(bool& cancel);

}  // namespace orva
