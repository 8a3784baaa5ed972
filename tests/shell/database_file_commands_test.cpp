// The database File commands through the program's loop: each chosen from the window's own menu
// bar or toolbar, its file dialogs and questions answered by script; the document, the windows and
// the files are read back.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/database_file.h"
#include "data/last_file_name.h"
#include "data/state_common.h"
#include "plots/child_windows.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/shell.h"
#include "tests/shell/database_fixture_file.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/example_database.h"
#include "tests/support/left_work_files.h"
#include "tests/support/other_file_system.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "util/record_file.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::fileContent;
using testing_support::kFixtureSoundings;
using testing_support::ScriptedSession;
using testing_support::kProceedDialog;
using testing_support::writeFixtureDatabase;

using testing_support::kFileOpen;
constexpr int kSave = 40020;
using testing_support::kFileSaveAs;
constexpr int kClearData = 40095;
constexpr int kClearModels = 40266;
using testing_support::kNewSoundingButton;
constexpr int kTransferSynthetic = 40207;
constexpr int kCalculateWhileMoving = 40258;
constexpr int kRealDialog = 220;
constexpr int kRealField = 1398;
constexpr int kNameDialog = 199;
using testing_support::kSoundingNameField;
constexpr int kPromptOk = 1;

// A session started without a database, LINEDB.OVP (soundings S1..S5, profile LINE, the open
// sounding 2) beside it.
class DatabaseFileCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFixtureDatabase("LINEDB", 2, 0);
    ASSERT_TRUE(session.start());
  }
  std::string file(const std::string& name) const { return (session.folder() / name).string(); }
  Shell& shell() { return session.shell(); }
  // DB.OVP opened (the edit a row before left unsaved given up, the profile window it opened
  // closed) and its sounding 3 edited to 4321; then another program, a shell in the session's
  // folder, does what the command says.
  void openEditAndChangeOnDisk(const std::string& command) {
    shell().Database.Saved = true;
    session.closeProfileWindow();
    files.chooseFiles({file("DB.OVP")});
    ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
    shell().Database.Soundings(3).VOLTS(1, 1) = 4321.0f;
    shell().Database.Saved = false;
    ASSERT_EQ(std::system(("cd " + session.folder().string() + " && " + command).c_str()), 0);
  }
  void openLineDatabase() {
    files.chooseFiles({file("LINEDB.OVP")});
    ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
    ASSERT_EQ(shell().Database.NumSoundings, kFixtureSoundings);
  }

  const fs::path exampleDatabase = testing_support::exampleDatabaseFile();  // before the session enters its folder
  ScriptedSession session;
  StandardDialogScript files;
};

// A named pipe chosen in the Open dialog: opening it would wait for a writer for ever. It is refused
// with a message, the open database kept as it was.
TEST_F(DatabaseFileCommands, OpenRefusesANamedPipeAndKeepsTheDatabase) {
  openLineDatabase();
  ASSERT_EQ(::mkfifo(file("PIPE.OVP").c_str(), 0600), 0);
  files.chooseFiles({file("PIPE.OVP")});
  ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{"CANNOT OPEN FILE: PIPE.OVP\r\nIT IS A NAMED PIPE, NOT A FILE"});
  EXPECT_EQ(shell().Database.DatabaseName.trimmed(), "LINEDB");
  EXPECT_EQ(shell().Database.NumSoundings, kFixtureSoundings);
  EXPECT_TRUE(shell().Database.Saved);
}

TEST_F(DatabaseFileCommands, OpenShowsTheDatabaseItsSelectorsAndItsOpenSounding) {
  openLineDatabase();
  EXPECT_TRUE(shell().Database.Saved);
  EXPECT_EQ(shell().Database.DatabaseName.trimmed(), "LINEDB");
  EXPECT_EQ(files.shown().at(0).filter, "ORVA Binary File|*.OVP|");
  EXPECT_EQ(stateCommon().OpenSounding, 2);
  EXPECT_GT(stateCommon().SoundingWindow, 0);
  EXPECT_EQ(shell().WorkSounding.SoundingName.trimmed(), "S2");
  EXPECT_EQ(shell().SoundingSelectorId, kSoundingSelector);
  EXPECT_EQ(testing_support::comboEntries(kSoundingSelector, kSoundingListField),
            (std::vector<std::string>{"no sounding selected", "S1", "S2", "S3", "S4", "S5"}));
  EXPECT_EQ(windowSlot(kRootWindow).native->title(), "Tavrolen 1-D Sounding Inversion [LINEDB]");
  EXPECT_TRUE(session.boxTexts().empty());
}

TEST_F(DatabaseFileCommands, SaveThenOpenGivesBackTheSameFile) {
  openLineDatabase();
  shell().Database.Soundings(3).VOLTS(1, 1) = 4321.0f;
  shell().Database.Saved = false;
  files.chooseFiles({file("ROUND.OVP")});
  ASSERT_TRUE(session.choose(kFileSaveAs, kRootWindow));
  ASSERT_TRUE(shell().Database.Saved);
  EXPECT_EQ(shell().Database.DatabaseName.trimmed(), "ROUND");
  const std::string written = fileContent(file("ROUND.OVP"));

  files.chooseFiles({file("ROUND.OVP")});
  ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
  EXPECT_EQ(shell().Database.Soundings(3).VOLTS(1, 1), 4321.0f);
  for (int k = 1; k <= kFixtureSoundings; ++k) {
    EXPECT_EQ(shell().Database.DataFrames(1, k).XOrigin, static_cast<float>(k)) << k;
  }
  ASSERT_TRUE(session.choose(kSave, kRootWindow));
  EXPECT_EQ(fileContent(file("ROUND.OVP")), written) << "saved again unchanged, byte for byte";
  EXPECT_EQ(lastFileName().trimmed(), "ROUND");
}

