/*
 * Derives the distances between fill lines by dividing the extent of the target surface by a
 * divisor that grows with the density. The destination selects the screen or the hardcopy branch,
 * and the current fill style then separates hatching from software fills.
 */
#include "toolkit/graphics/hatch_spacing.h"

#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/core/truncation.h"

#include <algorithm>

namespace orva {

namespace {

constexpr int kDefaultDensity = 2;
constexpr int kSmallestScreenStep = 2;

int validDensity(int density) { return density >= 1 && density <= 5 ? density : kDefaultDensity; }
// The density must have passed validDensity, since a value below 1 would shift by a negative
// count. Density 3 gives 10 * 4 + 20 = 60.
int yDivisor(int density) { return 10 * (1 << (density - 1)) + 20; }
int xDivisor(int density) { return 10 * (1 << density) + 10; }

// The integer step of a real spacing.
int stepOf(float spacing) { return truncToInt(std::max(1.0f, spacing)); }

}  // namespace

void YYHatchSpacing(int destination, int density, float& xSpacing, float& ySpacing, int& xStep, int& yStep,
                    float& inset, bool& alternate) {
  const GraphicsState& s = graphicsState();
  const int d = validDensity(density);
  const bool hatched = s.hatchStyle < kTwoColourFill;
  if (destination != kHardcopyDestination) {
    inset = s.drawMode != 0 ? 1.0f : 0.0f;
    alternate = false;
    if (hatched) {
      // Integer division: a surface 480 high at density 2 gives 480 / 40 = 12, while one 60 high
      // gives 1 and is raised to 2.
      yStep = std::max(kSmallestScreenStep, s.surfaceHeight / yDivisor(d));
      xStep = std::max(kSmallestScreenStep, s.surfaceWidth / xDivisor(d));
      xSpacing = static_cast<float>(xStep);
    } else {
      yStep = s.hatchStyle == kTwoColourFill && s.softFillScreen == kTwoColourSoftFill ? 2 : 1;
    }
    ySpacing = static_cast<float>(yStep);
    return;
  }
  inset = 0.0f;
  alternate = hatched;
  if (hatched) {
    ySpacing = s.hardcopyInfo.pageHeight / static_cast<float>(yDivisor(d));
    xSpacing = s.hardcopyInfo.pageWidth / static_cast<float>(xDivisor(d));
    // Only the alignment step is truncated; a spacing of 45.7 stays as it is and gets step 45.
    xStep = stepOf(xSpacing);
  } else {
    ySpacing = s.hardcopyInfo.softFillStep;
  }
  yStep = stepOf(ySpacing);
}

}  // namespace orva
