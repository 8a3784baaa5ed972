#include "util/penplot/axis_labels.h"

#include "util/penplot/frame_axis.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plotted_numbers.h"
#include "util/penplot/plotted_text.h"
#include "util/text_edit.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace orva {
namespace {

// Heights and offsets of the labels, in units of the text height h.
constexpr float kNumberHeight = 1.5f;        // number labels and "10" on x axes
constexpr float kPlainDecadeHeight = 1.3f;   // 0.001 ... 1000
constexpr float kExponentHeightY = 0.75f;    // the raised exponent on y axes
constexpr float kHalfWidthPerCharacter = 0.43f;  // half a label's width per character (centring)
constexpr float kEndInset = 0.9375f;         // y labels at the axis ends move into the frame
constexpr float kLabelGap = 0.1f;            // between a y tick and its label
constexpr float kDecadeLabelGap = 0.5f;      // the least room between two decade labels of an x axis
constexpr float kYLabelGap = 0.1f;           // the least room between two labels of a y axis
constexpr float kLinearAboveGap = 2.5f;      // number labels above an x axis start this far beyond the tick
constexpr float kPlainDecadeAbove = 0.4f;    // plain decades above an x axis: their centre above the reference
constexpr float kExponentRaise = 2.1f;       // a raised decade's exponent stands this far above its base

constexpr float kThousandthsBelow = 0.01f;   // x axes whose labels are all within this are in thousandths
constexpr int kPlainDecadeLow = -3;          // decades written as plain numbers: 10^-3 ... 10^3
constexpr int kPlainDecadeHigh = 3;
constexpr std::array<float, 7> kPlainDecades = {0.001f, 0.01f, 0.1f, 1.0f, 10.0f, 100.0f, 1000.0f};
constexpr int kMostUnspacedDivisions = 9;   // above this, an axis without subdivisions labels odd positions
constexpr float kPageEdgeMargin = 0.05f;     // in: x labels keep this clear of the page's edges (the
                                             // screen leaves out characters that reach its last pixel)

struct LabelText {
  std::array<char, kPlotNumberField + 1> chars{};
  int length = 0;
  std::string_view view() const { return {chars.data(), static_cast<std::size_t>(length)}; }
};

bool plainDecade(std::int64_t e) { return e >= kPlainDecadeLow && e <= kPlainDecadeHigh; }

// The value at position k (0-based) of a linear axis: start + k step with minor subdivisions,
// start step^k without.
float labelValue(const ConstFrameAxis& axis, int k) {
  if (axis.decadeOrMinor > 0) return axis.start + static_cast<float>(k) * axis.step;
  float value = axis.start;
  for (int i = 0; i < k; ++i) value *= axis.step;
  return value;
}

// Whether every label of the axis lies within 0.01 (a last label of 0.01 reached by steps in
// single precision included): then all are written in thousandths, so that one axis never reads
// "8m" beside "0.01".
bool allBelowThousandthsLimit(const ConstFrameAxis& axis) {
  constexpr float kStepRounding = 1e-5f;  // relative
  for (int k = 0; k <= axis.divisions; ++k) {
    if (!(std::fabs(labelValue(axis, k)) <= kThousandthsBelow * (1.0f + kStepRounding))) return false;
  }
  return true;
}

// The label of position k (one more decimal where the step of a subdivided axis is small beside
// its start); in thousandths with "m" when thousandths is set and the value is not 0; trailing
// zeros and point dropped.
LabelText numberLabel(const ConstFrameAxis& axis, int k, bool thousandths) {
  float value = labelValue(axis, k);
  int decimals = NumberDecimals(value);
  if (axis.decadeOrMinor > 0 && axis.start != 0.0f && std::fabs(axis.step / axis.start) < 100.0f) ++decimals;
  decimals = std::max(decimals, 0);
  const bool milli = thousandths && value != 0.0f;
  if (milli) value *= 1000.0f;
  LabelText label;
  label.length = FormatNumber(value, std::span<char>(label.chars.data(), kPlotNumberField), decimals);
  if (label.view().find('.') != std::string_view::npos) {
    const std::span<char> text(label.chars.data(), kPlotNumberField);
    TrimTrailingChar(text, label.length, '0');
    TrimTrailingChar(text, label.length, '.');
  }
  if (milli) label.chars[static_cast<std::size_t>(label.length++)] = 'm';
  return label;
}

// A decade's plain number (0.001 ... 1000).
LabelText plainDecadeLabel(std::int64_t e) {
  LabelText label;
  int decimals = e < 0 ? static_cast<int>(-e) : -1;
  label.length = FormatNumber(kPlainDecades[static_cast<std::size_t>(e - kPlainDecadeLow)],
                              std::span<char>(label.chars.data(), kPlotNumberField), decimals);
  return label;
}

LabelText exponentLabel(std::int64_t e) {
  LabelText label;
  const auto result = std::to_chars(label.chars.data(), label.chars.data() + label.chars.size(), e);
  label.length = static_cast<int>(result.ptr - label.chars.data());
  return label;
}

void plotLabel(float x, float y, float height, const LabelText& label, void (*place)(float, float, float, std::string_view, float, int)) {
  place(x, y, height, label.view(), 0.0f, label.length);
}

constexpr std::string_view kTen = "10";

// How far a y label at an axis end moves into the frame: kEndInset h, or half its height as the
// screen draws it where that is more (the screen's text floor), so that the label stays within its
// axis and clear of the end label of a frame above or below.
float endInset(float h, float labelHeight) { return std::max(kEndInset * h, 0.5f * PlotTextScreenHeight(labelHeight, 0.0f)); }

// The lowest point of a level label of text height h centred on middle: half its height below, or
// half its height as the screen draws it where that is more (the screen's text floor), so that a
// title below the labels stays clear of them.
float drawnBottom(float middle, float h) { return middle - PlotTextHalfHeight(h, 0.0f); }

// A decade written as "10" with its exponent raised after it: the texts and their widths as the
// current device draws them (inches), so the exponent follows its base whatever the font.
struct RaisedDecade {
  LabelText exponent;
  float baseHeight = 0.0f;
  float exponentHeight = 0.0f;
  float baseWidth = 0.0f;
  float exponentWidth = 0.0f;
};

RaisedDecade raisedDecade(std::int64_t e, float baseHeight, float exponentHeight) {
  RaisedDecade d;
  d.exponent = exponentLabel(e);
  d.baseHeight = baseHeight;
  d.exponentHeight = exponentHeight;
  d.baseWidth = PlotTextWidth(baseHeight, kTen, 0.0f, 2);
  d.exponentWidth = PlotTextWidth(exponentHeight, d.exponent.view(), 0.0f, d.exponent.length);
  return d;
}

// Draws the base from (baseX, baseY) and the exponent from (exponentX, exponentY).
void drawRaisedDecade(const RaisedDecade& d, float baseX, float baseY, float exponentX, float exponentY) {
  PlotTextLeft(baseX, baseY, d.baseHeight, kTen, 0.0f, 2);
  plotLabel(exponentX, exponentY, d.exponentHeight, d.exponent, PlotTextLeft);
}

// A level text's box (inches) as the current device draws it: from its start to its end, and its
// height about its middle (the screen's text floor included).
struct TextBox {
  float left = 0.0f;
  float right = 0.0f;
  float low = 0.0f;
  float high = 0.0f;
};

TextBox textBox(float left, float width, float middle, float height) {
  const float half = PlotTextHalfHeight(height, 0.0f);
  return {left, left + width, middle - half, middle + half};
}

// Whether two texts keep the gap between them across, or stand one above the other.
bool boxesClear(const TextBox& a, const TextBox& b, float gap) {
  return a.right + gap <= b.left || b.right + gap <= a.left || a.high <= b.low || b.high <= a.low;
}

// A y label's span (inches) from its lowest point to its highest, as the screen draws it.
struct LabelSpan {
  float low = 0.0f;
  float high = 0.0f;
};

bool spansClear(const LabelSpan& a, const LabelSpan& b, float gap) { return a.high + gap <= b.low || b.high + gap <= a.low; }

// Which labels 0..n of a y axis are drawn, so that none runs into another (as on x axes): every
// one, else every second from position 0 on, every third, ..., the first interval at which each
// label keeps the gap from the next.
template <class SpanOf>
std::vector<bool> yLabelsShown(int n, float gap, SpanOf spanOf) {
  const auto count = static_cast<std::size_t>(std::max(n, 0)) + 1;
  std::vector<LabelSpan> spans(count);
  for (std::size_t k = 0; k < count; ++k) spans[k] = spanOf(static_cast<int>(k));
  std::size_t interval = 1;
  for (; interval < count; ++interval) {
    bool clear = true;
    for (std::size_t k = interval; k < count && clear; k += interval) clear = spansClear(spans[k - interval], spans[k], gap);
    if (clear) break;
  }
  std::vector<bool> shown(count, false);
  for (std::size_t k = 0; k < count; k += interval) shown[k] = true;
  return shown;
}

// Minor ticks of a linear axis between position start and the next one: at j / minor of the
// division, j = 1..minor, reaching half a tick from the axis.
template <class Tick>
void linearMinorTicks(int minor, float divisionLength, Tick tick) {
  if (minor <= 0 || minor > kMostMinorTicks) return;
  for (int j = 1; j <= minor; ++j) tick(divisionLength * static_cast<float>(j) / static_cast<float>(minor));
}

// Minor ticks of a decade at log10(2) ... log10(9) of its length.
template <class Tick>
void decadeMinorTicks(float decadeLength, Tick tick) {
  for (int j = 2; j <= 9; ++j) tick(decadeLength * std::log10(static_cast<float>(j)));
}

// The label interval of an x axis: 1, or enough positions that the widest label (estimated as
// 1.5h per character, or as wide as the device draws it where that is wider: the screen's text
// floor) fits.
int labelInterval(const ConstFrameAxis& axis, float h) {
  float widest = 0.0f;
  for (int k = 0; k <= axis.divisions; ++k) {
    const LabelText label = numberLabel(axis, k, allBelowThousandthsLimit(axis));
    const float drawn = PlotTextWidth(kNumberHeight * h, label.view(), 0.0f, label.length);
    widest = std::max({widest, static_cast<float>(label.length) * kNumberHeight * h, drawn});
  }
  const float division = std::fabs(axis.inchesPerUnit);
  if (!(widest > division)) return 1;
  const float divisionsSpanned = widest / division;
  return divisionsSpanned >= static_cast<float>(axis.divisions) ? axis.divisions + 1
                                                                  : static_cast<int>(divisionsSpanned) + 1;
}

}  // namespace

