// The sounding and profile commands of the map and profile popups on the example database, each
// reached by a right click with real pointer events on a station, a profile line or a profile
// sounding, its questions answered by script. The database opens with the Metzabok profile
// (soundings 4 to 7) in the profile window; while a profile is open the root menu's commands that
// open a database, import whole surveys or station locations or run over the database are greyed.

#include <gtest/gtest.h>

#include "data/profiles.h"
#include "data/state_common.h"
#include "shell/core/pointer_rules.h"
#include "platform/qt/input_simulation.h"
#include "shell/shell.h"
#include "tests/shell/flat_model_values.h"
#include "tests/shell/popup_pointer.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/standard_dialogs.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::PagePoint;
using testing_support::pagePointOf;
using testing_support::rightClickAt;
using testing_support::ScriptedSession;

constexpr int kStringField = 1136;
constexpr int kPopupExportModel = 40105;
constexpr int kPopupExportData = 40109;
constexpr int kPopupImportModel = 40038;      // File > Import > ASCII Model File
constexpr int kPopupImportDcData = 40015;     // File > Import > ASCII Data File > DC Resistivity Data
constexpr int kPopupModelColumns = 120;
constexpr int kPopupDataColumns = 102;

class MapProfilePopups : public ::testing::Test {
 protected:
  void start(int sounding) {
    session_ = testing_support::startExampleSession(sounding);
    ASSERT_NE(session_, nullptr);
    ASSERT_EQ(stateCommon().OpenProfile, 1);
    ASSERT_EQ(database().NumSoundings, 7);
  }
  Shell& shell() { return session_->shell(); }
  ScriptedSession& session() { return *session_; }
  SoundingDatabase& database() { return shell().Database; }
  ProfileRecord& metzabok() { return database().Profiles(1); }

  // Right-clicks the page point of the window, choosing command from the popup expected.
  void choose(int window, PagePoint at, int popup, int command) {
    FloatingMenuScript menus;
    menus.choose(command);
    rightClickAt(shell(), window, at, clock_ += 1000);
    ASSERT_EQ(menus.shown().size(), 1u);
    EXPECT_EQ(menus.shown()[0].menuId, popup);
  }
  PagePoint station(int k) {
    const SoundingRecord& s = database().Soundings(k);
    return pagePointOf(s.Easting, s.Northing, shell().MapFrame);
  }
  // The point of profile line p farthest from every station.
  PagePoint profileLine(int p) {
    const ProfileRecord& line = database().Profiles(p);
    PagePoint best;
    float clearance = -1.0f;
    for (float t = 0.05f; t < 1.0f; t += 0.05f) {
      const PagePoint at = pagePointOf(line.LineStartEasting + t * (line.LineEndEasting - line.LineStartEasting),
                                       line.LineStartNorthing + t * (line.LineEndNorthing - line.LineStartNorthing),
                                       shell().MapFrame);
      float nearest = 1e30f;
      for (int k = 1; k <= database().NumSoundings; ++k) {
        const PagePoint s = station(k);
        nearest = std::min(nearest, std::hypot(s.x - at.x, s.y - at.y));
      }
      if (nearest > clearance) {
        clearance = nearest;
        best = at;
      }
    }
    return best;
  }
  // Profile position k in the first data panel of the profile window.
  PagePoint profilePosition(int k) { return testing_support::profilePositionPoint(metzabok(), k); }
  int positionNamed(const std::string& name) {
    for (int k = 1; k <= positionCount(metzabok()); ++k) {
      if (metzabok().SoundingNames(k).str() == name) return k;
    }
    return 0;
  }
  // Every profile position refers to a database sounding of the same name.
  void expectProfilesConsistent() {
    for (int p = 1; p <= database().NumProfiles; ++p) {
      const ProfileRecord& profile = database().Profiles(p);
      for (int k = 1; k <= positionCount(profile); ++k) {
        const int d = profile.DatabaseIndex(k);
        ASSERT_TRUE(isSoundingPosition(database(), d)) << "profile " << p << " position " << k;
        EXPECT_EQ(profile.SoundingNames(k).str(), database().SoundingNames(d).str());
      }
    }
  }
  // Right-clicks station k on the map and chooses the export command, the file dialog answered with
  // the file.
  void exportStation(int k, int command, const std::filesystem::path& file) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    choose(kRootWindow, station(k), kStationPopup, command);
    ASSERT_EQ(files.shown().size(), 1u);
    ASSERT_TRUE(std::filesystem::exists(file)) << ::testing::PrintToString(session().boxTexts());
  }
  bool asked(const std::string& text) {
    for (const DialogScript::Shown& shown : session().dialogs.shown()) {
      for (const auto& [field, shownText] : shown.texts) {
        if (shownText.find(text) != std::string::npos) return true;
      }
    }
    return false;
  }

  std::unique_ptr<ScriptedSession> session_;
  unsigned long clock_ = 100000;
};

