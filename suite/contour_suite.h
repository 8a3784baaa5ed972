#pragma once
// The contoured section of a marine FEM "Frequency Contours" suite: member value (frequency,
// logarithmic) across, the spacing up, the first component's value as contours, filled contours
// or coloured cells with a colour bar, drawn with the presentation graphics of the graphics
// toolkit. The 400 x 400 value grid is kept between redraws and made again only when the suite,
// the section's extent or the logarithm switch changes; its contour lines are kept beside it and
// traced again only with a new grid or another number of levels, so an expose only draws.

#include "suite/suite_state.h"
#include "util/plot_frame.h"

#include <array>
#include <span>
#include <vector>

namespace orva {

inline constexpr int kSuiteGridSize = 400;

// The 20 fixed contour levels: four decades of the steps 4/3, 2.5, 5 and 10.
extern const std::array<float, 20> kSuiteContourLevels;

// The colour number of a grid value over zmin..zmax: 16 + NINT(239 (g - zmin) / (zmax - zmin)),
// or 255 minus it when reversed, held to 16..255; -1 for a value above 1e10 or no number. A flat
// range (zmax = zmin) gives every value the middle colour.
int suiteCellColour(float g, float zmin, float zmax, bool reversed);

// Draws the section into frame (the contour frame, scaled, drawn and annotated): writes the fill
// range ZVMIN and ZVMAX (logarithms with the logarithm switch), grids the members' responses when
// the kept grid does not fit, and draws by the contour display type (1..5; others draw nothing).
void ContourSuite(SuiteState& suite, PlotFrame& frame);

}  // namespace orva
