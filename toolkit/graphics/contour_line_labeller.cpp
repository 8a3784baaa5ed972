/*
 * Draws a traced contour line and its label, leaving a gap in the line where the label sits. draw
 * builds the label from the level's set, picks a start among windows of points by how little they
 * bend, walks on to find where the line resumes, then draws the pieces and the label. Each call
 * can add to the list of placed labels, which later calls on the same object keep clear of. The
 * line uses the colour and type in force, so the caller selects them before each call, as a label
 * changes both.
 */
#include "toolkit/graphics/contour_line_labeller.h"

#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/contour_labels.h"
#include "toolkit/graphics/contour_levels.h"
#include "toolkit/graphics/contour_plot.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/line_geometry.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/markers.h"
#include "toolkit/graphics/presentation_state.h"
#include "toolkit/graphics/shapes.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/graphics/text_state.h"
#include "toolkit/core/truncation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace orva {

namespace {

// An x step this small counts as vertical, which also keeps dy / dx from dividing by zero.
constexpr float kNearlyNoStep = 0.000001f;
constexpr float kNeverCounts = 999999.0f;  // bends at or above it never win
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kMaxNameLength = 10;

enum LineLabelKind : int { kNoLabel = 0, kNumber = 1, kLetter = 2, kMarkerLabel = 3, kFontCharacter = 4, kValue = 5, kName = 6 };

struct Label {
  int kind = kNoLabel;
  std::string text;  // kinds 1, 2, 4, 5, 6
  int symbol = 0;    // kind 3: the marker
  int length = 0;    // in characters, as the placement counts it
};

// The symbol of kinds 2..4: option5, else styleC; one outside first..last becomes n (no label
// when n is outside too).
int symbolOf(int n, int styleC, int option5, int first, int last) {
  const int symbol = option5 >= 0 ? option5 : styleC;
  if (symbol >= first && symbol <= last) return symbol;
  // For letters, an option5 of 60 lies outside 1..52, so level 3 falls back to 3 (C), while level
  // 60 gets 0 and no label.
  return n >= first && n <= last ? n : 0;
}

Label labelOf(int n, float level) {
  const PresentationSet& set = presentationState().set(n);
  Label label;
  label.kind = magnitudeOf(set.styleB);
  switch (label.kind) {
    case kNumber: {
      // option5 wins over styleC, and a negative value in both leaves the level's own number.
      const int number = set.option5 >= 0 ? set.option5 : set.styleC >= 0 ? set.styleC : n;
      label.text = std::to_string(number);
      // A 0 is placed as if it were two characters wide; the text itself stays one character.
      label.length = number == 0 ? 2 : static_cast<int>(label.text.size());
      break;
    }
    case kLetter: {
      const int symbol = symbolOf(n, set.styleC, set.option5, 1, 52);
      if (symbol == 0) break;
      // 1..26 give A..Z and 27..52 give a..z, so 27 is a.
      label.text = std::string(1, static_cast<char>(symbol <= 26 ? 'A' + symbol - 1 : 'a' + symbol - 27));
      label.length = 1;
      break;
    }
    case kMarkerLabel:
      label.symbol = symbolOf(n, set.styleC, set.option5, 1, 40);
      label.length = label.symbol == 0 ? 0 : 1;
      break;
    case kFontCharacter: {
      // Only styleC is shifted, not option5: a styleC of 1 becomes 203, and 26 or more is used as
      // it is.
      const int styleC = set.styleC < 26 ? set.styleC + 202 : set.styleC;
      const int symbol = symbolOf(n, styleC, set.option5, 1, 255);
      if (symbol == 0) break;
      label.text = std::string(1, static_cast<char>(static_cast<unsigned char>(symbol)));
      label.length = 1;
      break;
    }
    case kValue: {
      int first = 0, last = 0;
      // The exponent is the truncated magnitude: 250 has a log10 of about 2.4 and is passed as 2.
      YYContourLabel(level, truncToInt(YYLevelMagnitude(std::fabs(level))), 0, first, last);
      const std::string_view buffer = contourLabelBuffer().view();
      if (first < 1 || last < first) break;
      // Positions count from 1, so first = 4 and last = 6 take three characters from offset 3;
      // longer labels are cut to kMaxNameLength.
      label.text = std::string(buffer.substr(static_cast<std::size_t>(first - 1),
                                             static_cast<std::size_t>(std::min(last - first + 1, kMaxNameLength))));
      label.length = static_cast<int>(label.text.size());
      break;
    }
    case kName:
      label.text = std::string(set.name.trimmed());
      label.length = static_cast<int>(label.text.size());
      break;
    default:
      label.kind = kNoLabel;
      break;
  }
  return label;
}

// The direction angle of a step: atan(dy / dx), plus pi going left, pi / 2 for a vertical step.
float directionOf(float dx, float dy) {
  if (std::fabs(dx) <= kNearlyNoStep) return kPi / 2.0f;
  return std::atan(dy / dx) + (dx < 0.0f ? kPi : 0.0f);
}

// The same, but a vertical vector points up or down by the sign of its y part.
float angleOf(float vx, float vy) {
  if (std::fabs(vx) <= kNearlyNoStep) return vy >= 0.0f ? kPi / 2.0f : -kPi / 2.0f;
  // A vector of (-1, 1) gives -45 + 180 = 135 degrees. Results run from -90 to 270 degrees, the
  // range the flip in draw relies on.
  return std::atan(vy / vx) + (vx < 0.0f ? kPi : 0.0f);
}

struct Placement {
  int start = 1;   // the label's first point (1: not placed)
  int resume = 0;  // the point where the line goes on after it (0: none)
  float endX = 0.0f, endY = 0.0f;
  float angle = 0.0f;  // radians
};

}  // namespace

