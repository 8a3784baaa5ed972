// The calculation commands over a profile through the program's own loop, on a copy of the example
// database: each member chosen in the profile window (menu or toolbar), the same results, ranges,
// frames, debug log and texts bit for bit on one worker and on eight; Cancel in BatchStart's question
// and in the progress dialog; the selection's positions alone; smooth and layered estimates and the
// equivalence analysis over the profiles.

#include "data/profile_record.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/batch_progress.h"
#include "inversion/estimate_model.h"
#include "platform/qt/dialog_simulation.h"
#include "shell/profile_run.h"
#include "shell/shell.h"
#include "tests/shell/batch_survey.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialogs.h"
#include "util/interrupt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::pairBits;
using testing_support::ScriptedSession;
using testing_support::kProceedDialog;

using testing_support::kForwardCommand;
constexpr int kSingleIteration = 40010;
using testing_support::kMultipleIterationsCommand;
using testing_support::kEstimateSmoothModel;
using testing_support::kEstimateLayeredModel;
using testing_support::kAnalyzeEquivalence;
// This command works on the stretch from shell.SelectionFrom to shell.SelectionTo, so a test has
// to set both before giving it.
constexpr int kMultipleInversionIterations = 40176;
constexpr int kEstimateSmoothModels = 40155;
using testing_support::kSmoothStartingDialog;

// The frame is taken as raw words, so kPlotFrameWords has to match sizeof(PlotFrame): a larger
// frame would write past the array, and a smaller one would leave words without a value in the
// comparison.
void appendFrames(std::vector<std::uint32_t>& bits, const PlotFrame& frame) {
  std::uint32_t words[kPlotFrameWords];
  std::memcpy(words, &frame, sizeof frame);
  bits.insert(bits.end(), std::begin(words), std::end(words));
}

// As a bit pattern 0.0f differs from -0.0f and a NaN equals the same NaN, which a comparison of
// floats would get the other way round in both cases.
void appendFloat(std::vector<std::uint32_t>& bits, float v) { bits.push_back(std::bit_cast<std::uint32_t>(v)); }

// What a run leaves, bit for bit: every position's pair and frames, the profile's model ranges, the
// database's model frames; the debug log, the texts and the dialogs shown.
struct RunSnapshot {
  // Filled in a fixed order: for each position its pair, then data and model frame 1, data and
  // model frame 2; then the eight range values; then the model frames of every database sounding.
  // The index of a first difference therefore tells which part differs.
  std::vector<std::uint32_t> bits;
  std::string log;
  std::vector<std::string> boxes;
  std::vector<int> dialogs;
  bool operator==(const RunSnapshot&) const = default;
};

// Looked up through OpenProfile at every call, which counts from 1. A reference taken earlier
// still names the former profile once another one is opened, so call it again after
// openProfileNamed.
ProfileRecord& openProfile(Shell& shell) { return shell.Database.Profiles(stateCommon().OpenProfile); }

RunSnapshot snapshot(ScriptedSession& session) {
  RunSnapshot s;
  Shell& shell = session.shell();
  const ProfileRecord& p = openProfile(shell);
  for (int k = 1; k <= p.SoundingCount; ++k) {
    const std::vector<std::uint32_t> pair = pairBits(p.SoundingCopies(k), p.TwinCopies(k));
    s.bits.insert(s.bits.end(), pair.begin(), pair.end());
    for (int f = 1; f <= 2; ++f) {
      appendFrames(s.bits, p.DataFrameCopies(f, k));
      appendFrames(s.bits, p.ModelFrameCopies(f, k));
    }
  }
  for (const float v : {p.PropertyMin[0], p.PropertyMin[1], p.PropertyMax[0], p.PropertyMax[1], p.DepthMin, p.DepthMax,
                        p.BottomElevationMin, p.ElevationMax}) {
    appendFloat(s.bits, v);
  }
  for (int k = 1; k <= shell.Database.NumSoundings; ++k) {
    for (int f = 1; f <= 2; ++f) appendFrames(s.bits, shell.Database.ModelFrames(f, k));
  }
  s.log = session.debugLog();
  // Texts and dialogs add up over the whole session, so those of the commands given beforehand are
  // in the snapshot too.
  s.boxes = session.boxTexts();
  s.dialogs = session.dialogsShown();
  return s;
}

