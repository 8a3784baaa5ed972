// DC soundings whose geometry the array's formula does not allow at some points or at every point,
// typed in by File > New > Sounding > DC Resistivity Data through the program's own loop with the
// dialogs answered by script. A Schlumberger sounding whose MN/2 is not below AB/2 at two points:
// Calculate > Forward, Multiple Iterations and Estimate Layered Model each tell those points once,
// the others computed and drawn; an unattended SMOOTH fits it and names them in its line of the
// log. The same at every point: Forward, the inversions and Estimate Smooth Model tell the
// sentence with the reason once, draw no response and keep the model; an unattended SMOOTH fails it
// with the sentence in its log. A dipole-dipole sounding with a dipole length of 0: Forward tells
// the field before the solver runs, and an unattended SMOOTH fails it with the field in its log.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/logical.h"
#include "base/no_value.h"
#include "data/state_common.h"
#include "shell/inversion_window_observer.h"
#include "shell/shell.h"
#include "tests/shell/no_response_session.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/window_image.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/window_table.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::dc_left_out_points {
namespace {

using testing_support::expectForwardTellsTheSentence;
using testing_support::ScriptedSession;
using testing_support::soundingStatusText;

constexpr int kNewDcSounding = 40037;
constexpr int kDipoleDipoleButton = 1010;
constexpr int kSchlumbergerEntryDialog = 110;
constexpr int kSchlumbergerEntryGrid = 1004;
constexpr int kDipoleLengthField = 1060;
constexpr int kLayeredFitPart = kLayeredFitStatusPart;

// A row of the entry grid: the spacing (AB/2, or n), MN (Schlumberger) and the apparent resistivity.
struct DcRow {
  std::string spacing;
  std::string mn;
  std::string rho;
};

// SCHL1: MN/2 is 1.5 m at AB/2 1 m and 2 m at AB/2 2 m, below AB/2 beyond.
const std::vector<DcRow> kTwoPointsBeyond = {{"1", "3", "100"},  {"2", "4", "98"},   {"4", "1", "90"},
                                             {"8", "1", "70"},   {"16", "2", "45"},  {"32", "2", "30"}};
// SCHL2: MN/2 not below AB/2 anywhere.
const std::vector<DcRow> kEveryPointBeyond = {{"1", "2", "100"}, {"2", "5", "98"}, {"3", "8", "90"}};

const std::string kNote =
    "2 points (AB/2 1 and 2 m, MN/2 1.5 and 2 m) are not computed: the array is computed only where MN/2 lies below "
    "AB/2. They take no part in the fit; the masks are unchanged, and the other points are computed.";
const std::string kSentence =
    "the forward calculation gave no number at any point of SCHL2, as every point's MN/2 (1 to 4 m) is not below its "
    "AB/2 (1 to 3 m), and the array is computed only where MN/2 lies below AB/2: no response is drawn or stored, and "
    "no inversion starts from it";
const std::string kMessage = "T" + kSentence.substr(1);

// File > New > Sounding > DC Resistivity Data: a Schlumberger sounding of apparent resistivities
// typed row by row, named `name`, its shift options as offered.
void typeInSchlumberger(ScriptedSession& session, const std::string& name, const std::vector<DcRow>& rows) {
  DialogScript script;
  testing_support::declineStoringOpenSounding(session.shell(), script);
  script.next().press(testing_support::kSchlumbergerButton).press(testing_support::kResistivityOnlyButton).press(
      kDialogButtonOk);
  DialogScript& entry = script.whileShown(kSchlumbergerEntryDialog);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    entry.cell(kSchlumbergerEntryGrid, 2, row, rows[k].spacing)
        .cell(kSchlumbergerEntryGrid, 3, row, rows[k].mn)
        .cell(kSchlumbergerEntryGrid, 4, row, rows[k].rho);
  }
  entry.press(kDialogButtonOk);
  script.next().type(testing_support::kSoundingNameField, name).press(kDialogButtonOk);
  script.next().press(kDialogButtonOk);  // Shift Data Options
  ASSERT_TRUE(session.choose(kNewDcSounding, kRootWindow));
  ASSERT_FALSE(session.shell().Cancelled) << ::testing::PrintToString(session.boxTexts());
  ASSERT_EQ(session.shell().WorkSounding.NumPoints, static_cast<int>(rows.size()));
}

