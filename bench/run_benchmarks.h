#pragma once
// The run of a benchmark program: the allocator set as the program sets it (base/freed_memory.h),
// so that a bench times what the program does, the same in every process, then the benchmarks the
// command line names. bench_main.cpp is the main of every bench that has none of its own.

namespace orva {

int runBenchmarks(int argc, char** argv);

}  // namespace orva
