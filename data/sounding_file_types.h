#pragma once
// What a single-sounding file keeps besides the sounding pair: the two data-plot and the two
// model-plot frames of the sounding window, the inversion controls and the model-on-data switch;
// and the 256-character file-name field the file routines name files by.

#include "base/fixed_text.h"
#include "util/plot_frame.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace orva {

// The three inversion controls stored with every sounding image (12 bytes in the files).
struct InversionControls {
  float ImprovementRatio = 0.0f;  // an iteration whose misfit exceeds this fraction of the
                                  // previous misfit ends the inversion
  float TargetMisfit = 0.0f;      // the inversion stops at this misfit
  std::int32_t MaxIterations = 0;  // most iterations of one inversion run
  friend bool operator==(const InversionControls&, const InversionControls&) = default;
};

// The first 8 bytes of a sounding image (older files: kOlderSoundingMagic), and its end record's
// tag.
inline constexpr std::string_view kSoundingMagic = "ORVA    ";
inline constexpr std::string_view kOlderSoundingMagic = "OVRes   ";
inline constexpr std::string_view kEndTag = "ENDFILE ";

// Frames 1 and 2 of the data plot, or of the model plot. The file routines take them as spans,
// so a pair held in an array of the database passes as well as a FramePair.
using FramePair = std::array<PlotFrame, 2>;
using FramesIn = std::span<const PlotFrame, 2>;
using FramesOut = std::span<PlotFrame, 2>;

// A file name as the file commands keep it and quote it in their messages: 256 characters,
// blank-padded.
using FileNameField = FixedText<256>;

}  // namespace orva
