// The root window's caption after each way a new database ("New *") is saved, through the
// program's loop: a sounding imported from a USF file into the new database and opened from the
// sounding selector, then one save route
// chosen from its window's menu bar (or its close box), its questions and file dialog answered by
// script. Every route that writes the file names the database after it, and the caption and the
// station map's title follow at once (not only at the next redraw of the map).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/state_common.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/recording_device.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/device.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::database_caption {
namespace {

namespace fs = std::filesystem;
using testing_support::ScriptedSession;

constexpr int kImportUsf = 40110;
constexpr int kSave = 40020;
constexpr int kEditBatchFlags = 40134;
constexpr int kBatchFlagsDialog = 180;
constexpr std::string_view kNewCaption = "Tavrolen 1-D Sounding Inversion [New *]";
constexpr std::string_view kSavedCaption = "Tavrolen 1-D Sounding Inversion [SURVEY]";

// Two Wenner soundings.
constexpr std::string_view kWennerUsf =
    "//USF: Universal Sounding Format\r\n"
    "//SOUNDINGS: 2\r\n"
    "//ARRAY: WENNER\r\n"
    "//END\r\n"
    "/SOUNDING_NAME: 'W 12'\r\n"
    "/LOCATION: 1000.0, 2000.0, 15.5\r\n"
    "/POINTS: 3\r\n"
    "/END\r\n"
    "INDEX SPACING RESISTIVITY\r\n"
    "1 10.0 55.0\r\n"
    "2 20.0 61.5\r\n"
    "3 40.0 80.0\r\n"
    "/END\r\n"
    "/SOUNDING_NAME: 'W 13'\r\n"
    "/LOCATION: 1100.0, 2000.0, 16.0\r\n"
    "/POINTS: 3\r\n"
    "/END\r\n"
    "INDEX SPACING RESISTIVITY\r\n"
    "1 10.0 45.0\r\n"
    "2 20.0 52.5\r\n"
    "3 40.0 70.0\r\n"
    "/END\r\n";

std::string rootCaption() { return windowSlot(kRootWindow).native->title(); }

struct SaveRoute {
  const char* name;
  // Chooses the route in the session; the file dialog that asks where to save answers SURVEY.OVP.
  std::function<void(ScriptedSession&)> save;
};

TEST(DatabaseCaption, EverySaveOfANewDatabaseNamesItsFileInTheRootCaption) {
  const auto edited = [](ScriptedSession& session) { session.shell().WorkSounding.InStep = kFalse; };
  const SaveRoute routes[] = {
      {"File > Save in the sounding window",
       [&](ScriptedSession& session) {
         edited(session);
         ASSERT_TRUE(session.choose(kSave, stateCommon().SoundingWindow));
       }},
      {"File > Open in the root window, Save Changes To New * answered Yes, the open dialog cancelled",
       [](ScriptedSession& session) {
         session.dialogs.next().press(testing_support::kYes);
         ASSERT_TRUE(session.choose(testing_support::kFileOpen, kRootWindow));
       }},
      {"W 13 chosen in the sounding selector, Save Changes To W 12 answered Yes",
       [&](ScriptedSession& session) {
         edited(session);
         session.dialogs.next().press(testing_support::kYes);
         ASSERT_TRUE(testing_support::chooseInSelector(session, kSoundingListField, 3));
       }},
      {"the sounding window's close box, Save Changes To W 12 answered Yes",
       [&](ScriptedSession& session) {
         edited(session);
         session.dialogs.next().press(testing_support::kYes);
         session.closeBox(stateCommon().SoundingWindow);
       }},
      {"Batch > Edit Batch Flags in the root window",
       [](ScriptedSession& session) {
         session.dialogs.whileShown(kBatchFlagsDialog).press(kDialogButtonOk);
         ASSERT_TRUE(session.choose(kEditBatchFlags, kRootWindow));
       }},
  };
  for (const SaveRoute& route : routes) {
    SCOPED_TRACE(route.name);
    ScriptedSession session;
    std::ofstream(session.folder() / "W12.USF", std::ios::binary) << kWennerUsf;
    ASSERT_TRUE(session.start());
    {
      StandardDialogScript files;
      files.chooseFiles({(session.folder() / "W12.USF").string()});
      session.command(kImportUsf, kRootWindow);
    }
    ASSERT_EQ(session.shell().Database.NumSoundings, 2);
    ASSERT_TRUE(testing_support::chooseInSelector(session, kSoundingListField, 2));  // W 12 opened
    ASSERT_GT(stateCommon().SoundingWindow, 0);
    ASSERT_EQ(session.shell().Database.DatabaseName.trimmed(), "New *");
    ASSERT_EQ(rootCaption(), kNewCaption);

    StandardDialogScript files;
    files.chooseFiles({(session.folder() / "SURVEY.OVP").string()});
    testing_support::RecordingDevices devices;
    route.save(session);
    std::vector<std::string> texts;
    for (const auto& text : devices.screen.withOpcode(kOpText)) texts.emplace_back(text.params.text.trimmed());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "SURVEY"), texts.end()) << "the map's title names the file";
    EXPECT_TRUE(fs::exists(session.folder() / "SURVEY.OVP"));
    EXPECT_TRUE(session.shell().Database.Saved);
    EXPECT_EQ(session.shell().Database.DatabaseName.trimmed(), "SURVEY");
    EXPECT_EQ(rootCaption(), kSavedCaption);
    EXPECT_TRUE(session.boxTexts().empty());
  }
}

}  // namespace
}  // namespace orva::database_caption
