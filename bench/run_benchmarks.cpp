#include "bench/run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string_view>

#include "base/all_cores.h"
#include "base/freed_memory.h"

namespace orva {

int runBenchmarks(int argc, char** argv) {
  keepFreedMemoryForReuse();
  // --one_core is this program's, taken out before Google Benchmark reads the rest.
  char** const end = argv + argc;
  char** const kept = std::remove_if(argv + 1, end, [](const char* a) { return std::string_view(a) == "--one_core"; });
  const bool oneCore = kept != end;
  if (oneCore) *kept = nullptr;
  argc = static_cast<int>(kept - argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (oneCore) {
    withCores(1, [] { benchmark::RunSpecifiedBenchmarks(); });
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}

int runBenchmarks(int argc, char** argv, FunctionRef<void()> printResponses) {
  if (argc == 2 && std::string_view(argv[1]) == "--print_responses") {
    printResponses();
    return 0;
  }
  return runBenchmarks(argc, argv);
}

}  // namespace orva
