// Keys: the arrow keys, Home and End step through the open profile's soundings; N steps through
// the equivalent models of the open sounding.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plots/window_standins.h"
#include "data/profiles.h"
#include "data/state_common.h"
#include "dialogs/model/sounding_title.h"
#include "plots/sounding_frames.h"
#include "plots/sounding_window.h"
#include "shell/shell.h"
#include "tests/shell/database_fixture_file.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/window_image.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

using testing_support::ScriptedSession;
using testing_support::writeFixtureDatabase;

using testing_support::kKeyEnd;
using testing_support::kKeyHome;
using testing_support::kKeyLeft;
using testing_support::kKeyRight;

// Fixture for the profile tests: the session object exists first, then SetUp writes the database
// it names and starts the program on it, so each test begins with profile 1 open and its window
// up.
class ProfileKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before start(), which opens this file; the assertions below stop a test early if
    // no profile came up.
    writeFixtureDatabase("LINEDB", 0, 1);
    ASSERT_TRUE(session.start());
    ASSERT_EQ(stateCommon().OpenProfile, 1);
    ASSERT_GT(stateCommon().ProfileWindow, 0);
  }
  std::string shownName() { return session.shell().WorkSounding.SoundingName.str(); }

  ScriptedSession session{{"LINEDB.OVP"}};
};

// The rows form one walk, each starting from the position the row before left: Home gives 1, Left
// stays at 1, Right gives 2, End gives 5, Right stays at 5, Left gives 4, x leaves 4, Home returns
// to 1. Reordering rows changes the expected positions.
TEST_F(ProfileKeysTest, TheKeysStepThroughThePositionsAndStopAtTheEnds) {
  struct Row {
    int key;
    // A marker, not a window id: the loop turns 1 into the real profile window, whose number is
    // known only after the start.
    int window;  // 0 the root window, 1 the profile window
    int position;
  };
  const int profileWindow = stateCommon().ProfileWindow;
  const Row rows[] = {{kKeyHome, 1, 1}, {kKeyLeft, 1, 1}, {kKeyRight, 1, 2}, {kKeyEnd, 1, 5},
                      {kKeyRight, 1, 5}, {kKeyLeft, 0, 4}, {'x', 0, 4},   {kKeyHome, 0, 1}};
  for (const Row& row : rows) {
    session.key(row.key, row.window == 1 ? profileWindow : kRootWindow);
    EXPECT_EQ(session.shell().ProfilePosition, row.position) << row.key;
    // The name proves that the sounding itself was loaded, not just that the position counter
    // moved.
    EXPECT_EQ(shownName(), "S" + std::to_string(row.position));
  }
  EXPECT_GT(stateCommon().SoundingWindow, 0);
  EXPECT_EQ(stateCommon().OpenSounding, 0) << "a profile position, not a database sounding, is shown";
  EXPECT_EQ(windowSlot(stateCommon().SoundingWindow).menuId, 30013) << "the menu of a Schlumberger sounding";
}

TEST_F(ProfileKeysTest, AnyOtherKeyStoresTheShownPositionBackAndFetchesItAgain) {
  session.key(kKeyHome, kRootWindow);
  Shell& shell = session.shell();
  // Changed only in the working sounding; the profile's own copy still holds the old value until
  // the key stores it.
  shell.WorkSounding.VOLTS(1, 1) = 1234.0f;
  shell.WorkSounding.InStep = kFalse;
  // Drops the calls recorded while Home was handled, so a redraw found below can only come from Q.
  clearStandInCalls();
  session.key('Q', kRootWindow);
  EXPECT_EQ(shell.ProfilePosition, 1);
  // The edit survives only if storing comes before fetching; the other order would overwrite it
  // with the old copy.
  EXPECT_EQ(shell.WorkSounding.VOLTS(1, 1), 1234.0f);
  EXPECT_TRUE(isTrue(shell.WorkSounding.InStep));
  const ProfileRecord& profile = shell.Database.Profiles(1);
  EXPECT_EQ(profile.SoundingCopies(1).VOLTS(1, 1), 1234.0f) << "stored back without a question";
  EXPECT_FALSE(profile.Saved);
  EXPECT_TRUE(session.dialogs.shown().empty());
  const auto& calls = standInCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "DrawProfileWindow"), calls.end())
      << "the profile window is redrawn because the pair was out of step";
}

