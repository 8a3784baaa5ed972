#pragma once
// Transfer Synthetic to Data: a sounding's data replaced by its synthetic response with Gaussian
// noise of a given level, each value multiplied by 1 + g · percent / 100 (g a standard normal
// deviate), so that the level is the relative standard deviation of the noise. The sounding's name
// gets a "*" to mark the made-up data.

#include "data/sounding_record.h"
#include "forward/random_deviates.h"

namespace orva {

// The noise generator: the caller's, one per sequence. A negative seed starts the sequence afresh
// from the generator's own start (the same noise every time); from then on every call continues
// the sequence, so repeated calls give different noise.
struct NoiseSource {
  int seed = -1;
  RandomState state;
};

// The sounding's name becomes its first 22 characters without trailing blanks followed by "*".
// Then, for every point, two deviates g1, g2 are drawn (always two) and the data are set from the
// synthetic response: component 1 to (1 + g1 f) SVOLT(p, 1), f = percent / 100, and component 2
// (while the sounding has two components and its type is not a land TEM type, which have one) to
// (1 + g2 f) SVOLT(p, 2). A synthetic value that is a no-value mark (1e10 or more) is taken over as
// it is. The error bars, masks and model stay; the response, resolution, equivalence and in-step
// flags are cleared. A sounding whose synthetic response does not cover its data is refused
// (cancel set, nothing changed); one without points is only renamed and its flags cleared.
void AddSyntheticNoise(SoundingRecord& sounding, float percent, NoiseSource& noise, bool& cancel);

}  // namespace orva
