/*
 * Allocates a fresh model's parameter arrays and later moves them into a record, so installing
 * needs no allocation that could fail.
 */
#include "data/parameter_arrays.h"

#include <utility>

namespace orva {

bool allocateParameterArrays(ModelRecord& model, int n) {
  // Stops at the first failure; NumParams is not set here, so the caller must make it match n.
  return model.PAR.allocate(n) && model.PARU.allocate(n) && model.PARD.allocate(n) &&
         model.LMTP.allocate(n, 1, 1, kFalse) && model.LFIX.allocate(n, 1, 1, kFalse);
}

void installParameters(ModelRecord& record, ModelRecord& model) {
  record.NumLayers = model.NumLayers;
  record.PropsPerLayer = model.PropsPerLayer;
  record.NumParams = model.NumParams;
  record.UseDepths = model.UseDepths;
  record.PAR = std::move(model.PAR);
  record.PARU = std::move(model.PARU);
  record.PARD = std::move(model.PARD);
  record.LMTP = std::move(model.LMTP);
  record.LFIX = std::move(model.LFIX);
}

}  // namespace orva
