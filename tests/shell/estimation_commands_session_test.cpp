// The sounding window's estimation, restricted inversion and switch commands through the program's
// own loop on a copy of the example database: Estimate Layered Model, Analyze Equivalence and
// Estimate Smooth Model of a sounding; the resistivity-only and IP-only inversions with the user's
// fixed flags and masks given back (and refused without IP); Use Error Bars, Occam's Inversion,
// Estimate Starting Smooth Model and the Calculation Method items.

#include "data/settings_common.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "inversion/estimate_model.h"
#include "inversion/partial_derivatives.h"
#include "shell/inversion_commands.h"
#include "shell/shell.h"
#include "tests/forward/dc_sounding_fixture.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/inversion_ready.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/window_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::kMawlamyine1;
using testing_support::kMultipleIterationsCommand;
using testing_support::kEstimateLayeredModel;
using testing_support::kAnalyzeEquivalence;
using testing_support::kEstimateSmoothModel;
// These numbers go to the window as commands, and checked() also uses them to find the menu item
// whose mark it reads.
constexpr int kEstimateStartingSmoothModel = 40171;
constexpr int kOccamsInversion = 40014;
using testing_support::kUseErrorBars;
constexpr int kSingleResistivityOnly = 40089;
constexpr int kSingleIpOnly = 40091;
constexpr int kMultipleResistivityOnly = 40092;
constexpr int kMultipleIpOnly = 40093;

class EstimationCommands : public ::testing::Test {
 protected:
  // Starts a session with the sounding at this position of the example database open in its
  // window. It must run before the other helpers, which all reach through session_ or read the
  // sounding window it leaves open.
  void open(int position) {
    session_ = testing_support::startExampleSession(position);
    ASSERT_NE(session_, nullptr);
    ASSERT_GT(stateCommon().SoundingWindow, 0);
  }
  Shell& shell() { return session_->shell(); }
  int soundingWindow() const { return stateCommon().SoundingWindow; }
  // Reads the mark from the sounding window's menu; an item that menu lacks counts as unticked.
  bool checked(int command) const {
    const auto state = windowSlot(stateCommon().SoundingWindow).menu->state(command);
    return state.has_value() && state->checked;
  }
  // A 3-layer Schlumberger model with IP (np = 8) and data with the IP component in the window.
  void dcIpSounding() {
    // The eight parameters are the resistivities (1 to 3), the IP values (4 to 6) and the two left
    // for the layering (7 and 8): 3 layers x 2 properties + 2 = 8. The tests below rely on this
    // order when they fix or compare by number.
    SoundingRecord s = testing_support::makeDcSounding(
        {.type = kSchlumbergerArray, .spacings = testing_support::logSpacings(19, 6.0),
         .par = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f, 8.0f, 5.0f, 20.0f}, .layers = 3, .props = 2, .components = 2,
         .observed = 60.0f, .observedIp = 12.0f});
    testing_support::makeReadyForInversion(s, /*logComponents=*/true);
    s.SoundingName.assign("DCIP");
    // Puts the record straight into the working pair, past the database. The twin is matched to
    // the sounding only afterwards, because by then the working record holds the new data and s
    // has been moved from.
    shell().WorkSounding = std::move(s);
    shareSoundingData(shell().WorkTwin, shell().WorkSounding);
  }
  // Copies the values, so a vector taken before a command can be compared with one taken after it.
  // PAR counts from 1, so the range runs from PAR(1) to just past PAR(NumParams).
  std::vector<float> parameters() const {
    const SoundingRecord& s = session_->shell().WorkSounding;
    return std::vector<float>(&s.PAR(1), &s.PAR(1) + s.NumParams);
  }
  std::vector<Logical> fixed() const {
    const SoundingRecord& s = session_->shell().WorkSounding;
    return std::vector<Logical>(&s.LFIX(1), &s.LFIX(1) + s.NumParams);
  }
  // Flattens the masks one component after another, points in order within each. With 19 points,
  // LMASK(5, 1) lands at index 4 and LMASK(3, 2) at 19 + 2 = 21.
  std::vector<Logical> masks() const {
    const SoundingRecord& s = session_->shell().WorkSounding;
    std::vector<Logical> m;
    for (int c = 1; c <= s.NumComponents; ++c) {
      for (int p = 1; p <= s.NumPoints; ++p) m.push_back(s.LMASK(p, c));
    }
    return m;
  }
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(EstimationCommands, TheLayeredEstimateOfMawlamyineOneIsFittedThenItsEquivalentModelsFound) {
  open(kMawlamyine1);
  ASSERT_EQ(shell().WorkSounding.SoundingName.trimmed(), "Mawlamyine 1");
  session_->command(kEstimateLayeredModel, soundingWindow());
  EXPECT_TRUE(session_->boxTexts().empty());
  EXPECT_TRUE(isTrue(shell().WorkSounding.ResponseValid));
  EXPECT_FALSE(isTrue(shell().WorkSounding.InStep)) << "a new model to be stored";
  // Kept by value, since the next command overwrites the record's misfit; the iterations have to
  // improve on the estimate itself.
  const float estimated = shell().WorkSounding.MisfitPercent;
  session_->command(kMultipleIterationsCommand, soundingWindow());
  EXPECT_LT(shell().WorkSounding.MisfitPercent, estimated);
  // The equivalence analysis needs this result of the inversion; without it the command is
  // refused, as the next test shows.
  EXPECT_TRUE(isTrue(shell().WorkSounding.ResolutionPresent));
  session_->command(kAnalyzeEquivalence, soundingWindow());
  EXPECT_TRUE(session_->boxTexts().empty());
  EXPECT_TRUE(isTrue(shell().WorkSounding.EquivalencePresent));
  EXPECT_TRUE(stateCommon().LEQUIV);
}

