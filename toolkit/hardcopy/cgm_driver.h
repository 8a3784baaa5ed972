#pragma once
// The CGM driver, device 9 (driver_table.h). It writes the drawing requests as a binary Computer
// Graphics Metafile (ISO 8632-3): one metafile of pictures with 16-bit integer VDC, direct 8-bit
// RGB colour and a font list (option 28). Attributes are written lazily, when a primitive needs
// a value other than the one last written; line type, line width and character orientation at
// every request. Shaded polygons become triangles of interpolated interior. Texts turned more than
// a degree are stroked by the toolkit, so that every text of the file is upright.

namespace orva {

// The driver entry: executes one opcode (the driver contract of driver_table.h).
void YYCgmDriver(int opcode);

}  // namespace orva
