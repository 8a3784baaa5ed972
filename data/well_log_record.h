#pragma once
// One borehole resistivity log: depth samples with resistivity and, for anisotropic logs,
// vertical resistivity, the cumulative conductance and resistance down the hole, and the sample
// numbers of the layer boundaries of its decomposition into layers. The shell owns one (the
// current well log): the flat-file log reader fills it, the well-log window draws it, and the
// well-log file (".WLX") stores it with the window's three plot frames.

#include "data/record_array.h"
#include "base/fixed_text.h"
#include "base/logical.h"
#include "util/plot_frame.h"

#include <array>
#include <cstdint>
#include <span>

namespace orva {

// The fixed fields: the body of the WELLHEAD record (50 bytes).
struct WellLogHead {
  Name24 Name;               // after every file operation the file name without folder and extension
  int SampleCount = 0;       // depth samples n: length of the five sample arrays
  int BoundaryCount = 0;     // layer boundaries in use; the flat-file reader starts with 2
  int BoundaryCapacity = 0;  // length of IBOUND (the flat-file reader uses 100)
  Logical StopAtReversal = kFalse;  // flat-file reader: the samples end where the depth stops increasing
  Text10 LengthUnit;         // unit caption of the depths, such as "(meters)  "
};

struct WellLogRecord : WellLogHead {
  Logical Saved = kFalse;          // the log has been written to a file since it last changed
  RecordArray<float> RHO;          // (n) resistivity, ohm-m
  RecordArray<float> RHOV;         // (n) vertical resistivity; only for logs read with that column
  RecordArray<float> DEPTH;        // (n) depth of each sample, increasing, length unit
  RecordArray<float> SCUM;         // (n) cumulative conductance from the first sample, siemens
  RecordArray<float> RCUM;         // (n) cumulative transverse resistance; present with RHOV
  RecordArray<std::int32_t> IBOUND;  // (BoundaryCapacity) sample numbers of the layer boundaries;
                                     // the first BoundaryCount are in use
};

// The well-log window's frames: resistivity, cumulative conductance and cumulative resistance,
// each against depth.
inline constexpr int kWellLogFrames = 3;
using WellLogFrames = std::array<PlotFrame, kWellLogFrames>;
using WellLogFramesIn = std::span<const PlotFrame, kWellLogFrames>;
using WellLogFramesOut = std::span<PlotFrame, kWellLogFrames>;

}  // namespace orva
