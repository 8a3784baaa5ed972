#pragma once
// The run of a benchmark program: the allocator set as the program sets it (base/freed_memory.h),
// so that a bench times what the program does, the same in every process, then the benchmarks the
// command line names. bench_main.cpp is the main of every bench that has none of its own. The status
// is 0 only when no benchmark ended in an error (a bench that finds its work undone says so with
// SkipWithError).
//
// --one_core runs the benchmarks with one core for their parallel pieces (base/all_cores.h), so that
// a comparison with a single-threaded program (bench/*_vs_empymod.py) compares like with like.

#include "base/function_ref.h"

namespace orva {

int runBenchmarks(int argc, char** argv);

// The same for a bench that can print what it computes: given --print_responses alone, it calls
// printResponses instead (one line per computation: its benchmark's name and its values), so that
// a script can check them against another program's.
int runBenchmarks(int argc, char** argv, FunctionRef<void()> printResponses);

}  // namespace orva
