// Every forward solver family, and a whole inversion of each, on eight threads at once: every run
// gives bit for bit what it gives alone, and each thread's diagnostics sink receives exactly the
// messages of its own runs, in order. The solvers and the engine keep no state of their own between
// or across runs and show nothing; the one place they share, the debug log, keeps each line whole.
// (The ThreadSanitizer build of tools/test runs this test too.)

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <latch>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/diagnostics.h"
#include "data/data_type.h"
#include "forward/calc_mt.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "tests/forward/borehole_sounding_fixture.h"
#include "tests/forward/coil_sounding_fixture.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/forward/marine_csem_sounding_fixture.h"
#include "tests/forward/marine_tem_sounding_fixture.h"
#include "tests/forward/mt_sounding_fixture.h"
#include "tests/forward/tem_sounding_fixture.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/support/inversion_ready.h"
#include "tests/support/temporary_folder.h"
#include "util/debug_log.h"

namespace orva {
namespace {

using testing_support::logSpacings;
using testing_support::PowerLawSolver;

// One run: a forward run of the record's solver (the ForwardRoutineTable's unless one is given), or
// a whole inversion of its model (InvertLoop), with a context of the method; a log-linear toy's
// exponents, when given, stand for the solver.
struct Job {
  Job(std::string jobName, SoundingRecord jobRecord, int jobMethod = kDigitalFilterMethod)
      : name(std::move(jobName)), record(std::move(jobRecord)), method(jobMethod) {}

  std::string name;
  SoundingRecord record;
  int method;
  ForwardRoutine solver = nullptr;
  bool invert = false;
  InversionTriple triple{0.98f, 0.1f, 2};
  std::vector<std::vector<double>> toy;
  int leastIterations = 1;  // of an inversion that raises no message
};

struct Outcome {
  std::vector<std::uint32_t> bits;  // what the run left in the record and its summary, bit for bit
  InversionSummary summary;
};

void appendBits(std::vector<std::uint32_t>& bits, std::span<const float> values) {
  for (const float v : values) bits.push_back(std::bit_cast<std::uint32_t>(v));
}

// allCores: an inversion by a table's solver takes its derivative runs on all cores (a toy, which
// counts its runs, never does).
Outcome run(const Job& job, DiagnosticsSink& sink, bool allCores = false) {
  Outcome outcome;
  SoundingRecord record = job.record;
  const SolverContext context{sink, job.method, allCores && job.toy.empty()};
  PowerLawSolver toy{job.toy};
  const ForwardRoutine routine = job.solver != nullptr ? job.solver : ForwardSolverFor(record);
  const ForwardSolver solver = job.toy.empty() ? ForwardSolver(routine) : ForwardSolver(toy);
  if (job.invert) {
    IterationWorkspace work;
    InversionObserver silent;
    int reuse = 0;
    outcome.summary = InvertLoop(record, solver, context, job.triple, reuse, work, silent);
  } else {
    solver(record, context);
  }
  std::vector<std::uint32_t>& bits = outcome.bits;
  appendBits(bits, record.PAR.values());
  appendBits(bits, record.SVOLT.values());
  appendBits(bits, record.RESOLV.values());
  appendBits(bits, std::vector<float>{record.Misfit, record.MisfitPercent, record.WeightedMisfit, record.SeaResistivity,
                                      record.DipoleLength, outcome.summary.damping, outcome.summary.misfit});
  for (const int word : {static_cast<int>(record.ResponseValid), static_cast<int>(outcome.summary.stop),
                         outcome.summary.iterations, outcome.summary.forwardRuns, outcome.summary.reusedRuns,
                         outcome.summary.status}) {
    bits.push_back(static_cast<std::uint32_t>(word));
  }
  return outcome;
}

// The record with its solver's response to its own model as data, every layer's first property
// then a factor away from it; components on a log scale or not.
SoundingRecord synthetic(SoundingRecord s, float factor, bool logComponents, int method = kDigitalFilterMethod) {
  testing_support::makeReadyForInversion(s, logComponents);
  CollectedDiagnostics quiet;
  ForwardSolverFor(s)(s, SolverContext{quiet, method});
  EXPECT_TRUE(isTrue(s.ResponseValid)) << s.DataType.view();
  EXPECT_TRUE(quiet.reports().empty()) << s.DataType.view();
  for (int c = 1; c <= s.NumComponents; ++c) {
    for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, c) = s.SVOLT(i, c);
  }
  for (int j = 1; j <= s.NumLayers; ++j) s.PAR(j) *= factor;
  return s;
}

std::vector<float> frequencies(double first, int count, double perDecade) {
  std::vector<float> f;
  for (int i = 0; i < count; ++i) f.push_back(static_cast<float>(first * std::pow(10.0, -i / perDecade)));
  return f;
}

SoundingRecord dcSounding(std::string_view type, std::vector<float> spacings, std::vector<float> par = {}) {
  if (par.empty()) par = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};
  return testing_support::makeDcSounding({type, std::move(spacings), std::move(par), 3});
}

