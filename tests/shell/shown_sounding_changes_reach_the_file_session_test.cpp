// A change made to the sounding shown reaches the database file on every road a person takes to
// show it and to leave it. On a copy of the example database a profile position is opened by a
// double click in the profile window (real pointer events); one command changes the sounding in
// the sounding window (chosen in its menu, its dialogs and files answered by script); then
// sounding File > Save, sounding File > Exit, profile File > Exit with its Save Changes question
// answered Yes, and root File > Save; the program started again on the file shows the sounding as
// the sounding window last showed it. A system response imported into a sounding opened from the
// map or from the toolbar's sounding list is stored too, after the Save Changes question the
// sounding's leaving asks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/profiles.h"
#include "data/state_common.h"
#include "dialogs/dataentry/edit_sys_response.h"
#include "dialogs/model/edit_model.h"
#include "platform/qt/input_simulation.h"
#include "platform/qt/native_grid.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/shell.h"
#include "tests/plots/sysresp/system_window_fixture.h"
#include "tests/shell/example_openings.h"
#include "tests/shell/popup_pointer.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {
namespace shown_sounding_changes {  // its own names beside the other tests' in one unity file

namespace fs = std::filesystem;
using testing_support::ScriptedSession;

constexpr int kFileSave = 40020;
constexpr int kImportSystemResponse = 40181;
constexpr int kEditSystemResponse = 40237;
constexpr int kClearSystemResponse = 40188;
constexpr int kConvertToAnisotropic = 40239;
constexpr int kConvertToSegmentedSource = 40267;
constexpr int kShiftDataSegments = 40001;
constexpr int kRereadDataFile = 40033;  // the sounding window's File > Import > ASCII Data File
constexpr int kImportModelFile = 40038;
constexpr int kViewSystemResponse = 40187;
constexpr int kSystemColumnsDialog = 235;
constexpr int kProcessingOk = 40186;
constexpr int kProcessingCancel = 40140;
constexpr int kSegmentedTemDialog = 292;
constexpr int kModelColumnsDialog = 120;
constexpr int kMet1 = testing_support::kMet1;
constexpr int kResponseSamples = 20;

// What the database file keeps of a sounding that the commands below change, as text: its name,
// type, data, shift options, model, system response and source corners.
std::string keptOf(const SoundingRecord& s) {
  std::ostringstream out;
  out.precision(9);
  const auto values = [&out](std::string_view what, const RecordArray<float>& array, int n) {
    out << what << ":";
    for (int i = 1; i <= n && i <= array.size(); ++i) out << " " << array(i);
    out << "\n";
  };
  out << "name " << s.SoundingName.trimmed() << ", type " << s.DataType.trimmed() << ", " << s.NumPoints
      << " points, shift " << s.ShiftMode << "/" << s.ShiftSwitch << "\n";
  for (int i = 1; i <= s.NumPoints && i <= s.TIME.extent(1); ++i) out << " " << s.TIME(i, 1) << "=" << s.VOLTS(i, 1);
  out << "\n" << s.NumLayers << " layers x " << s.PropsPerLayer << "\n";
  values("model", s.PAR, s.NumParams);
  values("response times", s.TSYSTEM, s.NumSystem);
  values("response", s.SYSTEM, s.NumSystem);
  values("corner eastings", s.ECORNER, s.NumCorners);
  values("corner northings", s.NCORNER, s.NumCorners);
  return out.str();
}

ProfileRecord& openProfileOf(Shell& shell) { return shell.Database.Profiles(stateCommon().OpenProfile); }
int soundingWindow() { return stateCommon().SoundingWindow; }

// A ramp's turn-off, 20 samples 0.5 ms apart (milliseconds in the file).
fs::path writeResponseFile(const fs::path& folder) {
  const fs::path file = folder / "RAMP.TXT";
  std::ofstream out(file, std::ios::binary);
  for (int i = 1; i <= kResponseSamples; ++i) out << 0.5 * i << " " << (i <= 10 ? 0.1 * i : 1.0 / (i - 9)) << "\r\n";
  return file;
}

// File > Import > System Response chosen in the window's menu: the file, OK in the columns dialog
// and the processing window left by the button given (File > OK or Cancel of its toolbar).
void chooseResponseImport(ScriptedSession& session, int window, int processingButton) {
  const fs::path file = writeResponseFile(session.folder());
  session.dialogs.whileShown(kSystemColumnsDialog).press(kDialogButtonOk);
  testing_support::whenSystemWindowShows([processingButton](platform::NativeWindow& w) {
    return platform::simulateToolbarClick(w, processingButton);
  });
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  ASSERT_TRUE(session.choose(kImportSystemResponse, window));
}

// The import into the sounding shown, kept by OK.
void importResponse(ScriptedSession& session) {
  chooseResponseImport(session, soundingWindow(), kProcessingOk);
  ASSERT_EQ(session.shell().WorkSounding.NumSystem, kResponseSamples) << ::testing::PrintToString(session.boxTexts());
}

// Edit > System Response with three samples pasted into its grid.
void pasteResponse(ScriptedSession& session) {
  ASSERT_TRUE(platform::setClipboardText("1.0E-02\t0.5\r\n2.0E-02\t1.0\r\n4.0E-02\t0.25\r\n"));
  session.dialogs.whileShown(kSysResponseDialog).paste(kSysResponseGrid, 2, 1).press(kDialogButtonOk);
  ASSERT_TRUE(session.choose(kEditSystemResponse, soundingWindow()));
  ASSERT_EQ(session.shell().WorkSounding.NumSystem, 3);
}

using testing_support::sessionOnPosition;

// The changed sounding left as a person leaves it: sounding File > Save and File > Exit,
// profile File > Exit (its question answered Yes), root File > Save. The questions asked.
std::vector<std::string> leaveThroughTheProfile(ScriptedSession& session) {
  const std::size_t first = session.dialogs.shown().size();
  EXPECT_TRUE(session.choose(kFileSave, soundingWindow()));
  EXPECT_TRUE(session.choose(testing_support::kFileExit, soundingWindow()));
  EXPECT_LE(soundingWindow(), 0);
  session.dialogs.next().press(testing_support::kYes);
  EXPECT_TRUE(session.choose(testing_support::kFileExit, stateCommon().ProfileWindow));
  EXPECT_EQ(stateCommon().OpenProfile, 0);
  EXPECT_TRUE(session.choose(kFileSave, kRootWindow));
  EXPECT_TRUE(session.boxTexts().empty()) << ::testing::PrintToString(session.boxTexts());
  return testing_support::saveChangesQuestions(session.dialogs, first);
}

// One command that changes the sounding shown: where it is tried and how it is given.
struct Change {
  std::string_view item;
  MenuMode mode;
  std::string_view profile;
  int position;
  std::function<void(ScriptedSession&)> give;
};

const Change kChanges[] = {
    {"File > Import > System Response", MenuMode::Land, "Metzabok", 1, importResponse},
    {"Edit > System Response", MenuMode::Land, "Metzabok", 1, pasteResponse},
    {"Edit > Clear System Response, after a pasted response was stored in the profile", MenuMode::Land, "Metzabok", 1,
     [](ScriptedSession& session) {
       pasteResponse(session);
       ASSERT_TRUE(session.choose(kFileSave, soundingWindow()));
       ASSERT_TRUE(session.choose(kClearSystemResponse, soundingWindow()));
       ASSERT_EQ(session.shell().WorkSounding.NumSystem, 0);
     }},
    {"Edit > Data, MET5 renamed and its base frequency typed", MenuMode::Land, "Metzabok", 2,
     [](ScriptedSession& session) {
       constexpr int kSweepGrid = 1219;
       constexpr int kSweepFrequencyColumn = 2;
       session.dialogs.whileShown(testing_support::kLoopEntryDialog)
           .cell(kSweepGrid, kSweepFrequencyColumn, 1, "25")
           .moveTo(kSweepGrid, kSweepFrequencyColumn + 1, 1)
           .type(testing_support::kSoundingNameField, "MET5B")
           .press(kDialogButtonOk);
       ASSERT_TRUE(session.choose(testing_support::kEditDataCommand, soundingWindow()));
       ASSERT_EQ(session.shell().WorkSounding.SoundingName.trimmed(), "MET5B");
     }},
    {"Edit > Convert Model to Anisotropic", MenuMode::Marine, "Metzabok", 1,
     [](ScriptedSession& session) {
       session.dialogs.whileShown(kTwoPropertyModelDialog).press(kDialogButtonOk);
       ASSERT_TRUE(session.choose(kConvertToAnisotropic, soundingWindow()));
       ASSERT_EQ(session.shell().WorkSounding.PropsPerLayer, 2);
     }},
    {"Edit > Convert to Segmented Source", MenuMode::Land, "Metzabok", 1,
     [](ScriptedSession& session) {
       session.dialogs.whileShown(kSegmentedTemDialog).press(kDialogButtonCancel);  // the conversion stands
       ASSERT_TRUE(session.choose(kConvertToSegmentedSource, soundingWindow()));
       ASSERT_EQ(session.shell().WorkSounding.NumCorners, 4);
     }},
    {"Edit > Shift Data Segments, the data shifted to the long spacings", MenuMode::Land, "Myanmar", 1,
     [](ScriptedSession& session) {
       const int points = session.shell().WorkSounding.NumPoints;
       session.dialogs.next().press(1270).press(1273).press(kDialogButtonOk);
       ASSERT_TRUE(session.choose(kShiftDataSegments, soundingWindow()));
       ASSERT_LT(session.shell().WorkSounding.NumPoints, points) << "the repeated spacings merged";
     }},
    {"File > Import > ASCII Data File, Aung San's data read again", MenuMode::Land, "Myanmar", 3,
     [](ScriptedSession& session) {
       const fs::path file = session.folder() / "AUNGSAN.CSV";
       std::ofstream(file) << "a,rho\n2,40\n4,52\n8,61\n16,70\n32,58\n64,33\n";
       StandardDialogScript files;
       files.chooseFiles({file.string()});
       session.dialogs.whileShown(testing_support::kColumnsDialog).type(1044, "1").type(1045, "2").press(kDialogButtonOk);
       ASSERT_TRUE(session.choose(kRereadDataFile, soundingWindow()));
       ASSERT_EQ(session.shell().WorkSounding.NumPoints, 6) << ::testing::PrintToString(session.boxTexts());
     }},
    {"File > Import > ASCII Model File", MenuMode::Land, "Metzabok", 1,
     [](ScriptedSession& session) {
       const fs::path file = session.folder() / "THREE.MDL";
       std::ofstream(file, std::ios::binary) << "Three layers\r\nLAYER RHO THICK\r\n1 35 12\r\n2 140 40\r\n3 9\r\n";
       StandardDialogScript files;
       files.chooseFiles({file.string()});
       session.dialogs.whileShown(kModelColumnsDialog).type(1045, "2").type(1077, "3").press(1075).press(kDialogButtonOk);
       ASSERT_TRUE(session.choose(kImportModelFile, soundingWindow()));
       ASSERT_EQ(session.shell().WorkSounding.NumLayers, 3) << ::testing::PrintToString(session.boxTexts());
     }},
};

TEST(ShownSoundingChanges, EveryChangeToAProfilePositionReachesTheFileThroughTheProfile) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.item);
    auto session = sessionOnPosition(change.mode, change.profile, change.position);
    ASSERT_NE(session, nullptr);
    Shell& shell = session->shell();
    const ProfileRecord& profile = openProfileOf(shell);
    const int k = profile.DatabaseIndex(change.position);
    ASSERT_EQ(keptOf(shell.WorkSounding), keptOf(shell.Database.Soundings(k)));

    change.give(*session);
    if (HasFatalFailure()) return;
    const std::string shown = keptOf(shell.WorkSounding);
    ASSERT_NE(shown, keptOf(profile.SoundingCopies(change.position))) << "the command changed the sounding shown";

    EXPECT_EQ(leaveThroughTheProfile(*session), std::vector<std::string>{std::string(change.profile)})
        << "the profile's leaving asks about the profile changed";
    ASSERT_TRUE(session->restart());
    EXPECT_EQ(keptOf(session->shell().Database.Soundings(k)), shown) << "in the file written";
  }
}

