#pragma once
// Whether a sounding's error bars can weight its misfit.

#include "data/sounding_record.h"

namespace orva {

// Every error bar above 0 (or no values at all): the misfit may be weighted by them.
bool errorBarsUsable(const SoundingData& s);

}  // namespace orva
