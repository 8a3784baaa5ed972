/*
 * Turns the platform layer's primary-screen data into the toolkit's own struct, with one colour
 * plane so that planes times depth is the depth itself.
 */
#include "toolkit/core/screen_facts.h"

#include "platform/qt/gui_application.h"

namespace orva {

ScreenFacts screenFacts() {
  const platform::ScreenInfo screen = platform::primaryScreen();
  return ScreenFacts{screen.width, screen.height, screen.pixelsPerInch, 1, screen.depth};
}

bool windowSystemNamed() { return platform::windowSystemNamed(); }

int defaultPaletteSize(int colourCount) {
  switch (colourCount) {
    case 2: return 2;
    case 16: return 8;
    case 256: return 16;
    default: return 256;
  }
}

}  // namespace orva
