// Thinning a curve against depth for drawing: dense samples keep each band's first, last,
// leftmost and rightmost sample in order; sparse ones are kept whole; samples that are no number or
// no value are kept where they are.

#include "plots/welllog/depth_curve_thinning.h"

#include "util/penplot/frame_transforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace orva {
namespace {

// Depth 0..60 m down 6 in (0.1 in per metre, a band is 0.05 m); values 0..100 over 4 in.
PlotFrame depthFrame() {
  PlotFrame f;
  f.XStart = 0.0f;
  f.XStep = 25.0f;
  f.XDivisions = 4;
  f.XInchesPerUnit = 1.0f;
  f.YStart = 0.0f;
  f.YStep = 10.0f;
  f.YDivisions = 6;
  f.YInchesPerUnit = -1.0f;
  SetPlotScales(f);
  return f;
}

TEST(DepthCurveThinning, DenseSamplesKeepTheRangeOfEachBandInTheirOrder) {
  const PlotFrame frame = depthFrame();
  std::vector<float> depths;
  std::vector<float> values;
  for (int i = 0; i < 10000; ++i) {  // 1 mm apart: 50 samples to a band
    depths.push_back(0.001f * static_cast<float>(i) + 0.0005f);
    values.push_back(50.0f + 40.0f * std::sin(0.37f * static_cast<float>(i)) + (i == 4321 ? 60.0f : 0.0f));
  }
  const ThinnedCurve thinned = thinDepthCurve(values, depths, static_cast<int>(values.size()), frame);
  EXPECT_LE(thinned.values.size(), 4u * 200u);
  EXPECT_GE(thinned.values.size(), 2u * 200u);
  EXPECT_EQ(thinned.depths.front(), depths.front());
  EXPECT_EQ(thinned.depths.back(), depths.back());
  EXPECT_TRUE(std::is_sorted(thinned.depths.begin(), thinned.depths.end())) << "in their order";
  // Each band's least and greatest value are kept.
  auto bandOf = [&](float depth) { return static_cast<int>(std::floor(DataToPaperY(depth, frame) / kThinningBand)); };
  std::map<int, std::pair<float, float>> whole;
  std::map<int, std::pair<float, float>> kept;
  auto widen = [](std::map<int, std::pair<float, float>>& ranges, int band, float v) {
    auto [it, fresh] = ranges.try_emplace(band, v, v);
    if (!fresh) it->second = {std::min(it->second.first, v), std::max(it->second.second, v)};
  };
  for (std::size_t i = 0; i < values.size(); ++i) widen(whole, bandOf(depths[i]), values[i]);
  for (std::size_t i = 0; i < thinned.values.size(); ++i) widen(kept, bandOf(thinned.depths[i]), thinned.values[i]);
  EXPECT_EQ(kept, whole);
  EXPECT_NE(std::find(thinned.values.begin(), thinned.values.end(), values[4321]), thinned.values.end())
      << "the spike";
}

TEST(DepthCurveThinning, SparseSamplesAndSamplesThatAreNoNumbersAreKeptWhereTheyAre) {
  const PlotFrame frame = depthFrame();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> depths = {0.0f, 1.011f, 1.012f, 1.013f, 1.014f, 2.0f, 3.011f, 3.012f, 3.013f};
  const std::vector<float> values = {10.0f, 20.0f, 21.0f, nan, 22.0f, 1e20f, 30.0f, 31.0f, 32.0f};
  const ThinnedCurve thinned = thinDepthCurve(values, depths, 99, frame);
  // 1.011 .. 1.014 lie in one band, broken by the NaN; of 3.011 .. 3.013, in one band, the middle
  // one is neither first, last, leftmost nor rightmost.
  const std::vector<float> wantDepths = {0.0f, 1.011f, 1.012f, 1.013f, 1.014f, 2.0f, 3.011f, 3.013f};
  ASSERT_EQ(thinned.depths, wantDepths);
  EXPECT_TRUE(std::isnan(thinned.values[3]));
  EXPECT_EQ(thinned.values[5], 1e20f);
  EXPECT_EQ(thinned.values.back(), 32.0f);
}

}  // namespace
}  // namespace orva
