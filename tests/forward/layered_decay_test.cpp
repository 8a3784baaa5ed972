// The land TEM solver over deep layer stacks (smooth and alternating earths of 30 to 200 layers) and
// thin conductors on 1e4 and 1e5 ohm-m, against empymod.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/forward/layered_decay_reference.h"
#include "tests/forward/reference_decay.h"

namespace orva {
namespace {

using testing_support::LayeredDecayReference;

// The reference judges a gate where its two Hankel transforms agree (layered_decay_reference.h), and
// no row goes without judged gates.
constexpr double kTransformsAgree = 1e-4;
constexpr int kFewestJudgedGates = 10;
constexpr double kAgreement = 1e-3;

// Central and coincident loops, steps and a 100 us ramp, from 10 us to 100 ms, finite and within 1e-3
// at every gate the reference judges:
// - deep stacks: the layer recursion's pair N, M had been brought back into range at every layer but
//   the last, so the kernel's products of it overflowed or underflowed: not-a-numbers at every gate
//   from about 30 layers on (the 60-, 100- and 200-layer rows), wrong values at some wavenumbers;
// - thin conductors on 1e5 ohm-m (a 2 ohm-m 0.5 m layer, a 1 ohm-m 1 m layer): the kernel's Hankel
//   sums had ended on a geometric remainder estimated where the last terms merely looked geometric,
//   an estimate whose error changed sign from one frequency to the next: a ripple of up to 3e-3 from
//   gate to gate at 4 to 13 ms under a 40 m loop.
TEST(LandTemLayeredDecay, DeepStacksAndThinConductorsAgreeWithAnIndependentModeller) {
  for (const LayeredDecayReference& row : testing_support::layeredDecayReferences()) {
    SCOPED_TRACE(testing_support::referenceRowName(row) + ", " + std::to_string(row.rho.size()) + " layers");
    const std::vector<float> gates = row.ramp > 0.0f ? testing_support::layeredDecayRampGates() : testing_support::layeredDecayStepGates();
    const std::vector<double> ratios = testing_support::ratiosToTheReference(row, gates, row.response);
    int judged = 0;
    for (std::size_t i = 0; i < gates.size(); ++i) {
      if (!(std::abs(row.second[i] / row.response[i] - 1.0) <= kTransformsAgree)) continue;
      ++judged;
      SCOPED_TRACE(std::to_string(gates[i]) + " ms");
      EXPECT_TRUE(std::isfinite(ratios[i]));
      EXPECT_NEAR(ratios[i], 1.0, kAgreement);
    }
    EXPECT_GE(judged, kFewestJudgedGates);
  }
}

}  // namespace
}  // namespace orva
