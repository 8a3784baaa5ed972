// A sounding brought in while a position of the open profile is shown never takes that position's
// place. On the example database, with the profile's first position (MET1, a TEM sounding) shown,
// an import is chosen in the root window's menu (DC Resistivity Data of a Wenner file, and the
// several-.TEM-files import, which has a command body of its own); then the arrow keys step
// through the profile, File > Exit is chosen and its question answered Yes, and the program is
// started again on the file. MET1's data stay as they
// were, byte for byte, in the database and in the profile, after every step; the imported sounding
// is in the database once. Menus and keys go through the windows as a person's do.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string_view>
#include <string>
#include <vector>

#include "data/profiles.h"
#include "formats/tem/tem_file.h"
#include "data/state_common.h"
#include "platform/qt/input_simulation.h"
#include "shell/shell.h"
#include "tests/shell/database_soundings.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {
namespace import_over_profile_position {  // its own names beside the other tests' in one unity file

namespace fs = std::filesystem;
using testing_support::kColumnsDialog;
using testing_support::ScriptedSession;

constexpr int kImportDcCommand = 40015;  // File > Import > ASCII Data File > DC Resistivity Data
constexpr int kFileExitCommand = 40009;
constexpr int kImportTemFilesCommand = 40208;  // File > Import > TEM Data from several BRASK .TEM files
constexpr int kSpacingColumnField = 1044;
constexpr int kResistivityColumnField = 1045;
constexpr std::string_view kMet1Name = "MET1";
constexpr int kExampleSoundings = 7;

template <typename T>
void appendBytes(std::vector<std::byte>& bytes, std::span<const T> values) {
  const auto* first = reinterpret_cast<const std::byte*>(values.data());
  bytes.insert(bytes.end(), first, first + values.size_bytes());
}

// A sounding's data as bytes: its type, point count, abscissae, values, uncertainties and masks.
std::vector<std::byte> dataBytes(const SoundingRecord& sounding) {
  std::vector<std::byte> bytes;
  const std::string_view type = sounding.DataType.view();
  appendBytes(bytes, std::span<const char>(type.data(), type.size()));
  appendBytes(bytes, std::span<const int>(&sounding.NumPoints, 1));
  appendBytes(bytes, sounding.TIME.values());
  appendBytes(bytes, sounding.VOLTS.values());
  appendBytes(bytes, sounding.UVOLTS.values());
  appendBytes(bytes, sounding.LMASK.values());
  return bytes;
}

// MET1's data in the session's database and in the open profile's copy at its position (empty when
// the profile holds none).
struct Met1Data {
  std::vector<std::byte> database;
  std::vector<std::byte> profile;
};

Met1Data met1Data(Shell& shell) {
  Met1Data data;
  const int k = testing_support::soundingNamed(shell.Database, kMet1Name);
  if (k > 0) data.database = dataBytes(shell.Database.Soundings(k));
  if (const int open = stateCommon().OpenProfile; open > 0) {
    const ProfileRecord& profile = shell.Database.Profiles(open);
    for (int p = 1; p <= profile.SoundingCount; ++p) {
      if (profile.DatabaseIndex(p) == k && p <= profile.SoundingCopies.size()) {
        data.profile = dataBytes(profile.SoundingCopies(p));
      }
    }
  }
  return data;
}

void pressKey(ScriptedSession& session, platform::SimulatedKey key) {
  platform::simulateKey(*windowSlot(stateCommon().ProfileWindow).native, key);
  session.shell().HandleWaitingMessages();
}

// An import route: chosen in the root window's menu, its file (made in the session's folder, from
// the session's database when it wants) and dialogs answered as a person answers them; the
// sounding it adds, by name and point count.
struct ImportRoute {
  std::string_view item;
  int command;
  std::function<fs::path(const fs::path& folder, const SoundingDatabase& database)> makeFile;
  std::function<void(DialogScript&)> answers;
  std::string_view added;
  int points;  // 0: as many as the sounding it was made from
};

const ImportRoute kImportRoutes[] = {
    {"File > Import > ASCII Data File > DC Resistivity Data of a Wenner file", kImportDcCommand,
     [](const fs::path& folder, const SoundingDatabase&) {
       const fs::path file = folder / "WENNER.DAT";
       std::ofstream(file, std::ios::binary) << "a rho\n1 100\n2 110\n3 125\n5 150\n8 170\n13 160\n21 130\n";
       return file;
     },
     [](DialogScript& d) {
       d.next().press(testing_support::kWennerButton).press(testing_support::kResistivityOnlyButton);
       d.press(kDialogButtonOk);
       d.whileShown(kColumnsDialog).type(kSpacingColumnField, "1").type(kResistivityColumnField, "2");
       d.press(kDialogButtonOk);
     },
     "WENNER", 7},
    // A command body of its own: several .TEM files, here one, MET5's gates written by the program
    // under the name LAKE9.
    {"File > Import > TEM Data from several BRASK .TEM files", kImportTemFilesCommand,
     [](const fs::path& folder, const SoundingDatabase& database) {
       SoundingRecord lake = database.Soundings(testing_support::soundingNamed(database, "MET5"));
       lake.SoundingName.assign("LAKE9");
       const fs::path file = folder / "LAKE9.TEM";
       bool status = true;
       AscioTEM(lake, file.string(), true, status);
       return file;
     },
     [](DialogScript&) {}, "LAKE9", 0},
};

TEST(ImportOverProfilePosition, TheShownPositionsSoundingStaysAsItWasThroughKeysExitAndReopen) {
  for (const ImportRoute& route : kImportRoutes) {
    SCOPED_TRACE(route.item);
    auto session = testing_support::startExampleSession();
    ASSERT_NE(session, nullptr);
    Shell& shell = session->shell();
    ASSERT_GT(stateCommon().ProfileWindow, 0) << "the example database opens with its profile shown";
    const fs::path file = route.makeFile(session->folder(), shell.Database);

    pressKey(*session, platform::SimulatedKey::Home);
    ASSERT_EQ(shell.ProfilePosition, 1);
    ASSERT_EQ(shell.WorkSounding.SoundingName.trimmed(), kMet1Name);
    const Met1Data before = met1Data(shell);
    ASSERT_FALSE(before.database.empty());
    ASSERT_EQ(before.profile, before.database);

    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript& dialogs = session->dialogs;
    route.answers(dialogs);
    ASSERT_TRUE(session->choose(route.command, kRootWindow));
    ASSERT_EQ(shell.Database.NumSoundings, kExampleSoundings + 1) << "the sounding is added";
    EXPECT_EQ(shell.ProfilePosition, 0) << "the import ended the shown position";
    EXPECT_EQ(met1Data(shell).database, before.database) << "after the import";
    EXPECT_EQ(met1Data(shell).profile, before.database) << "after the import";

    // Right lets the imported sounding go as a click on a position does: offered for storing (No).
    std::size_t questionsBefore = dialogs.shown().size();
    dialogs.next().press(testing_support::kNo);
    pressKey(*session, platform::SimulatedKey::Right);
    EXPECT_EQ(testing_support::saveChangesQuestions(dialogs, questionsBefore), std::vector<std::string>{std::string(route.added)});
    EXPECT_EQ(stateCommon().OpenSounding, 0) << "a profile position is shown, no database sounding";
    EXPECT_EQ(shell.ProfilePosition, 1);
    EXPECT_EQ(met1Data(shell).profile, before.database) << "after Right";
    pressKey(*session, platform::SimulatedKey::Left);
    EXPECT_EQ(shell.ProfilePosition, 1);
    EXPECT_EQ(shell.WorkSounding.SoundingName.trimmed(), kMet1Name);
    EXPECT_EQ(dataBytes(shell.WorkSounding), before.database) << "position 1 shows MET1's own data";

    questionsBefore = dialogs.shown().size();
    dialogs.next().press(testing_support::kYes);
    ASSERT_TRUE(session->choose(kFileExitCommand, kRootWindow));
    ASSERT_TRUE(session->ended());
    EXPECT_EQ(testing_support::saveChangesQuestions(dialogs, questionsBefore), std::vector<std::string>{"EXAMPLES"}) << "only the database's";

    ASSERT_TRUE(session->restart());
    Shell& again = session->shell();
    ASSERT_EQ(again.Database.NumSoundings, kExampleSoundings + 1) << "the sounding is there once";
    EXPECT_EQ(again.Database.SoundingNames(kExampleSoundings + 1).trimmed(), route.added);
    if (route.points > 0) {
      EXPECT_EQ(again.Database.Soundings(kExampleSoundings + 1).NumPoints, route.points);
    }
    EXPECT_EQ(met1Data(again).database, before.database) << "in the file written";
    if (stateCommon().OpenProfile > 0) {
      EXPECT_EQ(met1Data(again).profile, before.database);
    }
  }
}

}  // namespace import_over_profile_position
}  // namespace
}  // namespace orva
