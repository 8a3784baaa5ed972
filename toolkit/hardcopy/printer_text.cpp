// The printer driver's text: the printer font for the text state (opcodes 21 and 33), text on its
// baseline (22) and the width of a text (25). The faces are the screen's bundled faces.

#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/printer_state.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace orva {

namespace {

// The factors below apply only when the text quality is not 0.
constexpr float kPrinterProportionalWidth = 0.607f;        // quality 1
constexpr float kPrinterDeviceProportionalWidth = 0.725f;  // quality 2
constexpr float kPrinterSymbolWidening = 1.38f;            // family 4
constexpr float kPrinterProportionalHeight = 0.821f;
constexpr int kPrinterBold = 1, kPrinterItalic = 2, kPrinterUnderline = 4, kPrinterOpaqueBackground = 8;
constexpr int kPrinterSymbolFamily = 4;

}  // namespace

// Orientations 90 and 270 leave a remainder of 90 when divided by 180, so the scales change
// places; 0 and 180 leave none.
float printerTurnedScaleX() {
  const HardcopyState& h = hardcopyState();
  return graphicsState().orientation % 180 != 0 ? h.ScaleY : h.ScaleX;
}
float printerTurnedScaleY() {
  const HardcopyState& h = hardcopyState();
  return graphicsState().orientation % 180 != 0 ? h.ScaleX : h.ScaleY;
}

namespace {

// The text layer's face of a font family: 0 the face named, 1 monospace, 2 sans serif, 3 serif,
// 4 symbol.
int printerFace(int family) {
  switch (family) {
    case 0: return 7;
    case 1: return 4;
    case 3: return 2;
    case kPrinterSymbolFamily: return 5;
    // Family 2 and any number without a case of its own share this face.
    default: return 3;
  }
}

// Makes the font at the first text that needs it. Once fontMade is set, a changed text state takes
// effect only through another call of printerFont.
bool printerFontReady() {
  PrinterDriverState& st = printerDriverState();
  if (st.device == nullptr) return false;
  if (!st.fontMade) printerFont();
  return st.fontMade;
}

}  // namespace

platform::TextFontRequest printerFontRequest() {
  const GraphicsState& s = graphicsState();
  float width = s.charWidth * s.textRefAreaX * printerTurnedScaleX();
  float height = s.charHeight * s.textRefAreaY * printerTurnedScaleY();
  int style = s.textStyle;
  // Quality 0 keeps the full character cell. Otherwise a cell of 100 by 100 pixels becomes 60 by
  // 82 with quality 1 and 72 by 82 with quality 2; for the symbol family the quality 2 width is
  // 0.725 * 1.38, about the full cell again.
  if (s.textQuality != 0) {
    width *= s.textQuality == 1 ? kPrinterProportionalWidth : kPrinterDeviceProportionalWidth;
    if (s.fontFamily == kPrinterSymbolFamily) width *= kPrinterSymbolWidening;
    height *= kPrinterProportionalHeight;
    if (s.textQuality == 1) style &= ~kPrinterUnderline;
  }
  platform::TextFontRequest request;
  request.face = printerFace(s.fontFamily);
  request.faceName = std::string(s.typeface.trimmed());
  // A tiny cell would truncate to 0, so both sizes are kept at 1 pixel or more.
  request.width = std::max(truncToInt(width), 1);
  request.height = std::max(truncToInt(height), 1);
  request.bold = (style & kPrinterBold) != 0;
  request.italic = (style & kPrinterItalic) != 0;
  request.underline = (style & kPrinterUnderline) != 0;
  request.angle = truncToInt(s.textAngle);
  return request;
}

platform::TextPlacement printerPlacement(platform::Pixel first, platform::Pixel last, int rgb, int background) {
  const GraphicsState& s = graphicsState();
  platform::TextPlacement placement;
  placement.align = hardcopyTextJustification();
  placement.x = first.x;
  placement.y = first.row;
  // Alignment 1 takes the middle of the two anchor points, 2 the last and anything else the first.
  // The sum is formed in 64 bits so that two large coordinates cannot overflow.
  if (placement.align == 1) {
    placement.x = static_cast<int>((std::int64_t{first.x} + last.x) / 2);
    placement.y = static_cast<int>((std::int64_t{first.row} + last.row) / 2);
  } else if (placement.align == 2) {
    placement.x = last.x;
    placement.y = last.row;
  }
  placement.rgb = rgb;
  // Quality 1 ignores the opaque background bit, just as it drops the underline in
  // printerFontRequest.
  placement.opaque = (s.textStyle & kPrinterOpaqueBackground) != 0 && s.textQuality != 1;
  placement.background = background;
  return placement;
}

std::string_view printerRequestText(int count) {
  // A negative count gives an empty text, and substr cuts a count beyond the end of the text.
  const auto n = static_cast<std::size_t>(std::clamp(count, 0, 260));
  return deviceParams().text.view().substr(0, n);
}

// The metrics are kept because printerText needs them to find the baseline, so they must belong to
// the font last set on the page.
void printerFont() {
  PrinterDriverState& st = printerDriverState();
  if (st.device == nullptr) return;
  const platform::TextFontMetrics metrics = st.device->page().setFont(printerFontRequest());
  st.fontAscent = metrics.ascent;
  st.fontHeight = metrics.height;
  st.fontMade = true;
}

void printerText() {
  if (!printerFontReady()) return;
  const PrinterDriverState& st = printerDriverState();
  const GraphicsState& s = graphicsState();
  DeviceParams& p = deviceParams();
  hardcopyState().PageDirty = true;
  // The anchor lies on the middle of the character cell; the text is placed on its baseline.
  const auto drop = static_cast<float>(st.fontAscent - st.fontHeight / 2);
  // With ascent 80 and height 100 the drop is 30 pixels. It is divided by the scale because the
  // anchor is still in device units, which printerPixel converts; dy is subtracted as device y
  // points upwards.
  const float dx = s.textDirection[2] * drop / printerTurnedScaleX();
  const float dy = s.textDirection[0] * drop / printerTurnedScaleY();
  const platform::Pixel first = printerPixel(p.x[0] + dx, p.y[0] - dy);
  const platform::Pixel last = printerPixel(p.x[2] + dx, p.y[2] - dy);
  st.device->page().text(printerRequestText(p.ix[0]), printerPlacement(first, last, st.drawingColour, st.previousDrawingColour));
  p.ix[3] = 0;
}

void printerTextWidth() {
  DeviceParams& p = deviceParams();
  // The answer is set to one value of 0 first, so a request without a usable font still returns a
  // defined width.
  p.count = 1;
  p.x[0] = 0.0f;
  if (!printerFontReady()) return;
  // The measured pixels are divided by the scale along the text to give device units: 300 pixels
  // at scale 3 are 100. A scale of 0 gives width 0 instead of a division by zero.
  const float scale = printerTurnedScaleX();
  const int width = printerDriverState().device->page().textWidth(printerRequestText(p.code));
  p.x[0] = scale > 0.0f ? static_cast<float>(width) / scale : 0.0f;
}

}  // namespace orva
