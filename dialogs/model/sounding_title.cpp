// The sounding window's caption and status panes (see sounding_title.h).

#include "dialogs/model/sounding_title.h"

#include "base/fixed_format.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "data/state_common.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <cmath>
#include <string>

namespace orva {
namespace {

// Writes the caption and five status panes of the sounding window. ShowTitle does nothing unless
// that window is open and current, since the calls it makes name no window. Each pane is text of
// one fixed width, and hasShownFit decides for the sounding and its smooth twin alike whether a
// fit appears or the pane stays blank.
constexpr std::size_t kStatusPartWidth = 20;

bool currentIsSoundingWindow() {
  const int window = stateCommon().SoundingWindow;
  return window >= 1 && windowIsOpen(window) && windowTable().current == window;
}

// A status-bar part: the formatted value followed by its words, 20 characters.
std::string statusText(std::string_view formatted, std::string_view words) {
  std::string text(formatted);
  text += words;
  // Pads or cuts to the width: 12 points give "  12 Points", 11 characters, and 9 blanks follow.
  text.resize(kStatusPartWidth, ' ');
  return text;
}

}  // namespace

std::string fitStatusText(float misfitPercent) {
  const std::string fixed = formatFixed(misfitPercent, 8, 2);
  // Asterisks mark a number too wide for its field: 99999.99 fits in 8 characters, while 123456.78
  // needs 9 and is shown as 1.23E+05.
  const bool fits = fixed.find('*') == std::string::npos;
  return statusText(fits ? fixed : formatExponent(misfitPercent, 8, 2), "% RMS");
}

bool hasShownFit(const SoundingRecord& record) {
  // The marks set both words alike; a log-ratio fit keeps its log10 rms in the first word.
  const bool mark = record.MisfitPercent >= kInvalidMisfit && record.Misfit == record.MisfitPercent;
  // Equal words alone are no mark: 3.5 in both lies below kInvalidMisfit and is shown.
  return isTrue(record.ResponseValid) && std::isfinite(record.MisfitPercent) && !mark;
}

std::string fitStatusText(const SoundingRecord& record) {
  return hasShownFit(record) ? fitStatusText(record.MisfitPercent) : std::string(kStatusPartWidth, ' ');
}

void ShowTitle(const SoundingRecord& sounding, const SmoothTwin& twin) {
  if (!currentIsSoundingWindow()) return;
  WindowTitle("Tavrolen 1-D Sounding Inversion [" + std::string(sounding.SoundingName.trimmed()) + "]");
  const std::string blank(kStatusPartWidth, ' ');
  WindowStatusText(1, statusText(formatInteger(sounding.NumPoints, 4), " Points"));
  WindowStatusText(2, statusText(formatInteger(sounding.NumLayers, 3), " Layers"));
  WindowStatusText(3, fitStatusText(sounding));
  // Pane 4 needs only the computed response, so it can be filled while pane 5 is blank.
  const bool smooth = isTrue(twin.ResponseValid);
  WindowStatusText(4, smooth ? statusText(formatInteger(twin.NumLayers, 3), " Smooth Layers") : blank);
  WindowStatusText(5, fitStatusText(twin));
}

}  // namespace orva
