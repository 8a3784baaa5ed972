// The reporting of message kinds after the commands whose dialogs run loops of their own, through
// the program's menus on a copy of the example database: Edit > Hex/Float Conversion and File >
// Import > Convert TEM3DE to SEGY of the marine menus, and an EDI file imported with its rotation
// chosen beside the preview, each ended as a person ends it (OK, Cancel, Escape, the close box).
// Afterwards every kind is reported as it was before the command, and the toolbar selector opens
// the sounding chosen in it at once.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "data/state_common.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/core/menu_mode_option.h"
#include "shell/shell.h"
#include "tests/shell/message_reporting.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/window/events.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::DialogEnding;
using testing_support::reportedKinds;

constexpr int kHexFloatConversion = 40205;
constexpr int kConvertTem3deToSegy = 40206;
constexpr int kHexFloatDialog = 252;
constexpr int kSegyOptionsDialog = 219;
constexpr int kAsciiHeaderButton = 1178;
constexpr int kMet1Item = 5;  // in the sounding selector: "no sounding selected", then the soundings

TEST(ReportingAfterDialogs, TheSelectorOpensASoundingAfterEveryEndingOfTheHexFloatAndSegyDialogs) {
  struct Route {
    const char* command;
    int id;
    int dialog;
    DialogEnding ending;
  };
  const Route routes[] = {
      {"Hex/Float Conversion", kHexFloatConversion, kHexFloatDialog, DialogEnding::Ok},
      {"Hex/Float Conversion", kHexFloatConversion, kHexFloatDialog, DialogEnding::Escape},
      {"Hex/Float Conversion", kHexFloatConversion, kHexFloatDialog, DialogEnding::CloseBox},
      {"Convert TEM3DE to SEGY", kConvertTem3deToSegy, kSegyOptionsDialog, DialogEnding::Ok},
      {"Convert TEM3DE to SEGY", kConvertTem3deToSegy, kSegyOptionsDialog, DialogEnding::Cancel},
      {"Convert TEM3DE to SEGY", kConvertTem3deToSegy, kSegyOptionsDialog, DialogEnding::Escape},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(std::string(route.command) + ", " + testing_support::endingName(route.ending));
    auto session = testing_support::startExampleSession(0, MenuMode::Marine);
    ASSERT_NE(session, nullptr);
    session->closeProfileWindow();
    ASSERT_EQ(session->shell().SoundingSelectorId, kSoundingProfileSelector);
    const std::array<int, kEventKinds> before = reportedKinds();

    DialogScript& script = session->dialogs.whileShown(route.dialog);
    if (route.dialog == kSegyOptionsDialog) script.press(kAsciiHeaderButton);
    endDialog(script, route.ending);
    ASSERT_TRUE(session->choose(route.id, kRootWindow)) << "the root window's marine menu has the item";
    ASSERT_EQ(session->dialogs.shown().size(), 1u);
    EXPECT_EQ(session->dialogs.shown()[0].dialog, route.dialog);
    EXPECT_EQ(reportedKinds(), before) << "every kind is reported as before the command";

    ASSERT_TRUE(testing_support::chooseInSelector(*session, kSoundingListField, kMet1Item));
    EXPECT_EQ(stateCommon().OpenSounding, testing_support::kMet1) << "the choice is taken at once";
    EXPECT_GT(stateCommon().SoundingWindow, 0);
    EXPECT_EQ(session->shell().WorkSounding.SoundingName.trimmed(), "MET1");
    EXPECT_TRUE(session->boxTexts().empty());
  }
}

// The rotation of an EDI file is chosen beside its preview on a loop of its own: after the import,
// and after one cancelled there, every kind is reported as before.
TEST(ReportingAfterDialogs, TheSelectorOpensASoundingAfterAnEdiRotationChosenOrCancelled) {
  const fs::path station = fs::absolute("fixtures/samples/mt/pb23c.edi");  // before a session's folder is current
  for (const DialogEnding ending : {DialogEnding::Ok, DialogEnding::Cancel}) {
    SCOPED_TRACE(testing_support::endingName(ending));
    auto session = testing_support::startExampleSession();
    ASSERT_NE(session, nullptr);
    session->closeProfileWindow();
    const fs::path edi = session->folder() / "pb23c.edi";
    fs::copy_file(station, edi);
    const int soundings = session->shell().Database.NumSoundings;
    const std::array<int, kEventKinds> before = reportedKinds();

    StandardDialogScript files;
    files.chooseFiles({edi.string()});
    session->dialogs.next().press(kDialogButtonOk);  // "sequence number of data to read:"
    DialogScript& rotation = session->dialogs.whileShown(testing_support::kRotationDialog);
    if (ending == DialogEnding::Ok) rotation.press(testing_support::kInvariantButton);
    endDialog(rotation, ending);
    ASSERT_TRUE(session->choose(testing_support::kImportEdi, kRootWindow));
    EXPECT_EQ(session->shell().Database.NumSoundings, soundings + (ending == DialogEnding::Ok ? 1 : 0));
    EXPECT_EQ(reportedKinds(), before) << "every kind is reported as before the command";

    // The imported station, shown in the sounding window, is stored on the way.
    if (ending == DialogEnding::Ok) session->dialogs.next().press(testing_support::kYes);
    ASSERT_TRUE(testing_support::chooseInSelector(*session, kSoundingListField, kMet1Item));
    EXPECT_EQ(stateCommon().OpenSounding, testing_support::kMet1);
    EXPECT_EQ(session->shell().WorkSounding.SoundingName.trimmed(), "MET1");
  }
}

}  // namespace
}  // namespace orva
