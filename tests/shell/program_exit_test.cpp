// The program's end on each way out, in a process of its own, as a person meets it: unattended
// runs (the statuses of their commands, the run log, the database written), a start-up whose window system cannot be reached, File > Exit and the root window's close
// box with the sounding window open. Each process ends through the C library's exit (static
// tables destroyed after main), with the status docs/conventions.md gives, never a crash; and the folder
// it was started in holds nothing it did not hold before.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string_view>
#include <string>
#include <vector>

#include "data/document_view.h"
#include "data/profile_file.h"
#include "data/settings_location.h"
#include "data/state_common.h"
#include "formats/usf/usf_export.h"
#include "inversion/calc_forward.h"
#include "toolkit/window/standard_dialogs.h"
#include "tests/data/database_fixture.h"
#include "tests/support/collecting_context.h"
#include "platform/file_io.h"
#include "platform/qt/gui_application.h"
#include "shell/program_run.h"
#include "shell/shell.h"
#include "tests/shell/database_fixture_file.h"
#include "tests/shell/program_file_run.h"
#include "tests/shell/tem_line_survey.h"
#include "tests/support/example_database.h"
#include "tests/support/file_access_override.h"
#include "tests/support/held_file_call.h"
#include "tests/support/left_work_files.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/vector_readers.h"
#include "tests/support/x_server.h"
#include "toolkit/core/event_record.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

using testing_support::expectRunLog;
using testing_support::HeldFileCall;
using testing_support::fileContent;
using testing_support::logLines;
using testing_support::TemporaryFolder;

constexpr int kExitCommandId = 40009;
constexpr int kHomeKey = 270;
constexpr int kExitNo = 7;  // the answer No to "Save Changes To"
constexpr auto kLongestRun = std::chrono::seconds(120);

using Ending = testing_support::ProgramEnding;

// Waits for the child, ending it after kLongestRun.
Ending waitForChild(pid_t child) {
  int raw = 0;
  Ending ending;
  ending.timedOut = !testing_support::waitUntilEnded(child, kLongestRun, raw);
  if (WIFEXITED(raw)) ending.status = WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) ending.signal = WTERMSIG(raw);
  return ending;
}

// A folder laid out as a new user's: the working folder with a copy of the example database, and
// a home whose settings and state folders the program uses.
class ProgramExitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(work());
    std::filesystem::create_directories(home());
    std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), work() / "EXAMPLES.OVP");
  }
  std::filesystem::path work() const { return folder.path() / "work"; }
  std::filesystem::path home() const { return folder.path() / "home"; }
  // The settings file's text (named after the program's file); empty when none was written.
  std::string settingsText() const {
    const std::filesystem::path settingsFolder = home() / ".config/Tavrolen";
    if (!std::filesystem::is_directory(settingsFolder)) return {};
    for (const auto& entry : std::filesystem::directory_iterator(settingsFolder)) {
      if (entry.path().extension() == ".INI") return fileContent(entry.path());
    }
    return {};
  }

  // The environment of the child: its own home (the XDG variables unset, so that the defaults
  // under it count), the working folder current, Qt's platform as given (none: unset).
  void enterChildEnvironment(const char* platform, const char* display) const {
    setenv("HOME", home().c_str(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "WAYLAND_DISPLAY"}) unsetenv(name);
    if (platform == nullptr) {
      unsetenv("QT_QPA_PLATFORM");
    } else {
      setenv("QT_QPA_PLATFORM", platform, 1);
    }
    if (display == nullptr) {
      unsetenv("DISPLAY");
    } else {
      setenv("DISPLAY", display, 1);
    }
    std::filesystem::current_path(work());
  }

  // Runs the program's executable with the arguments; its error output goes to errors.txt.
  Ending runProgramFile(const std::vector<std::string>& arguments, const char* platform, const char* display) {
    return testing_support::runProgramFile(arguments,
                                           {work(), home(), folder.path() / "errors.txt", platform, display, kLongestRun});
  }

  // Runs the program's run on EXAMPLES.OVP in a child on Qt's offscreen platform, as main runs
  // it; once start-up has opened the profile window, `act` gives it messages. The child ends
  // through exit() with the run's status.
  Ending runProgramInChild(const std::function<void()>& act, const char* display = nullptr) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      enterChildEnvironment(display == nullptr ? "offscreen" : "xcb", display);
      DialogScript dialogs;
      dialogs.next().press(kExitNo);
      actWhenStarted(act);
      testing_support::exitChildProcess(runProgram({(work() / "orva").string(), "EXAMPLES.OVP"}));
    }
    return waitForChild(child);
  }

  static void actWhenStarted(const std::function<void()>& act) {
    platform::runInEventLoop([act] {
      const int profileWindow = stateCommon().ProfileWindow;
      if (profileWindow > 0 && windowIsOpen(profileWindow)) {
        act();
      } else {
        actWhenStarted(act);
      }
    });
  }

  // The program run with the words after its name in a child, standard error to errors.txt, while
  // another program acts when the run log gets a line that begins with trigger: prepare, in the
  // child, says what it does (ChangedAtLogLine).
  Ending runWhileAnotherProgramActs(const std::vector<std::string>& words, const std::string& trigger,
                                    const std::function<void()>& prepare);
  // `orva EXAMPLES.OVP SMOOTH,5,10,100,1000 EXIT` while a shell in the work folder, started when the
  // run log gets SMOOTH's line, does what the command says.
  Ending runSmoothWhileAShellRuns(const std::string& command);

  std::set<std::string> workFolderNames() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(work())) names.insert(entry.path().filename().string());
    return names;
  }
  std::string errors() const { return fileContent(folder.path() / "errors.txt"); }
  // Ten sessions that end with the sounding window open (on the display, when one is given): the
  // geometry words of the first, which every later one must repeat; none when one differed.
  std::vector<std::string> geometryOfTenSessions(const char* display);

  TemporaryFolder folder;
};

void post(int kind, int window, int value) {
  EventRecord event;
  event.Window = window;
  event.Value1 = value;
  queueEvent(kind, event);
}

// The database file of the work folder read back through the data layer; false when it cannot be.
bool readBack(const std::filesystem::path& file, SoundingDatabase& database) {
  testing_support::resetDocumentState(database);
  PlotFrame mapFrame;
  InversionControls controls;
  WindowlessView view;
  bool cancel = true;
  ProfileFileIO(view, database, mapFrame, controls, "LOAD      ", file.string(), cancel);
  return !cancel;
}