// The same of a dipole-dipole sounding with its dipole length.
void typeInDipoleDipole(ScriptedSession& session, const std::string& dipoleLength) {
  DialogScript script;
  testing_support::declineStoringOpenSounding(session.shell(), script);
  script.next().press(kDipoleDipoleButton).press(testing_support::kResistivityOnlyButton).press(kDialogButtonOk);
  DialogScript& entry = script.whileShown(testing_support::kRhoADialog).type(kDipoleLengthField, dipoleLength);
  const std::vector<std::string> separations = {"1", "2", "3", "4"};
  const std::vector<std::string> rhos = {"100", "80", "60", "50"};
  for (std::size_t k = 0; k < separations.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    entry.cell(testing_support::kRhoAGrid, 2, row, separations[k]).cell(testing_support::kRhoAGrid, 3, row, rhos[k]);
  }
  entry.press(kDialogButtonOk);
  script.next().type(testing_support::kSoundingNameField, "DD1").press(kDialogButtonOk);
  ASSERT_TRUE(session.choose(kNewDcSounding, kRootWindow));
  ASSERT_FALSE(session.shell().Cancelled) << ::testing::PrintToString(session.boxTexts());
}

class DcLeftOutPoints : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session_.start()); }
  Shell& shell() { return session_.shell(); }
  int window() const { return stateCommon().SoundingWindow; }

  // The command chosen in the sounding window; the boxes it showed.
  std::vector<std::string> choose(int command) {
    const std::size_t shown = session_.boxTexts().size();
    EXPECT_TRUE(session_.choose(command, window()));
    return session_.boxTextsSince(shown);
  }

  ScriptedSession session_;
};

TEST_F(DcLeftOutPoints, TwoPointsWithMNBeyondABAreToldOnceByEachCommandAndTheOthersComputedAndDrawn) {
  typeInSchlumberger(session_, "SCHL1", kTwoPointsBeyond);
  SoundingRecord& s = shell().WorkSounding;
  const std::vector<int> withoutResponse = testing_support::windowImage(window());

  EXPECT_EQ(choose(testing_support::kForwardCommand), std::vector<std::string>{kNote});
  ASSERT_TRUE(isTrue(s.ResponseValid));
  EXPECT_EQ(s.SVOLT(1, 1), kMissingValue);
  EXPECT_EQ(s.SVOLT(2, 1), kMissingValue);
  for (int i = 3; i <= s.NumPoints; ++i) {
    EXPECT_GT(s.SVOLT(i, 1), 0.0f) << "point " << i;
    EXPECT_LT(s.SVOLT(i, 1), kInvalidMisfit) << "point " << i;
  }
  EXPECT_FALSE(testing_support::windowImage(window()) == withoutResponse) << "the other points' curve drawn";
  EXPECT_NE(soundingStatusText(kLayeredFitPart), "");

  EXPECT_EQ(choose(testing_support::kMultipleIterationsCommand), std::vector<std::string>{kNote});
  EXPECT_TRUE(isTrue(s.ResponseValid));
  EXPECT_TRUE(std::isfinite(s.MisfitPercent));
  EXPECT_LT(s.MisfitPercent, kInvalidMisfit);

  EXPECT_EQ(choose(testing_support::kEstimateLayeredModel), std::vector<std::string>{kNote});
  EXPECT_TRUE(isTrue(s.ResponseValid));
  EXPECT_FALSE(isTrue(s.LMASK(1, 1))) << "the masks as they were";
}

