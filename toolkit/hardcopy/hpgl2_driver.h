#pragma once
// The HP-GL/2 printer driver, device 12 (driver_table.h): the drawing as HP-GL/2 inside a PCL
// job for five printer types (device_types.h, YYHpgl2Select). Pens are defined by colour (PC) on
// colour printers; monochrome printers fill with dithered raster patterns (RF, FT11);
// polylines and polygons are written in the encoded form PE; fonts are chosen by font
// definitions and labels placed with a label origin. Its PictureRecords are comments CO"...".

namespace orva {

// The driver entry: executes one opcode (the driver contract of driver_table.h).
void YYHpgl2Driver(int opcode);

}  // namespace orva
