// The suite's legend: the corner farthest from the curves, the title and value texts, the labels
// made for the suite window alone (the other plots' labels stay), and the 50-label limit.

#include "plots/labels/label_drawing.h"
#include "plots/labels/label_geometry.h"
#include "suite/suite_legend.h"
#include "tests/suite/suite_drawing_fixture.h"
#include "util/penplot/frame_transforms.h"
#include "util/plot_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::suiteTemSounding;

TEST(SuiteLegendCorner, TheCornerFarthestFromEveryCloud) {
  constexpr float w = 5.0f;
  constexpr float h = 6.0f;
  // A cloud near one corner leaves the opposite corner farthest.
  struct Case {
    PagePoint centre;
    int corner;
  };
  for (const Case& c : {Case{{0.3f, 0.4f}, 3}, Case{{0.2f, 5.7f}, 4}, Case{{4.8f, 5.6f}, 1}, Case{{4.7f, 0.2f}, 2}}) {
    std::vector<PagePoint> cloud;
    for (int k = 0; k < 9; ++k) {
      cloud.push_back({c.centre.x + 0.05f * static_cast<float>(k % 3), c.centre.y + 0.05f * static_cast<float>(k / 3)});
    }
    EXPECT_EQ(legendCorner(cloud, w, h, 1), c.corner) << c.centre.x << ", " << c.centre.y;
  }
  // A diagonal from bottom left to top right leaves the two other corners equally far: the
  // earlier wins.
  EXPECT_EQ(legendCorner(std::vector<PagePoint>{{0.5f, 0.5f}, {4.5f, 5.5f}}, w, h, 4), 2);
  EXPECT_EQ(legendCorner({}, w, h, 3), 1);
  // A point on the bottom-left corner starts from the previous choice.
  EXPECT_EQ(legendCorner(std::vector<PagePoint>{{0.0f, 0.0f}, {2.5f, 6.0f}, {2.5f, 0.0f}, {0.0f, 3.0f}, {5.0f, 3.0f}},
                         w, h, 4),
            4);
}

TEST(SuiteLegendTexts, TitleWithoutItsLeadAndValuesWithOneMoreDecimal) {
  EXPECT_EQ(legendTitle("Parameter to vary is   Resistivity  of   Layer 2   "), "Resistivity of Layer 2");
  EXPECT_EQ(legendTitle("Ramp Time"), "Ramp Time");
  EXPECT_EQ(legendTitle(std::string(80, 'x')).size(), 50u);
  EXPECT_EQ(legendValueText(100.0f), "100 ");
  EXPECT_EQ(legendValueText(12.5f), "12.5 ");
  EXPECT_EQ(legendValueText(0.25f), "0.25 ");
  EXPECT_EQ(legendValueText(3.0f), "3 ");
}

class SuiteLegend : public testing_support::SuiteDrawing {
 protected:
  static std::vector<int> owners() {
    const PlotLabels& labels = plotLabels();
    std::vector<int> list;
    for (int i = 0; i < labels.LabelCount; ++i) list.push_back(labels.IWINDOW[static_cast<std::size_t>(i)]);
    return list;
  }
};

