// MT soundings as the program stores them (apparent resistivity on a log scale with its error bar in
// percent, phase in degrees on a linear scale with its error bar in degrees) are inverted in the
// measure of CalcMT's misfit: the phase as log10(|phase| + 45), each error bar converted into the
// measure of its residual, so that the steps of the normal equations lower the misfit that accepts
// them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "forward/calc_mt.h"
#include "forward/random_deviates.h"
#include "inversion/fit_data.h"
#include "inversion/invert_loop.h"
#include "inversion/normal_equations.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/inversion/recording_observer.h"
#include "tests/inversion/recovery_check.h"
#include "tests/inversion/start_model.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/support/collecting_context.h"
#include "tests/support/inversion_ready.h"

namespace orva {
namespace {

// One MT sounding over the Australian shield (Cull 1985), as published in Table 5 of Constable,
// Parker and Constable (1987), Geophysics 52, 289-300: period, log10 apparent resistivity and its
// standard deviation, phase and its standard deviation.
struct MtRow {
  double period;         // s
  double log10Rho;       // log10(ohm-m)
  double log10RhoError;  // standard deviation, log10 units
  double phase;          // degrees
  double phaseError;     // standard deviation, degrees
};

const std::vector<MtRow> kAushieldMt = {
    {0.020, 0.712, 0.0434, 20.50, 4.50},      {0.050, 0.813, 0.1406, 22.00, 19.98},
    {0.079, 0.964, 0.1338, 19.28, 16.08},     {0.126, 1.148, 0.1609, 20.14, 11.03},
    {0.199, 1.030, 0.3046, 35.65, 23.57},     {0.316, 1.238, 0.4880, 34.44, 20.66},
    {0.501, 1.503, 0.3244, 39.71, 16.60},     {0.794, 1.520, 0.4772, 41.90, 23.40},
    {1.258, 1.675, 0.4306, 47.28, 16.60},     {1.995, 1.944, 0.4412, 42.78, 16.77},
    {3.162, 1.844, 0.4081, 48.50, 18.41},     {5.011, 1.737, 0.5236, 56.87, 18.05},
    {7.943, 1.614, 0.1995, 58.80, 17.63},     {12.580, 1.592, 0.4780, 58.88, 18.10},
    {19.950, 1.336, 0.2228, 61.44, 18.31},    {31.620, 1.358, 0.4471, 61.90, 16.58},
    {50.110, 1.345, 0.3524, 51.48, 25.52},    {79.430, 0.935, 0.1041, 65.50, 10.51},
    {125.800, 0.821, 0.0961, 58.20, 23.53},   {199.500, 0.535, 0.4000, 54.00, 20.00},
    {794.299, 0.312, 0.4000, 86.00, 30.00},   {1258.000, -0.107, 0.5561, 41.00, 32.00},
    {1995.000, 0.390, 0.8612, 58.66, 21.63}};

using testing_support::StartModel;

// An MT sounding at the given frequencies (Hz) with both components as the program stores them: log
// scale for the apparent resistivity, linear for the phase; the model free but for a smooth model's
// fixed depths, without soft limits.
SoundingRecord mtSounding(const std::vector<float>& frequencies, const StartModel& model) {
  SoundingRecord s = testing_support::makeMtSounding(
      {kMagnetotelluricData, frequencies, model.resistivities, model.boundaries, model.smooth});
  s.SoundingName.assign("mt");
  testing_support::makeReadyForInversion(s, true);
  s.LOGDAT(2) = kFalse;
  testing_support::applySmoothness(s, model.smooth);
  return s;
}

// The Australian shield sounding: frequencies, apparent resistivities and phases, their standard
// deviations as the program's grid keeps them ("+/- %" and "+/-"): the resistivity's in percent
// (p with log10(1 + p / 100) the standard deviation of log10 rho), the phase's in degrees.
SoundingRecord aushieldMt(const StartModel& model, bool weighted) {
  std::vector<float> frequencies;
  for (const MtRow& row : kAushieldMt) frequencies.push_back(static_cast<float>(1.0 / row.period));
  SoundingRecord s = mtSounding(frequencies, model);
  for (int i = 1; i <= s.NumPoints; ++i) {
    const MtRow& row = kAushieldMt[static_cast<std::size_t>(i - 1)];
    const double rho = std::pow(10.0, row.log10Rho);
    s.VOLTS(i, 1) = static_cast<float>(rho);
    s.UVOLTS(i, 1) = static_cast<float>(100.0 * (std::pow(10.0, row.log10RhoError) - 1.0));
    s.VOLTS(i, 2) = static_cast<float>(row.phase);
    s.UVOLTS(i, 2) = static_cast<float>(row.phaseError);
  }
  s.WeightMisfit = toLogical(weighted);
  return s;
}

// The root mean square of the residuals in units of the published standard deviations.
double chiRms(const SoundingRecord& s) {
  double sum = 0.0;
  for (int i = 1; i <= s.NumPoints; ++i) {
    const MtRow& row = kAushieldMt[static_cast<std::size_t>(i - 1)];
    const double rho = (std::log10(static_cast<double>(s.SVOLT(i, 1))) - row.log10Rho) / row.log10RhoError;
    const double phase = (static_cast<double>(s.SVOLT(i, 2)) - row.phase) / row.phaseError;
    sum += rho * rho + phase * phase;
  }
  return std::sqrt(sum / (2.0 * s.NumPoints));
}

// Starts: a half-space of 10 ohm-m cut into 4 or 5 layers, and a smooth model of 30 layers with
// fixed depths spaced evenly in log from 50 m to 50 km.
std::vector<StartModel> mtStartModels() {
  std::vector<float> depths;
  for (int j = 0; j < 29; ++j) depths.push_back(static_cast<float>(50.0 * std::pow(1000.0, j / 28.0)));
  return {{"4 layers", {10, 10, 10, 10}, {300, 1000, 3000}},
          {"5 layers", {10, 10, 10, 10, 10}, {200, 600, 2000, 6000}},
          {"30 layers, smooth", std::vector<float>(30, 10.0f), depths, true}};
}

// Residuals agree with the solver's misfit words to single precision.
constexpr double kMisfitAgreement = 1e-5;  // relative

// The residuals of the normal equations, in the measure of each component, have the root mean
// square that CalcMT writes as its misfit: log RMS over every value, or with weighting on the
// error-weighted RMS (each residual divided by its error bar in the same measure, sum of squares
// over the sum of the squared inverse error bars): for the resistivity the published standard
// deviation of log10 rho, for the phase e degrees as log10((|phase| + e + 45) / (|phase| + 45)).
TEST(MtInversion, TheResidualsOfTheStepAreTheResidualsOfTheSolversMisfit) {
  testing_support::CollectingContext context;
  for (const bool weighted : {false, true}) {
    SCOPED_TRACE(weighted ? "weighting on" : "weighting off");
    SoundingRecord s = aushieldMt(mtStartModels()[0], weighted);
    CalcMT(s, context);
    IterationWorkspace work;
    ASSERT_TRUE(sizeIterationWorkspace(work, dataCount(s), s.NumParams, false));
    fillResiduals(s, work);
    double squares = 0.0;
    double weights = 0.0;
    for (int c = 1; c <= 2; ++c) {
      for (int p = 1; p <= s.NumPoints; ++p) {
        const MtRow& row = kAushieldMt[static_cast<std::size_t>(p - 1)];
        const double r = work.residuals[static_cast<std::size_t>((c - 1) * s.NumPoints + p - 1)];
        const double errorBar =
            c == 1 ? row.log10RhoError : std::log10((row.phase + row.phaseError + 45.0) / (row.phase + 45.0));
        squares += r * r;
        weights += weighted ? 1.0 / (errorBar * errorBar) : 1.0;
      }
    }
    const double misfit = weighted ? s.WeightedMisfit : s.Misfit;
    EXPECT_NEAR(std::sqrt(squares / weights), misfit, kMisfitAgreement * misfit);
  }
}

// From every start the fit goes on until it stops improving, the misfit never rising, and ends
// within the data's errors (chi below 0.7), with weighting off and on.
TEST(MtInversion, ARealSoundingWithItsPhaseOnALinearScaleInvertsFromEveryStart) {
  constexpr double kWithinTheErrors = 0.7;
  constexpr int kLeastIterations = 3;  // a stalled fit stopped after one or two
  for (const StartModel& start : mtStartModels()) {
    for (const bool weighted : {false, true}) {
      SCOPED_TRACE(start.name + (weighted ? ", weighting on" : ", weighting off"));
      SoundingRecord s = aushieldMt(start, weighted);
      testing_support::RecordingObserver observer;
      const InversionSummary summary = testing_support::invertRecorded(s, CalcMT, InversionTriple{}, observer);
      EXPECT_GE(testing_support::expectMisfitNeverRose(observer.fitsShown), kLeastIterations);
      EXPECT_LT(chiRms(s), kWithinTheErrors);
      EXPECT_EQ(summary.status, 0);
    }
  }
}

// A 3-layer earth (100, 10 and 1000 ohm-m; 500 m and 2000 m thick) seen at 31 frequencies from 100 Hz
// to 0.001 Hz, six per decade, with 2 % noise on the apparent resistivities and the matching 0.573
// degrees (0.01 rad) on the phases, inverted from a start a factor 3 to 10 away: every combination
// of parameters the resolution matrix resolves is recovered within the noise (2 %, 0.0086 in
// log10), and so is each parameter resolved to at least 0.8.
TEST(MtInversion, ASyntheticThreeLayerSoundingWithTwoPercentNoiseRecoversItsModelWithinItsResolution) {
  testing_support::CollectingContext context;
  const std::vector<float> truth = {100.0f, 10.0f, 1000.0f, 500.0f, 2000.0f};
  constexpr int kPoints = 31;
  constexpr double kNoise = 0.02;
  const double phaseNoise = kNoise / 2.0 * 180.0 / 3.14159265358979;  // degrees
  constexpr double kWellResolved = 0.8;

  std::vector<float> frequencies;
  for (int i = 0; i < kPoints; ++i) frequencies.push_back(static_cast<float>(100.0 * std::pow(10.0, -i / 6.0)));
  SoundingRecord s = mtSounding(frequencies, {"truth", {truth[0], truth[1], truth[2]}, {truth[3], truth[4]}});
  CalcMT(s, context);
  RandomState noise;
  int seed = -7;
  for (int i = 1; i <= kPoints; ++i) {
    const double rhoDeviate = GaussDev(seed, noise);
    const double phaseDeviate = GaussDev(seed, noise);
    s.VOLTS(i, 1) = static_cast<float>(static_cast<double>(s.SVOLT(i, 1)) * (1.0 + kNoise * rhoDeviate));
    s.VOLTS(i, 2) = static_cast<float>(static_cast<double>(s.SVOLT(i, 2)) + phaseNoise * phaseDeviate);
    s.UVOLTS(i, 1) = static_cast<float>(100.0 * kNoise);
    s.UVOLTS(i, 2) = static_cast<float>(phaseNoise);
  }
  testing_support::invertFromAndExpectRecovery(s, CalcMT, {30.0f, 30.0f, 300.0f, 300.0f, 5000.0f}, truth,
                                               std::log10(1.0 + kNoise), kWellResolved);
}

}  // namespace
}  // namespace orva