TEST_F(EstimationCommands, TheLayeredEstimateOfATemSoundingAndEquivalenceWithoutInversionAreRefused) {
  open(4);  // MET1
  ASSERT_EQ(shell().WorkSounding.SoundingName.trimmed(), "MET1");
  const std::vector<float> before = parameters();
  shell().WorkSounding.ResolutionPresent = kFalse;  // as after a change of its model
  session_->command(kEstimateLayeredModel, soundingWindow());
  session_->command(kAnalyzeEquivalence, soundingWindow());
  // The boxes come in the order of the two commands: the first refusal names the sounding's type,
  // the second asks for an inversion.
  EXPECT_EQ(session_->boxTexts(),
            (std::vector<std::string>{std::string(kCannotEstimateFor) + "Coincident Loop TEM",
                                      "Please do inversion before analyzing equivalence"}));
  EXPECT_EQ(parameters(), before);
}

TEST_F(EstimationCommands, TheSmoothEstimateOfASoundingFitsItsTwinAndItsCancelChangesNothing) {
  open(kMawlamyine1);
  // The answers are laid down before the command, because the dialog opens and closes while the
  // command runs. Field 1294 takes the number of layers, hence the 12 expected of the twin.
  session_->dialogs.whileShown(187).type(1294, "12").press(kDialogButtonOk);
  session_->command(kEstimateSmoothModel, soundingWindow());
  EXPECT_EQ(shell().WorkTwin.NumLayers, 12);
  EXPECT_TRUE(isTrue(shell().WorkTwin.ResponseValid));
  EXPECT_FALSE(isTrue(shell().WorkSounding.InStep)) << "the pair differs from its stored copy";
  const std::vector<float> fitted(&shell().WorkTwin.PAR(1), &shell().WorkTwin.PAR(1) + shell().WorkTwin.NumParams);
  // Types a different layer count before cancelling, so a dialog that stored its fields regardless
  // would show up as 20 layers instead of 12.
  session_->dialogs.whileShown(187).type(1294, "20").press(kDialogButtonCancel);
  session_->command(kEstimateSmoothModel, soundingWindow());
  // Fatal on failure, because the comparison after it reads twelve parameters on the strength of
  // this count.
  ASSERT_EQ(shell().WorkTwin.NumLayers, 12);
  EXPECT_EQ(std::vector<float>(&shell().WorkTwin.PAR(1), &shell().WorkTwin.PAR(1) + 12),
            std::vector<float>(fitted.begin(), fitted.begin() + 12));
}

