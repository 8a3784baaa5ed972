#pragma once
// NiceScale's four axis words for a range, as one value for tests to compare.

#include "util/penplot/axis_scales.h"

namespace orva::testing_support {

struct Scale {
  float start = 0.0f;
  float step = 0.0f;
  int count = 0;
  int minor = 0;
};

inline Scale niceScaleOf(float lo, float hi) {
  Scale s;
  NiceScale(lo, hi, s.start, s.step, s.count, s.minor);
  return s;
}

}  // namespace orva::testing_support
