#include "forward/calc_tem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "tests/forward/land_tem_reference.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::logGates;
using testing_support::makeTemSounding;
using testing_support::TemSpec;

constexpr double kMu0 = 4e-7 * std::numbers::pi;

// Late-time -dBz/dt at the centre of an L x L loop on a half-space, nV/(A m^2):
// 1e9 mu0^2.5 sigma^1.5 L^2 / (20 pi^1.5 t^2.5).
double lateTimeCentralLoop(double rho, double side, double tSeconds) {
  return 1e9 * std::pow(kMu0, 2.5) * std::pow(1 / rho, 1.5) * side * side /
         (20 * std::pow(std::numbers::pi, 1.5) * std::pow(tSeconds, 2.5));
}

// Late-time voltage of a coincident loop of radius a on a half-space, microvolts per ampere:
// 1e6 sqrt(pi) mu0^2.5 sigma^1.5 a^4 / (20 t^2.5).
double lateTimeCoincidentLoop(double rho, double radius, double tSeconds) {
  return 1e6 * std::sqrt(std::numbers::pi) * std::pow(kMu0, 2.5) * std::pow(1 / rho, 1.5) * std::pow(radius, 4) /
         (20 * std::pow(tSeconds, 2.5));
}

TEST(CalcTEM, HalfSpaceFollowsTheLateTimeAsymptotes) {
  testing_support::CollectingContext context;
  SoundingRecord central = makeTemSounding({kCentralLoopTEM, {1.0f, 10.0f}, {100.0f}, {}, 100.0f});
  CalcTEM(central, context);
  // At 1 ms the asymptote still differs from the full response by 0.8 %; at 10 ms by 0.1 %.
  EXPECT_NEAR(central.SVOLT(1, 1), 5.027, 0.01 * 5.027);
  EXPECT_NEAR(central.SVOLT(1, 1), lateTimeCentralLoop(100, 100, 1e-3), 0.01 * lateTimeCentralLoop(100, 100, 1e-3));
  EXPECT_NEAR(central.SVOLT(2, 1), lateTimeCentralLoop(100, 100, 1e-2), 0.003 * lateTimeCentralLoop(100, 100, 1e-2));

  SoundingRecord coincident = makeTemSounding({kCoincidentLoopTEM, {10.0f}, {100.0f}, {}, 100.0f});
  coincident.DataUnit.assign("(uV/Amp)");
  CalcTEM(coincident, context);
  const double radius = 100 / std::sqrt(std::numbers::pi);
  EXPECT_NEAR(coincident.SVOLT(1, 1), 0.1590, 0.02 * 0.1590);
  EXPECT_NEAR(coincident.SVOLT(1, 1), lateTimeCoincidentLoop(100, radius, 1e-2),
              0.02 * lateTimeCoincidentLoop(100, radius, 1e-2));
}

// -dBz/dt (nV/(A m^2)) of a 100 m x 100 m loop of four wires, computed by empymod 2.5.4
// (Werthmueller 2017) as the derivative of the step-off field:
//   empymod.bipole(src=[x0, x1, y0, y1, 0, 0] (the four sides, counter-clockwise, corners at +-50 m),
//     rec=[x, y, 0, 0, 90], depth=[0] + boundaries, res=[2e14] + rho, freqtime=t e^(k 0.05) for
//     k = -2, -1, 1, 2, signal=-1, mrec=True, srcpts=21, strength=1, htarg={'dlf': 'key_201_2012'},
//     ftarg={'dlf': 'key_601_2009', 'pts_per_dec': 20}), summed over the sides; the derivative by
//   the five-point rule in ln t, times mu0 1e9; gates 10^(k/3) us, k = 0 .. 12.
// The solver replaces each side by an equivalent circular source that is exact at late time
// (forward/wire_factors.h); the difference at early times is that approximation's error, which
// these rows measure.
struct SquareLoopCase {
  std::string name;
  std::string_view type;
  std::vector<float> rho;
  std::vector<float> thickness;
  float rxX, rxY;
  double expected[13];
  double earlyTolerance;  // before 0.1 ms
  double middleTolerance; // 0.1 ms to 1 ms
  double lateTolerance;   // from 1 ms
};

