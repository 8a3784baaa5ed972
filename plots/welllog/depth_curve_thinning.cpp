/*
 * Walks the samples once, gathering neighbours whose paper depth falls in the same band into a
 * BandRun, and writes out at most four of them when the run ends: at a change of band, at a sample
 * that cannot be drawn, or after the last sample. Values and depths are appended together, so they
 * stay paired.
 */
#include "plots/welllog/depth_curve_thinning.h"

#include "base/no_value.h"
#include "util/penplot/frame_transforms.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orva {
namespace {

// The samples of one run of a band: first, leftmost, rightmost and last.
struct BandRun {
  std::size_t first = 0;
  std::size_t last = 0;
  std::size_t left = 0;
  std::size_t right = 0;
  float leftX = 0.0f;
  float rightX = 0.0f;
};

bool drawablePoint(float value, float depth) {
  return std::isfinite(value) && std::isfinite(depth) && !isDummy(value) && !isDummy(depth);
}

}  // namespace

ThinnedCurve thinDepthCurve(std::span<const float> values, std::span<const float> depths, int n, const PlotFrame& frame) {
  const std::size_t count = std::min({static_cast<std::size_t>(std::max(n, 0)), values.size(), depths.size()});
  ThinnedCurve thinned;
  auto keep = [&](std::size_t i) {
    thinned.values.push_back(values[i]);
    thinned.depths.push_back(depths[i]);
  };
  bool inRun = false;
  double runBand = 0.0;
  BandRun run;
  auto endRun = [&] {
    if (!inRun) return;
    std::array<std::size_t, 4> kept = {run.first, run.left, run.right, run.last};
    // The leftmost sample may come after the rightmost, and unique drops only neighbouring
    // repeats, hence the sort: first 4, left 9, right 6, last 9 becomes 4, 6, 9.
    std::sort(kept.begin(), kept.end());
    const auto end = std::unique(kept.begin(), kept.end());
    for (auto k = kept.begin(); k != end; ++k) keep(*k);
    inRun = false;
  };
  for (std::size_t i = 0; i < count; ++i) {
    const float x = DataToPaperX(values[i], frame);
    const float y = DataToPaperY(depths[i], frame);
    if (!drawablePoint(values[i], depths[i]) || !std::isfinite(x) || !std::isfinite(y)) {
      // The open run is written out before this sample, or the output would lose the order of the
      // data.
      endRun();
      keep(i);
      continue;
    }
    // Floor, not truncation, keeps the bands equally wide across 0: -0.004 in falls in band -1 and
    // 0.004 in falls in band 0.
    const double band = std::floor(static_cast<double>(y) / static_cast<double>(kThinningBand));
    if (inRun && band == runBand) {
      run.last = i;
      if (x < run.leftX) {
        run.left = i;
        run.leftX = x;
      }
      if (x > run.rightX) {
        run.right = i;
        run.rightX = x;
      }
      continue;
    }
    endRun();
    inRun = true;
    runBand = band;
    run = {i, i, i, i, x, x};
  }
  endRun();
  return thinned;
}

}  // namespace orva
