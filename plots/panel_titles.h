#pragma once
// What the data panels and the model panels share in drawing their axes' titles.

#include "base/fixed_text.h"
#include "util/penplot/plotted_text.h"
#include "util/plot_frame.h"

#include <algorithm>
#include <string_view>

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

// The unit of an axis title: its last part in brackets ("(Ohm-m)" of "Apparent Resistivity
// (Ohm-m)"); empty when it has none.
std::string_view titleUnit(std::string_view title);

// An axis title centred at (x, y) and fitted into width (PlotTextFit); where the whole title does
// not fit at the screen's smallest text, its unit alone, so that the axis still tells what it shows.
void plotTitleFit(float x, float y, float h, const Text40& text, float angle, float width);

// The y (frame-relative) of a title h high centred below the frame's bottom labels (their lowest
// point as drawn): 1.5 times its height below them, or, where the screen draws it larger than
// asked (its text floor on a small window), half its drawn height and a gap of a fifth of it,
// moved by offset.
inline constexpr float kDrawnTitleGap = 0.2f;  // of the title's drawn height
inline float bottomTitleY(const PlotFrame& f, float h, float offset) {
  const float drawnDrop = (1.0f + 2.0f * kDrawnTitleGap) * PlotTextHalfHeight(h, 0.0f);
  return f.BottomLabelExtent - std::max(kTitleDrop * h, drawnDrop) + offset;
}

}  // namespace orva
