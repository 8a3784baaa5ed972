// The frames of presentation plots (2-D axes, polar circle, oblique box, 3-D base and walls) and
// the axis titles: their place, turn and character size, and the text settings given back.

#include "tests/toolkit/graphics/presentation_fixture.h"
#include "toolkit/graphics/presentation_axes.h"
#include "toolkit/graphics/presentation_options.h"
#include "toolkit/graphics/surface_plot.h"
#include "toolkit/graphics/text_fonts.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing_support::DataPoint;
using testing_support::DeviceSide;
using testing_support::InstalledDevices;
using testing_support::PresentationTest;
using testing_support::RecordingDevice;

// What the text settings were when a text request arrived.
struct TextSeen {
  float charWidth, charHeight, angle;
  int stacked, justify;
  float startX, startY, endX, endY;  // device units
};

// A screen that draws device text in the cell it is asked for and notes the text settings of each
// text request.
class TextScreen : public RecordingDevice {
 public:
  using RecordingDevice::RecordingDevice;
  // The cell counts are set before the base class sees the request, so text drawn after a font
  // request finds the size it asked for. If surfaceMaxX is about surfaceWidth, a charWidth of 0.02
  // gives about 50 cells across.
  void execute(int opcode) override {
    GraphicsState& s = graphicsState();
    if (opcode == kOpFont) {
      s.cellsAcross = static_cast<float>(s.surfaceWidth) / (s.charWidth * s.surfaceMaxX);
      s.cellsDown = static_cast<float>(s.surfaceHeight) / (s.charHeight * s.surfaceMaxY);
    }
    const DeviceParams& p = deviceParams();
    if (opcode == kOpText) {
      // The settings are copied when the request arrives because the title routines put the sizes,
      // the angle and the justification back before they return; reading state() afterwards would
      // show the restored values. Points 0 and 2 of the parameters are kept as the start and the
      // end of the text.
      texts.push_back({s.charWidth, s.charHeight, s.textAngle, s.stacked, s.justifyHorizontal, p.x[0], p.y[0], p.x[2], p.y[2]});
    }
    RecordingDevice::execute(opcode);
  }
  // Both records are emptied together, so that indexes into texts start again at 0 along with the
  // recorded commands.
  void clear() {
    RecordingDevice::clear();
    texts.clear();
  }
  std::vector<TextSeen> texts;
};

// Common ground for the frame tests: a 3 x 3 grid plot over x 2..6 and y -1..3, its frame at
// 0.1..0.9 across and 0.2..0.8 up the area, with characters 0.02 wide and 0.1 high. The expected
// positions below are worked out from these numbers.
class Axes : public PresentationTest {
 protected:
  // The base set-up has to run first: it puts the margins at 0..1, which would overwrite the
  // narrower frame set here.
  void SetUp() override {
    PresentationTest::SetUp();
    const int counts[] = {3, 3};
    IPgPlotSetup(8, 1, counts);
    IPgArea(2, -1, 6, 3);
    IPgPlotMargins(0.1F, 0.2F, 0.9F, 0.8F);
    YYTextSize(0.02F, 0.1F);
    text.clear();
  }
  // The lines drawn, in device units.
  std::vector<std::array<float, 4>> lines() const {
    // Built afresh from the recorded commands at each call, so it holds what was drawn since the
    // last clear. Polylines are not included.
    std::vector<std::array<float, 4>> found;
    for (const auto& c : text.screen.withOpcode(kOpLine)) found.push_back({c.params.x[0], c.params.y[0], c.params.x[1], c.params.y[1]});
    return found;
  }

  InstalledDevices<TextScreen, RecordingDevice> text;
};

TEST_F(Axes, TwoDimensionalAxesCrossAtThePointOrAtTheRangesFirstEnds) {
  IPgDrawAxes();
  // x = 0 lies outside 2..6: the vertical axis at x1 = 2; y = 0 inside -1..3.
  const float left = 0.1F * (kWidth - 0.01F), right = 0.9F * (kWidth - 0.01F);
  // The 0.01 matches the user units of the fixture, which end at kWidth - 0.01 and kHeight - 0.01.
  // On the 400 x 300 window the frame runs from 39.999 to 359.991 across and from 59.998 to
  // 239.992 up.
  const float bottom = 0.2F * (kHeight - 0.01F), top = 0.8F * (kHeight - 0.01F);
  // y = 0 lies a quarter of the way up -1..3, since (0 + 1) / 4 = 0.25; that is about 104.997 on
  // the device.
  const float zeroY = bottom + 0.25F * (top - bottom);
  ASSERT_THAT(lines(), SizeIs(2));
  EXPECT_THAT(lines()[0], ElementsAre(testing::FloatNear(left, 1e-3F), testing::FloatNear(bottom, 1e-3F),
                                      testing::FloatNear(left, 1e-3F), testing::FloatNear(top, 1e-3F)));
  EXPECT_THAT(lines()[1], ElementsAre(testing::FloatNear(left, 1e-3F), testing::FloatNear(zeroY, 1e-3F),
                                      testing::FloatNear(right, 1e-3F), testing::FloatNear(zeroY, 1e-3F)));
  // Without this, lines()[0] would still be the vertical axis of the first call.
  text.clear();
  IPgDrawAxes(4, 2);
  // The crossing point x = 4 is the middle of 2..6, so the vertical axis stands midway between the
  // frame's sides.
  EXPECT_NEAR(lines()[0][0], (left + right) / 2, 1e-3F);
}

