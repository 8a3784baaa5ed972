// The starting window geometry (see window_geometry.h).

#include "shell/window_geometry.h"

#include <cmath>

namespace orva {
namespace {

// Rounding instead of truncating matters for odd sizes: 0.45 of 1366 is 614.7 and gives 615.
int fraction(double f, int size) { return static_cast<int>(std::lround(f * size)); }

}  // namespace

// On a 1920 x 1080 screen the root window starts at x = 960 and is 864 x 540, the suite window is
// 1152 x 648, and dialogX is 1382.
StartingGeometry startingGeometry(int screenWidth, int screenHeight) {
  StartingGeometry g;
  g.rootX = fraction(0.5, screenWidth);
  g.rootY = 3;
  g.rootWidth = fraction(0.45, screenWidth);
  g.rootHeight = fraction(0.5, screenHeight);
  g.soundingX = 3;
  g.soundingY = 3;
  // Copied from the root fields, which must therefore be set first.
  g.soundingWidth = g.rootWidth;
  g.soundingHeight = g.rootHeight;
  g.suiteWidth = fraction(0.6, screenWidth);
  g.suiteHeight = fraction(0.6, screenHeight);
  g.wellLogWidth = g.suiteWidth;
  g.wellLogHeight = g.suiteHeight;
  g.dialogX = fraction(0.72, screenWidth);
  g.dialogY = -1;
  return g;
}

// The suite and well-log windows receive only a size here, no position.
void applyStartingGeometry(const StartingGeometry& g, SettingsCommon& settings, StateCommon& state) {
  settings.WindowX = g.rootX;
  settings.WindowY = g.rootY;
  settings.WindowW = g.rootWidth;
  settings.WindowH = g.rootHeight;
  settings.SoundingX = g.soundingX;
  settings.SoundingY = g.soundingY;
  settings.SoundingW = g.soundingWidth;
  settings.SoundingH = g.soundingHeight;
  state.SuiteW = g.suiteWidth;
  state.SuiteH = g.suiteHeight;
  state.WellLogW = g.wellLogWidth;
  state.WellLogH = g.wellLogHeight;
  state.DialogX = g.dialogX;
  state.DialogY = g.dialogY;
}

}  // namespace orva
