#include "bench/run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "base/all_cores.h"
#include "base/freed_memory.h"

namespace orva {
namespace {

// Hands every report to the display reporter the command line chose and notes a run that ended in an
// error (SkipWithError: its work was not done), so that the program's status tells.
class ErrorNotingReporter : public benchmark::BenchmarkReporter {
 public:
  explicit ErrorNotingReporter(benchmark::BenchmarkReporter& display) : display_(display) {}
  bool ReportContext(const Context& context) override { return display_.ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) failed_ = failed_ || run.error_occurred;
    display_.ReportRuns(runs);
  }
  void Finalize() override { display_.Finalize(); }
  bool failed() const { return failed_; }

 private:
  benchmark::BenchmarkReporter& display_;
  bool failed_ = false;
};

}  // namespace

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
  const std::unique_ptr<benchmark::BenchmarkReporter> display(benchmark::CreateDefaultDisplayReporter());
  ErrorNotingReporter reporter(*display);
  if (oneCore) {
    withCores(1, [&reporter] { benchmark::RunSpecifiedBenchmarks(&reporter); });
  } else {
    benchmark::RunSpecifiedBenchmarks(&reporter);
  }
  benchmark::Shutdown();
  if (reporter.failed()) {
    std::fprintf(stderr, "%s: a benchmark ended in an error; its work was not done\n", argv[0]);
    return 1;
  }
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