RoomOnPage roomOnPage(const XLabelRoom& room) {
  const float origin = penPlotter().originX;
  return {std::max(kPageEdgeMargin - origin, room.left), std::min(kPageWidth - kPageEdgeMargin - origin, room.right)};
}

float placedLeft(float left, float width, const RoomOnPage& range) {
  return std::clamp(left, range.left, std::max(range.left, range.right - width));
}

void LinearXLabels(float x, float y, float tick, float h, PlotFrame& frame, XLabelRoom room) {
  const ConstFrameAxis axis = xAxisOf(std::as_const(frame));
  const int n = axis.divisions;
  const float dx = axis.inchesPerUnit;
  const bool oddPositionsOnly = n > kMostUnspacedDivisions && axis.decadeOrMinor <= 0;
  const bool thousandths = allBelowThousandthsLimit(axis);
  int interval = labelInterval(axis, h);
  if (oddPositionsOnly) interval = std::max(interval, 2);
  const float below = tick > 0.0f ? y - tick - 2.7f * h : y - tick + kLinearAboveGap * h;
  // A label centred on an end tick near the page's edges or the room's moves in.
  const RoomOnPage space = roomOnPage(room);
  float lastLeft = 0.0f;
  float lastRight = 0.0f;
  bool anyDrawn = false;
  int due = 0;
  for (int k = 0; k <= n; ++k) {
    const float xk = x + static_cast<float>(k) * dx;
    penLine(xk, y, xk, y - tick);
    if (k >= due && !(oddPositionsOnly && k % 2 == 1)) {
      const LabelText label = numberLabel(axis, k, thousandths);
      // Centred on the tick by the estimate, or by the width as drawn where that is more (the
      // screen's text floor); a label that then runs into the one before it is left out.
      const float drawn = PlotTextWidth(kNumberHeight * h, label.view(), 0.0f, label.length);
      const float half = std::max(kHalfWidthPerCharacter * h * static_cast<float>(label.length), 0.5f * drawn);
      const float left = placedLeft(xk - half, std::max(2.0f * half, drawn), space);
      const float right = left + drawn;
      if (!anyDrawn || left >= lastRight || right <= lastLeft) {
        plotLabel(left, below, kNumberHeight * h, label, PlotTextLeft);
        frame.BottomLabelExtent = tick > 0.0f ? drawnBottom(below + 0.5f * kNumberHeight * h, kNumberHeight * h) : below;
        lastLeft = left;
        lastRight = right;
        anyDrawn = true;
        due = k + interval;
      }
    }
    if (k < n) linearMinorTicks(axis.decadeOrMinor, dx, [&](float at) { penLine(xk + at, y, xk + at, y - tick / 2.0f); });
  }
}

