/*
 * Turns a pointer position on the plot into two status-bar texts. SoundingCursorReadout asks
 * readoutAt, which tries the panels in a fixed order through pointIn and takes the first whose
 * ranges hold the point. The panel functions then choose number format and unit from the
 * sounding's type, and readoutText brings the texts to one length. A position outside the panels
 * gives blanks, which clear the previous readout.
 */
#include "plots/cursor_readout.h"

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/state_common.h"
#include "plots/plot_data_types.h"
#include "toolkit/window/windows.h"
#include "util/penplot/frame_transforms.h"

#include <optional>
#include <string>

namespace orva {
namespace {

constexpr std::size_t kReadoutLength = 20;

// A pointer position in the data units of one frame.
struct FramePoint {
  float x = 0.0f;
  float y = 0.0f;
};

// The position in the frame's units when the frame's ranges hold it.
std::optional<FramePoint> pointIn(std::span<const PlotFrame> frames, std::size_t index, bool used, float x, float y) {
  // Tested before the frame is touched, so a short or empty span and a panel not in use simply
  // count as no hit.
  if (!used || index >= frames.size()) return std::nullopt;
  const PlotFrame& frame = frames[index];
  const FramePoint point{PaperToDataX(x, frame), PaperToDataY(y, frame)};
  if (!InPlotRange(point.x, point.y, frame)) return std::nullopt;
  return point;
}

// A value in a fixed-point field of width w with d decimals, then its unit.
std::string field(float value, int w, int d, std::string_view unit) {
  return formatFixed(value, w, d) + std::string(unit);
}

// The text in its 20 characters, shifted to its first non-blank character when asked.
std::string readoutText(std::string text, bool shiftLeft = true) {
  // An all-blank text has no first non-blank character; the minimum then limits the erasure to the
  // whole text. For example, 12.5 in width 8 with " Hz" becomes "12.5 Hz" and 13 blanks.
  if (shiftLeft) text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  text.resize(kReadoutLength, ' ');
  return text;
}

// Every " (" and ") " of the text made a blank: the data unit without its parentheses.
std::string withoutParentheses(std::string text) {
  for (const std::string_view pair : {std::string_view(" ("), std::string_view(") ")}) {
    // The closing parenthesis is matched only with a blank after it, so the text must be padded
    // before it comes here.
    for (std::size_t at = text.find(pair); at != std::string::npos; at = text.find(pair, at + 1)) {
      text.replace(at, 2, " ");
    }
  }
  return text;
}

struct Readout {
  std::string x;
  std::string y;
};

bool isMtLike(std::string_view type) { return isMtOrCsmt(type) || sameDataType(type, kCircularLoopHz); }

Readout firstDataPanel(const SoundingRecord& s, FramePoint p) {
  const std::string_view type = s.DataType;
  const bool voltages = isTrue(s.VoltCurrent);
  const std::string resistivity = readoutText(field(p.y, 10, 3, " O-m"));
  // Coil data with choice 2 or 3 pass this test by and reach the last return, where x is read in
  // metres.
  if (isCoilType(type) && s.SoundingMode != 2 && s.SoundingMode != 3) {
    // Padded first so that a closing parenthesis has a blank behind it, then cleaned, then shifted
    // and padded again because the cleaning shortens the text. A value of 12.5 with unit "(ppm)"
    // ends as "12.5 ppm".
    const std::string value = readoutText(field(p.y, 8, 1, " " + std::string(std::string_view(s.DataUnit))), false);
    return {readoutText(field(p.x, 8, 1, " Hz")), readoutText(withoutParentheses(value))};
  }
  if (isMtLike(type)) return {readoutText(field(p.x, 10, 4, " Hz")), resistivity};
  if (isAnyOf(type, {kCentralLoopTEM, kCoincidentLoopTEM, kGroundedWireTEM, kFixedLoopTEM, kSegmentedWireTEM,
                     kSegmentedWireLOTEM, kVerticalHFieldTEM})) {
    return {readoutText(field(p.x, 10, 5, " mS")),
            stateCommon().RawDataPlot ? readoutText(field(p.y, 10, 1, " nV/m2")) : resistivity};
  }
  // VoltCurrent matters only for the marine types below; the final return shows resistivity
  // regardless.
  const std::string voltage = voltages ? readoutText(field(p.y, 10, 1, " nV")) : resistivity;
  if (isMarineTem(type)) return {readoutText(field(p.x, 10, 5, " Sec")), voltage};
  if (isMarineFem(type)) return {readoutText(field(p.x, 10, 1, " m")), voltage};
  return {readoutText(field(p.x, 8, 2, "m"), false), resistivity};
}

std::string depthText(FramePoint p) {
  // LDInFeet changes the unit text alone; the number is the frame's own.
  return readoutText(field(p.y, 10, 1, stateCommon().LDInFeet ? " ft" : " m"));
}

// firstX is the pointer's x through the first data panel's scale. MT-like and marine FEM soundings
// show it, so both panels read the same frequency or offset at one pointer position; the other
// types use this panel's own x.
Readout secondDataPanel(const SoundingRecord& s, FramePoint p, float firstX) {
  const std::string_view type = s.DataType;
  if (isMtLike(type)) return {readoutText(field(firstX, 10, 4, " Hz")), readoutText(field(p.y, 8, 2, " deg"))};
  if (isMarineFem(type)) return {readoutText(field(firstX, 10, 1, " m")), readoutText(field(p.y, 8, 2, " deg"))};
  return {readoutText(field(p.x, 8, 1, " m")), readoutText(field(p.y, 8, 2, " ip"))};
}

Readout readoutAt(float x, float y, const SoundingRecord& s, std::span<const PlotFrame> dataFrames,
                  std::span<const PlotFrame> modelFrames) {
  const bool twoProperties = s.PropsPerLayer > 1;
  if (const auto p = pointIn(dataFrames, 0, true, x, y)) return firstDataPanel(s, *p);
  if (const auto p = pointIn(modelFrames, 0, true, x, y)) return {readoutText(field(p->x, 10, 2, " O-m")), depthText(*p)};
  if (const auto p = pointIn(modelFrames, 1, twoProperties, x, y)) {
    // ModelInt1 below 1 labels the second property as IP, otherwise as a resistivity.
    return {readoutText(field(p->x, 8, 2, s.ModelInt1 < 1 ? " ip" : " O-m")), depthText(*p)};
  }
  if (const auto p = pointIn(dataFrames, 1, s.NumGraphs > 1, x, y)) {
    return secondDataPanel(s, *p, dataFrames.empty() ? p->x : PaperToDataX(x, dataFrames[0]));
  }
  return {std::string(kReadoutLength, ' '), std::string(kReadoutLength, ' ')};
}

}  // namespace

void SoundingCursorReadout(float x, float y, const SoundingRecord& sounding, std::span<const PlotFrame> dataFrames,
                           std::span<const PlotFrame> modelFrames) {
  const Readout readout = readoutAt(x, y, sounding, dataFrames, modelFrames);
  // Both parts are written on each call, so x and y cannot come from different positions.
  WindowStatusText(kReadoutXPart, readout.x);
  WindowStatusText(kReadoutYPart, readout.y);
}

}  // namespace orva
