// The database at survey scale: saving and loading the profile database file (ProfileFileIO),
// adding soundings one by one (AddSounding), and loading a database whose one profile is stored in
// reverse order of distance. The databases are DC soundings (Schlumberger, 30 points, 3 layers)
// made through the database's own routines, 100 to a profile.
//
// The save and load rows run on wall-clock time and report the file's bytes per second (MB_per_s,
// 1 MB = 10^6 bytes), the file's size (file_MB) and the peak memory the command adds to the
// process (peak_MB: the resident peak above what the process held when it started, the page-cache
// copy of the file not counted) beside its ratio to the file (peak_per_file). Loads go into an
// empty document, from a file in the page cache (warm) or with its pages dropped first (cold,
// posix_fadvise: no superuser needed); one more row loads over an open copy of the database.
//
// Baseline rows in the same run: the file written and read through unbuffered handles (IFileOpen)
// instead of the record routines' buffered ones, and a profile ordered by the neighbour-exchange
// passes that SortProfileByDistance replaced. System calls of the file layer are counted through
// the platform's file seam and reported per sounding. Targets on the development machine: 10,000
// soundings load in under 0.2 s and save in under 0.3 s; 100,000 load in at most 0.5 s (warm) and
// save in at most 0.5 s, each with a peak of at most 1.3 times the file; 100,000 added one by one
// in under 2 s; the reversed 100,000-sounding profile loads within 10 % of the ordered one.

#include <benchmark/benchmark.h>

#include <fcntl.h>   // posix_fadvise
#include <malloc.h>  // malloc_trim
#include <stdlib.h>  // mkdtemp
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "data/database_file.h"
#include "data/document_view.h"
#include "data/profile_file.h"
#include "data/profile_order.h"
#include "data/profiles.h"
#include "data/sounding_database.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "platform/file_io.h"
#include "tests/data/profile_exchange_sort.h"
#include "toolkit/core/binary_file.h"
#include "toolkit/core/message_box.h"
#include "util/record_file.h"

namespace orva {
namespace {

constexpr int kPoints = 30;
constexpr int kLayers = 3;
constexpr int kParams = 2 * kLayers - 1;  // resistivities and thicknesses
constexpr int kPerProfile = 100;
constexpr float kStationSpacing = 25.0f;   // m along a profile

// A fresh current folder for the files of one benchmark, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orva_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::filesystem::current_path(start_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

