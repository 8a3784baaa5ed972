// The user's plot labels: drawing, the hit test, deleting and adding.

#include "data/state_common.h"
#include "plots/labels/label_drawing.h"
#include "plots/labels/label_editing.h"
#include "plots/labels/label_hit_test.h"
#include "tests/util/penplot/plotter_fixture.h"
#include "toolkit/core/message_box.h"
#include "toolkit/graphics/text_output.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/plotted_text.h"
#include "util/plot_labels.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::PageLine;
using testing_support::PagePoint;
using testing_support::PlotterTest;

constexpr float kTolerance = 1e-4f;  // in
constexpr int kXorMode = 3;

// A linear frame at (1, 1), one inch per data unit on both axes (y downwards when yStep < 0).
PlotFrame unitFrame(float yStep = 1.0f) {
  PlotFrame f;
  f.XOrigin = 1.0f;
  f.YOrigin = 1.0f;
  f.XInchesPerUnit = 1.0f;
  f.YInchesPerUnit = 1.0f;
  f.XDivisions = 8;
  f.YDivisions = 6;
  f.XStep = 1.0f;
  f.YStep = yStep;
  // With y running down, the axis starts at 6 at the bottom, so data y 4 lies at page y 1 + (6 -
  // 4) = 3. With y running up, the same page point is data y 2.
  f.YStart = yStep < 0.0f ? 6.0f : 0.0f;
  SetPlotScales(f);
  return f;
}

struct LabelSpec {
  const char* text;
  float x, y;          // centre, data
  float width, height;  // data units
  int owner = kLabelOwnerMap;
  int pen = kNewLabelPen;
  float tipX = 0.0f, tipY = 0.0f;
  bool arrow = false;
};

// Appends a label and returns its number counted from 1, as testlab and DrawLabel use it, while
// the arrays count from 0: the first label goes to slot 0 and is number 1. IPARAM is not filled
// here, so a test that needs it sets it afterwards.
int addLabelOf(const LabelSpec& spec) {
  PlotLabels& labels = plotLabels();
  const auto k = static_cast<std::size_t>(labels.LabelCount++);
  labels.Texts[k] = spec.text;
  labels.XCLAB[k] = spec.x;
  labels.YCLAB[k] = spec.y;
  labels.WDLAB[k] = spec.width;
  labels.HILAB[k] = spec.height;
  // A label without an arrow keeps its tip on its centre; no separate flag is stored.
  labels.XARRO[k] = spec.arrow ? spec.tipX : spec.x;
  labels.YARRO[k] = spec.arrow ? spec.tipY : spec.y;
  labels.IWINDOW[k] = spec.owner;
  labels.Pens[k] = spec.pen;
  // Adding switches the display on, so a test of hidden labels has to clear the flag after this
  // call.
  stateCommon().LabelsShown = true;
  return labels.LabelCount;
}

// Window units of an absolute page point.
int windowX(float x) { return static_cast<int>(std::lround(x * 1000.0f)); }
// Window y runs down from 10000 at the page's lower edge with 1250 units to the inch: page y 3
// becomes 10000 - 3750 = 6250. One unit is thus 0.0008 inch here and 0.001 inch in x.
int windowY(float y) { return static_cast<int>(std::lround(10000.0f - y * 1250.0f)); }

class PlotLabelsTest : public PlotterTest {
 protected:
  void SetUp() override {
    PlotterTest::SetUp();
    plotLabels() = PlotLabels{};
    stateCommon().LabelsShown = false;
  }
  // The labels are emptied before the plotter is taken down, so that neither they nor the display
  // flag reach the next test.
  void TearDown() override {
    plotLabels() = PlotLabels{};
    stateCommon().LabelsShown = false;
    PlotterTest::TearDown();
  }
};

