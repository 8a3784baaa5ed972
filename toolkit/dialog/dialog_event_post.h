#pragma once
// Recording a dialog's events in the toolkit's event stream (toolkit/window/events.h).

#include "toolkit/dialog/dialog_record.h"

namespace orva {

// Records an event of a dialog from its record: kind 3 a push button (first = the button), 10 a
// field change (second = the grid cell when extra is 1: a grid reports), 11 a tab change, and the
// graphic-field kinds 104 down, 105 up, 106 move, 116 double click (first = the modifier bits,
// second = the position in the field's pixels), 107 expose and 108 resize (second = width and
// height; nothing when first is 1) of the record's event field. Kinds switched off are not recorded.
void WEventPost(int kind, int extra, int first, int second, DialogRecord& dialog);

}  // namespace orva
