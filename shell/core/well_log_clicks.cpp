#include "shell/core/well_log_clicks.h"

#include "util/penplot/frame_transforms.h"

#include <algorithm>
#include <cmath>

namespace orva {

namespace {

float depthDistance(const WellLogRecord& log, int sample, const PlotFrame& frame, float pageY) {
  return std::fabs(frame.YOrigin + DataToPaperY(log.DEPTH(sample), frame) - pageY);
}

int samplesInUse(const WellLogRecord& log) { return std::clamp(log.SampleCount, 0, log.DEPTH.size()); }

int boundariesInUse(const WellLogRecord& log) { return std::clamp(log.BoundaryCount, 0, log.IBOUND.size()); }

}  // namespace

int nearestWellLogSample(const WellLogRecord& log, const PlotFrame& frame, float pageY) {
  int found = 0;
  float best = kWellLogPickDistance;
  for (int k = 1; k <= samplesInUse(log); ++k) {
    const float distance = depthDistance(log, k, frame, pageY);
    if (distance < best) {
      best = distance;
      found = k;
    }
  }
  return found;
}

bool insertWellLogBoundary(WellLogRecord& log, int k) {
  const int count = boundariesInUse(log);
  if (k < 1 || count < 2 || count >= std::min(log.BoundaryCapacity, log.IBOUND.size())) return false;
  for (int j = count; j >= 2; --j) {
    if (log.IBOUND(j - 1) < k && k < log.IBOUND(j)) {
      for (int i = count; i >= j; --i) log.IBOUND(i + 1) = log.IBOUND(i);
      log.IBOUND(j) = k;
      log.BoundaryCount = count + 1;
      return true;
    }
  }
  return false;
}

bool removeWellLogBoundary(WellLogRecord& log, const PlotFrame& frame, float pageY) {
  const int count = boundariesInUse(log);
  int found = 0;
  float best = kWellLogPickDistance;
  for (int j = 2; j <= count - 1; ++j) {
    const int sample = log.IBOUND(j);
    if (sample < 1 || sample > samplesInUse(log)) continue;
    const float distance = depthDistance(log, sample, frame, pageY);
    if (distance < best) {
      best = distance;
      found = j;
    }
  }
  if (found == 0) return false;
  for (int j = found; j < count; ++j) log.IBOUND(j) = log.IBOUND(j + 1);
  log.BoundaryCount = count - 1;
  return true;
}

}  // namespace orva
