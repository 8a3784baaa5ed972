#pragma once
// The soft limits a model had when its Resistivity Model dialog opened, and the check of the model
// against them after each application of the grid.

#include "base/logical.h"
#include "data/sounding_record.h"

#include <vector>

namespace orva {

// The soft limits as the dialog found them: present when the model had a limit in force.
struct SavedSoftLimits {
  bool present = false;
  int parameterCount = 0;   // NumParams then
  std::vector<Logical> LMTP;
  std::vector<float> PARD;
  std::vector<float> PARU;
};

// The model's limits, present when NumParams >= 1 and any LMTP(1..NumParams) is set.
SavedSoftLimits saveSoftLimits(const SoundingRecord& sounding);

// Compares the model with the saved limits, then makes the dialog current again. Nothing while no
// limits are saved. A parameter count that changed loses them all (no longer present): "Soft
// parameter limits lost due to change in number of parameters", CR LF, "from " N1 " to " N2 (I5,
// the saved and the new count). Otherwise each parameter outside its limit in force is told
// ("Parameter " i (I5) " is " value ". Should be between " lower " and " upper, the reals 1PE13.5,
// CR LF, "Soft parameter limit lost due to parameter out of range") and its saved limit turned off,
// and the saved limits are written into the model: a limit once lost stays lost.
void CheckSoftLimits(SoundingRecord& sounding, SavedSoftLimits& saved, int dialog);

}  // namespace orva