TEST_F(MapProfilePopups, RenamingAStationRefusesBadNamesAndChangesOnlyTheDatabase) {
  start(1);
  const std::string old = database().SoundingNames(5).str();
  const std::string taken = database().SoundingNames(2).str();
  session().dialogs.next().type(kStringField, "   ").press(kDialogButtonOk);
  session().dialogs.next().type(kStringField, taken).press(kDialogButtonOk);
  session().dialogs.next().type(kStringField, "MET*").press(kDialogButtonOk);
  session().dialogs.next().type(kStringField, "Renamed").press(kDialogButtonOk);
  choose(kRootWindow, station(5), kStationPopup, 40250);
  EXPECT_TRUE(asked("Please enter new Sounding Name (Old name is \"" + old + "\"):"));
  EXPECT_EQ(session().boxTexts().size(), 3u) << "blank, taken and \"*\" refused";
  EXPECT_EQ(database().SoundingNames(5).str(), "Renamed");
  EXPECT_EQ(database().Soundings(5).SoundingName.str(), "Renamed");
  EXPECT_EQ(metzabok().SoundingNames(positionNamed(old)).str(), old) << "the profile keeps its own name list";
  EXPECT_FALSE(database().Saved);
  EXPECT_EQ(shell().Pointer.popupSounding, 0);
}

TEST_F(MapProfilePopups, RenamingFromTheProfilePopupRenamesAllFourPlaces) {
  start(1);
  const int k = 2;
  const int d = metzabok().DatabaseIndex(k);
  session().dialogs.next().type(kStringField, "Second").press(kDialogButtonOk);
  choose(stateCommon().ProfileWindow, profilePosition(k), kProfilePositionPopup, 40250);
  EXPECT_EQ(metzabok().SoundingNames(k).str(), "Second");
  EXPECT_EQ(metzabok().SoundingCopies(k).SoundingName.str(), "Second");
  EXPECT_EQ(database().SoundingNames(d).str(), "Second");
  EXPECT_EQ(database().Soundings(d).SoundingName.str(), "Second");
  EXPECT_FALSE(metzabok().Saved);
}

TEST_F(MapProfilePopups, DeletingAStationBeforeTheOpenOneKeepsTheWindowOnItsSounding) {
  start(3);
  session().closeBox(stateCommon().ProfileWindow);
  ASSERT_LE(stateCommon().ProfileWindow, 0);
  const std::string shown = shell().WorkSounding.SoundingName.str();
  const std::string deleted = database().SoundingNames(2).str();
  session().dialogs.next().press(kDialogButtonCancel);
  choose(kRootWindow, station(2), kStationPopup, 40097);
  EXPECT_EQ(database().NumSoundings, 7) << "Cancel deletes nothing";
  session().dialogs.next().press(kDialogButtonOk);
  choose(kRootWindow, station(2), kStationPopup, 40097);
  EXPECT_TRUE(asked("Delete Sounding " + deleted + " from database?"));
  ASSERT_EQ(database().NumSoundings, 6);
  EXPECT_EQ(stateCommon().OpenSounding, 2);
  EXPECT_EQ(database().SoundingNames(2).str(), shown);
  EXPECT_EQ(shell().WorkSounding.SoundingName.str(), shown);
  EXPECT_EQ(metzabok().DatabaseIndex(1), 3) << "the profile's indices above the deleted one drop";
  expectProfilesConsistent();
}

TEST_F(MapProfilePopups, RandomDeletesLeaveNoProfileReferringToADeletedSounding) {
  start(0);
  std::mt19937 random(71);
  while (database().NumSoundings > 0) {
    const int d = std::uniform_int_distribution<int>(1, database().NumSoundings)(random);
    const int before = database().NumSoundings;
    shell().Pointer.popupSounding = d;
    session().dialogs.next().press(kDialogButtonOk);
    session().command(40097, kRootWindow);
    ASSERT_EQ(database().NumSoundings, before - 1);
    expectProfilesConsistent();
    if (stateCommon().OpenProfile > 0) {
      EXPECT_EQ(positionCount(metzabok()), copyCount(metzabok())) << "the open profile's copies follow";
    }
  }
}

