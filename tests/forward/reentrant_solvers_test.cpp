// The forward solvers keep their state in their arguments and in immutable tables: soundings
// computed on several threads at once give, bit for bit, what they give one after the other.
// (The ThreadSanitizer build of tools/test runs this test too.)

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "data/data_type.h"
#include "data/sounding_record.h"
#include "forward/calc_dc.h"
#include "forward/calc_mt.h"
#include "forward/calc_tem.h"
#include "forward/ip_response.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/forward/tem_sounding_fixture.h"

namespace orva {
namespace {

// A solver and the sounding it is run on. The sounding serves as a template: solvers write into
// the record they are given, so each run works on a copy.
struct SolverCase {
  std::string name;
  SoundingRecord sounding;
  // std::function lets plain functions and the lambda around CalcTEM share one list.
  std::function<void(SoundingRecord&)> solver;
};

// What a run writes, as bit patterns: the response, the misfit words and the model (repairs).
std::vector<std::uint32_t> resultBits(const SoundingRecord& s) {
  // Bit patterns are stricter than comparing floats: +0 and -0 count as different, while a NaN
  // equals a NaN with the same bits instead of failing against itself.
  std::vector<std::uint32_t> bits;
  for (float v : s.SVOLT.values()) bits.push_back(std::bit_cast<std::uint32_t>(v));
  // The model is included because a solver may repair it in place, and that repair must be as
  // repeatable as the response.
  for (float v : s.PAR.values()) bits.push_back(std::bit_cast<std::uint32_t>(v));
  for (float v : {s.Misfit, s.MisfitPercent, s.WeightedMisfit, s.SeaResistivity}) {
    bits.push_back(std::bit_cast<std::uint32_t>(v));
  }
  return bits;
}

std::vector<SolverCase> solverCases() {
  using testing_support::logSpacings;
  using testing_support::makeDcSounding;
  using testing_support::makeMtSounding;
  // Three resistivities followed by the two thicknesses.
  const std::vector<float> threeLayers = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};
  std::vector<SolverCase> cases;
  // Takes its vectors by value and moves them on. The array names passed in are exactly 20
  // characters, padded with blanks or cut, as in "Floating Schlumberge".
  auto dc = [&](std::string name, std::string_view type, std::vector<float> spacings, std::vector<float> par, int layers) {
    cases.push_back({std::move(name), makeDcSounding({type, std::move(spacings), std::move(par), layers}), CalcDC});
  };
  dc("Schlumberger", "Schlumberger Array  ", logSpacings(19, 6.0), threeLayers, 3);
  dc("Wenner", "Wenner Array        ", logSpacings(10, 4.0), threeLayers, 3);
  dc("dipole-dipole", "Dipole-Dipole Array ", {1, 2, 3, 4, 6, 8}, threeLayers, 3);
  dc("polar dipole", "Polar Dipole Array  ", logSpacings(8, 3.0), threeLayers, 3);
  // The zero resistivity and the negative thickness are deliberate: they make the solver change
  // the model while other threads run.
  dc("a repaired model", "Pole-Pole Array     ", logSpacings(8, 3.0), {100.0f, 0.0f, 50.0f, -2.0f, 20.0f}, 3);
  dc("floating Schlumberger", "Floating Schlumberge", logSpacings(10, 4.0), threeLayers, 3);
  // cases.back() is the case just added, so these settings have to follow their dc call directly.
  cases.back().sounding.SeaResistivity = 0.3f;
  cases.back().sounding.SeaDepth = 4.0f;
  dc("sea-bed dipole-dipole", "SeaBed Dipole-Dipole", {1, 2, 3, 4}, threeLayers, 3);
  cases.back().sounding.SeaResistivity = 0.3f;
  cases.back().sounding.SeaDepth = 50.0f;

  // Eight values: the three-layer model as above, then three more, one for each layer.
  SoundingRecord ip = makeDcSounding({"Schlumberger Array  ", logSpacings(10, 4.0),
                                      {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f, 3.0f, 5.0f, 20.0f}, 3, 2, false, 2});
  ip.IpUnit.assign("(mSec)");
  cases.push_back({"IP", ip, IpResponse});