// Save and Save As of the root window with a sounding open and edited: the edit goes into the file
// with the rest, the caption names the file, and nothing is left to ask about when the sounding
// window is left (the question File > Exit would put again).
TEST_F(DatabaseFileCommands, RootSaveAsStoresTheOpenSoundingAndTheCaptionNamesTheFile) {
  openLineDatabase();
  const int open = stateCommon().OpenSounding;
  ASSERT_GT(open, 0);
  shell().WorkSounding.VOLTS(1, 1) = 4321.0f;  // an edit in the sounding window
  shell().WorkSounding.InStep = kFalse;
  files.chooseFiles({file("ROUND.OVP")});
  ASSERT_TRUE(session.choose(kFileSaveAs, kRootWindow));
  EXPECT_TRUE(session.dialogsShown().empty());
  EXPECT_EQ(windowSlot(kRootWindow).native->title(), "Tavrolen 1-D Sounding Inversion [ROUND]");
  EXPECT_EQ(shell().RootDescription.Caption.trimmed(), "Tavrolen 1-D Sounding Inversion [ROUND]");
  EXPECT_EQ(shell().Database.Soundings(open).VOLTS(1, 1), 4321.0f);
  EXPECT_TRUE(isTrue(shell().WorkSounding.InStep));
  EXPECT_TRUE(shell().Database.Saved);

  // File > Save of the root window does the same.
  shell().WorkSounding.VOLTS(1, 1) = 1234.0f;
  shell().WorkSounding.InStep = kFalse;
  ASSERT_TRUE(session.choose(kSave, kRootWindow));
  EXPECT_TRUE(isTrue(shell().WorkSounding.InStep));

  ASSERT_TRUE(session.choose(testing_support::kFileExit, stateCommon().SoundingWindow));
  EXPECT_TRUE(session.dialogsShown().empty()) << "no Save Changes To";
  EXPECT_TRUE(session.boxTexts().empty());
  EXPECT_TRUE(shell().Database.Saved);

  // The file holds the last edit.
  files.chooseFiles({file("ROUND.OVP")});
  ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
  EXPECT_EQ(shell().Database.Soundings(open).VOLTS(1, 1), 1234.0f);
}

TEST_F(DatabaseFileCommands, OpenKeepsNothingOfAGarbledFileAndACancelledDialogChangesNothing) {
  openLineDatabase();
  const std::string whole = fileContent(file("LINEDB.OVP"));
  std::ofstream(file("BROKEN.OVP"), std::ios::binary) << whole.substr(0, whole.size() / 2);

  files.cancelFileDialog();
  ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
  EXPECT_EQ(shell().Database.NumSoundings, kFixtureSoundings);

  files.chooseFiles({file("BROKEN.OVP")});
  ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
  EXPECT_FALSE(session.boxTexts().empty()) << "the reader says what failed";
  EXPECT_EQ(shell().Database.NumSoundings, 0);
  EXPECT_TRUE(shell().Database.Saved) << "nothing of the file can be saved over it";
  EXPECT_EQ(stateCommon().OpenSounding, 0);
  EXPECT_LE(stateCommon().SoundingWindow, 0);
  EXPECT_EQ(fileContent(file("BROKEN.OVP")), whole.substr(0, whole.size() / 2));
}

TEST_F(DatabaseFileCommands, SaveInTheSoundingWindowAsksANameForAStarredSoundingAndSaveAsAlwaysAppends) {
  openLineDatabase();
  const int window = stateCommon().SoundingWindow;
  shell().WorkSounding.SoundingName = Name24("S2*");
  shell().WorkSounding.InStep = kFalse;
  session.dialogs.next().type(kSoundingNameField, "NEW ONE").press(kPromptOk);
  ASSERT_TRUE(session.choose(kSave, window));
  ASSERT_EQ(shell().Database.NumSoundings, kFixtureSoundings + 1);
  EXPECT_EQ(session.dialogsShown(), std::vector<int>{kNameDialog});
  EXPECT_EQ(stateCommon().OpenSounding, kFixtureSoundings + 1);
  EXPECT_EQ(shell().Database.SoundingNames(kFixtureSoundings + 1).trimmed(), "NEW ONE");
  EXPECT_TRUE(shell().Database.Saved) << "the file was written";
  EXPECT_TRUE(isTrue(shell().WorkSounding.InStep));

  session.dialogs.next().type(kSoundingNameField, "THIRD").press(kPromptOk);
  ASSERT_TRUE(session.choose(kFileSaveAs, stateCommon().SoundingWindow));
  ASSERT_EQ(shell().Database.NumSoundings, kFixtureSoundings + 2);
  EXPECT_EQ(shell().Database.SoundingNames(kFixtureSoundings + 2).trimmed(), "THIRD");
  EXPECT_EQ(stateCommon().OpenSounding, kFixtureSoundings + 2);
  EXPECT_EQ(testing_support::comboEntries(kSoundingSelector, kSoundingListField).back(), "THIRD");

  // Reread through the data layer: both new soundings are in the file.
  files.chooseFiles({file("LINEDB.OVP")});
  ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
  ASSERT_EQ(shell().Database.NumSoundings, kFixtureSoundings + 2);
  EXPECT_EQ(shell().Database.SoundingNames(kFixtureSoundings + 1).trimmed(), "NEW ONE");
}

TEST_F(DatabaseFileCommands, ClearDataEmptiesAndRenamesTheDatabaseAfterAskingAndKeepsItsMark) {
  openLineDatabase();
  session.dialogs.next().press(testing_support::kCancel);
  ASSERT_TRUE(session.choose(kClearData, kRootWindow));
  EXPECT_EQ(shell().Database.NumSoundings, kFixtureSoundings) << "Cancel leaves everything";

  session.dialogs.next().press(kPromptOk);
  ASSERT_TRUE(session.choose(kClearData, kRootWindow));
  EXPECT_EQ(session.dialogsShown(), (std::vector<int>{kProceedDialog, kProceedDialog})) << "nothing else was asked";
  EXPECT_EQ(shell().Database.NumSoundings, 0);
  EXPECT_EQ(shell().Database.NumProfiles, 0);
  EXPECT_EQ(shell().Database.DatabaseName.trimmed(), "New Data *");
  EXPECT_EQ(windowSlot(kRootWindow).native->title(), "Tavrolen 1-D Sounding Inversion [New Data *]");
  EXPECT_TRUE(lastFileName().isBlank());
  EXPECT_TRUE(shell().Database.Saved);
  EXPECT_LE(stateCommon().SoundingWindow, 0);
  EXPECT_EQ(stateCommon().OpenSounding, 0);
}

TEST_F(DatabaseFileCommands, ClearModelsFromTheRootGivesEverySoundingATenOhmHalfSpace) {
  openLineDatabase();
  session.dialogs.next().press(kPromptOk);
  ASSERT_TRUE(session.choose(kClearModels, kRootWindow));
  EXPECT_LE(stateCommon().SoundingWindow, 0) << "the sounding window closed";
  EXPECT_EQ(stateCommon().OpenSounding, 0);
  EXPECT_FALSE(shell().Database.Saved);
  for (int k = 1; k <= kFixtureSoundings; ++k) {
    for (const SoundingRecord* record : {&shell().Database.Soundings(k), &shell().Database.Twins(k)}) {
      EXPECT_EQ(record->NumLayers, 1) << k;
      EXPECT_EQ(record->NumParams, 1) << k;
      EXPECT_EQ(record->PAR(1), 10.0f) << k;
      EXPECT_FALSE(isTrue(record->ResponseValid)) << k;
    }
  }
}

