// Where the settings file lies and how it is written: names, the per-user folder and the file
// beside the program, a first start with an empty home folder, and writes that fail.
#include "data/settings_file.h"
#include "data/settings_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/row_name.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scoped_file_size_limit.h"
#include "tests/support/second_file_system.h"
#include "tests/support/temporary_folder.h"
#include "util/debug_log.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::fileContent;
using testing_support::canMountSecondFileSystem;
using testing_support::kNoSecondFileSystem;
using testing_support::ScopedFileSizeLimit;
using testing_support::ScopedFolder;
using testing_support::ScopedVariable;
using testing_support::ScopedWorkingFolder;
using testing_support::writeWholeFile;

// The folder part is dropped before anything else, the rest is upper-cased, and ".EXE" becomes
// ".INI" where it stands, or ".INI" is added when there is none.
TEST(SettingsFileName, IsTheProgramNameUpperCasedWithIni) {
  struct Row {
    std::string_view program;
    std::string_view settings;
  };
  // "/a/Tool.Exe.old" shows that the replacement happens in the middle of a name, giving
  // "TOOL.INI.OLD". The folder "bin.ini" must not count as an extension of "orva", and an empty
  // program path falls back to "ORVA.INI".
  const Row rows[] = {
      {"/usr/bin/orva", "ORVA.INI"},
      {"/opt/tools/orva.exe", "ORVA.INI"},
      {"/a/Tool.Exe.old", "TOOL.INI.OLD"},
      {"/home/geo/bin.ini/orva", "ORVA.INI"},
      {"orva", "ORVA.INI"},
      {"", "ORVA.INI"},
  };
  for (const Row& row : rows) EXPECT_EQ(settingsFileName(row.program), row.settings) << row.program;
}

TEST(WorkFileName, ReplacesIniInTheFileNameOnlyAndNeverEqualsTheSettingsFile) {
  struct Row {
    std::string_view settings;
    std::string_view work;
  };
  // The folder "/data/old.INI" keeps its name: a replacement over the whole path would send the
  // work file to another folder, from which it could not simply take the place of the settings
  // file.
  const Row rows[] = {
      {"/home/geo/.config/Tavrolen/ORVA.INI", "/home/geo/.config/Tavrolen/ORVA.INW"},
      {"/data/old.INI/ORVA.INI", "/data/old.INI/ORVA.INW"},
      {"/a/TOOL.INI.OLD", "/a/TOOL.INW.OLD"},
      {"ORVA.INI", "ORVA.INW"},
  };
  for (const Row& row : rows) EXPECT_EQ(workFileName(row.settings), row.work) << row.settings;
  // The names come from settingsFileName, so each contains ".INI" for workFileName to change. If
  // both names were equal, a write would go straight over the previous settings and a failure half
  // way would lose them.
  for (std::string_view program : {"/usr/bin/orva", "/x/ORVA", "/x/a.exe", "/x/noext"}) {
    const std::string settings = "/folder/" + settingsFileName(program);
    EXPECT_NE(workFileName(settings), settings) << program;
  }
}

// A home folder, a program folder with the program "orva", and the places they give.
class SettingsPlacesFixture : public ::testing::Test {
 protected:
  // Makes just the program's folder. The home and settings folders stay missing until a test makes
  // them, because their presence decides which path is chosen. The program itself is not created;
  // its path serves to derive the folder and the file name.
  SettingsPlacesFixture() {
    places_.programPath = root_ / "prog/orva";
    places_.userProfileFolder = root_ / "home";
    places_.userSettingsFolder = root_ / "home/.config/Tavrolen";
    fs::create_directories(root_ / "prog");
  }
  // "ORVA.INI" is what settingsFileName gives for the program "orva"; a change of programPath must
  // be carried over to these three paths.
  std::string besideProgram() const { return root_ / "prog/ORVA.INI"; }
  std::string inUserFolder() const { return places_.userSettingsFolder + "/ORVA.INI"; }
  std::string workFile() const { return places_.userSettingsFolder + "/ORVA.INW"; }
  void makeHome() const { fs::create_directories(places_.userProfileFolder); }
  // The settings folder lies under the home folder, so this call creates the home folder as well.
  void makeSettingsFolder() const { fs::create_directories(places_.userSettingsFolder); }