TEST(CalcTEM, SquareLoopsAgreeWithAnIndependentModellerWithinTheEquivalentSourceError) {
  testing_support::CollectingContext context;
  const SquareLoopCase rows[] = {
      {"half-space, central loop", kCentralLoopTEM, {100.0f}, {}, 0.0f, 0.0f,
       {1.800629e+06, 1.554635e+06, 8.151019e+05, 2.473464e+05, 5.257599e+04, 9.233655e+03, 1.475492e+03,
        2.253625e+02, 3.369830e+01, 4.989077e+00, 7.352373e-01, 1.081190e-01, 1.588341e-02},
       0.055, 0.011, 0.003},
      {"three layers, central loop", kCentralLoopTEM, {100.0f, 10.0f, 1000.0f}, {50.0f, 100.0f}, 0.0f, 0.0f,
       {1.800629e+06, 1.554635e+06, 8.134680e+05, 2.303943e+05, 4.052291e+04, 8.862046e+03, 2.821163e+03,
        8.767136e+02, 2.481032e+02, 5.930705e+01, 9.810749e+00, 1.113018e+00, 9.271617e-02},
       0.055, 0.018, 0.004},
      {"three layers, fixed loop, receiver at the centre", kFixedLoopTEM, {100.0f, 10.0f, 1000.0f}, {50.0f, 100.0f},
       0.0f, 0.0f,
       {1.800629e+06, 1.554635e+06, 8.134680e+05, 2.303943e+05, 4.052291e+04, 8.862046e+03, 2.821163e+03,
        8.767136e+02, 2.481032e+02, 5.930705e+01, 9.810749e+00, 1.113018e+00, 9.271617e-02},
       0.055, 0.018, 0.004},
      {"three layers, fixed loop, receiver off the centre", kFixedLoopTEM, {100.0f, 10.0f, 1000.0f},
       {50.0f, 100.0f}, 20.0f, 10.0f,
       {2.947980e+06, 1.735048e+06, 7.188249e+05, 2.017735e+05, 3.700185e+04, 8.199432e+03, 2.648984e+03,
        8.391362e+02, 2.415944e+02, 5.851235e+01, 9.754207e+00, 1.110670e+00, 9.265470e-02},
       0.14, 0.03, 0.006},
  };
  const std::vector<float> gates = logGates(1e-3, 10.0, 13);
  for (const SquareLoopCase& row : rows) {
    SCOPED_TRACE(row.name);
    SoundingRecord s = makeTemSounding({row.type, gates, row.rho, row.thickness, 100.0f, row.rxX, row.rxY});
    CalcTEM(s, context);
    for (int i = 1; i <= 13; ++i) {
      SCOPED_TRACE(gates[static_cast<std::size_t>(i - 1)]);
      const double t = gates[static_cast<std::size_t>(i - 1)];
      const double tolerance = t < 0.1 ? row.earlyTolerance : t < 1.0 ? row.middleTolerance : row.lateTolerance;
      EXPECT_NEAR(s.SVOLT(i, 1), row.expected[i - 1], tolerance * row.expected[i - 1]);
    }
  }
}

// Against empymod's response of the circle that the solver puts in the square loop's place
// (land_tem_reference.h): half-spaces, thick and thin layers (down to 2 m under a 40 m loop), loops
// of 40 m and 100 m, central and coincident, without and with the earlier half cycles of 0.01, 0.1
// and 1 Hz. Late in the decay of a layered earth the response is a small remainder of the
// transforms' terms: the early stops of the transforms had left up to 1 % there, and the step
// response's spline a ripple between its samples.
SoundingRecord landTemReferenceSounding(const testing_support::LandTemReference& row) {
  const bool coincident = row.loop == testing_support::LandTemLoop::kCoincident;
  SoundingRecord s =
      makeTemSounding({coincident ? kCoincidentLoopTEM : kCentralLoopTEM, row.gates, row.rho, row.thickness, row.side});
  if (coincident) s.DataUnit.assign("(uV/Amp)");
  s.FREQ(1) = row.frequency;
  return s;
}

