// The profile window's picture after its display modes were chosen through its View menu, and
// after the calculations over the profile that change them, against the same window laid out afresh
// in the same modes: on the example's Myanmar profile, its three DC soundings given the first one's
// spacings and readings so that every data mode draws (Profile Plot wants consistent soundings).

#include <gtest/gtest.h>

#include "data/profiles.h"
#include "data/state_common.h"
#include "platform/qt/native_menu.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/window_image.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"

#include <memory>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr int kSectionDisplayDialog = 188;

// View > Data and View > Model.
constexpr int kDataProfile = 40126;
constexpr int kDataZaborovsky = 40128;
constexpr int kDataPseudosection = 40124;
constexpr int kNoData = 40131;
constexpr int kModelZaborovsky = 40125;
constexpr int kDepthSection = 40129;
constexpr int kElevationSection = 40130;
constexpr int kNoModel = 40132;
constexpr int kDepthInFeet = 40215;
constexpr int kAutoscaleFillColors = 40260;
constexpr int kGridCommands[] = {40056, 40096, 40099, 40100};  // major and minor on data and model

struct Mode {
  int command;
  const char* word;
};
constexpr Mode kDataModes[] = {
    {kDataProfile, "PROF"}, {kDataZaborovsky, "ZABO"}, {kDataPseudosection, "SECS"}, {kNoData, "NONE"}};
constexpr Mode kModelModes[] = {
    {kModelZaborovsky, "ZABO"}, {kDepthSection, "SECS"}, {kElevationSection, "ELEV"}, {kNoModel, "NONE"}};

bool asksSectionDisplay(int command) {
  return command == kDataPseudosection || command == kDepthSection || command == kElevationSection;
}

class ProfileModePictures : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = testing_support::startExampleSession();
    ASSERT_NE(session_, nullptr);
    Shell& shell = session_->shell();
    shell.CloseOpenProfile();
    for (int i = 1; i <= shell.Database.NumProfiles; ++i) {
      if (shell.Database.Profiles(i).ProfileName.trimmed() == "Myanmar") stateCommon().OpenProfile = i;
    }
    ASSERT_GT(stateCommon().OpenProfile, 0);
    ProfileRecord& p = profile();
    // Every station the first one's soundings, kept at its own place and height.
    const SoundingRecord first = shell.Database.Soundings(p.DatabaseIndex(1));
    for (int k = 2; k <= p.SoundingCount; ++k) {
      SoundingRecord& s = shell.Database.Soundings(p.DatabaseIndex(k));
      SoundingRecord copy = first;
      copy.SoundingName = s.SoundingName;
      copy.Easting = s.Easting;
      copy.Northing = s.Northing;
      copy.Elevation = s.Elevation;
      s = copy;
    }
    shell.ShowOpenProfile(true);
    session_->shell().HandleWaitingMessages();
    ASSERT_GT(window(), 0);
    choose(kAutoscaleFillColors);  // the colour range of the sections from the soundings
  }
  Shell& shell() { return session_->shell(); }
  ProfileRecord& profile() { return shell().Database.Profiles(stateCommon().OpenProfile); }
  int window() const { return stateCommon().ProfileWindow; }
  std::string modes() {
    return std::string(profile().DataPaneMode.view()) + "/" + std::string(profile().ModelPaneMode.view());
  }
  // The item of the profile window's menu, the section display dialog answered with OK or Cancel.
  void choose(int command, int sectionAnswer = kDialogButtonOk) {
    if (asksSectionDisplay(command)) session_->dialogs.whileShown(kSectionDisplayDialog).press(sectionAnswer);
    ASSERT_TRUE(session_->choose(command, window())) << command;
  }
  // The window's picture, and the same window laid out afresh for the modes it shows (as a profile
  // whose view was never laid out) and drawn by an expose.
  void expectAsFresh(const std::string& what) {
    const std::vector<int> shown = testing_support::windowImage(window());
    profile().ProfileDataFrame[0].XDivisions = 0;
    session_->expose(window());
    EXPECT_TRUE(shown == testing_support::windowImage(window())) << what << " in " << modes();
  }
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(ProfileModePictures, EveryModePairChosenThroughTheViewMenuLooksAsTheWindowLaidOutAfresh) {
  // Each pair reached with the model pane's item last and with the data pane's item last.
  for (const bool modelLast : {true, false}) {
    for (const Mode& first : modelLast ? kDataModes : kModelModes) {
      for (const Mode& last : modelLast ? kModelModes : kDataModes) {
        const Mode& data = modelLast ? first : last;
        const Mode& model = modelLast ? last : first;
        if (std::string(data.word) == "NONE" && std::string(model.word) == "NONE") continue;
        choose(first.command);
        choose(last.command);
        ASSERT_EQ(modes(), std::string(data.word) + "/" + model.word);
        expectAsFresh(modelLast ? "the model mode chosen last" : "the data mode chosen last");
      }
    }
  }
}

TEST_F(ProfileModePictures, TheCalculationsAfterTheModesWereSwitchedDrawTheWindowAsLaidOutAfresh) {
  // The View menu tried item by item, the model sections' dialogs cancelled, then the calculations.
  for (const Mode& data : kDataModes) choose(data.command);
  for (const Mode& model : kModelModes) choose(model.command, kDialogButtonCancel);
  choose(kDepthInFeet);
  for (const int grid : kGridCommands) choose(grid);
  ASSERT_EQ(modes(), "SECS/NONE");
  expectAsFresh("the view switched");
  for (const int command : {testing_support::kForwardCommand, testing_support::kMultipleIterationsCommand}) {
    choose(command);
    expectAsFresh("a calculation");
  }
  choose(testing_support::kEstimateLayeredModel);
  EXPECT_EQ(modes(), "SECS/ELEV") << "the estimated models shown as an elevation section";
  const auto item = windowSlot(window()).menu->state(kElevationSection);
  EXPECT_TRUE(item.has_value() && item->checked) << "View > Model's check mark on the elevation section";
  expectAsFresh("Estimate Layered Model");
}

}  // namespace
}  // namespace orva
