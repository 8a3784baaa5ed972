// The CGM driver's text requests: the font and character height, the character orientation and
// the texts (TEXT at quality 1, RESTRICTED TEXT in the text's box otherwise).

#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/hardcopy/cgm_elements.h"
#include "toolkit/hardcopy/cgm_state.h"
#include "toolkit/hardcopy/hardcopy_colours.h"
#include "toolkit/hardcopy/hardcopy_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace orva {

namespace {

constexpr float kCgmHeightFactor = 0.55f;
constexpr float kCgmUpFactor = 1.2f;
constexpr float kCgmTextFootShift = 0.38f;
constexpr float kCgmExtentHeightFactor = 1.25f;
constexpr int kCgmOpaqueBackground = 8;
constexpr int kCgmDeviceFontBase = 100;
constexpr float kCgmUprightTolerance = 1.0f;  // degrees

// 4 × family + style bits 0 and 1 - 3: 1..4 Courier, 5..8 Helvetica, 9..12 Times, 13..16 Symbol.
int cgmFontIndex() {
  const GraphicsState& s = graphicsState();
  int family = s.effectiveFamily > kCgmDeviceFontBase ? s.effectiveFamily - kCgmDeviceFontBase : s.effectiveFamily;
  family = std::clamp(family, 1, 4);
  return 4 * family + s.textStyle % 4 - 3;
}

}  // namespace

void cgmFont() {
  const GraphicsState& s = graphicsState();
  CgmDriverState& st = cgmState();
  cgmOpenPicture();
  const int index = cgmFontIndex();
  if (index != st.fontIndex) {
    st.fontIndex = index;
    YYCgmFileWord(5, 10, index);
  }
  const int height =
      std::max(1, truncToInt(kCgmHeightFactor * s.charHeight * s.textRefAreaY * cgmTurnedScaleY()));
  if (height != st.characterHeight) {
    st.characterHeight = height;
    YYCgmFileWord(5, 15, height);
  }
}

void cgmTextDirection() {
  const GraphicsState& s = graphicsState();
  cgmOpenPicture();
  const float w = s.charWidth * s.textRefAreaX * hardcopyState().ScaleX;
  const float h = kCgmUpFactor * w;
  // Within a degree of upright the toolkit sends device text (any other angle it strokes,
  // cgm_driver.cpp): its orientation is upright, so that no reader finds a text turned.
  std::array<float, 3> direction = s.textDirection;  // cos a, sin a x r, sin a / r
  if (std::fabs(s.totalAngle) <= kCgmUprightTolerance) direction = {1.0f, 0.0f, 0.0f};
  CgmParameters p;
  p.wordPair(truncToInt(-h * direction[2]), truncToInt(h * direction[0]));
  p.wordPair(truncToInt(w * direction[0]), truncToInt(w * direction[1]));
  YYCgmFileElement(5, 16, p);
}

void cgmText() {
  const GraphicsState& s = graphicsState();
  const DeviceParams& p = deviceParams();
  CgmDriverState& st = cgmState();
  hardcopyState().PageDirty = true;
  cgmOpenPicture();
  const bool opaque = (s.textStyle & kCgmOpaqueBackground) != 0 && s.textQuality != 1;
  if (opaque) {
    YYCgmFileWord(3, 4, 0);  // TRANSPARENCY off
    const int previous = s.colourModel == kRgbModel ? s.prevRgb : s.prevIndex;
    cgmLazyColour(3, 3, YYCgmColourMode(colourComponents(previous)), st.auxiliaryColour);
  }
  cgmLazyColour(5, 14, st.colour, st.textColour);
  const int justification = hardcopyTextJustification();
  const int alignment = justification + 1;
  if (alignment != st.alignment) {
    st.alignment = alignment;
    CgmParameters a;
    a.wordPair(alignment, 5);
    a.zeroReal();
    a.zeroReal();
    YYCgmFileElement(5, 18, a);
  }
  float x = p.x[0] - kCgmTextFootShift * s.textUp[0];
  float y = p.y[0] - kCgmTextFootShift * s.textUp[1];
  const float share = static_cast<float>(justification) / 2.0f;
  x += share * (p.x[2] - p.x[0]);
  y += share * (p.y[2] - p.y[0]);
  const std::string_view text =
      p.text.view().substr(0, static_cast<std::size_t>(std::clamp(p.ix[0], 0, static_cast<int>(p.text.view().size()))));
  CgmParameters t;
  if (s.textQuality == 1) {
    t.point(x, y);
    t.word(1);
    t.string(text);
    YYCgmFileElement(4, 4, t);
  } else {
    const float length = std::hypot(p.x[2] - p.x[0], p.y[2] - p.y[0]);
    t.word(truncToInt(length * cgmTurnedScaleX()));
    t.word(truncToInt(static_cast<float>(st.characterHeight) * kCgmExtentHeightFactor));
    t.point(x, y);
    t.word(1);
    t.string(text);
    YYCgmFileElement(4, 5, t);
  }
  if (opaque) YYCgmFileWord(3, 4, 1);
}

}  // namespace orva
