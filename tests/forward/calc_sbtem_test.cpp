#include "forward/calc_sbtem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "forward/calc_tem.h"
#include "tests/forward/borehole_sounding_fixture.h"
#include "tests/forward/surface_borehole_reference.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::boreholeReferenceRows;
using testing_support::boreholeSounding;

double ezNormalisation(double depth) {
  const double r1 = std::hypot(testing_support::kBoreholeEast - testing_support::kWireEast1,
                               testing_support::kBoreholeNorth - testing_support::kWireNorth1);
  const double r2 = std::hypot(testing_support::kBoreholeEast - testing_support::kWireEast2,
                               testing_support::kBoreholeNorth - testing_support::kWireNorth2);
  return 2 * std::numbers::pi * std::pow(r1 * r2, 3) / (depth * (std::pow(r2, 3) - std::pow(r1, 3)));
}

// Ez divided by its normalisation, and Hz in A/m per ampere, against empymod's wire of 41 points:
// within 1e-3 of each value and of the largest of the series. The wire's current is counted
// entering the ground at its first end, empymod's leaving there: Ez has the opposite sign.
TEST(CalcSBTEM, AgreesWithEmpymodForAWireOnALayeredEarth) {
  testing_support::CollectingContext context;
  for (const auto& row : boreholeReferenceRows()) {
    SCOPED_TRACE(std::string(row.component) + " " + std::string(row.waveform) + " at " + std::to_string(row.depth));
    const bool hz = row.component == "Hz";
    SoundingRecord s = boreholeSounding(hz ? kSurfaceBoreholeHz : kSurfaceBoreholeEz, row.depth, row.waveform);
    CalcSBTEM(s, context);
    ASSERT_TRUE(isTrue(s.ResponseValid));
    const double scale = hz ? 1.0 : -ezNormalisation(row.depth);
    double largest = 0.0;
    for (const double v : row.values) largest = std::max(largest, std::abs(v));
    for (std::size_t k = 0; k < row.values.size(); ++k) {
      EXPECT_NEAR(double{s.SVOLT(static_cast<int>(k) + 1, 1)} / scale, row.values[k], 1e-3 * (std::abs(row.values[k]) + largest))
          << "t " << testing_support::kBoreholeTimes[k];
    }
  }
}

// Ez at depth z in the top layer (resistivity rho1, thickness h) of two layers, of a current I
// entering the surface at horizontal distance r, at direct current: the image series
//   rho1 I / (2 pi) [z/R^3 - sum_n k^n ((2nh - z)/D-^3 - (2nh + z)/D+^3)],
// k = (rho2 - rho1)/(rho2 + rho1), R^2 = r^2 + z^2, D-+^2 = r^2 + (2nh -+ z)^2.
double directCurrentEz(double rho1, double rho2, double h, double r, double z) {
  const double k = (rho2 - rho1) / (rho2 + rho1);
  double sum = z / std::pow(std::hypot(r, z), 3);
  double kn = 1.0;
  for (int n = 1; n <= 400; ++n) {
    kn *= k;
    sum -= kn * ((2 * n * h - z) / std::pow(std::hypot(r, 2 * n * h - z), 3) -
                 (2 * n * h + z) / std::pow(std::hypot(r, 2 * n * h + z), 3));
  }
  return rho1 * sum / (2 * std::numbers::pi);
}

// Long after the current is switched on, Ez is the field of the two electrodes at direct current
// (the current entering at the first): in a uniform earth and over a conductive basement, where the
// transform of the layered part carries the whole difference. Times the normalisation, in a uniform
// earth it tends to the resistivity as the receiver nears the surface.
TEST(CalcSBTEM, StepOnEzReachesTheElectrodesDirectCurrentField) {
  testing_support::CollectingContext context;
  constexpr double kTop = 100.0, kTopThickness = 200.0;
  const double r1 = std::hypot(testing_support::kBoreholeEast - testing_support::kWireEast1,
                               testing_support::kBoreholeNorth - testing_support::kWireNorth1);
  const double r2 = std::hypot(testing_support::kBoreholeEast - testing_support::kWireEast2,
                               testing_support::kBoreholeNorth - testing_support::kWireNorth2);
  for (const double below : {kTop, 10.0}) {
    for (const float depth : {1.0f, 100.0f, 190.0f}) {
      SCOPED_TRACE(std::to_string(below) + " ohm-m below, receiver at " + std::to_string(depth));
      SoundingRecord s = boreholeSounding(kSurfaceBoreholeEz, depth, "STEP ON");
      s.PAR(1) = static_cast<float>(kTop);
      s.PAR(2) = s.PAR(3) = static_cast<float>(below);
      s.PAR(4) = static_cast<float>(kTopThickness);
      for (int i = 1; i <= 4; ++i) s.TIME(i, 1) = static_cast<float>(std::pow(10.0, i));  // 10 .. 10^4 s
      CalcSBTEM(s, context);
      ASSERT_TRUE(isTrue(s.ResponseValid));
      const double z = depth;
      const double expected = ezNormalisation(z) * (directCurrentEz(kTop, below, kTopThickness, r1, z) -
                                                    directCurrentEz(kTop, below, kTopThickness, r2, z));
      if (below == kTop && depth == 1.0f) {
        EXPECT_NEAR(expected, kTop, 0.01 * kTop);
      }
      for (int i = 1; i <= 4; ++i) EXPECT_NEAR(s.SVOLT(i, 1), expected, 1e-5 * std::abs(expected)) << "t " << s.TIME(i, 1);
    }
  }
}

