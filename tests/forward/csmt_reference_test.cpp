// The controlled-source solver against the independent modeller empymod (csmt_reference.h): the
// apparent resistivity and phase of E_x over H_y of a grounded wire's field over layered earths of 3
// to 200 layers, broadside, in line and at 15, 30, 60 and 75 degrees from the wire, 1, 6 and 25 km from
// its midpoint, 1 mHz to 10 kHz (|k R| up to 1e4); far from the wire, the plane-wave response.

#include <gtest/gtest.h>

#include <algorithm>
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

using testing_support::csmtReferenceEarths;
using testing_support::CsmtReferenceEarth;
using testing_support::csmtReferenceFrequencies;
using testing_support::csmtReferences;
using testing_support::CsmtReference;

const CsmtReferenceEarth& earthOf(const CsmtReference& row) {
  return csmtReferenceEarths()[static_cast<std::size_t>(row.earth)];
}

// A value is judged where the reference's two filters agree to a tenth of the tolerance.
constexpr double kRhoTolerance = 1e-3;   // relative
constexpr double kPhaseTolerance = 0.03;  // degrees: 1e-3 in |Z|^2 is 5e-4 in |Z|, 0.03 degrees in its angle
constexpr double kFiltersAgreeRho = 1e-4;
constexpr double kFiltersAgreePhase = 3e-3;
// Near a null of E_x or H_y (an oblique receiver where the in-line and broadside parts cancel to less
// than a third of themselves) the ratio's errors grow as the parts cancel: ten times the tolerance.
constexpr double kNearNull = 1.0 / 3.0;
constexpr double kNearNullWidening = 10.0;

// The reference's sounding: a 1 km wire along north, the receiver at the row's distance and angle
// from the wire's direction, east of it.
SoundingRecord soundingOf(const CsmtReference& row) {
  SoundingRecord s = testing_support::makeMtSounding(
      {kControlledSourceMT, csmtReferenceFrequencies(), earthOf(row).rho, earthOf(row).thickness});
  const double angle = static_cast<double>(row.angle) * std::numbers::pi / 180;
  s.Easting = static_cast<float>(double{row.distance} * std::sin(angle));
  s.Northing = static_cast<float>(double{row.distance} * std::cos(angle));
  return s;
}

// |k R| with k of the apparent resistivity rho (ohm-m) at the frequency (Hz).
double inductionNumber(double rho, double frequency, double distance) {
  return std::sqrt(2 * std::numbers::pi * frequency * 4e-7 * std::numbers::pi / rho) * distance;
}

TEST(CsmtReference, ApparentResistivityAndPhaseAgreeWithEmpymodAtEveryAngleAndDistance) {
  const testing_support::CollectingContext context;
  int judged = 0, values = 0, farOut = 0;
  for (const CsmtReference& row : csmtReferences()) {
    SCOPED_TRACE(std::string(earthOf(row).name) + ", " + std::to_string(row.distance) + " m " + std::string(row.receiver));
    SoundingRecord s = soundingOf(row);
    CalcMT(s, context);
    for (int i = 1; i <= s.NumPoints; ++i) {
      const auto k = static_cast<std::size_t>(i - 1);
      ++values;
      const double rho = row.rhoA[k], phase = row.phase[k];
      const bool filtersAgree = std::abs(row.secondRhoA[k] - rho) <= kFiltersAgreeRho * rho &&
                                std::abs(row.secondPhase[k] - phase) <= kFiltersAgreePhase;
      if (!filtersAgree || isDummy(rho)) continue;
      ++judged;
      farOut = std::max(farOut, static_cast<int>(inductionNumber(rho, s.TIME(i, 1), row.distance)));
      const double widening = row.kept[k] < kNearNull ? kNearNullWidening : 1.0;
      SCOPED_TRACE(std::to_string(s.TIME(i, 1)) + " Hz");
      EXPECT_NEAR(s.SVOLT(i, 1), rho, widening * kRhoTolerance * rho);
      EXPECT_NEAR(s.SVOLT(i, 2), phase, widening * kPhaseTolerance);
    }
  }
  EXPECT_GT(judged, values * 3 / 4);
  EXPECT_GT(farOut, 5000);  // the judged values reach |k R| = 5000
}

// Far from the wire (|k R| >= 1000) the sounding is the plane wave's at every angle.
constexpr double kFarField = 1000.0;

TEST(CsmtReference, FarFromTheWireEveryAngleGivesThePlaneWaveResponse) {
  const testing_support::CollectingContext context;
  int judged = 0;
  for (const CsmtReference& row : csmtReferences()) {
    const CsmtReferenceEarth& earth = earthOf(row);
    SCOPED_TRACE(std::string(earth.name) + ", " + std::to_string(row.distance) + " m " + std::string(row.receiver));
    SoundingRecord s = soundingOf(row);
    CalcMT(s, context);
    for (int i = 1; i <= s.NumPoints; ++i) {
      const auto k = static_cast<std::size_t>(i - 1);
      const double rho = earth.planeRhoA[k], phase = earth.planePhase[k];
      if (inductionNumber(rho, s.TIME(i, 1), row.distance) < kFarField) continue;
      ++judged;
      SCOPED_TRACE(std::to_string(s.TIME(i, 1)) + " Hz");
      EXPECT_NEAR(s.SVOLT(i, 1), rho, kRhoTolerance * rho);
      EXPECT_NEAR(s.SVOLT(i, 2), phase, kPhaseTolerance);
    }
  }
  EXPECT_GE(judged, 90);
}

}  // namespace
}  // namespace orva