// What testlab reads and writes through its arguments. The distance goes in as the largest one
// accepted and comes out smaller only when something nearer is found.
struct Hit {
  int index = 0;
  float distance = kLabelHitTolerance;
  // The 7 is a filler: finding it again after the call shows that testlab did not touch the field.
  int tipHit = 7;
  int handle = 7;
  PlotFrame copy{};
};

// Takes the pointer in absolute page inches and rounds it to whole window units, which is why the
// tests compare distances with a tolerance of 2e-3. Each call starts from a fresh Hit, so an
// earlier result cannot narrow the next search.
Hit hitAt(float pageX, float pageY, const PlotFrame& frame, int owner = kLabelOwnerMap) {
  Hit hit;
  testlab(hit.index, hit.distance, windowX(pageX), windowY(pageY), frame, hit.copy, hit.tipHit, hit.handle, owner);
  return hit;
}

using LabelHitTest = PlotLabelsTest;

TEST_F(LabelHitTest, FindsNothingWithoutLabelsOrWhileLabelsAreNotShown) {
  const PlotFrame frame = unitFrame();
  Hit none = hitAt(4.0f, 3.0f, frame);
  EXPECT_EQ(none.index, 0);
  EXPECT_EQ(none.distance, kLabelHitTolerance);

  // The label's centre is at page (4, 3), exactly under the pointer, so only the cleared flag can
  // keep it from being found.
  addLabelOf({"LABEL", 3.0f, 2.0f, 3.0f, 0.5f});
  stateCommon().LabelsShown = false;
  none = hitAt(4.0f, 3.0f, frame);
  EXPECT_EQ(none.index, 0);
  EXPECT_EQ(none.distance, kLabelHitTolerance);
  EXPECT_EQ(none.handle, 7) << "nothing is written";
}

