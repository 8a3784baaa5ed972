#pragma once
// A solver context for tests and benchmarks: the messages collected in order (read back through
// `messages`) and a calculation method, the setting's default unless given (and whether the solver
// may run on several threads at once, as the table's solvers may). Passes wherever a
// `const SolverContext&` is asked for; one per thread.

#include "base/diagnostics.h"
#include "forward/solver_context.h"

namespace orva::testing_support {

class CollectingContext {
 public:
  explicit CollectingContext(int method = kDigitalFilterMethod, bool concurrentRuns = false)
      : context_{messages, method, concurrentRuns} {}
  CollectingContext(const CollectingContext&) = delete;
  CollectingContext& operator=(const CollectingContext&) = delete;

  operator const SolverContext&() const { return context_; }  // NOLINT: implicit by design
  const SolverContext& context() const { return context_; }

  // Mutable: a solver reports through a const context, so a const CollectingContext collects too.
  mutable CollectedDiagnostics messages;

 private:
  SolverContext context_;
};

}  // namespace orva::testing_support