TEST(CalcSBTEM, TheHzUnitFollowsTheDataUnit) {
  testing_support::CollectingContext context;
  SoundingRecord amperes = boreholeSounding(kSurfaceBoreholeHz, 150.0f);
  SoundingRecord other = boreholeSounding(kSurfaceBoreholeHz, 150.0f);
  other.DataUnit.assign("(nT/sec)");
  CalcSBTEM(amperes, context);
  CalcSBTEM(other, context);
  // A/m over 4 pi against 400 pi times the transform: a factor 1600 pi^2 (both of single precision).
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(double{other.SVOLT(i, 1)} / double{amperes.SVOLT(i, 1)}, 1600 * std::numbers::pi * std::numbers::pi, 0.02);
  }
}

TEST(BoreholeForward, GivesTheVerticalHFieldInNanoUnitsAndRepairsTheCurrent) {
  testing_support::CollectingContext context;
  SoundingRecord surface = boreholeSounding(kSurfaceBoreholeHz, 300.0f);
  CalcSBTEM(surface, context);
  SoundingRecord vertical = boreholeSounding(kVerticalHFieldTEM, 300.0f);
  vertical.AMPS.allocate(1, 1, 1, 0.0f);
  vertical.DipoleLength = -5.0f;
  CalcTEM(vertical, context);  // the land TEM solver hands the type to BoreholeForward
  EXPECT_EQ(vertical.AMPS(1), 1.0f);
  EXPECT_EQ(vertical.DipoleLength, 1.0f);
  for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(vertical.SVOLT(i, 1), 1e9f * surface.SVOLT(i, 1));
  // The borehole driver computes the Ez type as CalcSBTEM does.
  SoundingRecord ez = boreholeSounding(kSurfaceBoreholeEz, 150.0f);
  SoundingRecord ezByDriver = ez;
  CalcSBTEM(ez, context);
  BoreholeForward(ezByDriver, context);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(ezByDriver.SVOLT(i, 1), ez.SVOLT(i, 1));
}

