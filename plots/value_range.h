#pragma once
// Widening a running range by single values. A value that is not a number changes nothing.

namespace orva {

inline void lowerTo(float value, float& min) {
  if (value < min) min = value;
}

inline void raiseTo(float value, float& max) {
  if (value > max) max = value;
}

inline void takeIn(float value, float& min, float& max) {
  lowerTo(value, min);
  raiseTo(value, max);
}

}  // namespace orva
