/*
 * Draws lines by placing their two ends in the shared device parameters, clipping them there and
 * passing the rest to the active outputs. User-unit lines are converted on the way in, device
 * lines are stored as given, and both end in the same sending helper. The pen lives in the
 * graphics state and is changed only by the pen and IGr line calls, not by the YY ones.
 */
#include "toolkit/graphics/lines.h"

#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/segment_clipping.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/units.h"

namespace orva {

namespace {

// Clips the line held in DeviceParams x/y 0 and 1 and sends what is left of it.
void sendClippedLine() {
  DeviceParams& params = deviceParams();
  bool visible = false;
  YYClipTest(params.x[0], params.y[0], params.x[1], params.y[1], visible);
  if (!visible) return;
  const GraphicsState& state = graphicsState();
  // The integer ends are written only for the screen; with hardcopy alone, ix and iy keep what an
  // earlier call left.
  if (state.screenOn >= 1) {
    for (int end = 0; end < 2; ++end) {
      params.ix[end] = truncToInt(params.x[end]);
      params.iy[end] = truncToInt(params.y[end]);
    }
    YYDeviceDispatch(kOpLine);
  }
  if (state.hardcopyOpen >= 1) YYHardCopyGate(kOpLine);
}


}  // namespace

void IGrPenMove(float x, float y) {
  graphicsState().penX = x;
  graphicsState().penY = y;
}

void IGrPenMoveRel(float dx, float dy) { IGrPenMove(graphicsState().penX + dx, graphicsState().penY + dy); }

void IGrPenDraw(float x, float y) {
  // The line must go out before the pen moves, because the old pen position is its start.
  YYLineDraw(graphicsState().penX, graphicsState().penY, x, y);
  IGrPenMove(x, y);
}

void IGrPenDrawRel(float dx, float dy) { IGrPenDraw(graphicsState().penX + dx, graphicsState().penY + dy); }

void IGrLineDraw(float x1, float y1, float x2, float y2) {
  YYLineDraw(x1, y1, x2, y2);
  IGrPenMove(x2, y2);
}

void IGrLineDrawRel(float x, float y, float dx, float dy) { IGrLineDraw(x, y, x + dx, y + dy); }

void YYLineDraw(float x1, float y1, float x2, float y2) {
  DeviceParams& params = deviceParams();
  // This overwrites the shared parameters, so a caller cannot keep values of its own in these
  // slots across a line.
  YYUnitsToDevice(x1, y1, params.x[0], params.y[0]);
  YYUnitsToDevice(x2, y2, params.x[1], params.y[1]);
  sendClippedLine();
}

void YYLineDrawDevice(float x1, float y1, float x2, float y2) {
  DeviceParams& params = deviceParams();
  params.x[0] = x1;
  params.y[0] = y1;
  params.x[1] = x2;
  params.y[1] = y2;
  sendClippedLine();
}

}  // namespace orva
