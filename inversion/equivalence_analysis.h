#pragma once
// Equivalence analysis: how far each free parameter of an inverted layered model can move before
// the fit becomes unacceptable. For every free parameter two equivalent models are searched, one
// with the parameter raised and one with it lowered, whose percent misfit is the acceptable misfit
// L = 1.2 m0 (m0 that of the inverted model) within tol = 0.1 (L - m0). The other parameters
// follow along the direction the parameter-resolution matrix R of the last inversion gives, in
// log space: moving parameter i to T moves every parameter k to P0(k) (T / P0(i))^v(k) with
// v(i) = 1 and v(k) = -R(i, k) / (1 - R(i, i)), so the search runs along the valley of nearly
// equal fit. A trial that leaves a soft limit costs no forward run: it is given the misfit
// 2 L + mb (mb the misfit of the best trial so far), beyond the acceptable one.
//
// Results in the sounding: EQUIVA rows 2i - 1 (raised) and 2i (lowered), their percent misfits
// ERER, their responses ECURVE, the range of every parameter (PARMIN, PARMAX) and of every
// boundary depth (ZNMIN, ZNMAX) over the starting and all equivalent models, and the deepest
// boundary (EquivalenceDepth, 20 when not positive). Rows of fixed parameters keep the starting
// model and their misfits m0.

#include "data/sounding_record.h"
#include "inversion/equivalence_observer.h"
#include "inversion/forward_routine_table.h"

#include <string_view>
#include <vector>

namespace orva {

inline constexpr float kAcceptableMisfitRatio = 1.2f;
inline constexpr std::string_view kEquivalenceAllocationError = "Cannot allocate arrays in AnalyzeEquivalence";

// The storage of one analysis: the starting model P0 and its percent misfit m0.
struct EquivalenceWork {
  std::vector<float> startModel;
  float startMisfit = 0.0f;
};

// The starting factor of the search that raises a parameter whose resolution diagonal is r: 1.44
// for r >= 0.98, 10 for r < 0.1, 1.2 / sqrt(r) between; the lowering search starts from
// 1 / sqrt of it.
float equivalenceStartFactor(float resolution);

// The search for the equivalent model of parameter i (1-based) along factor F (in/out: squared
// while the trials stay well inside the acceptable misfit): a first stage that steps out by F until
// the acceptable misfit L is passed or the factor leaves 0.01..100, then at most five trials that
// bracket L and interpolate it quadratically. PAR must equal work.startModel on entry. Returns
// false when a poll saw a stop request (the search ends at once); otherwise PAR holds the
// equivalent model and MisfitPercent its misfit (the best trial's when no trial came within tol),
// SVOLT the response of the last forward run.
bool EquivalenceSearch(int i, float& F, float L, float tol, SoundingRecord& sounding, ForwardSolver solver,
                       const SolverContext& context, const EquivalenceWork& work, EquivalenceObserver& observer);

// Analyses the sounding's model, which must hold the resolution matrix of its last inversion
// (ResolutionPresent; a record without one, or whose counts and arrays disagree, is left as it
// was). The solver runs with the context. The result arrays are made afresh; when they cannot be
// had kEquivalenceAllocationError goes to the context's sink and the sounding is left as it was.
// At the end, complete or stopped, the starting model is back and the solver has computed its
// response again, and the sounding is out of step; a complete run sets EquivalencePresent, a
// stopped one leaves it clear with the rows found so far.
void AnalyzeEquivalence(SoundingRecord& sounding, ForwardSolver solver, const SolverContext& context,
                        EquivalenceObserver& observer);

}  // namespace orva