TEST_F(LabelHitTest, TheBoxTheSidesTheCornersAndTheTipAreFound) {
  // The label's box spans page x 2.5..5.5 and y 2.75..3.25 (absolute); its arrow tip is at (7, 5).
  struct Row {
    const char* name;
    float yStep;
    PagePoint pointer;
    // A corner gives 1 or -1 by its place on the page. The upper right one stays 1 in the frame
    // whose y runs down, although its data y is then the smaller one.
    int handle;
    // Reported apart from the handle: near the arrow tip the handle still says body, and this
    // field alone tells the two apart.
    int tipHit;
    // Inches to the part that was hit; for a corner (5.5, 3.25) and a pointer at (5.52, 3.27) it
    // is hypot(0.02, 0.02) = 0.0283.
    float distance;
  };
  const Row rows[] = {
      {"inside the box, its centre an inch away: the distance stays", 1.0f, {5.0f, 3.0f}, kLabelBodyHit, 0,
       kLabelHitTolerance},
      {"0.03 inch right of the right side's midpoint", 1.0f, {5.53f, 3.0f}, kLabelSideHit, 0, 0.03f},
      {"0.03 inch above the top side's midpoint", 1.0f, {4.0f, 3.28f}, kLabelEdgeHit, 0, 0.03f},
      {"beyond the upper right corner", 1.0f, {5.52f, 3.27f}, 1, 0, 0.0283f},
      {"beyond the upper left corner", 1.0f, {2.48f, 3.27f}, -1, 0, 0.0283f},
      {"beyond the upper right corner of a frame whose y runs down", -1.0f, {5.52f, 3.27f}, 1, 0, 0.0283f},
      {"near the arrow tip", 1.0f, {7.01f, 5.0f}, kLabelBodyHit, kArrowTipHit, 0.01f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    plotLabels() = PlotLabels{};
    const PlotFrame frame = unitFrame(row.yStep);
    const float y = row.yStep < 0.0f ? 4.0f : 2.0f;  // data y of page y 3
    // Both values put the tip at page y 5: 1 + 4 with y running up, 1 + (6 - 2) with y running
    // down.
    const float tipY = row.yStep < 0.0f ? 2.0f : 4.0f;
    // This label has the same box and comes first in the arrays, so getting number 2 back shows
    // that labels of another owner are skipped.
    addLabelOf({"OTHER OWNER", 3.0f, y, 3.0f, 0.5f, kLabelOwnerDataPlot});
    const int index = addLabelOf({"LABEL", 3.0f, y, 3.0f, 0.5f, kLabelOwnerMap, kNewLabelPen, 6.0f, tipY, true});
    const Hit hit = hitAt(row.pointer.x, row.pointer.y, frame);
    EXPECT_EQ(hit.index, index);
    EXPECT_EQ(hit.handle, row.handle);
    EXPECT_EQ(hit.tipHit, row.tipHit);
    EXPECT_NEAR(hit.distance, row.distance, 2e-3f) << "within a window unit";
    EXPECT_EQ(hit.copy.YStep, frame.YStep) << "the frame is copied";
  }
}

// The centres are at page x 4, 4.5 and 3, each box reaching 1.5 to either side. At 4.6 the pointer
// is in the first two boxes and 0.1 from the second centre, which is not close enough to displace
// the first. At 4.52 that centre is 0.02 away and wins. The third box's right side, at 4.5, is
// just as near then but does not take the hit over.
TEST_F(LabelHitTest, OfTwoBoxesUnderThePointerTheFirstWinsUnlessALaterCentreIsWithinTheDistance) {
  const PlotFrame frame = unitFrame();
  const int first = addLabelOf({"FIRST", 3.0f, 2.0f, 3.0f, 0.5f});
  const int second = addLabelOf({"SECOND", 3.5f, 2.0f, 3.0f, 0.5f});
  addLabelOf({"THIRD", 2.0f, 2.0f, 3.0f, 0.5f});
  EXPECT_EQ(hitAt(4.6f, 3.0f, frame).index, first);
  const Hit nearSecond = hitAt(4.52f, 3.0f, frame);
  EXPECT_EQ(nearSecond.index, second);
  EXPECT_NEAR(nearSecond.distance, 0.02f, 2e-3f);
}

TEST_F(LabelHitTest, ALabelWhoseCentreIsNoNumberIsReportedAndPassedOver) {
  const PlotFrame frame = unitFrame();
  addLabelOf({"BROKEN", std::numeric_limits<float>::quiet_NaN(), 2.0f, 3.0f, 0.5f});
  const int good = addLabelOf({"GOOD", 3.0f, 2.0f, 3.0f, 0.5f});
  // The script has to exist before the search, as it collects the message box that testlab raises.
  // The number in the text is the label's own, counted from 1.
  MessageBoxScript script;
  EXPECT_EQ(hitAt(4.0f, 3.0f, frame).index, good);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].text, "nan in testlab 1");
}

class LabelDrawing : public PlotLabelsTest {
 protected:
  // The label's text height and width as drawn: the box height, or the height that fits the box's
  // width when that is less.
  static float textHeight(const char* text, float halfWidth, float boxHeight) {
    const auto n = static_cast<int>(std::string(text).size());
    // Solves 0.5 * extent * h = box width for h and caps it at the box height. With an extent of 6
    // and a half width of 1.5 the fitting height would be 3 / 3 = 1, so a box 0.5 high decides.
    return std::fmin(2.0f * halfWidth / (0.5f * IGrTextExtent(text, 0, n)), boxHeight);
  }
  static float textWidth(const char* text, float h) {
    // The factor is 0.43 where the fitting uses 0.5, so a text whose height was set by the box
    // width covers 86 percent of that width.
    return IGrTextExtent(text, 0, static_cast<int>(std::string(text).size())) * 0.43f * h;
  }
  // Where the screen receives a text left-justified at absolute page x (and y 3) at height h.
  float textStartOf(float x, const char* text, float h) {
    // The probe text is drawn on the same recording screen, so the commands are put aside and
    // restored afterwards. Without that, a test could not go on to read the arrow after asking for
    // a text position.
    const auto saved = devices.screen.commands;
    devices.clear();
    PlotPen(0.0f, 0.0f, -kPenUp);
    PlotTextLeft(x, 3.0f - h / 2.0f, h, text, 0.0f, static_cast<int>(std::string(text).size()));
    const float at = texts().at(0).at.x;
    devices.screen.commands = saved;
    return at;
  }
  // The lines of some length (an exclusive-or pen-down move first draws to where the pen is).
  std::vector<PageLine> visibleLines() const {
    std::vector<PageLine> found;
    for (const PageLine& l : lines()) {
      if (std::hypot(l.to.x - l.from.x, l.to.y - l.from.y) > kTolerance) found.push_back(l);
    }
    return found;
  }
};