TEST_F(DatabaseFileCommands, TransferSyntheticToDataAsksForTheNoiseOnlyAfterAForwardRun) {
  openLineDatabase();
  const int window = stateCommon().SoundingWindow;
  shell().WorkSounding.ResponseValid = kFalse;
  ASSERT_TRUE(session.choose(kTransferSynthetic, window));
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{"Sythetic data not valid. Please do forward model"});
  EXPECT_TRUE(session.dialogsShown().empty());

  ASSERT_TRUE(session.choose(testing_support::kForwardCommand, window));
  ASSERT_TRUE(isTrue(shell().WorkSounding.ResponseValid));
  const float synthetic = shell().WorkSounding.SVOLT(2, 1);
  const float datum = shell().WorkSounding.VOLTS(2, 1);
  session.dialogs.next().type(kRealField, "5").press(kPromptOk);
  ASSERT_TRUE(session.choose(kTransferSynthetic, window));
  EXPECT_EQ(session.dialogsShown(), std::vector<int>{kRealDialog});
  EXPECT_EQ(shell().WorkSounding.SoundingName.trimmed(), "S2*");
  EXPECT_NE(shell().WorkSounding.VOLTS(2, 1), datum);
  EXPECT_NEAR(shell().WorkSounding.VOLTS(2, 1), synthetic, std::abs(synthetic) * 0.3f) << "5 % noise on the synthetic";
  EXPECT_EQ(windowSlot(window).native->title(), "Tavrolen 1-D Sounding Inversion [S2*]");
}

TEST_F(DatabaseFileCommands, SaveAsInTheSystemWindowWritesTheResponseAsTextAskingBeforeReplacing) {
  SoundingRecord& sounding = shell().WorkSounding;
  sounding.NumSystem = 2;
  ASSERT_TRUE(sounding.TSYSTEM.allocate(2) && sounding.SYSTEM.allocate(2));
  sounding.TSYSTEM(1) = 0.001f;
  sounding.SYSTEM(1) = 2.5f;
  sounding.TSYSTEM(2) = 0.01f;
  sounding.SYSTEM(2) = 1.25f;
  OpenSystemWindow(stateCommon().SystemWindow);
  const std::string target = file("RESPONSE.SYS");
  std::ofstream(target) << "old";
  files.chooseFiles({target});
  ASSERT_TRUE(session.choose(kFileSaveAs, stateCommon().SystemWindow));
  ASSERT_EQ(files.fileDialogs().size(), 1u);
  EXPECT_TRUE(files.fileDialogs()[0].confirmReplace);
  EXPECT_EQ(files.shown()[0].filter, "ASCII System Response file|*.SYS|");
  EXPECT_EQ(fileContent(target), "  1.00000E-03  2.50000E+00\r\n  1.00000E-02  1.25000E+00\r\n");

  // A folder of that name cannot take the file: refused, saying what the name names.
  fs::create_directory(file("FOLDER.SYS"));
  files.chooseFiles({file("FOLDER.SYS")});
  ASSERT_TRUE(session.choose(kFileSaveAs, stateCommon().SystemWindow));
  EXPECT_EQ(session.boxTexts(),
            std::vector<std::string>{"Cannot write to file: " + file("FOLDER.SYS") + "\r\nIT IS A FOLDER, NOT A FILE"});
  EXPECT_TRUE(fs::is_directory(file("FOLDER.SYS")));
}

TEST_F(DatabaseFileCommands, TheNewSoundingButtonShowsThePopupOfTheLandMethods) {
  FloatingMenuScript menus;
  menus.choose(40140);
  ASSERT_TRUE(session.click(kNewSoundingButton, kRootWindow));
  ASSERT_EQ(menus.shown().size(), 1u);
  EXPECT_EQ(menus.shown()[0].menuId, 30005);
  EXPECT_TRUE(session.boxTexts().empty()) << "Cancel chooses nothing";
}

TEST_F(DatabaseFileCommands, CalculateWhileMovingTurnsOnAndOffWithItsCheckMark) {
  openLineDatabase();
  const int window = stateCommon().SoundingWindow;
  ASSERT_FALSE(stateCommon().CalculateWhileMoving);
  ASSERT_TRUE(session.choose(kCalculateWhileMoving, window));
  EXPECT_TRUE(stateCommon().CalculateWhileMoving);
  EXPECT_TRUE(windowSlot(window).menu->state(kCalculateWhileMoving)->checked);
  ASSERT_TRUE(session.choose(kCalculateWhileMoving, window));
  EXPECT_FALSE(stateCommon().CalculateWhileMoving);
  EXPECT_FALSE(windowSlot(window).menu->state(kCalculateWhileMoving)->checked);
}

// `cd A; orva DB1.OVP`, an import from a file in folder B (whose file dialog leaves B the current
// folder), then a save by each road that saves the database: the database is written where it was
// opened, A/DB1.OVP, and nothing appears in B.
// File > Open of a file whose name holds more than the database name (cut at its first "." and
// to 24 bytes): a second dot, a backup opened as it is, a name longer than 24 bytes. Each save of
// the root and the sounding window writes the file that was opened, asking nothing; the database
// file of the cut name, another database, stays as it was, and no other file is written.
TEST_F(DatabaseFileCommands, SaveWritesTheFileThatWasOpenedNotTheFileOfTheCutName) {
  struct Row {
    const char* opened;
    const char* cutName;
  };
  const Row rows[] = {{"Line1.v2.OVP", "Line1"},
                      {"LINEDB.OVP.bak", "LINEDB"},
                      {"Survey_2026_North_Line_01.OVP", "Survey_2026_North_Line_0"}};
  const std::string fixture = fileContent(file("LINEDB.OVP"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.opened);
    testing_support::writeWholeFile(file(row.opened), fixture);
    const std::string cutFile = file(row.cutName + std::string(".OVP"));
    testing_support::writeWholeFile(cutFile, fixture);
    const std::set<fs::path> before = {fs::directory_iterator(session.folder()), {}};
    files.chooseFiles({file(row.opened)});
    ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
    ASSERT_EQ(shell().Database.DatabaseName.trimmed(), row.cutName);
    const auto expectSaved = [&](int sounding, float value) {
      EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];
      EXPECT_TRUE(shell().Database.Saved);
      DatabaseFileContent written;
      const std::int32_t handle = OpenBinaryRead(file(row.opened));
      ASSERT_GE(handle, 0);
      readDatabaseFile(handle, file(row.opened), written);
      CloseBinaryFile(handle);
      ASSERT_EQ(written.database.NumSoundings, kFixtureSoundings);
      EXPECT_EQ(written.database.Soundings(sounding).VOLTS(1, 1), value) << "the file opened holds the work";
      EXPECT_EQ(fileContent(cutFile), fixture) << "the database of the cut name is left alone";
      EXPECT_EQ((std::set<fs::path>{fs::directory_iterator(session.folder()), {}}), before) << "no other file";
    };
    shell().Database.Soundings(3).VOLTS(1, 1) = 4321.0f;
    shell().Database.Saved = false;
    ASSERT_TRUE(session.choose(kSave, kRootWindow));
    expectSaved(3, 4321.0f);

    ASSERT_EQ(stateCommon().OpenSounding, 2);
    shell().WorkSounding.VOLTS(1, 1) = 1234.0f;  // an edit in the sounding window
    shell().WorkSounding.InStep = kFalse;
    ASSERT_TRUE(session.choose(kSave, stateCommon().SoundingWindow));
    expectSaved(2, 1234.0f);
    expectSaved(3, 4321.0f);
    fs::remove(file(row.opened));
    if (cutFile != file("LINEDB.OVP")) fs::remove(cutFile);
  }
}

