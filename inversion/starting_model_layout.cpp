/*
 * Lays out and fills the parameter arrays of a starting model. makeStartingModel sets the counts
 * that the fill and depth functions rely on, so it has to run first.
 */
#include "inversion/starting_model_layout.h"

#include "base/logical.h"
#include "data/parameter_arrays.h"

#include <cmath>

namespace orva {
namespace {

// Parameters are stored property by property, then the boundaries: 4 layers of 2 properties use 1
// to 4 and 5 to 8, and the boundaries are 9 to 11.
int firstBoundary(const ModelRecord& model) { return model.NumLayers * model.PropsPerLayer + 1; }

}  // namespace

bool makeStartingModel(int nl, int props, const StartingModelRules& rules, ModelRecord& model,
                       DiagnosticsSink& diagnostics) {
  if (nl < rules.fewestLayers) {
    diagnostics.message(rules.tooFewLayers);
    return false;
  }
  const int np = nl * (props + 1) - 1;
  if (!allocateParameterArrays(model, np)) {
    diagnostics.message(rules.allocationError);
    return false;
  }
  // The counts are set only once the arrays exist, and before the loop below, since firstBoundary
  // reads them.
  model.NumLayers = nl;
  model.PropsPerLayer = props;
  model.NumParams = np;
  model.UseDepths = kTrue;
  for (int k = firstBoundary(model); k <= np; ++k) model.LFIX(k) = toLogical(rules.boundariesFixed);
  return true;
}

void fillLayerValues(ModelRecord& model, float v, float w) {
  const int nl = model.NumLayers;
  for (int k = 1; k <= nl; ++k) model.PAR(k) = v;
  if (model.PropsPerLayer < 2) return;
  for (int k = nl + 1; k <= 2 * nl; ++k) model.PAR(k) = w;
}

void geometricDepths(ModelRecord& model, float dmin, float dmax) {
  const int nl = model.NumLayers;
  if (nl < 2) return;
  // Needs positive depths, and at least two layers to avoid dividing by 0. For 5 layers from 1 to
  // 16, q is 2 and the boundaries are 1, 2, 4 and 8.
  const float q = std::exp(std::log(dmax / dmin) / static_cast<float>(nl - 1));
  const int first = firstBoundary(model);
  model.PAR(first) = dmin;
  for (int k = first + 1; k < first + nl - 1; ++k) model.PAR(k) = model.PAR(k - 1) * q;
}

void evenDepths(ModelRecord& model, float dmin, float dmax) {
  const int nl = model.NumLayers;
  if (nl < 2) return;
  // For 5 layers from 2 to 18 the step is 16 / 8 = 2, and the boundaries are 1, 3, 5 and 7.
  const float step = (dmax - dmin) / (2.0f * static_cast<float>(nl - 1));
  const int first = firstBoundary(model);
  model.PAR(first) = dmin / 2.0f;
  for (int k = first + 1; k < first + nl - 1; ++k) model.PAR(k) = model.PAR(k - 1) + step;
}

void clearModelResults(SoundingRecord& record) {
  record.ResponseValid = kFalse;
  record.ResolutionPresent = kFalse;
  record.EquivalencePresent = kFalse;
}

}  // namespace orva