std::string landTemRowName(const testing_support::LandTemReference& row) {
  return std::string(row.loop == testing_support::LandTemLoop::kCoincident ? "coincident " : "central ") +
         std::to_string(static_cast<int>(row.side)) + " m, " + std::string(row.model) + ", " +
         std::to_string(row.frequency) + " Hz";
}

// The relative differences from the reference at every gate.
std::vector<double> landTemErrors(const testing_support::LandTemReference& row) {
  // The solver's coincident factor 2.5132 sqrt(pi) stands for 0.8 pi sqrt(pi): its values are 2.9e-5 low.
  constexpr double kCoincidentFactorShare = 2.5132 / (0.8 * std::numbers::pi);
  testing_support::CollectingContext context;
  SoundingRecord s = landTemReferenceSounding(row);
  CalcTEM(s, context);
  const double share = row.loop == testing_support::LandTemLoop::kCoincident ? kCoincidentFactorShare : 1.0;
  std::vector<double> errors;
  for (std::size_t i = 0; i < row.gates.size(); ++i) {
    errors.push_back(double{s.SVOLT(static_cast<int>(i) + 1, 1)} / (share * row.response[i]) - 1.0);
  }
  return errors;
}

// From 0.1 ms (the gates the late-time fault spoiled) a layered response is held to a part in 1e4.
constexpr double kLandTemLateGates = 0.1;  // ms
constexpr double kLandTemLayeredTolerance = 1e-4;

TEST(CalcTEM, TheEquivalentCirclesAgreeWithAnIndependentModellerAtEveryGate) {
  constexpr double kHalfSpaceTolerance = 2e-5;
  // Before 0.1 ms the 283-point J1 filter's own error at high frequencies shows: 1e-3 at 2 us under
  // a 100 m loop on a 2 m first layer, whatever the Hankel tolerance.
  constexpr double kLayeredEarlyTolerance = 1.5e-3;
  for (const testing_support::LandTemReference& row : testing_support::landTemReferences()) {
    SCOPED_TRACE(landTemRowName(row));
    const std::vector<double> errors = landTemErrors(row);
    for (std::size_t i = 0; i < row.gates.size(); ++i) {
      SCOPED_TRACE(row.gates[i]);
      const double tolerance = row.rho.size() == 1                ? kHalfSpaceTolerance
                               : static_cast<double>(row.gates[i]) < kLandTemLateGates ? kLayeredEarlyTolerance
                                                                  : kLandTemLayeredTolerance;
      EXPECT_NEAR(errors[i], 0.0, tolerance);
    }
  }
}

TEST(CalcTEM, ThinAndLayeredResponsesDoNotRippleBetweenTheGridSamples) {
  // 20 gates a decade against the grid's 11.5 coarse samples: a ripple shows as a gate that parts
  // from the mean of its neighbours. The transforms' early stops and the natural spline through the coarse
  // samples had left 1.3e-4 on the four layers and 1.2e-3 to 2.1e-3 on the thin conductor.
  constexpr double kRipple = 3e-5;
  for (const testing_support::LandTemReference& row : testing_support::landTemDenseReferences()) {
    SCOPED_TRACE(landTemRowName(row));
    const std::vector<double> e = landTemErrors(row);
    for (std::size_t i = 1; i + 1 < row.gates.size(); ++i) {
      if (static_cast<double>(row.gates[i]) < kLandTemLateGates) continue;
      SCOPED_TRACE(row.gates[i]);
      EXPECT_NEAR(e[i], 0.0, kLandTemLayeredTolerance);
      EXPECT_NEAR(e[i] - (e[i - 1] + e[i + 1]) / 2, 0.0, kRipple);
    }
  }
}