TEST_F(Axes, APolarFrameIsRoundOnTheScreen) {
  const int counts[] = {3, 3};
  // Option 64 asks for the polar frame. The plot frame is about 320 x 180 pixels, so a circle
  // merely stretched to fill it would have unequal diameters and fail below.
  IPgPlotSetup(8, 1, counts, 64);
  IPgDrawAxes();
  ASSERT_THAT(lines(), SizeIs(2));
  const auto across = lines()[0];
  const auto up = lines()[1];
  EXPECT_NEAR(across[2] - across[0], up[3] - up[1], 0.01F) << "diameters of one length on the device";
  const auto ellipses = text.screen.withOpcode(kOpEllipseOutline);
  ASSERT_THAT(ellipses, SizeIs(1));
  // Point 1 of the ellipse request carries its two radii; equal radii make a circle, and twice the
  // radius must agree with the diameter drawn as a line, to within a pixel.
  EXPECT_NEAR(ellipses[0].params.x[1], ellipses[0].params.y[1], 0.01F);
  EXPECT_NEAR(2 * ellipses[0].params.x[1], across[2] - across[0], 1.0F);
}

TEST_F(Axes, ThreeDimensionalFrames) {
  const int points[] = {4};
  IPgPlotSetup(1, 1, points, 1);  // a 3-D chart: the oblique box
  IPgDrawAxes();
  EXPECT_THAT(lines(), SizeIs(9));
  text.clear();
  const int counts[] = {3, 4};
  // Type 8 with option 1 is drawn as a base with walls, unlike the chart of type 1 above, which
  // gets the oblique box. The added 4 together with the last argument switches the walls on.
  IPgPlotSetup(8, 2, counts, 1 + 4, 1);  // a 3-D grid plot with walls
  IPgUnitsZ(0, 1);
  IPgDrawAxes();
  EXPECT_THAT(text.screen.withOpcode(kOpPolygonSolid), SizeIs(3)) << "base and two walls";
  ASSERT_THAT(text.screen.withOpcode(kOpPolyline), SizeIs(1));
  // Four corners plus the first one repeated to close the outline.
  EXPECT_THAT(text.screen.withOpcode(kOpPolyline)[0].vertexX, SizeIs(5)) << "the closed base";
  EXPECT_THAT(lines(), SizeIs(5)) << "three vertical edges and two top edges";
}

TEST_F(Axes, StackedTitlesShrinkToTheFrameAndTurnOnRequest) {
  IPgAxisTitleY("Northing (m)");  // 12 characters in a frame 0.6 high
  ASSERT_THAT(text.screen.texts, SizeIs(1));
  // This reference points into a vector that grows with each title, so it must not be used after
  // the next title is drawn.
  const TextSeen& stacked = text.screen.texts[0];
  EXPECT_EQ(stacked.stacked, 1);
  // 0.6 / 12 = 0.05, half the 0.1 asked for; the same factor takes the width from 0.02 to 0.01.
  EXPECT_FLOAT_EQ(stacked.charHeight, 0.05F);
  EXPECT_FLOAT_EQ(stacked.charWidth, 0.01F) << "the width shrinks alike";
  EXPECT_FLOAT_EQ(state().charHeight, 0.1F) << "sizes given back";
  EXPECT_EQ(state().stacked, 0);
  EXPECT_EQ(state().justifyHorizontal, 1);
  // The option letters choose the turn: "r" gives 270 degrees and "9" gives 90, neither of them
  // stacked, and the added "T" justifies the title to its end. The three land at indexes 1 to 3,
  // behind the stacked title.
  IPgAxisTitleY("Northing", "r");
  IPgAxisTitleY("Northing", "9");
  IPgAxisTitleY("Northing", "9T");
  ASSERT_THAT(text.screen.texts, SizeIs(4));
  EXPECT_FLOAT_EQ(text.screen.texts[1].angle, 270);
  EXPECT_EQ(text.screen.texts[1].stacked, 0);
  EXPECT_FLOAT_EQ(text.screen.texts[2].angle, 90);
  EXPECT_EQ(text.screen.texts[3].justify, 2);
  EXPECT_NEAR(text.screen.texts[3].endY, 0.8F * (kHeight - 0.01F), 0.5F) << "a 90-degree title ending at the top";
  EXPECT_FLOAT_EQ(state().textAngle, 0);
}