// Each row: the command line after the program, run with no display and no platform chosen (the
// run picks the offscreen platform itself), under the time limit; its status, run log and database.
// A database named without its extension is the one the Open command would open; a name that gives
// no database ends the run at once, with the reason on standard error.
TEST_F(ProgramExitTest, UnattendedRunsEndWithTheStatusTheirCommandsGiveAndLogWhatWentWrong) {
  const std::string padded = "FOO" + std::string(253, ' ');
  struct Row {
    std::vector<std::string> arguments;
    int status;
    bool logged;                      // a run log was written
    std::vector<std::string> lines;   // lines the log holds, or words standard error holds
    bool written;                     // the database file rewritten
    std::string errorsHold = {};      // words standard error holds besides (empty: none asked)
  };
  const std::vector<Row> rows = {
      {{"EXAMPLES.OVP", "EXIT"}, 0, true, {"Database EXAMPLES: 7 soundings", "Database written: EXAMPLES.OVP"}, true},
      {{"EXAMPLES.OVP", "exitnow"}, 0, true, {"Database written: EXAMPLES.OVP"}, true},
      {{"EXAMPLES.OVP", "BATCH", "EXIT"},
       0,
       true,
       {"BATCH: nothing to do: an unattended run starts no batch process. 0 of 7 soundings carry a batch flag; "
        "Batch > Edit Batch Flags marks soundings"},
       true},
      {{"EXAMPLES.OVP", "foo"}, 5, true, {"Unknown command string: " + padded}, true,
       "orva: Unknown command string: FOO\n"},
      {{"EXAMPLES.OVP", "SMOOTH,0,1,1,1"},
       3,
       true,
       {"INVALID SMOOTH PARAMETER:    0       1.00       1.00       1.00", "The database was not written"},
       false},
      // Values the Starting Smooth Model dialog refuses: its message, nothing computed or written.
      {{"EXAMPLES.OVP", "SMOOTH,4,100,10,1000", "EXIT"},
       3,
       true,
       {"SMOOTH refused as the Starting Smooth Model dialog refuses it: Max depth must be greater than min depth",
        "The database was not written"},
       false},
      {{"EXAMPLES.OVP", "SMOOTH,1001,1,100,100", "EXIT"},
       3,
       true,
       {"SMOOTH refused as the Starting Smooth Model dialog refuses it: Number of layers must be less than 1001"},
       false},
      {{"EXAMPLES.OVP", "SMOOTH", "4", "10", "100", "1000"}, 4, true, {"SMOOTH cannot be read: SMOOTH"}, true},
      {{"EXAMPLES.OVP", "SMOOTH,4.5,10,100,1000"}, 4, true, {"SMOOTH cannot be read: SMOOTH 4.5 10 100 1000"}, true},
      {{"MISSING.OVP", "EXIT"}, 1, false, {"MISSING.OVP could not be read"}, false},
      {{"EXAMPLES", "EXIT"}, 0, true, {"Database EXAMPLES: 7 soundings"}, true},
      {{"MISSING", "EXIT"}, 1, false, {"CANNOT FIND FILE:", "MISSING.OVP could not be read"}, false},
      {{"EXAMPLES.TXT", "EXIT"}, 1, false, {"EXAMPLES.TXT names no database (.OVP) or USF file (.USF)"}, false},
      // No smooth model fitted yet: nothing to write, said in the log.
      {{"EXAMPLES.OVP", "EXPORTSMOOTH", "EXIT"},
       5,
       true,
       {"[Tavrolen Library Message] No models to write!", "EXPORTSMOOTH: nothing written"},
       true},
      // Too few layers for a smooth model: refused before any sounding, as the dialog refuses them.
      {{"EXAMPLES.OVP", "SMOOTH,3,10,100,1000"},
       3,
       true,
       {"SMOOTH refused as the Starting Smooth Model dialog refuses it: Number of layers must be greater than 3"},
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments.at(0) + " " + row.arguments.at(1));
    std::filesystem::remove(work() / "EXAMPLES.LOG");
    std::filesystem::remove(work() / "EXAMPLES.OVP");
    std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), work() / "EXAMPLES.OVP");
    std::filesystem::last_write_time(work() / "EXAMPLES.OVP", std::filesystem::file_time_type{});
    const Ending ending = runProgramFile(row.arguments, nullptr, nullptr);
    EXPECT_EQ(ending.signal, 0);
    EXPECT_EQ(ending.status, row.status) << errors();
    const bool logged = std::filesystem::exists(work() / "EXAMPLES.LOG");
    EXPECT_EQ(logged, row.logged);
    EXPECT_NE(errors().find(row.errorsHold), std::string::npos) << errors();
    if (row.logged) {
      expectRunLog(fileContent(work() / "EXAMPLES.LOG"), row.arguments, row.status, row.lines);
    } else {
      for (const std::string& words : row.lines) EXPECT_NE(errors().find(words), std::string::npos) << errors();
    }
    const bool rewritten = std::filesystem::last_write_time(work() / "EXAMPLES.OVP") != std::filesystem::file_time_type{};
    EXPECT_EQ(rewritten, row.written);
    SoundingDatabase database;
    ASSERT_TRUE(readBack(work() / "EXAMPLES.OVP", database));
    EXPECT_EQ(database.NumSoundings, 7);
  }
  EXPECT_EQ(settingsText(), "") << "an unattended run writes no settings";
}

// SMOOTH fits a smooth model to every sounding; EXPORTSMOOTH then writes them beside the database as
// EXAMPLES.XYZ, which Python reads back: a title line, the LINE line with the database's name and
// count, and a row per sounding with its position, its layer values and its thicknesses.
TEST_F(ProgramExitTest, ExportSmoothWritesTheSmoothModelsBesideTheDatabaseForAnotherProgramToRead) {
  const Ending ending = runProgramFile({"EXAMPLES.OVP", "SMOOTH,6,1,100,100", "EXPORTSMOOTH", "EXIT"}, nullptr, nullptr);
  EXPECT_EQ(ending.status, 0) << errors() << fileContent(work() / "EXAMPLES.LOG");
  EXPECT_THAT(errors(), ::testing::Not(::testing::HasSubstr("This plugin does not support")))
      << "the offscreen platform's notes on raising windows are no news for the user";
  const std::string script =
      "import sys\n"
      "lines = open(sys.argv[1], newline=\"\").read().split(\"\\r\\n\")\n"
      "assert lines[-1] == \"\", \"every line ends CR LF\"\n"
      "layers = lines[0].split().count(\"Resis\")\n"
      "head = lines[1].split()\n"
      "rows = [[float(v) for v in line.split()] for line in lines[2:-1]]\n"
      "assert all(len(r) == 2 + layers + layers - 1 for r in rows), \"values per row\"\n"
      "assert all(v > 0 for r in rows for v in r[2:]), \"positive values\"\n"
      "print(head[0], head[1], head[2], layers, len(rows))\n";
  const testing_support::ToolRun run = testing_support::runTool(
      "/usr/bin/python3 -c " + testing_support::quoted(script) + " " + testing_support::quoted(work() / "EXAMPLES.XYZ"), work());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "LINE EXAMPLES 7 6 7\n");
}

