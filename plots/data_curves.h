#pragma once
// One sounding's data in its data plot frames: the observed points (symbols, or one line per sweep
// with LDATALINE) with masked and negative values marked and their error bars, the synthetic
// response of its layered model (or one equivalence curve), and the synthetic response of a second
// record (in the sounding window the SmoothTwin with the smooth model). The frames' axes and
// scales are set beforehand; each frame's origin becomes the plotting origin as it is drawn.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

// Frame i takes panel i of the sounding's NumGraphs panels (frames beyond the span are not drawn):
// one panel takes every component; with two, frame i takes component i, or components i, i + 2, ...
// of the MT importers' paired type and the marine FEM types. The plotted value of each component
// is TemApparentRes's (land TEM in two passes: early-time values while LEarlyRhoa is on, late-time
// values, shown while LateRhoa or RawDataPlot is on; TemLateTime is on afterwards); the abscissa is
// the type's column (abscissaColumn), for "EM Conductivity Data" the depth of investigation
// (EmsDepthRoot; abscissa choice 2 keeps only component 1, 3 only component 2).
// - equivalenceCurve m > 0: no data points, and the sounding's curve is equivalence curve m when
//   ECURVE holds it.
// - Points: symbol style 4 (diagonal cross) masked, 1..3 by pairs for the MT importers' type, 2
//   (diamond) negative, 3 (plus) for the second component of the coil and EM conductivity types,
//   else 1 (box), 0.03 in; points outside the frame's clip window are not drawn, but for a phase
//   beyond the fixed phase axis (onFixedPhaseAxis): it is drawn on the axis end it passed as a
//   triangle pointing out of the frame (style 9 above 90, 10 below 0), without its error bar.
//   Error bars from UVOLTS, drawn as a percent of the value on a logarithmic axis and in the data's
//   units on a linear one, whichever of the two the sounding keeps them in (errorsKeptInPercent);
//   none shorter than 0.025 in on either side.
// - Pens: with colourByComponent KCALC by component and sweep (by pair, dataPairPen, for the MT
//   importers' type in two panels), KBEST after the points and KSMOO for the second record; a
//   Schlumberger segment m draws in KCALC(1) + m whatever the switch.
// - labelWithName: the sounding's name beside the first point drawn, at 90 degrees.
// status: 0, or kAllocationFailed when the work arrays cannot be had (nothing is drawn then).
// RawDataPlot switches LateRhoa and LEarlyRhoa off (and they stay off). The frames' symbol-style
// words end as 0.
void PlotDataCurves(std::span<PlotFrame> frames, SoundingRecord& sounding, SoundingRecord& second,
                    int equivalenceCurve, int& status, bool showSynthetic, bool showSecond, bool colourByComponent,
                    bool labelWithName);

// The pen of pair p (1 xy, 2 yx, 3 invariant) of the MT importers' type: KCALC(p).
int dataPairPen(int p);

}  // namespace orva