TEST(CalcTEM, AReceiverOutsideTheLoopTakesTheSignOfItsFirstDatum) {
  testing_support::CollectingContext context;
  // empymod as above, receiver 100 m east of the centre: negative early, positive from 20 us on.
  const double expected[13] = {-3.942100e+05, -3.228990e+05, -1.437224e+05, -2.042604e+04, 2.925227e+03,
                               1.394683e+03,  6.851766e+02,  3.428121e+02,  1.426791e+02,  4.505546e+01,
                               8.732985e+00,  1.066893e+00,  9.149395e-02};
  const std::vector<float> gates = logGates(1e-3, 10.0, 13);
  SoundingRecord s = makeTemSounding({kFixedLoopTEM, gates, {100.0f, 10.0f, 1000.0f}, {50.0f, 100.0f}, 100.0f, 100.0f, 0.0f});
  s.VOLTS(1, 1) = -1.0f;  // the data's own sign
  CalcTEM(s, context);
  // Outside the loop the equivalent sources err most while the decay changes sign (30 % at 46 us,
  // 6 % at 215 us, 1.1 % at 2 ms): the sign, the early and the late decay are compared.
  for (int i : {1, 2, 3, 11, 12, 13}) {
    SCOPED_TRACE(i);
    const double tolerance = i <= 3 ? 0.05 : 0.015;
    EXPECT_NEAR(s.SVOLT(i, 1), expected[i - 1], tolerance * std::abs(expected[i - 1]));
  }
  for (int i = 5; i <= 13; ++i) EXPECT_GT(s.SVOLT(i, 1), 0.0f) << i;
  // A positive first datum flips the whole response.
  SoundingRecord positive = s;
  positive.VOLTS(1, 1) = 1.0f;
  CalcTEM(positive, context);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(positive.SVOLT(i, 1), -s.SVOLT(i, 1));
}

TEST(CalcTEM, ACentredFixedLoopMergesItsSidesIntoOneStepResponse) {
  testing_support::CollectingContext context;
  const std::vector<float> gates = logGates(0.01, 10.0, 20);
  SoundingRecord central = makeTemSounding({kCentralLoopTEM, gates, {100.0f, 10.0f, 1000.0f}, {50.0f, 100.0f}});
  SoundingRecord fixed = makeTemSounding({kFixedLoopTEM, gates, {100.0f, 10.0f, 1000.0f}, {50.0f, 100.0f}});
  TemStepWorkspace centralWork, fixedWork;
  CalcTEM(central, centralWork, context);
  CalcTEM(fixed, fixedWork, context);
  EXPECT_EQ(fixedWork.kernel.kernelEvaluations, centralWork.kernel.kernelEvaluations) << "one step response each";
  for (int i = 1; i <= 20; ++i) EXPECT_NEAR(fixed.SVOLT(i, 1), central.SVOLT(i, 1), 1e-5 * double{central.SVOLT(i, 1)});
}

TEST(CalcTEM, AnyOtherTypeIsComputedAndLeavesAsAFixedLoop) {
  testing_support::CollectingContext context;
  const std::vector<float> gates = logGates(0.01, 10.0, 8);
  SoundingRecord hz = makeTemSounding({kGroundedWireTEMHz, gates, {100.0f, 10.0f}, {40.0f}, 100.0f, 10.0f, 20.0f});
  SoundingRecord fixed = makeTemSounding({kFixedLoopTEM, gates, {100.0f, 10.0f}, {40.0f}, 100.0f, 10.0f, 20.0f});
  CalcTEM(hz, context);
  CalcTEM(fixed, context);
  EXPECT_EQ(std::string(hz.DataType.view()), std::string(kFixedLoopTEM));
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(hz.SVOLT(i, 1), fixed.SVOLT(i, 1));
}

