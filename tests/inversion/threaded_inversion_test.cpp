// Whole inversions on several threads at once, each with its own sounding, workspace and observer,
// give bit for bit the results of the same inversions run one after the other: the engine keeps no
// state of its own between or across runs, and neither do the DC and MT solvers. (The
// ThreadSanitizer build runs this test too.)

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/support/inversion_ready.h"

namespace orva {
namespace {

using testing_support::PowerLawSolver;
using testing_support::sameBits;

// Three resistivities and two thicknesses seen through eight log-linear data.
const std::vector<std::vector<double>> kThreeLayerExponents = {
    {1, 0, 0, 0, 0},       {0.7, 0.3, 0, 0.1, 0}, {0.3, 0.6, 0.1, 0, 0.1}, {0, 0.6, 0.4, 0, 0.2},
    {0, 0.2, 0.8, 0, 0},   {0, 0, 1, 0, 0},       {0, 0, 0, 1, 0},         {0, 0, 0, 0, 1}};

struct Case {
  std::string name;
  SoundingRecord record;                       // the start
  std::vector<std::vector<double>> exponents;  // a log-linear toy's; none: the record's own solver
};

// A 3-layer Schlumberger sounding (25 points over four decades) and a 3-layer MT sounding (19
// frequencies from 1000 Hz to 0.001 Hz), each of the same earth it is started a factor 3 away from.
std::vector<Case> solverCases() {
  const std::vector<float> truth = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};
  const std::vector<float> start = {300.0f, 30.0f, 300.0f, 15.0f, 60.0f};
  SoundingRecord dc = testing_support::makeSyntheticDcSounding(
      {.type = "Schlumberger Array  ", .spacings = testing_support::logSpacings(25, 6.0), .par = start, .layers = 3},
      truth);
  std::vector<float> frequencies;
  for (int i = 0; i < 19; ++i) frequencies.push_back(static_cast<float>(1000.0 * std::pow(10.0, -i / 3.0)));
  SoundingRecord mt = testing_support::makeMtSounding({"Magnetotelluric Data", frequencies, {100, 10, 1000}, {500, 2000}});
  ForwardSolverFor(mt)(mt);
  for (int i = 1; i <= mt.NumPoints; ++i) {
    mt.VOLTS(i, 1) = mt.SVOLT(i, 1);
    mt.VOLTS(i, 2) = mt.SVOLT(i, 2);
  }
  testing_support::makeReadyForInversion(mt, true);
  mt.LOGDAT(2) = kFalse;
  for (int j = 1; j <= 5; ++j) mt.PAR(j) = 3.0f * mt.PAR(j);
  return {{"DC, CalcDC", dc, {}}, {"MT, CalcMT", mt, {}}};
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const std::vector<float>& start : {std::vector<float>{1.0f, 1000.0f}, std::vector<float>{3000.0f, 0.3f}}) {
    all.push_back({"two parameters from " + std::to_string(start[0]), testing_support::toyRecord(start),
                   testing_support::kToyExponents});
  }
  for (const bool occam : {false, true}) {
    SoundingRecord record = testing_support::makeToyRecord(3, 1, {30.0f, 30.0f, 30.0f, 10.0f, 10.0f}, 8, 1);
    testing_support::setDataFromModel(record, PowerLawSolver{kThreeLayerExponents},
                                      {100.0f, 50.0f, 20.0f, 5.0f, 20.0f});
    record.OccamSwitch = toLogical(occam);
    all.push_back({occam ? "three layers, Occam" : "three layers, ridge", record, kThreeLayerExponents});
  }
  for (Case& c : solverCases()) all.push_back(std::move(c));
  return all;
}

struct Outcome {
  SoundingRecord record;
  InversionSummary summary;
};

Outcome invert(const Case& c) {
  Outcome outcome{c.record, {}};
  PowerLawSolver toy{c.exponents};
  const ForwardSolver solver = c.exponents.empty() ? ForwardSolver(ForwardSolverFor(c.record)) : ForwardSolver(toy);
  IterationWorkspace work;
  InversionObserver silent;
  int reuse = 0;
  outcome.summary = InvertLoop(outcome.record, solver, InversionTriple{0.98f, 0.1f, 9}, reuse, work, silent);
  return outcome;
}

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }

void expectSameOutcome(const Outcome& threaded, const Outcome& alone) {
  EXPECT_TRUE(sameBits(threaded.record.PAR, alone.record.PAR));
  EXPECT_TRUE(sameBits(threaded.record.SVOLT, alone.record.SVOLT));
  EXPECT_TRUE(sameBits(threaded.record.RESOLV, alone.record.RESOLV));
  EXPECT_TRUE(sameBits(threaded.record.Misfit, alone.record.Misfit));
  EXPECT_TRUE(sameBits(threaded.summary.damping, alone.summary.damping));
  EXPECT_EQ(threaded.summary.stop, alone.summary.stop);
  EXPECT_EQ(threaded.summary.iterations, alone.summary.iterations);
  EXPECT_EQ(threaded.summary.forwardRuns, alone.summary.forwardRuns);
  EXPECT_EQ(threaded.summary.reusedRuns, alone.summary.reusedRuns);
}

TEST(ThreadedInversion, InversionsOnSeveralThreadsAtOnceMatchTheSingleThreadedResultsBitForBit) {
  const std::vector<Case> all = cases();
  std::vector<Outcome> alone;
  for (const Case& c : all) alone.push_back(invert(c));
  for (const Outcome& outcome : alone) ASSERT_GE(outcome.summary.iterations, 2) << "a real inversion, not a trivial one";

  constexpr std::size_t kRunsPerCase = 2;
  const std::size_t threadCount = kRunsPerCase * all.size();
  std::vector<Outcome> threaded(threadCount);
  std::latch ready(static_cast<std::ptrdiff_t>(threadCount));
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < threadCount; ++t) {
    threads.emplace_back([&, t] {
      ready.arrive_and_wait();  // all start together
      threaded[t] = invert(all[t % all.size()]);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t t = 0; t < threadCount; ++t) {
    SCOPED_TRACE(all[t % all.size()].name + ", thread " + std::to_string(t));
    expectSameOutcome(threaded[t], alone[t % all.size()]);
  }
}

}  // namespace
}  // namespace orva