// The sounding opened from the map (a click on its station, the profile window closed first) or
// from the toolbar's sounding list; File > Exit of the sounding window asks about it.
struct Road {
  std::string_view name;
  std::function<void(ScriptedSession&)> open;
};

const Road kRoads[] = {
    {"a click on MET1's station on the map, a little aside from the profile line through it",
     [](ScriptedSession& session) { testing_support::clickStationOnTheMap(session, kMet1, 300000); }},
    {"MET1 chosen in the toolbar's sounding list",
     [](ScriptedSession& session) { ASSERT_TRUE(testing_support::chooseInSelector(session, kSoundingListField, kMet1 + 1)); }},
};

TEST(ShownSoundingChanges, AResponseImportedIntoASoundingOpenedFromTheMapOrTheListIsOfferedAndStored) {
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.name);
    auto session = testing_support::startExampleSession();
    ASSERT_NE(session, nullptr);
    session->closeProfileWindow();  // unchanged: nothing asked
    ASSERT_EQ(stateCommon().OpenProfile, 0);
    road.open(*session);
    ASSERT_EQ(stateCommon().OpenSounding, kMet1);
    ASSERT_GT(soundingWindow(), 0);

    importResponse(*session);
    if (HasFatalFailure()) return;
    const std::string shown = keptOf(session->shell().WorkSounding);
    const std::size_t first = session->dialogs.shown().size();
    session->dialogs.next().press(testing_support::kYes);
    ASSERT_TRUE(session->choose(testing_support::kFileExit, soundingWindow()));
    EXPECT_EQ(testing_support::saveChangesQuestions(session->dialogs, first), std::vector<std::string>{"MET1"});
    EXPECT_LE(soundingWindow(), 0);

    ASSERT_TRUE(session->restart());
    EXPECT_EQ(keptOf(session->shell().Database.Soundings(kMet1)), shown) << "in the file written";
  }
}

