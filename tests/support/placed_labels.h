#pragma once
// Plot labels placed by tests straight into a label table.

#include "util/plot_labels.h"

#include <algorithm>
#include <cstddef>

namespace orva::testing_support {

// Label i (1-based) centred at (cx, cy) with the given size and tip; the count grows to take it.
inline void placeLabel(PlotLabels& labels, int i, float cx, float cy, float width, float height, float tipX, float tipY,
                       int owner = 1) {
  const auto k = static_cast<std::size_t>(i - 1);
  labels.LabelCount = std::max(labels.LabelCount, i);
  labels.XCLAB[k] = cx;
  labels.YCLAB[k] = cy;
  labels.WDLAB[k] = width;
  labels.HILAB[k] = height;
  labels.XARRO[k] = tipX;
  labels.YARRO[k] = tipY;
  labels.IWINDOW[k] = owner;
}

}  // namespace orva::testing_support
