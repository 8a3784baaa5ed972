#include "plots/welllog/well_log_readout.h"

#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

// Frames of a well-log window: depth 0..50 downwards from page y 7 in (0.1 in per unit) in all
// three; resistivity 0..1000 from page x 1 (0.005 in per ohm-m); conductance 0..10 from page x 7
// (0.2 in per siemens); resistance 0..1000 from page x 7 (0.002 in per ohm).
WellLogFrames windowFrames() {
  WellLogFrames frames{};
  const float origins[3] = {1.0f, 7.0f, 7.0f};
  const float scales[3] = {0.005f, 0.2f, 0.002f};
  const float steps[3] = {100.0f, 1.0f, 100.0f};
  for (std::size_t k = 0; k < 3; ++k) {
    PlotFrame& f = frames[k];
    f.XOrigin = origins[k];
    f.XScale = scales[k];
    f.XStep = steps[k];
    f.XDivisions = 10;
    f.YOrigin = 7.0f;
    f.YScale = -0.1f;
    f.YStep = 10.0f;
    f.YDivisions = 5;
  }
  return frames;
}

struct ReadoutRow {
  std::string name;
  float x;
  float y;
  bool thirdAxis;
  std::string part1;
  std::string part2;
  std::string part3;
};

class WellLogReadout : public ::testing::TestWithParam<ReadoutRow> {};

TEST_P(WellLogReadout, ShowsTheValuesUnderThePointer) {
  const ReadoutRow& row = GetParam();
  const auto texts = wellLogReadoutTexts(row.x, row.y, windowFrames(), row.thirdAxis);
  EXPECT_EQ(texts[0], row.part1);
  EXPECT_EQ(texts[1], row.part2);
  EXPECT_EQ(texts[2], row.part3);
}

INSTANTIATE_TEST_SUITE_P(
    WellLogWindow, WellLogReadout,
    ::testing::Values(ReadoutRow{"InTheResistivityFrame", 1.5f, 5.75f, true, "12.50m", "100.000 O-m", ""},
                      ReadoutRow{"InTheConductanceFrameWithTheThirdAxis", 8.0f, 5.75f, true, "12.5 m", "5.00 S",
                                 "500.00 Ohm"},
                      ReadoutRow{"InTheConductanceFrameWithoutIt", 8.0f, 5.75f, false, "12.5 m", "5.00 S", ""},
                      ReadoutRow{"OutsideBothFrames", 9.5f, 5.75f, true, "", "", ""}),
    testing_support::rowName<ReadoutRow>);

}  // namespace
}  // namespace orva