// Opens the profile of that name in the profile window (the one open is closed first).
void openProfileNamed(Shell& shell, std::string_view name) {
  // The close comes before OpenProfile is changed, while the index still names the profile being
  // closed. The loop does not stop at a match, so of two profiles with the same name the later one
  // is opened; a name not found leaves the index as the close left it.
  shell.CloseOpenProfile();
  for (int i = 1; i <= shell.Database.NumProfiles; ++i) {
    if (shell.Database.Profiles(i).ProfileName.trimmed() == name) stateCommon().OpenProfile = i;
  }
  shell.ShowOpenProfile(true);
}

// One member of the runs: the profile, what is done before (in the same session), the command, the
// dialogs it shows (answered with OK) and whether it is chosen from the profile window's toolbar.
struct Member {
  const char* name;
  std::string_view profile;
  // Commands that bring the profile into the state the member needs, such as the inversion without
  // which Analyze Equivalence only gives a notice.
  std::vector<int> before;
  int command;
  std::vector<int> dialogs;
};

std::unique_ptr<ScriptedSession> sessionOn(std::string_view profile) {
  auto session = testing_support::startExampleSession();
  if (session == nullptr) return nullptr;
  // The example session already has a profile open; it is closed and replaced only when another
  // one is wanted.
  if (openProfile(session->shell()).ProfileName.trimmed() != profile) openProfileNamed(session->shell(), profile);
  return session;
}

// The member run on `workers` workers; nullopt-like empty snapshot when the session failed.
RunSnapshot runMember(const Member& m, int workers) {
  // Each run gets a session of its own, so the run on eight workers starts from the same data as
  // the run on one and not from its results.
  auto session = sessionOn(m.profile);
  if (session == nullptr) return {};
  Shell& shell = session->shell();
  shell.BatchWorkers = workers;
  const ProfileRecord& p = openProfile(shell);
  // Both ends count as inside: with the distances of positions 2 and 3 as limits, those two are
  // computed and positions 1 and 4 are left alone. The limits are set for every member, though the
  // commands over the whole profile do not need them.
  shell.SelectionFrom = p.Distance(2);  // the selection popups' commands take positions 2 and 3
  shell.SelectionTo = p.Distance(3);
  // The answers are set up before any command is given, because the dialogs come up while a
  // command is running.
  for (const int id : m.dialogs) session->dialogs.whileShown(id).press(kDialogButtonOk);
  const int window = stateCommon().ProfileWindow;
  for (const int id : m.before) session->command(id, window);
  // An item found in neither the menu nor the toolbar makes choose return false; the command is
  // then sent to the window directly, so the member still runs.
  if (!session->choose(m.command, window)) session->command(m.command, window);  // popups' items
  return snapshot(*session);
}

