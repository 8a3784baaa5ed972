// The frame box with its ticks and labels (DrawAxes) and the decimals of plotted numbers.

#include "tests/util/penplot/plotter_fixture.h"
#include "util/penplot/frame_axes.h"
#include "util/penplot/plotted_text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_support::PageLine;
using testing_support::PlotterTest;

constexpr float kTolerance = 1e-4f;  // in
constexpr float kTextTolerance = 3e-3f;  // in: a text's place is rounded to the device's units

// A linear frame at (1, 1) of nx divisions of xInches by ny of yInches, values from 0 by 1.
PlotFrame frameOf(float xInches, int nx, float yInches, int ny) {
  PlotFrame f;
  f.XOrigin = 1.0f;
  f.YOrigin = 1.0f;
  f.XInchesPerUnit = xInches;
  f.YInchesPerUnit = yInches;
  f.XDivisions = nx;
  f.YDivisions = ny;
  f.XStep = 1.0f;
  f.YStep = 1.0f;
  return f;
}

// Whether the text at k is a raised decade's "10": its exponent follows it, to its right and higher.
bool raisedDecadeAt(const std::vector<testing_support::PlacedText>& placed, std::size_t k) {
  if (placed[k].text != "10" || k + 1 >= placed.size()) return false;
  return placed[k + 1].at.x > placed[k].at.x && placed[k + 1].at.y > placed[k].at.y;
}

float length(const PageLine& l) { return std::hypot(l.to.x - l.from.x, l.to.y - l.from.y); }
bool horizontal(const PageLine& l) { return std::fabs(l.from.y - l.to.y) < kTolerance; }
bool vertical(const PageLine& l) { return std::fabs(l.from.x - l.to.x) < kTolerance; }

class Axes : public PlotterTest {
 protected:
  // Lines longer than an inch (frame lines) in one direction.
  int frameLines(bool (*direction)(const PageLine&)) const {
    int count = 0;
    for (const PageLine& l : lines()) count += direction(l) && length(l) > 1.0f ? 1 : 0;
    return count;
  }
  // The first inner tick hanging from the top edge of a frame at (1, 1) of height ly.
  float innerTickLength(float ly) const {
    for (const PageLine& l : lines()) {
      if (vertical(l) && std::fabs(l.from.y - (1.0f + ly)) < kTolerance && length(l) < 1.0f) return length(l);
    }
    return 0.0f;
  }
};