TEST_F(LabelDrawing, ALabelWithoutArrowIsAWhiteBoxWithItsTextCentred) {
  PlotFrame frame = unitFrame();
  // The tip lies within 1e-4 of the centre: no arrow.
  const int index = addLabelOf({"CENTRE", 3.0f, 2.0f, 3.0f, -0.5f, kLabelOwnerMap, kNewLabelPen, 3.00005f, 2.0f, true});
  DrawLabel(index, false, frame);
  EXPECT_EQ(plotLabels().HILAB[0], 0.5f) << "the height is made positive";
  // Neither a leader nor an outline is expected: the box shows only as a filled white area.
  EXPECT_THAT(lines(), IsEmpty());
  ASSERT_EQ(devices.screen.withOpcode(kOpParallelogramSolid).size(), 1u);
  EXPECT_EQ(devices.screen.withOpcode(kOpParallelogramSolid)[0].curIndex, kWhitePen);
  const auto drawn = texts();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "CENTRE");
  const float h = textHeight("CENTRE", 1.5f, 0.5f);
  // The box is centred on page x 4, so the text begins half its width to the left of that. The
  // probe turns this start into the position the screen records, which is what has to be compared.
  EXPECT_NEAR(drawn[0].at.x, textStartOf(4.0f - textWidth("CENTRE", h) / 2.0f, "CENTRE", h), kTolerance);
}

TEST_F(LabelDrawing, TheArrowLeavesTheTextOnTheSideOfItsTip) {
  struct Row {
    const char* name;
    float tipX;
    float textStart;  // in, absolute
  };
  const float h = textHeight("ARROW", 1.5f, 0.5f);
  const float t = textWidth("ARROW", h);
  const Row rows[] = {
      {"tip to the right: the text ends at the box's right side", 7.0f, 5.5f - t - 0.1f * h},
      {"tip to the left: the text starts at the box's left side", 0.5f, 2.5f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    plotLabels() = PlotLabels{};
    PlotFrame frame = unitFrame();
    const int index = addLabelOf({"ARROW", 3.0f, 2.0f, 3.0f, 0.5f, kLabelOwnerMap, kNewLabelPen, row.tipX, 4.0f, true});
    // Clears the commands of the previous row and of the text measuring, leaving just this label's
    // drawing to be counted.
    devices.clear();
    DrawLabel(index, false, frame);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].at.x, textStartOf(row.textStart, "ARROW", h), kTolerance);
    const auto arrow = pieces();
    ASSERT_EQ(arrow.size(), 1u) << "one joined leader line";
    ASSERT_EQ(arrow[0].size(), 2u);
    const bool right = row.tipX > 3.0f;
    // To the right, the stub begins 0.15 h after the text, which is 0.05 h outside the box; at h =
    // 0.5 it runs from 5.525 to 5.775. To the left it begins right at the box side, 2.5, and runs
    // outwards by the same half height.
    const float stubStart = right ? row.textStart + t + 0.15f * h : row.textStart;
    EXPECT_NEAR(arrow[0][0].from.x, stubStart, kTolerance);
    EXPECT_NEAR(arrow[0][0].to.x, stubStart + (right ? 0.5f : -0.5f) * h, kTolerance);
    EXPECT_NEAR(arrow[0][0].from.y, 3.0f, kTolerance);
    // The second piece goes from the stub's end to the tip; tipX is in data units, hence the 1
    // inch of the frame's origin.
    EXPECT_NEAR(arrow[0][1].to.x, 1.0f + row.tipX, kTolerance);
    EXPECT_NEAR(arrow[0][1].to.y, 5.0f, kTolerance);
  }
}

