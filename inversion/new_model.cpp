/*
 * Clears the status flags of a sounding and its twin, then rebuilds the twin's data and response
 * storage from the sounding.
 */
#include "inversion/new_model.h"

#include "base/logical.h"
#include "data/sounding_pair.h"

namespace orva {

void NewModel(SoundingDatabase& database, SoundingRecord& sounding, SmoothTwin& twin) {
  sounding.ResponseValid = kFalse;
  sounding.ResolutionPresent = kFalse;
  sounding.EquivalencePresent = kFalse;
  sounding.InStep = kFalse;
  database.Saved = false;
  twin.ResponseValid = kFalse;
  twin.ResolutionPresent = kFalse;
  twin.EquivalencePresent = kFalse;
  // Released first so that a failed allocation leaves no response of the old size.
  twin.SVOLT.release();
  shareSoundingData(twin, sounding);
  shareErrorBarSwitch(twin, sounding);
  twin.SVOLT.allocate(sounding.NumPoints, sounding.NumComponents);
  twin.NumParams = 0;
}

}  // namespace orva