void LogXLabels(float x, float y, float tick, float h, PlotFrame& frame, XLabelRoom room) {
  const ConstFrameAxis axis = xAxisOf(std::as_const(frame));
  const int n = axis.divisions;
  const float dx = axis.inchesPerUnit;
  const std::int64_t low = axis.decadeOrMinor;
  // Raised labels on the axis: a decade below 10^-3 or above 10^3 (the highest is low + n).
  const bool raisedOnAxis = low < kPlainDecadeLow || low + n > kPlainDecadeHigh;
  const int leftmost = dx > 0.0f ? 0 : n;
  const int rightmost = dx > 0.0f ? n : 0;
  const bool below = tick > 0.0f;
  const float reference = y - tick / 2.0f;
  const RoomOnPage space = roomOnPage(room);
  // A label that would run into the one drawn before it is left out (narrow decades): a part of
  // it (a plain number, or a raised decade's base or exponent) that stands beside a part of that
  // one, at its height as drawn, and closer to it than the gap.
  std::vector<TextBox> last;
  const auto clear = [&](std::initializer_list<TextBox> parts) {
    return std::all_of(parts.begin(), parts.end(), [&](const TextBox& part) {
      return std::all_of(last.begin(), last.end(),
                         [&](const TextBox& before) { return boxesClear(part, before, kDecadeLabelGap * h); });
    });
  };
  const auto drawn = [&](std::initializer_list<TextBox> parts) { last.assign(parts); };
  for (int k = 0; k <= n; ++k) {
    const float xk = x + static_cast<float>(k) * dx;
    const std::int64_t e = low + k;
    penLine(xk, y, xk, y - tick);
    if (!plainDecade(e)) {
      // The exponent's place: 2h below the reference, moved 3.1h right at the first position and
      // 0.6h left at the last; the base 2h left of it and 2.1h below. Above the axis the base
      // starts at the reference, clear of the ticks. The exponent never starts inside its base
      // (the screen's text floor widens the base on small windows).
      const float ye = below ? reference - 2.0f * h : reference + kExponentRaise * h;
      float xe = xk;
      if (k == leftmost) xe += 3.1f * h;
      if (k == rightmost) xe -= 0.6f * h;
      const RaisedDecade d = raisedDecade(e, kNumberHeight * h, h);
      float baseX = xe - 2.0f * h;
      float exponentX = std::max(xe, baseX + d.baseWidth);
      // Base and exponent move into the page and the room together.
      const float inward = placedLeft(baseX, exponentX + d.exponentWidth - baseX, space) - baseX;
      baseX += inward;
      exponentX += inward;
      const float baseMiddle = ye - kExponentRaise * h + 0.5f * d.baseHeight;
      const TextBox base = textBox(baseX, d.baseWidth, baseMiddle, d.baseHeight);
      const TextBox exponent = textBox(exponentX, d.exponentWidth, ye + 0.5f * d.exponentHeight, d.exponentHeight);
      if (clear({base, exponent})) {
        drawRaisedDecade(d, baseX, ye - kExponentRaise * h, exponentX, ye);
        drawn({base, exponent});
        if (below) frame.BottomLabelExtent = std::min(frame.BottomLabelExtent, drawnBottom(baseMiddle, d.baseHeight));
      }
    } else {
      const LabelText label = plainDecadeLabel(e);
      const float shift = kHalfWidthPerCharacter * h * static_cast<float>(label.length);
      float xl = xk;
      if (k == leftmost) xl += shift;
      if (k == rightmost) xl -= shift;
      const float yl = below ? reference - h - (raisedOnAxis ? 2.6f : 1.2f) * h : reference + kPlainDecadeAbove * h;
      const float width = PlotTextWidth(kPlainDecadeHeight * h, label.view(), 0.0f, label.length);
      xl = placedLeft(xl - width / 2.0f, width, space) + width / 2.0f;
      const TextBox plain = textBox(xl - width / 2.0f, width, yl, kPlainDecadeHeight * h);
      if (clear({plain})) {
        plotLabel(xl, yl, kPlainDecadeHeight * h, label, PlotText);
        drawn({plain});
        if (below) frame.BottomLabelExtent = std::min(frame.BottomLabelExtent, drawnBottom(yl, kPlainDecadeHeight * h));
      }
    }
    if (k < n) decadeMinorTicks(dx, [&](float at) { penLine(xk + at, y, xk + at, y - tick / 2.0f); });
  }
}