  ScopedFolder root_;
  SettingsPlaces places_;
};

// The first three flags set up the folders and the file, create is handed to locateSettingsFile,
// and the last two are the expected outcome. The rows fill the fields by position, so the order
// here must match theirs.
struct LocateRow {
  std::string name;
  bool home;
  bool settingsFolder;
  bool fileBesideProgram;
  bool create;
  bool expectUserFolder;  // else beside the program
  // True when the call itself is to make the folder; a folder that was there beforehand is covered
  // by settingsFolder.
  bool expectFolderMade;
};

class SettingsLocate : public SettingsPlacesFixture, public ::testing::WithParamInterface<LocateRow> {};

TEST_P(SettingsLocate, ChoosesThePathOfTheRow) {
  const LocateRow& row = GetParam();
  if (row.home) makeHome();
  if (row.settingsFolder) makeSettingsFolder();
  // The content plays no part in this test, which compares the path and looks for the folder.
  if (row.fileBesideProgram) writeWholeFile(besideProgram(), "KGRID=    9\r\n");
  std::string path;
  locateSettingsFile(places_, row.create, path);
  EXPECT_EQ(path, row.expectUserFolder ? inUserFolder() : besideProgram());
  // Checked in both directions: a folder that should have been made must exist, and a call that
  // only looks for a file must not leave one behind.
  EXPECT_EQ(fs::is_directory(places_.userSettingsFolder), row.settingsFolder || row.expectFolderMade);
}

// Together the rows give the order of choice. Without a home folder the file lies beside the
// program, even for writing. An existing settings folder wins over a file beside the program.
// Without that folder, reading takes the file beside the program, while writing moves to the user
// folder and creates it.
const LocateRow kLocateRows[] = {
    {"WithoutAHomeFolderTheFileLiesBesideTheProgram", false, false, false, true, false, false},
    {"ASettingsFolderShadowsAFileBesideTheProgram", true, true, true, false, true, false},
    {"WithoutASettingsFolderAFileBesideTheProgramIsRead", true, false, true, false, false, false},
    {"WithoutEitherFileReadingNamesTheUserFolderButDoesNotMakeIt", true, false, false, false, true, false},
    {"WritingMakesTheSettingsFolderWithItsParents", true, false, true, true, true, true},
};

// GoogleTest requires the names of the rows to be unique and made of letters, digits and
// underscores, so a new row needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Rows, SettingsLocate, ::testing::ValuesIn(kLocateRows), testing_support::rowName<LocateRow>);

class SettingsFileFixture : public SettingsPlacesFixture {
 protected:
  // The base constructor has already filled places_, so both folders can be made here. With the
  // settings folder present, reads and writes go to the user folder and not beside the program.
  SettingsFileFixture() {
    makeHome();
    makeSettingsFolder();
  }
  void write(const StateCommon& state) { writeSettingsAt(places_, settings_, state, lastFile_); }
  // A default StateCommon is not writable, and writeSettingsAt then writes nothing. Tests that
  // expect a file therefore pass this state.
  StateCommon writable() const {
    StateCommon state;
    state.SettingsWritable = true;
    return state;
  }

  SettingsCommon settings_;
  // Not blank, so that a test reading the file back can tell a stored name from a missing one.
  Name24 lastFile_{"SURVEY"};
};

// A work file without a settings file is read for its values, but SettingsWritable stays false.
// The write at exit then does nothing, and the work file, the one remaining copy, keeps its
// content.
TEST_F(SettingsFileFixture, OnlyAWorkFileIsReadAndNothingIsWrittenAtExit) {
  writeWholeFile(workFile(), "KGRID=    9\r\n");
  StateCommon state;
  Name24 lastFile;
  readSettingsAt(places_, SettingsRecords{settings_, state}, lastFile);
  EXPECT_EQ(settings_.KGRID, 9);
  EXPECT_FALSE(state.SettingsWritable);
  write(state);
  EXPECT_FALSE(fs::exists(inUserFolder()));
  EXPECT_EQ(fileContent(workFile()), "KGRID=    9\r\n");
}