TEST(CalcTEM, ARampOfLengthZeroIsNoRampAndALongRampStaysFinite) {
  testing_support::CollectingContext context;
  const std::vector<float> gates = logGates(0.005, 5.0, 16);
  SoundingRecord plain = makeTemSounding({kCentralLoopTEM, gates, {100.0f, 10.0f, 1000.0f}, {50.0f, 100.0f}});
  SoundingRecord zeroRamp = plain;
  zeroRamp.RAMP(1) = 0.0f;
  SoundingRecord ramp = plain;
  ramp.RAMP(1) = 50.0f;  // us
  SoundingRecord longRamp = plain;
  longRamp.RAMP(1) = 20000.0f;  // 20 ms, longer than every gate
  for (SoundingRecord* s : {&plain, &zeroRamp, &ramp, &longRamp}) CalcTEM(*s, context);
  for (int i = 1; i <= 16; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(zeroRamp.SVOLT(i, 1), plain.SVOLT(i, 1));
    EXPECT_TRUE(std::isfinite(longRamp.SVOLT(i, 1)));
    // The ramp average reads the decaying response later: smaller, more so at early gates.
    EXPECT_LT(ramp.SVOLT(i, 1), plain.SVOLT(i, 1));
  }
  EXPECT_LT(ramp.SVOLT(1, 1) / plain.SVOLT(1, 1), ramp.SVOLT(16, 1) / plain.SVOLT(16, 1));
  // At 5 ms a 50 us ramp averages a decay like t^-2.5 over 1 % of the time: 1.3 % less.
  EXPECT_GT(ramp.SVOLT(16, 1) / plain.SVOLT(16, 1), 0.98f);
}

TEST(CalcTEM, EarlierHalfCyclesAddTheShiftedStepResponses) {
  testing_support::CollectingContext context;
  // At 25 Hz (band 3) the earlier transitions lie at t + 10 - 0.028, t + 30 - 0.028, ... (turn-on,
  // four of them) and t + 20, t + 40, t + 60 ms (turn-off, three), signs -, +, -, ...: a sounding
  // without repetition frequency gives those values directly.
  const std::vector<float> gates = {0.1f, 1.0f, 5.0f};
  SoundingRecord bipolar = makeTemSounding({kCentralLoopTEM, gates, {100.0f, 10.0f, 1000.0f}, {50.0f, 100.0f}});
  bipolar.FREQ(1) = 25.0f;
  CalcTEM(bipolar, context);
  std::vector<float> shifted;
  for (float t : gates) {
    shifted.push_back(t);
    for (int k = 0; k < 4; ++k) shifted.push_back(t + 10.0f - 0.028f + 20.0f * static_cast<float>(k));
    for (int k = 1; k <= 3; ++k) shifted.push_back(t + 20.0f * static_cast<float>(k));
  }
  SoundingRecord single = makeTemSounding({kCentralLoopTEM, shifted, {100.0f, 10.0f, 1000.0f}, {50.0f, 100.0f}});
  CalcTEM(single, context);
  for (int g = 0; g < 3; ++g) {
    SCOPED_TRACE(gates[static_cast<std::size_t>(g)]);
    auto at = [&](int k) { return static_cast<double>(single.SVOLT(g * 8 + 1 + k, 1)); };
    const double expected = at(0) - at(1) + at(2) - at(3) + at(4) - at(5) + at(6) - at(7);
    // Both read splines of one step response on grids of their own time ranges.
    EXPECT_NEAR(bipolar.SVOLT(g + 1, 1), expected, 2e-3 * std::abs(expected));
  }
}

TEST(CalcTEM, AShortSystemResponseActsAsAStepAndCanCountFromItsEnd) {
  testing_support::CollectingContext context;
  const std::vector<float> gates = logGates(0.5, 10.0, 10);
  SoundingRecord step = makeTemSounding({kCentralLoopTEM, gates, {100.0f, 10.0f, 1000.0f}, {50.0f, 100.0f}});
  SoundingRecord system = step;
  // A 2 us pulse of current: from 0.5 ms on its convolution with the response is the response to a
  // step within 1 % (the pulse delays it by about 1 us).
  system.NumSystem = 3;
  system.SYSTEM.allocate(3);
  system.TSYSTEM.allocate(3);
  system.SYSTEM(1) = 0.5f, system.SYSTEM(2) = 1.0f, system.SYSTEM(3) = 0.0f;
  system.TSYSTEM(1) = 0.0005f, system.TSYSTEM(2) = 0.001f, system.TSYSTEM(3) = 0.002f;
  SoundingRecord fromEnd = system;
  fromEnd.TimeFromResponseEnd = kTrue;
  for (SoundingRecord* s : {&step, &system, &fromEnd}) CalcTEM(*s, context);
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(system.SVOLT(i, 1), step.SVOLT(i, 1), 0.01 * double{step.SVOLT(i, 1)});
    // Counted from the end of the response every gate lies 2 us later: a little smaller.
    EXPECT_LT(fromEnd.SVOLT(i, 1), system.SVOLT(i, 1));
  }
}

