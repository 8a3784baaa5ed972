/*
 * Checks the search for equivalent models: starting from a fitted record, free parameters are
 * raised and then lowered until the misfit reaches an acceptable level, and the bounds, models and
 * curves found go into the record. Toys with closed-form responses supply exact expectations, and
 * inverted DC soundings supply realistic ones. The cases first run the solver or an inversion,
 * because the analysis starts from the misfit and resolution matrix already there. An observer
 * counts polls and searches and can interrupt the run. Parameter k owns rows 2k - 1 (raised) and
 * 2k (lowered) of the results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "inversion/equivalence_analysis.h"
#include "inversion/forward_routine_table.h"
#include "inversion/inverse_stats.h"
#include "inversion/invert_loop.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/support/collecting_context.h"

namespace orva {
namespace {

using testing_support::PowerLawSolver;
using testing_support::sameBits;

// Records the analysis's calls and asks it to stop at the chosen poll; the analysis's messages go
// to its context.
class RecordingEquivalenceObserver : public EquivalenceObserver {
 public:
  int stopAtPoll = 0;  // 0: never
  int polls = 0;
  int freeCount = -1;
  std::vector<bool> searches;  // lowering flag of each searchDone
  int endings = 0;
  testing_support::CollectingContext context;

  void analysisStarted(int count) override { freeCount = count; }
  // Polls count from 1, so the default of 0 matches none. The test is for equality: later polls
  // answer false again, so the analysis has to act on the first true it gets.
  bool stopRequested() override { return ++polls == stopAtPoll; }
  void searchDone(bool lowering) override { searches.push_back(lowering); }
  void analysisEnding() override { ++endings; }
};

// The half-space toy: every synthetic value is PAR(1); the data alternate P0 10^0.1 and
// P0 10^-0.1, so at PAR(1) = q P0 the log RMS misfit is sqrt(log10(q)^2 + 0.01) exactly.
constexpr float kP0 = 50.0f;
// Must be even: with as many points above P0 as below, the cross terms of (log10(q) + 0.1)^2 and
// (log10(q) - 0.1)^2 cancel, which leaves log10(q)^2 + 0.01 as the mean square.
constexpr int kToyPoints = 8;

SoundingRecord halfSpaceToy(float resolution) {
  SoundingRecord r = testing_support::makeToyRecord(1, 1, {kP0}, kToyPoints, 1);
  for (int p = 1; p <= kToyPoints; ++p) r.VOLTS(p, 1) = kP0 * std::pow(10.0f, p % 2 == 0 ? 0.1f : -0.1f);
  r.RESOLV.allocate(1, 1, 1, resolution);
  r.ResolutionPresent = kTrue;
  return r;
}

PowerLawSolver halfSpaceSolver() { return PowerLawSolver{std::vector<std::vector<double>>(kToyPoints, {1.0})}; }

// The percent misfit of the half-space toy at q P0, and the q at which it reaches a misfit.
double toyMisfit(double q) { return (std::pow(10.0, std::sqrt(std::log10(q) * std::log10(q) + 0.01)) - 1.0) * 100.0; }
// Inverts toyMisfit: 31.071 % gives an RMS of 0.1175, the root of 0.1175^2 - 0.01 is 0.0617, and
// the ratio is 10^0.0617 = 1.153, or 0.867 with sign -1. The percentage must not be below the
// minimum of 25.893, where the root's argument turns negative.
double toyRatioAt(double percent, double sign) {
  const double rms = std::log10(1.0 + percent / 100.0);
  return std::pow(10.0, sign * std::sqrt(rms * rms - 0.01));
}

TEST(EquivalenceAnalysis, FindsTheBoundsOfTheHalfSpaceToyWhereItsMisfitReachesTheAcceptableOne) {
  SoundingRecord r = halfSpaceToy(0.5f);
  PowerLawSolver solver = halfSpaceSolver();
  solver(r);
  const double m0 = toyMisfit(1.0);
  ASSERT_NEAR(r.MisfitPercent, m0, 1e-3);
  ASSERT_NEAR(m0, 25.893, 1e-3);
  // The acceptable misfit is 20 % above the starting one, and a search may end within a tenth of
  // that increase on either side: 31.071 give or take 0.518.
  const double L = 1.2 * m0;
  const double tol = 0.1 * (L - m0);
  ASSERT_NEAR(L, 31.071, 1e-3);
  ASSERT_NEAR(tol, 0.518, 1e-3);

  RecordingEquivalenceObserver observer;
  AnalyzeEquivalence(r, ForwardSolver(solver), observer.context, observer);
  EXPECT_TRUE(isTrue(r.EquivalencePresent));
  EXPECT_TRUE(isTrue(r.ResolutionPresent));
  EXPECT_EQ(observer.freeCount, 1);
  EXPECT_EQ(observer.searches, (std::vector<bool>{false, true}));
  EXPECT_EQ(observer.endings, 1);
  for (int row = 1; row <= 2; ++row) EXPECT_NEAR(r.ERER(row), L, tol) << row;
  // The analytic bounds: the ratios at which the misfit is L - tol and L + tol.
  EXPECT_GE(r.PARMAX(1) / kP0, toyRatioAt(L - tol, 1.0));
  // At L + tol = 31.589 the ratio is 1.161 and at L - tol = 30.553 it is 1.144, so the upper bound
  // has to lie between about 57.2 and 58.1.
  EXPECT_LE(r.PARMAX(1) / kP0, toyRatioAt(L + tol, 1.0));
  // Below P0 the misfit grows as the ratio falls, so the inequalities turn round: the ratio lies
  // between 0.861 and 0.874.
  EXPECT_LE(r.PARMIN(1) / kP0, toyRatioAt(L - tol, -1.0));
  EXPECT_GE(r.PARMIN(1) / kP0, toyRatioAt(L + tol, -1.0));
  EXPECT_EQ(r.EQUIVA(1, 1), r.PARMAX(1));
  EXPECT_EQ(r.EQUIVA(2, 1), r.PARMIN(1));
  for (int p = 1; p <= kToyPoints; ++p) {
    // Each synthetic value equals PAR(1), so exact equality shows that the stored curve belongs to
    // the very model kept in that row and not to another trial.
    EXPECT_EQ(r.ECURVE(p, 1, 1), r.PARMAX(1));
    EXPECT_EQ(r.ECURVE(p, 1, 2), r.PARMIN(1));
  }
  EXPECT_EQ(r.EquivalenceDepth, 20.0f) << "a half-space has no boundary";
}

TEST(EquivalenceAnalysis, StartsEachSearchFromItsResolution) {
  struct Row {
    float resolution;
    float raising;
    float lowering;
  };
  // The lowering column is 1 / sqrt(raising): 1.44 gives 1 / 1.2 = 0.8333. In logarithms the first
  // step down is thus half the step up, and both widen as the resolution gets poorer.
  const Row rows[] = {{0.99f, 1.44f, 0.8333f}, {0.5f, 1.697f, 0.768f}, {0.05f, 10.0f, 0.3162f}};
  for (const Row& row : rows) {
    const float factor = equivalenceStartFactor(row.resolution);
    EXPECT_NEAR(factor, row.raising, 1e-3f) << row.resolution;
    EXPECT_NEAR(1.0f / std::sqrt(factor), row.lowering, 1e-3f) << row.resolution;
  }
}

TEST(EquivalenceAnalysis, LeavesTheStartingModelToAParameterWithoutDirection) {
  // A resolution diagonal of 1 (within 1e-5) gives no direction: every trial is the starting model.
  SoundingRecord r = halfSpaceToy(1.0f);
  PowerLawSolver solver = halfSpaceSolver();
  solver(r);
  const float m0 = r.MisfitPercent;
  RecordingEquivalenceObserver observer;
  AnalyzeEquivalence(r, ForwardSolver(solver), observer.context, observer);
  EXPECT_TRUE(isTrue(r.EquivalencePresent));
  for (int row = 1; row <= 2; ++row) {
    EXPECT_EQ(r.EQUIVA(row, 1), kP0) << row;
    EXPECT_EQ(r.ERER(row), m0) << row;
  }
}

TEST(EquivalenceAnalysis, KeepsTrialsInsideTheSoftLimitsWithoutRunningThem) {
  SoundingRecord r = halfSpaceToy(0.5f);
  r.LMTP(1) = kTrue;
  r.PARU(1) = 1.1f * kP0;  // inside the equivalence range above, outside it below
  r.PARD(1) = 0.5f * kP0;
  PowerLawSolver solver = halfSpaceSolver();
  solver(r);
  RecordingEquivalenceObserver observer;
  AnalyzeEquivalence(r, ForwardSolver(solver), observer.context, observer);
  EXPECT_LE(r.PARMAX(1), 1.1f * kP0);
  EXPECT_GT(r.PARMAX(1), kP0);
  // The + 1 accounts for the solver run made before the analysis. If each poll led to one run the
  // two sides would be equal, so the strict comparison demands polls without a run.
  EXPECT_LT(solver.runs, observer.polls + 1) << "trials outside the limits make no forward run";
  EXPECT_GE(r.PARMIN(1) / kP0, toyRatioAt(1.2 * toyMisfit(1.0) * 1.02, -1.0));
}

// The log-linear toy of two parameters fitted to data perturbed by a few percent, with the
// resolution matrix of its inversion.
SoundingRecord invertedToy(bool fixSecond) {
  SoundingRecord r = testing_support::toyRecord({30.0f, 30.0f});
  // The perturbation keeps the fitted misfit above 0. The acceptable misfit is a multiple of the
  // starting one, so after an exact fit the range to search would shrink to nothing.
  for (int p = 1; p <= r.NumPoints; ++p) r.VOLTS(p, 1) *= p % 2 == 0 ? 1.05f : 0.95f;
  if (fixSecond) {
    r.LFIX(2) = kTrue;
    r.PAR(2) = testing_support::kToyTruth[1];
  }
  IterationWorkspace work;
  InversionObserver quiet;
  int reuse = 0;
  PowerLawSolver solver{testing_support::kToyExponents};
  const testing_support::CollectingContext context;
  InvertLoop(r, ForwardSolver(solver), context, InversionTriple{0.98f, 0.1f, 9}, reuse, work, quiet);
  return r;
}

TEST(EquivalenceAnalysis, GivesFixedParametersTheStartingModelAndMisfit) {
  SoundingRecord r = invertedToy(true);
  ASSERT_TRUE(isTrue(r.ResolutionPresent));
  const float m0 = r.MisfitPercent;
  PowerLawSolver solver{testing_support::kToyExponents};
  RecordingEquivalenceObserver observer;
  AnalyzeEquivalence(r, ForwardSolver(solver), observer.context, observer);
  EXPECT_EQ(observer.freeCount, 1);
  // Rows 3 and 4 belong to the second parameter, which is fixed; they still have to hold readable
  // values, not blanks.
  for (const int row : {3, 4}) {
    EXPECT_EQ(r.ERER(row), m0) << row;
    EXPECT_EQ(r.EQUIVA(row, 1), r.PAR(1)) << row;
    EXPECT_EQ(r.EQUIVA(row, 2), r.PAR(2)) << row;
  }
  for (const int row : {1, 2}) EXPECT_EQ(r.EQUIVA(row, 2), r.PAR(2)) << "a fixed parameter never moves";
}

TEST(EquivalenceAnalysis, GivesBackTheStartingModelResponseAndMisfitsBitForBit) {
  SoundingRecord r = invertedToy(false);
  // Taken after the inversion, so the comparison is with the fitted state. The bitwise check
  // leaves no room for a model restored through a logarithm and back, which could round
  // differently.
  const SoundingRecord before = r;
  PowerLawSolver solver{testing_support::kToyExponents};
  RecordingEquivalenceObserver observer;
  AnalyzeEquivalence(r, ForwardSolver(solver), observer.context, observer);
  EXPECT_TRUE(sameBits(r.PAR, before.PAR));
  EXPECT_TRUE(sameBits(r.SVOLT, before.SVOLT));
  EXPECT_EQ(r.Misfit, before.Misfit);
  EXPECT_EQ(r.MisfitPercent, before.MisfitPercent);
  EXPECT_TRUE(isTrue(r.ResponseValid));
  EXPECT_FALSE(isTrue(r.InStep));
  for (int k = 1; k <= r.NumParams; ++k) {
    EXPECT_LT(r.PARMIN(k), r.PAR(k)) << k;
    EXPECT_GT(r.PARMAX(k), r.PAR(k)) << k;
  }
}

TEST(EquivalenceAnalysis, StopsAtTheUsersRequestWithTheRowsFoundSoFar) {
  SoundingRecord r = invertedToy(false);
  const SoundingRecord before = r;
  PowerLawSolver solver{testing_support::kToyExponents};
  RecordingEquivalenceObserver complete;
  SoundingRecord full = r;
  AnalyzeEquivalence(full, ForwardSolver(solver), complete.context, complete);
  ASSERT_EQ(complete.searches.size(), 4u);

  // Stop in the third search: rows 1 and 2 are found, rows 3 and 4 keep the starting model.
  RecordingEquivalenceObserver observer;
  // Both runs poll alike up to the stop, so the count of the complete run places it: the third
  // poll from the end.
  observer.stopAtPoll = complete.polls - 2;
  AnalyzeEquivalence(r, ForwardSolver(solver), observer.context, observer);
  EXPECT_FALSE(isTrue(r.EquivalencePresent));
  EXPECT_EQ(observer.endings, 1);
  ASSERT_EQ(observer.searches.size(), 3u);
  for (int k = 1; k <= r.NumParams; ++k) {
    EXPECT_EQ(r.EQUIVA(1, k), full.EQUIVA(1, k)) << k;
    EXPECT_EQ(r.EQUIVA(4, k), before.PAR(k)) << k;
  }
  EXPECT_EQ(r.ERER(4), before.MisfitPercent);
  EXPECT_TRUE(sameBits(r.PAR, before.PAR));
  EXPECT_TRUE(sameBits(r.SVOLT, before.SVOLT));
}

TEST(EquivalenceAnalysis, RefusesARecordWithoutAResolutionMatrix) {
  SoundingRecord r = invertedToy(false);
  r.ResolutionPresent = kFalse;
  const SoundingRecord before = r;
  PowerLawSolver solver{testing_support::kToyExponents};
  RecordingEquivalenceObserver observer;
  AnalyzeEquivalence(r, ForwardSolver(solver), observer.context, observer);
  EXPECT_EQ(solver.runs, 0);
  EXPECT_FALSE(r.EQUIVA.isAllocated());
  EXPECT_EQ(observer.endings, 0);
  EXPECT_TRUE(sameBits(r.PAR, before.PAR));
}

// A 3-layer H-type Schlumberger sounding with 3 % alternating noise, inverted with CalcDC.
SoundingRecord invertedDcSounding(bool depths) {
  // The fifth value is the second boundary: a thickness of 20 m, or the depth 5 + 20 = 25 m with
  // the flag, so both settings describe the same earth. The truth is also the starting model, and
  // the noise supplies the misfit.
  const std::vector<float> truth = {100.0f, 10.0f, 1000.0f, 5.0f, depths ? 25.0f : 20.0f};
  SoundingRecord s = testing_support::makeSyntheticDcSounding(
      {.type = kSchlumbergerArray, .spacings = testing_support::logSpacings(19, 6.0), .par = truth, .layers = 3,
       .depths = depths},
      truth);
  for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, 1) *= i % 2 == 0 ? 1.03f : 0.97f;
  IterationWorkspace work;
  InversionObserver quiet;
  int reuse = 0;
  const testing_support::CollectingContext context;
  InvertLoop(s, ForwardSolverFor(s), context, InversionTriple{0.98f, 0.1f, 9}, reuse, work, quiet);
  return s;
}

TEST(EquivalenceAnalysis, MovesAConductiveLayersThicknessAlongWithItsResistivity) {
  // The conductive middle layer is resolved mostly by its conductance h / rho: the equivalent
  // models that raise or lower its resistivity by over 10 % move its thickness along, keeping the
  // conductance within 3 %.
  SoundingRecord s = invertedDcSounding(false);
  ASSERT_TRUE(isTrue(s.ResolutionPresent));
  RecordingEquivalenceObserver observer;
  AnalyzeEquivalence(s, ForwardSolverFor(s), observer.context, observer);
  ASSERT_TRUE(isTrue(s.EquivalencePresent));
  // For the true earth this is 20 / 10 = 2. Rows 3 and 4 are the models that raise and lower
  // parameter 2, the middle resistivity.
  const float conductance = s.PAR(5) / s.PAR(2);  // parameters: rho 1..3, then h1, h2
  for (const int row : {3, 4}) {
    const float moved = s.EQUIVA(row, 2) / s.PAR(2);
    EXPECT_GT(std::fabs(std::log10(moved)), 0.05f) << row;
    EXPECT_NEAR(s.EQUIVA(row, 5) / s.EQUIVA(row, 2) / conductance, 1.0f, 0.03f) << row;
  }
  for (int row = 1; row <= 2 * s.NumParams; ++row) EXPECT_LT(s.ERER(row), 1.5f * s.MisfitPercent) << row;
  // Boundary depths: sums of the thicknesses of each model.
  for (int row = 1; row <= 2 * s.NumParams; ++row) {
    // ZNMIN and ZNMAX enclose the boundary depths over the models, so each row has to lie inside.
    // The second depth adds two thicknesses of the same row; the extremes of single thicknesses
    // need not belong to one model.
    EXPECT_LE(s.ZNMIN(1), s.EQUIVA(row, 4)) << row;
    EXPECT_LE(s.ZNMIN(2), s.EQUIVA(row, 4) + s.EQUIVA(row, 5)) << row;
    EXPECT_GE(s.ZNMAX(2), s.EQUIVA(row, 4) + s.EQUIVA(row, 5)) << row;
  }
  EXPECT_GE(s.EquivalenceDepth, s.PAR(4) + s.PAR(5));
}

TEST(EquivalenceAnalysis, TakesTheStoredDepthsAsBoundaryDepthsWithTheDepthFlag) {
  SoundingRecord s = invertedDcSounding(true);
  RecordingEquivalenceObserver observer;
  AnalyzeEquivalence(s, ForwardSolverFor(s), observer.context, observer);
  ASSERT_TRUE(isTrue(s.EquivalencePresent));
  for (int b = 1; b <= 2; ++b) {
    // The envelope starts from the fitted model, so it contains that model as well as the rows.
    // Stored depths need no sums, which is why equality can be exact.
    float low = s.PAR(3 + b);
    float high = low;
    for (int row = 1; row <= 2 * s.NumParams; ++row) {
      low = std::min(low, s.EQUIVA(row, 3 + b));
      high = std::max(high, s.EQUIVA(row, 3 + b));
    }
    EXPECT_EQ(s.ZNMIN(b), low) << b;
    EXPECT_EQ(s.ZNMAX(b), high) << b;
  }
  EXPECT_EQ(s.EquivalenceDepth, s.ZNMAX(2));
}

}  // namespace
}  // namespace orva