TEST_F(SettingsFileFixture, ReadingTheSettingsFileMakesItWritable) {
  writeWholeFile(inUserFolder(), "KGRID=    7\r\n");
  StateCommon state;
  // The file names no last file, so the name passed in is blanked. When no file is found at all,
  // the name is kept instead.
  Name24 lastFile("KEPT");
  readSettingsAt(places_, SettingsRecords{settings_, state}, lastFile);
  EXPECT_EQ(settings_.KGRID, 7);
  EXPECT_TRUE(state.SettingsWritable);
  EXPECT_TRUE(lastFile.isBlank());
}

// Finding no file is no failure: SettingsWritable becomes true so that the write at exit can
// create the first settings file.
TEST_F(SettingsFileFixture, NoFileAnywhereLeavesTheDefaultsAndTheLastFileAndMakesItWritable) {
  StateCommon state;
  Name24 lastFile("KEPT");
  readSettingsAt(places_, SettingsRecords{settings_, state}, lastFile);
  EXPECT_EQ(settings_, SettingsCommon{});
  EXPECT_TRUE(state.SettingsWritable);
  EXPECT_EQ(lastFile, Name24("KEPT"));
}

TEST_F(SettingsFileFixture, NothingIsWrittenWhileTheSettingsAreNotWritable) {
  write(StateCommon{});
  EXPECT_FALSE(fs::exists(inUserFolder()));
  EXPECT_FALSE(fs::exists(workFile()));
}

TEST_F(SettingsFileFixture, ALeftoverWorkFileIsReplacedNotAppendedTo) {
  writeWholeFile(inUserFolder(), "KGRID=    7\r\n");
  // The second line would survive an append, and the comparison of the whole text below would then
  // fail.
  writeWholeFile(workFile(), "KGRID=    1\r\nleft over by an earlier run\r\n");
  write(writable());
  // The expected text is built from the same records as the write. It includes the working
  // directory, which therefore must not change between the write and this line.
  EXPECT_EQ(fileContent(inUserFolder()), settingsFileText(settings_, writable(), lastFile_, workingDirectoryName()));
  EXPECT_FALSE(fs::exists(workFile()));
}

TEST_F(SettingsFileFixture, TheNewFileKeepsTheAccessOfTheOldOne) {
  writeWholeFile(inUserFolder(), "KGRID=    7\r\n");
  // Narrower than what a new file gets under the usual umask, so the check fails if the
  // replacement does not take over the permissions.
  const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions(inUserFolder(), ownerOnly);
  write(writable());
  EXPECT_EQ(fs::status(inUserFolder()).permissions(), ownerOnly);
  // Shows that a write took place; an untouched old file would pass the check of the permissions
  // too.
  EXPECT_NE(fileContent(inUserFolder()), "KGRID=    7\r\n");
}

TEST_F(SettingsFileFixture, AWriteThatFailsHalfWayKeepsThePreviousFileAndLeavesNoWorkFile) {
  constexpr rlim_t kRoomForPartOfTheFile = 512;  // the whole file is several kilobytes
  writeWholeFile(inUserFolder(), "KGRID=    7\r\n");
  {
    // The limit admits the first 512 bytes and refuses the rest, so the failure comes after part
    // of the text is written. It applies to the whole process, so the inner block ends it before
    // the checks run.
    ScopedFileSizeLimit full(kRoomForPartOfTheFile);
    write(writable());
  }
  EXPECT_EQ(fileContent(inUserFolder()), "KGRID=    7\r\n");
  EXPECT_FALSE(fs::exists(workFile()));
}

TEST_F(SettingsFileFixture, ALinkInPlaceOfTheWorkFileIsReplacedNotFollowed) {
  writeWholeFile(root_ / "elsewhere", "not the settings");
  // Opening the work file through this link would overwrite "elsewhere". The link has to be
  // removed and a new file made under its name.
  fs::create_symlink(root_ / "elsewhere", workFile());
  write(writable());
  EXPECT_EQ(fileContent(root_ / "elsewhere"), "not the settings");
  EXPECT_EQ(fileContent(inUserFolder()), settingsFileText(settings_, writable(), lastFile_, workingDirectoryName()));
}

TEST_F(SettingsFileFixture, AWorkFileThatCannotBeOpenedLeavesThePreviousFile) {
  writeWholeFile(inUserFolder(), "KGRID=    7\r\n");
  // A folder under the work file's name cannot be opened for writing, so the attempt ends before
  // the settings file is touched.
  fs::create_directory(workFile());
  write(writable());
  EXPECT_EQ(fileContent(inUserFolder()), "KGRID=    7\r\n");
}

