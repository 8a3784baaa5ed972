// View > Properties through the program's own loop on the example database: the sounding window's
// and the station map's dialogs answered by script. Apply and OK rescale the axes so that each keeps
// its length and redraw the window; titles and sizes are stored as typed, also when the dialog is
// then cancelled; Cancel gives the map frame back; bad counts and steps never reach a frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/axis_titles.h"
#include "data/profile_record.h"
#include "dialogs/view/axis_pages.h"
#include "dialogs/view/section_view_props.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "plots/axis_title_entries.h"
#include "tests/shell/recorded_sounding_window.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/example_database.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

constexpr int kViewPropertiesCommand = 40060;
using testing_support::kFileExit;
using testing_support::kCancel;
constexpr int kApply = 1090;
constexpr int kTabs = 1089;
constexpr int kOtherSoundingsDialog = 125;
constexpr int kMapDialog = 176;
// Fields of the sounding dialog's pages: the apparent-resistivity page (121), the spacing page (122).
constexpr int kRhoATitle = 1078;
constexpr int kRhoAHeightInch = 1091;
constexpr int kRhoAHeightCm = 1092;
constexpr int kRhoADecades = 1081;
constexpr int kSpacingTitle = 1086;
constexpr int kSpacingDecades = 1112;
constexpr int kSpacingFirstDecade = 1113;
// Fields of the map's pages: the northing page (177), the easting page (178).
constexpr int kNorthingHeightCm = 1092;
constexpr int kEastingDivisions = 1112;
constexpr int kEastingStep = 1261;
using testing_support::kMawlamyine1;
using testing_support::kMet1;

bool sameFrame(const PlotFrame& a, const PlotFrame& b) { return std::memcmp(&a, &b, sizeof(PlotFrame)) == 0; }

class ViewPropertiesSession : public ::testing::Test {
 protected:
  void start() {
    session_ = testing_support::startExampleSession();
    ASSERT_NE(session_, nullptr);
  }
  void open(int position) {
    session_ = testing_support::startExampleSession(position);
    ASSERT_NE(session_, nullptr);
    window_ = stateCommon().SoundingWindow;
    ASSERT_GT(window_, 0);
  }
  Shell& shell() { return session_->shell(); }
  DialogScript& script(int dialog) { return session_->dialogs.whileShown(dialog); }
  void properties(int window) { session_->command(kViewPropertiesCommand, window); }
  Text40& title(int entry) { return axisTitle(settingsCommon().axisTitles, entry); }

  std::unique_ptr<testing_support::ScriptedSession> session_;
  int window_ = 0;
};

TEST_F(ViewPropertiesSession, FiveDecadesFromTenToTheZeroOnTheSpacingAxisAreDrawnAfterApply) {
  open(kMawlamyine1);
  PlotFrame& data = shell().DataFrames[0];
  const float length = static_cast<float>(data.XDivisions) * data.XInchesPerUnit;
  ASSERT_GT(length, 0.0f);
  testing_support::SoundingWindowDrawings drawings;
  // Apply draws the window behind the dialog; what OK then draws is the same.
  script(kOtherSoundingsDialog).choose(kTabs, 1).type(kSpacingDecades, "5").type(kSpacingFirstDecade, "0").press(kApply).press(kDialogButtonOk);
  properties(window_);
  ASSERT_EQ(session_->dialogsShown(), std::vector<int>{kOtherSoundingsDialog});
  EXPECT_EQ(data.XDivisions, 5);
  EXPECT_EQ(data.XDecadeOrMinor, 0);
  EXPECT_NEAR(data.XInchesPerUnit, length / 5.0f, 1e-5f) << "the axis keeps its length";
  EXPECT_FLOAT_EQ(shell().DataFrames[1].XInchesPerUnit, data.XInchesPerUnit) << "both data plots share the axis";
  // The spacing axis is labelled 1, 10, 100, 1000, 10^4 and 10^5 (the screen draws a text a
  // character at a time), once by Apply and once by OK.
  std::string drawn;
  for (const std::string& text : drawings.texts()) drawn += text;
  const std::string labels = "1101001000104105";
  const std::size_t first = drawn.find(labels);
  ASSERT_NE(first, std::string::npos) << drawn;
  EXPECT_NE(drawn.find(labels, first + labels.size()), std::string::npos) << "drawn again at OK";
  EXPECT_TRUE(session_->boxTexts().empty());
}

TEST_F(ViewPropertiesSession, ARescaleKeepsTheAxisLengthApplyAfterApply) {
  open(kMawlamyine1);
  PlotFrame& data = shell().DataFrames[0];
  data.YDivisions = 4;
  data.YInchesPerUnit = 1.5f;
  script(kOtherSoundingsDialog).type(kRhoADecades, "3").press(kDialogButtonOk);
  properties(window_);
  EXPECT_EQ(data.YDivisions, 3);
  EXPECT_FLOAT_EQ(data.YInchesPerUnit, 2.0f);
  // Opened again on the 6-inch axis: two Applies, 3 then 2 decades, end on 3 inches a decade.
  DialogScript twice;
  twice.whileShown(kOtherSoundingsDialog).type(kRhoADecades, "3").press(kApply).type(kRhoADecades, "2")
      .press(kApply).press(kDialogButtonOk);
  properties(window_);
  EXPECT_EQ(data.YDivisions, 2);
  EXPECT_FLOAT_EQ(data.YInchesPerUnit, 3.0f);
}

