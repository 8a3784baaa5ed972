// Bad input at start-up: settings files that are not this program's, database files on the
// command line that are missing, broken or of another kind. The program starts on its defaults or
// with an empty database, says what the reader found, and never writes over the file.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/database_fixture_file.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "tests/support/temporary_folder.h"

namespace orva {
namespace {

using testing_support::fileContent;
using testing_support::ScriptedSession;
using testing_support::writeWholeFile;

TEST(BadSettings, AGarbledOrForeignSettingsFileLeavesTheDefaults) {
  struct Row {
    std::string name;
    std::string text;
  };
  std::string garbled;
  for (int i = 0; i < 2000; ++i) garbled += static_cast<char>((i * 7919) % 256);
  const Row rows[] = {
      {"garbled bytes", garbled},
      {"another program's", "[General]\nWindow=maximised\ncolour=blue\n[Windows]\nWindow X=abc\n"},
      {"empty", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptedSession session;
    std::filesystem::create_directories(session.settingsFile().parent_path());
    writeWholeFile(session.settingsFile(), row.text);
    ASSERT_TRUE(session.start());
    EXPECT_EQ(settingsCommon().WindowX, 400);
    EXPECT_EQ(settingsCommon().WindowW, 360);
    EXPECT_EQ(session.shell().Database.DatabaseName.str(), "New *");
    session.closeBox(kRootWindow);
    EXPECT_TRUE(session.ended());
  }
}

TEST(BadDatabaseArgument, AFileThatCannotBeReadLeavesAnEmptySavedDatabaseAndTheFileAsItWas) {
  struct Row {
    std::string name;
    std::string bytes;  // empty: no file at all
  };
  std::string truncated;
  {
    ScriptedSession writer;
    testing_support::writeFixtureDatabase("LINEDB", 0, 1);
    const std::string whole = fileContent(writer.folder() / "LINEDB.OVP");
    truncated = whole.substr(0, whole.size() / 2);
  }
  const Row rows[] = {
      {"missing", ""},
      {"cut short", truncated},
      {"another kind of file", "This is a text file, not a database.\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptedSession session({"SURVEY.OVP"});
    const std::filesystem::path file = session.folder() / "SURVEY.OVP";
    if (!row.bytes.empty()) writeWholeFile(file, row.bytes);
    ASSERT_TRUE(session.start());
    const Shell& shell = session.shell();
    EXPECT_FALSE(session.boxes.shown().empty()) << "the reader's message";
    EXPECT_EQ(shell.Database.NumSoundings, 0);
    EXPECT_EQ(shell.Database.NumProfiles, 0);
    EXPECT_EQ(shell.Database.DatabaseName.str(), "New *");
    EXPECT_TRUE(shell.Database.Saved);
    EXPECT_EQ(stateCommon().OpenProfile, 0);
    EXPECT_LE(stateCommon().ProfileWindow, 0);
    session.closeBox(kRootWindow);
    EXPECT_TRUE(session.ended()) << "nothing to save, no question";
    EXPECT_EQ(std::filesystem::exists(file), !row.bytes.empty());
    if (!row.bytes.empty()) {
      EXPECT_EQ(fileContent(file), row.bytes);
    }
  }
}

// A named pipe where the database, USF or EDI file belongs: opening it would wait for a writer for
// ever. The reader refuses it with a message; the program starts on an empty database.
TEST(BadDatabaseArgument, ANamedPipeIsRefusedAtOnceWithAMessage) {
  for (const char* name : {"SURVEY.OVP", "LINE1.USF", "SITE.EDI"}) {
    SCOPED_TRACE(name);
    ScriptedSession session({name});
    const std::filesystem::path pipe = session.folder() / name;
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_TRUE(session.start());
    EXPECT_EQ(session.boxTexts(),
              std::vector<std::string>{"CANNOT OPEN FILE: " + pipe.string() + "\r\nIT IS A NAMED PIPE, NOT A FILE"});
    EXPECT_EQ(session.shell().Database.NumSoundings, 0);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  }
}

TEST(BadDatabaseArgument, ARelativeNameIsTakenFromTheFolderTheProgramStartedIn) {
  ScriptedSession session({"data/LINEDB.OVP"});
  testing_support::writeFixtureDatabase("LINEDB", 0, 0);
  std::filesystem::create_directory(session.folder() / "data");
  std::filesystem::rename(session.folder() / "LINEDB.OVP", session.folder() / "data" / "LINEDB.OVP");
  // The settings file sends the program to the folder used last before the command line is read.
  std::filesystem::create_directory(session.folder() / "elsewhere");
  session.writeSettings(SettingsCommon{}, StateCommon{}, {}, (session.folder() / "elsewhere").string());
  ASSERT_TRUE(session.start());
  EXPECT_EQ(std::filesystem::current_path(), session.folder() / "elsewhere");
  EXPECT_EQ(session.shell().Database.NumSoundings, testing_support::kFixtureSoundings);
  EXPECT_TRUE(session.boxes.shown().empty());
}

TEST(EdiArgument, AnEdiFileOfAnyCaseIsReadIntoANewSoundingWithoutTheSetQuestion) {
  const std::filesystem::path sample = std::filesystem::absolute("fixtures/samples/mt/pb23c.edi");
  for (const char* name : {"pb23c.edi", "SITE.EDI"}) {
    SCOPED_TRACE(name);
    ScriptedSession session({name});
    std::filesystem::copy_file(sample, session.folder() / name);
    DialogScript dialogs;  // the rotation is asked; the data set is not
    dialogs.whileShown(132).press(1145).press(kDialogButtonOk);
    ASSERT_TRUE(session.start());
    EXPECT_TRUE(session.boxes.shown().empty());
    ASSERT_EQ(session.shell().Database.NumSoundings, 1);
    const SoundingRecord& s = session.shell().WorkSounding;
    EXPECT_EQ(s.SoundingName.str(), std::string(name).substr(0, std::string(name).find('.')) + "YX");
    EXPECT_EQ(s.NumPoints, 43);
    EXPECT_EQ(stateCommon().OpenSounding, 1);
    EXPECT_GT(stateCommon().SoundingWindow, 0);
  }
  ScriptedSession missing({"ABSENT.EDI"});
  ASSERT_TRUE(missing.start());
  ASSERT_EQ(missing.boxes.shown().size(), 1u);
  EXPECT_EQ(missing.boxes.shown()[0].text, "FILE NOT FOUND: " + (missing.folder() / "ABSENT.EDI").string());
  EXPECT_EQ(missing.shell().Database.NumSoundings, 0);
}

}  // namespace
}  // namespace orva