TEST_F(MapProfilePopups, TheRootMenusDataCommandsAreGreyedWhileAProfileIsOpenWhicheverWayItOpened) {
  start(0);
  // The menu's Open, Load OVR files, Import > USF Data File and Station locations, Edit > Station
  // Locations and Start Batch Process, then Sort Soundings and the imports and New Sounding that
  // stay (ASCII Data File > DC Resistivity Data, XYZ Data File > DC Resistivity Data, ASCII Model
  // File, New > Sounding > DC); the toolbar's Open and ASCII Data File buttons, then New Sounding.
  const auto root = [] {
    std::string enabled;
    for (const int command : {40028, 40055, 40110, 40103, 40106, 40133, 40261, 40015, 40210, 40038, 40037}) {
      enabled += windowSlot(kRootWindow).menu->state(command)->enabled ? '1' : '0';
    }
    enabled += ' ';
    for (const int button : {40028, 40033, 40032}) {
      enabled += (platform::toolbarButtonState(*windowSlot(kRootWindow).native, button) & 1) != 0 ? '1' : '0';
    }
    return enabled;
  };
  const std::string whileOpen = "00000011111 001";
  EXPECT_EQ(root(), whileOpen) << "opened as the database was loaded";
  session().closeBox(stateCommon().ProfileWindow);
  ASSERT_EQ(stateCommon().OpenProfile, 0);
  EXPECT_EQ(root(), "11111111111 111");
  choose(kRootWindow, profileLine(1), kProfileLinePopup, 40139);
  ASSERT_EQ(stateCommon().OpenProfile, 1);
  EXPECT_EQ(root(), whileOpen) << "picked on the map";
  EXPECT_EQ(windowTable().current, stateCommon().ProfileWindow) << "the picked profile's window is current";
  EXPECT_TRUE(windowSlot(stateCommon().ProfileWindow).menu->state(40020)->enabled) << "its own menu as it was";
}

TEST_F(MapProfilePopups, RemovingMet10FromMetzabokKeepsItInTheDatabase) {
  start(1);
  const int k = positionNamed("MET10");
  ASSERT_GT(k, 0);
  choose(stateCommon().ProfileWindow, profilePosition(k), kProfilePositionPopup, 40135);
  EXPECT_EQ(positionCount(metzabok()), 3);
  EXPECT_EQ(positionNamed("MET10"), 0);
  EXPECT_EQ(database().NumSoundings, 7);
  EXPECT_FALSE(metzabok().Saved);
  EXPECT_TRUE(session().dialogsShown().empty()) << "no question";
}

// Export Model and Export Data of a station from the map popup, read back through the program's own
// imports of model and data files into the sounding window: the same model and the same data.
TEST_F(MapProfilePopups, ExportedModelAndDataOfAStationReadBackEqual) {
  start(1);
  const SoundingRecord original = database().Soundings(1);
  ASSERT_EQ(original.SoundingName.trimmed(), "Mawlamyine 1");
  ASSERT_EQ(original.PropsPerLayer, 1);
  const std::filesystem::path model = session().folder() / "MAWLAMYINE1.MDL";
  const std::filesystem::path data = session().folder() / "MAWLAMYINE1.DAT";
  exportStation(1, kPopupExportModel, model);
  EXPECT_EQ(shell().Pointer.popupSounding, 0) << "Export Model spends the pick";
  exportStation(1, kPopupExportData, data);
  EXPECT_EQ(shell().Pointer.popupSounding, 0) << "Export Data spends it too";

  // The model into the sounding window, over a changed one.
  SoundingRecord& work = shell().WorkSounding;
  for (int i = 1; i <= work.NumParams; ++i) work.PAR(i) *= 2.0f;
  {
    StandardDialogScript files;
    files.chooseFiles({model.string()});
    DialogScript script;
    script.whileShown(kPopupModelColumns).type(1045, "2").type(1077, "3").press(1075).press(kDialogButtonOk);
    session().command(kPopupImportModel, stateCommon().SoundingWindow);
    ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session().boxTexts());
    ASSERT_EQ(work.NumLayers, original.NumLayers);
    testing_support::expectWithinF131(testing_support::modelValuesOf(work), testing_support::modelValuesOf(original));
    testing_support::expectWithinF131(testing_support::modelThicknessesOf(work),
                                      testing_support::modelThicknessesOf(original));
  }

  // The data as a new Schlumberger sounding; the imported model is not stored.
  StandardDialogScript files;
  files.chooseFiles({data.string()});
  DialogScript script;
  if (!isTrue(work.InStep)) script.next().press(testing_support::kNo);
  script.next().press(1009).press(1022).press(kDialogButtonOk);
  script.whileShown(kPopupDataColumns).type(1044, "2").type(1045, "4").type(1068, "3").press(kDialogButtonOk);
  session().command(kPopupImportDcData, kRootWindow);
  ASSERT_FALSE(shell().Cancelled) << ::testing::PrintToString(session().boxTexts());
  ASSERT_EQ(work.NumPoints, original.NumPoints);
  // F13.6 keeps six decimals; single precision a little more than the last of them.
  const auto near = [](float read, float written) { return std::fabs(read - written) <= 5.000001e-7f + 1e-7f * std::fabs(written); };
  for (int i = 1; i <= work.NumPoints; ++i) {
    EXPECT_PRED2(near, work.TIME(i, 1), original.TIME(i, 1)) << "point " << i;
    EXPECT_PRED2(near, work.TIME(i, 2), original.TIME(i, 2)) << "point " << i;
    EXPECT_PRED2(near, work.VOLTS(i, 1), original.VOLTS(i, 1)) << "point " << i;
  }
  EXPECT_TRUE(session().boxTexts().empty()) << session().boxTexts()[0];
}