SoundingRecord ipSounding() {
  SoundingRecord s = testing_support::makeDcSounding(
      {"Schlumberger Array  ", logSpacings(10, 4.0), {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f, 3.0f, 5.0f, 20.0f}, 3, 2,
       false, 2});
  s.IpUnit.assign("(mSec)");
  return s;
}

SoundingRecord mtSounding(std::string_view type, std::vector<float> rho = {50.0f, 500.0f, 20.0f, 2000.0f},
                          std::vector<float> thickness = {30.0f, 200.0f, 800.0f}) {
  return testing_support::makeMtSounding({type, frequencies(1000.0, 8, 1.5), std::move(rho), std::move(thickness)});
}

SoundingRecord temSounding(std::string_view type) {
  return testing_support::makeTemSounding(
      {type, testing_support::logGates(0.01, 10.0, 8), {100.0f, 10.0f, 300.0f}, {40.0f, 80.0f}});
}

SoundingRecord coilSounding(std::string_view type, std::vector<float> layerValues = {100.0f, 10.0f, 300.0f}) {
  std::vector<testing_support::CoilReadingSpec> readings;
  for (const float spacing : {4.0f, 10.0f, 25.0f}) {
    for (const float frequency : {300.0f, 3000.0f, 30000.0f}) readings.push_back({frequency, spacing, 0.5f});
  }
  SoundingRecord s = testing_support::makeCoilSounding({type, readings, std::move(layerValues), {4.0f, 6.0f}});
  if (sameDataType(type, kCircularLoopHz)) {
    s.LoopSizeX = 40.0f;
    s.RxX = 60.0f;
  }
  return s;
}

// Two layers under 1 km of sea, four times at 1 km; a 2-layer model keeps the inversions short.
SoundingRecord marineTemSounding(std::string_view type, std::string_view waveform = "STEP OFF") {
  testing_support::MarineTemSpec spec{type, {0.3f, 1.0f, 3.0f, 10.0f}, {1000.0f}, {1.0f, 20.0f}, {500.0f}};
  spec.waveform = waveform;
  if (type == kMarineTEMEHData) spec.components = 2;
  SoundingRecord s = testing_support::makeMarineTemSounding(spec);
  s.EOffset = s.HOffset = 1000.0f;
  s.TxDepth = spec.seaDepth - 1.0f;
  return s;
}

SoundingRecord marineFemSounding(std::string_view type) {
  return testing_support::makeCsemSounding(type, 1.0f, {1000.0f, 2000.0f, 3000.0f, 4000.0f, 5000.0f, 6000.0f});
}