TEST_F(LabelDrawing, TheOutlineIsDrawnInExclusiveOrSoThatASecondDrawingRemovesIt) {
  PlotFrame frame = unitFrame();
  const int index = addLabelOf({"DRAGGED", 3.0f, 2.0f, 3.0f, 0.5f, kLabelOwnerMap, kNewLabelPen, 7.0f, 4.0f, true});
  const auto first = commandsOf([&] { DrawLabel(index, true, frame); });
  // The arrow counts as two lines, the stub and the leader to the tip. Moves without length are
  // left out, or the count would include the joins.
  EXPECT_EQ(visibleLines().size(), 4u + 2u) << "the box's four sides and the arrow";
  for (const auto& line : devices.screen.withOpcode(kOpLine)) {
    EXPECT_EQ(line.drawMode, kXorMode);
    EXPECT_EQ(line.curIndex, kLabelOutlinePen);
  }
  EXPECT_THAT(textStrings(), IsEmpty());
  EXPECT_TRUE(devices.screen.withOpcode(kOpParallelogramSolid).empty());
  // The mode must be off again after the outline, or whatever is drawn next would also be combined
  // with the picture instead of covering it.
  EXPECT_FALSE(penPlotter().xorMode);
  // Exclusive-or only erases when the same strokes are repeated, so the second call must give the
  // same drawing commands as the first.
  const auto second = commandsOf([&] { DrawLabel(index, true, frame); });
  // What is drawn; the screen's measuring of the label's text (which draws nothing) left aside.
  const auto drawn = [](std::vector<testing_support::RecordedCommand> commands) {
    std::erase_if(commands, [](const testing_support::RecordedCommand& c) { return c.opcode == kOpTextExtent; });
    return commands;
  };
  EXPECT_TRUE(testing_support::sameCommands(drawn(first), drawn(second)));
}

TEST_F(LabelDrawing, EachOwnerDrawsItsOwnLabelsInTheirPens) {
  PlotFrame frame = unitFrame();
  addLabelOf({"MAP ONE", 2.0f, 1.0f, 2.0f, 0.4f, kLabelOwnerMap, 9});
  // Lies between the two map labels in the arrays, so the loop has to pass over it and still reach
  // the third.
  addLabelOf({"DATA", 2.0f, 3.0f, 2.0f, 0.4f, kLabelOwnerDataPlot, 5});
  addLabelOf({"MAP TWO", 5.0f, 3.0f, 2.0f, 0.4f, kLabelOwnerMap, 12});
  DrawPlotLabels(kLabelOwnerMap, frame);
  EXPECT_THAT(textStrings(), ElementsAre("MAP ONE", "MAP TWO"));
  std::vector<int> textPens;
  // Checking the first and last pen holds however many text commands a label is drawn with.
  for (const auto& c : devices.screen.withOpcode(kOpText)) textPens.push_back(c.curIndex);
  EXPECT_EQ(textPens.front(), 9);
  EXPECT_EQ(textPens.back(), 12);
}

using LabelEditing = PlotLabelsTest;

