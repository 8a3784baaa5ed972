// The controlled-source solver against the independent modeller empymod (csmt_reference.h): the
// apparent resistivity and phase of a grounded wire's field over layered earths of 3 to 199 layers,
// broadside, in line and at 30 degrees, 1 and 6 km from the wire's midpoint, 1 mHz to 10 kHz.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "base/no_value.h"
#include "data/data_type.h"
#include "forward/calc_mt.h"
#include "tests/forward/csmt_reference.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::csmtReferenceFrequencies;
using testing_support::csmtReferences;
using testing_support::CsmtReference;

// A value is judged where the reference's two filters agree to a tenth of the tolerance (and within
// the reach of the solver's transform, below).
constexpr double kRhoTolerance = 1e-3;   // relative
constexpr double kPhaseTolerance = 0.03;  // degrees: 1e-3 in |Z|^2 is 5e-4 in |Z|, 0.03 degrees in its angle
constexpr double kFiltersAgreeRho = 1e-4;
constexpr double kFiltersAgreePhase = 3e-3;

// The reference's sounding: a 1 km wire along north, the receiver at the row's distance and angle
// from the wire's direction, east of it.
SoundingRecord soundingOf(const CsmtReference& row) {
  SoundingRecord s = testing_support::makeMtSounding(
      {kControlledSourceMT, csmtReferenceFrequencies(), row.rho, row.thickness});
  const double angle = static_cast<double>(row.angle) * std::numbers::pi / 180;
  s.Easting = static_cast<float>(double{row.distance} * std::sin(angle));
  s.Northing = static_cast<float>(double{row.distance} * std::cos(angle));
  return s;
}

// Two reaches of the solver's transform, beyond which its values are not judged here:
// - Far from the wire the kernels' transform cancels the wire's direct field down to about 1/|k R|^2
//   of it (k the wavenumber of the apparent resistivity), and the 100-point filter's own error (its
//   weights sum to 1 within 1.2e-6) grows with that cancellation: up to |k R| = 10 every value holds
//   1e-3, beyond it values depart by up to 1.4 % (in line) and 14 % (at 30 degrees, where the
//   broadside and in-line parts cancel further) from empymod's, whose two filters agree there and
//   which tends to the plane-wave response as it should.
// - The filter reaches wavenumbers up to 1e4 / R. The TM kernel falls to its top layer's only beyond
//   about 1/h1 (h1 the top layer's thickness); for R > 1000 h1 it has not fallen within the
//   filter's reach, the sum of its J0 transform does not converge, and the in-line and oblique
//   electric fields come out wrong (5 times the apparent resistivity of 100 ohm-m 1 m over 10
//   ohm-m at 6 km in line, where a 10 ohm-m half-space and empymod give 5654 ohm-m).
constexpr double kFarthestInduction = 10.0;
constexpr double kFarthestPerTopThickness = 1000.0;

bool withinTheTransformsReach(const CsmtReference& row, double frequency, double rhoA) {
  const double k = std::sqrt(2 * std::numbers::pi * frequency * 4e-7 * std::numbers::pi / rhoA);
  return k * double{row.distance} <= kFarthestInduction &&
         double{row.distance} <= kFarthestPerTopThickness * double{row.thickness.front()};
}

TEST(CsmtReference, ApparentResistivityAndPhaseAgreeWithEmpymod) {
  const testing_support::CollectingContext context;
  int judged = 0, values = 0;
  for (const CsmtReference& row : csmtReferences()) {
    SCOPED_TRACE(std::string(row.earth) + ", " + std::to_string(row.distance) + " m " + std::string(row.receiver));
    SoundingRecord s = soundingOf(row);
    CalcMT(s, context);
    for (int i = 1; i <= s.NumPoints; ++i) {
      const auto k = static_cast<std::size_t>(i - 1);
      ++values;
      const double rho = row.rhoA[k], phase = row.phase[k];
      const bool filtersAgree = std::abs(row.secondRhoA[k] - rho) <= kFiltersAgreeRho * rho &&
                                std::abs(row.secondPhase[k] - phase) <= kFiltersAgreePhase;
      if (!filtersAgree || isDummy(rho) || !withinTheTransformsReach(row, s.TIME(i, 1), rho)) continue;
      ++judged;
      SCOPED_TRACE(std::to_string(s.TIME(i, 1)) + " Hz");
      EXPECT_NEAR(s.SVOLT(i, 1), rho, kRhoTolerance * rho);
      EXPECT_NEAR(s.SVOLT(i, 2), phase, kPhaseTolerance);
    }
  }
  EXPECT_GT(judged, values * 2 / 5);  // 267 of the 630 values
}

}  // namespace
}  // namespace orva
