#pragma once
// What a primitive hands a device with each opcode: the parameter block, written immediately
// before the opcode is sent and never kept between opcodes; the vertex buffers of shapes with
// more than two points; and the name of the public routine on whose behalf the device works,
// which devices use in their error reports.

#include "base/fixed_text.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orva {

// Four positions a request: element 0 of each array is the first, element 3 the fourth.
struct DeviceParams {
  std::array<std::int32_t, 4> ix{};  // device x positions in pixels, truncated toward zero (screen)
  std::array<std::int32_t, 4> iy{};  // device y positions
  std::array<float, 4> x{};          // device x positions in pixels, unrounded (hardcopy)
  std::array<float, 4> y{};
  std::int32_t code = 0;             // request word, meaning per opcode
  std::int32_t count = 0;            // second word, meaning per opcode; a device may answer in it
  FixedText<260> text;               // characters of text requests (opcodes 22 and 25)
};

DeviceParams& deviceParams();

// The vertices of a shape in real device pixels, one entry per vertex, read by the devices
// during the opcode (polylines: the count points of DeviceParams::count).
struct VertexBuffers {
  std::vector<float> VertexX;
  std::vector<float> VertexY;
  std::vector<std::int32_t> VertexColour;  // shaded polygons: a palette number or RGB value per vertex
  std::vector<std::int32_t> VertexWork;    // shaded polygons: two work words per vertex for the device
};

VertexBuffers& vertexBuffers();

using RoutineName = FixedText<32>;

RoutineName& routineName();
// Writes the name, blank-padded, into the routine-name buffer.
void setRoutineName(std::string_view name);

}  // namespace orva
