/*
 * Draws a rectangle as four lines per destination, choosing the destination of each pass by
 * temporarily changing the graphics state that the line drawing shares.
 */
#include "toolkit/graphics/rect_outline.h"

#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/lines.h"

namespace orva {

void YYRectOutline(float xmin, float ymin, float xmax, float ymax) {
  GraphicsState& s = graphicsState();
  const int screenOn = s.screenOn;
  const int hardcopyOpen = s.hardcopyOpen;
  auto sides = [&](bool eachCornerOnce) {
    const float sx = xmax >= xmin ? 1.0f : -1.0f;
    const float sy = ymax >= ymin ? 1.0f : -1.0f;
    const float step = eachCornerOnce ? 1.0f : 0.0f;
    // With corners (0, 0) and (10, 5) and step 1 the sides start at (1, 0), (10, 1), (9, 5) and
    // (0, 4).
    YYLineDrawDevice(xmin + step * sx, ymin, xmax, ymin);
    YYLineDrawDevice(xmax, ymin + step * sy, xmax, ymax);
    YYLineDrawDevice(xmax - step * sx, ymax, xmin, ymax);
    YYLineDrawDevice(xmin, ymax - step * sy, xmin, ymin);
  };
  if (screenOn != 0) {
    s.hardcopyOpen = 0;
    sides(s.drawMode != 0);
    s.hardcopyOpen = hardcopyOpen;
  }
  if (hardcopyOpen > 0) {
    s.screenOn = 0;
    sides(false);
    s.screenOn = screenOn;
  }
}

}  // namespace orva