// `orva EXAMPLES.OVP EXIT` whose database folder cannot be flushed to disk after the rename (the
// disk's error on the folder's fsync, as `strace -e inject=fsync:error=EIO:when=2` gives): the save
// cannot be made durable, and the run says so and ends with the status of a database not written,
// instead of 0. The new file has taken the old one's place, and the log says that too: written, but
// a power loss may still lose it (not "could not be written").
TEST_F(ProgramExitTest, AnUnattendedSaveWhoseFolderCannotBeFlushedToDiskSaysSoAndEndsWithSix) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    enterChildEnvironment(nullptr, nullptr);
    platform::FileSystemCalls calls = platform::systemFileCalls();
    calls.fsync = [](int handle) {
      struct stat facts {};
      if (::fstat(handle, &facts) == 0 && S_ISDIR(facts.st_mode)) {
        errno = EIO;
        return -1;
      }
      return ::fsync(handle);
    };
    platform::fileSystemCalls() = calls;
    testing_support::exitChildProcess(runProgram({(work() / "orva").string(), "EXAMPLES.OVP", "EXIT"}));
  }
  const Ending ending = waitForChild(child);
  EXPECT_EQ(ending.status, kExitDatabaseNotWritten) << errors();
  const std::vector<std::string> lines = logLines(fileContent(work() / "EXAMPLES.LOG"));
  ASSERT_FALSE(lines.empty());
  EXPECT_THAT(lines, ::testing::Contains(::testing::StartsWith("[Tavrolen Library Message] CANNOT SECURE FILE: EXAMPLES.OVP")));
  EXPECT_THAT(lines, ::testing::Contains("Database written: EXAMPLES.OVP, but it could not be made safe on disk "
                                         "(Input/output error): a power loss may still lose it"));
  EXPECT_THAT(lines, ::testing::Not(::testing::Contains(::testing::StartsWith("The database could not be written"))));
  EXPECT_THAT(lines.back(), ::testing::EndsWith(" s, status 6"));
  EXPECT_EQ(workFolderNames(), (std::set<std::string>{"EXAMPLES.LOG", "EXAMPLES.OVP"})) << "no work file is left";
  SoundingDatabase database;
  ASSERT_TRUE(readBack(work() / "EXAMPLES.OVP", database)) << "the file in place is whole";
  EXPECT_EQ(database.NumSoundings, 7);
}

// `orva EXAMPLES.USF EXIT` beside the example database of that name, killed at each step of its
// run in turn (k = 1, 2, ... until a run ends by itself): the import's save keeps the example
// database as a backup and writes the USF file's soundings in its place, and the run saves again at
// EXIT. At every step EXAMPLES.OVP is the example database byte for byte or the new one whole, and a
// backup, once there, is the example database byte for byte: the old database is never only a
// backup, and never lost.
TEST_F(ProgramExitTest, AUsfImportKilledAtAnyStepOfItsSavesLeavesTheOldDatabaseOrTheNewOneWhole) {
  const std::string old = fileContent(work() / "EXAMPLES.OVP");
  const std::filesystem::path usf = std::filesystem::absolute("fixtures/usf/hand_made.USF");
  constexpr int kMostSteps = 1000;
  int step = 1;
  for (; step <= kMostSteps; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    for (const auto& entry : std::filesystem::directory_iterator(work())) std::filesystem::remove(entry.path());
    std::filesystem::copy_file(testing_support::exampleDatabaseFile(), work() / "EXAMPLES.OVP");
    std::filesystem::copy_file(usf, work() / "EXAMPLES.USF");
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      ::close(channel[0]);
      enterChildEnvironment(nullptr, nullptr);
      HeldFileCall::wanted() = step;
      HeldFileCall::channel() = channel[1];
      platform::fileSystemCalls() = HeldFileCall::calls();
      testing_support::exitChildProcess(runProgram({(work() / "orva").string(), "EXAMPLES.USF", "EXIT"}));
    }
    ::close(channel[1]);
    constexpr int kLongestWaitMilliseconds = 60000;
    const bool held = testing_support::heldWithin(channel[0], kLongestWaitMilliseconds);
    ::close(channel[0]);
    if (held) ::kill(child, SIGKILL);
    const Ending ending = waitForChild(child);

    const std::string now = fileContent(work() / "EXAMPLES.OVP");
    if (now != old) {
      SoundingDatabase database;
      ASSERT_TRUE(readBack(work() / "EXAMPLES.OVP", database)) << "the new database, whole";
      EXPECT_EQ(database.NumSoundings, 2);
    }
    if (std::filesystem::exists(work() / "EXAMPLES.OVP.bak")) {
      EXPECT_EQ(fileContent(work() / "EXAMPLES.OVP.bak"), old);
    }
    if (held) continue;
    EXPECT_EQ(ending.status, 0) << errors();
    EXPECT_NE(now, old);
    EXPECT_EQ(fileContent(work() / "EXAMPLES.OVP.bak"), old);
    break;
  }
  EXPECT_GT(step, 3) << "the run writes in several steps";
  EXPECT_LE(step, kMostSteps) << "a run that ends by itself";
}

// Another program at work on the database file while an unattended run goes on: when the run
// writes the log line that begins with trigger(), the file named database() gets replacement()
// renamed over it or, when that is empty, is cut to 0 bytes; or, when command() is not empty, a
// shell run as a process of its own does what that command says; or, when action() is set, it
// does that. Once.
struct ChangedAtLogLine {
  static std::string& trigger() {
    static std::string line;
    return line;
  }
  static std::string& database() {
    static std::string file;
    return file;
  }
  static std::string& replacement() {
    static std::string file;
    return file;
  }
  static std::string& command() {
    static std::string words;
    return words;
  }
  static std::function<void()>& action() {
    static std::function<void()> run;
    return run;
  }
  static platform::FileSystemCalls calls() {
    platform::FileSystemCalls changing = platform::systemFileCalls();
    changing.write = [](int handle, const void* data, size_t count) {
      if (!trigger().empty() && std::string_view(static_cast<const char*>(data), count).starts_with(trigger())) {
        trigger().clear();
        if (action()) {
          action()();
          return ::write(handle, data, count);
        }
        const int changed = !command().empty()        ? std::system(command().c_str())
                            : replacement().empty() ? ::truncate(database().c_str(), 0)
                                                    : ::rename(replacement().c_str(), database().c_str());
        if (changed != 0) ::_exit(kChangeFailed);
      }
      return ::write(handle, data, count);
    };
    return changing;
  }
  static constexpr int kChangeFailed = 99;
};

Ending ProgramExitTest::runWhileAnotherProgramActs(const std::vector<std::string>& words, const std::string& trigger,
                                                   const std::function<void()>& prepare) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    enterChildEnvironment(nullptr, nullptr);
    if (std::freopen((folder.path() / "errors.txt").c_str(), "w", stderr) == nullptr) ::_exit(ChangedAtLogLine::kChangeFailed);
    ChangedAtLogLine::trigger() = trigger;
    prepare();
    platform::fileSystemCalls() = ChangedAtLogLine::calls();
    std::vector<std::string> arguments = {(work() / "orva").string()};
    arguments.insert(arguments.end(), words.begin(), words.end());
    testing_support::exitChildProcess(runProgram(arguments));
  }
  return waitForChild(child);
}

Ending ProgramExitTest::runSmoothWhileAShellRuns(const std::string& command) {
  return runWhileAnotherProgramActs({"EXAMPLES.OVP", "SMOOTH,5,10,100,1000", "EXIT"}, "SMOOTH 7 soundings:",
                                    [&] { ChangedAtLogLine::command() = "cd " + work().string() + " && " + command; });
}