TEST(CalcTEM, TheReceiverFiltersLeaveTheLateDecayAlmostAsItIs) {
  testing_support::CollectingContext context;
  // The coil and the front-end filter delay and smooth the response by microseconds, and the gate
  // (0.885 t to 1.115 t) averages a decay like t^-3 about 3 % above its centre value: at gates of
  // milliseconds the response changes by a few percent at most.
  const std::vector<float> gates = logGates(0.5, 10.0, 8);
  SoundingRecord plain = makeTemSounding({kCentralLoopTEM, gates, {100.0f, 10.0f, 1000.0f}, {50.0f, 100.0f}});
  SoundingRecord filtered = plain;
  filtered.AuxFlag9 = kTrue;
  CalcTEM(plain, context);
  CalcTEM(filtered, context);
  for (int i = 1; i <= 8; ++i) EXPECT_NEAR(filtered.SVOLT(i, 1), plain.SVOLT(i, 1), 0.05 * double{plain.SVOLT(i, 1)}) << i;
}

TEST(CalcTEM, EachDataUnitScalesTheSameQuantity) {
  testing_support::CollectingContext context;
  const std::vector<float> gates = {0.1f, 1.0f};
  SoundingRecord base = makeTemSounding({kCentralLoopTEM, gates, {100.0f}, {}});
  base.AREA(1) = 400.0f;
  base.AMPS(1) = 8.0f;
  base.NTURNS(1) = 2;
  CalcTEM(base, context);
  struct Unit {
    std::string_view name;
    double factor;
  };
  for (const Unit& unit : {Unit{"(uV/Amp)", 1e-3 * 400}, Unit{"(V/Amp)", 1e-9 * 400}, Unit{"(nV/m^2)", 2 * 8.0},
                           Unit{"(nT/sec)", 2 * 8.0}}) {
    SCOPED_TRACE(std::string(unit.name));
    SoundingRecord s = base;
    s.DataUnit.assign(unit.name);
    CalcTEM(s, context);
    for (int i = 1; i <= 2; ++i) EXPECT_NEAR(s.SVOLT(i, 1), double{base.SVOLT(i, 1)} * unit.factor, 1e-6 * double{s.SVOLT(i, 1)});
  }
}

TEST(CalcTEM, MisfitIsLogarithmicOrRelativeAndSkipsWhatCannotCount) {
  testing_support::CollectingContext context;
  const std::vector<float> gates = logGates(0.01, 10.0, 6);
  SoundingRecord s = makeTemSounding({kCentralLoopTEM, gates, {100.0f, 10.0f}, {30.0f}});
  CalcTEM(s, context);
  // Data 10 % above the response at every point: log10(1/1.1) each; one masked point, one missing.
  for (int i = 1; i <= 6; ++i) s.VOLTS(i, 1) = 1.1f * s.SVOLT(i, 1);
  s.LMASK(2, 1) = kTrue;  // masked whatever UseMask says
  s.VOLTS(3, 1) = 1e10f;
  CalcTEM(s, context);
  EXPECT_NEAR(s.Misfit, std::log10(1.1), 1e-6);
  EXPECT_NEAR(s.MisfitPercent, 10.0, 1e-3);

  s.LOGDAT(1) = kFalse;  // relative: (d - s)/d = 0.1/1.1
  CalcTEM(s, context);
  EXPECT_NEAR(s.Misfit, 0.1 / 1.1, 1e-6);
  EXPECT_NEAR(s.MisfitPercent, 100 * 0.1 / 1.1, 1e-4);

  // Every point masked: no fit to state (the invalid-fit mark, never an earlier fit's words), but the
  // response is computed and the run completes.
  for (int i = 1; i <= 6; ++i) s.LMASK(i, 1) = kTrue;
  s.Misfit = 0.25f;
  s.MisfitPercent = 77.0f;
  s.ResponseValid = kFalse;
  s.InStep = kTrue;
  CalcTEM(s, context);
  EXPECT_EQ(s.Misfit, kInvalidMisfit);
  EXPECT_EQ(s.MisfitPercent, kInvalidMisfit);
  EXPECT_GT(s.SVOLT(1, 1), 0.0f);
  EXPECT_TRUE(isTrue(s.ResponseValid));
  EXPECT_FALSE(isTrue(s.InStep));
}

