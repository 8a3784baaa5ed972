#pragma once
// Widening a running range by single values. A value that is not a number changes nothing.

#include <cmath>
#include <span>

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

// A model's values by magnitude: every one that is a finite number other than 0, however small or
// large. (The data's ranges leave out magnitudes beyond 1e-15 and 1e15, AbsRange; a fit may drive a
// resistivity far beyond them, and its plot shows it where it lies.)
inline void takeInModelMagnitudes(std::span<const float> values, float& min, float& max) {
  for (const float v : values) {
    if (v != 0.0f && std::isfinite(v)) takeIn(std::fabs(v), min, max);
  }
}

}  // namespace orva
