// The profile window's pane display modes on the example's Metzabok profile, chosen through the
// window's menu: the panes never both empty, the commands act only from the profile window, and
// the IP view stays off without IP data.

#include <gtest/gtest.h>

#include "data/profiles.h"
#include "data/state_common.h"
#include "platform/qt/native_menu.h"
#include "platform/qt/native_window.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/window/window_table.h"

#include <memory>
#include <string>

namespace orva {
namespace {

class ProfileDisplaySession : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = testing_support::startExampleSession(1);
    ASSERT_NE(session_, nullptr);
    window_ = stateCommon().ProfileWindow;
    ASSERT_GT(window_, 0);
    profile_ = profileAt(session_->shell().Database, stateCommon().OpenProfile);
    ASSERT_NE(profile_, nullptr);
  }
  std::string data() const { return std::string(profile_->DataPaneMode.view()); }
  std::string model() const { return std::string(profile_->ModelPaneMode.view()); }
  bool checked(int command) const {
    const auto state = windowSlot(window_).menu->state(command);
    return state.has_value() && state->checked;
  }
  std::unique_ptr<testing_support::ScriptedSession> session_;
  int window_ = 0;
  ProfileRecord* profile_ = nullptr;
};

TEST_F(ProfileDisplaySession, SwitchingOffOnePaneWhileTheOtherIsOffBringsTheOtherBackAsItWas) {
  ASSERT_TRUE(session_->choose(40128, window_));  // View > Data > Zaborovsky Plot
  EXPECT_EQ(data(), "ZABO");
  profile_->Saved = true;
  ASSERT_TRUE(session_->choose(40131, window_));  // No Data Display
  EXPECT_EQ(data(), "NONE");
  EXPECT_FALSE(profile_->Saved);
  const std::string modelBefore = model();
  ASSERT_NE(modelBefore, "NONE");
  ASSERT_TRUE(session_->choose(40132, window_));  // No Model Display
  EXPECT_EQ(model(), "NONE");
  EXPECT_EQ(data(), "ZABO") << "the data pane back in its mode before No Data Display";
  ASSERT_TRUE(session_->choose(40125, window_));  // Model > Zaborovsky Plot
  EXPECT_EQ(model(), "ZABO");
  EXPECT_TRUE(session_->boxTexts().empty());
}

TEST_F(ProfileDisplaySession, ADataModeSwitchRedrawsTheWindowOnceAndMovesTheCheckMarkToTheNewMode) {
  struct Row {
    int command;
    const char* mode;
    int other;  // the item of the mode left
  };
  // Zaborovsky Plot and No Data Display (the Metzabok soundings are too unlike for Profile Plot).
  const Row rows[] = {{40128, "ZABO", 40131}, {40131, "NONE", 40128}, {40128, "ZABO", 40131}};
  for (const Row& row : rows) {
    const int titlesBefore = windowSlot(window_).native->titlesSet();
    ASSERT_TRUE(session_->choose(row.command, window_)) << row.mode;
    EXPECT_EQ(data(), row.mode);
    EXPECT_EQ(windowSlot(window_).native->titlesSet() - titlesBefore, 1) << row.mode << ": one redraw";
    EXPECT_TRUE(checked(row.command)) << row.mode;
    EXPECT_FALSE(checked(row.other)) << row.mode;
  }
  EXPECT_TRUE(session_->boxTexts().empty());
}

TEST_F(ProfileDisplaySession, TheModesActOnlyFromTheProfileWindowAndTheIpViewNeedsIpData) {
  const std::string before = data();
  session_->command(40131, kRootWindow);
  EXPECT_EQ(data(), before);
  ASSERT_FALSE(profile_->AllHaveIP) << "the Metzabok TEM soundings carry no IP";
  session_->command(40265, window_);
  EXPECT_FALSE(stateCommon().ProfileIPView);
  session_->command(40232, window_);
  EXPECT_TRUE(stateCommon().VerticalResistivityView);
}

}  // namespace
}  // namespace orva