// Each field of the third label has a value different from the second's, so an array left out of
// the move would show up as an old value in slot 1.
TEST_F(LabelEditing, DeletingALabelMovesTheLaterOnesDownWithEverythingOfThem) {
  addLabelOf({"ONE", 1.0f, 1.0f, 1.0f, 0.1f, kLabelOwnerMap, 3});
  addLabelOf({"TWO", 2.0f, 2.0f, 2.0f, 0.2f, kLabelOwnerDataPlot, 4});
  addLabelOf({"THREE", 3.0f, 3.5f, 3.0f, 0.3f, kLabelOwnerModelPlot, 6, 9.0f, 9.5f, true});
  plotLabels().IPARAM[2] = kRealValueLabel;
  // The index is passed by reference and comes back as 0 after a deletion, so the caller no longer
  // holds a number that now belongs to another label.
  int index = 2;
  DeleteLabel(index);
  EXPECT_EQ(index, 0);
  const PlotLabels& labels = plotLabels();
  ASSERT_EQ(labels.LabelCount, 2);
  EXPECT_EQ(labels.Texts[0], Text50("ONE"));
  EXPECT_EQ(labels.Texts[1], Text50("THREE"));
  EXPECT_EQ(labels.XCLAB[1], 3.0f);
  EXPECT_EQ(labels.YCLAB[1], 3.5f);
  EXPECT_EQ(labels.WDLAB[1], 3.0f);
  EXPECT_EQ(labels.HILAB[1], 0.3f);
  EXPECT_EQ(labels.XARRO[1], 9.0f);
  EXPECT_EQ(labels.YARRO[1], 9.5f);
  EXPECT_EQ(labels.IWINDOW[1], kLabelOwnerModelPlot);
  EXPECT_EQ(labels.IPARAM[1], kRealValueLabel);
  EXPECT_EQ(labels.Pens[1], 6);

  // Two labels remain, so 3 is the first number past the end. An index out of range is left as it
  // was, unlike the 0 that follows a real deletion.
  for (int outside : {0, 3, -1}) {
    index = outside;
    DeleteLabel(index);
    EXPECT_EQ(index, outside);
    EXPECT_EQ(plotLabels().LabelCount, 2);
  }
}

TEST_F(LabelEditing, DeletingAnOwnersLabelsKeepsTheOthersInOrder) {
  // C and D stand next to each other on purpose: deleting C moves D into its slot, and a loop that
  // then stepped on would miss D.
  for (const auto& [text, owner] : std::vector<std::pair<const char*, int>>{
           {"A", kLabelOwnerMap}, {"B", kLabelOwnerWellLog}, {"C", kLabelOwnerMap}, {"D", kLabelOwnerMap}, {"E", 12}}) {
    addLabelOf({text, 1.0f, 1.0f, 1.0f, 0.1f, owner});
  }
  DeleteOwnerLabels(kLabelOwnerMap);
  const PlotLabels& labels = plotLabels();
  ASSERT_EQ(labels.LabelCount, 2);
  EXPECT_EQ(labels.Texts[0], Text50("B"));
  EXPECT_EQ(labels.Texts[1], Text50("E"));
}

