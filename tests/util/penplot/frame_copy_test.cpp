// Whole frames copied onto linear axes (CopyPlotFrames).

#include "util/penplot/frame_copy.h"
#include "util/penplot/frame_transforms.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace orva {
namespace {

// Plots the logarithm of a value on each copy and the value itself on the source, expecting the
// same place.
TEST(CopyPlotFrames, ALogarithmicAxisBecomesTheLinearAxisOfItsDecimalLogarithms) {
  std::array<PlotFrame, 2> source{};
  PlotFrame& logX = source[0];
  logX.XOrigin = 1.0f;
  logX.XInchesPerUnit = 2.0f;
  logX.XDivisions = 4;
  logX.XDecadeOrMinor = -1;  // 10^-1 over four decades
  logX.XLogarithmic = kTrue;
  logX.YInchesPerUnit = 1.0f;
  logX.YDivisions = 5;
  logX.YStart = 10.0f;
  logX.YStep = 2.0f;
  logX.YDecadeOrMinor = 5;
  // Run before the frame is duplicated, so that source[1] gets the derived scales too.
  SetPlotScales(logX);
  source[1] = logX;
  source[1].XOrigin = 3.0f;

  std::array<PlotFrame, 3> copies{};
  copies[2].XOrigin = 99.0f;
  // The count 5 exceeds both arrays; the 99 shows whether the third copy is written.
  CopyPlotFrames(copies, source, 5);

  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const PlotFrame& copy = copies[static_cast<std::size_t>(i)];
    EXPECT_FALSE(isTrue(copy.XLogarithmic));
    EXPECT_EQ(copy.XStart, -1.0f);
    EXPECT_EQ(copy.XStep, 1.0f);
    EXPECT_EQ(copy.XDivisions, 4);
    EXPECT_EQ(copy.XOrigin, source[static_cast<std::size_t>(i)].XOrigin);
    for (const float value : {0.1f, 3.0f, 1000.0f}) {
      // Both positions are relative to the frame's origin, so source[0] serves for either copy:
      // 1000 lies at (3 + 1) * 2 = 8 inches.
      EXPECT_NEAR(DataToPaperX(std::log10(value), copy), DataToPaperX(value, source[0]), 1e-5f)
          << "the logarithm plots where the value did";
    }
    EXPECT_EQ(copy.YStart, 10.0f) << "a linear axis is copied as it is";
    // 1 inch a division over a step of 2 units.
    EXPECT_EQ(copy.YScale, 0.5f);
  }
  EXPECT_EQ(copies[2].XOrigin, 99.0f) << "only as many frames as the source holds";
}

}  // namespace
}  // namespace orva
