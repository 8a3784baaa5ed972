// The main of the benchmark programs that have none of their own.

#include "bench/run_benchmarks.h"

int main(int argc, char** argv) { return orva::runBenchmarks(argc, argv); }
