#pragma once
// A layered earth model on its own: the model head and the five parameter arrays, the same fields
// in the same order as the start of a sounding's model part. It is the model clipboard (Copy Model
// and Paste Model), the carrier of default and suite models and of the joint marine E/H model.
//
// Parameter vector (PAR and the four arrays beside it), n layers, p properties per layer:
// entries 1 .. n*p are the layer properties (for p = 2 the resistivities first, then the second
// property), then the n - 1 layer boundaries, each a thickness or, with `UseDepths`, a depth below
// the surface. A complete model has `NumParams` = n*p + n - 1.

#include "data/record_array.h"
#include "base/logical.h"

namespace orva {

struct SoundingRecord;

// The model head: the image stored as MODLHEAD (SMOOMODL for the smooth model).
struct ModelHead {
  int NumLayers = 0;        // number of layers n
  int PropsPerLayer = 0;    // properties per layer: 1 resistivity; 2 resistivity and a second one
  int NumParams = 0;        // length of the parameter vector
  float ModelReal1 = 0.0f;  // carried and copied with the model
  float ModelReal2 = 0.0f;
  float ModelReal3 = 0.0f;
  Logical OccamSwitch = kFalse;  // the smooth model is fitted by Occam's inversion
  Logical UseDepths = kFalse;    // boundary entries are depths (length unit) instead of thicknesses
  int ModelInt1 = 0;  // kind of the second property: 1 or more a second resistivity, below 1 IP
  int ModelInt2 = 0;  // 1 or more: the model plot shows one panel per property; below 1 only the first
  int ModelWord = 0;  // not copied by the fixed-field copy; derived by the reader of older files
};

// Gives a head whose last words are missing or 0 (older files, models made in the program) the
// words those imply; a head with a word above 0 is left as it is. The reader applies it to every
// sounding's head, and the writer writes the head it gives, so that a file read and written again
// is the same file.
void deriveModelWord(ModelHead& m);

struct ModelRecord : ModelHead {
  RecordArray<float> PAR;     // (NumParams) parameter values: resistivities (ohm-m), IP, boundaries
  RecordArray<float> PARU;    // (NumParams) upper soft limits
  RecordArray<float> PARD;    // (NumParams) lower soft limits
  RecordArray<Logical> LFIX;  // (NumParams) parameter held fixed
  RecordArray<Logical> LMTP;  // (NumParams) soft limit in force
};

// The model clipboard holds a model while its `NumLayers` is greater than 0.
bool holdsModel(const ModelRecord& model);

// The one process-wide model clipboard, empty at start-up.
ModelRecord& modelClipboard();

// Copies the sounding's model into the model: its `NumLayers`, `PropsPerLayer`, `NumParams` and
// `UseDepths` and the five arrays, sized by `NumParams`. The model's other head fields stay as they
// were. Returns 0, or kAllocationFailed with the model's arrays left not allocated.
int GetModel(const SoundingRecord& sounding, ModelRecord& model);

// Puts the model into the sounding as GetModel does the other way, then clears the sounding's
// `ResponseValid`, `ResolutionPresent`, `EquivalencePresent` and `InStep`: its SVOLT, RESOLV and
// equivalence arrays stay allocated but are stale. Returns 0 or kAllocationFailed.
int PutModel(SoundingRecord& sounding, const ModelRecord& model);

// The same four head fields and the five arrays from source to destination. Returns 0 or
// kAllocationFailed.
int CopyModelRecord(ModelRecord& destination, const ModelRecord& source);

// The 1-based number of the layer that contains the depth (length unit): 0 for a negative depth,
// n (the half-space) below the last boundary. A depth on a boundary belongs to the layer below it.
int LayerAtDepth(const ModelRecord& model, float depth);

}  // namespace orva
