#pragma once
// The ranges and axes of the sounding window's model plot: one panel, or two when the model's IP
// parameters have their own; each a PlotFrame with a property along x and depth down y.

#include "base/no_value.h"
#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <array>
#include <span>

namespace orva {

// The running ranges, kept from one call of PlotRanges to the next for the life of the process:
// two property slots (magnitudes) and the depth range (m, no margins or sea offsets).
struct ModelPlotRanges {
  std::array<float, 2> propertyMin{kRangeStart, kRangeStart};
  std::array<float, 2> propertyMax{-kRangeStart, -kRangeStart};
  float depthMin = kRangeStart;
  float depthMax = 0.0f;
};

ModelPlotRanges& modelPlotRanges();

// Widens the running ranges by the sounding's model (restart: empties them first) and writes the
// axis words of the model frames (x 4, 6, 20, 22, 27; y 5, 7, 21, 23, 28), one frame per panel:
// - a DC array with two or more components gets its IP layer count (ModelInt2) set to nl and its
//   anisotropic layer count (ModelInt1) to 0; there are npl panels while ModelInt2 is positive,
//   else one, and property p goes to panel min(p, panels);
// - restart only: for MT and CSMT the Bostick (LBOSTICK) and Niblett (LNIBLETT) views' curves
//   (transformedCurve); a sounding without a model then ends the call with no frame written; a
//   half-space model (nl = 1) gets a depth from its data, its loop or a fixed 100;
// - the boundary depths; the sea resistivity of a marine sounding with the sea shown (LSEA); the
//   layers' property values by magnitude, every finite one other than 0 however small or large
//   (takeInModelMagnitudes); with withEquivalents the equivalent models' values and first
//   boundaries, and the equivalence depth;
// - the depth axis from the running range: with the sea the marine depth offset (KbElevation) and
//   the sea depth added, then 0.9 x top and 1.1 x bottom, in feet with LDInFeet, from 0 and linear
//   with LINEARMOD, else logarithmic; every frame gets the same depth axis;
// - the property axis of panel k from slot k: linear for a second property of a model without an
//   anisotropic layer count, logarithmic otherwise; a slot that took no value keeps its axis (never
//   one from the searches' starts, +-1e30).
// Only the first two properties take part (the window has two model frames); frames beyond the
// span are not written.
void PlotRanges(std::span<PlotFrame> frames, SoundingRecord& sounding, bool withEquivalents, bool restart);

}  // namespace orva
