// Edit > Labels of the model-suite window: dialog 300's grid answered by script. The rows read back
// into the right labels and fields, arrowless labels stay arrowless when moved while arrows keep
// their tips, Cancel changes nothing, and no labels at all is said plainly.

#include <gtest/gtest.h>

#include "suite/suite_labels.h"
#include "tests/suite/suite_fixture.h"
#include "tests/support/placed_labels.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "util/plot_labels.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr int kSuiteLabelsDialogId = 300;
constexpr int kSuiteLabelsGridId = 1259;

class SuiteLabels : public testing_support::SuitePages {
 protected:
  void SetUp() override {
    SuitePages::SetUp();
    plotLabels() = PlotLabels{};
  }
  void TearDown() override {
    plotLabels() = PlotLabels{};
    SuitePages::TearDown();
  }
  static void addLabel(std::string_view text, float x, float y, float w, float h, float tx, float ty, int owner) {
    PlotLabels& labels = plotLabels();
    const int n = labels.LabelCount + 1;
    testing_support::placeLabel(labels, n, x, y, w, h, tx, ty, owner);
    labels.Texts[static_cast<std::size_t>(n - 1)].assign(text);
  }
  // An arrowless label of the suite window, one with an arrow, and one of the station map.
  static void threeLabels() {
    addLabel("Layer 2 (ohm-m)", 1.5f, -2.0f, 0.6f, 0.08f, 1.5f, -2.0f, 7);
    addLabel("Conductor", 0.25f, 2.5f, 0.3f, 0.1f, -0.5f, 1.0f, 7);
    addLabel("Camp", 450200.0f, 1890300.0f, 800.0f, 250.0f, 450200.0f, 1890300.0f, 1);
  }
};

TEST_F(SuiteLabels, WithoutLabelsSayNoLabelsAndCancel) {
  DialogScript script;
  bool cancel = false;
  EditSuiteLabels(cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"No Labels!"});
  EXPECT_TRUE(script.shown().empty());
}

TEST_F(SuiteLabels, OkReadsEveryRowBackIntoItsLabel) {
  threeLabels();
  const PlotLabels before = plotLabels();
  DialogScript script;
  script.next()
      .cell(kSuiteLabelsGridId, 3, 1, "2.75")      // the arrowless label moves right
      .cell(kSuiteLabelsGridId, 4, 2, "3.5")       // the label with an arrow moves up
      .cell(kSuiteLabelsGridId, 2, 3, "Base camp")
      .cell(kSuiteLabelsGridId, 5, 3, "1200")
      .cell(kSuiteLabelsGridId, 6, 3, "300.5")
      .press(kDialogButtonOk);
  bool cancel = true;
  EditSuiteLabels(cancel);
  EXPECT_FALSE(cancel);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].dialog, kSuiteLabelsDialogId);
  EXPECT_EQ(script.shown()[0].caption, "Suite Labels");
  const PlotLabels& after = plotLabels();
  ASSERT_EQ(after.LabelCount, 3);
  EXPECT_FLOAT_EQ(after.XCLAB[0], 2.75f);
  EXPECT_FLOAT_EQ(after.YCLAB[0], -2.0f);
  EXPECT_FLOAT_EQ(after.XARRO[0], 2.75f) << "no arrow before, none after";
  EXPECT_FLOAT_EQ(after.YARRO[0], -2.0f);
  EXPECT_FLOAT_EQ(after.YCLAB[1], 3.5f);
  EXPECT_FLOAT_EQ(after.XARRO[1], -0.5f) << "the arrow's tip stays where it was";
  EXPECT_FLOAT_EQ(after.YARRO[1], 1.0f);
  EXPECT_EQ(after.Texts[2].trimmed(), "Base camp");
  EXPECT_FLOAT_EQ(after.WDLAB[2], 1200.0f);
  EXPECT_FLOAT_EQ(after.HILAB[2], 300.5f);
  // What was not typed comes back as it was: the columns fill and read the same fields.
  EXPECT_EQ(after.Texts[0].trimmed(), before.Texts[0].trimmed());
  EXPECT_EQ(after.Texts[1].trimmed(), before.Texts[1].trimmed());
  EXPECT_FLOAT_EQ(after.XCLAB[1], before.XCLAB[1]);
  EXPECT_FLOAT_EQ(after.WDLAB[0], before.WDLAB[0]);
  EXPECT_FLOAT_EQ(after.HILAB[1], before.HILAB[1]);
  EXPECT_FLOAT_EQ(after.XCLAB[2], before.XCLAB[2]);
  EXPECT_FLOAT_EQ(after.YCLAB[2], before.YCLAB[2]);
  EXPECT_EQ(after.IWINDOW, before.IWINDOW) << "owners are not the grid's";
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(SuiteLabels, CancelAndTheCloseBoxChangeNothing) {
  threeLabels();
  const PlotLabels before = plotLabels();
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox);
    DialogScript script;
    script.next().cell(kSuiteLabelsGridId, 3, 1, "9").cell(kSuiteLabelsGridId, 2, 2, "Gone");
    if (closeBox) script.closeBox();
    else script.press(kDialogButtonCancel);
    bool cancel = false;
    EditSuiteLabels(cancel);
    EXPECT_TRUE(cancel);
    const PlotLabels& after = plotLabels();
    EXPECT_EQ(after.XCLAB, before.XCLAB);
    EXPECT_EQ(after.Texts[1].trimmed(), before.Texts[1].trimmed());
  }
}

}  // namespace
}  // namespace orva
