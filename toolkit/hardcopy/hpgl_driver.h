#pragma once
// The HP-GL plotter driver, device 1 (driver_table.h), for the ten plotter types of the device
// tables: colours become pens, lines pen-up and pen-down moves, texts labels in the plotter's
// font, and filled shapes are filled by the plotter where its family can (else the toolkit
// hatches them with lines). PictureRecords (hpgl_out.h) carry the colours, fill styles, shape
// points and font of the drawing alongside.

namespace orva {

// The driver entry: executes one opcode (the driver contract of driver_table.h).
void YYHpglDriver(int opcode);

}  // namespace orva