// The road to its end: the response stored through the profile is there when the file is opened
// again, and View > System Response of MET1, chosen in the toolbar's sounding list, shows it.
TEST(ShownSoundingChanges, AResponseStoredThroughTheProfileIsShownAfterTheFileIsOpenedAgain) {
  auto session = sessionOnPosition(MenuMode::Land, "Metzabok", 1);
  ASSERT_NE(session, nullptr);
  importResponse(*session);
  leaveThroughTheProfile(*session);
  ASSERT_TRUE(session->restart());
  ASSERT_EQ(stateCommon().OpenProfile, 0) << "left closed";
  ASSERT_TRUE(testing_support::chooseInSelector(*session, kSoundingListField, kMet1 + 1));
  ASSERT_EQ(session->shell().WorkSounding.SoundingName.trimmed(), "MET1");
  ASSERT_TRUE(session->choose(kViewSystemResponse, soundingWindow()));
  EXPECT_TRUE(session->boxTexts().empty()) << ::testing::PrintToString(session->boxTexts());
  EXPECT_GT(stateCommon().SystemWindow, 0);
  EXPECT_EQ(session->shell().WorkSounding.NumSystem, kResponseSamples);
}

// From the profile window every position's copy receives the response; the profile is then changed,
// so leaving it asks about it and its Yes brings the copies into the file.
TEST(ShownSoundingChanges, AResponseImportedIntoTheProfileReachesTheFileWhenTheProfileIsLeft) {
  auto session = testing_support::startExampleSession();
  ASSERT_NE(session, nullptr);
  ASSERT_GT(stateCommon().ProfileWindow, 0);
  const ProfileRecord& metzabok = openProfileOf(session->shell());
  std::vector<int> positions;
  for (int p = 1; p <= positionCount(metzabok); ++p) positions.push_back(metzabok.DatabaseIndex(p));
  chooseResponseImport(*session, stateCommon().ProfileWindow, kProcessingOk);
  if (HasFatalFailure()) return;
  const std::size_t first = session->dialogs.shown().size();
  session->dialogs.next().press(testing_support::kYes);
  ASSERT_TRUE(session->choose(testing_support::kFileExit, stateCommon().ProfileWindow));
  EXPECT_EQ(testing_support::saveChangesQuestions(session->dialogs, first), std::vector<std::string>{"Metzabok"});
  ASSERT_TRUE(session->choose(kFileSave, kRootWindow));

  ASSERT_TRUE(session->restart());
  const SoundingDatabase& again = session->shell().Database;
  for (int k = 1; k <= again.NumSoundings; ++k) {
    const bool onTheProfile = std::find(positions.begin(), positions.end(), k) != positions.end();
    EXPECT_EQ(again.Soundings(k).NumSystem, onTheProfile ? kResponseSamples : 0) << again.SoundingNames(k).trimmed();
  }
}

