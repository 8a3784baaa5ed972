/*
 * Copies layered models between soundings, the clipboard and other records, and finds layers by
 * depth. The three copy calls share one routine, which sizes the arrays by the source's count and
 * reports failure by status. The depth lookup and the head derivation each work on a single model.
 */
#include "data/model_record.h"

#include "data/sounding_record.h"

#include <algorithm>

namespace orva {
namespace {

// The four head fields and the five arrays, sized by the source's `NumParams`.
int copyParameters(ModelRecord& destination, const ModelRecord& source) {
  destination.NumLayers = source.NumLayers;
  destination.PropsPerLayer = source.PropsPerLayer;
  destination.NumParams = source.NumParams;
  destination.UseDepths = source.UseDepths;
  const int n = source.NumParams;
  // The chain stops at the first array that cannot be had; all five are then released, so old and
  // new arrays never mix.
  const bool allocated = copyResized(destination.PAR, source.PAR, n) &&
                         copyResized(destination.PARU, source.PARU, n) &&
                         copyResized(destination.PARD, source.PARD, n) &&
                         copyResized(destination.LFIX, source.LFIX, n) &&
                         copyResized(destination.LMTP, source.LMTP, n);
  if (allocated) return 0;
  destination.PAR.release();
  destination.PARU.release();
  destination.PARD.release();
  destination.LFIX.release();
  destination.LMTP.release();
  return kAllocationFailed;
}

}  // namespace

bool holdsModel(const ModelRecord& model) { return model.NumLayers > 0; }

ModelRecord& modelClipboard() {
  static ModelRecord clipboard;
  return clipboard;
}

int GetModel(const SoundingRecord& sounding, ModelRecord& model) {
  return copyParameters(model, sounding);
}

int PutModel(SoundingRecord& sounding, const ModelRecord& model) {
  const int status = copyParameters(sounding, model);
  // Cleared even when the copy failed, since the sounding's former arrays are lost either way.
  sounding.ResponseValid = kFalse;
  sounding.ResolutionPresent = kFalse;
  sounding.EquivalencePresent = kFalse;
  sounding.InStep = kFalse;
  return status;
}

int CopyModelRecord(ModelRecord& destination, const ModelRecord& source) {
  return copyParameters(destination, source);
}

int LayerAtDepth(const ModelRecord& model, float depth) {
  const int n = model.NumLayers;
  const int k = n * model.PropsPerLayer;  // entries before the first boundary
  if (depth < 0.0f) return 0;
  // Boundaries that really exist: a parameter vector shorter than its `NumParams` is never read past.
  const int lastEntry = std::min(model.NumParams, model.PAR.size());
  // A complete one-layer model has no boundary entry: k equals lastEntry, and the answer is 1.
  if (k < 0 || k >= lastEntry) return 1;
  float boundary = model.PAR(k + 1);
  if (depth < boundary) return 1;
  if (n - 1 <= 1) return n;
  // Three layers, p = 1, boundary entries 5 and 10, depth 12: as thicknesses the second boundary
  // lies at 15, giving layer 2; as depths it lies at 10, giving 3.
  for (int i = 1; i <= n - 2 && k + 1 + i <= lastEntry; ++i) {
    const float entry = model.PAR(k + 1 + i);
    const float next = isTrue(model.UseDepths) ? entry : boundary + entry;
    if (depth < next) return i + 1;
    boundary = next;
  }
  return n;
}

void deriveModelWord(ModelHead& m) {
  if (m.ModelWord > 0) return;
  if (m.PropsPerLayer > 1) {
    if (m.ModelInt2 > 0) {
      m.ModelWord = m.PropsPerLayer;
    } else if (m.ModelInt1 > 0) {
      m.ModelWord = 1;
    } else {
      // With 5 layers, 2 properties and both ints 0, ModelInt2 becomes 5 and ModelWord 2, so a
      // second call changes nothing.
      m.ModelInt2 = m.NumLayers;
      m.ModelWord = m.PropsPerLayer;
    }
  } else {
    m.ModelWord = m.ModelInt2 > 0 ? m.PropsPerLayer : 1;
  }
}

}  // namespace orva
