#pragma once
// The user's plot labels: up to 50 short texts, each in a box at a data position of one plot,
// optionally with an arrow to another data position. They belong to the open database and are
// stored with it (all but the pens); the map, the data and model plots, the well log and the
// model-suite plots draw the labels they own.

#include "base/fixed_text.h"

#include <array>
#include <cstdint>

namespace orva {

using Text50 = FixedText<50>;

inline constexpr int kMaxPlotLabels = 50;      // the adding operations stop here
inline constexpr int kPlotLabelSlots = 56;     // room in each array

using LabelCoordinates = std::array<float, kPlotLabelSlots>;

struct PlotLabels {
  int LabelCount = 0;                              // labels in use, 0..kMaxPlotLabels
  std::array<Text50, kPlotLabelSlots> Texts{};     // label text, blank-padded
  LabelCoordinates XCLAB{};  // box centre x, data units of the owner's frame
  LabelCoordinates YCLAB{};  // box centre y
  LabelCoordinates WDLAB{};  // box width, x data units (decades on a log axis)
  LabelCoordinates HILAB{};  // box and text height, y data units (decades on a log axis)
  LabelCoordinates XARRO{};  // arrow tip x; equal to the centre (within 1e-4): no arrow
  LabelCoordinates YARRO{};  // arrow tip y
  std::array<std::int32_t, kPlotLabelSlots> IWINDOW{};  // owner: 1 map, 2 data plot, 3 model plot,
                                                        // 4 well log, else 1000 + a suite window's number
  std::array<std::int32_t, kPlotLabelSlots> IPARAM{};   // kind: 0 text, 1 integer value, 2 real value
  std::array<std::int32_t, kPlotLabelSlots> Pens{};     // pen of each label; never stored in files
};

// The one process-wide set of labels, empty at start-up.
PlotLabels& plotLabels();

}  // namespace orva
