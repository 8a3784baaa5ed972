// The sounding window's caption and status bar (see child_windows.h).

#include "plots/child_windows.h"

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/state_common.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <string>

namespace orva {
namespace {

bool currentIsSoundingWindow() {
  const int window = stateCommon().SoundingWindow;
  return window >= 1 && windowIsOpen(window) && windowTable().current == window;
}

// A status-bar text of 20 characters: the formatted value followed by its words.
std::string statusText(std::string_view formatted, std::string_view words) {
  std::string text(formatted);
  text += words;
  text.resize(20, ' ');
  return text;
}

}  // namespace

void ShowTitle(SoundingRecord& sounding, SmoothTwin& twin) {
  if (!currentIsSoundingWindow()) return;
  WindowTitle("Tavrolen 1-D Sounding Inversion [" + std::string(trimmedText(sounding.SoundingName)) + "]");
  const std::string blank(20, ' ');
  WindowStatusText(1, statusText(formatInteger(sounding.NumPoints, 4), " Points"));
  WindowStatusText(2, statusText(formatInteger(sounding.NumLayers, 3), " Layers"));
  WindowStatusText(3, isTrue(sounding.ResponseValid)
                          ? statusText(formatFixed(sounding.MisfitPercent, 8, 2), "% RMS")
                          : blank);
  const bool smooth = isTrue(twin.ResponseValid);
  WindowStatusText(4, smooth ? statusText(formatInteger(twin.NumLayers, 3), " Smooth Layers") : blank);
  WindowStatusText(5, smooth ? statusText(formatFixed(twin.MisfitPercent, 8, 2), "% RMS") : blank);
}

}  // namespace orva