TEST_F(MapProfilePopups, RenamingTheShownSoundingAfterAStationsExportDataRenamesTheShownOne) {
  start(1);
  const std::string exported = database().SoundingNames(5).str();
  exportStation(5, kPopupExportData, session().folder() / "STATION5.DAT");
  session().dialogs.next().type(kStringField, "Renamed").press(kDialogButtonOk);
  session().command(40250, stateCommon().SoundingWindow);  // File > Rename Sounding
  EXPECT_EQ(database().SoundingNames(1).str(), "Renamed");
  EXPECT_EQ(database().SoundingNames(5).str(), exported) << "no pick left over from the popup";
}

TEST_F(MapProfilePopups, RemoveModelsClearsOnlyTheSelectedLayeredResponses) {
  start(1);
  ProfileRecord& profile = metzabok();
  ASSERT_EQ(positionCount(profile), 4);
  for (int k = 1; k <= 4; ++k) {
    profile.SoundingCopies.edit(k).ResponseValid = kTrue;
    profile.TwinCopies.edit(k).ResponseValid = kTrue;
  }
  // The range excludes its lower end: positions 2 and 3.
  shell().SelectionFrom = profile.Distance(1);
  shell().SelectionTo = profile.Distance(3);
  session().dialogs.next().press(kDialogButtonOk);
  session().command(40144, stateCommon().ProfileWindow);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(isTrue(profile.SoundingCopies(k).ResponseValid), k == 1 || k == 4) << k;
    EXPECT_TRUE(isTrue(profile.TwinCopies(k).ResponseValid)) << k;
  }
  session().dialogs.next().press(kDialogButtonOk);
  session().command(40142, stateCommon().ProfileWindow);
  EXPECT_EQ(positionCount(profile), 2);
  EXPECT_EQ(database().NumSoundings, 7);
}

TEST_F(MapProfilePopups, ProfilesAreRenamedFromTheMapAndDeletedFromTheirWindow) {
  start(1);
  session().dialogs.next().type(kStringField, "Metzabok").press(kDialogButtonOk);  // the other's name
  session().dialogs.next().type(kStringField, "Lakeside").press(kDialogButtonOk);
  choose(kRootWindow, profileLine(2), kProfileLinePopup, 40251);
  EXPECT_TRUE(asked("Profile Name (Old name is \"Myanmar\"):"));
  EXPECT_EQ(database().Profiles(2).ProfileName.str(), "Lakeside");
  EXPECT_EQ(database().ProfileNames(2).str(), "Lakeside");
  EXPECT_EQ(session().boxTexts().size(), 1u) << "a name in use refused";

  // Deleting the open profile from its own window closes it; the other keeps its soundings.
  session().dialogs.next().press(kDialogButtonOk);
  session().command(40107, stateCommon().ProfileWindow);
  EXPECT_TRUE(asked("Delete Profile Metzabok from database?"));
  EXPECT_EQ(database().NumProfiles, 1);
  EXPECT_EQ(stateCommon().OpenProfile, 0);
  EXPECT_LE(stateCommon().ProfileWindow, 0);
  EXPECT_EQ(database().Profiles(1).ProfileName.str(), "Lakeside");
  EXPECT_EQ(database().NumSoundings, 7);
}

TEST_F(MapProfilePopups, DeletingAProfileWithItsSoundingsAsksTwiceAndRenumbersTheRest) {
  start(1);
  session().closeBox(stateCommon().ProfileWindow);
  ASSERT_EQ(stateCommon().OpenProfile, 0);
  session().dialogs.next().press(kDialogButtonOk);
  session().dialogs.next().press(kDialogButtonOk);
  choose(kRootWindow, profileLine(1), kProfileLinePopup, 40108);
  EXPECT_TRUE(asked("Delete Profile Metzabok AND all it's soundings from database?"));
  EXPECT_TRUE(asked("Delete Soundings from database too?"));
  EXPECT_EQ(database().NumProfiles, 1);
  EXPECT_EQ(database().NumSoundings, 3);
  expectProfilesConsistent();
}

}  // namespace
}  // namespace orva
