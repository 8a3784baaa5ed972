// The coil solvers on several threads at once, each with its own sounding, give bit for bit what
// they give one after the other: their work areas belong to the call, and nothing they read or
// write is process-wide.

#include <gtest/gtest.h>

#include <cstring>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "data/data_type.h"
#include "forward/calc_clbz.h"
#include "forward/calc_ems.h"
#include "forward/calc_max_min.h"
#include "tests/forward/coil_sounding_fixture.h"

namespace orva {
namespace {

// Each case pairs a sounding with the solver that fills its SVOLT and Misfit. One set is solved
// serially as the reference, then a fresh record per thread is solved concurrently and compared
// once every thread has joined. The threads share the vector of cases, but each touches only its
// own element, so no lock is needed.
struct Case {
  std::string name;
  SoundingRecord sounding;
  void (*solver)(SoundingRecord&);
};

std::vector<Case> cases() {
  std::vector<testing_support::CoilReadingSpec> readings;
  for (const float spacing : {4.0f, 10.0f, 25.0f}) {
    for (const float frequency : {300.0f, 3000.0f, 30000.0f}) readings.push_back({frequency, spacing, 0.5f});
  }
  std::vector<Case> all;
  for (const std::string_view type : {kHorizontalCoplanar, kVerticalCoplanar, kVerticalCoaxial}) {
    all.push_back({std::string(type), testing_support::makeCoilSounding({type, readings, {100, 10, 300}, {4, 6}}),
                   &CalcMaxMin});
  }
  all.push_back({"conductivity meter",
                 testing_support::makeCoilSounding({kEmConductivityData, readings, {10, 100, 3}, {4, 6}}), &CalcEMS});
  // The spec has no fields for the loop size or receiver offset, so they are set on the finished
  // record.
  SoundingRecord loop = testing_support::makeCoilSounding({kCircularLoopHz, readings, {100, 10, 300}, {4, 6}});
  loop.LoopSizeX = 40;
  loop.RxX = 60;
  all.push_back({"circular loop", loop, &CalcClbz});
  return all;
}

// Comparing bytes tells 0 from -0 and accepts identical NaNs, unlike ==. The size test comes first
// so that memcmp cannot read past the shorter array.
bool sameBits(const RecordArray<float>& a, const RecordArray<float>& b) {
  return a.size() == b.size() && std::memcmp(a.values().data(), b.values().data(), a.values().size_bytes()) == 0;
}

TEST(CoilSolvers, OnSeveralThreadsAtOnceGiveTheSingleThreadedResultsBitForBit) {
  std::vector<Case> alone = cases();
  for (Case& c : alone) c.solver(c.sounding);

  constexpr std::size_t kRunsPerCase = 3;
  const std::size_t threadCount = kRunsPerCase * alone.size();
  std::vector<Case> threaded;
  // Five cases give 15 threads, and thread 7 gets case 2. The vector is complete before any thread
  // starts, since growing it later would move records in use.
  for (std::size_t t = 0; t < threadCount; ++t) threaded.push_back(cases()[t % alone.size()]);
  std::latch ready(static_cast<std::ptrdiff_t>(threadCount));
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < threadCount; ++t) {
    // The index is captured by value because the loop goes on changing it; everything else
    // outlives the joins.
    threads.emplace_back([&, t] {
      ready.arrive_and_wait();  // all start together
      // Solving the same record 20 times lengthens the overlap, and would also expose a result
      // that depends on the previous run's output.
      for (int run = 0; run < 20; ++run) threaded[t].solver(threaded[t].sounding);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t t = 0; t < threadCount; ++t) {
    const Case& reference = alone[t % alone.size()];
    EXPECT_TRUE(sameBits(threaded[t].sounding.SVOLT, reference.sounding.SVOLT)) << reference.name << ", thread " << t;
    EXPECT_EQ(threaded[t].sounding.Misfit, reference.sounding.Misfit) << reference.name << ", thread " << t;
  }
}

}  // namespace
}  // namespace orva
