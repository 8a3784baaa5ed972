// Whole inversions on several threads at once, each with its own sounding, workspace and observer,
// give bit for bit the results of the same inversions run one after the other: the engine keeps no
// state of its own between or across runs. (The ThreadSanitizer build runs this test too.)

#include <gtest/gtest.h>

#include <cstring>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "inversion/invert_loop.h"
#include "tests/inversion/toy_solvers.h"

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
  SoundingRecord record;  // the start
  std::vector<std::vector<double>> exponents;
};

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
  return all;
}

struct Outcome {
  SoundingRecord record;
  InversionSummary summary;
};

Outcome invert(const Case& c) {
  Outcome outcome{c.record, {}};
  PowerLawSolver solver{c.exponents};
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
