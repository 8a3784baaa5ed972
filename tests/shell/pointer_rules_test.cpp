/*
 * Checks the decisions behind mouse input as plain functions of numbers, without opening a window.
 * The first tests cover time and distance limits on both sides of their thresholds, then the
 * choice of popup from what was picked under the pointer. The fixture at the end goes one step
 * further: it turns a page position into a well log sample and edits the boundary list held in a
 * small log record.
 */
#include "shell/core/pointer_rules.h"
#include "shell/core/well_log_clicks.h"

#include "util/penplot/frame_transforms.h"

#include <gtest/gtest.h>

#include <vector>

namespace orva {
namespace {

TEST(PointerRules, AClickIsStrictlyUnder300MsAndABandStrictlyOver) {
  struct Row {
    int elapsed;
    bool click;
    bool band;
  };
  // At exactly 300 ms a gesture is neither a click nor a band.
  const Row rows[] = {{0, true, false},   {250, true, false},  {299, true, false},
                      {300, false, false}, {301, false, true}, {400, false, true}};
  for (const Row& row : rows) {
    // Times start at 1000, so the rules must work on the difference and not on the raw clock.
    EXPECT_EQ(releaseIsClick(1000, 1000 + row.elapsed), row.click) << row.elapsed;
    EXPECT_EQ(moveFollowsBand(1000, 1000 + row.elapsed), row.band) << row.elapsed;
  }
}

// The change is measured against the new value, so the limit is not symmetric: 100 to 102.5 gives
// 0.0244 and is undone, while 100 to 97.5 gives 0.0256 and stays.
TEST(PointerRules, ADragReleasedWithinTwoAndAHalfPercentGetsItsValueBack) {
  EXPECT_TRUE(dragReleaseRestores(100.0f, 102.4f));   // |1 - 100/102.4| = 0.0234
  EXPECT_TRUE(dragReleaseRestores(100.0f, 97.6f));    // 0.0246
  EXPECT_FALSE(dragReleaseRestores(100.0f, 103.0f));  // 0.029
  EXPECT_FALSE(dragReleaseRestores(100.0f, 97.0f));   // 0.031
  EXPECT_FALSE(dragReleaseRestores(100.0f, 0.0f)) << "no division by a new value of zero";
}

TEST(PointerRules, BoxesOf50UnitsOrLessZoomNothingWhicheverWayTheyAreDrawn) {
  // One short side is enough to reject a box: 50 across and 2000 down is too small. The next box
  // is 50 high and drawn the other way.
  EXPECT_TRUE(zoomBoxTooSmall(1000, 1000, 1050, 3000));
  EXPECT_TRUE(zoomBoxTooSmall(1000, 1000, 3000, 950));
  EXPECT_FALSE(zoomBoxTooSmall(1000, 1000, 1051, 1051));
  EXPECT_FALSE(zoomBoxTooSmall(3000, 3000, 1000, 1000)) << "right to left, bottom to top";
  const DistanceRange forward = orderedRange(120.0f, 480.0f);
  const DistanceRange backward = orderedRange(480.0f, 120.0f);
  EXPECT_EQ(forward.from, backward.from);
  EXPECT_EQ(forward.to, backward.to);
  EXPECT_LE(backward.from, backward.to);
}

TEST(PointerRules, APolygonClosesOnAClickWithinTenUnitsOfItsLastVertex) {
  EXPECT_TRUE(clickClosesPolygon(5000, 5000, 5000, 5000));
  EXPECT_TRUE(clickClosesPolygon(5000, 5000, 5010, 5000));
  // The distance is the root of 49 + 49, about 9.9, and its fraction is dropped before the
  // comparison with the limit of 10.
  EXPECT_TRUE(clickClosesPolygon(5000, 5000, 5007, 5007)) << "9.9 counts as 9";
  EXPECT_FALSE(clickClosesPolygon(5000, 5000, 5011, 5000));
  EXPECT_FALSE(clickClosesPolygon(5000, 5000, 5008, 5008)) << "11.3";
}

TEST(PointerRules, TheSoundingWindowsPopupFollowsWhatLiesUnderTheClick) {
  struct Row {
    const char* what;
    SoundingRightClick click;
    int popup;
  };
  // Three layers: values 1..3 (and 4..6 with two values per layer), then two boundaries.
  const Row rows[] = {
      {"a resistivity", {2, 3, 1, false, 0}, kLayerPopup},
      {"a resistivity over a picked point", {1, 3, 1, false, 7}, kLayerPopup},
      {"a horizontal resistivity", {3, 3, 2, true, 0}, kAnisotropicLayerPopup},
      {"a resistivity of an IP model", {1, 3, 2, false, 0}, kIpLayerPopup},
      {"an IP value, with a point", {4, 3, 2, false, 5}, kDataPointPopup},
      {"an IP value, no point", {6, 3, 2, false, 0}, kPropertiesInsteadOfPopup},
      {"the first boundary", {4, 3, 1, false, 0}, kBoundaryPopup},
      {"the last boundary of an IP model", {8, 3, 2, false, 0}, kBoundaryPopup},
      {"past the last boundary", {9, 3, 2, false, 0}, kPropertiesInsteadOfPopup},
      {"a data point", {0, 3, 1, false, 12}, kDataPointPopup},
      {"nothing", {0, 3, 1, false, 0}, kPropertiesInsteadOfPopup},
  };
  for (const Row& row : rows) EXPECT_EQ(soundingPopup(row.click), row.popup) << row.what;
  for (const int popup : {kLayerPopup, kAnisotropicLayerPopup, kIpLayerPopup, kBoundaryPopup}) {
    EXPECT_TRUE(isParameterPopup(popup)) << popup;
  }
  for (const int popup : {kDataPointPopup, kPropertiesInsteadOfPopup, kStationPopup}) {
    EXPECT_FALSE(isParameterPopup(popup)) << popup;
  }
}

TEST(PointerRules, TheMapPrefersAStationToAProfileLineAndGreysPasteWithAnEmptyClipboard) {
  EXPECT_EQ(mapPopup(3, 0, false), kStationPopup);
  EXPECT_EQ(mapPopup(3, 2, true), kStationPastePopup);
  EXPECT_EQ(mapPopup(0, 2, true), kProfileLinePopup);
  EXPECT_EQ(mapPopup(0, 0, true), kPropertiesInsteadOfPopup);
  EXPECT_EQ(selectionPopup(false), kSelectionPopup);
  EXPECT_EQ(selectionPopup(true), kSelectionPastePopup);
}

// A log of 10 samples 1 m apart drawn at 1 inch per metre, boundaries at samples 1, 5 and 10.
class WellLogClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    log.SampleCount = 10;
    log.DEPTH.allocate(10);
    for (int k = 1; k <= 10; ++k) log.DEPTH(k) = static_cast<float>(k);
    // Three boundaries in a capacity of four leave room for exactly one insertion.
    log.BoundaryCapacity = 4;
    log.IBOUND.allocate(4);
    log.IBOUND(1) = 1;
    log.IBOUND(2) = 5;
    log.IBOUND(3) = 10;
    log.BoundaryCount = 3;
    frame.YOrigin = 0.0f;
    frame.YInchesPerUnit = 1.0f;
    frame.YStep = 1.0f;
    frame.YDivisions = 10;
    // Runs after the axis fields are filled, so that the scales match them.
    SetPlotScales(frame);
  }
  // At 1 inch per metre an offset in depth is the same number of inches on the page.
  float pageOf(float depth) const { return frame.YOrigin + DataToPaperY(depth, frame); }
  std::vector<int> boundaries() const {
    std::vector<int> b;
    for (int j = 1; j <= log.BoundaryCount; ++j) b.push_back(log.IBOUND(j));
    return b;
  }
  WellLogRecord log;
  PlotFrame frame;
};

