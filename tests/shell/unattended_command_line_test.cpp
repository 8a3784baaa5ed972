// The program's command line as scripts on a server meet it, each case a run of the program's own
// executable under a time limit: USF files imported with nobody to answer their questions, BATCH on
// a database without batch flags, a start without a display, a named pipe where a file belongs, a
// USF import onto a database of its name, a smooth starting model refused for every sounding, and
// the counts of a SMOOTH whose models are not computed. The status, standard error, the run log and
// the files left are read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/document_view.h"
#include "data/profile_file.h"
#include "data/settings_common.h"
#include "data/settings_file.h"
#include "data/settings_location.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/batch_survey.h"
#include "tests/shell/program_file_run.h"
#include "tests/shell/tem_line_survey.h"
#include "tests/support/example_database.h"
#include "tests/support/other_file_system.h"
#include "tests/support/rise_and_decay_response.h"
#include "tests/support/scoped_file_size_limit.h"
#include "tests/support/second_file_system.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/unprivileged_user.h"
#include "tests/support/usf_counted_files.h"

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::expectRunLog;
using testing_support::fileContent;
using testing_support::ProgramEnding;
using ::testing::HasSubstr;

// A run nobody waits on ends well within this; one that waits for a person is killed at it.
constexpr auto kLongestServerRun = std::chrono::seconds(60);

class UnattendedCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(work());
    fs::create_directories(home());
  }
  fs::path work() const { return folder.path() / "work"; }
  fs::path home() const { return folder.path() / "home"; }
  std::string errors() const { return fileContent(folder.path() / "errors.txt"); }
  std::string log(const std::string& name) const { return fileContent(work() / name); }
  std::set<std::string> workFolderNames() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(work())) names.insert(entry.path().filename().string());
    return names;
  }
  // A run with no display and no platform chosen, as on a server.
  ProgramEnding run(const std::vector<std::string>& arguments) {
    return testing_support::runProgramFile(arguments,
                                           {work(), home(), folder.path() / "errors.txt", nullptr, nullptr, kLongestServerRun});
  }
  void copyFixture(const std::string& fixture, const std::string& name) const {
    fs::copy_file(fs::absolute("fixtures/usf/" + fixture), work() / name);
  }

  testing_support::TemporaryFolder folder;
};

// Both USF fixtures hold an MT sounding, which makes the import ask for the MT rotation. Nobody
// answers: the dialog's preset (Invariant) is taken, and a sounding that holds no Invariant curve
// keeps the first it holds; every question the import asks is logged with the answer taken. BATCH
// then says why it does nothing, and SMOOTH fits every sounding.
TEST_F(UnattendedCommandLine, UsfFilesImportWithoutAQuestionAndTheLogTellsEachAnswerTaken) {
  struct Row {
    const char* fixture;
    int soundings;
    std::string mtName;                // the MT sounding as imported
    std::vector<std::string> answers;  // lines of the log
  };
  const Row rows[] = {
      {"writer_made.USF",
       3,
       "MT-03Inv",
       {"Dialog 132 \"Choose MT Rotation\": Invariant taken: unattended run",
        "[Tavrolen Library Message] Load Central Loop data as Fixed Loop? (No taken: unattended run)"}},
      {"hand_made.USF",
       2,
       "MT 5XY",
       {"Dialog 132 \"Choose MT Rotation\": Invariant taken: unattended run",
        "Sounding \"MT 5\" holds no Invariant curve; its MT rotation: xy Rotation taken: unattended run"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fixture);
    copyFixture(row.fixture, "LINE1.USF");
    const std::vector<std::string> arguments = {"LINE1.USF", "BATCH", "SMOOTH,4,1,100,100", "EXIT"};
    const ProgramEnding ending = run(arguments);
    EXPECT_FALSE(ending.timedOut);
    ASSERT_EQ(ending.status, 0) << errors() << log("LINE1.LOG");
    const std::string count = std::to_string(row.soundings);
    std::vector<std::string> wanted = row.answers;
    wanted.push_back("Database LINE1: " + count + " soundings");
    wanted.push_back("BATCH: nothing to do: an unattended run starts no batch process. 0 of " + count +
                     " soundings carry a batch flag; Batch > Edit Batch Flags marks soundings, and Batch > Start "
                     "Batch Process runs the steps its options choose");
    wanted.push_back("SMOOTH " + count + " soundings: " + count + " done, 0 failed, 0 skipped in ");
    expectRunLog(log("LINE1.LOG"), arguments, 0, wanted);
    EXPECT_THAT(log("LINE1.LOG"), ::testing::Not(HasSubstr("cancelled"))) << "no question was cancelled";

    SoundingDatabase database;
    ASSERT_TRUE(testing_support::loadDatabaseFile(database, work() / "LINE1.OVP"));
    ASSERT_EQ(database.NumSoundings, row.soundings);
    EXPECT_EQ(database.SoundingNames(row.soundings).trimmed(), row.mtName);
    for (int k = 1; k <= database.NumSoundings; ++k) EXPECT_EQ(database.Twins(k).NumLayers, 4) << k;
    for (const char* left : {"LINE1.USF", "LINE1.OVP", "LINE1.LOG"}) fs::remove(work() / left);
  }
}

// No display and no platform chosen: a session nobody could see ends at once with the reason on
// standard error (it started invisibly and waited for ever), the folder and the settings as they
// were; the EDI file's import is always a session. An unattended run still needs no display.
TEST_F(UnattendedCommandLine, WithoutADisplayASessionEndsAtOnceSayingWhyAndAnUnattendedRunGoesOn) {
  fs::copy_file(testing_support::exampleDatabaseFile(), work() / "DB.OVP");
  fs::copy_file(fs::absolute("fixtures/samples/mt/pb23c.edi"), work() / "X.EDI");
  const std::set<std::string> before = workFolderNames();
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{}, {"DB.OVP"}, {"X.EDI", "EXIT"}}) {
    SCOPED_TRACE(arguments.empty() ? "no argument" : arguments[0]);
    const ProgramEnding ending = run(arguments);
    EXPECT_FALSE(ending.timedOut);
    EXPECT_EQ(ending.status, 1);
    EXPECT_THAT(errors(), HasSubstr("orva: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"));
    EXPECT_EQ(workFolderNames(), before);
    EXPECT_FALSE(fs::exists(home() / ".config")) << "no settings written";
  }
  const ProgramEnding unattended = run({"DB.OVP", "EXIT"});
  EXPECT_EQ(unattended.status, 0) << errors();
  EXPECT_TRUE(fs::exists(work() / "DB.LOG"));
}

