// A land TEM suite of MET1's fitted model (the example database) varying layer 2's resistivity, on
// MET1's own times with voltages shown: the member at the base resistivity is MET1's synthetic
// response, the latest-time values follow the resistivity, and the suite window draws MET1's data
// with the curves.

#include "data/sounding_pair.h"
#include "forward/calc_tem.h"
#include "plots/plot_data_types.h"
#include "suite/suite_window.h"
#include "tests/suite/suite_drawing_fixture.h"
#include "tests/support/collecting_context.h"
#include "tests/support/example_database.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orva {
namespace {

constexpr int kMet1 = 4;

class Met1Suite : public testing_support::SuiteDrawing {
 protected:
  void SetUp() override {
    SuiteDrawing::SetUp();
    ASSERT_EQ(allocateProfileStorage(examples), 0);
    PlotFrame mapFrame;
    bool cancel = true;
    testing_support::loadExampleDatabase(examples, mapFrame, cancel);
    ASSERT_FALSE(cancel);
    ASSERT_GE(examples.NumSoundings, kMet1);
    ASSERT_EQ(CopySounding(open, openTwin, examples.Soundings(kMet1), examples.Twins(kMet1)), 0);
    ASSERT_EQ(open.SoundingName.trimmed(), "MET1");
    ASSERT_TRUE(isLandTem(open.DataType.view()));
  }
  SoundingDatabase examples;
};

TEST_F(Met1Suite, TheBaseMemberIsMet1sResponseAndLateTimesFollowTheResistivity) {
  SettingsCommon& settings = settingsCommon();
  settings.LRhoaDisplay = false;
  settings.LDataDisplay = true;
  settings.IAbscissa = 1;
  const float rho2 = open.PAR(2);
  SuiteState& suite = setUp(open, kVaryLayerResistivity, {0.1f * rho2, 0.3f * rho2, rho2, 3.0f * rho2, 10.0f * rho2});
  suite.SuiteVaryText = "Parameter to vary is Resistivity of Layer 2";
  SoundingRecord synthetic = open;
  const testing_support::CollectingContext context;
  CalcTEM(synthetic, context);
  devices.clear();
  bool cancel = false;
  ComputeSuiteMembers(suite, open, openTwin, cancel);
  ASSERT_EQ(suite.computedMembers, 5);
  const int n = suite.NSuitePoints;
  ASSERT_EQ(n, open.NumPoints) << "MET1's own times";
  for (int i = 1; i <= n; ++i) {
    EXPECT_NEAR(suite.response(i, 1, 3), synthetic.SVOLT(i, 1), 1e-5f * std::fabs(synthetic.SVOLT(i, 1))) << "gate " << i;
    EXPECT_EQ(suite.SuiteBase.TIME(i, 1), open.TIME(i, 1));
  }
  // The latest-time values are ordered as the resistivities are: strictly, one way throughout.
  const float direction = suite.response(n, 1, 2) - suite.response(n, 1, 1);
  ASSERT_NE(direction, 0.0f);
  for (int m = 2; m <= 5; ++m) {
    EXPECT_GT((suite.response(n, 1, m) - suite.response(n, 1, m - 1)) * direction, 0.0f) << "member " << m;
  }
  EXPECT_NE(testing_support::findText(texts(), "MET1"), nullptr) << "MET1's data drawn with the suite";
  EXPECT_TRUE(boxTexts().empty());
  EXPECT_EQ(open.PAR(2), rho2) << "the open sounding is not changed";
}

}  // namespace
}  // namespace orva