TEST(ProfileRuns, EachMemberLeavesTheSameBitsLogAndTextsOnOneAndOnEightWorkers) {
  const std::vector<Member> members = {
      {"Forward", "Metzabok", {}, kForwardCommand, {}},
      {"Single Iteration", "Metzabok", {}, kSingleIteration, {}},
      {"Multiple Iterations", "Metzabok", {}, kMultipleIterationsCommand, {}},
      {"Multiple Inversion Iterations", "Metzabok", {}, kMultipleInversionIterations, {}},
      {"Estimate Smooth Model", "Metzabok", {}, kEstimateSmoothModel, {kSmoothStartingDialog}},
      {"Estimate Smooth Models", "Metzabok", {}, kEstimateSmoothModels, {kSmoothStartingDialog}},
      {"Estimate Layered Model", "Myanmar", {}, kEstimateLayeredModel, {}},
      {"Analyze Equivalence", "Myanmar", {kMultipleIterationsCommand}, kAnalyzeEquivalence, {}},
  };
  for (const Member& m : members) {
    SCOPED_TRACE(m.name);
    const RunSnapshot one = runMember(m, 1);
    const RunSnapshot eight = runMember(m, 8);
    // A session that failed to start gives an empty snapshot, and two empty ones would compare
    // equal. This check keeps such a pair from passing.
    ASSERT_FALSE(one.bits.empty());
    // Compared part by part, so that a failure shows whether the numbers, the log, the texts or
    // the dialogs differ.
    EXPECT_EQ(one.bits, eight.bits);
    EXPECT_EQ(one.log, eight.log);
    EXPECT_EQ(one.boxes, eight.boxes);
    EXPECT_EQ(one.dialogs, eight.dialogs);
  }
}

class ProfileRunSession : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = testing_support::startExampleSession();
    ASSERT_NE(session_, nullptr);
    ASSERT_GT(stateCommon().ProfileWindow, 0);
  }
  Shell& shell() { return session_->shell(); }
  ProfileRecord& profile() { return openProfile(shell()); }
  int profileWindow() const { return stateCommon().ProfileWindow; }
  // The pairs alone, without frames or ranges, one entry per position: position k is at index k -
  // 1. The entries are copies, so a result taken before a command can be held against one taken
  // after it.
  std::vector<std::vector<std::uint32_t>> positionsBits() {
    std::vector<std::vector<std::uint32_t>> bits;
    for (int k = 1; k <= profile().SoundingCount; ++k) {
      bits.push_back(pairBits(profile().SoundingCopies(k), profile().TwinCopies(k)));
    }
    return bits;
  }
  std::unique_ptr<ScriptedSession> session_;
};

TEST_F(ProfileRunSession, ForwardAndInversionsOverMetzabokLeaveNoFitWorseAndMarkTheProfileUnsaved) {
  ASSERT_EQ(profile().ProfileName.trimmed(), "Metzabok");
  ASSERT_EQ(profile().SoundingCount, 4);
  std::vector<float> before;
  // The misfits at the start are the yardstick for all three commands, not those left by the
  // command before.
  for (int k = 1; k <= 4; ++k) before.push_back(profile().SoundingCopies(k).MisfitPercent);
  for (const int command : {kForwardCommand, kSingleIteration, kMultipleIterationsCommand}) {
    SCOPED_TRACE(command);
    // Both flags are set to the opposite of what is expected before each command, so that each
    // command has to change them itself.
    profile().Saved = true;
    stateCommon().LAYERED = false;
    ASSERT_TRUE(session_->choose(command, profileWindow()));
    EXPECT_FALSE(profile().Saved);
    EXPECT_TRUE(stateCommon().LAYERED);
    EXPECT_FALSE(stateCommon().BatchInProgress);
    for (int k = 1; k <= 4; ++k) {
      const SoundingRecord& s = profile().SoundingCopies(k);
      EXPECT_TRUE(isTrue(s.ResponseValid)) << k;
      // The factor leaves room for rounding: a misfit of 5 percent at the start may end at 5.0005
      // but not higher.
      EXPECT_LE(s.MisfitPercent, before[static_cast<std::size_t>(k - 1)] * 1.0001f) << k;
    }
  }
  EXPECT_TRUE(session_->boxTexts().empty());
  // Multiple Iterations copied each position's model frames into its database sounding's.
  for (int k = 1; k <= 4; ++k) {
    // Position k along the profile and its sounding's number in the database are different counts;
    // DatabaseIndex leads from one to the other.
    const int index = profile().DatabaseIndex(k);
    for (int f = 1; f <= 2; ++f) {
      EXPECT_EQ(std::memcmp(&shell().Database.ModelFrames(f, index), &profile().ModelFrameCopies(f, k),
                            sizeof(PlotFrame)),
                0);
    }
  }
  const std::string log = session_->debugLog();
  EXPECT_NE(log.find("InvertOnce: sounding \"MET1\""), std::string::npos) << log;
  EXPECT_NE(log.find("InvertLayered: sounding \"MET20\""), std::string::npos) << log;
}

