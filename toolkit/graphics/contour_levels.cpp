/*
 * Guards the levels a contour routine is given and sets line type and colour per level while it
 * draws. ContourLineStyle reads the colour ramp once when built, select applies it to one level at
 * a time, and the destructor puts the colour model back, so the object has to live as long as the
 * drawing.
 */
#include "toolkit/graphics/contour_levels.h"

#include "toolkit/core/error_report.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colour_helpers.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/presentation_state.h"
#include "toolkit/core/truncation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace orva {

namespace {
constexpr int kErrorLevelsNotIncreasing = 43;
}  // namespace

// The absolute value is taken in long long, since negating the lowest int would overflow an int.
int magnitudeOf(int v) { return static_cast<int>(std::min<long long>(std::llabs(v), INT_MAX)); }

bool contourLevelsIncrease(std::span<const float> levels, int count, std::string_view routine) {
  for (int k = 0; k < count; ++k) {
    const auto at = static_cast<std::size_t>(k);
    // Equal neighbours fail as well: 1, 2, 2 is refused at its third level.
    if (!std::isfinite(levels[at]) || (k > 0 && !(levels[at] > levels[at - 1]))) {
      WErrorReport(kErrorLevelsNotIncreasing, routine);
      return false;
    }
  }
  return true;
}

ContourLineStyle::ContourLineStyle(std::string_view routine, std::span<const float> levels) : levels_(levels) {
  const PresentationState& p = presentationState();
  GraphicsState& s = graphicsState();
  // Saved ahead of the early return because the destructor restores it in both modes.
  savedColourModel_ = s.colourModel;
  colourRange_ = p.gridMode == kColourRangeGrid;
  if (!colourRange_) return;
  setRoutineName(routine);
  YYColourRamp(p.set(1).colourA, p.set(2).colourA, red_, green_, blue_, redStep_, greenStep_, blueStep_);
  s.colourModel = kRgbModel;
}

ContourLineStyle::~ContourLineStyle() { graphicsState().colourModel = savedColourModel_; }

void ContourLineStyle::select(int n) const {
  const PresentationState& p = presentationState();
  const GraphicsState& s = graphicsState();
  const int styleA = p.set(n).styleA;
  const int type = styleA < 0 && s.contourColours > 2 ? 0 : magnitudeOf(styleA);
  if (type != s.lineType) YYLineTypeSet(type);
  if (!colourRange_) {
    IGrColourN(p.set(n).colourA);
    return;
  }
  // With z1 = 0 and zSpan = 10, level 2.5 gives t = 0.25, so a red of 100 with a step of 80
  // becomes 120.
  const float t = (levels_[static_cast<std::size_t>(n - 1)] - p.z1) / p.zSpan;
  const int red = red_ + truncToInt(static_cast<float>(redStep_) * t);
  const int green = green_ + truncToInt(static_cast<float>(greenStep_) * t);
  const int blue = blue_ + truncToInt(static_cast<float>(blueStep_) * t);
  IGrColourN(red + 256 * green + 65536 * blue);
}

}  // namespace orva