// `orva EXAMPLES.OVP SMOOTH,5,10,100,1000 EXIT`, and runs of EXPORTSMOOTH, BATCH and a USF import,
// while another program renames another database (LINEDB's five soundings) over EXAMPLES.OVP, or
// cuts it to 0 bytes, between two steps the run log shows. At the end the run does not write over
// that file: it is left as the other program left it, the run's result is written beside it as
// EXAMPLES.new.OVP, the log says so, and the run ends with status 6 (the database not written into
// its file). The USF import's own save, before the change, still keeps the database of its name as
// EXAMPLES.OVP.bak.
TEST_F(ProgramExitTest, ADatabaseFileChangedDuringAnUnattendedRunIsLeftAsItIsAndTheResultWrittenBesideIt) {
  struct Row {
    std::vector<std::string> arguments;
    std::string trigger;  // the log line at whose writing the file changes
    bool cut;             // cut to 0 bytes, else another database renamed over it
    int soundings;        // in the result
    int smoothLayers;     // of the result's smooth models; 0 when none were made
    std::set<std::string> left;  // the work folder's files besides EXAMPLES.OVP, .new.OVP and .LOG
  };
  const std::vector<Row> rows = {
      {{"EXAMPLES.OVP", "SMOOTH,5,10,100,1000", "EXIT"}, "SMOOTH 7 soundings:", false, 7, 5, {}},
      {{"EXAMPLES.OVP", "SMOOTH,5,10,100,1000", "EXIT"}, "SMOOTH 7 soundings:", true, 7, 5, {"OTHER.OVP"}},
      {{"EXAMPLES.OVP", "EXPORTSMOOTH", "EXIT"}, "EXPORTSMOOTH:", false, 7, 0, {}},
      {{"EXAMPLES.OVP", "BATCH", "EXIT"}, "BATCH:", true, 7, 0, {"OTHER.OVP"}},
      {{"EXAMPLES.USF", "BATCH", "EXIT"}, "BATCH:", false, 2, 0, {"EXAMPLES.USF", "EXAMPLES.OVP.bak"}},
  };
  const std::filesystem::path here = std::filesystem::current_path();
  const std::filesystem::path usf = std::filesystem::absolute("fixtures/usf/hand_made.USF");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments.at(1) + (row.cut ? ", cut" : ", renamed over"));
    for (const auto& entry : std::filesystem::directory_iterator(work())) std::filesystem::remove(entry.path());
    std::filesystem::copy_file(testing_support::exampleDatabaseFile(), work() / "EXAMPLES.OVP");
    if (row.arguments.at(0) == "EXAMPLES.USF") std::filesystem::copy_file(usf, work() / "EXAMPLES.USF");
    std::filesystem::current_path(work());
    testing_support::writeFixtureDatabase("OTHER", 0, 0);
    std::filesystem::current_path(here);
    const std::string other = row.cut ? std::string() : fileContent(work() / "OTHER.OVP");

    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      enterChildEnvironment(nullptr, nullptr);
      ChangedAtLogLine::trigger() = row.trigger;
      ChangedAtLogLine::database() = (work() / "EXAMPLES.OVP").string();
      ChangedAtLogLine::replacement() = row.cut ? std::string() : (work() / "OTHER.OVP").string();
      platform::fileSystemCalls() = ChangedAtLogLine::calls();
      std::vector<std::string> words = {(work() / "orva").string()};
      words.insert(words.end(), row.arguments.begin(), row.arguments.end());
      testing_support::exitChildProcess(runProgram(words));
    }
    const Ending ending = waitForChild(child);
    EXPECT_EQ(ending.status, kExitDatabaseNotWritten) << errors();
    const std::vector<std::string> lines = logLines(fileContent(work() / "EXAMPLES.LOG"));
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines, ::testing::Contains("Database written: EXAMPLES.new.OVP, beside EXAMPLES.OVP, which another "
                                           "program changed during the run (" +
                                           std::string(row.cut ? "it was cut to 0 bytes" : "another file took its place") +
                                           ") and which was left as it is"));
    EXPECT_THAT(lines.back(), ::testing::EndsWith(" s, status 6"));
    EXPECT_TRUE(fileContent(work() / "EXAMPLES.OVP") == other) << "left as the other program left it";
    SoundingDatabase result;
    ASSERT_TRUE(readBack(work() / "EXAMPLES.new.OVP", result));
    ASSERT_EQ(result.NumSoundings, row.soundings);
    for (int k = 1; k <= result.NumSoundings && row.smoothLayers > 0; ++k) {
      EXPECT_EQ(result.Twins(k).NumLayers, row.smoothLayers) << k;
    }
    std::set<std::string> left = row.left;
    left.insert({"EXAMPLES.OVP", "EXAMPLES.new.OVP", "EXAMPLES.LOG"});
    EXPECT_EQ(workFolderNames(), left);
  }
}

// `orva EXAMPLES.OVP SMOOTH,5,10,100,1000 EXIT` while another program (a shell, started when the
// run log gets SMOOTH's line) does to EXAMPLES.OVP what backup, sync and editing programs do. When
// it only touched the file, wrote the same bytes into it again, or put the same bytes back under a
// new inode (rsync without --inplace, a restore from a copy), the run saves over it as its own file
// and ends with status 0. When it wrote other bytes in place, keeping the size (the time of the
// last write set back, or two bytes 128 apart raised by one), or put a folder or a named pipe in
// its place, the run leaves it as it is, writes its result beside it as EXAMPLES.new.OVP, names
// that file in its log and in its line on standard error, and ends with status 6.
TEST_F(ProgramExitTest, AnUnattendedRunSavesOverItsFileOnlyWhileItHoldsTheBytesTheRunRead) {
  struct Row {
    const char* name;
    std::string command;  // run in the work folder
    const char* how;      // what became of the file, in the log; nullptr: saved over it
    std::function<void(std::string&)> edit = {};  // what the other program left (a regular file)
    bool writeTimeSetBack = false;                 // the time of its last write as it was
  };
  const std::vector<Row> rows = {
      {"touched", "touch EXAMPLES.OVP", nullptr},
      {"the same bytes written again", "cat EXAMPLES.OVP > copy.tmp && cat copy.tmp > EXAMPLES.OVP && rm copy.tmp",
       nullptr},
      {"the same bytes under a new inode", "cp -p EXAMPLES.OVP copy.tmp && mv copy.tmp EXAMPLES.OVP", nullptr},
      {"other bytes of its size written in place, the time of its last write set back",
       "touch -r EXAMPLES.OVP time.tmp && printf XXXX | dd of=EXAMPLES.OVP bs=1 seek=8 conv=notrunc status=none && "
       "touch -r time.tmp EXAMPLES.OVP && rm time.tmp",
       "it was written to", [](std::string& bytes) { bytes.replace(8, 4, "XXXX"); }, true},
      {"two bytes 128 apart raised by one in place", testing_support::raiseTwoExampleBytesInPlace("EXAMPLES.OVP"),
       "it was written to", testing_support::raiseTwoExampleBytes},
      {"a folder in its place", "rm EXAMPLES.OVP && mkdir EXAMPLES.OVP", "a folder took its place"},
      {"a named pipe in its place", "rm EXAMPLES.OVP && mkfifo EXAMPLES.OVP", "a named pipe took its place"},
  };
  const std::string examples = fileContent(testing_support::exampleDatabaseFile());
  ASSERT_EQ(examples.at(testing_support::kExampleRaisedByte), 0);
  ASSERT_EQ(examples.at(testing_support::kExampleRaisedByte + testing_support::kExampleRaisedDistance), 0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const auto& entry : std::filesystem::directory_iterator(work())) std::filesystem::remove(entry.path());
    testing_support::writeWholeFile(work() / "EXAMPLES.OVP", examples);
    const auto written = std::filesystem::last_write_time(work() / "EXAMPLES.OVP");

    const Ending ending = runSmoothWhileAShellRuns(row.command);
    const std::vector<std::string> lines = logLines(fileContent(work() / "EXAMPLES.LOG"));
    ASSERT_FALSE(lines.empty()) << errors();
    const std::filesystem::path result = work() / (row.how == nullptr ? "EXAMPLES.OVP" : "EXAMPLES.new.OVP");
    SoundingDatabase database;
    ASSERT_TRUE(readBack(result, database));
    ASSERT_EQ(database.NumSoundings, 7);
    for (int k = 1; k <= database.NumSoundings; ++k) EXPECT_EQ(database.Twins(k).NumLayers, 5) << k;
    if (row.how == nullptr) {
      EXPECT_EQ(ending.status, 0) << errors();
      EXPECT_THAT(lines, ::testing::Contains("Database written: EXAMPLES.OVP"));
      EXPECT_EQ(workFolderNames(), (std::set<std::string>{"EXAMPLES.OVP", "EXAMPLES.LOG"}));
      continue;
    }
    EXPECT_EQ(ending.status, kExitDatabaseNotWritten) << errors();
    const std::string fate = "Database written: EXAMPLES.new.OVP, beside EXAMPLES.OVP, which another program "
                             "changed during the run (" + std::string(row.how) + ") and which was left as it is";
    EXPECT_THAT(lines, ::testing::Contains(fate));
    EXPECT_THAT(errors(), ::testing::HasSubstr(fate + "; ")) << "the line on standard error names it too";
    EXPECT_THAT(errors(), ::testing::HasSubstr("status 6; log EXAMPLES.LOG"));
    EXPECT_EQ(workFolderNames(), (std::set<std::string>{"EXAMPLES.OVP", "EXAMPLES.new.OVP", "EXAMPLES.LOG"}));
    if (row.edit) {
      std::string edited = examples;
      row.edit(edited);
      EXPECT_TRUE(fileContent(work() / "EXAMPLES.OVP") == edited) << "left as the other program left it";
    }
    if (row.writeTimeSetBack) {
      EXPECT_EQ(std::filesystem::last_write_time(work() / "EXAMPLES.OVP"), written) << "its time of the last write set back";
    }
  }
}

