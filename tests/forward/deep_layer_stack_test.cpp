// The land TEM solver over stacks of 500 and 1000 layers (as the smooth model and its unattended run
// make them): a few layers, each split into hundreds of equal ones, are the same earth, so every
// source gives the few layers' decay.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "forward/calc_tem.h"
#include "tests/forward/system_response_convolution.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::makeTemSounding;

struct StackedEarth {
  std::string name;
  std::vector<float> rho;        // ohm-m
  std::vector<float> thickness;  // m
};

// The earth with layer i split into parts[i] equal layers (the basement stays one).
StackedEarth split(const StackedEarth& few, const std::vector<int>& parts) {
  StackedEarth deep{few.name, {}, {}};
  for (std::size_t i = 0; i < few.thickness.size(); ++i) {
    for (int k = 0; k < parts[i]; ++k) {
      deep.rho.push_back(few.rho[i]);
      deep.thickness.push_back(few.thickness[i] / static_cast<float>(parts[i]));
    }
  }
  deep.rho.push_back(few.rho.back());
  return deep;
}

// A source and its waveform, given the earth.
struct Source {
  std::string name;
  std::function<SoundingRecord(const StackedEarth&)> sounding;
  bool positive;  // a loop around its receiver: the decay keeps one sign
};

const std::vector<float>& gates() {
  static const std::vector<float> list = testing_support::logGates(1e-3, 20.0, 22);  // 1 us to 20 ms
  return list;
}

SoundingRecord loop(std::string_view type, const StackedEarth& earth, float rampUs) {
  SoundingRecord s = makeTemSounding({type, gates(), earth.rho, earth.thickness, 50.0f});
  if (type == kCoincidentLoopTEM) s.DataUnit.assign("(uV/Amp)");
  s.RAMP(1) = rampUs;
  return s;
}

std::vector<Source> sources() {
  return {
      {"central loop", [](const StackedEarth& e) { return loop(kCentralLoopTEM, e, 0.0f); }, true},
      {"central loop, 100 us ramp", [](const StackedEarth& e) { return loop(kCentralLoopTEM, e, 100.0f); }, true},
      {"central loop, system response",
       [](const StackedEarth& e) {
         SoundingRecord s = loop(kCentralLoopTEM, e, 0.0f);
         testing_support::giveResponse(s, testing_support::riseAndDecayWaveform());
         return s;
       },
       true},
      {"coincident loop", [](const StackedEarth& e) { return loop(kCoincidentLoopTEM, e, 0.0f); }, true},
      {"coincident loop, 100 us ramp", [](const StackedEarth& e) { return loop(kCoincidentLoopTEM, e, 100.0f); }, true},
      {"fixed loop, receiver off its centre",
       [](const StackedEarth& e) { return makeTemSounding({kFixedLoopTEM, gates(), e.rho, e.thickness, 200.0f, 30.0f, -20.0f}); },
       false},
      {"grounded wire",
       [](const StackedEarth& e) {
         SoundingRecord s = makeTemSounding({kGroundedWireTEM, gates(), e.rho, e.thickness, 500.0f, 300.0f, 200.0f});
         s.TxEasting1 = -250.0f, s.TxEasting2 = 250.0f;
         return s;
       },
       false},
      {"segmented wire, an open path of three sides",
       [](const StackedEarth& e) {
         SoundingRecord s = makeTemSounding({kSegmentedWireTEM, gates(), e.rho, e.thickness});
         const float corners[4][2] = {{-150, -100}, {-150, 100}, {150, 100}, {150, -100}};
         s.NumCorners = 4;
         s.ClosedSource = kFalse;
         s.ECORNER.allocate(4);
         s.NCORNER.allocate(4);
         for (int c = 1; c <= 4; ++c) s.ECORNER(c) = corners[c - 1][0], s.NCORNER(c) = corners[c - 1][1];
         s.Easting = 20.0f, s.Northing = -60.0f;
         return s;
       },
       false},
  };
}

// Each source over 500 layers (three layers split into 200, 299 and the basement) and 1000 layers
// (400, 599): every gate finite, within 1e-3 of the three layers' decay (itself checked against
// empymod elsewhere), and positive for the loops around their receivers. The layer recursion had
// left its last pair N, M out of range on such stacks: not-a-numbers at every gate.
TEST(LandTemDeepStacks, FiveHundredAndAThousandLayersGiveTheDecayOfTheFewTheySplit) {
  constexpr double kSameDecay = 1e-3;
  const StackedEarth earths[] = {{"100, 10, 1000 ohm-m over 30 and 60 m", {100.0f, 10.0f, 1000.0f}, {30.0f, 60.0f}},
                          {"30, 300, 3 ohm-m over 20 and 100 m", {30.0f, 300.0f, 3.0f}, {20.0f, 100.0f}}};
  const std::vector<int> parts[] = {{200, 299}, {400, 599}};
  const testing_support::CollectingContext context;
  for (std::size_t e = 0; e < std::size(earths); ++e) {
    const StackedEarth deep = split(earths[e], parts[e]);
    for (const Source& source : sources()) {
      SCOPED_TRACE(source.name + ", " + earths[e].name + ", " + std::to_string(deep.rho.size()) + " layers");
      SoundingRecord few = source.sounding(earths[e]);
      SoundingRecord many = source.sounding(deep);
      CalcTEM(few, context);
      CalcTEM(many, context);
      ASSERT_TRUE(isTrue(many.ResponseValid));
      for (int i = 1; i <= many.NumPoints; ++i) {
        SCOPED_TRACE(std::to_string(many.TIME(i, 1)) + " ms");
        const double expected = few.SVOLT(i, 1);
        const double value = many.SVOLT(i, 1);
        ASSERT_TRUE(std::isfinite(value));
        EXPECT_NEAR(value, expected, kSameDecay * std::abs(expected));
        if (source.positive) {
          EXPECT_GT(value, 0.0);
        }
      }
    }
  }
}

}  // namespace
}  // namespace orva
