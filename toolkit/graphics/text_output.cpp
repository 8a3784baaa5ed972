#include "toolkit/graphics/text_output.h"

#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/char_widths.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/polygon_fill.h"
#include "toolkit/graphics/polyline.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/graphics/segment_clipping.h"
#include "toolkit/graphics/stroke_font.h"
#include "toolkit/graphics/stroke_fonts.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_state.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/units.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace orva {

namespace {

constexpr int kScreenPass = 0;
constexpr int kHardcopyPass = 1;
constexpr float kNoFallBackThreshold = 1.7e38f;  // at or above it a destination never falls back
constexpr float kBearing = 0.14f;                // of the first and last character's width
constexpr float kUnderlineDepth = 0.45f;         // of the cell height below the reference line
constexpr float kSmallGrid = 8.0f;               // nominal glyph widths below it: proportional x 0.75
constexpr float kSmallGridNarrowing = 0.75f;
constexpr int kEuroCode = 128;
constexpr int kBlankCode = 32;
constexpr std::size_t kTextBufferSize = 260;

struct Vec {
  float x = 0.0f;
  float y = 0.0f;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(float k, Vec a) { return {k * a.x, k * a.y}; }

// The baseline and up units of the total angle.
Vec baselineUnit() { return {graphicsState().totalDirection[0], graphicsState().totalDirection[1]}; }
Vec upUnit() { return {-graphicsState().totalDirection[2], graphicsState().totalDirection[0]}; }

// The hardcopy's aspect over the device's: the y parts of hardcopy text advances are scaled by it.
float hardcopyYScale() {
  const GraphicsState& s = graphicsState();
  return aspectRatio(s.textRefPageX, s.textRefPageY) / aspectRatio(s.textRefSurfaceX, s.textRefSurfaceY);
}

float widthOf(int mapped) {
  const int slot = charWidthSlot(mapped);
  return slot < 0 ? 0.0f : charWidths()[static_cast<std::size_t>(slot)];
}

int codeAt(std::string_view text, std::size_t k) { return static_cast<unsigned char>(text[k]); }

// The relative width of character k as drawn.
float characterWidth(std::string_view text, std::size_t k) { return widthOf(mappedCharacter(codeAt(text, k))); }

// The saved-font area of YYTextStateSave.
struct SavedStrokeFont {
  StrokeFontTable font;
  std::int32_t strokeMode = 0;
};
SavedStrokeFont& savedStrokeFont() {
  static SavedStrokeFont saved;
  return saved;
}

// Loads the stroke font of the effective family for a fall-back.
void loadFallBackFont(int family) {
  if (family == 1) {
    YYStrokeFontFixed();
  } else if (family == 2 || (family >= 101 && family <= 103)) {
    YYStrokeFontSwiss();
  } else if (family == 3) {
    YYStrokeFontRoman();
  } else if (family == 4) {
    YYFontSymbol();
  }
}

// Stroked and underlined text is drawn with solid lines (the caller restores the line type).
void drawWithPlainLines() {
  if (graphicsState().lineType != 0) YYLineTypeSet(0);
}

void sendText(int pass, int opcode) {
  if (pass == kScreenPass) {
    YYDeviceDispatch(opcode);
  } else {
    YYHardCopyGate(opcode);
  }
}

// Puts characters first..last - 1 of the text into the device text buffer.
void fillTextBuffer(std::string_view text, std::size_t first, std::size_t last) {
  deviceParams().text = text.substr(first, std::min(last - first, kTextBufferSize));
}

// Which piece of a string character k is when it goes to the hardcopy one at a time: 1 the first,
// 2 the last, 3 both (a string of one character, or a whole string), 0 one between.
constexpr int kFirstPiece = 1;
constexpr int kLastPiece = 2;
constexpr int kWholeTextPiece = kFirstPiece | kLastPiece;
int pieceOfString(std::size_t k, std::size_t first, std::size_t last) {
  return (k == first ? kFirstPiece : 0) | (k + 1 == last ? kLastPiece : 0);
}

void placeTextPoint(Vec point, int index) {
  deviceParams().x[static_cast<std::size_t>(index)] = point.x;
  deviceParams().y[static_cast<std::size_t>(index)] = point.y;
  deviceParams().ix[static_cast<std::size_t>(index)] = truncToInt(point.x);
  deviceParams().iy[static_cast<std::size_t>(index)] = truncToInt(point.y);
}

// Whether the screen measures proportional (quality 1) text itself: when it alone is drawn to (no
// hardcopy open), as it draws such text at its font's own spacing. With a hardcopy open the width
// table measures it, so that both sides place the text at the same points.
bool screenMeasuresProportionalText() {
  const GraphicsState& s = graphicsState();
  return s.screenOn != 0 && s.hardcopyOpen == 0;
}

// One call of IGrTextOut: the text, its start point and what each pass leaves for the next.
class TextOutput {
 public:
  TextOutput(std::string_view text, Vec start) : text_(text), start_(start) {}