TEST_F(Axes, HorizontalTitlesKeepASizeThatFits) {
  YYTextSize(0.02F, 0.03F);
  IPgAxisTitleX("Easting");
  ASSERT_THAT(text.screen.texts, SizeIs(1));
  // Seven characters of 0.02 take 0.14 of a frame 0.8 wide, so nothing shrinks.
  EXPECT_FLOAT_EQ(text.screen.texts[0].charWidth, 0.02F);
  EXPECT_EQ(text.screen.texts[0].justify, 1);
  const float frameBottom = 0.2F * (kHeight - 0.01F);
  EXPECT_LT(text.screen.texts[0].startY, frameBottom) << "below the frame";
  // 68 characters of 0.02 would need 1.36, more than the 0.8 available; "L" sets the justification
  // to 0.
  IPgAxisTitleX("A title far too long to fit in the frame at this size, so it shrinks", "L");
  EXPECT_LT(text.screen.texts[1].charWidth, 0.02F);
  EXPECT_EQ(text.screen.texts[1].justify, 0);
  // Neither a blank title nor a Z title on a 2-D plot sends a text request, so the count stays at
  // 2.
  IPgAxisTitleX("   ");
  IPgAxisTitleZ("Resistivity");  // no 3-D box
  EXPECT_THAT(text.screen.texts, SizeIs(2));
}

TEST_F(Axes, ThreeDimensionalTitlesRunAlongTheBaseFromTheRotationsCorner) {
  const int counts[] = {3, 4};
  IPgPlotSetup(8, 2, counts, 1 + 4, 1);
  IPgUnitsZ(0, 1);
  // One rotation from each quarter turn, paired with the base corner (numbered 1 to 4) that the
  // title's edge is chosen from.
  for (const auto& [rotation, corner] : {std::pair{0.0F, 1}, {100.0F, 4}, {200.0F, 3}, {300.0F, 2}}) {
    IPgRotation3D(rotation);
    std::array<float, 4> x{}, y{};
    int left = 0;
    float unused = 0;
    // Read after the rotation is set, because the corners move with it.
    YYSurfaceBaseCorners(x, y, left, unused);
    // The X title runs along the base edge between the corner's two neighbours' far sides: from
    // the lower neighbour to the opposite corner, or from the corner to the lower neighbour.
    const auto at = [](int c) { return static_cast<std::size_t>((c + 3) % 4); };
    // Corner numbers wrap within 1..4: for corner 1 the neighbours are 2 and 4 and the opposite
    // corner is 3; for corner 4 they are 1 and 3, with 2 opposite.
    const int next = corner % 4 + 1, before = (corner + 2) % 4 + 1, opposite = (corner + 1) % 4 + 1;
    // The neighbour with the smaller y; on a tie the one before the corner is taken.
    const int lo = y[at(next)] >= y[at(before)] ? before : next;
    // True for the odd corners 1 and 3, where the edge runs from the lower neighbour to the
    // opposite corner; for 2 and 4 it runs from the corner itself to the lower neighbour.
    const bool fromLow = 1 == 2 - corner % 2;
    const int from = fromLow ? lo : corner, to = fromLow ? opposite : lo;
    float dx = 0, dy = 0, ex = 0, ey = 0;
    YYUnitsToDevice(x[at(from)], y[at(from)], dx, dy);
    YYUnitsToDevice(x[at(to)], y[at(to)], ex, ey);
    text.clear();
    IPgAxisTitleX("Easting");
    ASSERT_THAT(text.screen.texts, SizeIs(1));
    const TextSeen& seen = text.screen.texts[0];
    // The cross product divided by both lengths is the sine of the angle between title and edge,
    // so 1e-3 allows about 0.06 degrees. A title running the opposite way along the edge would
    // pass too.
    const float cross = (seen.endX - seen.startX) * (ey - dy) - (seen.endY - seen.startY) * (ex - dx);
    const float lengths = std::hypot(seen.endX - seen.startX, seen.endY - seen.startY) * std::hypot(ex - dx, ey - dy);
    EXPECT_NEAR(cross / lengths, 0, 1e-3F) << "parallel to the edge at rotation " << rotation;
  }
  text.clear();
  IPgAxisTitleZ("Resistivity");
  EXPECT_THAT(text.screen.texts, SizeIs(1));
}

}  // namespace
}  // namespace orva