TEST_F(DcLeftOutPoints, MNBeyondABAtEveryPointIsNoResponseToldWithItsReasonOnceByEachCommand) {
  typeInSchlumberger(session_, "SCHL2", kEveryPointBeyond);
  expectForwardTellsTheSentence(session_, kMessage);

  SoundingRecord& s = shell().WorkSounding;
  const std::vector<float> model(s.PAR.values().begin(), s.PAR.values().end());
  EXPECT_EQ(choose(testing_support::kMultipleIterationsCommand), std::vector<std::string>{kMessage});
  EXPECT_EQ(soundingStatusText(kLayeredFitPart), "no number computed, 0 iterations, damping 0.000E+00");
  EXPECT_FALSE(isTrue(s.ResponseValid));
  EXPECT_EQ(std::vector<float>(s.PAR.values().begin(), s.PAR.values().end()), model);

  session_.dialogs.whileShown(testing_support::kSmoothStartingDialog).press(kDialogButtonOk);
  EXPECT_EQ(choose(testing_support::kEstimateSmoothModel), std::vector<std::string>{kMessage});
  EXPECT_EQ(soundingStatusText(kSmoothFitStatusPart).rfind("no number computed, 0 iterations", 0), 0u)
      << soundingStatusText(kSmoothFitStatusPart);
  EXPECT_FALSE(isTrue(shell().WorkTwin.ResponseValid));
}

// A dipole length of 0 is refused before the solver runs (no response, the field told), unattended too.
TEST_F(DcLeftOutPoints, ADipoleLengthOf0IsToldByForwardAndFailsAnUnattendedSmoothWithTheField) {
  const std::string told = "Dipole length must be positive (it is 0)";
  typeInDipoleDipole(session_, "0");
  ASSERT_EQ(shell().WorkSounding.DipoleLength, 0.0f);
  EXPECT_EQ(choose(testing_support::kForwardCommand), std::vector<std::string>{told});
  EXPECT_FALSE(isTrue(shell().WorkSounding.ResponseValid));

  const testing_support::UnattendedSmooth run = testing_support::unattendedSmooth(
      {}, [](ScriptedSession& typing) { typeInDipoleDipole(typing, "0"); }, "SMOOTH,4,1,20,100");
  EXPECT_NE(run.log.find("  1 DD1: failed: no model was computed\r\n"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("Sounding DD1: " + told + "\r\n"), std::string::npos) << run.log;
  EXPECT_NE(run.log.find("SMOOTH 1 soundings: 0 done, 1 failed, 0 skipped"), std::string::npos) << run.log;
}

TEST(DcLeftOutPointsUnattended, ASmoothNamesThePointsLeftOutInTheSoundingsLineAndFailsASoundingWithoutAny) {
  const testing_support::UnattendedSmooth fitted = testing_support::unattendedSmooth(
      {}, [](ScriptedSession& typing) { typeInSchlumberger(typing, "SCHL1", kTwoPointsBeyond); }, "SMOOTH,4,1,20,100");
  EXPECT_NE(fitted.log.find("  1 SCHL1: fit "), std::string::npos) << fitted.log;
  EXPECT_NE(fitted.log.find("; " + kNote + "\r\n"), std::string::npos) << fitted.log;
  EXPECT_NE(fitted.log.find("SMOOTH 1 soundings: 1 done, 0 failed, 0 skipped"), std::string::npos) << fitted.log;

  const testing_support::UnattendedSmooth failed = testing_support::unattendedSmooth(
      {}, [](ScriptedSession& typing) { typeInSchlumberger(typing, "SCHL2", kEveryPointBeyond); }, "SMOOTH,4,1,20,100");
  EXPECT_NE(failed.log.find("  1 SCHL2: failed, left as it was: " + kSentence + "\r\n"), std::string::npos)
      << failed.log;
  EXPECT_NE(failed.log.find("SMOOTH 1 soundings: 0 done, 1 failed, 0 skipped"), std::string::npos) << failed.log;
  EXPECT_EQ(failed.log.find("% RMS"), std::string::npos) << failed.log;
  EXPECT_EQ(failed.exitStatus, kExitUnattendedUnanswered);
}

}  // namespace
}  // namespace orva::dc_left_out_points