TEST(CalcSBTEM, RefusalsLeaveTheInvalidModelMarksAndTheFlagsAsTheyWere) {
  testing_support::CollectingContext context;
  struct Row {
    std::string name;
    std::string_view type;
    void (*spoil)(SoundingRecord&);
    std::string message;
  };
  const Row rows[] = {
      {"no layers", kSurfaceBoreholeEz, [](SoundingRecord& s) { s.NumLayers = 0; }, "Model has no layers"},
      {"depths that do not increase", kSurfaceBoreholeEz,
       [](SoundingRecord& s) {
         s.UseDepths = kTrue;
         s.PAR(4) = s.PAR(5) = 200.0f;
       },
       "Model specified as depth has negative thicknesses"},
      {"a receiver at the surface", kSurfaceBoreholeHz, [](SoundingRecord& s) { s.RxDepth = 0.0f; },
       "Receiver depth cannot be zero"},
      {"another type", kCentralLoopTEM, [](SoundingRecord&) {},
       "Forward solution not available with Dresko SBTEM code for Central Loop TEM"},
      // Ez with the receiver as far from both wire ends is 0 (and has no normalisation): told.
      {"equal distances to the wire ends", kSurfaceBoreholeEz,
       [](SoundingRecord& s) {
         s.Easting = 0.0f;
         s.Northing = 0.0f;
       },
       "The vertical electric field is 0 at all 4 points, so the sounding has no fit: the receiver at east 0 m, "
       "north 0 m lies broadside of the wire, 500 m from both of its ends, where the fields of the two ends cancel"},
      // Hz with the receiver under the wire within its length has no nearest distance: told.
      {"a receiver under the wire", kSurfaceBoreholeHz,
       [](SoundingRecord& s) {
         s.Easting = 200.0f;
         s.Northing = 150.0f;
       },
       "The vertical magnetic field cannot be computed at all 4 points, so the sounding has no fit: the receiver at "
       "east 200 m, north 150 m lies on the wire, between its ends"},
      {"a resistivity of 0", kSurfaceBoreholeEz, [](SoundingRecord& s) { s.PAR(2) = 0.0f; }, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    context.messages.clear();
    SoundingRecord s = boreholeSounding(row.type, 150.0f);
    row.spoil(s);
    s.ResponseValid = kTrue;
    s.InStep = kTrue;
    CalcSBTEM(s, context);
    EXPECT_EQ(s.Misfit, kInvalidMisfit);
    EXPECT_EQ(s.MisfitPercent, kInvalidMisfit);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.SVOLT(i, 1), kMissingValue);
    EXPECT_TRUE(isTrue(s.ResponseValid));
    EXPECT_TRUE(isTrue(s.InStep));
    if (row.message.empty()) {
      EXPECT_TRUE(context.messages.reports().empty());
    } else {
      ASSERT_EQ(context.messages.reports().size(), 1u);
      EXPECT_EQ(context.messages.reports()[0].text, row.message);
    }
  }
  // No points: nothing is touched.
  SoundingRecord none = boreholeSounding(kSurfaceBoreholeEz, 150.0f);
  none.NumPoints = 0;
  none.Misfit = 3.0f;
  CalcSBTEM(none, context);
  EXPECT_EQ(none.Misfit, 3.0f);
}

TEST(CalcSBTEM, TheRunonPeriodOfAnEarlierRunDoesNotWidenTheGrid) {
  testing_support::CollectingContext context;
  SurfaceBoreholeWork work;
  SoundingRecord runon = boreholeSounding(kSurfaceBoreholeEz, 150.0f);
  runon.WaveformPresent = kTrue;
  runon.WaveformKind = 2;
  runon.NumPeriods = 3;
  runon.OnTime = runon.OffTime = 0.5f;
  CalcSBTEM(runon, work, context);
  EXPECT_EQ(work.series.gridPoints, static_cast<int>(2.0f + 15.0f * std::log10(3.1f / 1e-4f)));
  SoundingRecord plain = boreholeSounding(kSurfaceBoreholeEz, 150.0f);
  plain.NumPeriods = 3;
  CalcSBTEM(plain, work, context);
  EXPECT_EQ(work.series.gridPoints, static_cast<int>(2.0f + 15.0f * std::log10(0.1f / 1e-4f)));
}

TEST(CalcSBTEM, AReceiverOnABoundaryBelongsToTheLayerAbove) {
  testing_support::CollectingContext context;
  for (const auto& [depth, layer] : {std::pair{150.0f, 1}, {200.0f, 1}, {200.5f, 2}, {400.0f, 2}, {1000.0f, 3}}) {
    SurfaceBoreholeWork work;
    SoundingRecord s = boreholeSounding(kSurfaceBoreholeEz, depth);
    CalcSBTEM(s, work, context);
    EXPECT_EQ(work.receiverLayer, layer) << depth;
  }
}

TEST(CalcSBTEM, TheMisfitComparesColumnOne) {
  testing_support::CollectingContext context;
  SoundingRecord s = boreholeSounding(kSurfaceBoreholeEz, 150.0f);
  CalcSBTEM(s, context);
  const std::vector<float> synthetic = {s.SVOLT(1, 1), s.SVOLT(2, 1), s.SVOLT(3, 1), s.SVOLT(4, 1)};
  s.VOLTS(1, 1) = 2.0f * synthetic[0];
  s.VOLTS(2, 1) = synthetic[1];
  s.VOLTS(3, 1) = 1e10f;  // missing
  s.UseMask = kTrue;
  s.LMASK(4, 1) = kTrue;
  CalcSBTEM(s, context);
  EXPECT_NEAR(s.Misfit, std::sqrt(std::pow(std::log10(0.5), 2) / 2), 1e-6);
  s.LOGDAT.allocate(1, 1, 1, kFalse);
  CalcSBTEM(s, context);
  const double r = 2.0 * (1.0 - 2.0) / 3.0;  // 2 (s - d)/(d + s) with d = 2 s
  EXPECT_NEAR(s.Misfit, 100 * std::sqrt(r * r / 2), 1e-3);
  EXPECT_EQ(s.MisfitPercent, s.Misfit);
}

}  // namespace
}  // namespace orva
