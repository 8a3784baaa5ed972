#pragma once
// The vertex buffers as the work arrays of one shape: sized for the shape's vertices at its start
// and given back at its end, so that no shape leaves memory behind for the next.

#include <cstddef>

namespace orva {

// Sizes VertexX and VertexY for n vertices; false (buffers unchanged) when the memory cannot be had.
bool sizeVertexBuffers(std::size_t n);

// Gives the memory of VertexX and VertexY back.
void releaseVertexBuffers();

}  // namespace orva