 private:
  std::filesystem::path start_ = std::filesystem::current_path();
  std::filesystem::path path_;
};

// The working pair of station k: counts set, arrays made by AllocSounding, then filled.
void makeStation(SoundingRecord& sounding, SmoothTwin& twin, int k) {
  NullifySounding(sounding, twin);
  sounding.SoundingName = Name24("ST" + std::to_string(k));
  sounding.DataType = "Schlumberger Array  ";
  sounding.NumPoints = kPoints;
  sounding.NumComponents = 1;
  sounding.NumAbscissae = 2;
  sounding.NumSweeps = 1;
  sounding.NumLayers = kLayers;
  sounding.PropsPerLayer = 1;
  sounding.NumParams = kParams;
  sounding.Easting = 500000.0f + kStationSpacing * static_cast<float>(k);
  sounding.Northing = 7000000.0f;
  if (AllocSounding(sounding, twin) != 0) return;
  for (int i = 1; i <= kPoints; ++i) {
    const float spacing = std::pow(10.0f, static_cast<float>(i - 1) / 6.0f);
    sounding.TIME(i, 1) = spacing;
    sounding.TIME(i, 2) = 0.05f * spacing;
    sounding.VOLTS(i, 1) = 100.0f + static_cast<float>(i + k % 7);
    sounding.UVOLTS(i, 1) = 0.03f;
  }
  for (int p = 1; p <= kParams; ++p) sounding.PAR(p) = 10.0f * static_cast<float>(p);
  shareSoundingData(twin, sounding);
}

// An empty document with room for the profiles of n soundings.
void startDocument(SoundingDatabase& database, int n) {
  database = SoundingDatabase{};
  allocateProfileStorage(database, std::max(kProfileCapacity, n / kPerProfile + 1));
  stateCommon().OpenSounding = 0;
  stateCommon().OpenProfile = 0;
}

// n stations in profiles of 100; profileLength > 0 makes one profile of that many stations
// instead, stored in reverse order of distance when reversed.
void makeDatabase(SoundingDatabase& database, int n, int profileLength = 0, bool reversed = false) {
  startDocument(database, n);
  int status = 0;
  GrowDatabase(database, n, status);
  SoundingRecord working;
  SmoothTwin twin;
  for (int k = 1; k <= n && status == 0; ++k) {
    makeStation(working, twin, k);
    status = copyPairIntoDatabase(database, k, working, twin, {}, {});
    database.SoundingNames(k) = working.SoundingName;
  }
  const int perProfile = profileLength > 0 ? profileLength : kPerProfile;
  for (int first = 1; first <= n; first += perProfile) {
    ProfileRecord& profile = database.Profiles(++database.NumProfiles);
    profile.ProfileName = Text20("LINE " + std::to_string(database.NumProfiles));
    database.ProfileNames(database.NumProfiles) = profile.ProfileName.view();
    profile.SoundingCount = std::min(perProfile, n - first + 1);
    AllocProfilePositions(profile);
    for (int i = 1; i <= profile.SoundingCount; ++i) {
      const int k = reversed ? first + profile.SoundingCount - i : first + i - 1;
      profile.DatabaseIndex(i) = k;
      profile.SoundingNames(i) = database.SoundingNames(k);
      profile.Distance(i) = kStationSpacing * static_cast<float>(k - first);
      profile.Easting(i) = database.Soundings(k).Easting;
      profile.Northing(i) = database.Soundings(k).Northing;
      profile.SoundingFamily(i) = 1;
    }
    if (profileLength > 0) break;
  }
  database.DatabaseName = "SURVEY";
}

void answerBoxesUnattended() {
  setMessageBoxHandler([](const MessageBoxRequest& request) { return unattendedAnswer(request); });
}

// The system calls the file layer makes (open, close, read, write, pread, pwrite, lseek, fstat),
// counted through the platform's file seam while a benchmark runs. The flush to disk and the
// rename of a save are a few calls per file, not per sounding, and are not counted.
long& systemCalls() {
  static long count = 0;
  return count;
}

const platform::FileSystemCalls& systemCallsUncounted() {
  static const platform::FileSystemCalls calls = platform::systemFileCalls();
  return calls;
}

class CountedSystemCalls {
 public:
  CountedSystemCalls() : saved_(platform::fileSystemCalls()) {
    systemCalls() = 0;
    platform::FileSystemCalls& calls = platform::fileSystemCalls();
    calls.open = [](const char* name, int flags, mode_t permissions) {
      ++systemCalls();
      return systemCallsUncounted().open(name, flags, permissions);
    };
    calls.close = [](int handle) {
      ++systemCalls();
      return systemCallsUncounted().close(handle);
    };
    calls.read = [](int handle, void* buffer, size_t count) {
      ++systemCalls();
      return systemCallsUncounted().read(handle, buffer, count);
    };
    calls.write = [](int handle, const void* data, size_t count) {
      ++systemCalls();
      return systemCallsUncounted().write(handle, data, count);
    };
    calls.pread = [](int handle, void* buffer, size_t count, off_t position) {
      ++systemCalls();
      return systemCallsUncounted().pread(handle, buffer, count, position);
    };
    calls.pwrite = [](int handle, const void* data, size_t count, off_t position) {
      ++systemCalls();
      return systemCallsUncounted().pwrite(handle, data, count, position);
    };
    calls.lseek = [](int handle, off_t offset, int origin) {
      ++systemCalls();
      return systemCallsUncounted().lseek(handle, offset, origin);
    };
    calls.fstat = [](int handle, struct stat* facts) {
      ++systemCalls();
      return systemCallsUncounted().fstat(handle, facts);
    };
  }
  ~CountedSystemCalls() { platform::fileSystemCalls() = saved_; }
  CountedSystemCalls(const CountedSystemCalls&) = delete;
  CountedSystemCalls& operator=(const CountedSystemCalls&) = delete;