  const std::vector<float> frequencies = {0.01f, 0.1f, 1.0f, 10.0f, 100.0f, 1000.0f};
  // Four layers need three thicknesses; the fixture reads exactly one fewer than there are
  // resistivities.
  const std::vector<float> rho = {50.0f, 500.0f, 20.0f, 2000.0f};
  const std::vector<float> thickness = {30.0f, 200.0f, 800.0f};
  cases.push_back({"MT", makeMtSounding({kMagnetotelluricData, frequencies, rho, thickness}), CalcMT});
  cases.push_back({"sea-floor MT", makeMtSounding({kSeaFloorMTDataTE, frequencies, rho, thickness}), CalcMT});
  cases.push_back({"controlled-source MT", makeMtSounding({kControlledSourceMT, frequencies, rho, thickness}), CalcMT});
  // With one layer the thickness list is empty and the model shrinks to 2 * 1 - 1 = 1 parameter.
  cases.push_back(
      {"controlled-source MT, one layer", makeMtSounding({kControlledSourceMT, frequencies, {100.0f}, {}}), CalcMT});
  const std::vector<float> gates = testing_support::logGates(0.01, 10.0, 12);
  auto tem = [&](std::string name, std::string_view type) {
    cases.push_back({std::move(name), testing_support::makeTemSounding({type, gates, {100.0f, 10.0f, 300.0f}, {40.0f, 80.0f}}),
                     [](SoundingRecord& s) { CalcTEM(s); }});
  };
  tem("central-loop TEM", kCentralLoopTEM);
  tem("coincident-loop TEM", kCoincidentLoopTEM);
  tem("fixed-loop TEM", kFixedLoopTEM);
  // These two settings apply to the fixed-loop case alone, the last one added.
  cases.back().sounding.RxX = 20.0f;
  cases.back().sounding.RAMP(1) = 30.0f;
  return cases;
}

TEST(ReentrantSolvers, SoundingsOnSeveralThreadsGiveTheSingleThreadedResultsBitForBit) {
  const std::vector<SolverCase> cases = solverCases();
  std::vector<std::vector<std::uint32_t>> expected;
  // The reference results are computed on this thread before any other starts, so nothing can
  // overlap with them.
  for (const SolverCase& c : cases) {
    SoundingRecord s = c.sounding;
    c.solver(s);
    expected.push_back(resultBits(s));
  }

  constexpr int kThreads = 4;
  // Each thread runs the 15 cases three times, 180 runs in all.
  constexpr int kRounds = 3;
  // mismatches[t]: the cases thread t computed differently.
  std::vector<std::vector<std::string>> mismatches(kThreads);
  // Holds the threads until all four have arrived; otherwise the first could be well ahead before
  // the last is created, with less overlap between solvers.
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it. The rest is captured by
    // reference, which holds because the threads are joined before this function returns.
    threads.emplace_back([&, t] {
      start.arrive_and_wait();  // every thread starts at once
      for (int round = 0; round < kRounds; ++round) {
        // Each thread takes the cases in its own order, so different solvers overlap.
        for (std::size_t k = 0; k < cases.size(); ++k) {
          // The starting case moves on by three per thread, 0, 3, 6 and 9, and wraps round: thread
          // 3 at k = 6 takes case 15 % 15 = 0.
          const std::size_t i = (k + static_cast<std::size_t>(t) * 3) % cases.size();
          // A fresh copy for every run: cases is shared and must stay unchanged, and a record that
          // was already solved would carry its repaired model into the next round.
          SoundingRecord s = cases[i].sounding;
          cases[i].solver(s);
          // No lock is needed: expected is only read here, and each thread appends to its own
          // inner vector while the outer one keeps its size.
          if (resultBits(s) != expected[i]) mismatches[static_cast<std::size_t>(t)].push_back(cases[i].name);
        }
      }
    });
  }
  // Joining comes before the checks, so every mismatch has been written by the time this thread
  // reads the lists.
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    // The message is evaluated only when the check fails, that is when the list has an entry, so
    // front() is not called on an empty vector.
    EXPECT_TRUE(mismatches[static_cast<std::size_t>(t)].empty())
        << "thread " << t << " differs first on " << mismatches[static_cast<std::size_t>(t)].front();
  }
}

}  // namespace
}  // namespace orva
