#pragma once
// The shaded fill of a polygon with a colour per vertex (Gouraud shading), shared by the devices
// that receive opcode 40: YYScanFill cleans the vertex list (runs of vertices on one pixel become
// one of their mean colour), splits the polygon into triangles, offers them to the device's own
// shaded fill where it has one, and otherwise rasterises each triangle with YYShadeTriangle, one
// call of the device's pixel plotter per pixel, never outside the bounds given.

#include "base/function_ref.h"

#include <array>
#include <span>
#include <vector>

namespace orva {

// A polygon as a device receives it; the fill merges vertices in place (count and the arrays).
struct ShadedPolygon {
  int count = 0;               // vertices
  std::vector<float> deviceX;  // device units, for the triangulation
  std::vector<float> deviceY;
  std::vector<int> pixelX;     // the device's pixel grid (rows as the device counts them)
  std::vector<int> pixelY;
  std::vector<int> colour;     // r + 256 g + 65536 b (the high byte is ignored)
};

// Column, row, colour.
using PixelPlotter = FunctionRef<void(int, int, int)>;
// The polygon, its triangles (1-based vertex numbers) and whether the device declined them
// (0: it drew them; any other value: the toolkit rasterises them).
using ShadedPolygonFiller = FunctionRef<void(const ShadedPolygon&, std::span<const std::array<int, 3>>, int&)>;

// Bounds of the pixels to plot, all included.
struct PixelBounds {
  int firstColumn = 0;
  int firstRow = 0;
  int lastColumn = 0;
  int lastRow = 0;
};

// mode 2: the polygon is first offered to `fill` (which may be absent otherwise), rasterised only
// when it declines; any other mode: rasterised.
void YYScanFill(int mode, const PixelBounds& bounds, ShadedPolygon& polygon, PixelPlotter plot,
                const ShadedPolygonFiller* fill);

// 2 when the system draws shaded triangles itself, 1 when it has no gradient fill (as here): the
// toolkit rasterises shaded fills for the screen and the printer.
int YYHasGradientFill();

// The polygon of the vertex buffers as a device receives it with opcode 40: the first count
// vertices (as far as the buffers reach), in device units, on the device's pixel grid by `pixel`
// (device x, device y -> column, row), colours as RGB values (palette numbers in the palette model
// become their palette entries).
using VertexPixel = FunctionRef<std::array<int, 2>(float, float)>;
ShadedPolygon vertexPolygon(VertexPixel pixel);

// Rasterises one triangle of the polygon (1-based vertex numbers).
void YYShadeTriangle(const ShadedPolygon& polygon, const std::array<int, 3>& triangle, const PixelBounds& bounds,
                     PixelPlotter plot);

}  // namespace orva