// A segmented source of `corners` corners along a line 1 m apart, east of the receiver.
void makeSegmented(SoundingRecord& s, int corners, bool closed) {
  s.DataType.assign(kSegmentedWireTEM);
  s.NumCorners = corners;
  s.ClosedSource = toLogical(closed);
  s.ECORNER.allocate(corners);
  s.NCORNER.allocate(corners, 1, 1, 100.0f);
  for (int c = 1; c <= corners; ++c) s.ECORNER(c) = static_cast<float>(c);
}

TEST(CalcTEM, BadInputGivesTheInvalidModelMarksNeverANumberThatIsNot) {
  testing_support::CollectingContext context;
  struct BadCase {
    std::string name;
    void (*spoil)(SoundingRecord&);
    std::string message;  // "" for none
  };
  const BadCase rows[] = {
      {"a gate at time zero", [](SoundingRecord& s) { s.TIME(3, 1) = 0.0f; }, "Data contains a negative time value"},
      {"a negative gate", [](SoundingRecord& s) { s.TIME(1, 1) = -0.01f; }, "Data contains a negative time value"},
      {"a repetition frequency too high for the last gate",
       [](SoundingRecord& s) { s.FREQ(1) = 100.0f; },
       "FOR SWEEP     1, REPETITION FREQUENCY    100.000\r\n IS GREATER THAN MAX ALLOWABLE FREQUENCY     25.000"},
      {"a loop without area", [](SoundingRecord& s) { s.LoopSizeX = 0.0f; }, ""},
      {"no layers", [](SoundingRecord& s) { s.NumLayers = 0; }, ""},
      {"a resistivity of zero", [](SoundingRecord& s) { s.PAR(2) = 0.0f; }, ""},
      {"depths that do not increase",
       [](SoundingRecord& s) {
         s.UseDepths = kTrue;
         s.PAR(4) = 50.0f;
         s.PAR(5) = 40.0f;
       },
       ""},
      {"no sweeps", [](SoundingRecord& s) { s.NumSweeps = 0; }, ""},
      {"an empty system response",
       [](SoundingRecord& s) {
         s.NumSystem = 2;
         s.SYSTEM.allocate(2);
         s.TSYSTEM.allocate(2, 1, 1, 0.001f);
       },
       "The system response cannot be used: it has no positive area. Import it again and flip it (Process > Flip), "
       "or clear it (Edit > Clear System Response)"},
      {"a closed source of two corners", [](SoundingRecord& s) { makeSegmented(s, 2, true); }, ""},
      {"more sides than the wire table holds", [](SoundingRecord& s) { makeSegmented(s, 202, false); }, ""},
  };
  for (const BadCase& row : rows) {
    SCOPED_TRACE(row.name);
    context.messages.clear();
    SoundingRecord s = makeTemSounding({kCentralLoopTEM, {0.1f, 1.0f, 10.0f}, {100.0f, 10.0f, 300.0f}, {50.0f, 100.0f}});
    s.ResponseValid = kTrue;
    row.spoil(s);
    CalcTEM(s, context);
    EXPECT_EQ(s.Misfit, kInvalidMisfit);
    EXPECT_EQ(s.MisfitPercent, kInvalidMisfit);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.SVOLT(i, 1), kMissingValue);
    EXPECT_TRUE(isTrue(s.ResponseValid)) << "left as it was";
    if (row.message.empty()) {
      EXPECT_TRUE(context.messages.reports().empty());
    } else {
      ASSERT_EQ(context.messages.reports().size(), 1u);
      EXPECT_EQ(context.messages.reports()[0].text, row.message);
    }
  }
}