// Every family's forward runs, and the runs that raise the solvers' messages.
std::vector<Job> forwardJobs() {
  SoundingRecord floating = dcSounding("Floating Schlumberge", logSpacings(10, 4.0));
  floating.SeaResistivity = 0.3f;
  floating.SeaDepth = 4.0f;
  SoundingRecord seaBed = dcSounding("SeaBed Dipole-Dipole", {1, 2, 3, 4});
  seaBed.SeaResistivity = 0.3f;
  seaBed.SeaDepth = 50.0f;
  SoundingRecord fixedLoop = temSounding(kFixedLoopTEM);
  fixedLoop.RxX = 20.0f;
  fixedLoop.RAMP(1) = 30.0f;
  std::vector<Job> jobs = {
      {"Schlumberger", dcSounding("Schlumberger Array  ", logSpacings(19, 6.0))},
      {"Wenner", dcSounding("Wenner Array        ", logSpacings(10, 4.0))},
      {"dipole-dipole", dcSounding("Dipole-Dipole Array ", {1, 2, 3, 4, 6, 8})},
      {"polar dipole", dcSounding("Polar Dipole Array  ", logSpacings(8, 3.0))},
      {"a DC model repaired", dcSounding("Pole-Pole Array     ", logSpacings(8, 3.0), {100, 0, 50, -2, 20})},
      {"floating Schlumberger", floating},
      {"sea-bed dipole-dipole", seaBed},
      {"IP", ipSounding()},
      {"MT", mtSounding(kMagnetotelluricData)},
      {"controlled-source MT", mtSounding(kControlledSourceMT)},
      {"controlled-source MT, one layer", mtSounding(kControlledSourceMT, {100.0f}, {})},
      {"horizontal coplanar coils", coilSounding(kHorizontalCoplanar)},
      {"vertical coplanar coils", coilSounding(kVerticalCoplanar)},
      {"vertical coaxial coils", coilSounding(kVerticalCoaxial)},
      {"conductivity meter", coilSounding(kEmConductivityData, {10.0f, 100.0f, 3.0f})},
      {"circular loop", coilSounding(kCircularLoopHz)},
      {"central-loop TEM", temSounding(kCentralLoopTEM)},
      {"coincident-loop TEM", temSounding(kCoincidentLoopTEM)},
      {"fixed-loop TEM", fixedLoop},
      {"marine TEM inline, Gaver-Stehfest", marineTemSounding(kMarineTEMInlineE), kGaverStehfestMethod},
      {"marine TEM broadside, Gaver-Stehfest", marineTemSounding(kMarineTEMBroadsideE), kGaverStehfestMethod},
      {"marine TEM inline, digital filter", marineTemSounding(kMarineTEMInlineE)},
      {"marine TEM joint E/H (the digital filter whatever the method)", marineTemSounding(kMarineTEMEHData),
       kGaverStehfestMethod},
      {"marine FEM inline", marineFemSounding(kMarineFEMInlineE)},
      {"marine FEM broadside", marineFemSounding(kMarineFEMBroadsideE)},
      {"surface-to-borehole Ez", testing_support::boreholeSounding(kSurfaceBoreholeEz, 150.0f)},
      {"surface-to-borehole Hz", testing_support::boreholeSounding(kSurfaceBoreholeHz, 150.0f)},
      {"borehole vertical H by the land TEM row", testing_support::boreholeSounding(kVerticalHFieldTEM, 150.0f)},
  };
  // A type in no row of the table, computed by its solver.
  jobs.emplace_back("sea-floor MT", mtSounding(kSeaFloorMTDataTE)).solver = &CalcMT;

  // The solvers' messages.
  SoundingRecord tooLarge = coilSounding(kCircularLoopHz);
  tooLarge.LoopSizeX = 181.0f;
  tooLarge.RxX = 100.0f;
  jobs.push_back({"message: a loop too large for its offset", tooLarge});
  jobs.push_back({"message: marine TEM by the Vessik method", marineTemSounding(kMarineTEMInlineE), kVessikMethod});
  SoundingRecord crossline = marineTemSounding(kMarineTEMCrosslineH);
  crossline.SoundingMode = 2;  // points that differ in range: Gaver-Stehfest
  jobs.push_back({"message: crossline H by Gaver-Stehfest", crossline});
  jobs.push_back({"message: marine FEM by the Vessik method", marineFemSounding(kMarineFEMInlineE), kVessikMethod});
  SoundingRecord fastSweep = temSounding(kCentralLoopTEM);
  fastSweep.FREQ(1) = 1000.0f;
  jobs.push_back({"message: a sweep faster than its last gate allows", fastSweep});
  SoundingRecord negativeTime = temSounding(kCentralLoopTEM);
  negativeTime.TIME(1, 1) = -0.01f;
  jobs.push_back({"message: a negative gate time", negativeTime});
  jobs.push_back(
      {"message: a borehole receiver at depth 0", testing_support::boreholeSounding(kSurfaceBoreholeEz, 0.0f)});
  return jobs;
}

