/*
 * Turns requests for a font, style, quality or size into fields of the shared graphics state. The
 * font, style and size setters end in YYTextFontApply, which WGrTextFont calls only after a change
 * that counts. Stroke fonts take another path: a family loader picks the bold or normal table and
 * records which it took, so a later style change can tell whether a reload is due. When text is
 * drawn, YYFontChoice reads the same state and decides for each destination whether a stroke font
 * replaces the device font.
 */
#include "toolkit/graphics/text_fonts.h"

#include "toolkit/core/error_report.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/stroke_font.h"
#include "toolkit/graphics/stroke_fonts.h"
#include "toolkit/graphics/text_state.h"

#include <cmath>
#include <cstddef>

namespace orva {

namespace {

constexpr int kErrorNoTypeface = 1058;  // "No name specified for user-defined font"
constexpr int kStyleFlags = kTextBold | kTextItalic | kTextUnderline;

// Reloads the family font of the current stroke font in the style's boldness.
void reloadFamilyFont() {
  // The family is recognised by the first five characters of the font's file name; a font with
  // another name stays loaded as it is.
  const std::string_view family = currentStrokeFont().fileName.view().substr(0, 5);
  if (family == "fixed") YYStrokeFontFixed();
  if (family == "swiss") YYStrokeFontSwiss();
  if (family == "roman") YYStrokeFontRoman();
}

// Applies a kind of WGrTextFont; true when it counts as a change.
bool applyKind(GraphicsState& s, int kind) {
  // Switching between stroke and device mode returns false, so it does not by itself lead to
  // YYTextFontApply.
  if (kind == 1 || kind == 2) {
    s.strokeMode = kind == 1 ? 1 : 0;
    s.textQuality = kind == 1 ? currentStrokeFont().defaultQuality : (s.fontFamily == 1 ? 0 : 2);
    return false;
  }
  const bool named = kind == 100 || (kind >= 102 && kind <= 104) || (kind >= 201 && kind <= 203);
  if (!named && kind != 101) return false;
  s.strokeMode = 0;
  s.fontFamily = kind - 100;
  s.textQuality = kind == 101 ? 0 : 2;
  return true;
}

// Modes 1 and 2 keep the current quality where the family allows it: family 3 keeps its quality in
// mode 1 but gets 1 in mode 2.
int qualityOfMode(const GraphicsState& s, int mode) {
  switch (mode) {
    case 0: return s.strokeMode != 0 ? currentStrokeFont().defaultQuality : (s.fontFamily == 1 ? 0 : 2);
    case 1: return s.strokeMode != 0 || s.fontFamily == 0 ? 0 : s.textQuality;
    case 2: return s.strokeMode != 0 || s.fontFamily != 1 ? 1 : s.textQuality;
    default: return s.textQuality;
  }
}

void loadFamily(void (*normal)(int), void (*bold)(int)) {
  const int boldness = graphicsState().textStyle & kTextBold;
  if (boldness != 0) {
    bold(0);
  } else {
    normal(0);
  }
  graphicsState().loadedBoldness = boldness;
}

}  // namespace

void WGrTextFont(std::optional<int> kind, std::optional<int> style, float width, float height,
                 std::optional<std::string_view> typeface, std::optional<int> mode) {
  GraphicsState& s = graphicsState();
  // Must run first, since the stroke mode and family it sets steer the tests below.
  bool changed = kind && applyKind(s, *kind);
  if (width > 0.0f) {
    s.charWidth = width;
    changed = true;
  }
  if (height > 0.0f) {
    s.charHeight = height;
    changed = true;
  }
  if (style) {
    // The box flag is masked out: going from style 2 to 10 differs only in bit 8, so the font is
    // not applied again.
    if (s.strokeMode == 0 && ((*style ^ s.textStyle) & kStyleFlags) != 0) changed = true;
    s.textStyle = *style;
  }
  // Line fonts need no reload, because YYStrokeText makes them bold by doubling the pen width.
  if (s.strokeMode != 0 && currentStrokeFont().lineFont == 0 && (s.textStyle & kTextBold) != s.loadedBoldness) {
    reloadFamilyFont();
  }
  if ((kind || style) && s.strokeMode != 0) s.slant = (s.textStyle & kTextItalic) != 0 ? kItalicSlant : 0.0f;
  if (mode) {
    const int quality = qualityOfMode(s, *mode);
    if (s.strokeMode == 0 && quality != s.textQuality) changed = true;
    s.textQuality = quality;
  }
  if (typeface && s.fontFamily == 0) {
    s.typeface = *typeface;
    changed = true;
  }
  if (s.strokeMode == 0 && s.fontFamily == 0 && s.typeface.isBlank()) {
    WErrorReport(kErrorNoTypeface, "WGrTextFont");
    // Only the effective family is replaced; fontFamily stays 0, so a later call can still supply
    // the typeface.
    s.effectiveFamily = s.textQuality == 0 ? 1 : 2;
  }
  if (changed) YYTextFontApply();
}

void IGrTextFontNumber(int n) {
  GraphicsState& s = graphicsState();
  if (s.textQuality == 0) {
    s.fontFamily = 1;
  } else if (n >= 1 && n <= 12) {
    // Integer division forms the groups: 5 gives 2 + 4 / 4 = 3. A number outside 1..12 keeps the
    // family but still sets the style below.
    s.fontFamily = 2 + (n - 1) / 4;
  }
  // Bold falls on the second pair of each four: 3 and 4 give 2, which is even, while 5 gives 3.
  const int bold = ((n + 1) / 2) % 2 == 0 ? kTextBold : 0;
  const int italic = n % 2 == 0 ? kTextItalic : 0;
  s.textStyle = (s.textStyle & kTextUnderline) | bold | italic;
  YYTextFontApply();
}

void IGrTextQuality(std::string_view letter) {
  GraphicsState& s = graphicsState();
  const char c = letter.empty() ? ' ' : letter.front();
  s.textQuality = (c == 'H' || c == 'h') ? 2 : ((c == 'P' || c == 'p') ? 1 : 0);
  if (s.textQuality == 0) {
    s.fontFamily = 1;
  } else if (s.fontFamily == 1) {
    s.fontFamily = 2;
  }
  YYTextFontApply();
}

void IGrTextSizeRel(float width, float height) {
  YYTextSize((width > 0.0f ? width : 1.0f) / 75.0f, (height > 0.0f ? height : 1.0f) / 25.0f);
}

void YYTextSize(float width, float height) {
  GraphicsState& s = graphicsState();
  s.charWidth = width > 0.0f ? width : kDefaultCharWidth;
  s.charHeight = height > 0.0f ? height : kDefaultCharHeight;
  YYTextFontApply();
}

void YYTextSizeLimit(float value, int selector) {
  const GraphicsState& s = graphicsState();
  // The negated test also turns away NaN.
  if (!(value > 0.0f)) return;
  if (selector == 0) {
    // With width 0.02 and height 0.04, a limit of 0.01 gives 0.01 by 0.02.
    if (value < s.charWidth) YYTextSize(value, s.charHeight * (value / s.charWidth));
  } else if (value < s.charHeight) {
    YYTextSize(s.charWidth * (value / s.charHeight), value);
  }
}

void YYStrokeFontFixed() { loadFamily(YYFontFixed, YYFontFixedBold); }
void YYStrokeFontSwiss() { loadFamily(YYFontSwiss, YYFontSwissBold); }
void YYStrokeFontRoman() { loadFamily(YYFontRoman, YYFontRomanBold); }

bool YYFontChoice(int destination, float cellWidth, float cellHeight) {
  const GraphicsState& s = graphicsState();
  const bool hardcopy = destination == 1;
  const DeviceInformation& info = hardcopy ? s.hardcopyInfo : s.screenInfo;
  const bool aspectCheck = (hardcopy ? s.aspectCheckHardcopy : s.aspectCheckScreen) != 0;
  // Stays 1 for the hardcopy, so only the screen can count as distorted.
  float ratio = 1.0f;
  if (hardcopy) {
    cellWidth *= info.cellScaleX;
    cellHeight *= info.cellScaleY;
  } else {
    ratio = s.cellsAcross * s.charWidth * s.areaWidth;
  }
  bool distorted = aspectCheck && (ratio < 0.8f || ratio > 1.3f);
  bool bySize = false;
  if (info.textCapability == 0) {
    bySize = true;
  } else if (s.textQuality == 0) {
    const float threshold = info.textSizeThreshold;
    if (threshold >= 0.0f) {
      // Both dimensions must exceed the threshold, and distortion then counts only for such large
      // cells. A negative threshold skips this, leaving distortion to decide alone.
      bySize = aspectCheck && cellWidth > threshold && cellHeight > threshold;
      distorted = distorted && bySize;
    }
  } else {
    bySize = info.capabilities[26] == '0';
  }
  // With rotation capability 1, angles within one unit of zero still use the device font.
  const bool rotation = info.textRotation == 0 || (info.textRotation == 1 && std::fabs(s.totalAngle) > 1.0f);
  return bySize || distorted || rotation;
}

float IGrRealQuery(int code) {
  const GraphicsState& s = graphicsState();
  switch (code) {
    case 1: return s.penX;
    case 2: return s.penY;
    case 3: return s.charWidth * s.refUnitsWidth;
    case 4: return s.charHeight * s.refUnitsHeight;
    case 7: return s.areaX0;
    case 8: return s.areaY0;
    case 9: return s.areaX1;
    case 10: return s.areaY1;
    case 11: return s.unitsX0;
    case 12: return s.unitsY0;
    case 13: return s.unitsX1;
    case 14: return s.unitsY1;
    case 15: return s.textAngle;
    case 16: return aspectRatio(s.textRefSurfaceX, s.textRefSurfaceY);
    case 17: return aspectRatio(s.textRefPageX, s.textRefPageY);
    default: return 0.0f;
  }
}

}  // namespace orva