// A named pipe where the database or the USF file belongs: opening it would wait for a writer for
// ever. It is refused with a message on standard error and status 1, and left alone.
TEST_F(UnattendedCommandLine, ANamedPipeWhereTheFileBelongsEndsTheRunAtOnce) {
  for (const char* name : {"DB.OVP", "LINE1.USF"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(::mkfifo((work() / name).c_str(), 0600), 0);
    const ProgramEnding ending = run({name, "EXIT"});
    EXPECT_FALSE(ending.timedOut);
    EXPECT_EQ(ending.status, 1);
    EXPECT_THAT(errors(), HasSubstr("CANNOT OPEN FILE: " + (work() / name).string() + " IT IS A NAMED PIPE, NOT A FILE"));
    EXPECT_THAT(errors(), HasSubstr("the unattended run did not start"));
    EXPECT_TRUE(fs::is_fifo(work() / name));
  }
  EXPECT_EQ(workFolderNames(), (std::set<std::string>{"DB.OVP", "LINE1.USF"}));
}

// A USF file whose database is there already: the database is kept as a backup (never one that is
// there too), the log names it, and the import becomes the database of that name.
TEST_F(UnattendedCommandLine, AUsfImportKeepsTheDatabaseOfItsNameAsABackupTheLogNames) {
  copyFixture("hand_made.USF", "LINE1.USF");
  fs::copy_file(testing_support::exampleDatabaseFile(), work() / "LINE1.OVP");
  testing_support::writeWholeFile(work() / "LINE1.OVP.bak", "an older backup");
  const std::string edited = fileContent(work() / "LINE1.OVP");
  const std::vector<std::string> arguments = {"LINE1.USF", "EXIT"};
  const ProgramEnding ending = run(arguments);
  ASSERT_EQ(ending.status, 0) << errors();
  expectRunLog(log("LINE1.LOG"), arguments, 0,
               {"LINE1.OVP was there: kept as LINE1.OVP.bak2, the soundings of LINE1.USF written as a new LINE1.OVP",
                "Database LINE1: 2 soundings", "Database written: LINE1.OVP"});
  EXPECT_EQ(fileContent(work() / "LINE1.OVP.bak2"), edited);
  EXPECT_EQ(fileContent(work() / "LINE1.OVP.bak"), "an older backup");
  SoundingDatabase database;
  ASSERT_TRUE(testing_support::loadDatabaseFile(database, work() / "LINE1.OVP"));
  EXPECT_EQ(database.NumSoundings, 2);
}

// `orva S.USF EXIT` where S.OVP holds another database and lies on a file system of its own
// (tmpfs), or is a link from one file system to a file on another (either way). Where no second
// name of that file can be made beside S.OVP, the backup S.OVP.bak is a copy, whole; the run goes
// on and ends well, the link stays, and the file it leads to holds the import.
TEST_F(UnattendedCommandLine, AUsfImportKeepsTheDatabaseAtItsNameAsABackupOnTmpfsAndAcrossFileSystems) {
  const testing_support::FolderOnAnotherFileSystem tmpfs(work());
  if (tmpfs.path().empty()) GTEST_SKIP() << testing_support::kNoOtherFileSystem;
  struct Row {
    const char* name;
    fs::path opened;  // S.OVP, beside S.USF
    fs::path file;    // the file it leads to
  };
  const fs::path here = work();
  const fs::path there = tmpfs.path();
  const Row rows[] = {
      {"on tmpfs", there / "S.OVP", there / "S.OVP"},
      {"a link from another disk into tmpfs", here / "S.OVP", there / "TARGET.OVP"},
      {"a link on tmpfs into another disk", there / "S.OVP", here / "TARGET.OVP"},
  };
  const std::string other = fileContent(testing_support::exampleDatabaseFile());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const fs::path& side : {here, there}) {
      for (const auto& entry : fs::directory_iterator(side)) fs::remove(entry.path());
    }
    const fs::path beside = row.opened.parent_path();
    fs::copy_file(fs::absolute("fixtures/usf/hand_made.USF"), beside / "S.USF");
    testing_support::writeWholeFile(row.file, other);
    if (row.opened != row.file) fs::create_symlink(row.file, row.opened);
    const std::vector<std::string> arguments = {(beside / "S.USF").string(), "EXIT"};
    const ProgramEnding ending = run(arguments);
    ASSERT_EQ(ending.status, 0) << errors();
    expectRunLog(fileContent(beside / "S.LOG"), arguments, 0,
                 {"S.OVP was there: kept as S.OVP.bak, the soundings of S.USF written as a new S.OVP",
                  "Database written: S.OVP"});
    EXPECT_TRUE(fileContent(beside / "S.OVP.bak") == other) << "the other database, byte for byte";
    EXPECT_EQ(fs::is_symlink(row.opened), row.opened != row.file) << "a link stays a link";
    SoundingDatabase database;
    ASSERT_TRUE(testing_support::loadDatabaseFile(database, row.file));
    EXPECT_EQ(database.NumSoundings, 2);
  }
}