TEST_F(ViewPropertiesSession, CancelKeepsTheTitlesAndSizesTypedButNoCountAndTheTabIsRememberedAtOk) {
  open(kMawlamyine1);
  const PlotFrame before = shell().DataFrames[0];
  // Sizes are typed in cm at start-up: 2.54 cm is 1 inch at once.
  script(kOtherSoundingsDialog).type(kRhoATitle, "Rho-a (ohm m)").type(kRhoAHeightCm, "2.54")
      .type(kRhoADecades, "2").focus(kRhoATitle).press(kCancel);
  properties(window_);
  EXPECT_EQ(title(axis_title::ApparentResistivity).str(), "Rho-a (ohm m)");
  EXPECT_FLOAT_EQ(settingsCommon().HIDATV, 1.0f);
  EXPECT_TRUE(sameFrame(shell().DataFrames[0], before)) << "a count acts only at OK or Apply";
  EXPECT_FALSE(stateCommon().ViewSizeInches);
  // Inches chosen: the inch fields take the typing.
  DialogScript inches;
  inches.whileShown(kOtherSoundingsDialog).press(kInchesButton).type(kRhoAHeightInch, "0.2").press(kDialogButtonOk);
  properties(window_);
  EXPECT_TRUE(stateCommon().ViewSizeInches);
  EXPECT_FLOAT_EQ(settingsCommon().HIDATV, 0.2f);
  EXPECT_EQ(stateCommon().SoundingViewTab, 121) << "the first page was selected at OK";
}

TEST_F(ViewPropertiesSession, TheTemTimeAxisRetitledIsInTheSettingsFileAfterExitCutToFortyCharacters) {
  open(kMet1);
  const std::string typed = "Time after the transmitter turn-off in milliseconds";
  script(kOtherSoundingsDialog).choose(kTabs, 1).type(kSpacingTitle, typed).press(kDialogButtonOk);
  properties(window_);
  EXPECT_EQ(title(axis_title::TimeMilliseconds).str(), typed.substr(0, 40));
  session_->command(kFileExit, 0);
  ASSERT_TRUE(session_->ended());
  const std::string settings = testing_support::fileContent(session_->settingsFile());
  EXPECT_NE(settings.find("CLTIME=" + typed.substr(0, 40)), std::string::npos) << settings;
}

TEST_F(ViewPropertiesSession, TheMapsDivisionsHalveItsScaleAtOkAndCancelGivesTheFrameBack) {
  start();
  PlotFrame& map = shell().MapFrame;
  const PlotFrame opened = map;
  script(kMapDialog).choose(kTabs, 1).type(kEastingDivisions, "10").press(kCancel);
  properties(0);
  EXPECT_TRUE(sameFrame(map, opened)) << "Cancel without Apply";
  // Apply, then Cancel: the frame keeps what Apply gave it.
  DialogScript applied;
  applied.whileShown(kMapDialog).choose(kTabs, 1).type(kEastingDivisions, "10").press(kApply).press(kCancel);
  properties(0);
  EXPECT_EQ(map.XDivisions, 10);
  EXPECT_EQ(map.YDivisions, opened.YDivisions);
  // OK: twice the divisions, half the inches per division; the map keeps its width.
  map = opened;
  const float width = static_cast<float>(map.XDivisions) * map.XInchesPerUnit;
  const int divisions = 2 * map.XDivisions;
  DialogScript ok;
  ok.whileShown(kMapDialog).choose(kTabs, 1).type(kEastingDivisions, std::to_string(divisions)).press(kDialogButtonOk);
  properties(0);
  EXPECT_EQ(map.XDivisions, divisions);
  EXPECT_NEAR(map.XInchesPerUnit * static_cast<float>(divisions), width, 1e-4f);
}

TEST_F(ViewPropertiesSession, TheMapsLabelHeightIsItsOwnAndTitlesSurviveCancel) {
  start();
  const float soundingHeight = settingsCommon().HIDATV;
  script(kMapDialog).type(1264, "North (km)").type(kNorthingHeightCm, "0.254").focus(1264).press(kCancel);
  properties(0);
  EXPECT_FLOAT_EQ(settingsCommon().HIMAPV, 0.1f);
  EXPECT_FLOAT_EQ(settingsCommon().HIDATV, soundingHeight);
  EXPECT_EQ(title(axis_title::Northing).str(), "North (km)");
}