// The text is complete before the rename is tried. When the rename fails the work file is kept,
// since it is then the one copy of the new settings, unlike a half-written one, which is removed.
TEST_F(SettingsFileFixture, AFailedRenameLeavesTheCompleteWorkFile) {
  fs::create_directories(inUserFolder() + "/occupied");  // a folder that rename cannot replace
  write(writable());
  EXPECT_EQ(fileContent(workFile()), settingsFileText(settings_, writable(), lastFile_, workingDirectoryName()));
}

TEST_F(SettingsFileFixture, AFailedRenameIsNotedInTheDebugLog) {
  fs::create_directories(inUserFolder() + "/occupied");
  ASSERT_TRUE(openDebugLog(false, root_.path()));
  write(writable());
  // Closed before the comparison, so that the whole log is in the file when it is read.
  closeDebugLog();
  // Compares the entire log, so a second note or a changed line end fails as well. "Is a
  // directory" is the system's own message for the failed rename.
  EXPECT_EQ(fileContent(root_ / std::string(kDebugLogFileName)),
            "Settings file " + inUserFolder() + " not written: the work file " + workFile() +
                " cannot replace it: Is a directory\r\n");
}

// The file of the review: "Data Column=" written as asterisks by an earlier version, then the
// last file and a suite value. Only that line is lost; the debug log's note names it.
TEST_F(SettingsFileFixture, AValueWrittenAsAsterisksLosesOnlyItsOwnLineWithANote) {
  // The path is relative, so the tests have to run in the folder that holds "fixtures".
  fs::copy_file("fixtures/settings_value_too_wide.ini", inUserFolder());
  StateCommon state;
  Name24 lastFile;
  const std::vector<std::string> notes = readSettingsAt(places_, SettingsRecords{settings_, state}, lastFile).notes;
  // The field keeps its default, while the three values checked next show that the reading went on
  // to the end of the file.
  EXPECT_EQ(settings_.DataColumn, SettingsCommon{}.DataColumn);
  EXPECT_EQ(lastFile, Name24("AREA1"));
  EXPECT_EQ(settings_.TxLength, 25.0f);
  EXPECT_EQ(settings_.IFont, 103) << "the file's last line";
  EXPECT_EQ(notes, (std::vector<std::string>{"Settings file " + inUserFolder() +
                                             ", line 67 passed over, its value does not convert: Data Column=*****"}));
}

TEST_F(SettingsFileFixture, AValueTooWideForItsLayoutIsWrittenSoThatTheNextStartReadsIt) {
  // Six digits do not fit the five places of the layout, as in "KGRID=    9". Filled with
  // asterisks, the value would be passed over at the next start, so the field has to grow instead.
  settings_.DataColumn = 123456;
  settings_.TxLength = 25.0f;
  write(writable());
  // Fresh records, so 123456 and 25.0 can come from nowhere but the file.
  SettingsCommon next;
  StateCommon state;
  Name24 lastFile;
  EXPECT_TRUE(readSettingsAt(places_, SettingsRecords{next, state}, lastFile).notes.empty());
  EXPECT_EQ(next.DataColumn, 123456);
  EXPECT_EQ(next.TxLength, 25.0f);
  EXPECT_EQ(lastFile, lastFile_);
}

// A settings file that is a link to a file on another disk: its work file is made beside the file
// the link leads to, so the rename stays on that disk.
TEST_F(SettingsFileFixture, ALinkToAFileOnAnotherFileSystemIsReplacedWhereItLeads) {
  if (!canMountSecondFileSystem()) GTEST_SKIP() << kNoSecondFileSystem;
  const fs::path other = root_ / "other";
  fs::create_directory(other);
  const std::string target = other / "ORVA.INI";
  fs::create_symlink(target, inUserFolder());
  const std::string expected = settingsFileText(settings_, writable(), lastFile_, workingDirectoryName());
  // What needs the second file system happens inside the lambda, and the findings come back as one
  // string that is compared at the end.
  const auto seen = testing_support::seenWithSecondFileSystem(other, [&] {
    writeWholeFile(target, "KGRID=    7\r\n");
    if (!openDebugLog(false, root_.path())) return std::string("no debug log");
    write(writable());
    closeDebugLog();
    std::string seenText = fileContent(target) == expected ? "replaced" : "not replaced";
    if (fs::is_symlink(inUserFolder())) seenText += ", link kept";
    // Looks in both folders, since a work file could be left beside the link or beside the file it
    // leads to.
    if (fs::exists(workFile()) || fs::exists(other / "ORVA.INW")) seenText += ", work file left";
    const std::string log = fileContent(root_ / std::string(kDebugLogFileName));
    // A note in the log is appended to the result. It makes the comparison fail and shows the
    // reason in the failure message.
    return log.empty() ? seenText : seenText + "; debug log: " + log;
  });
  ASSERT_TRUE(seen) << seen.error();
  EXPECT_EQ(*seen, "replaced, link kept");
}