// The folder of the open database renamed (or removed) while it is open: Save cannot write there,
// and says so, naming the folder, instead of "CANNOT OPEN FILE" alone. Nothing is written anywhere.
TEST_F(DatabaseFileCommands, SaveIntoAFolderThatIsGoneNamesTheFolderAndSaysItIsGone) {
  fs::create_directory(file("SURVEY"));
  fs::copy_file(file("LINEDB.OVP"), file("SURVEY/LINEDB.OVP"));
  files.chooseFiles({file("SURVEY/LINEDB.OVP")});
  ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
  fs::rename(file("SURVEY"), file("SURVEY-2024"));
  fs::current_path(session.folder());
  const std::set<fs::path> before = {fs::directory_iterator(session.folder()), {}};
  ASSERT_TRUE(session.choose(kSave, kRootWindow));
  EXPECT_EQ(session.boxTexts(), std::vector<std::string>{"CANNOT OPEN FILE: LINEDB.OVP\r\nIts folder " + file("SURVEY") +
                                                         " is gone: it was renamed or removed since the database "
                                                         "was opened or saved there."});
  EXPECT_EQ((std::set<fs::path>{fs::directory_iterator(session.folder()), {}}), before);
  EXPECT_EQ(fs::directory_entry(file("SURVEY-2024/LINEDB.OVP")).file_size(), fs::file_size(file("LINEDB.OVP")));
}

// The sounding names and the first value of sounding 3 that a database file holds, read aside;
// empty when it cannot be read.
struct HeldDatabase {
  std::vector<std::string> soundings;
  float thirdValue = 0.0f;
  bool operator==(const HeldDatabase&) const = default;
};
HeldDatabase databaseIn(const fs::path& file) {
  const std::int32_t handle = OpenBinaryRead(file.string());
  if (handle < 0) return {};
  DatabaseFileContent content;
  readDatabaseFile(handle, file.string(), content);
  CloseBinaryFile(handle);
  HeldDatabase held;
  for (int k = 1; k <= content.database.NumSoundings; ++k) {
    held.soundings.emplace_back(content.database.SoundingNames(k).trimmed());
  }
  if (content.database.NumSoundings >= 3) held.thirdValue = content.database.Soundings(3).VOLTS(1, 1);
  return held;
}

// The texts of the boxes shown after the first `before`.
std::vector<std::string> boxTextsAfter(const ScriptedSession& session, std::size_t before) {
  const std::vector<std::string> all = session.boxTexts();
  return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
}

// The question a save puts when the database's file changed since it was opened or saved.
std::string changedFileQuestion(const std::string& file, const std::string& how, const std::string& backup) {
  return "SAVE OVER FILE: " + file + "\r\nIt changed since this database was opened from it or last saved to it: " +
         how + ". Saving replaces what it holds now.\r\nYes saves over it and keeps it as " + backup +
         "; No saves the database under another name; Cancel saves nothing.";
}

// The five soundings of LINEDB opened as DB.OVP, one of them edited; then another program changes
// DB.OVP: it renames the seven-sounding example database over it, or cuts it to 0 bytes. Root File >
// Save asks before it writes, and whatever the answer the bytes now on disk are kept: Yes keeps them
// as DB.OVP.bak (DB.OVP.bak2 when an older backup has that name) and writes DB.OVP, No writes the
// database under the name chosen in the file dialog and leaves DB.OVP, Cancel writes nothing. Once
// written, DB.OVP is its own file again: the next Save asks nothing.
TEST_F(DatabaseFileCommands, RootSaveOverItsFileChangedOnDiskAsksAndKeepsWhatTheFileHolds) {
  struct Row {
    const char* name;
    bool cut;       // cut to 0 bytes, else another database renamed over it
    int answer;     // to the question
    bool oldBackup; // DB.OVP.bak already holds an older backup
  };
  const Row rows[] = {{"renamed over, Yes", false, kAnswerOk, false},
                      {"renamed over, Yes, an older backup there", false, kAnswerOk, true},
                      {"renamed over, No", false, kAnswerNo, false},
                      {"renamed over, Cancel", false, kAnswerCancel, false},
                      {"cut to 0 bytes, Yes", true, kAnswerOk, false},
                      {"cut to 0 bytes, Cancel", true, kAnswerCancel, false}};
  const std::string line = fileContent(file("LINEDB.OVP"));
  const std::vector<std::string> lineSoundings = {"S1", "S2", "S3", "S4", "S5"};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const char* left : {"DB.OVP", "DB.OVP.bak", "DB.OVP.bak2", "OTHER.OVP"}) fs::remove(file(left));
    testing_support::writeWholeFile(file("DB.OVP"), line);
    shell().Database.Saved = true;  // the edit a row before left unsaved is given up
    files.chooseFiles({file("DB.OVP")});
    ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
    ASSERT_EQ(shell().Database.NumSoundings, kFixtureSoundings);
    shell().Database.Soundings(3).VOLTS(1, 1) = 4321.0f;
    shell().Database.Saved = false;
    if (row.oldBackup) testing_support::writeWholeFile(file("DB.OVP.bak"), "an older backup");

    if (row.cut) {
      fs::resize_file(file("DB.OVP"), 0);
    } else {
      fs::copy_file(exampleDatabase, file("incoming.tmp"));
      fs::rename(file("incoming.tmp"), file("DB.OVP"));
    }
    const std::string onDisk = fileContent(file("DB.OVP"));
    const std::size_t shownBefore = session.boxTexts().size();
    if (row.answer == kAnswerNo) files.chooseFiles({file("OTHER.OVP")});
    session.boxes.answer(row.answer);
    ASSERT_TRUE(session.choose(kSave, kRootWindow));
    const std::string backup = row.oldBackup ? "DB.OVP.bak2" : "DB.OVP.bak";
    EXPECT_EQ(boxTextsAfter(session, shownBefore),
              std::vector<std::string>{changedFileQuestion(
                  "DB.OVP", row.cut ? "it was cut to 0 bytes" : "another file took its place", backup)});
    const HeldDatabase ours{lineSoundings, 4321.0f};
    if (row.answer == kAnswerOk) {
      EXPECT_TRUE(fileContent(file(backup)) == onDisk) << "what the file held, byte for byte";
      EXPECT_EQ(databaseIn(file("DB.OVP")), ours);
      EXPECT_TRUE(shell().Database.Saved);
      ASSERT_TRUE(session.choose(kSave, kRootWindow));
      EXPECT_EQ(boxTextsAfter(session, shownBefore).size(), 1u) << "its own file again: no question";
      EXPECT_EQ(databaseIn(file("DB.OVP")), ours);
    } else {
      EXPECT_TRUE(fileContent(file("DB.OVP")) == onDisk) << "left as the other program left it";
      EXPECT_FALSE(fs::exists(file("DB.OVP.bak")));
    }
    if (row.answer == kAnswerNo) {
      EXPECT_EQ(databaseIn(file("OTHER.OVP")), ours);
      EXPECT_EQ(shell().Database.DatabaseName.trimmed(), "OTHER");
      EXPECT_EQ(windowSlot(kRootWindow).native->title(), "Tavrolen 1-D Sounding Inversion [OTHER]");
      EXPECT_TRUE(shell().Database.Saved);
    }
    if (row.answer == kAnswerCancel) {
      EXPECT_FALSE(fs::exists(file("OTHER.OVP")));
      EXPECT_FALSE(shell().Database.Saved) << "the edit is in no file";
    }
  }
}