TEST_F(WellLogClicks, ALeftClickNearASampleBetweenBoundariesInsertsItInOrderUntilTheCapacity) {
  EXPECT_EQ(nearestWellLogSample(log, frame, pageOf(7.2f)), 7);
  EXPECT_EQ(nearestWellLogSample(log, frame, pageOf(10.35f)), 0) << "0.35 inch below the last sample";
  EXPECT_TRUE(insertWellLogBoundary(log, 7));
  EXPECT_EQ(boundaries(), (std::vector<int>{1, 5, 7, 10}));
  // Sample 3 would fit between 1 and 5; it is refused for lack of room alone.
  EXPECT_FALSE(insertWellLogBoundary(log, 3)) << "the capacity of 4 is reached";
  EXPECT_EQ(boundaries(), (std::vector<int>{1, 5, 7, 10}));
}

TEST_F(WellLogClicks, ASampleThatIsABoundaryAlreadyOrNoSampleAddsNothing) {
  EXPECT_FALSE(insertWellLogBoundary(log, 5));
  // Zero is what the nearest-sample search returns for a miss, so a missed click can be passed on
  // unchecked.
  EXPECT_FALSE(insertWellLogBoundary(log, 0));
  EXPECT_EQ(boundaries(), (std::vector<int>{1, 5, 10}));
}

TEST_F(WellLogClicks, ARightClickRemovesOnlyAnInnerBoundaryNearThePointer) {
  // Both outer clicks are just 0.1 inch off their boundary, so they are refused for being the
  // ends, not for distance.
  EXPECT_FALSE(removeWellLogBoundary(log, frame, pageOf(1.1f))) << "never the first";
  EXPECT_FALSE(removeWellLogBoundary(log, frame, pageOf(9.9f))) << "never the last";
  EXPECT_FALSE(removeWellLogBoundary(log, frame, pageOf(5.4f))) << "0.4 inch away";
  EXPECT_TRUE(removeWellLogBoundary(log, frame, pageOf(5.2f)));
  EXPECT_EQ(boundaries(), (std::vector<int>{1, 10}));
}

}  // namespace
}  // namespace orva
