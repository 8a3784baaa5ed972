// One 283-point Hankel transform of each kind, at the solvers' working tolerance and the finest
// one, with the kernel evaluations per transform reported beside the time.

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>

#include "forward/hankel_transforms.h"

namespace orva {
namespace {

constexpr double kDepth = 1.0;     // z of the kernel lambda e^(-lambda z), m
constexpr double kDistance = 10.0;  // b, m

// Tolerances benchmarked: the DC solver's working value and the finest HankelJ01 accepts.
constexpr double kTolerances[] = {1e-4, 1e-7};

void reportKernelCalls(benchmark::State& state, long calls) {
  state.counters["kernel_calls"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
}

// The kernel lambda e^(-lambda z), adding each evaluation to `calls`.
auto countingKernel(long& calls) {
  return [&calls](double lambda) {
    ++calls;
    return lambda * std::exp(-lambda * kDepth);
  };
}

void BM_HankelJ01(benchmark::State& state) {
  const double tolerance = kTolerances[state.range(0)];
  long calls = 0;
  const auto kernel = countingKernel(calls);
  for (auto _ : state) {
    double tol = tolerance;
    benchmark::DoNotOptimize(HankelJ01(1 / kDistance, kernel, kDistance, tol, 0));
  }
  reportKernelCalls(state, calls);
}
BENCHMARK(BM_HankelJ01)->DenseRange(0, 1)->ArgName("tolerance_index");

void BM_LaggedHankel(benchmark::State& state) {
  const double tolerance = kTolerances[state.range(0)];
  long calls = 0;
  const auto kernel = countingKernel(calls);
  HankelCache cache;
  for (auto _ : state) {
    ResetHankelCache(cache);  // as the DC solver does before every transform
    double x = 1 / kDistance;
    benchmark::DoNotOptimize(LaggedHankel(cache, x, kernel, kDistance, tolerance, 0));
  }
  reportKernelCalls(state, calls);
}
BENCHMARK(BM_LaggedHankel)->DenseRange(0, 1)->ArgName("tolerance_index");

void BM_QHANKL(benchmark::State& state) {
  const double tolerance = kTolerances[state.range(0)];
  const std::complex<double> depth(kDepth, 0.5);  // a complex depth: an oscillating kernel
  long calls = 0;
  auto kernel = [&](double lambda, double) {
    ++calls;
    return lambda * std::exp(-lambda * depth);
  };
  for (auto _ : state) {
    benchmark::DoNotOptimize(QHANKL(1 / kDistance, kernel, kDistance, tolerance, 0));
  }
  reportKernelCalls(state, calls);
}
BENCHMARK(BM_QHANKL)->DenseRange(0, 1)->ArgName("tolerance_index");

}  // namespace
}  // namespace orva
