#pragma once
// The window geometry the program starts with before the settings file is read: fixed fractions
// of the screen, each rounded to the nearest pixel (halves away from zero).

#include "data/settings_common.h"
#include "data/state_common.h"

namespace orva {

struct StartingGeometry {
  int rootX = 0;  // root window: half the screen across, 3 down, 0.45 W wide, 0.5 H high
  int rootY = 0;
  int rootWidth = 0;
  int rootHeight = 0;
  int soundingX = 0;  // sounding window: at (3, 3), as large as the root window
  int soundingY = 0;
  int soundingWidth = 0;
  int soundingHeight = 0;
  int suiteWidth = 0;  // model-suite and well-log windows: 0.6 W by 0.6 H
  int suiteHeight = 0;
  int wellLogWidth = 0;
  int wellLogHeight = 0;
  int dialogX = 0;  // the model dialog: 0.72 W across, the toolkit's default height (-1)
  int dialogY = 0;
};

// The geometry for a screen of screenWidth x screenHeight pixels.
StartingGeometry startingGeometry(int screenWidth, int screenHeight);

// Puts the geometry into the settings and state words that hold it.
void applyStartingGeometry(const StartingGeometry& geometry, SettingsCommon& settings, StateCommon& state);

}  // namespace orva