// Three resistivities and two thicknesses seen through eight log-linear data.
const std::vector<std::vector<double>> kThreeLayerExponents = {
    {1, 0, 0, 0, 0},     {0.7, 0.3, 0, 0.1, 0}, {0.3, 0.6, 0.1, 0, 0.1}, {0, 0.6, 0.4, 0, 0.2},
    {0, 0.2, 0.8, 0, 0}, {0, 0, 1, 0, 0},       {0, 0, 0, 1, 0},         {0, 0, 0, 0, 1}};

// A whole inversion of every family, of the log-linear toys, and the inversions that raise the
// engine's and the solvers' messages.
std::vector<Job> inversionJobs() {
  std::vector<Job> jobs;
  // An inversion of the record, two iterations at most unless longer.
  const auto add = [&jobs](std::string name, SoundingRecord record, int method = kDigitalFilterMethod,
                           bool longer = false) -> Job& {
    Job& job = jobs.emplace_back(std::move(name), std::move(record), method);
    job.invert = true;
    if (longer) {
      job.triple.iterations = 9;
      job.leastIterations = 2;
    }
    return job;
  };
  // The slowest solvers (time series over a grid of frequencies) take one iteration.
  const auto addShort = [&add](std::string name, SoundingRecord record) {
    add(std::move(name), std::move(record)).triple.iterations = 1;
  };
  for (const float start : {1.0f, 3000.0f}) {
    add("toy of two parameters from " + std::to_string(start),
        testing_support::toyRecord({start, start < 10.0f ? 1000.0f : 0.3f}), kDigitalFilterMethod, true)
        .toy = testing_support::kToyExponents;
  }
  for (const bool occam : {false, true}) {
    SoundingRecord record = testing_support::makeToyRecord(3, 1, {30.0f, 30.0f, 30.0f, 10.0f, 10.0f}, 8, 1);
    testing_support::setDataFromModel(record, PowerLawSolver{kThreeLayerExponents},
                                      {100.0f, 50.0f, 20.0f, 5.0f, 20.0f});
    record.OccamSwitch = toLogical(occam);
    add(occam ? "toy of three layers, Occam" : "toy of three layers, ridge", record, kDigitalFilterMethod, true).toy =
        kThreeLayerExponents;
  }
  const SoundingRecord dc = testing_support::makeSyntheticDcSounding(
      {.type = "Schlumberger Array  ", .spacings = logSpacings(25, 6.0), .par = {300.0f, 30.0f, 300.0f, 15.0f, 60.0f},
       .layers = 3},
      {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f});
  add("DC", dc, kDigitalFilterMethod, true);
  add("IP", synthetic(ipSounding(), 2.0f, true));
  SoundingRecord mt = synthetic(mtSounding(kMagnetotelluricData, {100, 10, 1000}, {500, 2000}), 3.0f, true);
  mt.LOGDAT(2) = kFalse;  // the phase
  add("MT", mt, kDigitalFilterMethod, true);
  SoundingRecord csmt = synthetic(mtSounding(kControlledSourceMT, {100, 10, 1000}, {500, 2000}), 3.0f, true);
  csmt.LOGDAT(2) = kFalse;
  add("controlled-source MT", csmt);
  add("horizontal coplanar coils", synthetic(coilSounding(kHorizontalCoplanar), 2.0f, false));
  add("conductivity meter", synthetic(coilSounding(kEmConductivityData, {10.0f, 100.0f, 3.0f}), 2.0f, false));
  SoundingRecord loop = synthetic(coilSounding(kCircularLoopHz), 2.0f, true);
  loop.LOGDAT(2) = kFalse;
  add("circular loop", loop);
  add("central-loop TEM", synthetic(temSounding(kCentralLoopTEM), 2.0f, true));
  add("marine TEM, Gaver-Stehfest", synthetic(marineTemSounding(kMarineTEMInlineE), 2.0f, true, kGaverStehfestMethod),
      kGaverStehfestMethod);
  const SoundingRecord marineTem = synthetic(marineTemSounding(kMarineTEMInlineE), 2.0f, true);
  addShort("marine TEM, digital filter", marineTem);
  SoundingRecord fem = synthetic(marineFemSounding(kMarineFEMInlineE), 2.0f, true);
  fem.LOGDAT(2) = kFalse;
  add("marine FEM", fem);
  addShort("surface-to-borehole", synthetic(testing_support::boreholeSounding(kSurfaceBoreholeEz, 150.0f), 2.0f, true));

  // Every parameter fixed: the engine's message at each iteration.
  SoundingRecord fixed = dc;
  fixed.LFIX.fill(kTrue);
  add("message: every parameter fixed", fixed);
  // A model the solver cannot compute by the method: its message, and no iteration.
  add("message: marine TEM by the Vessik method", marineTem, kVessikMethod);
  // Arrays that do not fit the counts: a line in the debug log at every step.
  SoundingRecord unfittable = dc;
  unfittable.LMTP.release();
  add("logged: arrays that do not fit the counts", unfittable);
  return jobs;
}

