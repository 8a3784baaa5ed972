#pragma once
// The PostScript and EPS driver, device 2 (driver_table.h). It writes the drawing requests as a
// PostScript program with document-structuring comments, or with option 22 as Encapsulated
// PostScript (a bounding box, no page output, no clip). Coordinates are points (device units
// times ScaleX, ScaleY from the page options); lines collect in one open path that is stroked
// late (a fill, a clip, an attribute change, the segment limit of option 16 or the page's end),
// and the colour is written only when a stroke, fill or text needs it and it changed.

#include <array>

namespace orva {

// The driver entry: executes one opcode (the driver contract of driver_table.h).
void YYPostScriptDriver(int opcode);

// The open path: kind 1 stroked, 2 filled; kind 3 only brings the written colour up to date.
void YYPsFlushPath(int kind);

// An arc (opcode 34) or a pie (13): within gsave ... grestore, scaled vertically so that the arc
// keeps its shape on the page.
void YYPsArc(int opcode);

}  // namespace orva
