#pragma once
// A model built afresh (an estimate or a starting model): its five parameter arrays made in the
// order PAR, PARU, PARD, LMTP, LFIX, and handed to the record only once every one was had, so a
// build that fails leaves the record's model as it was.

#include "data/model_record.h"

namespace orva {

// Makes model's five arrays with n elements each (every flag false, every value 0); false when
// one of them cannot be had.
bool allocateParameterArrays(ModelRecord& model, int n);

// Gives the record the model's layer, property and parameter counts, its depth flag and its five
// arrays (moved: the model is left without arrays).
void installParameters(ModelRecord& record, ModelRecord& model);

}  // namespace orva
