#pragma once
// The DXF driver, device 8 (driver_table.h). It writes the drawing requests as an ASCII DXF
// drawing in inches, the page of options 1 and 2 (points) with its origin at the lower left: a
// HEADER, a TABLES section (seven line types, one text style, nine layers) and one ENTITIES section
// for all pages, holding LINE, POLYLINE, CIRCLE, SOLID, TEXT and POINT entities on layer "1".
// Ellipses, polygons and the two-colour fills are left to the toolkit's lines (its software fill).
// Colours by option 23: 8 (and more) the nearest DXF colour number, 24 true colours (group 420),
// 4 sixteen colours, any other value eight.

namespace orva {

// The driver entry: executes one opcode (the driver contract of driver_table.h).
void YYDxfDriver(int opcode);

// Writes the HEADER and TABLES sections and opens the ENTITIES section (dxf_head.cpp).
void YYDxfHead();
// The name of toolkit line type 1..7 in the line-type table; nullptr for any other (0 is continuous).
const char* dxfLineTypeName(int lineType);

}  // namespace orva