// `orva EXAMPLES.OVP SMOOTH,5,10,100,1000 EXIT` while another program replaces EXAMPLES.OVP by a
// symbolic link into a folder that does not exist (a drive no longer mounted): the database's name
// cannot take the run's result, which goes beside it, as EXAMPLES.new.OVP, named in the log and on
// standard error (status 6). With every name beside it taken too, the run says it kept its result
// nowhere, names each place tried, and ends with status 8; no new file is left anywhere.
TEST_F(ProgramExitTest, AnUnattendedRunWhoseDatabaseNameLeadsNowhereKeepsItsResultBesideIt) {
  const std::filesystem::path gone = folder.path() / "unmounted" / "EXAMPLES.OVP";
  const std::string refused = "it is a link to " + gone.string() + ": No such file or directory";
  struct Row {
    const char* name;
    bool everyNameTaken;  // EXAMPLES.new.OVP to EXAMPLES.new999.OVP are there already
    int status;
    std::string fate;     // the log's line of the database
  };
  const Row rows[] = {
      {"a name beside it free", false, kExitDatabaseNotWritten,
       "Database written: EXAMPLES.new.OVP, beside EXAMPLES.OVP, which could not take it (" + refused + ")"},
      {"every name beside it taken", true, kExitDatabaseWrittenNowhere,
       "The database was written nowhere. Tried: EXAMPLES.OVP (" + refused +
           "); EXAMPLES.new.OVP to EXAMPLES.new999.OVP (all taken)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const auto& entry : std::filesystem::directory_iterator(work())) std::filesystem::remove(entry.path());
    std::filesystem::copy_file(testing_support::exampleDatabaseFile(), work() / "EXAMPLES.OVP");
    std::set<std::string> left = {"EXAMPLES.OVP", "EXAMPLES.LOG"};
    for (int n = 1; n <= 999 && row.everyNameTaken; ++n) {
      const std::string taken = "EXAMPLES.new" + (n == 1 ? std::string() : std::to_string(n)) + ".OVP";
      testing_support::writeWholeFile(work() / taken, "taken");
      left.insert(taken);
    }
    const Ending ending = runSmoothWhileAShellRuns("rm EXAMPLES.OVP && ln -s " + gone.string() + " EXAMPLES.OVP");
    EXPECT_EQ(ending.status, row.status) << errors();
    const std::vector<std::string> lines = logLines(fileContent(work() / "EXAMPLES.LOG"));
    EXPECT_THAT(lines, ::testing::Contains(row.fate));
    EXPECT_THAT(errors(), ::testing::HasSubstr(row.fate + "; ")) << "the line on standard error names it too";
    EXPECT_TRUE(std::filesystem::is_symlink(work() / "EXAMPLES.OVP")) << "the link left as it is";
    EXPECT_FALSE(std::filesystem::exists(gone.parent_path())) << "nothing made where it leads";
    if (!row.everyNameTaken) {
      left.insert("EXAMPLES.new.OVP");
      SoundingDatabase result;
      ASSERT_TRUE(readBack(work() / "EXAMPLES.new.OVP", result));
      ASSERT_EQ(result.NumSoundings, 7);
      for (int k = 1; k <= result.NumSoundings; ++k) EXPECT_EQ(result.Twins(k).NumLayers, 5) << k;
    }
    EXPECT_EQ(workFolderNames(), left);
  }
}

// `orva EXAMPLES.OVP SMOOTH,5,10,100,1000 EXIT`, EXAMPLES.OVP a file or a symbolic link the user
// made to data/REAL.OVP, while another program (a shell, started when the run log gets SMOOTH's
// line) puts links and copies of the same bytes in its place. A name that has become a link to
// another file is not the database's own file, whatever that file holds: the run leaves the link
// and the files as they are (BK.OVP, the copy a user keeps, keeps its bytes), writes its result
// beside it as EXAMPLES.new.OVP and ends with status 6. A hard link to a copy in its place, the
// link the user made, and the file that link leads to given the same bytes under a new inode are
// the database's own: the run saves into them, through the user's link, and ends with status 0.
TEST_F(ProgramExitTest, AnUnattendedRunSavesThroughTheLinkItOpenedButNotThroughANameThatBecameALink) {
  struct Row {
    const char* name;
    bool openedThroughLink;  // EXAMPLES.OVP a link to data/REAL.OVP when the run starts
    std::string command;     // run in the work folder
    const char* how;         // what became of EXAMPLES.OVP, in the log; nullptr: saved into its own file
    const char* result;      // the file that holds the run's result
    std::vector<const char*> keptBytes;  // files that keep the example database's bytes
    const char* linkAtEnd;   // where EXAMPLES.OVP leads at the end; nullptr: it is no link
  };
  const Row rows[] = {
      {"a link to a copy of its bytes in its place", false, "cp -p EXAMPLES.OVP BK.OVP && ln -sf BK.OVP EXAMPLES.OVP",
       "it became a link to BK.OVP", "EXAMPLES.new.OVP", {"BK.OVP"}, "BK.OVP"},
      {"a hard link to a copy of its bytes in its place", false, "cp -p EXAMPLES.OVP BK.OVP && ln -f BK.OVP EXAMPLES.OVP",
       nullptr, "EXAMPLES.OVP", {"BK.OVP"}, nullptr},
      {"opened through the user's link", true, "true", nullptr, "data/REAL.OVP", {}, "data/REAL.OVP"},
      {"the user's link turned to a copy of its bytes", true,
       "cp -p data/REAL.OVP BK.OVP && ln -sfn BK.OVP EXAMPLES.OVP", "it became a link to BK.OVP", "EXAMPLES.new.OVP",
       {"BK.OVP", "data/REAL.OVP"}, "BK.OVP"},
      {"the file the user's link leads to given its bytes under a new inode", true,
       "cp -p data/REAL.OVP data/copy.tmp && mv data/copy.tmp data/REAL.OVP", nullptr, "data/REAL.OVP", {},
       "data/REAL.OVP"},
  };
  const std::string examples = fileContent(testing_support::exampleDatabaseFile());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(work());
    std::filesystem::create_directories(work() / "data");
    if (row.openedThroughLink) {
      testing_support::writeWholeFile(work() / "data/REAL.OVP", examples);
      std::filesystem::create_symlink("data/REAL.OVP", work() / "EXAMPLES.OVP");
    } else {
      testing_support::writeWholeFile(work() / "EXAMPLES.OVP", examples);
    }
    const Ending ending = runSmoothWhileAShellRuns(row.command);
    EXPECT_EQ(ending.status, row.how == nullptr ? 0 : kExitDatabaseNotWritten) << errors();
    for (const char* kept : row.keptBytes) EXPECT_TRUE(fileContent(work() / kept) == examples) << kept << " as it was";
    EXPECT_EQ(std::filesystem::is_symlink(work() / "EXAMPLES.OVP"), row.linkAtEnd != nullptr);
    if (row.linkAtEnd != nullptr) {
      EXPECT_EQ(std::filesystem::read_symlink(work() / "EXAMPLES.OVP"), row.linkAtEnd);
    }
    const std::vector<std::string> lines = logLines(fileContent(work() / "EXAMPLES.LOG"));
    EXPECT_THAT(lines, ::testing::Contains(row.how == nullptr
                                               ? std::string("Database written: EXAMPLES.OVP")
                                               : "Database written: EXAMPLES.new.OVP, beside EXAMPLES.OVP, which "
                                                 "another program changed during the run (" +
                                                     std::string(row.how) + ") and which was left as it is"));
    EXPECT_EQ(std::filesystem::exists(work() / "EXAMPLES.new.OVP"), row.how != nullptr);
    SoundingDatabase database;
    ASSERT_TRUE(readBack(work() / row.result, database));
    ASSERT_EQ(database.NumSoundings, 7);
    for (int k = 1; k <= database.NumSoundings; ++k) EXPECT_EQ(database.Twins(k).NumLayers, 5) << k;
  }
}

