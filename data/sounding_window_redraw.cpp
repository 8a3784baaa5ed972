/*
 * Holds one process-wide function pointer that install replaces and each redraw call reads afresh.
 */
#include "data/sounding_window_redraw.h"

namespace orva {
namespace {

SoundingRedraw& installedRedraw() {
  static SoundingRedraw redraw = nullptr;
  return redraw;
}

}  // namespace

void installSoundingRedraw(SoundingRedraw redraw) { installedRedraw() = redraw; }

void redrawSoundingWindow(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                          std::span<PlotFrame> modelFrames, int& status) {
  // Cleared first, so the caller's old status cannot survive when nothing is installed.
  status = 0;
  if (installedRedraw() != nullptr) installedRedraw()(sounding, twin, dataFrames, modelFrames, status);
}

}  // namespace orva
