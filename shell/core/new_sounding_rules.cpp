// The rules of the new-sounding family (see new_sounding_rules.h).

#include "shell/core/new_sounding_rules.h"

#include "data/data_type.h"

#include <algorithm>

namespace orva {
namespace {

// The same division serves both directions: 50 mS/m gives 20 ohm-m, and 20 gives 50 again.
constexpr float kUnitConversion = 1000.0f;  // ohm-m from mS/m and back
constexpr int kSweepCodeCycle = 14;

using enum SwitchRule;
using Kind = NewSoundingKind;

// One line per member; the columns are NewSoundingMember's.
constexpr NewSoundingMember kMembers[] = {
    {40037, Kind::Dc, "New DC Data *", PointReset::Detach,
     true, true, True, False, false, false, Unchanged, false, true, true, false},
    {40067, Kind::DcIp, "New DC/IP Data *", PointReset::ZeroPoints,
     true, true, Unchanged, False, false, false, Unchanged, true, false, true, false},
    {40039, Kind::Fem, "New MaxMin Data *", PointReset::ZeroPoints,
     false, true, False, False, true, true, False, true, false, false, false},
    {40088, Kind::Ems, "New EMS Data *", PointReset::ZeroPoints,
     false, true, False, False, false, true, False, true, false, false, false},
    {40062, Kind::Mt, "New MT Data *", PointReset::ZeroPoints,
     false, true, Unchanged, True, true, true, False, true, false, false, false},
    {40073, Kind::Tem, "New TEM Data *", PointReset::ZeroPointsBeforeDialog,
     false, false, Unchanged, True, true, false, Unchanged, false, true, false, true},
    {40230, Kind::HField, "New H TEM Data *", PointReset::ZeroPointsBeforeDialog,
     false, false, Unchanged, False, true, false, Unchanged, true, false, false, true},
    {40169, Kind::CircularLoop, "New CLBZ Data *", PointReset::ZeroPoints,
     false, true, Unchanged, True, true, true, False, true, false, false, false},
    {40179, Kind::MarineTem, "New MTEM Data *", PointReset::Detach,
     true, true, True, False, false, false, Unchanged, false, true, false, false},
    {40180, Kind::MarineFem, "New mFEM Data *", PointReset::ZeroPoints,
     false, true, Unchanged, True, true, true, True, true, false, false, false},
    {40222, Kind::Borehole, "New SBTEM Data *", PointReset::Detach,
     true, true, True, False, false, false, Unchanged, false, true, false, false},
};

// Moves the count values that start after position from to start after position to.
template <class T>
void moveDown(RecordArray<T>& values, int from, int to, int count) {
  // The values pass through a buffer, so overlapping source and target ranges cannot overwrite
  // values still to be read. A count of 0 moves nothing.
  std::vector<T> kept(static_cast<std::size_t>(count));
  for (int j = 1; j <= count; ++j) kept[static_cast<std::size_t>(j - 1)] = values(from + j);
  for (int j = 1; j <= count; ++j) values(to + j) = kept[static_cast<std::size_t>(j - 1)];
}

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it.
const NewSoundingMember* newSoundingMember(int id) {
  const auto* found = std::find_if(std::begin(kMembers), std::end(kMembers),
                                   [id](const NewSoundingMember& member) { return member.id == id; });
  return found != std::end(kMembers) ? found : nullptr;
}

std::span<const NewSoundingMember> newSoundingMembers() { return kMembers; }

bool carriedModelChangesUnits(std::string_view previousType, std::string_view newType) {
  // The inequality of the two tests is an exclusive or: two conductivity types, or two others,
  // need no conversion, and the direction of the change does not matter.
  return sameDataType(previousType, kEmConductivityData) != sameDataType(newType, kEmConductivityData);
}

void convertLayerValues(ModelRecord& model) {
  // The smaller count keeps the loop inside PAR when the array is shorter than NumLayers. Only the
  // first property is converted; a second property and the boundaries keep their values.
  const int layers = std::min(model.NumLayers, model.PAR.size());
  for (int j = 1; j <= layers; ++j) {
    // The test also keeps a zero from being divided by.
    if (model.PAR(j) > 0.0f) model.PAR(j) = kUnitConversion / model.PAR(j);
  }
}

std::vector<int> newSweepCodes(int sweeps) {
  std::vector<int> codes;
  // The seventh sweep gives 14 mod 14 = 0 and the eighth starts again at 2. A count of 0 or less
  // gives an empty list.
  for (int i = 1; i <= sweeps; ++i) codes.push_back((2 * i) % kSweepCodeCycle);
  return codes;
}

// Only the flags change; the result values themselves are not cleared.
void clearModelResults(SoundingStatus& record) {
  record.ResponseValid = kFalse;
  record.ResolutionPresent = kFalse;
  record.EquivalencePresent = kFalse;
  record.InStep = kFalse;
}

// Closes the gap left by the dropped properties by moving the boundaries down behind the first
// property. With 3 layers and 2 properties, entries 7 and 8 move to 4 and 5, and NumParams becomes
// 5.
bool keepResistivitiesOnly(ModelRecord& model) {
  const int layers = model.NumLayers;
  if (model.PropsPerLayer <= 1 || layers < 1) return false;
  const int from = layers * model.PropsPerLayer;
  const int boundaries = layers - 1;
  const int needed = from + boundaries;
  // All five arrays are checked before the first move, so a refusal cannot leave some shifted and
  // others not.
  if (model.PAR.size() < needed || model.PARU.size() < needed || model.PARD.size() < needed ||
      model.LFIX.size() < needed || model.LMTP.size() < needed) {
    return false;
  }
  moveDown(model.PAR, from, layers, boundaries);
  moveDown(model.PARU, from, layers, boundaries);
  moveDown(model.PARD, from, layers, boundaries);
  moveDown(model.LFIX, from, layers, boundaries);
  moveDown(model.LMTP, from, layers, boundaries);
  // The arrays keep their length; only the counts shrink, so entries beyond NumParams are
  // leftovers and must not be read as parameters.
  model.PropsPerLayer = 1;
  model.NumParams = 2 * layers - 1;
  return true;
}

}  // namespace orva
