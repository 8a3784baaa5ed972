// The land TEM solver late in the decay over a resistive first layer, under linear turn-off ramps,
// and a gate's value against the other gates of its sounding.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "forward/calc_tem.h"
#include "tests/forward/late_decay_reference.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::LateDecayReference;

SoundingRecord referenceSounding(const LateDecayReference& row) {
  const bool ramp = row.ramp > 0.0f;
  SoundingRecord s = testing_support::makeTemSounding(
      {row.coincident ? kCoincidentLoopTEM : kCentralLoopTEM,
       ramp ? testing_support::lateDecayRampGates() : testing_support::lateDecayStepGates(), row.rho, row.thickness,
       row.side});
  if (row.coincident) s.DataUnit.assign("(uV/Amp)");
  s.RAMP(1) = row.ramp;
  return s;
}

std::string rowName(const LateDecayReference& row) {
  return std::string(row.coincident ? "coincident " : "central ") + std::to_string(static_cast<int>(row.side)) +
         " m, " + std::string(row.model) + ", ramp " + std::to_string(static_cast<int>(row.ramp)) + " us";
}

// The solver's value at every gate over the reference's (the solver's coincident factor 2.5132 sqrt(pi)
// stands for 0.8 pi sqrt(pi): its values are 2.9e-5 low, which the ratio leaves out).
std::vector<double> ratiosToTheReference(const LateDecayReference& row, std::vector<float>& gates) {
  constexpr double kCoincidentFactorShare = 2.5132 / (0.8 * std::numbers::pi);
  const testing_support::CollectingContext context;
  SoundingRecord s = referenceSounding(row);
  CalcTEM(s, context);
  const double share = row.coincident ? kCoincidentFactorShare : 1.0;
  std::vector<double> ratios;
  gates.clear();
  for (int i = 1; i <= s.NumPoints; ++i) {
    gates.push_back(s.TIME(i, 1));
    ratios.push_back(double{s.SVOLT(i, 1)} / (share * row.response[static_cast<std::size_t>(i - 1)]));
  }
  return ratios;
}

// Over first layers of 1e3 to 1e5 ohm-m on conductors, and earths falling smoothly from thousands of
// ohm-m to a few, the late decay is the conductors' and lasts: the step response's transform read no
// frequency below a fixed 1e-7 of the first layer's (a tenth of the frequency of 1e6 of its diffusion
// times), which left 7 % at 100 ms under a 100 m loop on 1e5 ohm-m over 10 ohm-m and a value of the
// wrong sign at 0.56 s. Against empymod (late_decay_reference.h), central and coincident loops, from
// 10 us to 1 s: within 1e-3 up to 100 ms, within 1 % (so of the right sign) to 1 s.
TEST(LandTemLateDecay, ResistiveFirstLayersAgreeWithAnIndependentModellerToOneSecond) {
  constexpr double kUpTo100Ms = 1e-3;
  constexpr double kTo1S = 1e-2;
  for (const LateDecayReference& row : testing_support::lateDecayReferences()) {
    if (row.ramp > 0.0f) continue;
    SCOPED_TRACE(rowName(row));
    std::vector<float> gates;
    const std::vector<double> ratios = ratiosToTheReference(row, gates);
    for (std::size_t i = 0; i < gates.size(); ++i) {
      SCOPED_TRACE(gates[i]);
      EXPECT_NEAR(ratios[i], 1.0, gates[i] <= 100.0f ? kUpTo100Ms : kTo1S);
    }
  }
}

// The mean of the step response over a linear ramp after each gate time, on ramps of 50 us to 1 ms
// (late_decay_reference.h): the trapezoidal rule on 20 geometric steps of the splined response had
// left 1.6e-3 at 0.1 ms and 5.8e-3 at 18 us under a 100 us ramp.
TEST(LandTemLateDecay, RampAveragesAgreeWithAnIndependentModeller) {
  constexpr double kFrom10Us = 3e-3;
  constexpr double kFrom100Us = 1e-3;
  for (const LateDecayReference& row : testing_support::lateDecayReferences()) {
    if (row.ramp == 0.0f) continue;
    SCOPED_TRACE(rowName(row));
    std::vector<float> gates;
    const std::vector<double> ratios = ratiosToTheReference(row, gates);
    for (std::size_t i = 0; i < gates.size(); ++i) {
      SCOPED_TRACE(gates[i]);
      EXPECT_NEAR(ratios[i], 1.0, gates[i] >= 0.1f ? kFrom100Us : kFrom10Us);
    }
  }
}

// A gate's value is the earth's and the gate's: the same gates computed in soundings that start at
// 1 us, 10 us or 0.1 ms agree within 1e-5 (the Hankel transforms' tolerance had been relaxed by the
// first gate's time: 5.6e-4 on 1 ohm-m 1 m over 1e5 ohm-m).
TEST(LandTemLateDecay, AGatesValueDoesNotDependOnTheGatesBeforeIt) {
  struct Earth {
    std::string_view name;
    bool coincident;
    std::vector<float> rho, thickness;
    float side;
  };
  const Earth earths[] = {
      {"1 ohm-m 1 m over 1e5 ohm-m", false, {1.0f, 1e5f}, {1.0f}, 100.0f},
      {"1 ohm-m 1 m over 1e5 ohm-m", true, {1.0f, 1e5f}, {1.0f}, 100.0f},
      {"10 ohm-m 2 m over 1000 ohm-m", false, {10.0f, 1000.0f}, {2.0f}, 40.0f},
      {"1e5 ohm-m 50 m over 10 ohm-m", true, {1e5f, 10.0f}, {50.0f}, 100.0f},
      {"30, 300, 3000 ohm-m", false, {30.0f, 300.0f, 3000.0f}, {20.0f, 60.0f}, 100.0f},
  };
  constexpr double kSameValue = 1e-5;
  const std::vector<float> all = testing_support::logGates(1e-3, 10.0, 25);  // 1 us to 10 ms, 6 a decade
  const testing_support::CollectingContext context;
  for (const Earth& earth : earths) {
    SCOPED_TRACE(std::string(earth.coincident ? "coincident, " : "central, ") + std::string(earth.name));
    auto fromGate = [&](std::size_t first) {
      SoundingRecord s = testing_support::makeTemSounding({earth.coincident ? kCoincidentLoopTEM : kCentralLoopTEM,
                                                           std::vector<float>(all.begin() + static_cast<long>(first), all.end()),
                                                           earth.rho, earth.thickness, earth.side});
      CalcTEM(s, context);
      return s;
    };
    const SoundingRecord whole = fromGate(0);
    for (const std::size_t first : {std::size_t{6}, std::size_t{12}}) {
      const SoundingRecord part = fromGate(first);
      for (int i = 1; i <= part.NumPoints; ++i) {
        SCOPED_TRACE(part.TIME(i, 1));
        const double same = whole.SVOLT(i + static_cast<int>(first), 1);
        EXPECT_NEAR(double{part.SVOLT(i, 1)} / same, 1.0, kSameValue);
      }
    }
  }
}

}  // namespace
}  // namespace orva