// `orva EXAMPLES.OVP EXIT` in a folder that holds the work files killed saves of EXAMPLES.OVP left
// (its own, its backups', the name beside it), their writer gone, among a user's files that only
// look like them (".photos.orva-<pid>-summer", ".thesis.tex.orva-<pid>-backup", work files of
// another name, a second name of a user's file). The run's open removes the leftovers and keeps
// the user's files; given the leftovers again once the run has begun (at its log's first line),
// its save at the end does the same.
TEST_F(ProgramExitTest, AnUnattendedRunRemovesOnlyTheWorkFilesKilledSavesOfItsDatabaseLeft) {
  const std::vector<testing_support::LeftFile> left =
      testing_support::leftWorkFilesAndLookAlikes("EXAMPLES", ".OVP", testing_support::endedProcess());
  testing_support::placeLeftFiles(work(), left);
  const std::filesystem::path afterOpen = folder.path() / "after the open.txt";
  const Ending ending = runWhileAnotherProgramActs({"EXAMPLES.OVP", "EXIT"}, "Database EXAMPLES:", [&] {
    ChangedAtLogLine::action() = [&] {
      testing_support::writeWholeFile(afterOpen, "fault:" + testing_support::leftFilesFault(work(), left));
      testing_support::placeLeftFiles(work(), left);
    };
  });
  EXPECT_EQ(ending.status, 0) << errors();
  EXPECT_EQ(fileContent(afterOpen), "fault:") << "after the open";
  EXPECT_EQ(testing_support::leftFilesFault(work(), left), "") << "after the save";
  EXPECT_THAT(logLines(fileContent(work() / "EXAMPLES.LOG")), ::testing::Contains("Database written: EXAMPLES.OVP"));
}

TEST_F(ProgramExitTest, AnUnattendedRunWritesIntoTheDatabaseFileItLoadedAndEndsWithTwoWithoutARunLog) {
  std::filesystem::create_directories(work() / "data");
  std::filesystem::copy_file(work() / "EXAMPLES.OVP", work() / "data" / "A.OVP.BAK");
  const Ending spelled = runProgramFile({"data/A.OVP.BAK", "EXIT"}, nullptr, nullptr);
  EXPECT_EQ(spelled.status, 0) << errors();
  EXPECT_THAT(fileContent(work() / "data" / "A.OVP.LOG"), ::testing::HasSubstr("Database written: A.OVP.BAK"))
      << "the log named after the database file's whole stem";
  SoundingDatabase database;
  ASSERT_TRUE(readBack(work() / "data" / "A.OVP.BAK", database)) << "written into the file it was loaded from";
  EXPECT_EQ(database.NumSoundings, 7);
  EXPECT_FALSE(std::filesystem::exists(work() / "data" / "A.OVP")) << "no file of the database's name";

  std::filesystem::create_directory(work() / "EXAMPLES.LOG");  // no log can be made where a folder is
  const std::string before = fileContent(work() / "EXAMPLES.OVP");
  const Ending ending = runProgramFile({"EXAMPLES.OVP", "EXIT"}, nullptr, nullptr);
  EXPECT_EQ(ending.status, 2) << errors();
  EXPECT_EQ(fileContent(work() / "EXAMPLES.OVP"), before);
}

