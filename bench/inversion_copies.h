#pragma once
// What the inversion benchmarks share: a routine timed on a fresh copy of its start at each iteration,
// and whole inversions so timed, as a batch runs them (an observer that shows nothing).

#include <benchmark/benchmark.h>

#include "forward/solver_context.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "inversion/inversion_observer.h"
#include "inversion/iteration_workspace.h"

namespace orva {

// Runs `run` on a copy of `start` per benchmark iteration, the copy made outside the timing; leaves
// the last run's record in `record`.
template <class Record, class Run>
void runOnCopies(benchmark::State& state, const Record& start, Record& record, Run&& run) {
  for (auto _ : state) {
    state.PauseTiming();
    record = start;
    state.ResumeTiming();
    run(record);
  }
}

// Runs what it is given on the calling thread, where a task arena's execute runs it inside the arena.
struct CallingThread {
  template <class Run>
  void execute(Run&& run) const {
    run();
  }
};

// Inverts a copy of `start` per benchmark iteration (the copy outside the timing) with the record's
// solver, inside `arena`; returns the last run's summary and leaves its record in `record`.
template <class Record, class Arena = CallingThread>
InversionSummary invertCopies(benchmark::State& state, const Record& start, Record& record,
                              const SolverContext& context, const InversionTriple& triple, Arena&& arena = Arena{}) {
  IterationWorkspace work;
  InversionObserver batch;
  InversionSummary summary;
  runOnCopies(state, start, record, [&](Record& copy) {
    int reuse = 0;
    arena.execute([&] { summary = InvertLoop(copy, ForwardSolverFor(copy), context, triple, reuse, work, batch); });
  });
  return summary;
}

}  // namespace orva
