#pragma once
// Stand-in for the rectangle outline of the presentation-graphics helpers until they exist, with
// the behaviour the rectangle fill relies on. The helpers replace this file and
// fill_helpers_standin.cpp.

namespace orva {

// The four sides of a device rectangle as clipped lines, first for the screen, then the hardcopy;
// in a drawing mode other than copy each corner is drawn once.
void YYRectOutline(float xmin, float ymin, float xmax, float ymax);

}  // namespace orva
