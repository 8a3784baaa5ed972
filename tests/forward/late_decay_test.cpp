// The land TEM solver late in the decay over a resistive first layer, under linear turn-off ramps,
// and a gate's value against the other gates of its sounding, before and after it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "forward/calc_tem.h"
#include "tests/forward/late_decay_reference.h"
#include "tests/forward/layered_decay_reference.h"
#include "tests/forward/reference_decay.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::LateDecayReference;

std::vector<float> gatesOf(const LateDecayReference& row) {
  return row.ramp > 0.0f ? testing_support::lateDecayRampGates() : testing_support::lateDecayStepGates();
}

std::vector<double> ratiosToTheReference(const LateDecayReference& row, std::vector<float>& gates) {
  gates = gatesOf(row);
  return testing_support::ratiosToTheReference(row, gates, row.response);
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
    SCOPED_TRACE(testing_support::referenceRowName(row));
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
    SCOPED_TRACE(testing_support::referenceRowName(row));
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

// A gate's value is the earth's and the gate's, whatever gates come after it: on every earth of the
// reference tables (late_decay_reference.h, layered_decay_reference.h: thin conductors on 1e4 and
// 1e5 ohm-m, resistive first layers, deep stacks, ramps), the same gates computed in soundings that
// end three, six or more gates earlier agree within 1e-4. The step response's grid had ended at 1.3
// times the last gate, its last samples placed by that end and refined from one side, which moved
// the latest gates by up to 4.4e-3 (a 40 m loop on 2 ohm-m 0.5 m over 1e5 ohm-m).
template <class Row>
void expectTheSameValuesWithoutTheLaterGates(const Row& row, const std::vector<float>& gates) {
  constexpr double kSameValue = 1e-4;
  constexpr std::size_t kFewest = 4;
  const testing_support::CollectingContext context;
  SCOPED_TRACE(testing_support::referenceRowName(row));
  SoundingRecord whole = testing_support::referenceDecaySounding(row, gates);
  CalcTEM(whole, context);
  for (std::size_t end = gates.size() - 3; end >= kFewest; end = end * 2 / 3) {
    SoundingRecord part = testing_support::referenceDecaySounding(row, std::vector<float>(gates.begin(), gates.begin() + static_cast<long>(end)));
    CalcTEM(part, context);
    for (int i = 1; i <= part.NumPoints; ++i) {
      SCOPED_TRACE(std::to_string(end) + " gates, at " + std::to_string(part.TIME(i, 1)) + " ms");
      EXPECT_NEAR(double{part.SVOLT(i, 1)} / double{whole.SVOLT(i, 1)}, 1.0, kSameValue);
    }
  }
}

TEST(LandTemLateDecay, AGatesValueDoesNotDependOnTheGatesAfterIt) {
  for (const LateDecayReference& row : testing_support::lateDecayReferences()) {
    expectTheSameValuesWithoutTheLaterGates(row, gatesOf(row));
  }
  for (const testing_support::LayeredDecayReference& row : testing_support::layeredDecayReferences()) {
    expectTheSameValuesWithoutTheLaterGates(row, row.ramp > 0.0f ? testing_support::layeredDecayRampGates()
                                                                 : testing_support::layeredDecayStepGates());
  }
}

}  // namespace
}  // namespace orva
