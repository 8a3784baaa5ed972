#include "inversion/calc_forward.h"

#include <gtest/gtest.h>

#include <string>

#include "data/state_common.h"
#include "tests/inversion/toy_solvers.h"
#include "tests/support/counted_redraw.h"
#include "tests/support/temporary_folder.h"
#include "util/debug_log.h"
#include "base/logical.h"

namespace orva {
namespace {

using testing_support::makeToyRecord;

class CalcForwardTest : public ::testing::Test {
 protected:
  void SetUp() override { resetWindowState(); }
  void TearDown() override { resetWindowState(); }

  void resetWindowState() {
    redraws.reset();
    stateCommon().BatchInProgress = false;
    stateCommon().DragInProgress = false;
  }

  // A one-layer Schlumberger sounding of 100 ohm-m over three spacings, with flags all set.
  SoundingRecord sounding = [] {
    SoundingRecord s = makeToyRecord(1, 1, {100.0f}, 3, 1, 100.0f);
    for (int p = 1; p <= 3; ++p) s.TIME(p, 1) = static_cast<float>(10 * p);
    s.ResolutionPresent = kTrue;
    s.EquivalencePresent = kTrue;
    s.ResponseValid = kTrue;
    return s;
  }();
  SmoothTwin twin;
  testing_support::CountedRedraw redraws;
  PlotFrame dataFrames[2];
  PlotFrame modelFrames[2];
};

TEST_F(CalcForwardTest, ComputesTheResponseClearsTheResultFlagsAndRedraws) {
  bool cancel = true;
  CalcForward(sounding, twin, dataFrames, modelFrames, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_FALSE(isTrue(sounding.ResolutionPresent));
  EXPECT_FALSE(isTrue(sounding.EquivalencePresent));
  EXPECT_TRUE(isTrue(sounding.ResponseValid)) << "CalcDC computed the one-layer model";
  EXPECT_NEAR(sounding.SVOLT(2, 1), 100.0f, 0.1f);
  EXPECT_EQ(redraws.calls(), 1);
}

TEST_F(CalcForwardTest, DrawsNothingInABatchRunOrWhileTheModelIsDragged) {
  struct Row {
    std::string name;
    bool batch;
    bool mouse;
  };
  const Row rows[] = {{"batch run", true, false}, {"mouse editing", false, true}, {"both", true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    redraws.reset();
    stateCommon().BatchInProgress = row.batch;
    stateCommon().DragInProgress = row.mouse;
    CalcForward(sounding, twin, dataFrames, modelFrames);
    EXPECT_TRUE(isTrue(sounding.ResponseValid));
    EXPECT_EQ(redraws.calls(), 0);
  }
}

TEST_F(CalcForwardTest, AnInvalidModelIsStillRedrawnWithItsFlagCleared) {
  sounding.DataType.assign("Central Loop TEM    ");
  CalcForward(sounding, twin, dataFrames, modelFrames);
  EXPECT_FALSE(isTrue(sounding.ResponseValid));
  EXPECT_EQ(sounding.Misfit, 1e10f);
  EXPECT_EQ(redraws.calls(), 1);
}

TEST_F(CalcForwardTest, AFailedRedrawIsLoggedAtTheNextCall) {
  testing_support::TemporaryFolder folder;
  ASSERT_TRUE(openDebugLog(false, folder.path()));
  const auto log = [&] { return testing_support::fileContent(folder.path() / std::string(kDebugLogFileName)); };
  redraws.reportStatus(7);
  CalcForward(sounding, twin, dataFrames, modelFrames);
  EXPECT_EQ(log().find("ERROR:"), std::string::npos) << "nothing is logged by the call whose redraw failed";
  redraws.reportStatus(0);
  CalcForward(sounding, twin, dataFrames, modelFrames);
  EXPECT_NE(log().find("ERROR:"), std::string::npos);
  EXPECT_NE(log().find('7'), std::string::npos);
  const std::string afterGoodRedraw = log();
  CalcForward(sounding, twin, dataFrames, modelFrames);
  EXPECT_EQ(log(), afterGoodRedraw) << "a good redraw clears the word";
  closeDebugLog();
}

}  // namespace
}  // namespace orva
