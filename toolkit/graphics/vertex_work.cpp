/*
 * Sizes and frees the two shared coordinate arrays as a pair.
 */
#include "toolkit/graphics/vertex_work.h"

#include "base/allocation.h"
#include "toolkit/graphics/device_params.h"

#include <vector>

namespace orva {

bool sizeVertexBuffers(std::size_t n) {
  VertexBuffers& buffers = vertexBuffers();
  std::vector<float> x;
  std::vector<float> y;
  // Working on locals means a failure on the second array leaves both shared ones untouched.
  if (!tryResize(x, n) || !tryResize(y, n)) return false;
  buffers.VertexX.swap(x);
  buffers.VertexY.swap(y);
  return true;
}

void releaseVertexBuffers() {
  VertexBuffers& buffers = vertexBuffers();
  // The swap frees the capacity, which clear() would keep.
  std::vector<float>().swap(buffers.VertexX);
  std::vector<float>().swap(buffers.VertexY);
}

}  // namespace orva
