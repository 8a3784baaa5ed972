#pragma once
// The bit-image driver, device 6 (driver_table.h): a hardcopy becomes one image file, BMP (plain
// or run-length), PCX or PNG by option 26, of option 1 x option 2 pixels at option 23 bits a pixel
// (1, 4, 8 or 24). It owns the raster device (raster_device.h): it sizes the raster at begin, lets
// the device draw every request and writes the raster with the writer of the format at the print
// request.

#include <cstdint>

namespace orva {

// The driver entry: executes one opcode (the driver contract of driver_table.h).
void YYBitImageDriver(int opcode);

// The most raster words an allocation may take (tests lower it to see the retry of a smaller
// raster); by default no limit beyond the system's.
std::int64_t& rasterWordLimit();

// Allocates the raster's TotalWords + 1 words (zero); false, with no raster, when they are
// beyond the limit or the system has no room for them.
struct RasterState;
bool YYRasterAllocate(RasterState& r);

}  // namespace orva
