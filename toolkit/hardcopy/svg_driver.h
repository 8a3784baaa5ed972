#pragma once
// The SVG driver, device 3 (driver_table.h). It writes the drawing requests as one SVG drawing:
// lines, polylines, polygons, ellipses, paths and texts, grouped by style. A stroke-style group
// stays open until the stroke style changes; fill groups (with the clip path of the current area)
// and text groups nest inside it. Points are page units (device units times ScaleX, ScaleY from
// the page options) with y turned downwards.

#include <string>

namespace orva {

// The driver entry: executes one opcode (the driver contract of driver_table.h).
void YYSvgDriver(int opcode);

// A number for an attribute: two decimals, leading blanks dropped, a ".00" ending dropped whole
// (640: SVG readers refuse "640." in lengths, point lists and transforms) and a last zero dropped
// (12.5); asterisks when it needs more than 8 characters.
std::string YYSvgNumber(float value);

// An arc (opcode 34) or a pie (13) as a path element.
void YYSvgArc(int opcode);

}  // namespace orva