TEST_F(ProfileRunSession, CancelInBatchStartsQuestionComputesNothing) {
  stateCommon().OpenSounding = 1;
  shell().ShowDatabaseSounding(true, true);
  // With the open sounding marked out of step, the batch has to ask about saving before it
  // computes anything. Without this line no question would come up for the scripted Cancel.
  shell().WorkSounding.InStep = kFalse;  // an edit not stored
  const auto before = positionsBits();
  session_->dialogs.next().press(testing_support::kCancel);
  session_->command(kMultipleIterationsCommand, profileWindow());
  EXPECT_EQ(session_->dialogsShown(), std::vector<int>{testing_support::kSaveChangesDialog});
  EXPECT_EQ(positionsBits(), before);
  EXPECT_GT(stateCommon().SoundingWindow, 0) << "the sounding stays open";
  EXPECT_FALSE(stateCommon().BatchInProgress);
  EXPECT_EQ(loadedDialog(kBatchProgressDialog), nullptr) << "no progress dialog stays";
}

TEST_F(ProfileRunSession, TheSelectionTakesItsPositionsAloneAndAnEmptyOneLeavesTheRangesReset) {
  const auto before = positionsBits();
  shell().SelectionFrom = profile().Distance(2);
  shell().SelectionTo = profile().Distance(3);
  session_->command(kMultipleInversionIterations, profileWindow());
  const auto after = positionsBits();
  // Indices 0 and 3 are positions 1 and 4, outside the selection; indices 1 and 2 are positions 2
  // and 3, at its two ends.
  EXPECT_EQ(after[0], before[0]);
  EXPECT_NE(after[1], before[1]);
  EXPECT_NE(after[2], before[2]);
  EXPECT_EQ(after[3], before[3]);
  // A reset minimum stands at 1e20, so a smaller value shows that at least one position was taken
  // into the ranges.
  EXPECT_LT(profile().DepthMin, 1e20f) << "the ranges follow the positions done";

  profile().Saved = true;
  // No position lies between these distances. The run still resets the ranges, marks the profile
  // unsaved and sets LAYERED, but has no position from which to fill the ranges again.
  shell().SelectionFrom = -2000.0f;
  shell().SelectionTo = -1000.0f;
  session_->command(kMultipleInversionIterations, profileWindow());
  EXPECT_EQ(positionsBits(), after);
  for (const float lower : {profile().PropertyMin[0], profile().PropertyMin[1], profile().DepthMin,
                            profile().BottomElevationMin}) {
    // The reset puts minima at 1e20 and maxima at -1e20, so that the first position taken in
    // replaces both.
    EXPECT_EQ(lower, 1e20f);
  }
  for (const float upper : {profile().PropertyMax[0], profile().PropertyMax[1], profile().DepthMax,
                            profile().ElevationMax}) {
    EXPECT_EQ(upper, -1e20f);
  }
  EXPECT_FALSE(profile().Saved);
  EXPECT_TRUE(stateCommon().LAYERED);
}