// The names the run log gives the files it says it wrote or kept: after "Database written: " and
// "kept as ", up to the next "," or ";".
std::vector<std::string> filesTheLogNames(const std::string& log) {
  std::vector<std::string> names;
  for (const std::string& line : testing_support::logLines(log)) {
    for (const std::string marker : {"Database written: ", "kept as "}) {
      const std::size_t at = line.find(marker);
      if (at == std::string::npos) continue;
      const std::size_t start = at + marker.size();
      names.push_back(line.substr(start, line.find_first_of(",;", start) - start));
    }
  }
  return names;
}

// A database edited where the program would edit it: read, a value changed, saved over its file.
void editDatabaseFile(const fs::path& file) {
  SoundingDatabase database;
  ASSERT_TRUE(testing_support::loadDatabaseFile(database, file));
  database.Soundings(1).VOLTS(1, 1) = 4321.0f;
  PlotFrame mapFrame{};
  InversionControls controls{};
  WindowlessView view;
  bool cancel = true;
  ProfileFileIO(view, database, mapFrame, controls, "SAVE      ", {}, cancel);
  ASSERT_FALSE(cancel) << "the file it was read from is saved without a question";
}

// `orva LINE1.USF BATCH EXIT` on files of 3 soundings whose SOUNDINGS line is not 3 (below, 0,
// negative, blank, missing): every sounding is read and written, the log holds the count's message,
// and the run ends with status 9, standard error saying why. A file that ends before its count is
// not run (status 1), the count named on standard error; a right count is status 0, without a word.
TEST_F(UnattendedCommandLine, AUsfFileWhoseCountIsNotItsSoundingsIsReadWholeAndTheStatusSaysSo) {
  for (const auto& row : testing_support::kUsfCountCases) {
    SCOPED_TRACE(row.countLine);
    testing_support::writeWholeFile(work() / testing_support::kCountedUsfFileName,
                                    testing_support::usfFileHolding(3, row.countLine));
    const ProgramEnding ending = run({std::string(testing_support::kCountedUsfFileName), "BATCH", "EXIT"});
    EXPECT_FALSE(ending.timedOut);
    if (!row.whole) {
      EXPECT_EQ(ending.status, kExitStartUpFailed);
      EXPECT_THAT(errors(), HasSubstr(std::string(row.told)));
      EXPECT_THAT(errors(), HasSubstr("LINE1.USF could not be read; the unattended run did not start"));
      EXPECT_EQ(workFolderNames(), std::set<std::string>{"LINE1.USF"});
    } else {
      EXPECT_EQ(ending.status, row.told.empty() ? kExitNormal : kExitSoundingCountDisagrees) << errors();
      SoundingDatabase database;
      ASSERT_TRUE(testing_support::loadDatabaseFile(database, work() / "LINE1.OVP"));
      ASSERT_EQ(database.NumSoundings, 3);
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(database.SoundingNames(k).trimmed(), "W" + std::to_string(k));
      if (row.told.empty()) {
        EXPECT_THAT(log("LINE1.LOG"), ::testing::Not(HasSubstr("SOUNDINGS")));
      } else {
        EXPECT_THAT(log("LINE1.LOG"), HasSubstr("[Tavrolen Library Message] " + std::string(row.told) + "\r\n"));
        EXPECT_THAT(errors(), HasSubstr("orva: LINE1: " + std::string(row.told)));
      }
      EXPECT_THAT(log("LINE1.LOG"), HasSubstr("status " + std::to_string(ending.status) + "\r\n"));
    }
    for (const std::string& left : workFolderNames()) fs::remove(work() / left);
  }
}

