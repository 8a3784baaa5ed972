#pragma once
// What the data panels and the model panels share in drawing their axes' titles.

#include "base/fixed_text.h"
#include "util/penplot/plotted_text.h"
#include "util/plot_frame.h"

#include <algorithm>

namespace orva {

inline constexpr float kTickLimit = 0.16f;           // in: the longest tick of a panel's axes
inline constexpr float kTitleDrop = 1.5f;            // of the title's height, below the bottom labels
inline constexpr float kVerticalTitleAngle = 90.0f;  // degrees: the title beside a vertical axis

// The x (frame-relative) of a title beside the left axis of a frame: x, or nearer the axis where x
// would put the title beyond the page's left edge (labels that the screen's text floor widened on a
// small window), so the title is always drawn.
inline float leftTitleX(const PlotFrame& f, float x, float h) { return std::max(x, 2.0f * h - f.XOrigin); }

// An axis title centred at (x, y), h high, turned by angle degrees.
inline void plotTitle(float x, float y, float h, const Text40& text, float angle) {
  PlotText(x, y, h, text.view(), angle, text.length());
}

}  // namespace orva
