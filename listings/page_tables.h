#pragma once
// The sections of the page listing, drawn from the lines of their text-listing twins on the page
// state (listing_pages.h): the data heading and table, the voltage and current table, the model
// table, the parameter resolution matrix and the equivalence bounds. Each begins a new page when
// too little room is left (seven line heights for the data and voltage tables, five for the
// others), steps with the page listing's line step, and shows its column headings again at the top
// of a page it runs onto (the model headings not when the break falls among them; the data heading
// block is continued, never repeated, when the break falls inside it).

#include "data/sounding_record.h"

namespace orva {

// Lines A to D of the data heading, each after a line step, and a step onto the line of row 1.
void DrawDataHeader(const SoundingRecord& sounding);
// One line step, the heading, the rows, the legend 1.5 line heights below the last row, a step.
void DrawDataTable(const SoundingRecord& sounding, const SmoothTwin& twin);

// The three heading lines of the voltage and current table, each after a step, and a last step.
void DrawVoltageHeader(const SoundingRecord& sounding);
// One step, the heading, the rows, and a step of 1.5 line heights.
void DrawVoltageTable(const SoundingRecord& sounding);

// The model table's titles and units, each after a step, and a step.
void DrawModelHeader(const SoundingRecord& record);
// The model table of the record (sounding or smooth twin), one- or two-property form.
void DrawModel(const SoundingRecord& record);

// The resolution matrix (the page's closer columns), or "CURRENT RESOLUTION MATRIX NOT AVAILABLE".
void DrawResolution(const SoundingRecord& record);
// The equivalence bounds: the title, a step of 1.5 line heights, the header right-justified at 3.6
// and 2 line heights down (no page check), each row and a step; a new page shows the header again.
void DrawEquivalence(const SoundingRecord& record);

}  // namespace orva
