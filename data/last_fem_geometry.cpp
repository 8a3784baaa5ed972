/*
 * Hands out one shared geometry by reference, so changes persist.
 */
#include "data/last_fem_geometry.h"

namespace orva {

LastFemGeometry& lastFemGeometry() {
  static LastFemGeometry geometry;
  return geometry;
}

}  // namespace orva
