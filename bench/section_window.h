#pragma once
// The window the profile benchmarks draw into: a root window of the given size on Qt's offscreen
// platform with the section colours the program's start-up defines, opened once per process and
// shut down before the application object goes.

#include <benchmark/benchmark.h>

#include <stdlib.h>  // setenv

#include <cstdlib>

#include "toolkit/graphics/colours.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/windows.h"

namespace orva {

// The section colours the program's start-up defines (palette entries 16..255).
inline void defineSectionColours() {
  for (int entry = 16; entry <= 255; ++entry) IGrPaletteSet(entry, IGrColourFromHLS(entry + 104, 50, 100));
}

inline void openSectionWindow(int width, int height) {
  static const bool opened = [width, height] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    WindowOpen(kDefaultWindowFlags, 0, 0, width, height, 0);
    defineSectionColours();
    std::atexit([] { WindowShutdown(); });
    return true;
  }();
  benchmark::DoNotOptimize(opened);
}

}  // namespace orva