 private:
  platform::FileSystemCalls saved_;
};

// Time per sounding (CPU time, as the rates of Google Benchmark are, or wall-clock time in the
// rows that run on it).
void perSounding(benchmark::State& state, int n) {
  state.counters["per_sounding"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Time and counted system calls per sounding.
void perSoundingCounted(benchmark::State& state, int n) {
  perSounding(state, n);
  state.counters["calls_per_sounding"] = benchmark::Counter(
      static_cast<double>(systemCalls()) / static_cast<double>(n), benchmark::Counter::kAvgIterations);
}

// The process's resident memory in bytes: now (VmRSS) and its peak (VmHWM) since the last reset.
struct ResidentMemory {
  double now = 0.0;
  double peak = 0.0;
};

ResidentMemory residentMemory() {
  ResidentMemory memory;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    const auto kilobytes = [&line] { return 1024.0 * std::atof(line.c_str() + line.find(':') + 1); };
    if (line.starts_with("VmRSS:")) memory.now = kilobytes();
    if (line.starts_with("VmHWM:")) memory.peak = kilobytes();
  }
  return memory;
}

// Gives the memory freed back to the system and starts a new peak, so that the next command's
// peak is its own and its pages are fresh, as in a process that has just started.
double startMemoryPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  return residentMemory().now;
}

// The greatest peak above the start seen over the iterations, against the file's size.
class MemoryPeak {
 public:
  void start() { start_ = startMemoryPeak(); }
  void stop() { most_ = std::max(most_, residentMemory().peak - start_); }
  void report(benchmark::State& state, double fileBytes) const {
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["peak_MB"] = most_ / 1e6;
    state.counters["peak_per_file"] = most_ / fileBytes;
    state.counters["MB_per_s"] =
        benchmark::Counter(fileBytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  }

 private:
  double start_ = 0.0;
  double most_ = 0.0;
};

// Drops the file's pages from the page cache (they are clean: a save flushes the file to disk).
void dropFromPageCache(const char* name) {
  const int handle = ::open(name, O_RDONLY);
  if (handle < 0) return;
  ::posix_fadvise(handle, 0, 0, POSIX_FADV_DONTNEED);
  ::close(handle);
}

double fileBytes(const char* name) {
  std::error_code error;
  return static_cast<double>(std::filesystem::file_size(name, error));
}

// The database of makeDatabase saved by ProfileFileIO as SURVEY.OVP in the current folder.
void saveSurvey(int n, int profileLength = 0, bool reversed = false) {
  WindowlessView view;
  SoundingDatabase database;
  makeDatabase(database, n, profileLength, reversed);
  PlotFrame mapFrame{};
  InversionControls controls{};
  bool cancel = true;
  ProfileFileIO(view, database, mapFrame, controls, "SAVE      ", "", cancel);
}

// ProfileFileIO "LOAD" of SURVEY.OVP, once per iteration, into a document of its own.
void loadSurvey(benchmark::State& state, int n) {
  WindowlessView view;
  SoundingDatabase read;
  startDocument(read, n);
  PlotFrame mapFrame{};
  InversionControls controls{};
  for (auto _ : state) {
    bool cancel = true;
    ProfileFileIO(view, read, mapFrame, controls, "LOAD      ", "SURVEY.OVP", cancel);
    if (cancel || read.NumSoundings != n) state.SkipWithError("load failed");
  }
}

// ProfileFileIO "SAVE": the whole command, work file, flush to disk and rename included.
void BM_SaveDatabase(benchmark::State& state) {
  WindowlessView view;
  const int n = static_cast<int>(state.range(0));
  answerBoxesUnattended();
  ScratchFolder folder;
  SoundingDatabase database;
  makeDatabase(database, n);
  PlotFrame mapFrame{};
  InversionControls controls{};
  MemoryPeak peak;
  const CountedSystemCalls counted;
  for (auto _ : state) {
    state.PauseTiming();
    peak.start();
    state.ResumeTiming();
    bool cancel = true;
    ProfileFileIO(view, database, mapFrame, controls, "SAVE      ", "", cancel);
    if (cancel) state.SkipWithError("save failed");
    peak.stop();
  }
  perSoundingCounted(state, n);
  peak.report(state, fileBytes("SURVEY.OVP"));
}

// ProfileFileIO "LOAD" of a database file of n soundings into an empty document, the file warm
// (0) or cold (1).
void BM_LoadDatabase(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool cold = state.range(1) != 0;
  answerBoxesUnattended();
  ScratchFolder folder;
  saveSurvey(n);
  WindowlessView view;
  PlotFrame mapFrame{};
  InversionControls controls{};
  MemoryPeak peak;
  const CountedSystemCalls counted;
  for (auto _ : state) {
    state.PauseTiming();
    SoundingDatabase read;
    startDocument(read, n);
    if (cold) dropFromPageCache("SURVEY.OVP");
    peak.start();
    state.ResumeTiming();
    bool cancel = true;
    ProfileFileIO(view, read, mapFrame, controls, "LOAD      ", "SURVEY.OVP", cancel);
    if (cancel || read.NumSoundings != n) state.SkipWithError("load failed");
    peak.stop();
    state.PauseTiming();
    read = SoundingDatabase{};  // giving the database up is not loading it
    state.ResumeTiming();
  }
  state.SetLabel(cold ? "cold" : "warm");
  perSoundingCounted(state, n);
  peak.report(state, fileBytes("SURVEY.OVP"));
}

// ProfileFileIO "LOAD" of the file over the open database it was saved from (warm).
void BM_LoadOverOpenDatabase(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  answerBoxesUnattended();
  ScratchFolder folder;
  WindowlessView view;
  SoundingDatabase open;
  makeDatabase(open, n);
  PlotFrame mapFrame{};
  InversionControls controls{};
  bool cancel = true;
  ProfileFileIO(view, open, mapFrame, controls, "SAVE      ", "", cancel);
  MemoryPeak peak;
  for (auto _ : state) {
    state.PauseTiming();
    peak.start();
    state.ResumeTiming();
    ProfileFileIO(view, open, mapFrame, controls, "LOAD      ", "SURVEY.OVP", cancel);
    if (cancel || open.NumSoundings != n) state.SkipWithError("load failed");
    peak.stop();
  }
  perSounding(state, n);
  peak.report(state, fileBytes("SURVEY.OVP"));
}

// The database file's writer and reader alone on a handle of the record routines (buffered, 1) or
// of IFileOpen (unbuffered, 0): the baseline of the buffering in the same run.
std::int32_t openForBenchmark(const char* name, bool buffered, int mode) {
  std::int32_t handle = kNoFile;
  if (buffered) {
    IFileOpenBuffered(name, mode, handle);
  } else {
    IFileOpen(name, mode, handle);
  }
  return handle;
}

void BM_WriteDatabaseFile(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool buffered = state.range(1) != 0;
  answerBoxesUnattended();
  ScratchFolder folder;
  SoundingDatabase database;
  makeDatabase(database, n);
  const PlotFrame mapFrame{};
  const InversionControls controls{};
  const CountedSystemCalls counted;
  for (auto _ : state) {
    const std::int32_t file = openForBenchmark("SURVEY.OVP", buffered, kFileWrite);
    if (!writeDatabaseFile(file, database, mapFrame, controls, "SURVEY.OVP")) state.SkipWithError("write failed");
    CloseBinaryFile(file);
  }
  state.SetLabel(buffered ? "buffered" : "unbuffered");
  perSoundingCounted(state, n);
}

void BM_ReadDatabaseFile(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool buffered = state.range(1) != 0;
  answerBoxesUnattended();
  ScratchFolder folder;
  saveSurvey(n);
  PlotFrame mapFrame{};
  InversionControls controls{};
  SoundingDatabase read;
  startDocument(read, n);
  const CountedSystemCalls counted;
  for (auto _ : state) {
    const std::int32_t file = openForBenchmark("SURVEY.OVP", buffered, kFileRead);
    DatabaseFileContent content = databaseFileContentFor(read, mapFrame, controls);
    if (readDatabaseFile(file, "SURVEY.OVP", content) != DatabaseReadResult::kComplete) {
      state.SkipWithError("read failed");
    }
    CloseBinaryFile(file);
  }
  state.SetLabel(buffered ? "buffered" : "unbuffered");
  perSoundingCounted(state, n);
}

// AddSounding n times, from an empty database.
void BM_AddOneByOne(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SoundingRecord working;
  SmoothTwin twin;
  makeStation(working, twin, 1);
  std::array<PlotFrame, 2> dataFrames{};
  std::array<PlotFrame, 2> modelFrames{};
  PlotFrame mapFrame{};
  WindowlessView view;
  for (auto _ : state) {
    SoundingDatabase database;
    startDocument(database, n);
    int status = 0;
    for (int k = 1; k <= n && status == 0; ++k) {
      AddSounding(view, database, working, twin, dataFrames, modelFrames, mapFrame, status);
    }
    if (status != 0 || database.NumSoundings != n) state.SkipWithError("add failed");
    state.PauseTiming();
    database = SoundingDatabase{};  // releasing the soundings is not adding them
    state.ResumeTiming();
  }
  perSounding(state, n);
}

// ProfileFileIO "LOAD" of n soundings in one profile, stored in order (0) or reversed (1).
void BM_LoadOneProfile(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool reversed = state.range(1) != 0;
  answerBoxesUnattended();
  ScratchFolder folder;
  saveSurvey(n, n, reversed);
  loadSurvey(state, n);
  state.SetLabel(reversed ? "reversed" : "ordered");
  perSounding(state, n);
}

// Ordering a profile of n positions stored in reverse order of distance, by SortProfileByDistance
// (1) or by the neighbour-exchange passes it replaced (0).
void BM_OrderReversedProfile(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool exchangePasses = state.range(1) == 0;
  for (auto _ : state) {
    state.PauseTiming();
    ProfileRecord profile;
    profile.SoundingCount = n;
    AllocProfilePositions(profile);
    for (int i = 1; i <= n; ++i) {
      profile.Distance(i) = kStationSpacing * static_cast<float>(n - i);
      profile.DatabaseIndex(i) = n + 1 - i;
    }
    state.ResumeTiming();
    if (exchangePasses) {
      testing_support::exchangeSortByDistance(profile);
    } else {
      SortProfileByDistance(profile);
    }
    benchmark::DoNotOptimize(profile.DatabaseIndex(1));
  }
  state.SetLabel(exchangePasses ? "exchange passes" : "SortProfileByDistance");
  perSounding(state, n);
}

BENCHMARK(BM_SaveDatabase)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_LoadDatabase)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
// The 2 GB database of a large airborne survey (840,000 soundings), warm: some 3.5 GB of memory
// while it is made and saved, and again while it is loaded.
BENCHMARK(BM_LoadDatabase)->Args({840000, 0})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_LoadOverOpenDatabase)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_WriteDatabaseFile)->ArgsProduct({{10000}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadDatabaseFile)->ArgsProduct({{10000}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AddOneByOne)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadOneProfile)->ArgsProduct({{100000}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OrderReversedProfile)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace orva