// Surveys named with letters beyond ASCII (the file system's UTF-8 as typed, "Ł" and "ź" beyond
// Windows-1252 too): the database is checked, written, logged and kept under the one name the file
// gives, twice with edits between, and the edited database is kept byte for byte as a backup.
TEST_F(UnattendedCommandLine, ASurveyNamedBeyondAsciiKeepsItsNameAndItsEditedDatabaseAsABackup) {
  for (const std::string name : {"S\u00fcd", "A\u00f1il", "\u0141\u00f3d\u017a"}) {
    SCOPED_TRACE(name);
    const std::string usf = name + ".USF";
    const std::string database = name + ".OVP";
    copyFixture("hand_made.USF", usf);
    const std::vector<std::string> arguments = {usf, "BATCH", "EXIT"};
    ASSERT_EQ(run(arguments).status, 0) << errors();
    expectRunLog(log(name + ".LOG"), arguments, 0, {"Database " + name + ": 2 soundings", "Database written: " + database});
    editDatabaseFile(work() / database);
    const std::string edited = fileContent(work() / database);

    ASSERT_EQ(run(arguments).status, 0) << errors();
    expectRunLog(log(name + ".LOG"), arguments, 0,
                 {database + " was there: kept as " + database + ".bak, the soundings of " + usf + " written as a new " +
                      database,
                  "Database written: " + database});
    EXPECT_EQ(fileContent(work() / (database + ".bak")), edited) << "the edited database, byte for byte";
    for (const std::string& named : filesTheLogNames(log(name + ".LOG"))) {
      EXPECT_TRUE(fs::exists(work() / named)) << named;
    }
    EXPECT_EQ(workFolderNames(), (std::set<std::string>{usf, database, database + ".bak", name + ".LOG"}));
    for (const std::string& left : workFolderNames()) fs::remove(work() / left);
  }
}

