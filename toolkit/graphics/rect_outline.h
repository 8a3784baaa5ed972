#pragma once
// The outline of a rectangle in device units, as the fills and the presentation graphics draw it.

namespace orva {

// The four sides (x1, y1)-(x2, y1)-(x2, y2)-(x1, y2)-(x1, y1) as clipped lines, first for the
// screen (while it is on), then for an open hardcopy, the other side switched off meanwhile; on the
// screen in a drawing mode other than copy each side starts one pixel past its corner (towards the
// next corner), so that each corner is drawn once.
void YYRectOutline(float xmin, float ymin, float xmax, float ymax);

}  // namespace orva