TEST_F(ViewPropertiesSession, ZeroOrEmptyCountsAndAZeroStepNeverReachTheFrame) {
  start();
  PlotFrame& map = shell().MapFrame;
  const PlotFrame opened = map;
  // A step of 0 is refused and the dialog stays; the script's Cancel then ends it.
  script(kMapDialog).choose(kTabs, 1).type(kEastingStep, "0").press(kDialogButtonOk);
  properties(0);
  EXPECT_TRUE(sameFrame(map, opened));
  const std::vector<std::string> boxes = session_->boxTexts();
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), "The step of a linear axis must not be 0."), boxes.end());
  for (const char* count : {"0", "", "-999", "501"}) {
    SCOPED_TRACE(count);
    DialogScript bad;
    bad.whileShown(kMapDialog).choose(kTabs, 1).type(kEastingDivisions, count).press(kApply).press(kDialogButtonOk);
    properties(0);
    EXPECT_EQ(map.XDivisions, opened.XDivisions);
    EXPECT_TRUE(std::isfinite(map.XInchesPerUnit) && map.XInchesPerUnit > 0.0f) << map.XInchesPerUnit;
  }
}


// The profile window of the example database: the Metzabok profile's small TEM graphs ("ZABO").
class ProfileViewProperties : public ViewPropertiesSession {
 protected:
  void startOnProfile() {
    start();
    window_ = stateCommon().ProfileWindow;
    ASSERT_GT(window_, 0);
    ASSERT_GE(stateCommon().OpenProfile, 1);
  }
  ProfileRecord& profile() { return shell().Database.Profiles(stateCommon().OpenProfile); }
};

constexpr int kOtherProfilesDialog = 195;
constexpr int kDistanceDivisions = 1112;
constexpr int kProfileDataDecades = 1081;
constexpr int kSectionDepthStep = 1206;
constexpr int kDataStretch = 1392;
constexpr int kDataPageTab = 1;
constexpr int kDepthTab = 5;
constexpr int kStretchTab = 6;

TEST_F(ProfileViewProperties, OnlyChangesClearTheSavedFlagAndTheDataAxisGoesToEveryPosition) {
  startOnProfile();
  ProfileRecord& p = profile();
  ASSERT_EQ(sectionViewDialogOf(p), kOtherProfilesDialog) << p.DataPaneMode.view();
  p.Saved = true;
  script(kOtherProfilesDialog).press(kDialogButtonOk);
  properties(window_);
  EXPECT_EQ(session_->dialogsShown(), std::vector<int>{kOtherProfilesDialog});
  EXPECT_TRUE(p.Saved) << "nothing changed";
  DialogScript stretch;
  stretch.whileShown(kOtherProfilesDialog).choose(kTabs, kStretchTab).type(kDataStretch, "2.5").press(kDialogButtonOk);
  properties(window_);
  EXPECT_FLOAT_EQ(p.ZaboDataScale, 2.5f);
  EXPECT_FALSE(p.Saved) << "a stretch factor changed";
  const int decades = p.ProfileDataFrame[0].YDivisions + 1;
  DialogScript axis;
  axis.whileShown(kOtherProfilesDialog).choose(kTabs, kDataPageTab)
      .type(kProfileDataDecades, std::to_string(decades)).press(kDialogButtonOk);
  properties(window_);
  EXPECT_EQ(p.ProfileDataFrame[0].YDivisions, decades);
  for (int i = 1; i <= copyCount(p); ++i) EXPECT_EQ(p.DataFrameCopies(1, i).YDivisions, decades) << i;
}

TEST_F(ProfileViewProperties, CancelAfterApplyGivesBackTheFramesItOpenedOn) {
  startOnProfile();
  ProfileRecord& p = profile();
  const PlotFrame opened = p.ProfileDataFrame[0];
  script(kOtherProfilesDialog).type(kDistanceDivisions, std::to_string(opened.XDivisions + 3)).press(kApply)
      .press(kCancel);
  properties(window_);
  EXPECT_TRUE(sameFrame(p.ProfileDataFrame[0], opened));
}

TEST_F(ProfileViewProperties, AReversedDepthAxisIsEditedFromItsOtherEndAndStaysReversed) {
  startOnProfile();
  PlotFrame& depth = profile().ProfileModelFrame[0];
  depth.YLogarithmic = kFalse;
  depth.YStart = 0.0f;
  depth.YStep = -100.0f;
  depth.YDivisions = 5;
  depth.YInchesPerUnit = 0.5f;
  script(kOtherProfilesDialog).press(kDialogButtonOk);
  properties(window_);
  EXPECT_EQ(depth.YStart, 0.0f);
  EXPECT_EQ(depth.YStep, -100.0f);
  // Shown as -500 upwards in steps of 100: steps of 50 from -500 end at -250, the new top.
  DialogScript half;
  half.whileShown(kOtherProfilesDialog).choose(kTabs, kDepthTab).type(kSectionDepthStep, "50").press(kDialogButtonOk);
  properties(window_);
  EXPECT_EQ(depth.YStart, -250.0f);
  EXPECT_EQ(depth.YStep, -50.0f);
  EXPECT_EQ(depth.YDivisions, 5);
}

}  // namespace
}  // namespace orva
