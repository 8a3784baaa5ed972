// What happens to the sounding window when a person works through the menus: a cancelled deletion
// leaves it open; a profile run closes it and says so in the profile window's status bar.

#include <gtest/gtest.h>

#include "data/profiles.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/window/window_table.h"

#include <memory>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::kCancel;
using testing_support::kProceedDialog;
using testing_support::ScriptedSession;

constexpr int kDeleteSounding = 40097;
constexpr int kDialogOk = 1;
constexpr int kOneIteration = 40010;  // Calculate > Inverse... > Single Iteration

class SoundingWindowClosing : public ::testing::Test {
 protected:
  void start(int sounding = 0) {
    session_.reset();  // one program at a time
    session_ = testing_support::startExampleSession(sounding);
    ASSERT_NE(session_, nullptr);
    ASSERT_EQ(stateCommon().OpenProfile, 1);
    ASSERT_GT(stateCommon().ProfileWindow, 0);
  }
  Shell& shell() { return session_->shell(); }
  ScriptedSession& session() { return *session_; }

  std::unique_ptr<ScriptedSession> session_;
};

TEST_F(SoundingWindowClosing, CancelInTheDeletionQuestionLeavesTheSoundingWindowOpenAndOkDeletesTheSounding) {
  start(testing_support::kMawlamyine1);
  const int window = stateCommon().SoundingWindow;
  ASSERT_GT(window, 0);
  session().dialogs.next().press(kCancel);
  ASSERT_TRUE(session().choose(kDeleteSounding, window));
  EXPECT_EQ(session().dialogsShown(), std::vector<int>{kProceedDialog});
  EXPECT_EQ(stateCommon().SoundingWindow, window) << "Cancel leaves the sounding window open";
  EXPECT_EQ(stateCommon().OpenSounding, testing_support::kMawlamyine1);
  EXPECT_EQ(shell().Database.NumSoundings, 7);

  session().dialogs.next().press(kDialogOk);
  ASSERT_TRUE(session().choose(kDeleteSounding, window));
  EXPECT_LE(stateCommon().SoundingWindow, 0);
  EXPECT_EQ(stateCommon().OpenSounding, 0);
  EXPECT_EQ(shell().Database.NumSoundings, 6);
  EXPECT_TRUE(session().boxTexts().empty());
}

// The profile runs work on the profile's copies and close the sounding window, as they must; the
// profile window's status bar says so, for a database sounding and for a position of the profile.
TEST_F(SoundingWindowClosing, AProfileRunThatClosesTheSoundingWindowSaysSoInTheProfileWindow) {
  const int commands[] = {testing_support::kForwardCommand, kOneIteration, testing_support::kAnalyzeEquivalence};
  for (const int command : commands) {
    for (const bool position : {false, true}) {
      SCOPED_TRACE(std::to_string(command) + (position ? " position" : " database sounding"));
      start(position ? 0 : testing_support::kMawlamyine1);
      if (position) session().key(testing_support::kKeyHome, kRootWindow);
      ASSERT_GT(stateCommon().SoundingWindow, 0);
      const int profileWindow = stateCommon().ProfileWindow;
      ASSERT_TRUE(session().choose(command, profileWindow));
      EXPECT_LE(stateCommon().SoundingWindow, 0);
      EXPECT_EQ(windowSlot(profileWindow).native->statusText(1), "Sounding window closed for the profile run");
      EXPECT_TRUE(session().boxTexts().empty());
    }
  }
}

}  // namespace
}  // namespace orva
