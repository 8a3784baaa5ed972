/*
 * Holds sweep counts and sweep ends to what is stored, so that a stored end of 60 in a sounding of
 * 50 points gives 50.
 */
#include "plots/sounding_sweeps.h"

#include <algorithm>

namespace orva {
namespace {

bool hasSweeps(const SoundingData& s) { return s.NumSweeps >= 1 && s.NSET.extent(1) >= 1; }

}  // namespace

int sweepCount(const SoundingData& s) { return hasSweeps(s) ? std::min(s.NumSweeps, s.NSET.extent(1)) : 1; }

int sweepEnd(const SoundingData& s, int j) {
  if (j < 1) return 0;
  const int points = std::max(s.NumPoints, 0);
  if (!hasSweeps(s)) return points;
  return std::clamp(s.NSET(std::min(j, sweepCount(s))), 0, points);
}

}  // namespace orva
