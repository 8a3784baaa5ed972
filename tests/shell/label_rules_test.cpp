// The pure rules of placing labels with the mouse: cursors by label part, what a drag does to a
// label on linear and logarithmic axes, the right-button move of every label, the size a new label
// takes and where Add Arrow puts the tip.

#include <gtest/gtest.h>

#include "base/logical.h"
#include "shell/core/label_rules.h"
#include "tests/support/placed_labels.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

// Checks the label geometry as plain calls on a PlotLabels and a PlotFrame, with no window or
// event loop. The tests place labels with placeLabel, run one rule on them and compare the arrays
// of PlotLabels, and two shared frames supply the axes. Label numbers passed to the rules count
// from 1 while the arrays are indexed from 0, so label 1 is read at [0]. Sizes are full widths and
// heights in axis units, or decades on a logarithmic axis.
PlotFrame linearFrame() {
  PlotFrame frame;
  frame.XStep = 100.0f;
  frame.YStep = -50.0f;
  frame.XDivisions = 8;
  frame.YDivisions = 6;
  return frame;
}

PlotFrame logXFrame() {
  PlotFrame frame = linearFrame();
  frame.XLogarithmic = kTrue;
  // With a step of 0, a width taken from XStep would come out as 0, so the logarithmic cases must
  // get theirs from XDivisions.
  frame.XStep = 0.0f;
  frame.XDivisions = 5;
  return frame;
}

using testing_support::placeLabel;

TEST(LabelRules, EachPartOfALabelHasItsCursor) {
  // A grip's number is 1 or -1 for the two pairs of corners, 2 or -2 for the sides and 0 for the
  // body; the flag marks the arrow tip, which shares the body's cursor.
  EXPECT_EQ(labelGripCursor({1, false}), 9);
  EXPECT_EQ(labelGripCursor({-1, false}), 10);
  EXPECT_EQ(labelGripCursor({2, false}), 8);
  EXPECT_EQ(labelGripCursor({-2, false}), 7);
  EXPECT_EQ(labelGripCursor({0, false}), 6);
  EXPECT_EQ(labelGripCursor({0, true}), 6);
}

