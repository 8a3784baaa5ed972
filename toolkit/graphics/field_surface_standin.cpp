/*
 * Reports every requested field as absent: identifier -1, size zero.
 */
#include "toolkit/graphics/field_surface_standin.h"

namespace orva {

void YYFieldSurface(int& identifier, int& width, int& height) {
  identifier = -1;
  width = height = 0;
}

}  // namespace orva