// The lake survey in small: a line of TEM soundings exported as a USF file by the program,
// whose blanked early gates read back as voltages of 0. The unattended run's log holds the command
// line, each sounding's notice (titled as a notice, not as an error), the step with its counts and
// each sounding's fit, and the elapsed time; standard error holds one line that sums the run up. The
// blanked gates are masked, so their error bars of 0 leave Use Error Bars on for every sounding.
TEST_F(ProgramExitTest, AUsfLineBecomesADatabaseBesideItAndTheRunLogHoldsEveryMessageStepAndFit) {
  constexpr int kLine = 12;
  SoundingDatabase examples;
  SoundingDatabase line;
  ASSERT_TRUE(readBack(work() / "EXAMPLES.OVP", examples));
  ASSERT_TRUE(testing_support::makeTemLine(line, examples, kLine, "LINE12"));
  std::filesystem::create_directories(work() / "data");
  const std::filesystem::path usf = work() / "data" / "LINE12.USF";
  testing_support::writeUsfFile(line, usf);
  ASSERT_TRUE(std::filesystem::exists(usf));

  const std::vector<std::string> arguments = {usf.string(), "SMOOTH,20,3,120,25", "EXIT"};
  const Ending ending = runProgramFile(arguments, nullptr, nullptr);
  EXPECT_EQ(ending.status, 0) << errors();
  const std::string log = fileContent(work() / "data" / "LINE12.LOG");
  std::vector<std::string> wanted = {
      "Database LINE12: 12 soundings",
      "SMOOTH: 20 layers, depths 3.00 to 120.00 m, starting value 25.00; Estimate models automatically off, "
      "Occam's Inversion off, Use Error Bars on for 12 of 12 soundings;",
      "SMOOTH 12 soundings: 12 done, 0 failed, 0 skipped in ",
      "Database written: LINE12.OVP"};
  for (int k = 1; k <= kLine; ++k) wanted.push_back("  " + std::to_string(k) + " MET-" + std::to_string(k) + ": fit ");
  expectRunLog(log, arguments, 0, wanted);
  const std::vector<std::string> lines = logLines(log);
  const auto notices = std::count_if(lines.begin(), lines.end(), [](const std::string& text) {
    return text.starts_with("[USF File Notice] Note at line ") && text.find("Voltage of 0 at ") != std::string::npos;
  });
  EXPECT_EQ(notices, kLine) << log;
  EXPECT_EQ(log.find("USF File Error"), std::string::npos) << log;

  // Standard error: no box, and one summary line of the program's own.
  int own = 0;
  for (std::size_t at = 0; at < errors().size(); at = errors().find('\n', at) + 1) {
    if (errors().compare(at, 6, "orva: ") == 0 || errors().compare(at, 1, "[") == 0) ++own;
    if (errors().find('\n', at) == std::string::npos) break;
  }
  EXPECT_EQ(own, 1) << errors();
  EXPECT_NE(errors().find("orva: LINE12: SMOOTH 12 soundings: 12 done, 0 failed, 0 skipped; 12 messages; status 0; log LINE12.LOG"),
            std::string::npos)
      << errors();

  SoundingDatabase database;
  ASSERT_TRUE(readBack(work() / "data" / "LINE12.OVP", database));
  EXPECT_EQ(database.DatabaseName.trimmed(), "LINE12");
  ASSERT_EQ(database.NumSoundings, kLine);
  for (int k = 1; k <= database.NumSoundings; ++k) {
    EXPECT_EQ(database.SoundingNames(k), line.SoundingNames(k));
    EXPECT_EQ(database.Twins(k).NumLayers, 20);
  }
}

// The examples' field soundings: SMOOTH gives each twin a smooth model of 4 layers that fits its data
// better than the uniform start of 1000 ohm-m it was made from.
TEST_F(ProgramExitTest, SmoothGivesEveryExampleSoundingAFourLayerSmoothModelThatFitsBetterThanItsStart) {
  const Ending ending = runProgramFile({"EXAMPLES.OVP", "SMOOTH,4,10,100,1000"}, nullptr, nullptr);
  ASSERT_EQ(ending.status, 0) << errors() << fileContent(work() / "EXAMPLES.LOG");
  expectRunLog(fileContent(work() / "EXAMPLES.LOG"), {"EXAMPLES.OVP", "SMOOTH,4,10,100,1000"}, 0,
               {"SMOOTH 7 soundings: 7 done, 0 failed, 0 skipped in "});
  SoundingDatabase database;
  ASSERT_TRUE(readBack(work() / "EXAMPLES.OVP", database));
  ASSERT_EQ(database.NumSoundings, 7);
  EXPECT_EQ(database.SmoothCount, 4);
  EXPECT_EQ(database.SmoothSetting3, 1000.0f);
  for (int k = 1; k <= database.NumSoundings; ++k) {
    SCOPED_TRACE(database.SoundingNames(k).str());
    SmoothTwin fitted = database.Twins(k);
    ASSERT_EQ(fitted.NumLayers, 4);
    SmoothTwin start = fitted;
    for (int p = 1; p <= start.NumLayers * start.PropsPerLayer && p <= start.NumLayers; ++p) start.PAR(p) = 1000.0f;
    CalcForward(fitted, testing_support::CollectingContext());
    CalcForward(start, testing_support::CollectingContext());
    EXPECT_LT(fitted.Misfit, start.Misfit);
  }
}

TEST_F(ProgramExitTest, AWindowSystemThatCannotBeReachedEndsTheStartWithStatusOneAndItsReason) {
  // A display named but not there, and no platform chosen: Qt's X11 platform cannot start.
  const Ending ending = runProgramFile({"EXAMPLES.OVP"}, nullptr, ":97");
  EXPECT_EQ(ending.signal, 0);
  EXPECT_EQ(ending.status, 1);
  EXPECT_NE(errors().find("orva: the window system cannot be started"), std::string::npos) << errors();
  EXPECT_EQ(workFolderNames(), std::set<std::string>{"EXAMPLES.OVP"});
}

TEST_F(ProgramExitTest, FileExitEndsWithStatusZeroAndWritesTheSettings) {
  const Ending ending = runProgramInChild([] { post(EvMenu, kRootWindow, kExitCommandId); });
  EXPECT_EQ(ending.signal, 0);
  EXPECT_EQ(ending.status, 0);
  EXPECT_NE(settingsText().find("[Windows]"), std::string::npos);
  EXPECT_EQ(workFolderNames(), std::set<std::string>{"EXAMPLES.OVP"});
}