ContourLabeller::ContourLabeller(std::span<const float> levels)
    : levels_(levels), room_(4 * static_cast<std::size_t>(presentationState().setCount)) {}

void ContourLabeller::draw(int n, std::span<const float> x, std::span<const float> y) {
  const GraphicsState& s = graphicsState();
  const PresentationState& p = presentationState();
  const PresentationSet& set = p.set(n);
  const int count = static_cast<int>(x.size());
  // Points are numbered from 1 here, so that 0 and 1 can stand for no point and not placed in
  // Placement.
  const auto X = [&](int k) { return x[static_cast<std::size_t>(k - 1)]; };
  const auto Y = [&](int k) { return y[static_cast<std::size_t>(k - 1)]; };
  const Label label = labelOf(n, levels_[static_cast<std::size_t>(n - 1)]);
  Placement place;
  // An nx of 25 gives windows of 5 points; below 20 the window is 3, and from 40 on it is 8.
  const int w = std::clamp(p.nx / 5, 3, 8);
  // A line of w + 3 points is the shortest that leaves a window to try, the one at start 3.
  if (label.length >= 1 && count >= w + 3) {
    // The window of w points that bends least, away from the labels placed before.
    const auto bend = [&](int start) {
      // Sums the squared changes between the absolute directions of neighbouring steps. The first
      // step begins at point start - 1, which is why that point, not start, becomes the label's
      // start.
      float sum = 0.0f;
      for (int k = start + 1; k <= start + w - 1; ++k) {
        const float a = std::fabs(directionOf(X(k) - X(k - 1), Y(k) - Y(k - 1)));
        const float b = std::fabs(directionOf(X(k - 1) - X(k - 2), Y(k - 1) - Y(k - 2)));
        sum += (a - b) * (a - b);
      }
      return sum;
    };
    float smallest = kNeverCounts, largest = -1.0f;
    int fallback = 0;
    // Starting at 3 makes point 2 the earliest label start, as a start of 1 means not placed. The
    // last window ends one point short of the line's end.
    for (int start = 3; start <= count - w; ++start) {
      const float b = bend(start);
      // Written as a negation so that a bend that is not a number is skipped too.
      if (!(b < kNeverCounts)) continue;
      if (b < smallest) {
        smallest = b;
        fallback = start - 1;
      }
      largest = std::max(largest, b);
    }
    const float size = std::hypot(s.unitsHeight * s.charHeight, s.unitsWidth * s.charWidth) / s.textAspect;
    // Admits windows in the lowest tenth of the bend range: bends from 0.2 to 1.2 give a threshold
    // of 0.3.
    const float threshold = smallest + 0.1f * (largest - smallest);
    int winner = 0;
    float least = kNeverCounts;
    for (int start = 3; start <= count - w; ++start) {
      const float b = bend(start);
      if (!(b < threshold) || !(b < least)) continue;
      const bool clear = std::all_of(placed_.begin(), placed_.end(), [&](const Placed& other) {
        return YYSegmentDistance(other.startX, other.startY, other.endX, other.endY, X(start - 1), Y(start - 1), false) > size;
      });
      if (!clear) continue;
      winner = start - 1;
      least = b;
    }
    // The fallback is the least bent window whatever labels are near. It serves when no candidate
    // is clear, and on a straight line, where smallest equals largest and no bend is below the
    // threshold.
    place.start = winner != 0 ? winner : (fallback != 0 ? fallback : 1);
  }
  if (place.start > 1) {
    // Along the line from the start until the label's width is passed.
    const bool textByWidths = (label.kind == kValue || label.kind == kName) && s.textQuality != 0;
    // Values and names are measured by their text extent when the text quality is not 0; other
    // labels count as length characters of equal width.
    const float width = s.refUnitsWidth * s.charWidth *
                        (textByWidths ? IGrTextExtent(label.text, 0, label.length) : static_cast<float>(label.length));
    const bool turned = s.orientation == 90 || s.orientation == 270;
    const float clipRatio = turned ? s.clipHeight / s.clipWidth : s.clipWidth / s.clipHeight;
    const float lx = X(place.start), ly = Y(place.start);
    // The angle from the label's start to point k, with the y part rescaled because a user unit in
    // x and in y need not be equally long on the page.
    const auto angleTo = [&](int k) {
      return angleOf((X(k) - lx) / s.refUnitsWidth,
                     (Y(k) - ly) / s.refUnitsHeight * s.areaHeight / s.areaWidth / s.textAspect);
    };
    // Where the label would end if it were turned towards point k.
    const auto endX = [&](int k) { return lx + width * std::cos(angleTo(k)); };
    const auto endY = [&](int k) {
      return ly + width * std::sin(angleTo(k)) * (s.refUnitsHeight / s.refUnitsWidth) * clipRatio;
    };
    // The label ends at the first point whose distance from the label's end grows again: across,
    // and for a line that runs straight up or down (where that distance does not change) along it.
    const auto firstReceding = [&](auto gap) {
      // Begins two points on, so that gap(k - 1) is taken at start + 1 and not at the start
      // itself, which has no direction.
      for (int k = place.start + 2; k <= count; ++k) {
        if (gap(k) > gap(k - 1)) return k;
      }
      return 0;
    };
    place.resume = firstReceding([&](int k) { return std::fabs(endX(k) - X(k)); });
    if (place.resume == 0) place.resume = firstReceding([&](int k) { return std::fabs(endY(k) - Y(k)); });
    // If neither search finds a point, the label is aimed at the last point and no line is drawn
    // after it.
    const int end = place.resume != 0 ? place.resume : count;
    place.angle = angleTo(end);
    place.endX = endX(end);
    place.endY = endY(end);
    float degrees = place.angle * kDegreesPerRadian;
    int justify = 0;
    // Text at 135 degrees would be upside down, so it is turned to -45 and given justification 2,
    // because it now runs towards its anchor instead of away from it.
    if (degrees > 90.0f && degrees < 270.0f) {
      degrees -= 180.0f;
      justify = 2;
    }
    YYTextAngle(degrees);
    graphicsState().justifyHorizontal = justify;
    // Once the room is used up, labels are still drawn but no longer kept for the distance test.
    if (placed_.size() < room_) placed_.push_back({lx, ly, place.endX, place.endY});
  }

  // The line, broken where the label sits.
  if (set.styleA == kNoContourLine) {
    // The pen still moves to the line's end, and the label is still placed and drawn.
    IGrPenMove(X(count), Y(count));
  } else if (place.start <= 1) {
    IGrPolylineDraw(x, y, count);
  } else {
    IGrPolylineDraw(x, y, place.start);
    if (place.resume != 0) {
      // The label's end need not fall on a point of the line, so a straight piece joins it to the
      // point where the line resumes.
      IGrLineDraw(place.endX, place.endY, X(place.resume), Y(place.resume));
      const auto from = static_cast<std::size_t>(place.resume - 1);
      // With resume = 8 and 20 points, this draws 13 points from offset 7.
      IGrPolylineDraw(x.subspan(from), y.subspan(from), count - place.resume + 1);
    }
  }

  // Leaves before the colour and line type are touched, so an unlabelled line keeps those of its
  // level.
  if (label.kind == kNoLabel) return;
  IGrColourN(set.colourB);
  YYLineTypeSet(0);
  const bool placed = place.start > 1;
  const float lx = X(placed ? place.start : 1), ly = Y(placed ? place.start : 1);
  switch (label.kind) {
    case kMarkerLabel:
      if (label.symbol == 0) break;
      if (placed) {
        // A placed marker goes halfway between the two ends of the gap.
        YYMarker((lx + place.endX) / 2.0f, (ly + place.endY) / 2.0f, label.symbol);
      } else {
        YYMarker(lx, ly, label.symbol);
      }
      break;
    case kFontCharacter:
      if (label.text.empty()) break;
      YYMarkerFont(1);
      IGrTextOut(lx, ly, label.text);
      YYMarkerFont(0);
      break;
    case kValue:
    case kName:
      // Values and names are dropped when no place was found, whereas the other kinds go to the
      // line's first point.
      if (placed) IGrTextOut(lx, ly, label.text);
      break;
    default:
      if (!label.text.empty()) IGrTextOut(lx, ly, label.text);
      break;
  }
}

}  // namespace orva