// A multiple-iteration run over the open profile from the progress dialog, with Cancel pressed in
// it as position pressAt is committed.
ProfileRunResult runWithCancelAt(Shell& shell, ProfileRecord& p, int pressAt, bool& pressed) {
  // Starts as true so that the check below proves BatchStart cleared it. BatchStart has to come
  // before runProfile, as the commit callback looks for the progress dialog, and BatchEnd has to
  // follow the run to reset the interrupt.
  bool cancel = true;
  BatchStart("Multiple Iteration Inversion", shell.View, shell.Database,
             OpenWork{shell.WorkSounding, shell.WorkTwin, shell.DataFrames, shell.ModelFrames, shell.MapFrame,
                      shell.InversionParameters},
             kBatchProgressDialog, shell.BatchPlace, cancel);
  EXPECT_FALSE(cancel);
  ProfileRunInputs inputs;
  inputs.step = ProfileRunStep::MultipleIterations;
  inputs.layered = {0.98f, 1.0f, 9};
  inputs.method = settingsCommon().Method;
  inputs.resetRanges = true;
  // One worker is used. The host's first callback is the poll that can stop the run, the second
  // ignores what it is given, and the third gets the number of each position as it is committed.
  const ProfileRunResult result = runProfile(
      shell.Database, p, inputs, 1,
      ProfileRunHost{[] { return PollInterrupt(0); }, [](int, std::string_view) {},
                     [&](int k) {
                       if (k == pressAt) {
                         platform::NativeDialog* dialog = nativeDialog(kBatchProgressDialog);
                         // A failed ASSERT here leaves only the callback, not the run; pressed
                         // then stays false, which the tests that expect a press check.
                         ASSERT_NE(dialog, nullptr);
                         platform::simulateFieldPress(*dialog, dialog->fieldIndex(2));
                         pressed = true;
                       }
                     }});
  BatchEnd(shell.Database, kBatchProgressDialog, shell.BatchPlace);
  return result;
}

TEST_F(ProfileRunSession, CancelPressedInTheProgressDialogKeepsTheCommittedPositionsAndTheRestAsTheyWere) {
  const auto before = positionsBits();
  bool pressed = false;
  const ProfileRunResult result = runWithCancelAt(shell(), profile(), 2, pressed);
  EXPECT_TRUE(pressed);
  // Positions the worker had finished before the Cancel was polled are committed with it; a run
  // that left a position out was stopped.
  ASSERT_GE(result.committed.size(), 2u);
  if (result.committed.size() < 4u) {
    EXPECT_TRUE(result.stopped);
  }
  const auto after = positionsBits();
  for (int k = 1; k <= 4; ++k) {
    // Committed positions have to be an unbroken run from position 1. With three committed, the
    // list reads 1, 2, 3, the bits of those positions must have changed, and position 4 must be as
    // before.
    const bool done = k <= static_cast<int>(result.committed.size());
    if (done) {
      EXPECT_EQ(result.committed[static_cast<std::size_t>(k - 1)], k);
    }
    EXPECT_EQ(after[static_cast<std::size_t>(k - 1)] != before[static_cast<std::size_t>(k - 1)], done) << k;
  }
  EXPECT_FALSE(PollInterrupt(0)) << "the latch was reset at the end";
}

// Cancel pressed as the last position is committed comes after the run's last poll: it belongs to
// that run and must not stop the next one at its first poll.
TEST_F(ProfileRunSession, CancelPressedAsTheLastPositionIsCommittedLeavesTheNextRunWhole) {
  bool pressed = false;
  const ProfileRunResult first = runWithCancelAt(shell(), profile(), 4, pressed);
  EXPECT_TRUE(pressed);
  EXPECT_EQ(first.committed.size(), 4u);
  pressed = false;
  // Positions count from 1, so a pressAt of 0 matches none of them and this run goes through
  // without a Cancel.
  const ProfileRunResult next = runWithCancelAt(shell(), profile(), 0, pressed);
  EXPECT_FALSE(next.stopped);
  EXPECT_EQ(next.committed.size(), 4u);
}