// The example database opened as DB.OVP, its sounding 3 edited; then another program changes
// DB.OVP's bytes, or only its inode: it puts the same bytes back under a new inode (rsync without
// --inplace, a restore from a copy), or raises two bytes 128 apart by one in place (size and
// inode kept). Root File > Save saves over the first as its own file without a question, keeping
// no backup; the second is a change like any other: the question, and Cancel leaves DB.OVP as the
// other program left it.
TEST_F(DatabaseFileCommands, RootSaveTellsTheBytesItReadFromATwoByteEditWhateverTheInode) {
  struct Row {
    const char* name;
    std::string change;  // a shell command in the session's folder
    bool asks;
  };
  const Row rows[] = {
      {"the same bytes under a new inode", "cp -p DB.OVP copy.tmp && mv copy.tmp DB.OVP", false},
      {"two bytes 128 apart raised by one in place", testing_support::raiseTwoExampleBytesInPlace("DB.OVP"), true},
  };
  const std::string examples = fileContent(exampleDatabase);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove(file("DB.OVP.bak"));
    testing_support::writeWholeFile(file("DB.OVP"), examples);
    ASSERT_NO_FATAL_FAILURE(openEditAndChangeOnDisk(row.change));
    const std::string onDisk = fileContent(file("DB.OVP"));
    ASSERT_EQ(onDisk.size(), examples.size());
    const std::size_t shownBefore = session.boxTexts().size();
    if (row.asks) session.boxes.answer(kAnswerCancel);
    ASSERT_TRUE(session.choose(kSave, kRootWindow));
    if (!row.asks) {
      EXPECT_TRUE(boxTextsAfter(session, shownBefore).empty()) << "its own bytes: no question";
      EXPECT_EQ(databaseIn(file("DB.OVP")).thirdValue, 4321.0f);
      EXPECT_TRUE(shell().Database.Saved);
      EXPECT_FALSE(fs::exists(file("DB.OVP.bak")));
      continue;
    }
    EXPECT_EQ(boxTextsAfter(session, shownBefore),
              std::vector<std::string>{changedFileQuestion("DB.OVP", "it was written to", "DB.OVP.bak")});
    EXPECT_TRUE(fileContent(file("DB.OVP")) == onDisk) << "left as the other program left it";
    EXPECT_FALSE(shell().Database.Saved);
  }
}

// The example database opened as DB.OVP, a file or a symbolic link the user made to data/REAL.OVP,
// its sounding 3 edited; then another program puts a link or a copy of the same bytes in its place.
// Root File > Save asks before it writes through a name that has become a link to another file,
// whatever that file holds, and Cancel leaves the link and the files as they were (BK.OVP, the
// copy a user keeps, keeps its bytes). Through a hard link to a copy in its place, and through the
// user's own link, it writes without a question; the copy keeps its bytes.
TEST_F(DatabaseFileCommands, RootSaveAsksBeforeItWritesThroughANameThatHasBecomeALinkToAnotherFile) {
  struct Row {
    const char* name;
    bool openedThroughLink;  // DB.OVP a link to data/REAL.OVP when it is opened
    std::string change;      // a shell command in the session's folder
    const char* how;         // the question's words; nullptr: no question
    const char* written;     // the file that holds the edit; nullptr: none
    std::vector<const char*> keptBytes;  // files that keep the example database's bytes
  };
  const Row rows[] = {
      {"a link to a copy of its bytes in its place", false, "cp -p DB.OVP BK.OVP && ln -sf BK.OVP DB.OVP",
       "it became a link to BK.OVP", nullptr, {"BK.OVP"}},
      {"a hard link to a copy of its bytes in its place", false, "cp -p DB.OVP BK.OVP && ln -f BK.OVP DB.OVP", nullptr,
       "DB.OVP", {"BK.OVP"}},
      {"opened through the user's link", true, "true", nullptr, "data/REAL.OVP", {}},
      {"the user's link turned to a copy of its bytes", true, "cp -p data/REAL.OVP BK.OVP && ln -sfn BK.OVP DB.OVP",
       "it became a link to BK.OVP", nullptr, {"BK.OVP", "data/REAL.OVP"}},
  };
  const std::string examples = fileContent(exampleDatabase);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const char* left : {"DB.OVP", "DB.OVP.bak", "BK.OVP"}) fs::remove(file(left));
    fs::remove_all(file("data"));
    fs::create_directory(file("data"));
    testing_support::writeWholeFile(file(row.openedThroughLink ? "data/REAL.OVP" : "DB.OVP"), examples);
    if (row.openedThroughLink) fs::create_symlink("data/REAL.OVP", file("DB.OVP"));
    ASSERT_NO_FATAL_FAILURE(openEditAndChangeOnDisk(row.change));
    const fs::path linkedTo = fs::is_symlink(file("DB.OVP")) ? fs::read_symlink(file("DB.OVP")) : fs::path();
    const std::size_t shownBefore = session.boxTexts().size();
    if (row.how != nullptr) session.boxes.answer(kAnswerCancel);
    ASSERT_TRUE(session.choose(kSave, kRootWindow));
    const std::vector<std::string> asked =
        row.how == nullptr ? std::vector<std::string>{}
                           : std::vector<std::string>{changedFileQuestion("DB.OVP", row.how, "DB.OVP.bak")};
    EXPECT_EQ(boxTextsAfter(session, shownBefore), asked);
    for (const char* kept : row.keptBytes) EXPECT_TRUE(fileContent(file(kept)) == examples) << kept << " as it was";
    EXPECT_EQ(fs::is_symlink(file("DB.OVP")) ? fs::read_symlink(file("DB.OVP")) : fs::path(), linkedTo)
        << "a link stays as it is";
    EXPECT_FALSE(fs::exists(file("DB.OVP.bak")));
    EXPECT_EQ(shell().Database.Saved, row.written != nullptr);
    if (row.written != nullptr) {
      EXPECT_EQ(databaseIn(file(row.written)).thirdValue, 4321.0f);
    }
  }
}

