/*
 * Finds the sample nearest a depth by scanning the whole log, and resets the boundary list to a
 * single segment; samples and boundaries are both numbered from 1.
 */
#include "shell/core/well_log_segments.h"

#include <algorithm>
#include <cmath>

namespace orva {

namespace {

// The flat-file reader's capacity, for a log that has no boundary slots.
constexpr int kDefaultBoundaryCapacity = 100;

}  // namespace

int wellLogSampleNearDepth(const WellLogRecord& log, float depth) {
  int found = 0;
  float best = kSegmentDepthReach;
  // Held to the depths present, so a SampleCount of 500 over 300 depths scans 300 and a negative
  // one scans none.
  const int n = std::clamp(log.SampleCount, 0, log.DEPTH.size());
  for (int i = 1; i <= n; ++i) {
    const float distance = std::fabs(depth - log.DEPTH(i));
    if (distance < best) {
      best = distance;
      found = i;
    }
  }
  return found;
}

void clearWellLogSegments(WellLogRecord& log) {
  if (log.SampleCount < 1) return;
  if (log.IBOUND.size() < 2) {
    log.BoundaryCapacity = std::max(log.BoundaryCapacity, kDefaultBoundaryCapacity);
    if (!log.IBOUND.allocate(log.BoundaryCapacity)) return;
  }
  log.BoundaryCount = 2;
  log.IBOUND(1) = 1;
  log.IBOUND(2) = log.SampleCount;
}

}  // namespace orva