TEST_F(Axes, AFrameWithoutLengthDrawsNothingAndKeepsItsLabelExtents) {
  struct Row {
    const char* name;
    PlotFrame frame;
  };
  const Row rows[] = {
      {"no x divisions", frameOf(1, 0, 1, 4)},
      {"no y divisions", frameOf(1, 4, 1, 0)},
      {"no inches per division", frameOf(0, 4, 1, 4)},
      {"inches per division that are no number", frameOf(1, 4, std::numeric_limits<float>::quiet_NaN(), 4)},
      {"more divisions than can be drawn", frameOf(0.001f, kMostAxisDivisions + 1, 1, 4)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotFrame f = row.frame;
    f.AnnotateBottom = f.AnnotateLeft = kTrue;
    f.LeftLabelExtent = 7.0f;
    f.RightLabelExtent = 8.0f;
    f.BottomLabelExtent = 9.0f;
    devices.clear();
    DrawAxes(f);
    EXPECT_THAT(devices.screen.commands, IsEmpty());
    EXPECT_EQ(f.LeftLabelExtent, 7.0f);
    EXPECT_EQ(f.RightLabelExtent, 8.0f);
    EXPECT_EQ(f.BottomLabelExtent, 9.0f);
  }
}

TEST_F(Axes, FramesOver12By7InchesGetDoubledFrameLinesUnlessTheyAskForSingleOnes) {
  struct Row {
    const char* name;
    PlotFrame frame;
    bool single;
    int horizontalLines;
    int verticalLines;
  };
  PlotFrame wide = frameOf(1.3f, 10, 1, 6);  // 13 x 6 in from x = -1.5: the sides lie off the page
  wide.XOrigin = -1.5f;
  PlotFrame tall = frameOf(1, 5, 0.75f, 10);  // 5 x 7.5 in
  tall.YOrigin = 0.25f;
  const Row rows[] = {
      {"13 x 6 inches", wide, false, 4, 0},
      {"13 x 6 inches with a single outline asked for", wide, true, 2, 0},
      {"5 x 7.5 inches", tall, false, 4, 4},
      {"5 x 7.5 inches with a single outline asked for", tall, true, 2, 2},
      {"5 x 7 inches", frameOf(1, 5, 0.7f, 10), false, 2, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotFrame f = row.frame;
    f.SingleOutline = toLogical(row.single);
    devices.clear();
    DrawAxes(f);
    EXPECT_EQ(frameLines(horizontal), row.horizontalLines);
    EXPECT_EQ(frameLines(vertical), row.verticalLines);
  }
}

TEST_F(Axes, TheTickLengthFollowsTheAreaTheDivisionsAndTheLimit) {
  struct Row {
    const char* name;
    PlotFrame frame;
    float tick;
  };
  PlotFrame limited = frameOf(1, 5, 1, 6);
  limited.LimitTicks = kTrue;
  limited.TickLengthLimit = 0.15f;
  PlotFrame annotated = frameOf(0.55f, 9, 1, 6);
  annotated.AnnotateBottom = kTrue;
  const Row rows[] = {
      {"0.035 sqrt(area) on a 5 x 6 inch frame", frameOf(1, 5, 1, 6), 0.035f * std::sqrt(30.0f)},
      {"a fifth of a y division", frameOf(1, 5, 0.5f, 12), 0.1f},
      {"a fifth of a y division below 0.1 becomes 0.12", frameOf(1, 5, 0.45f, 13), 0.12f},
      {"the fixed limit", limited, 0.15f},
      {"an annotated x axis: a fifth of an x division", annotated, 0.11f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotFrame f = row.frame;
    devices.clear();
    DrawAxes(f);
    EXPECT_NEAR(innerTickLength(static_cast<float>(f.YDivisions) * f.YInchesPerUnit), row.tick, kTolerance);
  }
}

TEST_F(Axes, TheLabelsOfEachKindOfXAxis) {
  struct Row {
    const char* name;
    float inches;
    int divisions;
    float start;
    float step;
    int decadeOrMinor;
    std::vector<std::string> labels;
  };
  const Row rows[] = {
      {"decades 10^-5 to 10^2: raised exponents, then plain numbers", 1.0f, 7, 0.0f, 0.0f, -5,
       {"10", "-5", "10", "-4", "0.001", "0.01", "0.1", "1", "10", "100"}},
      {"0 to 0.004: thousandths with m", 1.0f, 4, 0.0f, 0.001f, 5, {"0", "1m", "2m", "3m", "4m"}},
      {"0 to 0.01: the whole axis in thousandths, its last label too", 1.0f, 5, 0.0f, 0.002f, 5, {"0", "2m", "4m", "6m", "8m", "10m"}},
      {"0 to 0.02: none in thousandths", 1.0f, 4, 0.0f, 0.005f, 5, {"0", "0.005", "0.01", "0.015", "0.02"}},
      {"0 to 20 in 10 divisions of 0.5 inch: every label fits", 0.5f, 10, 0.0f, 2.0f, 5,
       {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}},
      {"0 to 20 in 10 divisions of 0.2 inch: every other label", 0.2f, 10, 0.0f, 2.0f, 5,
       {"0", "4", "8", "12", "16", "20"}},
      {"a start beside a small step gets a decimal more", 1.5f, 2, 1000.0f, 0.5f, 5, {"1000", "1000.5", "1001"}},
      {"without subdivisions the axis is geometric", 1.0f, 3, 1.0f, 10.0f, 0, {"1", "10", "100", "1000"}},
      {"more than nine geometric divisions: odd positions only", 0.8f, 10, 1.0f, 2.0f, 0,
       {"1", "4", "16", "64", "256", "1024"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotFrame f = frameOf(row.inches, row.divisions, 1, 3);
    f.XStart = row.start;
    f.XStep = row.step;
    f.XDecadeOrMinor = row.decadeOrMinor;
    f.AnnotateBottom = kTrue;
    devices.clear();
    DrawAxes(f);
    EXPECT_THAT(textStrings(), ElementsAreArray(row.labels));
  }
}

// Raised decades of an x axis by the drawn positions: below the frame the exponent (height h) stands
// with its foot 2h below the reference half a tick below the axis, at its tick, 3.1h right of it at
// the first position and 0.6h left of it at the last; its "10" (1.5h) 2h left of it and 2.1h lower.
// Above the frame the "10" stands on the reference and the exponent 2.1h higher. The plain numbers
// below the frame are centred h + 2.6h below the reference when the axis has a raised decade
// (below 10^-3 or above 10^3, the highest being the lowest + the count), h + 1.2h below it otherwise.
TEST_F(Axes, RaisedDecadesOfAnXAxisStandWhereTheirOffsetsPutThem) {
  struct Row {
    const char* name;
    bool below;
    int lowestDecade, decades;
    std::vector<std::string> exponents;
  };
  const Row rows[] = {
      {"below, 10^2 to 10^4: only the highest decade raised", true, 2, 2, {"4"}},
      {"below, 10^-5 to 10^-1", true, -5, 4, {"-5", "-4"}},
      {"below, 0.01 to 1000: none raised", true, -2, 5, {}},
      {"above, 10^1 to 10^5", false, 1, 4, {"4", "5"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotFrame f = frameOf(1, row.decades, 1, 3);
    f.XStep = 0.0f;
    f.XDecadeOrMinor = row.lowestDecade;
    f.AnnotateBottom = toLogical(row.below);
    f.AnnotateTop = toLogical(!row.below);
    devices.clear();
    DrawAxes(f);
    const float t = std::fmin(0.035f * std::sqrt(3.0f * static_cast<float>(row.decades)), 0.2f);
    const float h = t < 0.1f ? 0.12f : t;
    const float axis = row.below ? 1.0f : 4.0f;
    const float reference = row.below ? axis - h / 2.0f : axis + h / 2.0f;
    const bool raisedOnAxis = row.lowestDecade < -3 || row.lowestDecade + row.decades > 3;
    // Texts stand centred on their points: a left-justified text of height H from (x, y) at
    // (x, y + H/2).
    const std::vector<testing_support::PlacedText> placed = texts();
    std::vector<std::string> exponents;
    for (std::size_t k = 0; k < placed.size(); ++k) {
      const testing_support::PlacedText& label = placed[k];
      if (!raisedDecadeAt(placed, k)) {
        if (row.below) {
          const float plainLine = reference - h - (raisedOnAxis ? 2.6f : 1.2f) * h;
          EXPECT_NEAR(label.at.y, plainLine, kTolerance) << label.text << " on the plain labels' line";
        }
        continue;
      }
      const testing_support::PlacedText& exponent = placed[k + 1];
      exponents.push_back(exponent.text);
      const float exponentFoot = exponent.at.y - 0.5f * h;
      const float baseFoot = label.at.y - 0.75f * h;
      const int position = std::stoi(exponent.text) - row.lowestDecade;
      const float tickX = 1.0f + static_cast<float>(position);
      const float shift = position == 0 ? 3.1f * h : (position == row.decades ? -0.6f * h : 0.0f);
      EXPECT_NEAR(exponent.at.x, tickX + shift, kTextTolerance) << exponent.text << ": the exponent's x";
      EXPECT_NEAR(label.at.x, exponent.at.x - 2.0f * h, kTextTolerance) << exponent.text << ": 10 2h left of it";
      EXPECT_NEAR(baseFoot, exponentFoot - 2.1f * h, kTolerance) << exponent.text << ": 10 2.1h below it";
      if (row.below) {
        EXPECT_NEAR(exponentFoot, reference - 2.0f * h, kTolerance) << exponent.text << ": the exponent's y";
        EXPECT_LE(f.BottomLabelExtent, baseFoot - axis + kTolerance) << "the extent reaches the 10";
      } else {
        EXPECT_NEAR(baseFoot, reference, kTolerance) << exponent.text << ": the 10 on the reference, clear of the ticks";
      }
      ++k;
    }
    EXPECT_THAT(exponents, ElementsAreArray(row.exponents));
  }
}

// Raised decades of a y axis by the drawn positions: left of the frame the exponent (height 0.75h)
// starts h left of the tick's end, a further 0.25h left when it has two characters (e >= 10 or
// e < 0); right of the frame it starts 1.5h beyond the tick. Its "10" (height h) starts 0.9h left of
// it and stands 1.1h lower. The extent reaches the 10 on the left, the exponent on the right.
TEST_F(Axes, RaisedDecadesOfAYAxisStandWhereTheirOffsetsPutThem) {
  struct Row {
    const char* name;
    bool left;
    int lowestDecade;
    std::vector<std::string> exponents;
  };
  const Row rows[] = {
      {"left, 10^4 to 10^7", true, 4, {"4", "5", "6", "7"}},
      {"left, 10^-7 to 10^-4", true, -7, {"-7", "-6", "-5", "-4"}},
      {"left, 10^9 to 10^12", true, 9, {"9", "10", "11", "12"}},
      {"right, 10^4 to 10^7", false, 4, {"4", "5", "6", "7"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const float h = 0.035f * std::sqrt(9.0f);  // the tick of a 3 x 3 inch frame, the text height
    PlotFrame f = frameOf(1, 3, 1, 3);
    f.XStep = f.YStep = 0.0f;
    f.YDecadeOrMinor = row.lowestDecade;
    f.AnnotateLeft = toLogical(row.left);
    f.AnnotateRight = toLogical(!row.left);
    devices.clear();
    DrawAxes(f);
    const std::vector<testing_support::PlacedText> placed = texts();
    std::vector<std::string> exponents;
    float leftmost = std::numeric_limits<float>::infinity();
    float rightmost = -std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k + 1 < placed.size(); ++k) {
      if (!raisedDecadeAt(placed, k)) continue;
      const testing_support::PlacedText& base = placed[k];
      const testing_support::PlacedText& exponent = placed[k + 1];
      exponents.push_back(exponent.text);
      const int e = std::stoi(exponent.text);
      const float wide = (e >= 10 || e < 0) ? 0.25f * h : 0.0f;
      const float expected = row.left ? 1.0f - h - h - wide : 4.0f + h + 1.5f * h;
      EXPECT_NEAR(exponent.at.x, expected, kTextTolerance) << exponent.text << ": the exponent's x";
      EXPECT_NEAR(base.at.x, exponent.at.x - 0.9f * h, kTextTolerance) << exponent.text << ": 10 0.9h left of it";
      EXPECT_NEAR(exponent.at.y - 0.375f * h, base.at.y - 0.5f * h + 1.1f * h, kTolerance)
          << exponent.text << ": 10 1.1h below it";
      leftmost = std::min(leftmost, base.at.x);
      rightmost = std::max(rightmost, exponent.at.x + PlotTextWidth(0.75f * h, exponent.text, 0.0f,
                                                                    static_cast<int>(exponent.text.size())));
      ++k;
    }
    EXPECT_THAT(exponents, ElementsAreArray(row.exponents));
    if (row.left) {
      EXPECT_NEAR(f.LeftLabelExtent, leftmost - 1.0f, kTextTolerance) << "the extent reaches the leftmost 10";
    } else {
      EXPECT_GE(f.RightLabelExtent, rightmost - 1.0f - kTextTolerance) << "the extent reaches the exponents";
    }
  }
}

// Labels above the frame (a colour bar's scale): every kind stands clear of the top edge and
// within the height TopLabelsHeight says they reach, so a title above them stays clear.
TEST_F(Axes, LabelsAboveTheFrameStayClearOfItAndWithinTheHeightTheyReach) {
  struct Row {
    const char* name;
    int divisions;
    float step;
    int decadeOrMinor;
    float exponentHeight;  // of h: the smallest label's height
  };
  const Row rows[] = {
      {"raised decades 10^4 to 10^7", 3, 0.0f, 4, 1.0f},
      {"plain decades 0.01 to 100", 4, 0.0f, -2, 1.3f},
      {"decades 10^-5 to 10^2", 7, 0.0f, -5, 1.0f},
      {"numbers 0 to 3", 3, 1.0f, 5, 1.5f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotFrame f = frameOf(1, row.divisions, 1, 3);
    f.XStep = row.step;
    f.XDecadeOrMinor = row.decadeOrMinor;
    f.AnnotateTop = kTrue;
    devices.clear();
    DrawAxes(f);
    const float t = std::fmin(0.035f * std::sqrt(3.0f * static_cast<float>(row.divisions)), 0.2f);
    const float h = t < 0.1f ? 0.12f : t;
    const float top = 1.0f + 3.0f;
    const float reach = TopLabelsHeight(f);
    const std::vector<testing_support::PlacedText> placed = texts();
    ASSERT_FALSE(placed.empty());
    float highest = -1.0f;
    for (const testing_support::PlacedText& label : placed) {
      // Text stands centred on its point; no label is taller than 1.5h.
      EXPECT_GT(label.at.y - 0.75f * h, top + 0.1f * h) << label.text << " clear of the top edge and its ticks";
      highest = std::fmax(highest, label.at.y - top);
    }
    EXPECT_GE(reach, highest + 0.5f * row.exponentHeight * h - kTolerance) << "the highest label within the reach";
    EXPECT_LE(reach, highest + 0.8f * h) << "and not far beyond it";
  }
  PlotFrame bottomOnly = frameOf(1, 3, 1, 3);
  bottomOnly.AnnotateBottom = kTrue;
  EXPECT_EQ(TopLabelsHeight(bottomOnly), 0.0f);
}

// Decades too narrow for their labels: every label drawn keeps clear of the one before it, the
// first decade keeps its label and a wide axis of the same decades labels every one.
TEST_F(Axes, NarrowDecadesLeaveOutTheLabelsThatWouldRunIntoTheirNeighbours) {
  struct Row {
    const char* name;
    float inchesPerDecade;
    bool everyDecade;
  };
  const Row rows[] = {{"a fifth of an inch a decade", 0.2f, false}, {"an inch a decade", 1.0f, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotFrame f = frameOf(row.inchesPerDecade, 8, 1, 3);
    f.XStep = 0.0f;
    f.XDecadeOrMinor = -3;  // 0.001 to 10^5
    f.AnnotateBottom = kTrue;
    devices.clear();
    DrawAxes(f);
    const float h = std::fmin(0.035f * std::sqrt(8.0f * row.inchesPerDecade * 3.0f), 0.2f * row.inchesPerDecade);
    const float t = h < 0.1f ? 0.12f : h;
    // Each label's left and right ends; a raised decade is its base and its exponent.
    std::vector<std::pair<float, float>> spans;
    const std::vector<testing_support::PlacedText> placed = texts();
    for (std::size_t k = 0; k < placed.size(); ++k) {
      const testing_support::PlacedText& label = placed[k];
      if (raisedDecadeAt(placed, k)) {
        const float end = placed[k + 1].at.x + PlotTextWidth(t, placed[k + 1].text, 0.0f,
                                                               static_cast<int>(placed[k + 1].text.size()));
        spans.emplace_back(label.at.x, end);
        ++k;
      } else {
        const auto n = static_cast<int>(label.text.size());
        spans.emplace_back(label.at.x, label.at.x + PlotTextWidth(1.3f * t, label.text, 0.0f, n));
      }
    }
    ASSERT_FALSE(spans.empty());
    EXPECT_EQ(placed.front().text, "0.001");
    for (std::size_t k = 1; k < spans.size(); ++k) EXPECT_LT(spans[k - 1].second, spans[k].first) << k;
    EXPECT_EQ(spans.size() == 9u, row.everyDecade) << spans.size() << " labels";
  }
}

// A panel drawn beside others keeps its x labels in a room off the edges it shares (the model
// pane's resistivity and IP panels): every label of a linear, a plain-decade and a raised-decade
// axis stands within the room as the screen draws it (its text floor widens them at 50 pixels to
// the inch), the end labels moved in and every other where it stands without a room.
TEST_F(Axes, XLabelsStayWithinTheRoomGiven) {
  struct Row {
    const char* name;
    float step;
    int decadeOrMinor;
  };
  const Row rows[] = {{"linear, 0 to 3", 1.0f, 5}, {"plain decades, 1 to 1000", 0.0f, 0}, {"raised decades, 10^4 to 10^7", 0.0f, 4}};
  constexpr float kEdgeGap = 0.05f;  // in
  constexpr float kDecade = 0.6f;    // in
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotFrame f = frameOf(kDecade, 3, 1, 3);
    f.XStep = row.step;
    f.XDecadeOrMinor = row.decadeOrMinor;
    f.AnnotateBottom = kTrue;
    // Each label's page x from its start to its end as the screen placed it (a raised decade from
    // its "10" to the end of its exponent, which stands higher).
    const auto spans = [&](XLabelRoom room) {
      devices.clear();
      DrawAxes(f, room);
      std::vector<std::pair<float, float>> found;
      float lastY = 0.0f;
      for (const RecordedCommand& c : devices.screen.withOpcode(kOpText)) {
        const testing_support::PagePoint start = page(c.params.x[0], c.params.y[0]);
        const float end = page(c.params.x[2], c.params.y[2]).x;
        if (!found.empty() && start.y > lastY + kTextTolerance) {
          found.back().second = end;  // the exponent of the "10" before it
        } else {
          found.emplace_back(start.x, end);
        }
        lastY = start.y;
      }
      return found;
    };
    const std::vector<std::pair<float, float>> free = spans({});
    const float left = f.XOrigin + kEdgeGap;
    const float right = f.XOrigin + 3.0f * kDecade - kEdgeGap;
    const std::vector<std::pair<float, float>> kept = spans({kEdgeGap, 3.0f * kDecade - kEdgeGap});
    ASSERT_EQ(kept.size(), free.size());
    ASSERT_FALSE(kept.empty());
    bool moved = false;
    for (std::size_t k = 0; k < kept.size(); ++k) {
      EXPECT_GE(kept[k].first, left - kTextTolerance) << k;
      EXPECT_LE(kept[k].second, right + kTextTolerance) << k;
      if (free[k].first >= left && free[k].second <= right) {
        EXPECT_NEAR(kept[k].first, free[k].first, kTextTolerance) << k << ": within the room, it stays";
      } else {
        moved = true;
      }
    }
    EXPECT_TRUE(moved) << "an end label reached past the room";
  }
}

TEST_F(Axes, SubdividedAxesGetTheirMinorTicksAtHalfLength) {
  PlotFrame f = frameOf(0.5f, 10, 1, 3);
  f.XStep = 2.0f;
  f.XDecadeOrMinor = 5;
  f.AnnotateBottom = kTrue;
  DrawAxes(f);
  const float tick = 0.1f;  // 0.035 sqrt(15) held to a fifth of an x division
  int halfTicks = 0;
  for (const PageLine& l : lines()) halfTicks += vertical(l) && std::fabs(length(l) - tick / 2.0f) < kTolerance ? 1 : 0;
  EXPECT_EQ(halfTicks, 10 * 5);
}

TEST_F(Axes, TheLabelExtentsReachTheLabelsAndTheBaselineOfTheXLabels) {
  PlotFrame f = frameOf(1, 5, 1, 6);
  f.AnnotateBottom = f.AnnotateLeft = kTrue;
  f.YStart = 100.0f;
  f.YStep = 100.0f;
  f.YDecadeOrMinor = 5;
  DrawAxes(f);
  const float t = 0.035f * std::sqrt(30.0f);
  EXPECT_NEAR(f.BottomLabelExtent, -t - 2.7f * t, kTolerance) << "below the ticks by 2.7 text heights";
  EXPECT_FLOAT_EQ(f.RightLabelExtent, 5.0f) << "the right side";
  float widest = 0.0f;
  for (const char* label : {"100", "200", "300", "400", "500", "600", "700"}) {
    widest = std::fmax(widest, PlotTextWidth(1.5f * t, label, 0, 3));
  }
  EXPECT_NEAR(f.LeftLabelExtent, -t - 0.1f * t - widest, kTolerance) << "the left end of the widest y label";
}

TEST_F(Axes, ANegativeYCountPutsTheYLabelsOnBothSidesOnceAndIsMadePositive) {
  const auto innerRightTicks = [this](float right) {
    int count = 0;
    for (const PageLine& l : lines()) {
      const float low = std::fmin(l.from.x, l.to.x);
      const float high = std::fmax(l.from.x, l.to.x);
      const bool fromTheRightSide = std::fabs(high - right) < kTolerance && low < right - kTolerance;
      count += horizontal(l) && length(l) < 1.0f && fromTheRightSide ? 1 : 0;
    }
    return count;
  };
  PlotFrame f = frameOf(1, 5, 1, -3);
  f.YDecadeOrMinor = 1;
  f.AnnotateLeft = kTrue;
  DrawAxes(f);
  EXPECT_EQ(f.YDivisions, 3);
  EXPECT_THAT(textStrings(), ElementsAre("0", "1", "2", "3", "0", "1", "2", "3"));
  EXPECT_EQ(innerRightTicks(6.0f), 0) << "the right side's inner ticks are left out";

  devices.clear();
  DrawAxes(f);
  EXPECT_THAT(textStrings(), ElementsAre("0", "1", "2", "3")) << "the switch acted once";
  EXPECT_EQ(innerRightTicks(6.0f), 2);
}

TEST_F(Axes, ANegativeXCountLeavesOutTheHorizontalFrameLines) {
  PlotFrame f = frameOf(1, -5, 1, 3);
  DrawAxes(f);
  EXPECT_EQ(f.XDivisions, 5);
  EXPECT_EQ(frameLines(horizontal), 0);
  EXPECT_EQ(frameLines(vertical), 2);
}

TEST(NumberDecimals, WholeNumbersNoneOthersByTheirSize) {
  struct Row {
    float value;
    int decimals;
  };
  const Row rows[] = {{3.0f, -1}, {150.5f, 0}, {12.5f, 1}, {1.5f, 2}, {0.5f, 3}, {0.0f, -1}, {-12.5f, 1}, {-200.0f, -1}};
  for (const Row& row : rows) EXPECT_EQ(NumberDecimals(row.value), row.decimals) << row.value;
}

}  // namespace
}  // namespace orva