// LINEDB's five soundings as DB.OVP in a folder that holds the work files killed saves of DB.OVP
// left (its own, its backups', the name beside it), their writer gone, among a user's files that
// only look like them: File > Open removes the leftovers and keeps the user's files; given the
// leftovers again, so does File > Save.
TEST_F(DatabaseFileCommands, OpenAndSaveRemoveOnlyTheWorkFilesKilledSavesOfTheDatabaseLeft) {
  fs::copy_file(file("LINEDB.OVP"), file("DB.OVP"));
  const std::vector<testing_support::LeftFile> left =
      testing_support::leftWorkFilesAndLookAlikes("DB", ".OVP", testing_support::endedProcess());
  testing_support::placeLeftFiles(session.folder(), left);
  files.chooseFiles({file("DB.OVP")});
  ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
  ASSERT_EQ(shell().Database.NumSoundings, kFixtureSoundings);
  EXPECT_EQ(testing_support::leftFilesFault(session.folder(), left), "") << "after the open";

  testing_support::placeLeftFiles(session.folder(), left);
  shell().Database.Soundings(3).VOLTS(1, 1) = 4321.0f;
  shell().Database.Saved = false;
  ASSERT_TRUE(session.choose(kSave, kRootWindow));
  EXPECT_EQ(testing_support::leftFilesFault(session.folder(), left), "") << "after the save";
  EXPECT_EQ(databaseIn(file("DB.OVP")).thirdValue, 4321.0f);
  EXPECT_TRUE(session.boxTexts().empty());
}

// The five soundings of LINEDB opened as the file `opened` (DB.OVP, which may be a link to `file`),
// sounding 3 edited to value; then another program renames the example database (`examples`) over
// `file`. What `file` holds then.
std::string openEditAndReplaceOnDisk(ScriptedSession& session, StandardDialogScript& files, const fs::path& opened,
                                     const fs::path& file, float value, const fs::path& examples) {
  files.chooseFiles({opened.string()});
  EXPECT_TRUE(session.choose(kFileOpen, kRootWindow));
  EXPECT_EQ(session.shell().Database.NumSoundings, kFixtureSoundings);
  session.shell().Database.Soundings(3).VOLTS(1, 1) = value;
  session.shell().Database.Saved = false;
  const fs::path incoming = file.parent_path() / "incoming.tmp";
  fs::copy_file(examples, incoming);
  fs::rename(incoming, file);
  return fileContent(file);
}

// Save As replaces a file only after the check every save makes, though its dialog has asked
// whether to replace it: LINEDB's five soundings opened as DB.OVP, one edited; File > Save As (or
// File > Save answered No: save under another name) chooses in its dialog a file that another
// program changed since (the example database renamed over DB.OVP) or another database
// (OTHER.OVP), and the dialog's own question about replacing it is answered Yes (the script's
// choice). What that file held is kept as <file>.bak, and the file holds the database. Save As over
// its own file as it was keeps nothing.
TEST_F(DatabaseFileCommands, SaveAsOverAFileThatIsNotItsOwnAsItWasKeepsThatFileAsABackupFirst) {
  struct Row {
    const char* name;
    bool saveFirst;      // File > Save answered No, else File > Save As
    bool changeOnDisk;   // the example database renamed over DB.OVP
    const char* chosen;  // in the Save As dialog
    const char* backup;  // nullptr: none
  };
  const Row rows[] = {
      {"Save, No, Save As to the changed file", true, true, "DB.OVP", "DB.OVP.bak"},
      {"Save As to its own file changed on disk", false, true, "DB.OVP", "DB.OVP.bak"},
      {"Save As to another database's file", false, false, "OTHER.OVP", "OTHER.OVP.bak"},
      {"Save As to its own file as it was", false, false, "DB.OVP", nullptr},
  };
  const std::string line = fileContent(file("LINEDB.OVP"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const char* left : {"DB.OVP", "DB.OVP.bak", "OTHER.OVP", "OTHER.OVP.bak"}) fs::remove(file(left));
    testing_support::writeWholeFile(file("DB.OVP"), line);
    fs::copy_file(exampleDatabase, file("OTHER.OVP"));
    shell().Database.Saved = true;  // the edit a row before left unsaved is given up
    if (row.changeOnDisk) {
      openEditAndReplaceOnDisk(session, files, file("DB.OVP"), file("DB.OVP"), 4321.0f, exampleDatabase);
    } else {
      files.chooseFiles({file("DB.OVP")});
      ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
      shell().Database.Soundings(3).VOLTS(1, 1) = 4321.0f;
      shell().Database.Saved = false;
    }
    const std::string replaced = fileContent(file(row.chosen));
    const std::size_t shownBefore = session.boxTexts().size();
    const std::size_t dialogsBefore = files.fileDialogs().size();
    files.chooseFiles({file(row.chosen)});
    if (row.saveFirst) session.boxes.answer(kAnswerNo);
    ASSERT_TRUE(session.choose(row.saveFirst ? kSave : kFileSaveAs, kRootWindow));
    EXPECT_EQ(boxTextsAfter(session, shownBefore).size(), row.saveFirst ? 1u : 0u) << "Save's question alone";
    ASSERT_EQ(files.fileDialogs().size(), dialogsBefore + 1);
    EXPECT_TRUE(files.fileDialogs().back().confirmReplace) << "the dialog asks before it replaces a file";
    if (row.backup != nullptr) {
      EXPECT_TRUE(fileContent(file(row.backup)) == replaced) << "what the file held, byte for byte";
    } else {
      EXPECT_FALSE(fs::exists(file("DB.OVP.bak")));
    }
    EXPECT_EQ(databaseIn(file(row.chosen)), (HeldDatabase{{"S1", "S2", "S3", "S4", "S5"}, 4321.0f}));
    EXPECT_TRUE(shell().Database.Saved);
  }
}