TEST_F(LabelEditing, ValueLabelsAreAddedAtThePointerWithTheirUnitAndTheSizeOfTheOwnersLabels) {
  const PlotFrame frame = unitFrame();
  MessageBoxScript script;
  // The unit arrives in parentheses and padded with blanks; both are dropped, and "feet" is
  // shortened to the same "ft" that the next call passes directly.
  AddIntLabel(kLabelOwnerDataPlot, windowX(3.0f), windowY(4.0f), 12, "(feet)    ", frame);
  AddIntLabel(kLabelOwnerDataPlot, windowX(4.0f), windowY(4.0f), 7, "(ft)", frame);
  AddIntLabel(kLabelOwnerDataPlot, windowX(5.0f), windowY(4.0f), -3, "(m)       ", frame);
  AddRealLabel(kLabelOwnerDataPlot, windowX(6.0f), windowY(4.0f), 2.5f, frame);
  // A reference, so the checks further down also see the labels added after this point.
  const PlotLabels& labels = plotLabels();
  ASSERT_EQ(labels.LabelCount, 4);
  EXPECT_EQ(labels.Texts[0], Text50("12 ft/S"));
  EXPECT_EQ(labels.Texts[1], Text50("7 ft/S"));
  EXPECT_EQ(labels.Texts[2], Text50("-3 m/S"));
  EXPECT_EQ(labels.Texts[3], Text50("2.5"));
  EXPECT_NEAR(labels.XCLAB[0], 2.0f, 1e-3f) << "page x 3 is data 2 in the frame at x 1";
  EXPECT_NEAR(labels.YCLAB[0], 3.0f, 1e-3f);
  EXPECT_EQ(labels.XARRO[0], labels.XCLAB[0]) << "no arrow";
  EXPECT_EQ(labels.YARRO[0], labels.YCLAB[0]);
  EXPECT_EQ(labels.WDLAB[0], 0.75f) << "the first label of all: 0.75 of an x step";
  EXPECT_EQ(labels.HILAB[0], 0.2f) << "and 0.2 of a y step";
  EXPECT_EQ(labels.IPARAM[0], kIntegerValueLabel);
  EXPECT_EQ(labels.IPARAM[3], kRealValueLabel);
  EXPECT_EQ(labels.Pens[3], kNewLabelPen);
  EXPECT_TRUE(stateCommon().LabelsShown);
  EXPECT_THAT(script.shown(), IsEmpty());

  // Label 2 gets a width that differs from label 1's, so label 6 would come out 4 wide if its size
  // were taken from the owner's second label.
  plotLabels().WDLAB[1] = 4.0f;  // the owner's first label with a size is label 1
  AddIntLabel(kLabelOwnerWellLog, windowX(3.0f), windowY(2.0f), 1, "(m)", frame);
  EXPECT_EQ(labels.WDLAB[4], 0.75f) << "another owner's label takes the previous label's size";
  AddIntLabel(kLabelOwnerDataPlot, windowX(3.0f), windowY(2.0f), 1, "(m)", frame);
  EXPECT_EQ(labels.WDLAB[5], 0.75f) << "the owner's first label with a size";
}

TEST_F(LabelEditing, TheFiftyFirstLabelIsRefusedWithTheLibraryMessage) {
  const PlotFrame frame = unitFrame();
  // Window point (1000, 5000) is page (1, 4), as (10000 - 5000) / 1250 = 4. The position is the
  // same for all, since only the number of labels matters here.
  for (int k = 0; k < kMaxPlotLabels; ++k) AddIntLabel(kLabelOwnerMap, 1000, 5000, k, "(m)", frame);
  ASSERT_EQ(plotLabels().LabelCount, kMaxPlotLabels);
  // A copy, not a reference, so that the texts can be compared with their state before the refused
  // label.
  const PlotLabels before = plotLabels();
  MessageBoxScript script;
  AddRealLabel(kLabelOwnerMap, 1000, 5000, 51.0f, frame);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].text, "Too many labels");
  EXPECT_EQ(plotLabels().LabelCount, kMaxPlotLabels);
  EXPECT_EQ(plotLabels().Texts, before.Texts);
}

TEST_F(LabelEditing, ScalingAndShiftingTouchOnlyTheLabelsInUse) {
  addLabelOf({"A", 1.0f, 2.0f, 1.0f, 0.1f});
  addLabelOf({"B", 3.0f, 4.0f, 1.0f, 0.1f});
  plotLabels().XCLAB[2] = 5.0f;  // beyond the count
  // Neither call is given a count; the limit is the shared LabelCount of 2. The x values 1 and 3
  // become 10 and 30, while the 5 in the third slot has to stay.
  ScaleLabelArray(plotLabels().XCLAB, 10.0f);
  ShiftLabelArray(plotLabels().YCLAB, -1.0f);
  EXPECT_THAT(std::vector<float>(plotLabels().XCLAB.begin(), plotLabels().XCLAB.begin() + 3), ElementsAre(10.0f, 30.0f, 5.0f));
  EXPECT_THAT(std::vector<float>(plotLabels().YCLAB.begin(), plotLabels().YCLAB.begin() + 2), ElementsAre(1.0f, 3.0f));
}

}  // namespace
}  // namespace orva
