// The texts that name instrument makers, other programs and file formats, as the program shows them:
// the land root menu's import items with their status-bar texts (the pointer on the item) and the
// file dialogs they open (title and filter), chosen through the menu bar; the new-sounding items'
// spelling; the XYZ export's layout and the SEG-Y hint in their dialogs. And a database that holds a
// TEM sounding whose system name is a .TEM file's four-letter code (as the import stored it before
// it named the instrument) saves, opens again and exports that sounding to a .TEM file that reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/state_common.h"
#include "platform/qt/input_simulation.h"
#include "shell/shell.h"
#include "tests/shell/database_soundings.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::named_texts_session {
namespace {

namespace fs = std::filesystem;

constexpr int kNoDialog = 0;
constexpr int kXyzSmoothModelFile = 40058;
constexpr int kXyzExportDialog = 197;
constexpr int kSecondXyzLayout = 1523;
constexpr int kConvertTem3deToSegy = 40206;
constexpr int kSegyDialog = 219;
constexpr int kSegyHint = 1028;
constexpr int kFileSave = 40020;
constexpr int kExportTemFiles = 40235;
constexpr int kImportTemFile = 40087;

// The item's text in the window's menu bar ("" when the menu has no such item).
std::string itemText(int window, int command) {
  const auto state = windowSlot(window).menu->state(command);
  return state ? state->text : std::string();
}

TEST(NamedTexts, TheLandRootMenuNamesTheFormatsItsImportsRead) {
  struct Row {
    int command;
    const char* item;
    const char* status;
    int dialogFirst;  // a dialog answered with OK before the file dialog (kNoDialog: none)
    const char* title;
    const char* filter;
  };
  const Row rows[] = {
      {40087, "TEM Data from BRASK .TEM file", "Import TEM Data from BRASK .TEM file", kNoDialog,
       "BRASK ASCII TEM Data File", "BRASK ASCII TEM Data File|*.TEM;*.tem|"},
      {40208, "TEM Data from several BRASK .TEM files", "Import TEM Data from several BRASK .TEM files", kNoDialog,
       "BRASK ASCII TEM Data Files", "BRASK ASCII TEM Data Files|*.TEM;*.tem|"},
      {40063, "MT/CSMT Data from EM&I Data file", "MT/CSMT Data from EMI Data file", 257, "EMI format MT data file",
       "EMI format MT data file|*.LSG;*.LSI|"},
      {40065, "MT/CSMT Data from &Geotools TBL file", "MT/CSMT Data from Geotools TBL file", kNoDialog,
       "Geotools TBL format MT data file", "Geotools TBL format MT data file|*.TBL|"},
      {40209, "&Modall Data File", "Import Modall data file and write to column text format", kNoDialog,
       "MODALL ASCII PRT Data File", "MODALL ASCII PRT Data File|*.PRT;*.prt|"},
  };
  const auto session = testing_support::startExampleSession();
  ASSERT_NE(session, nullptr);
  platform::NativeWindow& root = *windowSlot(kRootWindow).native;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    EXPECT_EQ(itemText(kRootWindow, row.command), row.item);
    ASSERT_TRUE(platform::simulateMenuHover(root, row.command));
    EXPECT_EQ(root.statusSimpleText(), row.status);
    platform::simulateMenuClose(root);
    StandardDialogScript files;
    files.cancelFileDialog();
    DialogScript dialogs;
    if (row.dialogFirst != kNoDialog) dialogs.whileShown(row.dialogFirst).press(kDialogButtonOk);
    ASSERT_TRUE(session->choose(row.command, kRootWindow));
    ASSERT_EQ(files.shown().size(), 1u);
    EXPECT_EQ(files.shown()[0].title, row.title);
    EXPECT_EQ(files.shown()[0].filter, row.filter);
  }
  EXPECT_TRUE(session->boxTexts().empty()) << session->boxTexts().front();
  EXPECT_EQ(itemText(kRootWindow, 40037), "DC Resistivty Sounding");
  EXPECT_EQ(itemText(kRootWindow, 40067), "Resistivty/&IP Sounding");
}

TEST(NamedTexts, TheXyzExportAndTheSegyDialogsNameTheLayoutAndTheSystem) {
  struct Row {
    int command;
    int dialog;
    int control;
    const char* text;
  };
  const Row rows[] = {
      {kXyzSmoothModelFile, kXyzExportDialog, kSecondXyzLayout, "Geosoft Format"},
      {kConvertTem3deToSegy, kSegyDialog, kSegyHint,
       "Hint:  ASCII, Least Significant Byte First for PC.  EBCDIC, Most Significant Byte First for UNIX."},
  };
  const auto session = testing_support::startExampleSession();
  ASSERT_NE(session, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    DialogScript dialogs;
    dialogs.whileShown(row.dialog).press(kDialogButtonCancel);
    ASSERT_TRUE(session->choose(row.command, kRootWindow));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].texts.at(row.control), row.text);
  }
}

// MET1 as the .TEM import stored a Geonics sounding before: its system name the code "GEON".
TEST(NamedTexts, ASoundingStoredWithAnInstrumentCodeStillSavesOpensAndExports) {
  const auto session = testing_support::startExampleSession();
  ASSERT_NE(session, nullptr);
  Shell& shell = session->shell();
  const int met1 = testing_support::soundingNamed(shell.Database, "MET1");
  ASSERT_GT(met1, 0);
  shell.Database.Soundings(met1).SystemName.assign("GEON");
  shell.Database.Saved = false;
  ASSERT_TRUE(session->choose(kFileSave, kRootWindow));
  ASSERT_TRUE(session->restart());
  Shell& again = session->shell();
  ASSERT_EQ(again.Database.Soundings(met1).SystemName.trimmed(), "GEON");

  stateCommon().OpenSounding = met1;
  again.ShowDatabaseSounding(true, true);
  again.HandleWaitingMessages();
  session->command(kExportTemFiles, stateCommon().SoundingWindow);
  ASSERT_TRUE(fs::exists(session->folder() / "MET1.TEM"));
  const int count = again.Database.NumSoundings;
  StandardDialogScript files;
  files.chooseFiles({(session->folder() / "MET1.TEM").string()});
  DialogScript dialogs;
  dialogs.next().press(testing_support::kNo);  // the open MET1 is not stored
  session->command(kImportTemFile, kRootWindow);
  EXPECT_EQ(again.Database.NumSoundings, count + 1) << ::testing::PrintToString(session->boxTexts());
  EXPECT_EQ(again.WorkSounding.NumPoints, again.Database.Soundings(met1).NumPoints);
  EXPECT_EQ(again.WorkSounding.SystemName.trimmed(), "GEON") << "a file that names no instrument keeps the name";
}

}  // namespace
}  // namespace orva::named_texts_session