// A database is saved into the file it was opened from, whatever its name holds beyond the
// database name (cut at the first "." and to 24 bytes): a second dot, a backup opened by mistake,
// a name longer than 24 bytes. A USF file's database is named after the USF file's whole name, so
// two files whose names differ only past 24 bytes make two databases. The run log and EXPORTSMOOTH's
// models are named after the database file's whole stem too, so two versions of a line never share
// them. Each file holds its own work, and nothing is written but the files named.
TEST_F(UnattendedCommandLine, ADatabaseIsSavedIntoTheFileItCameFromAndEachUsfFileMakesItsOwn) {
  // Two databases of 2 and 3 soundings, made by the program from the USF fixtures.
  for (const char* fixture : {"hand_made", "writer_made"}) {
    copyFixture(std::string(fixture) + ".USF", "SEED.USF");
    ASSERT_EQ(run({"SEED.USF", "EXIT"}).status, 0) << errors();
    fs::rename(work() / "SEED.OVP", folder.path() / (std::string(fixture) + ".OVP"));
    for (const std::string& left : workFolderNames()) fs::remove(work() / left);
  }
  struct Row {
    std::vector<std::string> files;  // each one run's argument 1, which it saves into
    const char* seed;                // the database each file is copied from (none: a USF fixture)
    std::string cutName;             // the database's name, which names another database here
  };
  const Row rows[] = {
      {{"Line1.v2.OVP", "Line1.v3.OVP"}, "hand_made.OVP", "Line1"},
      {{"Survey_2026_North_Line_01.OVP"}, "writer_made.OVP", "Survey_2026_North_Line_0"},
      {{"LINEDB.OVP.bak"}, "hand_made.OVP", "LINEDB"},
      {{"SURVEY_NORTH_LINE_000001_A.USF", "SURVEY_NORTH_LINE_000001_B.USF"}, nullptr, "SURVEY_NORTH_LINE_000001"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.files.front());
    const std::string cutFile = row.cutName + ".OVP";
    fs::copy_file(folder.path() / "hand_made.OVP", work() / cutFile);
    std::set<std::string> names = {cutFile};
    std::vector<std::pair<fs::path, int>> written;  // each database file and its sounding count
    for (std::size_t n = 0; n < row.files.size(); ++n) {
      const std::string& file = row.files[n];
      const bool usf = row.seed == nullptr;
      // The USF pair: a file of 2 soundings and one of 3.
      if (usf) copyFixture(n == 0 ? "hand_made.USF" : "writer_made.USF", file);
      if (!usf) fs::copy_file(folder.path() / row.seed, work() / file);
      const std::string database = usf ? fs::path(file).stem().string() + ".OVP" : file;
      const std::string stem = fs::path(database).stem().string();
      names.insert({file, database, stem + ".LOG", stem + ".XYZ"});
      const std::vector<std::string> arguments = {file, "SMOOTH,4,10,100,1000", "EXPORTSMOOTH", "EXIT"};
      ASSERT_EQ(run(arguments).status, 0) << errors();
      expectRunLog(log(stem + ".LOG"), arguments, 0,
                   {"Database written: " + database, "EXPORTSMOOTH: " + stem + ".XYZ written"});
      const int soundings = usf || row.seed == std::string("hand_made.OVP") ? 2 + static_cast<int>(usf ? n : 0) : 3;
      // The models' file: its title and LINE lines, then a line per sounding.
      EXPECT_EQ(testing_support::logLines(log(stem + ".XYZ")).size(), static_cast<std::size_t>(2 + soundings)) << stem;
      written.emplace_back(work() / database, soundings);
    }
    EXPECT_EQ(workFolderNames(), names);
    for (const auto& [file, soundings] : written) {
      SoundingDatabase database;
      ASSERT_TRUE(testing_support::loadDatabaseFile(database, file)) << file;
      EXPECT_EQ(database.NumSoundings, soundings) << file;
      for (int k = 1; k <= database.NumSoundings; ++k) EXPECT_EQ(database.Twins(k).NumLayers, 4) << file << " " << k;
    }
    EXPECT_EQ(fileContent(work() / cutFile), fileContent(folder.path() / "hand_made.OVP"))
        << "the database of the cut name is left alone";
    for (const std::string& left : workFolderNames()) fs::remove(work() / left);
  }
}