TEST_F(EstimationCommands, RestrictedInversionsGiveBackTheUsersFixedFlagsAndMasks) {
  open(kMawlamyine1);
  struct Case {
    int command;
    std::vector<int> changeable;  // parameters the command may move (the others stay)
  };
  // The single and multiple forms of a restriction share one list: the resistivity commands may
  // move everything but the IP values, the IP commands nothing else.
  for (const Case& c : {Case{kSingleResistivityOnly, {1, 2, 3, 7, 8}}, Case{kMultipleResistivityOnly, {1, 2, 3, 7, 8}},
                       Case{kSingleIpOnly, {4, 5, 6}}, Case{kMultipleIpOnly, {4, 5, 6}}}) {
    SCOPED_TRACE(c.command);
    // A fresh sounding for each command, so that neither the fit nor the flags of the case before
    // carry over.
    dcIpSounding();
    SoundingRecord& s = shell().WorkSounding;
    // With 2, 4 and 6 fixed, the resistivity commands are left with 1, 3, 7 and 8 to move, and the
    // IP commands with 5 alone.
    s.LFIX(4) = kTrue;  // IP values 1 and 3 fixed by the user
    s.LFIX(6) = kTrue;
    s.LFIX(2) = kTrue;  // and the second resistivity
    s.UseMask = kTrue;
    // One mask in each component, so whichever component a restriction leaves out, a user's mask
    // lies both there and in the data being fitted.
    s.LMASK(3, 2) = kTrue;  // an IP point and a resistivity point masked
    s.LMASK(5, 1) = kTrue;
    const std::vector<float> before = parameters();
    const std::vector<Logical> fixedBefore = fixed();
    const std::vector<Logical> masksBefore = masks();
    session_->command(c.command, soundingWindow());
    EXPECT_EQ(fixed(), fixedBefore);
    EXPECT_EQ(masks(), masksBefore);
    EXPECT_TRUE(isTrue(shell().WorkSounding.UseMask));
    const std::vector<float> after = parameters();
    bool moved = false;
    for (int k = 1; k <= 8; ++k) {
      // A parameter may move only if the command's list has it and the user has not fixed it.
      // Number 2 under a resistivity command is listed but fixed, so it must come back exactly
      // equal.
      const bool may = std::find(c.changeable.begin(), c.changeable.end(), k) != c.changeable.end() &&
                       !isTrue(fixedBefore[static_cast<std::size_t>(k - 1)]);
      if (!may) {
        EXPECT_EQ(after[static_cast<std::size_t>(k - 1)], before[static_cast<std::size_t>(k - 1)]) << k;
      }
      // One changed value is enough. Without this check, a command that did nothing would pass all
      // the comparisons above.
      moved = moved || after[static_cast<std::size_t>(k - 1)] != before[static_cast<std::size_t>(k - 1)];
    }
    EXPECT_TRUE(moved) << "the free parameters of the restriction were fitted";
  }
  EXPECT_TRUE(session_->boxTexts().empty());
}

