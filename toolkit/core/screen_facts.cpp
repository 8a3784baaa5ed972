#include "toolkit/core/screen_facts.h"

namespace orva {

namespace {
// A common desktop: 1920 x 1080 pixels at 96 pixels per inch in true colour.
constexpr ScreenFacts kStandInScreen{1920, 1080, 96, 1, 32};
}  // namespace

ScreenFacts screenFacts() { return kStandInScreen; }

int defaultPaletteSize(int colourCount) {
  switch (colourCount) {
    case 2: return 2;
    case 16: return 8;
    case 256: return 16;
    default: return 256;
  }
}

}  // namespace orva
