// Splitting and deleting a layer of the layered model (see layer_edit.h).

#include "dialogs/model/layer_edit.h"

#include "data/parameter_arrays.h"
#include "util/library_messages.h"

#include <cstdlib>
#include <vector>

namespace orva {
namespace {

constexpr float kUpperPartFactor = 0.9f;  // the new upper layer's properties, of the split layer's

// One parameter with the four entries that run beside it.
struct ParameterEntry {
  float value = 0.0f;
  float lower = 0.0f;  // PARD
  float upper = 0.0f;  // PARU
  Logical fixed = kFalse;
  Logical limited = kFalse;
};

using Entries = std::vector<ParameterEntry>;

Entries entriesOf(const ModelRecord& model) {
  Entries entries(static_cast<std::size_t>(model.NumParams));
  for (int i = 1; i <= model.NumParams; ++i) {
    entries[static_cast<std::size_t>(i - 1)] = {model.PAR(i), model.PARD(i), model.PARU(i), model.LFIX(i), model.LMTP(i)};
  }
  return entries;
}

bool holdsItsParameters(const ModelRecord& m) {
  const int np = m.NumParams;
  return (m.PropsPerLayer == 1 || m.PropsPerLayer == 2) && m.NumLayers >= 1 &&
         np == (m.PropsPerLayer + 1) * m.NumLayers - 1 && m.PAR.size() >= np && m.PARD.size() >= np &&
         m.PARU.size() >= np && m.LFIX.size() >= np && m.LMTP.size() >= np;
}

// The position (from 0) of layer k's entry in property block b (from 0) of a model of nl layers,
// and of the boundary at the bottom of layer k.
std::size_t propertyAt(int b, int nl, int k) { return static_cast<std::size_t>(b * nl + k - 1); }
std::size_t boundaryAt(int p, int nl, int k) { return static_cast<std::size_t>(p * nl + k - 1); }

// The sum of the boundary entries of layers 1..count (thicknesses).
float thicknessAbove(const Entries& entries, int p, int nl, int count) {
  float sum = 0.0f;
  for (int j = 1; j <= count; ++j) sum += entries[boundaryAt(p, nl, j)].value;
  return sum;
}

void splitLayer(const ModelRecord& m, Entries& entries, int k, float depth) {
  const int nl = m.NumLayers;
  const int p = m.PropsPerLayer;
  const std::size_t boundary = boundaryAt(p, nl, k);
  float bottom = depth;
  if (!isTrue(m.UseDepths)) {
    bottom = depth - thicknessAbove(entries, p, nl, k < nl ? k - 1 : nl - 1);
    if (k < nl) entries[boundary].value -= bottom;
  }
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(boundary), {bottom, bottom, bottom, kFalse, kFalse});
  for (int b = p - 1; b >= 0; --b) {
    const std::size_t at = propertyAt(b, nl, k);
    const ParameterEntry& split = entries[at];
    const ParameterEntry upperPart{kUpperPartFactor * split.value, split.lower, split.upper, kFalse, kFalse};
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), upperPart);
  }
}

void deleteLayer(const ModelRecord& m, Entries& entries, int k) {
  const int nl = m.NumLayers;
  const int p = m.PropsPerLayer;
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(boundaryAt(p, nl, k < nl ? k : nl - 1)));
  for (int b = p - 1; b >= 0; --b) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(propertyAt(b, nl, k)));
}

// Gives the sounding nl layers with the entries; false, with the model as it was, when the arrays
// cannot be had.
bool installEntries(SoundingRecord& s, const Entries& entries, int nl) {
  ModelRecord model;
  model.NumLayers = nl;
  model.PropsPerLayer = s.PropsPerLayer;
  model.NumParams = static_cast<int>(entries.size());
  model.UseDepths = s.UseDepths;
  if (!allocateParameterArrays(model, model.NumParams)) return false;
  for (int i = 1; i <= model.NumParams; ++i) {
    const ParameterEntry& entry = entries[static_cast<std::size_t>(i - 1)];
    model.PAR(i) = entry.value;
    model.PARD(i) = entry.lower;
    model.PARU(i) = entry.upper;
    model.LFIX(i) = entry.fixed;
    model.LMTP(i) = entry.limited;
  }
  installParameters(s, model);
  return true;
}

// Every layer of a two-property model stays anisotropic (when the model was) or an IP layer.
void countSecondPropertyLayers(SoundingRecord& s) {
  const bool anisotropic = s.ModelInt1 > 0;
  s.ModelInt1 = s.PropsPerLayer == 2 && anisotropic ? s.NumLayers : 0;
  s.ModelInt2 = s.PropsPerLayer == 2 && !anisotropic ? s.NumLayers : 0;
}

}  // namespace

void EditLayers(SoundingRecord& sounding, int operation, float depth) {
  const int k = std::abs(operation);
  if (operation == 0 || k > sounding.NumLayers || !holdsItsParameters(sounding)) return;
  if (operation < 0 && sounding.NumLayers < 2) {
    LibMessage("Cannot delete layer from single layer model");
    return;
  }
  Entries entries = entriesOf(sounding);
  if (operation > 0) {
    splitLayer(sounding, entries, k, depth);
  } else {
    deleteLayer(sounding, entries, k);
  }
  if (!installEntries(sounding, entries, sounding.NumLayers + (operation > 0 ? 1 : -1))) {
    LibMessage("Allocation error in EditLayers");
    return;
  }
  countSecondPropertyLayers(sounding);
}

}  // namespace orva
