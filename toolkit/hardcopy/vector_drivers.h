#pragma once
// What the PostScript and SVG drivers share: the device report they give at a full selection,
// their scale from device units to page units, and the opening of their output at begin.

#include "toolkit/graphics/graphics_state.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace orva {

// A full selection of either driver: the shared option defaults (YYHardcopyDefaults), then its own
// options, the report of both drivers (device text of any size at any angle, placed whole, 256
// colours given as RGB values), its DriverCode, DefaultFileName and PrintCommandAllowed.
void selectVectorDriver(int code, std::span<const std::pair<int, int>> options, std::string_view defaultName,
                        bool printable);

// ScaleX = option 1 / DeviceWidth, ScaleY = option 2 / DeviceHeight (a surface of no size counts
// as one unit).
void setVectorScales();

// Opens the output named at begin (plot_file.h); false, with hardcopyOpen 0, when it cannot be
// made (the file layer has reported it).
bool openVectorOutput();

// The points of a polyline or polygon request: its count, within the vertex buffers.
std::size_t polygonVertexCount();

// The text with every control character (below 32, and 127) made a blank.
std::string blankedControls(std::string_view text);

}  // namespace orva