TEST_F(SettingsFileFixture, AWorkFileLeftBesideALinksTargetIsReadWhenTheTargetIsMissing) {
  fs::create_directory(root_ / "other");
  // The link leads to a file that does not exist. The work file's name is derived from the link's
  // target, so it is looked for in "other" and not in the user folder.
  fs::create_symlink(root_ / "other/ORVA.INI", inUserFolder());
  writeWholeFile(root_ / "other/ORVA.INW", "KGRID=    9\r\n");
  StateCommon state;
  Name24 lastFile;
  readSettingsAt(places_, SettingsRecords{settings_, state}, lastFile);
  EXPECT_EQ(settings_.KGRID, 9);
  EXPECT_FALSE(state.SettingsWritable);
}

TEST(SettingsFileFolder, ASettingsFolderThatCannotBeMadeWritesNothingAndDoesNotFail) {
  ScopedFolder root;
  // A plain file called "config" stands where a parent folder is needed, so "config/Tavrolen"
  // cannot be created.
  writeWholeFile(root / "config", "a file where the folder should be");
  SettingsPlaces places{root / "orva", root.path(), root / "config/Tavrolen"};
  StateCommon state;
  state.SettingsWritable = true;
  writeSettingsAt(places, SettingsCommon{}, state, Name24{});
  EXPECT_EQ(fileContent(root / "config"), "a file where the folder should be");
  // The write does not fall back to the program's folder when the user folder cannot be made.
  EXPECT_FALSE(fs::exists(root / "ORVA.INI"));
}

TEST(SettingsWorkingDirectory, LastDirChangesTheWorkingDirectoryAndAFolderThatIsMissingIsPassedOver) {
  ScopedFolder root;
  fs::create_directory(root / "survey");
  // Reading a LastDir line changes the working directory of the whole process, so the test runs
  // inside a scoped folder.
  ScopedWorkingFolder keep(root.path());
  SettingsCommon settings;
  StateCommon state;
  Name24 lastFile;
  std::istringstream good("[Directories]\r\nLastDir=" + (root / "survey") + "\r\nKGRID=    9\r\n");
  readSettingsLines(good, SettingsRecords{settings, state}, lastFile);
  EXPECT_EQ(fs::current_path(), fs::path(root / "survey"));
  EXPECT_EQ(settings.KGRID, 9);

  std::istringstream missing("[Directories]\r\nLastDir=" + (root / "gone") + "\r\nKBEST=    3\r\n");
  readSettingsLines(missing, SettingsRecords{settings, state}, lastFile);
  // Still the folder set by the first text: a missing LastDir changes nothing, and the line after
  // it is read as usual.
  EXPECT_EQ(fs::current_path(), fs::path(root / "survey"));
  EXPECT_EQ(settings.KBEST, 3);
}

TEST(SettingsWorkingDirectory, AWorkingDirectoryWithoutANameIsLeftOutOfTheFile) {
  ScopedFolder root;
  fs::create_directory(root / "removed");
  // Declared after root, so it is destroyed first and the working directory is dealt with before
  // the temporary folder goes.
  ScopedWorkingFolder keep(root / "removed");
  // Linux allows the current folder to be removed. The process then has a working directory
  // without a path, so the name is empty and the LastDir line is omitted.
  fs::remove(root / "removed");
  EXPECT_EQ(workingDirectoryName(), "");
  const std::string text = settingsFileText(SettingsCommon{}, StateCommon{}, Name24{}, workingDirectoryName());
  EXPECT_EQ(text.find("LastDir="), std::string::npos);
}