TEST_F(EstimationCommands, RestrictedInversionsWithNothingFreeOrWithoutIpAreRefused) {
  open(kMawlamyine1);
  dcIpSounding();
  // Fixes just the IP values. The resistivities stay free, yet the IP-only command must refuse, so
  // what counts is what is free within the restriction.
  for (int k = 4; k <= 6; ++k) shell().WorkSounding.LFIX(k) = kTrue;
  const std::vector<float> before = parameters();
  session_->command(kSingleIpOnly, soundingWindow());
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>{std::string(kNoFreeParameters)});
  EXPECT_EQ(parameters(), before);
  // Mawlamyine 1 again: one property per layer and one data component.
  session_ = nullptr;
  // The old session was dropped first because assigning over it would start the new one while the
  // old still existed.
  open(kMawlamyine1);
  const std::vector<float> own = parameters();
  for (const int command : {kSingleResistivityOnly, kSingleIpOnly, kMultipleResistivityOnly, kMultipleIpOnly}) {
    session_->command(command, soundingWindow());
  }
  // One box for each of the four commands, all with the same text.
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>(4, std::string(kRestrictedFitRefused)));
  EXPECT_EQ(parameters(), own);
}

TEST_F(EstimationCommands, TheSwitchesToggleTheirFlagsAndCheckMarks) {
  open(kMawlamyine1);
  SoundingRecord& s = shell().WorkSounding;
  SmoothTwin& t = shell().WorkTwin;
  // Both responses are marked valid so that the checks after the toggles can see them cleared.
  s.ResponseValid = kTrue;
  t.ResponseValid = kTrue;
  // Flipping each switch separately would only swap the disagreement, to true and false; both must
  // end up true.
  s.WeightMisfit = kFalse;
  t.WeightMisfit = kTrue;  // a pair whose switches disagree: the menu item sets both from the mark
  session_->command(kUseErrorBars, soundingWindow());
  EXPECT_TRUE(isTrue(s.WeightMisfit));
  EXPECT_TRUE(isTrue(t.WeightMisfit));
  EXPECT_TRUE(checked(kUseErrorBars));
  session_->command(kUseErrorBars, soundingWindow());
  EXPECT_FALSE(isTrue(s.WeightMisfit));
  EXPECT_FALSE(isTrue(t.WeightMisfit));
  EXPECT_FALSE(checked(kUseErrorBars));
  EXPECT_FALSE(isTrue(s.ResponseValid));
  EXPECT_FALSE(isTrue(t.ResponseValid));

  // Set again because the error bar toggles cleared them; Occam's Inversion has to clear the
  // twin's and leave the sounding's.
  s.ResponseValid = kTrue;
  t.ResponseValid = kTrue;
  // The starting state is read, not assumed, so the test asks only for a flip, whatever the stored
  // pair holds.
  const bool occam = isTrue(t.OccamSwitch);
  session_->command(kOccamsInversion, soundingWindow());
  EXPECT_EQ(isTrue(t.OccamSwitch), !occam);
  EXPECT_EQ(checked(kOccamsInversion), !occam);
  EXPECT_FALSE(isTrue(t.ResponseValid));
  EXPECT_TRUE(isTrue(s.ResponseValid)) << "only the twin's fit is out of date";

  const bool estimate = stateCommon().LESTSTART;
  session_->command(kEstimateStartingSmoothModel, soundingWindow());
  EXPECT_EQ(stateCommon().LESTSTART, !estimate);
  EXPECT_EQ(checked(kEstimateStartingSmoothModel), !estimate);

  for (const auto& [command, method] : {std::pair{40174, 1}, std::pair{40175, 2}, std::pair{40204, 3}}) {
    session_->command(command, stateCommon().ProfileWindow);  // from another window: the sounding window's marks
    EXPECT_EQ(settingsCommon().Method, method);
    // The three items act as one choice: after 40175, for example, 40174 and 40204 must be
    // unticked. An item the menu lacks is passed over here, not taken as unticked.
    for (const int item : {40174, 40175, 40204}) {
      if (const auto state = windowSlot(soundingWindow()).menu->state(item)) {
        EXPECT_EQ(state->checked, item == command) << item;
      }
    }
  }
}

}  // namespace
}  // namespace orva
