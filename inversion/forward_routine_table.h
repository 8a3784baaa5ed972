#pragma once
// The ForwardRoutineTable: the one choice of forward solver per DataTypeName, used by the forward,
// inversion, equivalence and smooth-model commands. Rows are tried in order and the first whose
// names hold the record's DataTypeName (compared as whole fields) wins; a name in no row takes the
// last row, the DC arrays, whose solver is CalcDC for one property per layer and IpResponse for
// two or more (decided by the record whose model is computed).
//
// Every solver takes one record and the caller's context (forward/solver_context.h: the sink of its
// messages and the calculation method): it writes SVOLT, the misfit words and the model-present
// flag (ResponseValid), and clears InStep.

#include "base/function_ref.h"
#include "data/sounding_record.h"
#include "forward/solver_context.h"
#include "forward/solver_frame.h"

#include <span>
#include <string_view>

namespace orva {

// A forward solver as a plain routine, and as the routine argument the engine takes.
using ForwardRoutine = void (*)(SoundingRecord& record, const SolverContext& context);
using ForwardSolver = FunctionRef<void(SoundingRecord& record, const SolverContext& context)>;

struct ForwardRoutineRow {
  std::span<const std::string_view> dataTypes;  // the names of the row; empty for the last row
  std::string_view solverName;                  // the solver's routine name
  // How the solver's misfit compares each component (forward/solver_frame.h), so that the
  // inversion measures its residuals and derivatives as that misfit does.
  ResidualRule residualRule = nullptr;
};

// The nine rows in table order.
std::span<const ForwardRoutineRow> forwardRoutineRows();

// The 1-based row of a DataTypeName (9 when no row names it).
int forwardRoutineRowOf(std::string_view dataType);

// Whether row 1..9 runs its solver: every row does (false for a number that is no row).
bool forwardSolverBuilt(int row);

// The solver of the row the record's DataTypeName selects (the DC row by its PropsPerLayer), as the
// dispatch runs it (dispatchedRun). A record whose geometry no solver can use
// (inversion/forward_geometry.h), or a land TEM sounding whose system response its solver cannot
// use (`unusableSystemResponse`, forward/calc_tem.h), gets a routine that tells why to the
// context's sink and leaves the invalid-model marks and no response, so an inversion stops before
// its first step with it told once.
ForwardRoutine ForwardSolverFor(const SoundingRecord& record);

// A run of the dispatch: the solver (or the context's solverInPlace), then a response that gave no
// number marked as none (markNoNumber, inversion/no_number_response.h).
void runDispatched(ForwardRoutine solver, SoundingRecord& record, const SolverContext& context);

// The routine ForwardSolverFor hands out for a solver of the table.
template <ForwardRoutine solver>
void dispatchedRun(SoundingRecord& record, const SolverContext& context) {
  runDispatched(solver, record, context);
}

// That row's residual rule (ForwardRoutineRow).
ResidualRule residualRuleOf(const SoundingRecord& record);

}  // namespace orva
