#include "inversion/equivalence_analysis.h"

#include "base/allocation.h"
#include "base/logical.h"
#include "inversion/fit_data.h"
#include "inversion/inverse_stats.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orva {
namespace {

// The deepest boundary reported when no model has a boundary below the surface.
constexpr float kNoBoundaryDepth = 20.0f;

// The result arrays of one analysis, made before anything in the sounding changes.
struct EquivalenceResults {
  RecordArray<float> parMin;
  RecordArray<float> parMax;
  RecordArray<float> models;    // EQUIVA (2 np, np)
  RecordArray<float> misfits;   // ERER (2 np)
  RecordArray<float> curves;    // ECURVE (points, components, 2 np)
  RecordArray<float> depthMin;  // ZNMIN (nl)
  RecordArray<float> depthMax;  // ZNMAX (nl)

  bool allocate(const SoundingRecord& s) {
    const int np = s.NumParams;
    return parMin.allocate(np) && parMax.allocate(np) && models.allocate(2 * np, np) && misfits.allocate(2 * np) &&
           curves.allocate(s.NumPoints, s.NumComponents, 2 * np) && depthMin.allocate(s.NumLayers) &&
           depthMax.allocate(s.NumLayers);
  }

  void moveInto(SoundingRecord& s) {
    s.PARMIN = std::move(parMin);
    s.PARMAX = std::move(parMax);
    s.EQUIVA = std::move(models);
    s.ERER = std::move(misfits);
    s.ECURVE = std::move(curves);
    s.ZNMIN = std::move(depthMin);
    s.ZNMAX = std::move(depthMax);
  }
};

bool holdsResolution(const SoundingRecord& s) {
  return isTrue(s.ResolutionPresent) && s.RESOLV.size() >= s.NumParams * (s.NumParams + 1) / 2;
}

// The depth of boundary b of the present model: the sum of the thicknesses above it, or the stored
// depth with the depth flag.
float boundaryDepth(const SoundingRecord& s, int b) {
  const int first = s.PropsPerLayer * s.NumLayers;
  if (isTrue(s.UseDepths)) return s.PAR(first + b);
  float depth = 0.0f;
  for (int j = 1; j <= b; ++j) depth += s.PAR(first + j);
  return depth;
}

// Row `row` of the results from the model and response the sounding holds now: its parameters and
// response, the ranges of parameters and boundary depths widened by them.
void recordModel(SoundingRecord& s, int row) {
  for (int k = 1; k <= s.NumParams; ++k) {
    s.EQUIVA(row, k) = s.PAR(k);
    s.PARMIN(k) = std::min(s.PARMIN(k), s.PAR(k));
    s.PARMAX(k) = std::max(s.PARMAX(k), s.PAR(k));
  }
  for (int c = 1; c <= s.NumComponents; ++c) {
    for (int p = 1; p <= s.NumPoints; ++p) s.ECURVE(p, c, row) = s.SVOLT(p, c);
  }
  for (int b = 1; b < s.NumLayers; ++b) {
    const float depth = boundaryDepth(s, b);
    s.ZNMIN(b) = std::min(s.ZNMIN(b), depth);
    s.ZNMAX(b) = std::max(s.ZNMAX(b), depth);
  }
  if (s.NumLayers > 1) s.EquivalenceDepth = std::max(s.EquivalenceDepth, boundaryDepth(s, s.NumLayers - 1));
}

// The starting model in every row, its misfit in every misfit, its parameters and boundary depths
// as the ranges.
void startResults(SoundingRecord& s, float m0) {
  for (int row = 1; row <= 2 * s.NumParams; ++row) {
    s.ERER(row) = m0;
    for (int k = 1; k <= s.NumParams; ++k) s.EQUIVA(row, k) = s.PAR(k);
  }
  for (int k = 1; k <= s.NumParams; ++k) s.PARMIN(k) = s.PARMAX(k) = s.PAR(k);
  s.EquivalenceDepth = 0.0f;
  for (int b = 1; b < s.NumLayers; ++b) s.ZNMIN(b) = s.ZNMAX(b) = boundaryDepth(s, b);
  if (s.NumLayers > 1) s.EquivalenceDepth = boundaryDepth(s, s.NumLayers - 1);
}

void restoreStartModel(SoundingRecord& s, const EquivalenceWork& work) {
  for (int k = 1; k <= s.NumParams; ++k) s.PAR(k) = work.startModel[static_cast<std::size_t>(k - 1)];
}

// The two searches of every free parameter; false when one was stopped.
bool searchAllParameters(SoundingRecord& s, ForwardSolver solver, const SolverContext& context,
                         const EquivalenceWork& work, EquivalenceObserver& observer) {
  const float m0 = work.startMisfit;
  const float L = kAcceptableMisfitRatio * m0;
  const float tol = 0.1f * (L - m0);
  for (int i = 1; i <= s.NumParams; ++i) {
    if (isTrue(s.LFIX(i))) continue;
    const float factor = equivalenceStartFactor(s.RESOLV(packedIndex(i, i) + 1));
    for (const bool lowering : {false, true}) {
      float F = lowering ? 1.0f / std::sqrt(factor) : factor;
      if (!EquivalenceSearch(i, F, L, tol, s, solver, context, work, observer)) return false;
      const int row = lowering ? 2 * i : 2 * i - 1;
      s.ERER(row) = s.MisfitPercent;
      s.MisfitPercent = m0;
      observer.searchDone(lowering);
      recordModel(s, row);
      restoreStartModel(s, work);
    }
  }
  return true;
}

}  // namespace

void AnalyzeEquivalence(SoundingRecord& sounding, ForwardSolver solver, const SolverContext& context,
                        EquivalenceObserver& observer) {
  if (!hasFittableShape(sounding) || !hasFittableResponse(sounding) || !holdsResolution(sounding)) return;
  EquivalenceWork work;
  EquivalenceResults results;
  if (!results.allocate(sounding) || !tryAssign(work.startModel, static_cast<std::size_t>(sounding.NumParams), 0.0f)) {
    context.diagnostics.message(kEquivalenceAllocationError);
    return;
  }
  sounding.EquivalencePresent = kFalse;
  results.moveInto(sounding);
  work.startMisfit = sounding.MisfitPercent;
  for (int k = 1; k <= sounding.NumParams; ++k) work.startModel[static_cast<std::size_t>(k - 1)] = sounding.PAR(k);
  startResults(sounding, work.startMisfit);
  observer.analysisStarted(freeParameterCount(sounding));

  if (searchAllParameters(sounding, solver, context, work, observer)) {
    sounding.ResolutionPresent = kTrue;
    sounding.EquivalencePresent = kTrue;
    if (!(sounding.EquivalenceDepth > 0.0f)) sounding.EquivalenceDepth = kNoBoundaryDepth;
  }
  sounding.ResponseValid = kFalse;
  observer.analysisEnding();
  restoreStartModel(sounding, work);
  solver(sounding, context);
  sounding.InStep = kFalse;
}

}  // namespace orva
