/*
 * Turns a sounding's synthetic response into made-up data: the array sizes are checked first, then
 * the name is marked, the values are scaled point by point and the flags are cleared. A refusal
 * comes before the first deviate is drawn, so it leaves the caller's noise sequence where it was
 * as well.
 */
#include "inversion/synthetic_noise.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "forward/solver_frame.h"

#include <array>
#include <string>

namespace orva {
namespace {

// The types whose data are one component (the land TEM types and their H-field relatives).
constexpr std::array<std::string_view, 10> kOneComponentTypes = {
    kCoincidentLoopTEM,   kFixedLoopRadialH, kFixedLoopHorizontalH, kCircularLoopRadialH,
    kCentralLoopTEM,      kSegmentedWireTEM, kVerticalHFieldTEM,    kFixedLoopTEM,
    kGroundedWireTEM,     kSegmentedWireLOTEM};

// Characters of the name kept before the "*".
constexpr int kKeptNameLength = 22;

bool hasOneComponent(std::string_view type) {
  for (const std::string_view name : kOneComponentTypes) {
    if (sameDataType(type, name)) return true;
  }
  return false;
}

// A repeated run adds a second star to a short name, "Test*" to "Test**", while a marked name of
// 23 characters loses its old star in the cut and gets it back.
void markNoisy(Name24& name) {
  std::string marked(trimmedText(name.view().substr(0, kKeptNameLength)));
  marked += '*';
  name.assign(marked);
}

void clearFlags(SoundingRecord& sounding) {
  sounding.ResponseValid = kFalse;
  sounding.ResolutionPresent = kFalse;
  sounding.EquivalencePresent = kFalse;
  sounding.InStep = kFalse;
}

// A scaled mark could drop below the threshold and pass for a value: 1e10 times 0.97 is 9.7e9.
float noisy(float synthetic, float factor) { return isResponseMark(synthetic) ? synthetic : factor * synthetic; }

}  // namespace

void AddSyntheticNoise(SoundingRecord& sounding, float percent, NoiseSource& noise, bool& cancel) {
  const int points = sounding.NumPoints;
  const int components = hasOneComponent(sounding.DataType) ? 1 : std::min(sounding.NumComponents, 2);
  cancel = points > 0 && (sounding.SVOLT.extent(1) < points || sounding.SVOLT.extent(2) < components ||
                          sounding.VOLTS.extent(1) < points || sounding.VOLTS.extent(2) < components);
  if (cancel) return;
  markNoisy(sounding.SoundingName);
  const float f = percent / 100.0f;
  for (int p = 1; p <= points; ++p) {
    const float a1 = 1.0f + GaussDev(noise.seed, noise.state) * f;
    // Drawn for one component too, so the noise of later points does not depend on the component
    // count.
    const float a2 = 1.0f + GaussDev(noise.seed, noise.state) * f;
    sounding.VOLTS(p, 1) = noisy(sounding.SVOLT(p, 1), a1);
    if (components >= 2) sounding.VOLTS(p, 2) = noisy(sounding.SVOLT(p, 2), a2);
  }
  clearFlags(sounding);
}

}  // namespace orva