TEST(LabelRules, ADragSetsTheTipTheSizeByACornerOrSideOrMovesTheBody) {
  struct Row {
    const char* what;
    LabelGrip grip;
    bool hadNoArrow;
    // The pointer position, followed by the whole label expected after the drag, so that a part
    // which should stay put is checked too.
    float x, y;
    float cx, cy, width, height, tipX, tipY;
  };
  // The label: centre (100, 50), 40 wide, 10 high, tip (60, 40).
  const Row rows[] = {
      {"arrow tip", {0, true}, false, 30.0f, 20.0f, 100.0f, 50.0f, 40.0f, 10.0f, 30.0f, 20.0f},
      {"corner", {1, false}, false, 130.0f, 44.0f, 100.0f, 50.0f, 60.0f, 12.0f, 60.0f, 40.0f},
      {"other corner", {-1, false}, false, 70.0f, 60.0f, 100.0f, 50.0f, 60.0f, 20.0f, 60.0f, 40.0f},
      {"left or right side", {2, false}, false, 125.0f, 90.0f, 100.0f, 50.0f, 50.0f, 10.0f, 60.0f, 40.0f},
      {"top or bottom side", {-2, false}, false, 500.0f, 53.0f, 100.0f, 50.0f, 40.0f, 6.0f, 60.0f, 40.0f},
      {"body with an arrow", {0, false}, false, 300.0f, 200.0f, 300.0f, 200.0f, 40.0f, 10.0f, 60.0f, 40.0f},
      {"body without an arrow", {0, false}, true, 300.0f, 200.0f, 300.0f, 200.0f, 40.0f, 10.0f, 300.0f, 200.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    PlotLabels labels;
    placeLabel(labels, 1, 100.0f, 50.0f, 40.0f, 10.0f, 60.0f, 40.0f);
    // The centre stays fixed while resizing, so a size is twice the pointer's distance from it:
    // the corner at (130, 44) gives 2 x 30 = 60 by 2 x 6 = 12. A side drag ignores the other
    // coordinate, such as the 90 or the 500.
    applyPointerToLabel(labels, 1, row.grip, row.hadNoArrow, row.x, row.y, linearFrame());
    EXPECT_FLOAT_EQ(labels.XCLAB[0], row.cx);
    EXPECT_FLOAT_EQ(labels.YCLAB[0], row.cy);
    EXPECT_FLOAT_EQ(labels.WDLAB[0], row.width);
    EXPECT_FLOAT_EQ(labels.HILAB[0], row.height);
    EXPECT_FLOAT_EQ(labels.XARRO[0], row.tipX);
    EXPECT_FLOAT_EQ(labels.YARRO[0], row.tipY);
  }
}

TEST(LabelRules, ACornerOnALogarithmicAxisSetsTheWidthInDecades) {
  PlotLabels labels;
  placeLabel(labels, 1, 100.0f, 50.0f, 0.3f, 10.0f, 100.0f, 50.0f);
  // The width is 2 x log10(1000 / 100) = 2 decades, while y is still linear: 2 x |45 - 50| = 10.
  applyPointerToLabel(labels, 1, {1, false}, true, 1000.0f, 45.0f, logXFrame());
  EXPECT_FLOAT_EQ(labels.WDLAB[0], 2.0f) << "one decade from the centre";
  EXPECT_FLOAT_EQ(labels.HILAB[0], 10.0f);
  // Left of the centre counts the same; a pointer no logarithm takes leaves the width.
  applyPointerToLabel(labels, 1, {2, false}, true, 10.0f, 45.0f, logXFrame());
  EXPECT_FLOAT_EQ(labels.WDLAB[0], 2.0f);
  applyPointerToLabel(labels, 1, {2, false}, true, -5.0f, 45.0f, logXFrame());
  EXPECT_FLOAT_EQ(labels.WDLAB[0], 2.0f);
  EXPECT_FALSE(std::isnan(labels.WDLAB[0]));
}

TEST(LabelRules, TheRightButtonMovesEveryLabelAndTipsGoAlongOnlyWithoutAnArrow) {
  PlotLabels labels;
  placeLabel(labels, 1, 100.0f, 50.0f, 40.0f, 10.0f, 100.0f, 50.0f);
  placeLabel(labels, 2, 10.0f, 20.0f, 40.0f, 10.0f, 0.0f, 0.0f, 7);
  // Label 1 is the one held: its move from (100, 50) to (130, 45) gives the shift (30, -5) that
  // label 2 receives as well.
  moveEveryLabel(labels, 1, 130.0f, 45.0f);
  EXPECT_FLOAT_EQ(labels.XCLAB[0], 130.0f);
  EXPECT_FLOAT_EQ(labels.YCLAB[0], 45.0f);
  EXPECT_FLOAT_EQ(labels.XARRO[0], 130.0f) << "no arrow: the hidden tip follows";
  EXPECT_FLOAT_EQ(labels.YARRO[0], 45.0f);
  EXPECT_FLOAT_EQ(labels.XCLAB[1], 40.0f) << "a label of another owner moves too";
  EXPECT_FLOAT_EQ(labels.YCLAB[1], 15.0f);
  EXPECT_FLOAT_EQ(labels.XARRO[1], 0.0f) << "an arrow keeps its tip";
  EXPECT_FLOAT_EQ(labels.YARRO[1], 0.0f);
}

TEST(LabelRules, ANewLabelTakesTheSizeOfTheEarliestSizedLabelOfItsOwner) {
  PlotLabels labels;
  placeLabel(labels, 1, 0.0f, 0.0f, 7.0f, 3.0f, 0.0f, 0.0f, 9);    // another owner
  placeLabel(labels, 2, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1);    // no size
  placeLabel(labels, 3, 0.0f, 0.0f, 25.0f, 4.0f, 0.0f, 0.0f, 1);   // the earliest with a size
  placeLabel(labels, 4, 0.0f, 0.0f, 60.0f, 9.0f, 0.0f, 0.0f, 1);
  // Label 5 is set up by hand with only its owner, as its size is what the call must fill in.
  labels.LabelCount = 5;
  labels.IWINDOW[4] = 1;
  sizeNewLabel(labels, 5, 1, linearFrame());
  EXPECT_FLOAT_EQ(labels.WDLAB[4], 25.0f);
  EXPECT_FLOAT_EQ(labels.HILAB[4], 4.0f);

  PlotLabels first;
  first.LabelCount = 1;
  sizeNewLabel(first, 1, 1, linearFrame());
  EXPECT_FLOAT_EQ(first.WDLAB[0], 100.0f) << "one x division";
  // YStep is -50, so the height comes from its magnitude: 0.2 x 50 = 10.
  EXPECT_FLOAT_EQ(first.HILAB[0], 10.0f) << "0.2 of a y division";
  // The label still has the 100 by 10 of the call before, and the new width replaces it: 0.3 x 5 =
  // 1.5.
  sizeNewLabel(first, 1, 1, logXFrame());
  EXPECT_FLOAT_EQ(first.WDLAB[0], 1.5f) << "0.3 of the 5 decades";
}

TEST(LabelRules, AddArrowPutsTheTipLevelWithTheBottomAQuarterWidthLeftOfTheBox) {
  PlotLabels labels;
  placeLabel(labels, 1, 100.0f, 50.0f, 40.0f, 10.0f, 100.0f, 50.0f);
  // A tip lying on the centre is how a label without an arrow is stored.
  EXPECT_TRUE(labelTipAtCentre(labels, 1));
  addLabelArrow(labels, 1);
  // Half the width reaches the left edge at 80, and a quarter of it, 10, goes beyond to 70; the
  // bottom is 50 - 5 = 45.
  EXPECT_FLOAT_EQ(labels.XARRO[0], 100.0f - 20.0f - 10.0f);
  EXPECT_FLOAT_EQ(labels.YARRO[0], 45.0f);
  EXPECT_FALSE(labelTipAtCentre(labels, 1));
}

}  // namespace
}  // namespace orva
