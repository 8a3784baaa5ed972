#pragma once
// The models of one sounding in frames whose axes are drawn: the layered model as a staircase with
// its equivalent models dashed, the smooth model of the SmoothTwin with its equivalent models, and
// for MT and CSMT soundings the Bostick and Niblett transform models. In the model frames the
// property runs along x and depth down y; with the model on the data plot (LMODONDAT) the data
// frames take depth along x and the property along y.

#include "data/sounding_record.h"
#include "plots/model_staircase.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// The depth range of the panel drawn last, kept from one call of PlotModelCurves for the
// alternative model.
PanelDepthRange& modelDepthRange();

// The depth range of a panel: the decades of its depth axis (x with the model on the data plot),
// or on a linear depth axis from 0 to the start value (its deepest value, at the origin), plus the
// axis length where the step is not negative when withSpan.
PanelDepthRange panelDepthRange(const PlotFrame& frame, bool onData, bool withSpan);

// The clip window of a panel: the frame 0.01 inch wider on every side (a logarithmic depth axis of
// the model frames runs down from the origin).
void setPanelClipWindow(const PlotFrame& frame, bool onData);

// Draws property k = 1..npl of the sounding's model in frame min(P, k), P = npl while the IP layer
// count (ModelInt2) is positive, else 1 (frames beyond the span are left out). Per panel: the clip
// window of the frame (SetClipWindow, left in force); the depth range from the frame's depth axis
// (decades of a logarithmic axis, 0 to the start value of a linear one, whose deepest value is at
// the origin); then
// - showLayered (with parameters): with showEquivalents and the equivalence results present, the
//   equivalent models (rows of EQUIVA) of the parameters not held fixed, dashed in KEQUV, then the
//   model in KBEST + k - 1;
// - showSmooth and the twin's model (ResponseValid, nl >= 1): its equivalent models when
//   showSmoothEquivalents, then the model in KSMOO;
// - MT and CSMT: the Bostick model (LBOSTICK, pen 1) and the Niblett model (LNIBLETT, pen 7).
// A marine sounding with the sea shown (LSEA) begins each curve with the sea layer from the marine
// depth offset (KbElevation) down by the sea depth, every later depth moved down by both. Lines are
// `Line Width` thick on the screen, five times on hardcopy. The records are not changed.
void PlotModelCurves(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> frames, bool showLayered,
                     bool showEquivalents, bool showSmooth, bool showSmoothEquivalents);

}  // namespace orva
