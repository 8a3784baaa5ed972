#pragma once
// Whether a sounding's error bars can weight its misfit. Only the points in use count: a masked
// point is not fitted, so its error bar (often 0, as for a gate of no voltage) does not matter.

#include "data/sounding_record.h"

#include <string>

namespace orva {

// Every error bar of the points in use above 0 (or no values at all): the misfit may be weighted
// by them.
bool errorBarsUsable(const SoundingData& s);

// The points in use whose error bar of some value in use is 0 or less, and the points in use.
struct ErrorBarGaps {
  int points = 0;
  int usedPoints = 0;
  bool anyErrorBar = false;  // some value in use has an error bar above 0
};
ErrorBarGaps errorBarGapsOf(const SoundingData& s);

// What an import tells when a sounding carries error bars but some points in use have none, so
// that Use Error Bars stays off: the sounding's name, how many of its points in use, and why.
// Empty when every point in use has its error bar, or none has any (a sounding without errors).
std::string errorBarGapNote(const SoundingData& s);

}  // namespace orva