// A settings file that is a named pipe (whose open waited for a writer for ever) or a link to
// /dev/zero (a line that never ends) hung every start; one that is there but does not open (a link
// that leads nowhere, one of a circle of links, a file the user may not read) was passed over in
// silence, and the exit wrote a new file over it or where the link led, so the user's settings were
// lost. Each is refused, as every reader refuses such a name: the program starts with its built-in
// settings and says so, with why (a box in a session, a line of an unattended run's log, which
// leaves the run's status alone), and nothing is written over the name at the exit. The file of
// mode 000 is read by programs that gave up root's power to read every file (as CI runs as root).
TEST_F(ProgramExitTest, ASettingsFileThatIsNoFileOrCannotBeReadIsRefusedAndTheProgramStartsOnItsOwnSettings) {
  // Each program's settings file is named after its file: the session runs in this test's program.
  const std::filesystem::path settingsFolder = home() / ".config/Tavrolen";
  const std::filesystem::path inSession =
      settingsFolder / settingsFileName(std::filesystem::read_symlink("/proc/self/exe").string());
  const std::filesystem::path inRun = settingsFolder / settingsFileName(ORVA_PROGRAM_FILE);
  std::filesystem::create_directories(settingsFolder);
  // Where the links that lead nowhere lead: a folder that is there (a drive's mount point, say).
  const std::filesystem::path nowhere = home() / "unmounted";
  std::filesystem::create_directories(nowhere);
  const std::filesystem::path boxes = folder.path() / "boxes.txt";
  const std::string userSettings = "[Windows]\r\nWindow X=  466\r\n";
  struct Kind {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    std::function<std::string(const std::filesystem::path&)> why;  // the refusal's second line
    std::function<bool(const std::filesystem::path&)> stillThere;
    bool boundByPermissions = false;
  };
  const auto linkLeadsTo = [](const std::filesystem::path& file, const std::filesystem::path& to) {
    return std::filesystem::is_symlink(file) && std::filesystem::read_symlink(file) == to;
  };
  const auto noFile = [](const char* what) {
    return [what](const std::filesystem::path&) { return "IT IS " + std::string(what) + ", NOT A FILE"; };
  };
  const Kind kinds[] = {
      {"A NAMED PIPE", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
       noFile("A NAMED PIPE"), [](const std::filesystem::path& file) { return std::filesystem::is_fifo(file); }},
      {"A DEVICE", [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); },
       noFile("A DEVICE"), [&](const std::filesystem::path& file) { return linkLeadsTo(file, "/dev/zero"); }},
      {"a link that leads nowhere",
       [&](const std::filesystem::path& file) { std::filesystem::create_symlink(nowhere / file.filename(), file); },
       [&](const std::filesystem::path& file) {
         return "It is a link to " + (nowhere / file.filename()).string() + ": No such file or directory";
       },
       [&](const std::filesystem::path& file) {
         return linkLeadsTo(file, nowhere / file.filename()) && std::filesystem::is_empty(nowhere);
       }},
      {"a link of a circle of links",
       [](const std::filesystem::path& file) { std::filesystem::create_symlink(file.filename(), file); },
       [](const std::filesystem::path& file) {
         return "It is a link to " + file.filename().string() + ": Too many levels of symbolic links";
       },
       [&](const std::filesystem::path& file) { return linkLeadsTo(file, file.filename()); }},
      {"a file the user may not read",
       [&](const std::filesystem::path& file) {
         testing_support::writeWholeFile(file, userSettings);
         std::filesystem::permissions(file, std::filesystem::perms::none);
       },
       [](const std::filesystem::path&) { return std::string("Permission denied"); },
       [&](const std::filesystem::path& file) {
         return std::filesystem::status(file).permissions() == std::filesystem::perms::none &&
                std::filesystem::file_size(file) == userSettings.size();
       },
       true},
  };
  const auto refusal = [](const std::filesystem::path& file, const std::string& why, std::string_view lineEnd) {
    return "CANNOT OPEN FILE: " + file.string() + std::string(lineEnd) + why + std::string(lineEnd) +
           "The program starts with its built-in settings; they are not saved when it ends.";
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.what);
    kind.make(inSession);
    kind.make(inRun);
    // A session: the box answered, then File > Exit.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      if (kind.boundByPermissions && !testing_support::dropFileAccessOverride()) {
        testing_support::exitChildProcess(testing_support::kFileAccessOverrideKept);
      }
      enterChildEnvironment("offscreen", nullptr);
      MessageBoxScript shown;
      DialogScript dialogs;
      dialogs.next().press(kExitNo);
      actWhenStarted([] { post(EvMenu, kRootWindow, kExitCommandId); });
      const int status = runProgram({(work() / "orva").string(), "EXAMPLES.OVP"});
      std::ofstream told(boxes, std::ios::binary);
      for (const MessageBoxRequest& box : shown.shown()) told << box.text << "\n";
      told.close();
      testing_support::exitChildProcess(status);
    }
    const Ending session = waitForChild(child);
    if (session.status == testing_support::kFileAccessOverrideKept) {
      GTEST_SKIP() << "this root cannot give up its power to read every file";
    }
    EXPECT_FALSE(session.timedOut) << "the start waited on the settings file";
    EXPECT_EQ(session.status, 0);
    EXPECT_EQ(fileContent(boxes), refusal(inSession, kind.why(inSession), "\r\n") + "\n");
    EXPECT_TRUE(kind.stillThere(inSession)) << "nothing written over it";

    // An unattended run of the program's own file.
    const Ending unattended = testing_support::runProgramFile(
        {"EXAMPLES.OVP", "EXIT"},
        {work(), home(), folder.path() / "errors.txt", nullptr, nullptr, kLongestRun, kind.boundByPermissions});
    EXPECT_FALSE(unattended.timedOut);
    EXPECT_EQ(unattended.status, 0) << errors();
    EXPECT_THAT(logLines(fileContent(work() / "EXAMPLES.LOG")),
                ::testing::Contains("[Tavrolen Library Message] " + refusal(inRun, kind.why(inRun), " ")));
    EXPECT_TRUE(kind.stillThere(inRun));
    std::filesystem::remove(inSession);
    std::filesystem::remove(inRun);
  }
  EXPECT_TRUE(std::filesystem::is_empty(settingsFolder)) << "no settings or work file written";
}

TEST_F(ProgramExitTest, TheCloseBoxWithTheSoundingWindowOpenEndsWithStatusZero) {
  const Ending ending = runProgramInChild([] {
    post(EvKey, stateCommon().ProfileWindow, kHomeKey);
    post(EvClose, kRootWindow, -1);
  });
  EXPECT_EQ(ending.signal, 0);
  EXPECT_EQ(ending.status, 0);
  EXPECT_NE(settingsText().find("Sounding H="), std::string::npos);
  EXPECT_EQ(workFolderNames(), std::set<std::string>{"EXAMPLES.OVP"});
}

// The root and sounding windows' geometry words of the settings file (lines end in CR LF), as
// "key=value" texts in their order; a missing word as its key and "?".
std::vector<std::string> geometryWords(const std::string& settings) {
  std::vector<std::string> words;
  for (const std::string_view window : {"Window", "Sounding"}) {
    for (const std::string_view word : {" X=", " Y=", " W=", " H=", " State="}) {
      const std::string key = std::string(window) + std::string(word);
      const std::size_t at = settings.find("\r\n" + key);
      const std::size_t end = at == std::string::npos ? at : settings.find('\r', at + 2);
      words.push_back(at == std::string::npos ? key + "?" : settings.substr(at + 2, end - at - 2));
    }
  }
  return words;
}

std::vector<std::string> ProgramExitTest::geometryOfTenSessions(const char* display) {
  std::vector<std::string> first;
  for (int session = 1; session <= 10; ++session) {
    const Ending ending = runProgramInChild(
        [] {
          post(EvKey, stateCommon().ProfileWindow, kHomeKey);
          post(EvClose, kRootWindow, -1);
        },
        display);
    EXPECT_EQ(ending.status, 0) << "session " << session << errors();
    const std::vector<std::string> words = geometryWords(settingsText());
    if (session == 1) first = words;
    EXPECT_EQ(words, first) << "session " << session;
    if (ending.status != 0 || words != first) return {};
  }
  return first;
}

TEST_F(ProgramExitTest, TenSessionsWithTheSoundingWindowOpenLeaveEveryWindowWhereAndAsLargeAsItWas) {
  const std::vector<std::string> first = geometryOfTenSessions(nullptr);
  ASSERT_FALSE(first.empty());
  // The first session kept the size the windows opened with: the defaults for an 800 x 800 screen.
  EXPECT_EQ(first[2], "Window W=  360");
  EXPECT_EQ(first[3], "Window H=  400");
  EXPECT_EQ(first[7], "Sounding W=  360");
  EXPECT_EQ(first[8], "Sounding H=  400");
}

// The same under a window manager, whose frames put each window's client area below and right of
// where the frame stands.
TEST_F(ProgramExitTest, TenSessionsInFramedWindowsLeaveEveryWindowWhereAndAsLargeAsItWas) {
  if (!testing_support::xServerToolsInstalled() || !testing_support::windowManagerInstalled()) {
    GTEST_SKIP() << "Xvfb or openbox is not installed (tools/setup installs them)";
  }
  const testing_support::XServer server({}, true);
  ASSERT_TRUE(server.started()) << "Xvfb or its window manager did not start";
  const std::vector<std::string> first = geometryOfTenSessions(server.display().c_str());
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[2], "Window W=  461") << "the default, 0.45 of a 1024-pixel screen";
}

}  // namespace
}  // namespace orva