float XLabelsHeightAbove(const PlotFrame& frame, float tick, float h) {
  const ConstFrameAxis axis = xAxisOf(frame);
  if (frame.XStep != 0.0f) return tick + (kLinearAboveGap + kNumberHeight) * h;
  const std::int64_t low = axis.decadeOrMinor;
  const std::int64_t high = low + std::abs(static_cast<std::int64_t>(axis.divisions));
  const bool raised = low < kPlainDecadeLow || high > kPlainDecadeHigh;
  const bool plain = low <= kPlainDecadeHigh && high >= kPlainDecadeLow;
  // From the reference half a tick above the axis: a raised decade's exponent, a plain decade's
  // upper half.
  const float decades = std::max(raised ? kExponentRaise * h + h : 0.0f,
                                 plain ? (kPlainDecadeAbove + kPlainDecadeHeight / 2.0f) * h : 0.0f);
  return tick / 2.0f + decades;
}

void LinearYLabels(float x, float y, float tick, float h, PlotFrame& frame) {
  const ConstFrameAxis axis = yAxisOf(std::as_const(frame));
  const int n = axis.divisions;
  const float dy = axis.inchesPerUnit;
  const float height = kNumberHeight * h;
  const float inset = endInset(h, height);
  const float inward = dy > 0.0f ? inset : -inset;
  const float half = PlotTextHalfHeight(height, 0.0f);
  // The label of position k is centred on labelY(k) on either side of the axis.
  const auto labelY = [&](int k) {
    const float yk = y + static_cast<float>(k) * dy;
    return k == 0 ? yk + inward : (k == n ? yk - inward : yk);
  };
  const std::vector<bool> shown =
      yLabelsShown(n, kYLabelGap * h, [&](int k) { return LabelSpan{labelY(k) - half, labelY(k) + half}; });
  for (int k = 0; k <= n; ++k) {
    const float yk = y + static_cast<float>(k) * dy;
    penLine(x, yk, x - tick, yk);
    if (shown[static_cast<std::size_t>(k)]) {
      const LabelText label = numberLabel(axis, k, false);
      const float yl = labelY(k);
      if (tick > 0.0f) {
        const float xr = x - tick - kLabelGap * h;
        plotLabel(xr, yl, height, label, PlotTextRight);
        frame.LeftLabelExtent =
            std::min(frame.LeftLabelExtent, xr - PlotTextWidth(height, label.view(), 0.0f, label.length));
      } else {
        const float xl = x - tick + kLabelGap * h;
        plotLabel(xl, yl - 0.75f * h, height, label, PlotTextLeft);
        frame.RightLabelExtent =
            std::max(frame.RightLabelExtent, xl + PlotTextWidth(height, label.view(), 0.0f, label.length));
      }
    }
    if (k < n) linearMinorTicks(axis.decadeOrMinor, dy, [&](float at) { penLine(x, yk + at, x - tick / 2.0f, yk + at); });
  }
}