TEST_F(ProfileRunSession, SmoothEstimateGivesEveryPositionASmoothModelAndTheElevationPane) {
  // The number typed is the layer count: 12 here has to come back as NumLayers in every twin.
  session_->dialogs.whileShown(kSmoothStartingDialog).type(1294, "12").press(kDialogButtonOk);
  ASSERT_TRUE(session_->choose(kEstimateSmoothModel, profileWindow()));
  for (int k = 1; k <= profile().SoundingCount; ++k) {
    const SmoothTwin& twin = profile().TwinCopies(k);
    EXPECT_EQ(twin.NumLayers, 12) << k;
    EXPECT_TRUE(isTrue(twin.ResponseValid)) << k;
  }
  EXPECT_EQ(profile().ModelPaneMode.view(), "ELEV");
  EXPECT_FALSE(profile().Saved);
}

TEST_F(ProfileRunSession, TheSmoothQuestionIsAskedOnlyWhenSomeTwinHasAModelAndItsCancelEndsTheCommand) {
  // With no twin holding a valid response there is nothing to overwrite, so the command goes
  // straight to the starting dialog.
  for (int k = 1; k <= profile().SoundingCount; ++k) profile().TwinCopies.edit(k).ResponseValid = kFalse;
  session_->dialogs.whileShown(kSmoothStartingDialog).press(kDialogButtonCancel);
  session_->command(kEstimateSmoothModel, profileWindow());
  EXPECT_EQ(session_->dialogsShown(), std::vector<int>{kSmoothStartingDialog}) << "no question first";
  // One valid twin among the positions is enough to bring the question up. The bits are taken
  // after this edit, so that the edit itself does not count as a change.
  profile().TwinCopies.edit(3).ResponseValid = kTrue;
  const auto before = positionsBits();
  session_->dialogs.whileShown(kProceedDialog).press(kDialogButtonCancel);
  session_->command(kEstimateSmoothModel, profileWindow());
  // The list still holds the first command's dialog, hence the look at its end: with the question
  // last, the starting dialog did not follow the Cancel.
  EXPECT_EQ(session_->dialogs.shown().back().dialog, kProceedDialog);
  EXPECT_EQ(positionsBits(), before);
}

TEST_F(ProfileRunSession, LayeredEstimateOnATemProfileIsRefusedAtItsFirstPosition) {
  ASSERT_EQ(profile().ProfileName.trimmed(), "Metzabok");
  const auto before = positionsBits();
  session_->command(kEstimateLayeredModel, profileWindow());
  // A run that went on after the refusal would show one box for each further position.
  ASSERT_EQ(session_->boxTexts().size(), 1u) << "the run stops at the first refusal";
  EXPECT_EQ(session_->boxTexts()[0], std::string(kCannotEstimateFor) + "Coincident Loop TEM");
  EXPECT_EQ(positionsBits(), before);
}

TEST_F(ProfileRunSession, LayeredEstimateThenEquivalenceOverMyanmar) {
  openProfileNamed(shell(), "Myanmar");
  ASSERT_EQ(profile().SoundingCount, 3);
  session_->command(kEstimateLayeredModel, profileWindow());
  EXPECT_TRUE(session_->boxTexts().empty());
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(isTrue(profile().SoundingCopies(k).ResponseValid)) << k;
  EXPECT_EQ(profile().ModelPaneMode.view(), "ELEV");
  // Without an inversion: the notice once per position.
  session_->command(kAnalyzeEquivalence, profileWindow());
  EXPECT_EQ(session_->boxTexts(), std::vector<std::string>(3, "Please do inversion before analyzing equivalence"));
  // The inversion supplies what the notice asked for, so the same analysis now goes through.
  session_->command(kMultipleIterationsCommand, profileWindow());
  session_->command(kAnalyzeEquivalence, profileWindow());
  // The three texts are those of the first attempt; the count staying at 3 shows that the second
  // analysis added none.
  EXPECT_EQ(session_->boxTexts().size(), 3u);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(isTrue(profile().SoundingCopies(k).EquivalencePresent)) << k;
  EXPECT_TRUE(stateCommon().LEQUIV);
}

}  // namespace
}  // namespace orva
