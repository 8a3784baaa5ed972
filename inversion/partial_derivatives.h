#pragma once
// Partial derivatives of the synthetic response by the log10 of each free parameter, by forward
// differences: the parameter is raised by 10 % (lowered, or moved to a geometric mean, where a
// boundary depth would reach the next one), the solver runs, and the change of each synthetic
// value is scaled by 1 / log10 of the factor applied.

#include "data/sounding_record.h"
#include "inversion/forward_routine_table.h"
#include "inversion/inversion_observer.h"
#include "inversion/iteration_workspace.h"

#include <string_view>

namespace orva {

// 1 / log10(1.1) and 1 / log10(0.9): the scales of the two plain perturbations.
inline constexpr float kRaiseScale = 24.158857f;
inline constexpr float kLowerScale = -21.8543f;

struct Perturbation {
  float value = 0.0f;  // the perturbed parameter value
  float scale = 0.0f;  // 1 / log10(value / X)
};

// The perturbation of parameter i (1-based) from its present value X: 1.1·X, except for a boundary
// depth (depth flag on) other than the deepest whose 1.1·X is not below the next depth: then
// 0.9·X when it is the first depth or 0.9·X exceeds the previous depth, else the geometric mean
// of X and the previous depth when previous/X exceeds X/next, or of X and the next depth.
Perturbation perturbationOf(const ModelRecord& model, int i);

// The factor by which soft limits (lower, upper) shrink the derivative of a parameter at X:
// min(max(0.1, (X - lower)/X), min(0.5, max(0.1, (upper - X)/X))).
float softLimitFactor(float x, float lower, float upper);

// When parameter i's soft limit is in force but X lies outside it, switches it off and sets both
// limits to 0.
void dropViolatedSoftLimit(ModelRecord& model, int i);

// Fills column i of work.jacobian from the record's response to the perturbation (SVOLT now)
// against work.syntheticBefore: 0 for a masked point; the change of the value's measure
// (work.residualMeasures; measureChange: log10(|q|) with q = new / before, the phase offset ratio's
// log10, or new - before) times scale, 0 where it is not finite; divided by the value's residual
// divisor (work.residualDivisors: the solver's scale of a relative residual and its error bar in
// the same measure while weighting); times softLimitFactor while the soft limit is in force. x is
// the unperturbed value. fillResiduals has filled the measures and divisors.
void fillJacobianColumn(const SoundingRecord& record, int i, float x, float scale, IterationWorkspace& work);

// The message reported when every parameter is fixed.
inline constexpr std::string_view kNoFreeParameters = "No parameters available for inversion";

// The derivative phase of an iteration: the Jacobian set to zero, then one perturbed solver run
// per free parameter, each followed by a poll (observer.stopRequested) and, unless it saw Cancel,
// observer.derivativeRunDone. Without a free parameter kNoFreeParameters goes to the context's
// sink. Every parameter gets its value back after its run. Returns true when a poll saw Cancel.
// With context.concurrentRuns the runs go to all cores, copiesSolver running them on copies of the
// record and solver the last one on the record itself (so that the record, and a solver that
// remembers its last run, end as after the runs in turn); the observer then hears of the runs and
// is polled from this thread a wave at a time, and each run's messages reach the context's sink in
// parameter order. The Jacobian is the same, bit for bit, either way.
bool computeJacobian(SoundingRecord& record, ForwardSolver solver, const SolverContext& context, int freeCount,
                     IterationWorkspace& work, InversionObserver& observer, ForwardSolver copiesSolver);

// Whether computeJacobian takes the runs to all cores: context.concurrentRuns, more than one free
// parameter and more than one core at hand (a batch worker's arena of one, and the ThreadSanitizer
// build, run them in turn).
bool derivativeRunsOnAllCores(const SolverContext& context, int freeCount);
inline bool computeJacobian(SoundingRecord& record, ForwardSolver solver, const SolverContext& context, int freeCount,
                            IterationWorkspace& work, InversionObserver& observer) {
  return computeJacobian(record, solver, context, freeCount, work, observer, solver);
}

}  // namespace orva