TEST_F(SuiteLegend, SixtyMembersGiveTheTitleAndFortyNineValuesAndKeepOtherPlotsLabels) {
  plotLabels() = PlotLabels{};
  const SoundingRecord base = suiteTemSounding();
  std::vector<float> values;
  for (int m = 1; m <= 60; ++m) values.push_back(static_cast<float>(m));
  SuiteState& suite = madeSuite(base, kVaryLayerResistivity, values, [&](int i, int) { return base.SVOLT(i, 1); });
  suite.SuiteVaryText = "Parameter to vary is Resistivity of Layer 2";
  const int owner = suiteLabelOwner(window->number());
  buildSuiteLegend(suite, owner);
  const PlotLabels& labels = plotLabels();
  ASSERT_EQ(labels.LabelCount, 50);
  EXPECT_EQ(boxTexts(), std::vector<std::string>(11, "Too many labels"));
  EXPECT_EQ(labels.Texts[0].trimmed(), "Resistivity of Layer 2");
  EXPECT_EQ(labels.Texts[1].trimmed(), "1");
  EXPECT_EQ(labels.Texts[49].trimmed(), "49");
  EXPECT_EQ(labels.IPARAM[0], 0);
  EXPECT_EQ(labels.IPARAM[49], 49) << "each value label knows its member";
  EXPECT_EQ(labels.Pens[1], 2);
  EXPECT_EQ(labels.Pens[2], 4);
  EXPECT_EQ(labels.Pens[8], 2) << "colours run 2 to 14 as the curves do";
  EXPECT_TRUE(stateCommon().LabelsShown);

  // A map label and a model label of the database: a new legend replaces the suite's own labels only.
  plotLabels() = PlotLabels{};
  PlotLabels& kept = plotLabels();
  kept.Texts[0] = Text50("Well 3");
  kept.IWINDOW[0] = kLabelOwnerMap;
  kept.Texts[1] = Text50("Old legend");
  kept.IWINDOW[1] = owner;
  kept.Texts[2] = Text50("Clay");
  kept.IWINDOW[2] = kLabelOwnerModelPlot;
  kept.LabelCount = 3;
  settingsCommon().NSuite = 3;
  buildSuiteLegend(suite, owner);
  EXPECT_EQ(owners(), (std::vector<int>{kLabelOwnerMap, kLabelOwnerModelPlot, owner, owner, owner, owner}));
  EXPECT_EQ(plotLabels().Texts[0].trimmed(), "Well 3");
  EXPECT_EQ(plotLabels().Texts[1].trimmed(), "Clay");
}

TEST_F(SuiteLegend, LabelsStepDownFromTheChosenCornerInsideTheFrame) {
  plotLabels() = PlotLabels{};
  const SoundingRecord base = suiteTemSounding();
  SuiteState& suite = madeSuite(base, kVaryLayerResistivity, {1, 2, 3}, [&](int i, int) { return base.SVOLT(i, 1); });
  buildSuiteLegend(suite, suiteLabelOwner(window->number()));
  const PlotLabels& labels = plotLabels();
  ASSERT_EQ(labels.LabelCount, 4);
  const PlotFrame& f = suite.frames.label[0];
  for (int i = 0; i < 4; ++i) {
    const auto k = static_cast<std::size_t>(i);
    EXPECT_TRUE(InPlotRange(labels.XCLAB[k], labels.YCLAB[k], f)) << "label " << i;
    EXPECT_EQ(labels.XARRO[k], labels.XCLAB[k]) << "no arrow";
    if (i > 0) {
      EXPECT_LT(labels.YCLAB[k], labels.YCLAB[k - 1]);
    }
  }
}

TEST_F(SuiteLegend, ALongTitlesBoxStaysWithinTheFrameOnTheLegendsSide) {
  // Centred over the values, the title's white box reached past the frame's side and hid the
  // labels beside it (the model panel's top depth label).
  plotLabels() = PlotLabels{};
  const SoundingRecord base = suiteTemSounding();
  SuiteState& suite = madeSuite(base, kVaryLayerResistivity, {1, 2, 3}, [&](int i, int) { return base.SVOLT(i, 1); });
  for (const char* text : {"Parameter to vary is Resistivity of Layer 2", "Parameter to vary is Ramp Time", "Depth"}) {
    SCOPED_TRACE(text);
    suite.SuiteVaryText = text;
    buildSuiteLegend(suite, suiteLabelOwner(window->number()));
    const PlotLabels& labels = plotLabels();
    ASSERT_EQ(labels.LabelCount, 4);
    PlotFrame f = suite.frames.label[0];
    SetPlotScales(f);
    const float width = static_cast<float>(f.XDivisions) * f.XInchesPerUnit;
    for (int i = 0; i < 4; ++i) {
      const float centre = labelPoint(labels, i, 0.0f, 0.0f, f).x;
      const float half = labelHalfWidth(labels, i, f);
      EXPECT_GE(centre - half, -1e-3f) << "label " << i << " in corner " << suite.legendCorner;
      EXPECT_LE(centre + half, width + 1e-3f) << "label " << i << " in corner " << suite.legendCorner;
    }
    EXPECT_NEAR(labelPoint(labels, 1, 0.0f, 0.0f, f).x, suite.legendCorner <= 2 ? 0.1f * width : 0.9f * width, 1e-3f)
        << "the values a tenth of the width from the side";
  }
}

}  // namespace
}  // namespace orva
