#pragma once
// The program's character positions: a program counts a line break as two characters (CR LF), the
// control as one. Every position a program gives goes through YYEditPosConvert, which walks the
// text from a cached pair of positions; an editor made with the control-positions switch counts
// as its control does.

#include "toolkit/editor/editor_record.h"

namespace orva {

// Program positions a and b as control positions. A position beyond the text becomes the text's
// end; one inside a line break (its second half) the break's own position.
void YYEditPosConvert(EditorRecord& record, int a, int b, int& controlA, int& controlB);
// A control position as the program counts it.
int programPosition(const EditorRecord& record, int control);
// The text's length as the program counts it.
int programLength(const EditorRecord& record);
// Forgets the cached positions (the text changed).
void invalidatePositionCache(EditorRecord& record);

}  // namespace orva
