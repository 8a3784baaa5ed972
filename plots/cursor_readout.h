#pragma once
// The values under the pointer in the sounding window's status bar: part 6 the horizontal quantity
// (frequency, time, spacing or the model property), part 7 the vertical one (apparent resistivity,
// voltage, phase, IP effect or depth), each with its unit.

#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>

namespace orva {

inline constexpr int kReadoutXPart = 6;
inline constexpr int kReadoutYPart = 7;

// x, y: the pointer in absolute page inches. The first panel whose ranges hold the position
// converted through its frame decides the texts: data frame 1, model frame 1, model frame 2 (with
// two or more properties per layer), data frame 2 (with two data panels); frames beyond the spans
// are left out. Each text is a fixed-point field and its unit in 20 characters, shifted to its
// first non-blank character except the spacing of data panel 1; no panel: both parts blank.
// Writes parts 6 and 7 of the current window's status bar.
void SoundingCursorReadout(float x, float y, const SoundingRecord& sounding, std::span<const PlotFrame> dataFrames,
                           std::span<const PlotFrame> modelFrames);

}  // namespace orva