// DB.OVP on a file system of its own (tmpfs), or a link from one file system to a file on another
// (either way), opened and edited; then another program renames the example database over the
// file. File > Save asks, and its Yes keeps what the file holds as DB.OVP.bak beside the name
// opened (a copy where no second name of the file can be made there) and writes the database into
// the file the name leads to; the link stays.
TEST_F(DatabaseFileCommands, YesKeepsTheChangedFileAsABackupOnTmpfsAndAcrossFileSystems) {
  const testing_support::FolderOnAnotherFileSystem tmpfs(session.folder());
  if (tmpfs.path().empty()) GTEST_SKIP() << testing_support::kNoOtherFileSystem;
  struct Row {
    const char* name;
    fs::path opened;  // DB.OVP
    fs::path file;    // the file it leads to
  };
  const fs::path here = session.folder();
  const fs::path there = tmpfs.path();
  const Row rows[] = {
      {"on tmpfs", there / "DB.OVP", there / "DB.OVP"},
      {"a link from another disk into tmpfs", here / "DB.OVP", there / "TARGET.OVP"},
      {"a link on tmpfs into another disk", there / "DB.OVP", here / "TARGET.OVP"},
  };
  const std::string line = fileContent(file("LINEDB.OVP"));
  float value = 1000.0f;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const fs::path& side : {here, there}) {
      for (const char* left : {"DB.OVP", "DB.OVP.bak", "TARGET.OVP"}) fs::remove(side / left);
    }
    testing_support::writeWholeFile(row.file, line);
    if (row.opened != row.file) fs::create_symlink(row.file, row.opened);
    shell().Database.Saved = true;
    value += 1.0f;
    const std::string onDisk = openEditAndReplaceOnDisk(session, files, row.opened, row.file, value, exampleDatabase);
    const std::size_t shownBefore = session.boxTexts().size();
    session.boxes.answer(kAnswerOk);
    ASSERT_TRUE(session.choose(kSave, kRootWindow));
    EXPECT_EQ(boxTextsAfter(session, shownBefore),
              std::vector<std::string>{changedFileQuestion("DB.OVP", "another file took its place", "DB.OVP.bak")});
    const fs::path backup = row.opened.parent_path() / "DB.OVP.bak";
    EXPECT_TRUE(fileContent(backup) == onDisk) << "what the file held, byte for byte";
    EXPECT_EQ(databaseIn(row.file), (HeldDatabase{{"S1", "S2", "S3", "S4", "S5"}, value}));
    EXPECT_EQ(fs::is_symlink(row.opened), row.opened != row.file) << "a link stays a link";
    EXPECT_TRUE(shell().Database.Saved);
  }
}

// Yes to the question about DB.OVP changed on disk, given once another program has removed the
// file while the question was up: there is nothing left to keep, and the database is written.
TEST_F(DatabaseFileCommands, YesToAChangedFileRemovedWhileTheQuestionWasUpWritesTheDatabase) {
  testing_support::writeWholeFile(file("DB.OVP"), fileContent(file("LINEDB.OVP")));
  openEditAndReplaceOnDisk(session, files, file("DB.OVP"), file("DB.OVP"), 4321.0f, exampleDatabase);
  std::vector<std::string> shown;
  MessageBoxHandler script = setMessageBoxHandler([&](const MessageBoxRequest& box) {
    shown.push_back(box.text);
    fs::remove(file("DB.OVP"));
    return kAnswerOk;
  });
  const bool chosen = session.choose(kSave, kRootWindow);
  setMessageBoxHandler(std::move(script));
  ASSERT_TRUE(chosen);
  EXPECT_EQ(shown, std::vector<std::string>{changedFileQuestion("DB.OVP", "another file took its place", "DB.OVP.bak")});
  EXPECT_FALSE(fs::exists(file("DB.OVP.bak")));
  EXPECT_EQ(databaseIn(file("DB.OVP")), (HeldDatabase{{"S1", "S2", "S3", "S4", "S5"}, 4321.0f}));
  EXPECT_TRUE(shell().Database.Saved);
}

// DB1 (soundings S1..S5) opened at start with its sounding S2 in the sounding window; before each
// road that saves it over its file, another program renames the example database over DB1.OVP and
// sounding S3 is edited. Every road puts the one question before it writes; Yes keeps the example
// database as DB1.OVP.bak, byte for byte, and DB1.OVP then holds the edit.
class DatabaseFileChangedOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFixtureDatabase("DB1", 2, 0);
    ASSERT_TRUE(session.start());
    ASSERT_GT(stateCommon().SoundingWindow, 0);
  }
  const fs::path exampleDatabase = testing_support::exampleDatabaseFile();  // before the session enters its folder
  ScriptedSession session{{"DB1.OVP"}};
  StandardDialogScript files;
};

TEST_F(DatabaseFileChangedOnDisk, EveryRoadThatSavesOverItAsksFirstAndYesKeepsItAsABackup) {
  const fs::path database = session.folder() / "DB1.OVP";
  const fs::path backup = session.folder() / "DB1.OVP.bak";
  struct Road {
    const char* name;
    std::function<void()> save;
  };
  const std::vector<Road> roads = {
      {"sounding window File > Save", [&] { ASSERT_TRUE(session.choose(kSave, stateCommon().SoundingWindow)); }},
      {"File > Open, Save Changes To (the open sounding): Yes",
       [&] {
         session.dialogs.next().press(testing_support::kYes);
         files.chooseFiles({database.string()});
         ASSERT_TRUE(session.choose(kFileOpen, kRootWindow));
       }},
      {"Calculate > Start Batch Process, Save Changes: Yes",
       [&] {
         constexpr int kBatchInverseChoice = 1316;
         session.dialogs.next().choose(kBatchInverseChoice, testing_support::kAllSoundingsItem).press(kDialogButtonOk);
         session.dialogs.next().press(testing_support::kYes);
         ASSERT_TRUE(session.choose(testing_support::kStartBatchProcess, kRootWindow));
       }},
      {"File > Exit, Save Changes To: Yes",
       [&] {
         session.dialogs.next().press(testing_support::kYes);
         ASSERT_TRUE(session.choose(testing_support::kFileExit, kRootWindow));
         EXPECT_TRUE(session.ended());
       }},
  };
  float value = 1000.0f;
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    fs::remove(backup);
    fs::copy_file(exampleDatabase, session.folder() / "incoming.tmp");
    fs::rename(session.folder() / "incoming.tmp", database);
    const std::string onDisk = fileContent(database);
    value += 1.0f;
    session.shell().Database.Soundings(3).VOLTS(1, 1) = value;
    session.shell().Database.Saved = false;
    session.shell().WorkSounding.InStep = kFalse;
    const std::size_t shownBefore = session.boxTexts().size();
    session.boxes.answer(kAnswerOk);
    road.save();
    EXPECT_EQ(boxTextsAfter(session, shownBefore), std::vector<std::string>{changedFileQuestion("DB1.OVP", "another file took its place", "DB1.OVP.bak")});
    EXPECT_TRUE(fileContent(backup) == onDisk) << "what DB1.OVP held, byte for byte";
    EXPECT_EQ(databaseIn(database), (HeldDatabase{{"S1", "S2", "S3", "S4", "S5"}, value}));
  }
}

