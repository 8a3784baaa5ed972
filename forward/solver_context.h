#pragma once
// What every forward solver is handed besides its record: the sink its messages go to and the
// calculation method of the marine solvers (the user's setting "Method=", passed in as a value). A
// solver reads and writes no setting and shows nothing, so soundings may be computed on several
// threads at once, each run with a sink of its own.

#include "base/diagnostics.h"

namespace orva {

struct SoundingRecord;

// The calculation methods (the setting "Method=").
inline constexpr int kGaverStehfestMethod = 1;  // Gaver-Stehfest (Kesro Harlund)
inline constexpr int kDigitalFilterMethod = 2;  // digital filter (Dresko Grovenak)
inline constexpr int kVessikMethod = 3;         // digital filter (Ferimunde Vessik), not available

struct SolverContext {
  DiagnosticsSink& diagnostics;
  int method;
  // The solver may run on copies of a record on several threads at once, so the inversion takes
  // its derivatives on all cores. True for the forward routine table's solvers; a solver that
  // keeps state between its runs (a test's counting toy) leaves it false.
  bool concurrentRuns = false;
  // A routine the forward routine table's dispatch runs in place of the solver it picks, for every
  // run made with this context; null (as the program leaves it) runs the table's own. The seam
  // through which a test makes a forward calculation fail as no earth should (a response that is
  // no number), the dispatch's checks of the response still applied.
  void (*solverInPlace)(SoundingRecord& record, const SolverContext& context) = nullptr;
};

}  // namespace orva
