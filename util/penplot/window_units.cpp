#include "util/penplot/window_units.h"

#include "util/penplot/pen_plotter.h"

namespace orva {

float windowToPageX(int ix) { return static_cast<float>(ix) * kPageWidth / static_cast<float>(kWindowUnits); }

float windowToPageY(int iy) {
  // The difference taken in reals: a position from a broken event may be any integer.
  return (static_cast<float>(kWindowUnits) - static_cast<float>(iy)) * kPageHeight / static_cast<float>(kWindowUnits);
}

}  // namespace orva