// Calculate > Start Batch Process on all soundings (the open sounding in step: stored without a
// question) while another program has renamed the example database over DB1.OVP: the batch run's
// save asks before it writes, and Cancel leaves DB1.OVP as the other program left it. The run
// stops there and says that its results were not saved.
TEST_F(DatabaseFileChangedOnDisk, ABatchRunWhoseSaveIsCancelledSaysItsResultsWereNotSaved) {
  const fs::path database = session.folder() / "DB1.OVP";
  fs::copy_file(exampleDatabase, session.folder() / "incoming.tmp");
  fs::rename(session.folder() / "incoming.tmp", database);
  const std::string onDisk = fileContent(database);
  constexpr int kBatchInverseChoice = 1316;
  session.dialogs.next().choose(kBatchInverseChoice, testing_support::kAllSoundingsItem).press(kDialogButtonOk);
  session.boxes.answer(kAnswerCancel);
  ASSERT_TRUE(session.choose(testing_support::kStartBatchProcess, kRootWindow));
  EXPECT_EQ(session.boxTexts(),
            (std::vector<std::string>{changedFileQuestion("DB1.OVP", "another file took its place", "DB1.OVP.bak"),
                                      "The batch run stopped: its results were not saved to DB1.OVP. They are in the "
                                      "open database; File > Save writes them."}));
  EXPECT_TRUE(fileContent(database) == onDisk) << "left as the other program left it";
  EXPECT_FALSE(fs::exists(session.folder() / "DB1.OVP.bak"));
  EXPECT_FALSE(session.shell().Database.Saved);
}

class DatabaseSavedWhereItWasOpened : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFixtureDatabase("DB1", 0, 0);
    fs::create_directory(otherFolder());
    fs::copy_file(examples / "sources" / "Mawlamyine_data_locations_1.csv", otherFolder() / "FIELD.csv");
    ASSERT_TRUE(session.start());
    ASSERT_EQ(session.shell().Database.NumSoundings, kFixtureSoundings);
  }
  fs::path otherFolder() const { return session.folder() / "B"; }

  // File > Import > ASCII Data File > DC Resistivity Data of B/FIELD.csv, its printed apparent
  // resistivities read, chosen from the root window's menu bar.
  void importFromOtherFolder() {
    files.chooseFiles({(otherFolder() / "FIELD.csv").string()});
    DialogScript script;
    script.next().press(testing_support::kSchlumbergerButton).press(testing_support::kResistivityOnlyButton).press(kDialogButtonOk);
    script.whileShown(testing_support::kColumnsDialog).type(1044, "1").type(1045, "7").type(1068, "2").press(kDialogButtonOk);
    ASSERT_TRUE(session.choose(kImportDcData, kRootWindow));
    ASSERT_EQ(session.shell().Database.NumSoundings, kFixtureSoundings + 1) << ::testing::PrintToString(session.boxTexts());
    ASSERT_EQ(fs::current_path(), otherFolder()) << "the dialog left the file's folder current";
  }

  static constexpr int kImportDcData = 40015;
  static constexpr int kBatchInverseChoice = 1316;
  const fs::path examples = fs::absolute("../examples");  // before the session enters its folder
  ScriptedSession session{{"DB1.OVP"}};
  StandardDialogScript files;
};

TEST_F(DatabaseSavedWhereItWasOpened, ByEveryRoadThatSavesItWhateverFolderTheDialogsVisited) {
  const std::vector<std::string> expected = {"S1", "S2", "S3", "S4", "S5", "FIELD"};
  importFromOtherFolder();
  struct Road {
    const char* name;
    std::function<void()> save;
  };
  const std::vector<Road> roads = {
      {"root File > Save", [&] { ASSERT_TRUE(session.choose(kSave, kRootWindow)); }},
      {"sounding window File > Save", [&] { ASSERT_TRUE(session.choose(kSave, stateCommon().SoundingWindow)); }},
      {"Calculate > Start Batch Process, Save Changes: Yes",
       [&] {
         session.dialogs.next().choose(kBatchInverseChoice, testing_support::kAllSoundingsItem).press(kDialogButtonOk);
         session.dialogs.next().press(testing_support::kYes);
         ASSERT_TRUE(session.choose(testing_support::kStartBatchProcess, kRootWindow));
         EXPECT_EQ(session.dialogsShown().back(), testing_support::kSaveChangesDialog);
       }},
      {"File > Exit, Save Changes To: Yes",
       [&] {
         session.dialogs.next().press(testing_support::kYes);
         ASSERT_TRUE(session.choose(testing_support::kFileExit, kRootWindow));
         EXPECT_TRUE(session.ended());
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    fs::remove(otherFolder() / "DB1.OVP");
    fs::remove(session.folder() / "DB1.OVP");  // so that the road's save writes it anew
    session.shell().Database.Saved = false;
    session.shell().WorkSounding.InStep = kFalse;
    fs::current_path(otherFolder());
    road.save();
    EXPECT_TRUE(session.boxTexts().empty()) << session.boxTexts()[0];
    EXPECT_EQ(databaseIn(session.folder() / "DB1.OVP").soundings, expected) << "the file that was opened holds the import";
    EXPECT_FALSE(fs::exists(otherFolder() / "DB1.OVP")) << "nothing was written beside the imported file";
    EXPECT_TRUE(session.shell().Database.Saved);
  }
}

}  // namespace
}  // namespace orva
