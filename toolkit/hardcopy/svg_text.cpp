/*
 * Writes a text request as a text element inside a group that carries its style. A text may arrive
 * in several pieces: the first opens the group, the last closes it, and those between add elements
 * that inherit the same style. The open group is remembered in the shared driver state, so that
 * other element writers can close one left unfinished.
 */
#include "platform/qt/windows1252.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/svg_driver.h"
#include "toolkit/hardcopy/svg_state.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace orva {

namespace {

// Bits of the piece word: 3 is a whole text in one request, which opens and closes its own group.
constexpr int kFirstPiece = 1;
constexpr int kLastPiece = 2;
constexpr float kSvgTextFootShift = 0.2f;  // character heights from the cell's middle to the foot
constexpr std::array<float, 3> kFontSizeFactors = {1.65f, 1.33f, 1.72f};
constexpr std::array<const char*, 4> kFontFamilies = {"'Courier New',Courier;", "Arial,Helvetica;",
                                                      "'Times New Roman','Times Roman';", "Symbol;"};

// The style of a text group: the stroke colour, the family, bold and italic, the anchor and the
// size.
std::string textStyle() {
  const GraphicsState& s = graphicsState();
  const HardcopyState& h = hardcopyState();
  std::string style = "fill:#" + svgDriverState().strokeColour + ";stroke:none;";
  int family = s.effectiveFamily;
  // 102 becomes 2, the Arial entry; a family still outside 1 to 4 gets no font-family at all.
  if (family >= 101 && family <= 103) family -= 100;
  if (family >= 1 && family <= 4) style += std::string("font-family:") + kFontFamilies[static_cast<std::size_t>(family - 1)];
  if (family != 4) {
    if ((s.textStyle & 1) != 0) style += "font-weight:bold;";
    if ((s.textStyle & 2) != 0) style += "font-style:italic;";
  }
  const int justification = hardcopyTextJustification();
  if (justification == 1) style += "text-anchor:middle;";
  if (justification == 2) style += "text-anchor:end;";
  // At exactly 90 or 270 degrees the cell width runs down the page, so the vertical scale applies.
  const bool turned = s.orientation == 90 || s.orientation == 270;
  const auto quality = static_cast<std::size_t>(std::clamp(s.textQuality, 0, 2));
  // Quality 1, a cell width of 10 and a scale of 2 give 1.33 * 10 * 2, written as 26.6.
  return style + "font-size:" + YYSvgNumber(kFontSizeFactors[quality] * s.textCellWidth * (turned ? h.ScaleY : h.ScaleX));
}

}  // namespace

std::string svgEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, bytes from 128 up would be negative and be dropped as controls without
    // this cast.
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) continue;
    if (c == '&' || c == '<' || code >= 128) {
      out += "&#" + std::to_string(static_cast<unsigned>(platform::windows1252Code(c))) + ";";
    } else {
      out += c;
    }
  }
  return out;
}

void svgText() {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  SvgDriverState& st = svgDriverState();
  hardcopyState().PageDirty = true;
  const int piece = p.ix[1];
  if ((piece & kFirstPiece) != 0) {
    svgCloseTextGroup();
    svgRecord("<g" + svgAttribute("style", textStyle()) + ">");
    st.textGroup = true;
  }
  float x = p.x[0];
  float y = p.y[0];
  // Justification 0, 1 or 2 moves the anchor none, half or all of the way from point 0 to point 2,
  // matching the text-anchor of the group: x from 10 to 30, centred, gives 20.
  const float share = static_cast<float>(hardcopyTextJustification()) / 2.0f;
  x += share * (p.x[2] - p.x[0]);
  y += share * (p.y[2] - p.y[0]);
  const auto at = svgPoint(x - kSvgTextFootShift * s.textUp[0], y - kSvgTextFootShift * s.textUp[1]);
  std::string transform = "translate(" + at[0] + "," + at[1] + ")";
  // The angle changes sign because the page's y runs downwards, where a positive SVG rotation
  // turns clockwise.
  if (s.totalAngle != 0.0f) transform += "rotate(" + YYSvgNumber(-s.totalAngle) + ")";
  const std::string_view text = p.text.view().substr(0, static_cast<std::size_t>(std::clamp(p.ix[0], 0, 260)));
  svgRecord("<text" + svgAttribute("transform", transform) + ">" + svgEscaped(text) + "</text>");
  if ((piece & kLastPiece) != 0) svgCloseTextGroup();
}

}  // namespace orva
