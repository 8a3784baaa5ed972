/*
 * Walks the points once in device pixels and gathers each visible stretch in a Run, whose points
 * lie in the shared vertex buffers and whose length goes to the device parameters on sending. The
 * buffers are sized before the first append and released after the last send.
 */
#include "toolkit/graphics/polyline.h"

#include "base/counted_span.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/segment_clipping.h"
#include "toolkit/graphics/units.h"
#include "toolkit/graphics/vertex_work.h"

#include <cstddef>

namespace orva {

namespace {

// The run of visible points, held in the vertex buffers.
class Run {
 public:
  int length() const { return length_; }

  // There is no bounds test, so the buffers must have the room. YYPolyline needs at most one entry
  // per given point, because a border point stands in for the outside point next to it.
  void append(float x, float y) {
    VertexBuffers& buffers = vertexBuffers();
    buffers.VertexX[static_cast<std::size_t>(length_)] = x;
    buffers.VertexY[static_cast<std::size_t>(length_)] = y;
    ++length_;
  }

  // Sends a run of two points or more to both paths; the run is empty afterwards.
  void send() {
    if (length_ >= 2) {
      deviceParams().count = length_;
      YYDeviceDispatch(kOpPolyline);
      YYHardCopyGate(kOpPolyline);
    }
    length_ = 0;
  }

 private:
  int length_ = 0;
};

void toDevice(float x, float y, int deviceFlag, float& dx, float& dy) {
  if (deviceFlag != 0) {
    dx = x;
    dy = y;
  } else {
    YYUnitsToDevice(x, y, dx, dy);
  }
}

}  // namespace

void YYPolyline(std::span<const float> x, std::span<const float> y, int n, int deviceFlag) {
  n = commonCount(n, x, y);
  if (n < 2) return;
  const auto count = static_cast<std::size_t>(n);
  if (!sizeVertexBuffers(count)) return;
  Run run;
  float previousX = 0.0f;
  float previousY = 0.0f;
  toDevice(x[0], y[0], deviceFlag, previousX, previousY);
  if (YYPointInClip(previousX, previousY)) run.append(previousX, previousY);
  // Points in, in, out, out, in give a run of three ending on the border, one line drawn alone,
  // and a run of two starting on the border.
  for (std::size_t i = 1; i < count; ++i) {
    float currentX = 0.0f;
    float currentY = 0.0f;
    toDevice(x[i], y[i], deviceFlag, currentX, currentY);
    const bool inside = YYPointInClip(currentX, currentY);
    if (run.length() == 0 && !inside) {
      YYLineDrawDevice(previousX, previousY, currentX, currentY);
    } else if (run.length() == 0) {
      float startX = previousX, startY = previousY, endX = currentX, endY = currentY;
      bool visible = false;
      YYClipTest(startX, startY, endX, endY, visible);
      if (visible) {
        run.append(startX, startY);
        // The current point is inside, so clipping matters for the start alone.
        run.append(currentX, currentY);
      }
    } else if (inside) {
      run.append(currentX, currentY);
    } else {
      float startX = previousX, startY = previousY, endX = currentX, endY = currentY;
      bool visible = false;
      YYClipTest(startX, startY, endX, endY, visible);
      if (visible) run.append(endX, endY);
      run.send();
    }
    previousX = currentX;
    previousY = currentY;
  }
  run.send();
  releaseVertexBuffers();
  // The pen takes the point as given, even if it lies outside the clip rectangle.
  if (deviceFlag == 0) IGrPenMove(x[count - 1], y[count - 1]);
}

}  // namespace orva
