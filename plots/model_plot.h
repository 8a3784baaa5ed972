#pragma once
// The model side of a sounding plot: the axes and titles of each model panel, the report title
// and the sea label, then the model curves.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// The model panels PlotModel draws: the properties per layer while the IP layer count (ModelInt2)
// is positive and there are at most two properties, else 1.
int modelPanelCount(const SoundingRecord& sounding);

// Draws nothing when neither record has a layer. Otherwise: lines of `Line Width` (five times on
// hardcopy); a DC array sounding with two or more components gets its IP layer count set to its
// layer count and its anisotropic layer count (ModelInt1) to 0; each panel (frames beyond the span
// left out) gets ticks of at most 0.16 in and, unless the model is drawn on the data plot
// (LMODONDAT), its axes in pen KGRID, its scales, the depth title ("(ft)" with depths in feet) and
// the property title ("Conductivity", "Resistivity", or "IP Effect" in an IP panel; panels side
// by side keep their x labels and titles off the edge they share and on the page), and a
// logarithmic depth axis running downward with its clip window; then the report title
// (PreparedForTitle, cut before a "[" after its first character) right-justified above the last
// panel, "SeaWater" beside a marine sounding's sea layer (LSEA), and the model curves
// (PlotModelCurves with the switches given).
void PlotModel(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> frames, bool showLayered,
               bool showEquivalents, bool showSmooth, bool showSmoothEquivalents);

}  // namespace orva
