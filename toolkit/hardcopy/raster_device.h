#pragma once
// The raster device: draws the toolkit's drawing requests into the page-sized raster of
// raster_state.h. It has no output format of its own; the bit-image driver (device 6) owns it, sets
// the raster's geometry before the begin request, passes it every opcode it does not handle
// itself and writes the raster out on the print request. The toolkit strokes all text; filled
// ellipses and polygons come as horizontal lines (the software-fill request), filled span by span.

namespace orva {

// The device entry: executes one opcode on the raster (start, line, colour, the filled shapes,
// clear, begin, end, clip, line type, line width, polyline, shaded fill); others do nothing.
void YYRasterise(int opcode);

// The begin request of a driver that draws on the raster (bit image, printer file): for a new
// document (code >= 1) sizeRaster sizes and allocates the raster, and when it cannot the
// hardcopy closes with nothing opened; then the device begins and, its output open, clears.
void YYRasterDriverBegin(bool (*sizeRaster)());

// The filled shapes the device fills itself, from the request's corners: rectangle, triangle and
// trapezium (raster_shapes.cpp).
void rasterRectangle();
void rasterTriangle();
void rasterTrapezium(int mode);

}  // namespace orva
