#include "util/penplot/window_units.h"

#include "util/penplot/pen_plotter.h"

namespace orva {

float windowToPageX(int ix) { return static_cast<float>(ix) * kPageWidth / static_cast<float>(kWindowUnits); }

float windowToPageY(int iy) {
  return static_cast<float>(kWindowUnits - iy) * kPageHeight / static_cast<float>(kWindowUnits);
}

}  // namespace orva