// The lines of a text file (ending in CR LF).
std::vector<std::string> linesOf(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::istringstream text(testing_support::fileContent(file));
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST(ThreadedRuns, EveryFamilyAndItsInversionOnEightThreadsMatchOneThreadBitForBitWithTheirOwnMessages) {
  std::vector<Job> jobs = forwardJobs();
  for (Job& job : inversionJobs()) jobs.push_back(std::move(job));
  testing_support::TemporaryFolder folder;
  const std::filesystem::path log = folder.path() / std::string(kDebugLogFileName);

  // One after the other: each job's outcome, messages and debug-log lines.
  std::vector<Outcome> alone;
  std::vector<std::vector<Diagnostic>> messages;
  std::vector<std::vector<std::string>> logged;
  ASSERT_TRUE(openDebugLog(false, folder.path()));
  for (const Job& job : jobs) {
    const std::size_t linesBefore = linesOf(log).size();
    CollectedDiagnostics sink;
    alone.push_back(run(job, sink));
    messages.push_back(sink.reports());
    const std::vector<std::string> lines = linesOf(log);
    logged.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), lines.end());
  }
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    SCOPED_TRACE(jobs[k].name);
    const bool raises = jobs[k].name.starts_with("message:");
    EXPECT_EQ(messages[k].empty(), !raises) << "the job raises its messages, and only those jobs do";
    EXPECT_EQ(logged[k].empty(), !jobs[k].name.starts_with("logged:"));
    if (jobs[k].invert && !raises) {
      EXPECT_GE(alone[k].summary.iterations, jobs[k].leastIterations);
    }
  }

  // Eight threads at once, each with its own sink, each running a quarter of the jobs (every job on
  // two threads) in an order of its own, so that different solvers and inversions overlap; the
  // inversions take their derivative runs on all cores besides, nested in the eight threads.
  constexpr std::size_t kThreads = 8;
  constexpr std::size_t kThreadsPerJob = 2;
  std::vector<std::vector<std::size_t>> order(kThreads);
  for (std::size_t t = 0; t < kThreads; ++t) {
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      const std::size_t k = (i + 5 * t) % jobs.size();
      if ((k + t) % (kThreads / kThreadsPerJob) == 0) order[t].push_back(k);
    }
  }
  std::vector<std::vector<std::string>> mismatches(kThreads);
  std::vector<CollectedDiagnostics> sinks(kThreads);
  ASSERT_TRUE(openDebugLog(false, folder.path()));  // afresh
  std::latch ready(static_cast<std::ptrdiff_t>(kThreads));
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ready.arrive_and_wait();  // all start together
      for (const std::size_t k : order[t]) {
        if (run(jobs[k], sinks[t], /*allCores=*/true).bits != alone[k].bits) mismatches[t].push_back(jobs[k].name);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  closeDebugLog();

  std::vector<std::string> expectedLines;
  for (std::size_t t = 0; t < kThreads; ++t) {
    SCOPED_TRACE("thread " + std::to_string(t));
    EXPECT_TRUE(mismatches[t].empty()) << "differs first on " << mismatches[t].front();
    std::vector<Diagnostic> expected;
    for (const std::size_t k : order[t]) {
      expected.insert(expected.end(), messages[k].begin(), messages[k].end());
      expectedLines.insert(expectedLines.end(), logged[k].begin(), logged[k].end());
    }
    EXPECT_EQ(sinks[t].reports(), expected);
  }
  // The threads' lines interleave, each one whole.
  std::vector<std::string> lines = linesOf(log);
  std::sort(lines.begin(), lines.end());
  std::sort(expectedLines.begin(), expectedLines.end());
  EXPECT_EQ(lines, expectedLines);
}

}  // namespace
}  // namespace orva