void LogYLabels(float x, float y, float tick, float h, PlotFrame& frame) {
  const ConstFrameAxis axis = yAxisOf(std::as_const(frame));
  const int n = axis.divisions;
  const float dy = axis.inchesPerUnit;
  const std::int64_t low = axis.decadeOrMinor;
  const int lowerEnd = dy > 0.0f ? 0 : n;
  const int upperEnd = dy > 0.0f ? n : 0;
  const float plainHeight = kPlainDecadeHeight * h;
  const float plainInset = endInset(h, plainHeight);
  const float inward = dy > 0.0f ? plainInset : -plainInset;
  // A raised decade at the lower end stands on the axis end (its base's middle there), at the upper
  // end below it (its exponent's middle 0.47h below), each further in by half its height as drawn.
  const float baseRise = 0.5f * PlotTextScreenHeight(h, 0.0f);
  const float exponentDrop = std::max(0.47f * h, 0.5f * PlotTextScreenHeight(kExponentHeightY * h, 0.0f));
  const bool left = tick > 0.0f;
  const float exponentHeight = kExponentHeightY * h;
  // A raised decade's exponent stands at exponentY(k), its base 1.1h lower; a plain decade is
  // placed at plainY(k): its middle there left of the axis, half its height above it right of it.
  const auto exponentY = [&](int k) {
    const float yk = y + static_cast<float>(k) * dy;
    return k == lowerEnd ? yk + 1.1f * h + baseRise : (k == upperEnd ? yk - exponentDrop : yk);
  };
  const auto plainY = [&](int k) {
    const float yk = y + static_cast<float>(k) * dy;
    return k == 0 ? yk + inward : (k == n ? yk - inward : yk);
  };
  const auto spanOf = [&](int k) {
    if (!plainDecade(low + k)) {
      // From the base's lowest point to the exponent's highest (each raised by half its height).
      const float ye = exponentY(k);
      return LabelSpan{ye - 1.1f * h + 0.5f * h - PlotTextHalfHeight(h, 0.0f),
                       ye + 0.5f * exponentHeight + PlotTextHalfHeight(exponentHeight, 0.0f)};
    }
    const float middle = left ? plainY(k) : plainY(k) + 0.5f * plainHeight;
    const float half = PlotTextHalfHeight(plainHeight, 0.0f);
    return LabelSpan{middle - half, middle + half};
  };
  const auto drawLabel = [&](int k) {
    const std::int64_t e = low + k;
    if (!plainDecade(e)) {
      // The exponent starts h left of the tick's end on the left side (a further 0.25h for two
      // characters: e >= 10 or e < 0), ending a gap before the tick at the most; 1.5h beyond it on
      // the right side. Its base starts 0.9h left of it and stands 1.1h lower.
      const RaisedDecade d = raisedDecade(e, h, exponentHeight);
      const float wide = (e >= 10 || e < 0) ? 0.25f * h : 0.0f;
      float exponentX = left ? x - tick - h - wide : x - tick + 1.5f * h;
      // Where the screen draws text larger than asked (its text floor), the exponent as drawn stays
      // clear of the ticks, and a base that would run into it moves left of it (left of the axis) or
      // the exponent right of the base.
      if (left) exponentX = std::min(exponentX, x - tick - kLabelGap * h - d.exponentWidth);
      float baseX = exponentX - 0.9f * h;
      const TextBox base = textBox(baseX, d.baseWidth, 0.5f * h - 1.1f * h, h);
      const TextBox exponent = textBox(exponentX, d.exponentWidth, 0.5f * exponentHeight, exponentHeight);
      if (!boxesClear(base, exponent, 0.0f)) {
        if (left) {
          baseX = exponentX - d.baseWidth;
        } else {
          exponentX = baseX + d.baseWidth;
        }
      }
      const float ye = exponentY(k);
      drawRaisedDecade(d, baseX, ye - 1.1f * h, exponentX, ye);
      if (left) {
        frame.LeftLabelExtent = std::min(frame.LeftLabelExtent, baseX);
      } else {
        frame.RightLabelExtent =
            std::max({frame.RightLabelExtent, baseX + d.baseWidth, exponentX + d.exponentWidth});
      }
      return;
    }
    const LabelText label = plainDecadeLabel(e);
    const float yl = plainY(k);
    if (left) {
      const float xr = x - tick - kLabelGap * h;
      plotLabel(xr, yl, plainHeight, label, PlotTextRight);
      frame.LeftLabelExtent =
          std::min(frame.LeftLabelExtent, xr - PlotTextWidth(plainHeight, label.view(), 0.0f, label.length));
    } else {
      const float xl = x - tick + h;
      plotLabel(xl, yl, plainHeight, label, PlotTextLeft);
      frame.RightLabelExtent =
          std::max(frame.RightLabelExtent, xl + PlotTextWidth(plainHeight, label.view(), 0.0f, label.length));
    }
  };
  const std::vector<bool> shown = yLabelsShown(n, kYLabelGap * h, spanOf);
  for (int k = 0; k <= n; ++k) {
    const float yk = y + static_cast<float>(k) * dy;
    penLine(x, yk, x - tick, yk);
    if (shown[static_cast<std::size_t>(k)]) drawLabel(k);
    if (k < n) decadeMinorTicks(dy, [&](float at) { penLine(x, yk + at, x - tick / 2.0f, yk + at); });
  }
}

}  // namespace orva
