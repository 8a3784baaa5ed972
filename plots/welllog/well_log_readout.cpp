/*
 * Converts a pointer position back to data values through the plotted frames, formats those of the
 * first frame that contains it, and puts the three texts into the status bar. The frames must
 * already carry the scales of the drawn plot.
 */
#include "plots/welllog/well_log_readout.h"

#include "data/settings_common.h"
#include "toolkit/window/windows.h"
#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "util/penplot/frame_transforms.h"

namespace orva {
namespace {

// Leading blanks removed, as the status bar shows the text.
std::string shown(const std::string& text) {
  const std::string_view trimmed = trimmedText(text);
  const std::size_t first = trimmed.find_first_not_of(kBlank);
  // An all-blank text is handled apart, because substr with npos as its start would throw.
  return first == std::string_view::npos ? std::string() : std::string(trimmed.substr(first));
}

}  // namespace

std::array<std::string, 3> wellLogReadoutTexts(float x, float y, WellLogFramesIn frames, bool thirdAxisShown) {
  // One depth serves both panels, since ScaleWellLog copies the log panel's depth axis to the
  // conductance panel.
  const float depth = PaperToDataY(y, frames[0]);
  const float resistivity = PaperToDataX(x, frames[0]);
  if (InPlotRange(resistivity, depth, frames[0])) {
    return {shown(formatFixed(depth, 8, 2) + "m"), shown(formatFixed(resistivity, 10, 3) + " O-m"), ""};
  }
  const float conductance = PaperToDataX(x, frames[1]);
  if (InPlotRange(conductance, depth, frames[1])) {
    const std::string resistance = thirdAxisShown ? shown(formatFixed(PaperToDataX(x, frames[2]), 10, 2) + " Ohm") : "";
    return {shown(formatFixed(depth, 10, 1) + " m"), shown(formatFixed(conductance, 10, 2) + " S"), resistance};
  }
  return {"", "", ""};
}

void WellLogCursorReadout(float x, float y, WellLogFramesIn frames) {
  const auto texts = wellLogReadoutTexts(x, y, frames, wellLogThirdAxisShown());
  // All three parts are written on each call, so blank texts clear what an earlier position left
  // there.
  for (int part = 1; part <= 3; ++part) WindowStatusText(part, texts[static_cast<std::size_t>(part - 1)]);
}

bool wellLogThirdAxisShown() { return settingsCommon().WellResistVColumn > 0; }

}  // namespace orva