TEST(CalcTEM, AMaskedGateAtZeroPassesWhenMasksAreOnAndNoPointsIsAnEmptyRun) {
  testing_support::CollectingContext context;
  SoundingRecord s = makeTemSounding({kCentralLoopTEM, {0.0f, 1.0f, 10.0f}, {100.0f}, {}});
  s.LMASK(1, 1) = kTrue;
  s.UseMask = kTrue;
  CalcTEM(s, context);
  EXPECT_TRUE(context.messages.reports().empty());
  EXPECT_GT(s.SVOLT(2, 1), 0.0f);

  SoundingRecord none = makeTemSounding({kCentralLoopTEM, {}, {100.0f}, {}});
  none.Misfit = 0.5f;
  CalcTEM(none, context);
  EXPECT_EQ(none.Misfit, 0.5f);
  EXPECT_TRUE(isTrue(none.ResponseValid));
}

TEST(CalcTEM, SegmentedAndGroundedSourcesMatchTheirLoopAndWireEquivalents) {
  testing_support::CollectingContext context;
  const std::vector<float> gates = logGates(0.05, 10.0, 8);
  // A closed square of four corners around the receiver is the fixed loop of that square.
  SoundingRecord fixed = makeTemSounding({kFixedLoopTEM, gates, {100.0f, 20.0f}, {40.0f}, 200.0f, 30.0f, -20.0f});
  SoundingRecord segmented = fixed;
  segmented.DataType.assign(kSegmentedWireTEM);
  segmented.NumCorners = 4;
  segmented.ClosedSource = kTrue;
  segmented.ECORNER.allocate(4);
  segmented.NCORNER.allocate(4);
  const float corners[4][2] = {{-100, -100}, {-100, 100}, {100, 100}, {100, -100}};  // clockwise
  for (int c = 1; c <= 4; ++c) {
    segmented.ECORNER(c) = 1000.0f + corners[c - 1][0];
    segmented.NCORNER(c) = 5000.0f + corners[c - 1][1];
  }
  segmented.Easting = 1000.0f + 30.0f;
  segmented.Northing = 5000.0f - 20.0f;
  CalcTEM(fixed, context);
  CalcTEM(segmented, context);
  for (int i = 1; i <= 8; ++i) EXPECT_NEAR(std::abs(segmented.SVOLT(i, 1)), fixed.SVOLT(i, 1), 1e-4 * double{fixed.SVOLT(i, 1)});

  // An open source of two corners is one wire: the grounded wire of that length and place.
  SoundingRecord wire = makeTemSounding({kGroundedWireTEM, gates, {100.0f, 20.0f}, {40.0f}, 500.0f, 300.0f, 200.0f});
  wire.TxEasting1 = -250.0f, wire.TxEasting2 = 250.0f;
  SoundingRecord open = wire;
  open.DataType.assign(kSegmentedWireTEM);
  open.NumCorners = 2;
  open.ECORNER.allocate(2);
  open.NCORNER.allocate(2);
  open.ECORNER(1) = -250.0f, open.ECORNER(2) = 250.0f;
  open.Easting = 300.0f, open.Northing = 200.0f;
  CalcTEM(wire, context);
  CalcTEM(open, context);
  for (int i = 1; i <= 8; ++i) EXPECT_NEAR(open.SVOLT(i, 1), wire.SVOLT(i, 1), 1e-4 * std::abs(double{wire.SVOLT(i, 1)}));
}

}  // namespace
}  // namespace orva