  // Runs the pass for the screen (0) or the hardcopy (1); false when the call is complete.
  bool runPass(int pass);

 private:
  void computeCell(int pass, bool fallBack);
  void placeText(int pass);
  bool drawStroked(int pass, bool fallBack);
  void drawDeviceText(int pass);
  bool clipWholeCharacters();
  void drawBox(int pass);
  bool sendDeviceText(int pass);
  void sendCharacterByCharacter(int pass, bool hardcopy);
  void sendStackedToHardcopy();
  void drawUnderline(int pass);

  std::string_view text_;
  Vec start_;               // P
  bool positionDone_ = false;
  float c_ = 0.0f, h_ = 0.0f, areaCell_ = 0.0f;
  Vec b_, u_, advance_, up_;
  float justify_ = 0.0f;    // J
  Vec s_, sBeforeClip_, end_, areaEnd_;  // S, S before clipping, E, E_a
  std::size_t first_ = 0, last_ = 0;     // visible characters first..last - 1
};

void TextOutput::computeCell(int pass, bool fallBack) {
  GraphicsState& s = graphicsState();
  areaCell_ = s.charWidth * s.textRefAreaX;
  if (s.strokeMode == 0 && pass == kScreenPass && !fallBack) {
    c_ = aspectRatio(static_cast<float>(s.surfaceWidth), s.cellsAcross);
    h_ = aspectRatio(static_cast<float>(s.surfaceHeight), s.cellsDown);
  } else {
    c_ = areaCell_;
    h_ = s.charHeight * s.textRefAreaY;
  }
  b_ = baselineUnit();
  u_ = upUnit();
  advance_ = c_ * b_;
  up_ = h_ * u_;
  s.textCellWidth = c_;
  s.textCellHeight = h_;
  s.textAdvance = {advance_.x, advance_.y};
  s.textUp = {up_.x, up_.y};
}

// The start, the end points and the pen position after the text.
void TextOutput::placeText(int pass) {
  GraphicsState& s = graphicsState();
  justify_ = static_cast<float>(s.justifyHorizontal) / 2.0f;
  const auto n = static_cast<float>(text_.size());
  first_ = 0;
  last_ = text_.size();
  if (s.stacked != 0) {
    s_ = start_ + (justify_ * n) * up_;
  } else {
    const float widths = s.textQuality == 0 ? n : IGrTextExtent(text_, 0, static_cast<int>(text_.size()));
    const float length = widths * c_;
    const float areaLength = widths * areaCell_;
    s_ = start_ - (justify_ * length) * b_;
    end_ = s_ + length * b_;
    areaEnd_ = start_ + ((1.0f - justify_) * areaLength) * b_;
    const bool positionPass = pass == kScreenPass || s.screenOn == 0;
    if (positionPass && !positionDone_) {
      const Vec after = start_ + ((1.0f - justify_) * areaLength + justify_ * areaCell_) * b_;
      YYDeviceToUnits(after.x, after.y, s.penX, s.penY);
      positionDone_ = true;
    }
  }
  sBeforeClip_ = s_;
}

bool TextOutput::runPass(int pass) {
  GraphicsState& s = graphicsState();
  bool fallBack = false;
  for (;;) {
    computeCell(pass, fallBack);
    placeText(pass);
    if (s.strokeMode != 0) return drawStroked(pass, fallBack);
    const DeviceInformation& info = pass == kScreenPass ? s.screenInfo : s.hardcopyInfo;
    if (info.textSizeThreshold >= kNoFallBackThreshold || !YYFontChoice(pass, c_, h_)) break;
    drawWithPlainLines();
    YYTextStateSave(1);
    loadFallBackFont(s.effectiveFamily);
    s.strokeMode = 1;
    fallBack = true;
  }
  drawDeviceText(pass);
  return true;
}

// The stroke path: stroke mode draws to both sides at once (the call is then complete); a
// fall-back draws to this pass's side only and goes on with the hardcopy after the screen.
bool TextOutput::drawStroked(int pass, bool fallBack) {
  GraphicsState& s = graphicsState();
  const float slant = s.slant;
  const int screenOn = s.screenOn;
  const int hardcopyOpen = s.hardcopyOpen;
  if (fallBack) {
    s.slant = (s.textStyle & kTextItalic) != 0 ? kItalicSlant : 0.0f;
    if (pass == kScreenPass) {
      s.hardcopyOpen = 0;
    } else {
      s.screenOn = 0;
    }
  }
  if ((s.textStyle & kTextBox) != 0) {
    YYTextBackground(s_.x, s_.y, text_, static_cast<int>(text_.size()), s.screenOn, s.hardcopyOpen,
                     static_cast<int>(text_.size()));
  }
  YYStrokeText(s_.x, s_.y, text_, c_, h_, static_cast<int>(text_.size()));
  s.screenOn = screenOn;
  s.hardcopyOpen = hardcopyOpen;
  if (!fallBack) return false;
  YYTextStateSave(2);
  s.slant = slant;
  return pass == kScreenPass;
}

void TextOutput::drawDeviceText(int pass) {
  const GraphicsState& s = graphicsState();
  if (s.textQuality != 0 && s.stacked == 0 && !text_.empty()) {
    s_ = s_ + (kBearing * characterWidth(text_, 0)) * advance_;
    const Vec back = (kBearing * characterWidth(text_, text_.size() - 1)) * advance_;
    end_ = end_ - back;
    areaEnd_ = areaEnd_ - back;
  }
  if (!clipWholeCharacters()) return;
  drawBox(pass);
  const bool drawn = sendDeviceText(pass);
  if (drawn && s.stacked == 0 && (s.textStyle & kTextUnderline) != 0) drawUnderline(pass);
}

// Drops the characters whose cells cross the clip box at the start and at the end; false when no
// character is left.
bool TextOutput::clipWholeCharacters() {
  const GraphicsState& s = graphicsState();
  const Vec halfUp = 0.5f * up_;
  const Vec halfAcross = 0.5f * advance_;
  auto inside = [](Vec a, Vec b) { return YYPointInClip(a.x, a.y) && YYPointInClip(b.x, b.y); };
  auto extent = [&](std::size_t k) { return IGrTextExtent(text_.substr(k, 1), 0, 1); };
  if (s.stacked == 0) {
    const Vec origin = s_;
    while (first_ < last_ && !inside(s_ + halfUp, s_ - halfUp)) {
      s_ = s_ + extent(first_) * advance_;
      ++first_;
    }
    if (first_ == last_) return false;
    Vec edge = origin + IGrTextExtent(text_, 0, static_cast<int>(text_.size())) * advance_;
    while (last_ > first_ && !inside(edge + halfUp, edge - halfUp)) {
      --last_;
      const Vec back = extent(last_) * advance_;
      edge = edge - back;
      end_ = end_ - back;
      areaEnd_ = areaEnd_ - back;
    }
    return last_ > first_;
  }
  Vec bottom = s_ - static_cast<float>(text_.size()) * up_;
  while (first_ < last_ && !inside(s_ - halfAcross, s_ + halfAcross)) {
    s_ = s_ - up_;
    ++first_;
  }
  while (last_ > first_ && !inside(bottom - halfAcross, bottom + halfAcross)) {
    bottom = bottom + up_;
    --last_;
  }
  return last_ > first_;
}

void TextOutput::drawBox(int pass) {
  const GraphicsState& s = graphicsState();
  if ((s.textStyle & kTextBox) == 0) return;
  const bool screen = pass == kScreenPass;
  const int count = static_cast<int>(last_ - first_);
  const std::string_view visible = text_.substr(first_, last_ - first_);
  if (s.stacked == 1 || (s.stacked == 0 && (s.textQuality == 1 || (!screen && s.hardcopyInfo.textBox == 0)))) {
    YYTextBackground(s_.x, s_.y, visible, count, screen ? 1 : 0, screen ? 0 : 1, count);
  }
}

// Sends the visible characters as device text; true when the text counts as drawn.
bool TextOutput::sendDeviceText(int pass) {
  GraphicsState& s = graphicsState();
  DeviceParams& params = deviceParams();
  const bool stacked = s.stacked != 0;
  const Vec reference = stacked ? s_ - 0.5f * advance_ - 0.5f * up_ : s_;
  fillTextBuffer(text_, first_, last_);
  placeTextPoint(reference, 0);
  params.x[1] = c_;
  params.y[1] = h_;
  if (!stacked) {
    placeTextPoint(areaEnd_, 2);
    placeTextPoint(end_, 3);
  }
  params.ix[0] = static_cast<std::int32_t>(last_ - first_);
  if (pass == kScreenPass) {
    // Proportional text that the screen measured itself goes to it as one string, drawn at its
    // font's own spacing: its faces are not the width table's, and placed a character at a time by
    // the table a word reads letter-spaced ("M E T 1"). With a hardcopy open the screen places it by
    // the table.
    if (stacked || s.textQuality != 1 || screenMeasuresProportionalText()) {
      params.ix[3] = 1;
      sendText(pass, kOpText);
      return deviceParams().ix[3] == 1;
    }
    sendCharacterByCharacter(pass, false);
    return true;
  }
  if (stacked) {
    sendStackedToHardcopy();
    return true;
  }
  // A hardcopy that places proportional text as whole strings gets it as one string too, drawn at
  // its font's own spacing and placed by the justification: its fonts are not the width table's,
  // and placed a character at a time by the table a word reads letter-spaced ("O hm-m").
  const DeviceInformation& info = s.hardcopyInfo;
  const bool whole = s.textQuality == 1 ? info.wholeProportionalText != 0 : info.wholeStringText != 0;
  if (s.textQuality == 0 || whole) {
    params.ix[1] = kWholeTextPiece;
    params.ix[3] = 1;
    sendText(pass, kOpText);
    return deviceParams().ix[3] == 1;
  }
  sendCharacterByCharacter(pass, true);
  return true;
}

void TextOutput::sendCharacterByCharacter(int pass, bool hardcopy) {
  DeviceParams& params = deviceParams();
  Vec at = {params.x[0], params.y[0]};
  const float yScale = hardcopy ? hardcopyYScale() : 1.0f;
  for (std::size_t k = first_; k < last_; ++k) {
    fillTextBuffer(text_, k, k + 1);
    placeTextPoint(at, 0);
    params.ix[0] = 1;
    if (hardcopy) params.ix[1] = pieceOfString(k, first_, last_);
    sendText(pass, kOpText);
    const Vec step = characterWidth(text_, k) * advance_;
    at = at + Vec{step.x, step.y * yScale};
  }
}

void TextOutput::sendStackedToHardcopy() {
  GraphicsState& s = graphicsState();
  DeviceParams& params = deviceParams();
  const int justification = s.justifyHorizontal;
  const int quality = s.textQuality;
  const bool whole = s.hardcopyInfo.wholeStringText != 0;
  if (quality != 0 && whole) {
    s.justifyHorizontal = 1;
    s.textQuality = 2;
  }
  const Vec firstReference = {params.x[0], params.y[0]};
  const float yScale = hardcopyYScale();
  for (std::size_t k = first_; k < last_; ++k) {
    Vec shift;
    if (quality != 0) shift = whole ? 0.5f * advance_ : (0.5f * (1.0f - characterWidth(text_, k))) * advance_;
    const Vec down = static_cast<float>(k - first_) * up_;
    const Vec at = firstReference - down + Vec{shift.x, shift.y * yScale};
    fillTextBuffer(text_, k, k + 1);
    placeTextPoint(at, 0);
    placeTextPoint(at + b_, 2);
    params.ix[0] = 1;
    params.ix[1] = pieceOfString(k, first_, last_);
    sendText(kHardcopyPass, kOpText);
  }
  s.justifyHorizontal = justification;
  s.textQuality = quality;
}

void TextOutput::drawUnderline(int pass) {
  GraphicsState& s = graphicsState();
  const std::string_view visible = text_.substr(first_, last_ - first_);
  const float length = IGrTextExtent(visible, 0, static_cast<int>(visible.size())) * c_;
  Vec along = b_;
  if (pass == kHardcopyPass) along.y *= hardcopyYScale();
  const Vec below = kUnderlineDepth * up_;
  const Vec left = sBeforeClip_ - below;
  const Vec right = areaEnd_ - below;
  Vec from = left;
  if (s.justifyHorizontal == 1) from = 0.5f * (left + right) - (0.5f * length) * along;
  if (s.justifyHorizontal == 2) from = right - length * along;
  const Vec to = from + length * along;
  const int screenOn = s.screenOn;
  const int hardcopyOpen = s.hardcopyOpen;
  s.screenOn = pass == kScreenPass ? screenOn : 0;
  s.hardcopyOpen = pass == kHardcopyPass ? hardcopyOpen : 0;
  YYLineDrawDevice(from.x, from.y, to.x, to.y);
  s.screenOn = screenOn;
  s.hardcopyOpen = hardcopyOpen;
}

}  // namespace

int mappedCharacter(int code) {
  const StrokeFontTable& font = currentStrokeFont();
  if (code < kBlankCode || code == 127 || (code >= 129 && code <= 160)) return kBlankCode;
  if (code == kEuroCode) return font.glyph127 != 0 ? kEuroCode : kBlankCode;
  if (code >= 161 && font.fontNumber == 7) return kBlankCode;
  return code > 255 ? kBlankCode : code;
}

void IGrTextJustify(std::optional<int> horizontal, std::optional<float> angle, std::optional<int> stacked,
                    std::optional<int> vertical) {
  GraphicsState& s = graphicsState();
  if (horizontal && *horizontal >= 0 && *horizontal <= 2) s.justifyHorizontal = *horizontal;
  if (angle) YYTextAngle(*angle);
  if (stacked) s.stacked = *stacked;
  if (vertical && *vertical >= 0 && *vertical <= 2) s.justifyVertical = *vertical;
}

void IGrTextOut(std::optional<float> x, std::optional<float> y, std::string_view text) {
  GraphicsState& s = graphicsState();
  Vec start;
  YYUnitsToDevice(x.value_or(s.penX), y.value_or(s.penY), start.x, start.y);
  const int lineType = s.lineType;
  if (s.strokeMode != 0 || (s.stacked == 0 && (s.textStyle & kTextUnderline) != 0)) drawWithPlainLines();
  TextOutput output(text, start);
  const bool hardcopyOpen = s.hardcopyOpen > 0;
  if (s.screenOn == 0 && hardcopyOpen) {
    output.runPass(kHardcopyPass);
  } else if (output.runPass(kScreenPass) && hardcopyOpen) {
    const int screenOn = s.screenOn;
    s.screenOn = 0;
    output.runPass(kHardcopyPass);
    s.screenOn = screenOn;
  }
  if (s.lineType != lineType) YYLineTypeSet(lineType);
}

float IGrTextExtent(std::string_view text, int mode, int n) {
  GraphicsState& s = graphicsState();
  n = std::clamp(n, 0, static_cast<int>(text.size()));
  if ((s.textQuality != 1 || screenMeasuresProportionalText()) && s.strokeMode == 0 && mode != 1) {
    DeviceParams& params = deviceParams();
    const auto length = std::min(static_cast<std::size_t>(n), kTextBufferSize);
    params.text = text.substr(0, length);
    params.code = static_cast<std::int32_t>(length);
    params.count = 0;
    if (s.screenOn == 0) {
      YYHardCopyGate(kOpTextExtent);
    } else {
      YYDeviceDispatch(kOpTextExtent);
    }
    if (params.count != 0) {
      return mode == 2 ? params.x[0] : params.x[0] * s.cellsAcross / static_cast<float>(s.surfaceWidth);
    }
  }
  if (s.textQuality == 0) return static_cast<float>(n);
  float sum = 0.0f;
  for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) sum += characterWidth(text, k);
  return sum;
}