// The process-wide routines on a first start: no settings anywhere, an empty home folder.
TEST(SettingsFirstStart, WithAnEmptyHomeTheDefaultsStandAndTheExitMakesTheFolderAndTheFile) {
  ScopedFolder home;
  ScopedVariable homeVariable("HOME", home.path().c_str());
  ScopedVariable configVariable("XDG_CONFIG_HOME", (home / "config").c_str());
  // The file is named after the running program, here the test program, so its name has to be
  // asked for and not written as "ORVA.INI".
  const std::string name = settingsFileName(currentSettingsPlaces().programPath);
  const std::string expectedPath = home / ("config/Tavrolen/" + name);

  Name24 lastFile("KEPT");
  ReadSettings(lastFile);
  EXPECT_EQ(lastFile, Name24("KEPT"));
  EXPECT_TRUE(stateCommon().SettingsWritable);
  EXPECT_EQ(settingsCommon(), SettingsCommon{});
  // Reading must not create folders; that is left to the first write.
  EXPECT_FALSE(fs::exists(home / "config"));

  settingsCommon().KGRID = 7;
  WriteSettings(lastFile);
  EXPECT_EQ(fileContent(expectedPath), settingsFileText(settingsCommon(), stateCommon(), lastFile, workingDirectoryName()));

  // Clears the process-wide record, so that the 7 below can only have come from the file.
  settingsCommon() = SettingsCommon{};
  Name24 nextLastFile;
  ReadSettings(nextLastFile);
  EXPECT_EQ(settingsCommon().KGRID, 7);
  EXPECT_EQ(nextLastFile, Name24("KEPT"));
  // These records are shared by the whole process, so they are put back to their defaults for the
  // tests that follow.
  settingsCommon() = SettingsCommon{};
  stateCommon() = StateCommon{};
}

TEST(SettingsFirstStart, WithoutAnAbsoluteXdgConfigHomeTheFolderIsMadeUnderDotConfig) {
  struct Row {
    const char* name;
    const char* configHome;  // nullptr: unset
  };
  const Row rows[] = {{"unset", nullptr}, {"relative, to be ignored", "config"}};
  for (const Row& row : rows) {
    ScopedFolder home;
    // From here the relative value "config" would lead to "config" in the home folder, which is
    // where the last check of the loop looks.
    ScopedWorkingFolder inHome(home.path());  // where a relative setting would lead
    ScopedVariable homeVariable("HOME", home.path().c_str());
    ScopedVariable configVariable("XDG_CONFIG_HOME", row.configHome);
    StateCommon state;
    state.SettingsWritable = true;
    writeSettingsAt(currentSettingsPlaces(), SettingsCommon{}, state, Name24{});
    const std::string name = settingsFileName(currentSettingsPlaces().programPath);
    EXPECT_TRUE(fs::is_regular_file(home / (".config/Tavrolen/" + name))) << row.name;
    EXPECT_FALSE(fs::exists(home / "config")) << row.name;
  }
}

TEST(FindUserFolder, GivesThePerUserSettingsFolderAndMakesIt) {
  ScopedFolder home;
  ScopedVariable homeVariable("HOME", home.path().c_str());
  ScopedVariable configVariable("XDG_CONFIG_HOME", nullptr);
  std::string folder;
  // Unlike reading the settings, asking for the folder creates it, together with its missing
  // parents.
  FindUserFolder(folder);
  EXPECT_EQ(folder, home / ".config/Tavrolen");
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST(FindUserFolder, GivesTheProgramsFolderWhenTheHomeFolderDoesNotExist) {
  ScopedFolder root;
  ScopedVariable homeVariable("HOME", (root / "no-such-home").c_str());
  ScopedVariable configVariable("XDG_CONFIG_HOME", nullptr);
  std::string folder;
  FindUserFolder(folder);
  // The fallback is the folder of the running test program, which lies outside root. The missing
  // home folder must not be created on the way.
  EXPECT_EQ(folder, fs::path(currentSettingsPlaces().programPath).parent_path().string());
  EXPECT_FALSE(fs::exists(root / "no-such-home"));
}

}  // namespace
}  // namespace orva
