#pragma once
// The graph of a system response (values over times) in one plot frame: scaling it to the data,
// drawing its axes, titles and curve, the three marker lines of the System Response window, and
// the pointer readout of the window that views a stored response (which shows nothing).
//
// The scale keeps one range for the whole process, shared by the processing window and the viewing
// window: every curve scaled since the last reset widens it, so two responses share one scale.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>
#include <string_view>

namespace orva {

// Fits the frame to the response (count <= 0: nothing, reset kept). reset true starts the kept range
// afresh and is cleared. The range skips NaN and values beyond 1e15 (ArrayRange), so a missing
// sample never stretches the scale. Linear axes get a NiceScale, logarithmic ones whole decades (at
// least one, step 0); the plot is 8 in wide and 6 in high with its origin at (1.25, 1.25), labelled
// at the bottom and the left.
void ScaleSystemAxes(std::span<const float> times, std::span<const float> values, int count, bool& reset,
                     PlotFrame& frame);

// The frame fitted afresh to a sounding's response, and to its second (H) response too when it is
// a "Marine TEM E/H Data" sounding that has one: both curves lie within the scale.
void ScaleSystemResponse(const SoundingData& data, PlotFrame& frame);

// Draws the white plot area, the axes in the axis pen, the title above the plot (up to its last
// non-blank), "System Response" beside the annotated vertical axis, "Time (Sec)" in marine mode or
// "Time (ms)" below (the axis labelled in the times as stored, milliseconds for the land TEM
// types), the report title, and the curve in pen 5. The frame's origin becomes the plotting origin.
void DrawSystemAxes(std::span<const float> times, std::span<const float> values, int count, std::string_view title,
                    PlotFrame& frame);

// The markers in exclusive-or mode, pen 13: vertical lines at TSYSTEM(first) and TSYSTEM(last)
// over the clip window's height and a horizontal line at the value dc over its width, each only
// where it falls within the frame's ranges (a pick outside 1..count draws nothing). A second call
// with the same arguments removes them. Positions are relative to the frame's origin, which
// DrawSystemAxes made the plotting origin.
void DrawSystemPicks(int first, int last, float dc, const SoundingData& data, const PlotFrame& frame);

// The pointer readout of the viewing window: shows nothing.
void SystemCursorReadout(float pageX, float pageY, const SoundingRecord& sounding);

}  // namespace orva