// Cancel in the processing window leaves the sounding shown as it was: the response it had stays
// (shown by View > System Response), and the sounding is stored with it.
TEST(ShownSoundingChanges, ACancelledImportLeavesTheShownSoundingsResponseAsItWas) {
  auto session = sessionOnPosition(MenuMode::Land, "Metzabok", 1);
  ASSERT_NE(session, nullptr);
  pasteResponse(*session);
  if (HasFatalFailure()) return;
  const std::string pasted = keptOf(session->shell().WorkSounding);

  chooseResponseImport(*session, soundingWindow(), kProcessingCancel);
  EXPECT_EQ(keptOf(session->shell().WorkSounding), pasted);
  EXPECT_TRUE(session->shell().WorkTwin.SYSTEM.sharesStorageWith(session->shell().WorkSounding.SYSTEM));
  ASSERT_TRUE(session->choose(kViewSystemResponse, soundingWindow()));
  EXPECT_TRUE(session->boxTexts().empty()) << ::testing::PrintToString(session->boxTexts());

  leaveThroughTheProfile(*session);
  ASSERT_TRUE(session->restart());
  EXPECT_EQ(keptOf(session->shell().Database.Soundings(kMet1)), pasted) << "in the file written";
}

}  // namespace shown_sounding_changes
}  // namespace
}  // namespace orva
