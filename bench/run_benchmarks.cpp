#include "bench/run_benchmarks.h"

#include <benchmark/benchmark.h>

#include "base/freed_memory.h"

namespace orva {

int runBenchmarks(int argc, char** argv) {
  keepFreedMemoryForReuse();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace orva