int hardcopyTextJustification() {
  const GraphicsState& s = graphicsState();
  const bool placedByCharacter = s.textQuality == 1 && s.hardcopyInfo.wholeProportionalText == 0;
  return placedByCharacter ? 0 : std::clamp(s.justifyHorizontal, 0, 2);
}

void YYStrokeText(float x, float y, std::string_view text, float c, float h, int n) {
  GraphicsState& s = graphicsState();
  const StrokeFontTable& font = currentStrokeFont();
  n = std::clamp(n, 0, static_cast<int>(text.size()));
  const float sy = h / font.cellHeight;
  float sx = c / font.cellWidth;
  if (s.textQuality != 0 && font.nominalWidth < kSmallGrid) sx *= kSmallGridNarrowing;
  const float shear = s.slant * c / h;
  const float length = IGrTextExtent(text, 1, n);
  const Vec b = baselineUnit();
  const Vec u = upUnit();
  const Vec start{x, y};
  const bool lineFont = font.lineFont != 0;
  const bool bold = lineFont && (s.textStyle & kTextBold) != 0;
  const int penScreen = s.penWidthScreen;
  int& penHardcopy = hardcopyOption(kHardcopyLineWidthOption);
  const int penHardcopyBefore = penHardcopy;
  const int hatchStyle = s.hatchStyle;
  if (bold) {
    s.penWidthScreen *= 2;
    penHardcopy *= 2;
    YYDeviceDispatch(kOpPenWidth);
    YYHardCopyGate(kOpPenWidth);
  }
  if (!lineFont) {
    s.hatchStyle = kSolidFill;
    s.glyphFill = 1;
  }
  std::array<float, kMostRunPoints> runX{};
  std::array<float, kMostRunPoints> runY{};
  float cellStart = 0.0f;  // character widths along the baseline
  for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
    const int code = mappedCharacter(codeAt(text, k));
    const float width = s.textQuality != 0 ? widthOf(code) : 1.0f;
    Vec origin;
    if (s.stacked == 0) {
      const Vec centre = start + ((cellStart + 0.5f * width) * c) * b;
      origin = centre - (0.5f * font.nominalWidth * sx) * b - (0.5f * h) * u;
    } else {
      origin = start - (0.5f * font.nominalWidth * sx) * b - (0.5f * (font.nominalHeight * sy + h)) * u -
               static_cast<float>(k) * (h * u);
    }
    cellStart += width;
    if (code == kBlankCode) continue;
    forEachGlyphRun(glyphData(font, code == kEuroCode ? 127 : code), [&](std::span<const GlyphPoint> run) {
      for (std::size_t p = 0; p < run.size(); ++p) {
        const auto gx = static_cast<float>(run[p].x);
        const auto gy = static_cast<float>(run[p].y);
        const Vec point = origin + ((gx * sx + shear * gy * sy) * b) + ((gy * sy) * u);
        runX[p] = point.x;
        runY[p] = point.y;
      }
      const int points = static_cast<int>(run.size());
      if (!lineFont) {
        YYPolygon(runX, runY, points, 1);
      } else if (points == 2) {
        YYLineDrawDevice(runX[0], runY[0], runX[1], runY[1]);
      } else {
        YYPolyline(runX, runY, points, 1);
      }
    });
  }
  if (s.stacked == 0 && (s.textStyle & kTextUnderline) != 0) {
    const Vec from = start - (kUnderlineDepth * h) * u;
    const Vec to = from + (length * c) * b;
    YYLineDrawDevice(from.x, from.y, to.x, to.y);
  }
  if (bold) {
    s.penWidthScreen = penScreen;
    penHardcopy = penHardcopyBefore;
    YYDeviceDispatch(kOpPenWidth);
    YYHardCopyGate(kOpPenWidth);
  }
  if (!lineFont) {
    s.hatchStyle = hatchStyle;
    s.glyphFill = 0;
  }
}

void YYTextStateSave(int selector) {
  SavedStrokeFont& saved = savedStrokeFont();
  StrokeFontTable& current = currentStrokeFont();
  if (selector % 2 != 0) {
    saved.font = current;
    saved.strokeMode = graphicsState().strokeMode;
    return;
  }
  const std::int32_t glyph127 = current.glyph127;
  current = saved.font;
  current.glyph127 = glyph127;
  graphicsState().strokeMode = saved.strokeMode;
}

}  // namespace orva
