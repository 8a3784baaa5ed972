#pragma once
// What the inversion benchmarks share: whole inversions timed from a copy of their start, as a batch
// runs them (an observer that shows nothing).

#include <benchmark/benchmark.h>

#include "forward/solver_context.h"
#include "inversion/forward_routine_table.h"
#include "inversion/invert_loop.h"
#include "inversion/inversion_observer.h"
#include "inversion/iteration_workspace.h"

namespace orva {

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
  for (auto _ : state) {
    state.PauseTiming();
    record = start;
    state.ResumeTiming();
    int reuse = 0;
    arena.execute([&] { summary = InvertLoop(record, ForwardSolverFor(record), context, triple, reuse, work, batch); });
  }
  return summary;
}

}  // namespace orva