TEST(ProfileKeys, AProfileWithoutSoundingsShowsNothing) {
  ScriptedSession session({"EMPTY.OVP"});
  {
    // The database lives only in this block, so the session can learn of the empty profile from
    // the saved file alone.
    SoundingDatabase database;
    testing_support::resetDocumentState(database);
    testing_support::addNamedSoundings(database, {"S1"});
    testing_support::addProfile(database, "NONE", {});
    database.DatabaseName = "EMPTY";
    stateCommon().OpenProfile = 1;
    PlotFrame mapFrame;
    InversionControls controls;
    WindowlessView view;
    // Starts true so that the assertion below shows the save itself cleared it.
    bool cancel = true;
    ProfileFileIO(view, database, mapFrame, controls, "SAVE      ", {}, cancel);
    ASSERT_FALSE(cancel);
    // Clears the open profile set for the save, so the start has to set it from the file.
    stateCommon() = StateCommon{};
  }
  ASSERT_TRUE(session.start());
  ASSERT_GT(stateCommon().ProfileWindow, 0);
  session.key(kKeyRight, stateCommon().ProfileWindow);
  // Position 0 means that no sounding of the profile is shown.
  EXPECT_EQ(session.shell().ProfilePosition, 0);
  EXPECT_LE(stateCommon().SoundingWindow, 0);
}

TEST(EquivalentModelKeys, NStepsThroughTwiceAsManyModelsAsParametersThenNoneThenAgain) {
  ScriptedSession session({"LINEDB.OVP"});
  writeFixtureDatabase("LINEDB", 1, 0);
  ASSERT_TRUE(session.start());
  const int window = stateCommon().SoundingWindow;
  ASSERT_GT(window, 0);
  Shell& shell = session.shell();
  // Three layers, one property each, and ten equivalent models of their own, shown in the window.
  SoundingRecord& sounding = shell.WorkSounding;
  sounding.NumLayers = 3;
  sounding.PropsPerLayer = 1;
  sounding.NumParams = 5;
  sounding.PAR.allocate(5);
  sounding.LFIX.allocate(5);  // none fixed: every row is shown
  // One row per equivalent model, one column per parameter: twice five parameters gives ten rows.
  sounding.EQUIVA.allocate(10, 5);
  const float model[] = {100.0f, 10.0f, 1000.0f, 5.0f, 20.0f};
  for (int j = 1; j <= 5; ++j) {
    sounding.PAR(j) = model[j - 1];
    // Row r lies 5r percent above the model, so the first parameter runs from 105 in row 1 to 150
    // in row 10 and no row coincides with the model drawn.
    for (int r = 1; r <= 10; ++r) sounding.EQUIVA(r, j) = model[j - 1] * (1.0f + 0.05f * static_cast<float>(r));
  }
  sounding.EquivalencePresent = kTrue;
  sounding.ERER.allocate(10);
  // A different misfit for each model, 1.25 to 12.5, lets the status text tell which one is shown.
  for (int k = 1; k <= 10; ++k) sounding.ERER(k) = 1.25f * static_cast<float>(k);
  SetModelFrames(sounding, shell.WorkTwin, shell.DataFrames, shell.ModelFrames);
  int status = 0;
  RedrawSounding(sounding, shell.WorkTwin, shell.DataFrames, shell.ModelFrames, status, ShowTitle);
  // The reference picture, taken before any key, with no equivalent model drawn.
  const std::vector<int> withoutAlternative = testing_support::windowImage(window);
  std::vector<int> seen;
  for (int press = 1; press <= 12; ++press) {
    session.key(press % 2 == 0 ? 'n' : 'N', window);
    seen.push_back(shell.HoveredEquivalentModel);
    // Each model shown is drawn, and drawn once more to go: none shown leaves the window as it was.
    EXPECT_EQ(testing_support::windowImage(window) == withoutAlternative, shell.HoveredEquivalentModel == 0) << press;
  }
  // Press 11 passes the tenth model and shows none; press 12 starts again at the first.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}));
  WindowChoose(window);
  // Press 12 left model 1 showing, so the text carries its misfit, 1.25.
  EXPECT_EQ(windowSlot(window).native->statusText(3), "    1.25% RMS");
}

}  // namespace
}  // namespace orva