// A USF import whose database cannot be written: the run does not start, and says why the database
// was not written, not that the USF file could not be read. The database of its name stays as it
// was, and no backup is left of it: a full disk (a file size limit the child inherits: the log
// fits, the database does not), no backup name free, and a folder the user may not write in (the
// run made by the user nobody, for whom the folder's permissions hold).
TEST_F(UnattendedCommandLine, AUsfImportWhoseDatabaseCannotBeWrittenSaysWhyAndLosesNothing) {
  struct Row {
    const char* name;
    rlim_t fileSizeLimit;  // 0: none
    int takenBackups;
    bool readOnlyFolder;
    std::string why;
  };
  const Row rows[] = {
      {"a full disk", 2000, 0, false, "it could not be written whole: File too large"},
      {"999 backups", 0, 999, false, "no backup name is free: LINE1.OVP.bak to LINE1.OVP.bak999 are all taken"},
      {"a read-only folder", 0, 0, true, "it cannot be kept as LINE1.OVP.bak: Permission denied"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    copyFixture("hand_made.USF", "LINE1.USF");
    fs::copy_file(testing_support::exampleDatabaseFile(), work() / "LINE1.OVP");
    const std::string before = fileContent(work() / "LINE1.OVP");
    for (int n = 1; n <= row.takenBackups; ++n) {
      testing_support::writeWholeFile(work() / ("LINE1.OVP.bak" + (n == 1 ? std::string() : std::to_string(n))), "");
    }
    const std::set<std::string> names = workFolderNames();
    std::optional<testing_support::ScopedFileSizeLimit> fullDisk;
    if (row.fileSizeLimit > 0) fullDisk.emplace(row.fileSizeLimit);
    int status = -1;
    if (row.readOnlyFolder) {
      testing_support::writeWholeFile(folder.path() / "errors.txt", "");
      fs::permissions(folder.path() / "errors.txt", fs::perms::all);
      fs::permissions(home(), fs::perms::all);
      fs::permissions(work(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
      const testing_support::SeenText seen = testing_support::seenAsUnprivilegedUser(
          folder.path(), [&] { return std::to_string(run({"LINE1.USF", "EXIT"}).status); });
      fs::permissions(work(), fs::perms::owner_write, fs::perm_options::add);
      ASSERT_TRUE(seen) << seen.error();
      status = std::stoi(*seen);
    } else {
      status = run({"LINE1.USF", "EXIT"}).status;
    }
    fullDisk.reset();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(errors(), HasSubstr("LINE1.USF was read, but its database LINE1.OVP was not written: " + row.why +
                                    "; the unattended run did not start"));
    EXPECT_THAT(errors(), ::testing::Not(HasSubstr("could not be read")));
    EXPECT_EQ(fileContent(work() / "LINE1.OVP"), before);
    EXPECT_EQ(workFolderNames(), names) << "no backup, no work file left";
    for (const std::string& left : workFolderNames()) fs::remove(work() / left);
  }
}

// A run log that cannot be written ends the run before its commands, and says why and what was done
// all the same: a USF file's import has written its database before the log is named, which is
// said, not "nothing was done"; a dangling link where the log belongs names where it leads.
TEST_F(UnattendedCommandLine, ARunLogThatCannotBeWrittenSaysWhyAndWhatWasDone) {
  struct Row {
    const char* name;
    std::vector<std::string> arguments;
    std::string log;
    std::function<void(const fs::path&)> makeLog;
    std::string said;  // after "orva: the run log <log> cannot be written: "
    std::set<std::string> left;
  };
  const fs::path nowhere = folder.path() / "gone" / "DB.LOG";
  const Row rows[] = {
      {"a folder where a USF file's log belongs", {"LINE1.USF", "SMOOTH,4,10,100,1000", "EXIT"}, "LINE1.LOG",
       [](const fs::path& log) { fs::create_directory(log); },
       "IT IS A FOLDER, NOT A FILE; the soundings of LINE1.USF were imported and written as LINE1.OVP, but no "
       "command was run",
       {"LINE1.USF", "LINE1.OVP", "LINE1.LOG"}},
      {"a dangling link where a database's log belongs", {"DB.OVP", "EXIT"}, "DB.LOG",
       [&nowhere](const fs::path& log) { fs::create_symlink(nowhere, log); },
       "it is a link to " + nowhere.string() + ": No such file or directory; nothing was done",
       {"DB.OVP", "DB.LOG"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    copyFixture("hand_made.USF", "LINE1.USF");
    fs::copy_file(testing_support::exampleDatabaseFile(), work() / "DB.OVP");
    const std::string database = fileContent(work() / "DB.OVP");
    row.makeLog(work() / row.log);
    const ProgramEnding ending = run(row.arguments);
    EXPECT_FALSE(ending.timedOut);
    EXPECT_EQ(ending.status, 2);
    EXPECT_THAT(errors(), HasSubstr("orva: the run log " + row.log + " cannot be written: " + row.said + "\n"));
    std::set<std::string> left = row.left;
    left.insert(row.arguments.front() == "DB.OVP" ? "LINE1.USF" : "DB.OVP");
    EXPECT_EQ(workFolderNames(), left);
    EXPECT_EQ(fileContent(work() / "DB.OVP"), database);
    if (left.contains("LINE1.OVP")) {
      SoundingDatabase imported;
      ASSERT_TRUE(testing_support::loadDatabaseFile(imported, work() / "LINE1.OVP"));
      EXPECT_EQ(imported.NumSoundings, 2);
      for (int k = 1; k <= imported.NumSoundings; ++k) EXPECT_EQ(imported.Twins(k).NumLayers, 0) << "SMOOTH not run";
    }
    for (const auto& entry : fs::directory_iterator(work())) fs::remove_all(entry.path());
  }
}

// A disk that fills up while the run writes (a small file system of its own, mounted on the work
// folder): the database cannot be written, nor beside its file, and the box says so with the
// system's words for a full disk, what was not written and what was kept; the run log keeps room
// for its last lines, so it still ends with the database's fate (every place tried, none left
// holding a part of it) and the run's status 8, every line whole. First the database
// fills the disk (the log's lines all written), then the log's own lines do (those that found no
// room counted in the log and on standard error).
TEST_F(UnattendedCommandLine, ADiskThatFillsUpEndsTheRunLogWithTheRunsStatusAndSaysTheDiskIsFull) {
  if (!testing_support::canMountSecondFileSystem()) GTEST_SKIP() << testing_support::kNoSecondFileSystem;
  struct Row {
    const char* name;
    std::uintmax_t free;  // bytes left free once the database is there
    int unknownWords;     // FOO words, each a log line of 280 bytes
    bool boxLogged;       // the write error's box found room in the log
  };
  const Row rows[] = {{"the database fills the disk", 32768, 0, true}, {"the log fills the disk", 8192, 60, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> arguments = {"EXAMPLES.OVP"};
    for (int n = 1; n <= row.unknownWords; ++n) arguments.push_back("FOO" + std::to_string(n));
    arguments.push_back("EXIT");
    const auto seen = testing_support::seenWithSecondFileSystem(work(), [&] {
      fs::copy_file(testing_support::exampleDatabaseFile(), work() / "EXAMPLES.OVP");
      const std::string database = fileContent(work() / "EXAMPLES.OVP");
      {
        std::ofstream filler(work() / "FILLER", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
      }
      fs::resize_file(work() / "FILLER", fs::file_size(work() / "FILLER") - row.free);
      const ProgramEnding ending = run(arguments);
      const std::string log = fileContent(work() / "EXAMPLES.LOG");
      const std::vector<std::string> lines = testing_support::logLines(log);
      std::string seenText = "status " + std::to_string(ending.status) + "\n";
      seenText += fileContent(work() / "EXAMPLES.OVP") == database ? "EXAMPLES.OVP as it was\n" : "EXAMPLES.OVP changed\n";
      for (const std::string& name : workFolderNames()) seenText += name + " ";
      seenText += "\n";
      if (lines.empty()) return seenText + "a line of the log is broken:\n" + log;
      // The box's line after its position (I8) and its colon, and the log's lines from the
      // database's on (the elapsed time left out).
      const std::string boxStart = "[Tavrolen Library Message] WRITE ERROR IN FILE EXAMPLES.OVP AT BYTE ";
      const auto box = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.starts_with(boxStart); });
      seenText += box == lines.end() ? "no box\n" : "box:" + box->substr(boxStart.size() + 9) + "\n";
      const auto fate = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& line) { return line.starts_with("The database "); });
      for (auto line = fate; line != lines.end(); ++line) {
        seenText += (line->starts_with("Elapsed ") ? line->substr(line->find(" s, ")) : *line) + "\n";
      }
      return seenText + errors().substr(errors().rfind("status "));
    });
    ASSERT_TRUE(seen) << seen.error();
    EXPECT_THAT(*seen, ::testing::StartsWith("status 8\nEXAMPLES.OVP as it was\nEXAMPLES.LOG EXAMPLES.OVP FILLER \n"));
    const std::string box = "box: No space left on device. EXAMPLES.OVP was not written; a file of that name already "
                            "there is kept as it was.\n";
    const std::string full = "it could not be written whole: No space left on device";
    const std::string notWritten =
        "The database was written nowhere. Tried: EXAMPLES.OVP (" + full + "); EXAMPLES.new.OVP (" + full + ")\n";
    const std::string lost = "lines of this log were not written: No space left on device";
    if (row.boxLogged) {
      EXPECT_THAT(*seen, HasSubstr(box + notWritten + " s, status 8\nstatus 8; log EXAMPLES.LOG\n"));
    } else {
      EXPECT_THAT(*seen, HasSubstr("no box\n" + notWritten));
      EXPECT_THAT(*seen, HasSubstr(lost + "\n s, status 8\nstatus 8; log EXAMPLES.LOG ("));
      EXPECT_THAT(*seen, ::testing::EndsWith(lost + ")\n")) << "standard error counts them too";
    }
  }
}

// "Estimate models automatically" on (the settings file's LESTSTART): the starting smooth model of a
// sounding of 3 values or fewer is refused. Each refusal is a box, logged and answered, the sounding
// skipped; the boxes met by the command end the run with status 5.
TEST_F(UnattendedCommandLine, ASmoothStartingModelRefusedForEverySoundingIsLoggedBoxByBox) {
  StateCommon state;
  state.LESTSTART = true;
  const fs::path settings = home() / ".config" / "Tavrolen" / settingsFileName(ORVA_PROGRAM_FILE);
  fs::create_directories(settings.parent_path());
  testing_support::writeWholeFile(settings, settingsFileText(SettingsCommon{}, state, {}, ""));
  copyFixture("hand_made.USF", "LINE1.USF");  // soundings of 3 and 2 values
  const std::vector<std::string> arguments = {"LINE1.USF", "SMOOTH,4,10,100,1000"};
  const ProgramEnding ending = run(arguments);
  EXPECT_EQ(ending.status, 5) << errors();
  expectRunLog(log("LINE1.LOG"), arguments, 5,
               {"[Tavrolen Library Message] Sounding W 12: Insufficient data to make smooth model Left as it was: "
                "no smooth starting model",
                "  1 W 12: skipped: no smooth starting model", "  2 MT 5XY: skipped: no smooth starting model",
                "SMOOTH 2 soundings: 0 done, 0 failed, 2 skipped", "Database written: LINE1.OVP"});
}

// Soundings whose loop no solver can use: SMOOTH commits each, but computes no model, so none is
// counted as done, in the log and in the summary on standard error.
TEST_F(UnattendedCommandLine, ASmoothWhoseModelsAreNotComputedCountsThemAsFailed) {
  constexpr int kSoundings = 4;
  SoundingDatabase examples;
  SoundingDatabase line;
  ASSERT_TRUE(testing_support::loadDatabaseFile(examples, testing_support::exampleDatabaseFile()));
  ASSERT_TRUE(testing_support::makeTemLine(line, examples, kSoundings, "LOOPLESS"));
  for (int k = 1; k <= kSoundings; ++k) {
    line.Soundings(k).LoopSizeX = 0.0f;
    shareSoundingData(line.Twins(k), line.Soundings(k));
  }
  ASSERT_TRUE(testing_support::writeDatabaseFile(line, work()));
  const std::vector<std::string> arguments = {"LOOPLESS.OVP", "SMOOTH,6,1,100,100", "EXIT"};
  const ProgramEnding ending = run(arguments);
  EXPECT_EQ(ending.status, 5) << "the solver's refusals are boxes met by the command";
  std::vector<std::string> wanted = {"SMOOTH 4 soundings: 0 done, 4 failed, 0 skipped in "};
  for (int k = 1; k <= kSoundings; ++k) {
    wanted.push_back("  " + std::to_string(k) + " MET-" + std::to_string(k) + ": failed: no model was computed");
  }
  expectRunLog(log("LOOPLESS.LOG"), arguments, 5, wanted);
  EXPECT_THAT(errors(), HasSubstr("orva: LOOPLESS: SMOOTH 4 soundings: 0 done, 4 failed, 0 skipped;"));
}

// A coincident-loop line with a system response to 0.03 ms: SMOOTH leaves each sounding's gates
// inside the response out of its fit, and its line of the run log says how many and why; nothing
// waits for an answer, so the run ends with status 0.
TEST_F(UnattendedCommandLine, ASmoothTellsEachSoundingsGatesInsideItsSystemResponseInItsLine) {
  constexpr int kSoundings = 2;
  SoundingDatabase examples;
  SoundingDatabase line;
  ASSERT_TRUE(testing_support::loadDatabaseFile(examples, testing_support::exampleDatabaseFile()));
  ASSERT_TRUE(testing_support::makeTemLine(line, examples, kSoundings, "RESPONSE"));
  const int samples = testing_support::kRiseAndDecaySamples;
  for (int k = 1; k <= kSoundings; ++k) {
    SoundingRecord& s = line.Soundings(k);
    s.NumSystem = samples;
    ASSERT_TRUE(s.SYSTEM.allocate(samples) && s.TSYSTEM.allocate(samples));
    for (int i = 1; i <= samples; ++i) {
      const testing_support::ResponseSample sample = testing_support::riseAndDecaySample(i - 1);
      s.TSYSTEM(i) = static_cast<float>(sample.time);
      s.SYSTEM(i) = static_cast<float>(sample.value);
    }
    shareSoundingData(line.Twins(k), s);
  }
  ASSERT_TRUE(testing_support::writeDatabaseFile(line, work()));
  const std::vector<std::string> arguments = {"RESPONSE.OVP", "SMOOTH,6,1,100,100", "EXIT"};
  const ProgramEnding ending = run(arguments);
  EXPECT_EQ(ending.status, 0) << errors();
  const std::string text = log("RESPONSE.LOG");
  expectRunLog(text, arguments, 0, {"SMOOTH 2 soundings: 2 done, 0 failed, 0 skipped in "});
  // The unmasked gates of MET1 and MET5 inside the response, the first four of each blanked by the line.
  const std::string notes[kSoundings] = {"3 gates (0.02146 to 0.0295 ms)", "4 gates (0.01744 to 0.0295 ms)"};
  for (int k = 1; k <= kSoundings; ++k) {
    SCOPED_TRACE(k);
    const std::string start = "  " + std::to_string(k) + " MET-" + std::to_string(k) + ": fit ";
    const std::size_t at = text.find(start);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string soundingLine = text.substr(at, text.find("\r\n", at) - at);
    EXPECT_THAT(soundingLine, HasSubstr("; " + notes[k - 1] + " lie inside the system response, which lasts to 0.03 ms, "
                                        "and are not computed: a coincident loop's step response grows as 1/t"));
  }
  EXPECT_THAT(text, ::testing::Not(HasSubstr("[Tavrolen Library Message]")));
}

}  // namespace
}  // namespace orva
