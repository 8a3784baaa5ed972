#pragma once
// The model ranges of one sounding, for plots over a set of soundings (profile sections, the
// model-suite window).

#include "data/sounding_record.h"

#include <span>

namespace orva {

// Widens the caller's accumulators (never narrowing them; depths in metres as stored, no margins):
// elevationMax by the surface elevation; then for each property p (entries beyond the caller's
// arrays are left out):
// - for MT and CSMT the Bostick (LBOSTICK) and Niblett (LNIBLETT) views' curves (transformedCurve):
//   their resistivities into slot p, their first depth into depthMin, their deepest boundary into
//   depthMax and elevation - it into elevationMin;
// - a model (nl > 0, np > 0): its first boundary into depthMin; its deepest boundary, with the sea
//   depth and marine depth offset (KbElevation) of a marine sounding with the sea shown (LSEA), into
//   depthMax and elevation - it into elevationMin; the sea resistivity (with the sea) and the
//   layers' property p by magnitude (takeInModelMagnitudes) into slot p; with withEquivalents and
//   the equivalence results present, the equivalent models' values and first boundaries; with
//   withEquivalents the equivalence depth (with the sea's offsets) into depthMax and elevationMin.
void DataRanges(SoundingRecord& sounding, bool withEquivalents, std::span<float> propertyMin,
                std::span<float> propertyMax, float& depthMin, float& depthMax, float& elevationMin,
                float& elevationMax);

}  // namespace orva
