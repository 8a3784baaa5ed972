#include "data/error_bars.h"

namespace orva {

bool errorBarsUsable(const SoundingData& s) {
  if (s.NumPoints <= 0 || s.NumComponents <= 0) return true;
  for (int c = 1; c <= s.NumComponents; ++c) {
    for (int j = 1; j <= s.NumPoints; ++j) {
      if (!(s.UVOLTS(j, c) > 0.0f)) return false;
    }
  }
  return true;
}

}  // namespace orva
