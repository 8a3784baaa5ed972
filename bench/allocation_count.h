#pragma once
// Counts the heap allocations of a benchmark program, so a benchmark can report how many a solver
// run makes beside its kernel evaluations. Replaces the global operator new: include it in exactly
// one file of a program (its *_bench.cpp).

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace orva::bench_support {

inline std::atomic<long> allocationCount{0};

}  // namespace orva::bench_support

// GCC cannot see that these replacements pair malloc with free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++orva::bench_support::allocationCount;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
