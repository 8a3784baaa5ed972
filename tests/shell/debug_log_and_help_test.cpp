// The debug log of a session, and Help.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/settings_common.h"
#include "data/state_common.h"
#include "platform/qt/gui_application.h"
#include "shell/shell.h"
#include "tests/shell/database_fixture_file.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/help.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/os_services.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/events.h"
#include "util/debug_log.h"

namespace orva {
namespace {

using testing_support::ScriptedSession;

std::vector<std::string> logLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// One session with the Debug setting as given: start-up, File > Save from the root window, and the
// root window's close box. debugLog: the content of ORVA.dbg before it.
std::vector<std::string> sessionLog(bool debug, const std::string& debugLog) {
  ScriptedSession session;
  StateCommon state;
  state.LogSession = debug;
  session.writeSettings(SettingsCommon{}, state);
  std::filesystem::create_directories(session.stateFolder());
  testing_support::writeWholeFile(session.stateFolder() / "ORVA.dbg", debugLog);
  EXPECT_TRUE(session.start());
  session.command(40020, kRootWindow);
  session.closeBox(kRootWindow);
  EXPECT_TRUE(session.ended());
  EXPECT_FALSE(std::filesystem::exists(session.folder() / "ORVA.dbg")) << "nothing in the working folder";
  return logLines(session.debugLog());
}

TEST(DebugLog, WithTheDebugSettingOnASessionIsRecordedFromStartToEnd) {
  EXPECT_EQ(sessionLog(true, ""),
            (std::vector<std::string>{"Starting Session", "Menu message: 0 40020", "Ending Session"}));
}

TEST(DebugLog, WithTheDebugSettingOnTheLogIsAppendedToAndOffItIsStartedAfresh) {
  const std::string earlier = "Starting Session\r\nEnding Session\r\n";
  const std::vector<std::string> appended = sessionLog(true, earlier);
  ASSERT_EQ(appended.size(), 5u);
  EXPECT_EQ(appended[1], "Ending Session");
  EXPECT_EQ(appended[2], "Starting Session");
  EXPECT_TRUE(sessionLog(false, earlier).empty()) << "nothing of the earlier content stays";
}

TEST(DebugLog, TheStateFolderIsMadeWithItsParentsWhenMissing) {
  EXPECT_EQ(sessionLog(true, "").size(), 3u);
  ScriptedSession session;
  StateCommon state;
  state.LogSession = true;
  session.writeSettings(SettingsCommon{}, state);
  ASSERT_FALSE(std::filesystem::exists(session.folder() / "state"));
  ASSERT_TRUE(session.start());
  session.closeBox(kRootWindow);
  EXPECT_EQ(logLines(session.debugLog()), (std::vector<std::string>{"Starting Session", "Ending Session"}));
}

TEST(DebugLog, ALogThatCannotBeWrittenIsOffAndTheProgramStillStarts) {
  ScriptedSession session;
  StateCommon state;
  state.LogSession = true;
  session.writeSettings(SettingsCommon{}, state);
  std::filesystem::create_directories(session.stateFolder() / "ORVA.dbg");  // no file can be made there
  ASSERT_TRUE(session.start());
  EXPECT_FALSE(isDebugLogOpen());
  session.command(40020, kRootWindow);
  session.closeBox(kRootWindow);
  EXPECT_TRUE(session.ended());
  EXPECT_EQ(session.shell().exitStatus(), 0);
}

// A settings line whose value does not convert (as an earlier version wrote a value too wide for
// its field) loses only that line: the lines after it are in force, the debug log names it, and
// the exit writes the file whole again.
TEST(DebugLog, ASettingsLineThatDoesNotConvertIsNotedAndTheLinesAfterItAreRead) {
  ScriptedSession session;
  SettingsCommon settings;
  settings.KBEST = 3;
  session.writeSettings(settings, StateCommon{});
  std::string text = testing_support::fileContent(session.settingsFile());
  const std::size_t at = text.find("Data Column=    5");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 17, "Data Column=*****");
  testing_support::writeWholeFile(session.settingsFile(), text);
  ASSERT_TRUE(session.start());
  EXPECT_EQ(settingsCommon().KBEST, 3);
  const std::vector<std::string> log = logLines(session.debugLog());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].substr(0, 14), "Settings file ");
  const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  EXPECT_NE(log[0].find(", line " + std::to_string(line) + " passed over, its value does not convert: Data Column=*****"),
            std::string::npos)
      << log[0];
  session.closeBox(kRootWindow);
  EXPECT_TRUE(session.ended());
  EXPECT_NE(testing_support::fileContent(session.settingsFile()).find("\r\nData Column=    5\r\n"), std::string::npos);
}

// The help pages of the program under test: its path with ".htm" added.
std::filesystem::path helpPages() {
  FileNameField program;
  IOsCommandArg(0, program);
  return std::string(program.trimmed()) + ".htm";
}

// The help pages are one file beside the test program, which CTest's parallel processes of these
// tests write and remove: each test holds a lock (a file of the temporary folder) while it runs.
class HelpPagesHeld {
 public:
  HelpPagesHeld()
      : descriptor_(::open((std::filesystem::temp_directory_path() / "orva-help-pages-test.lock").c_str(),
                           O_CREAT | O_RDWR, 0600)) {
    if (descriptor_ >= 0) ::flock(descriptor_, LOCK_EX);
  }
  ~HelpPagesHeld() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  HelpPagesHeld(const HelpPagesHeld&) = delete;
  HelpPagesHeld& operator=(const HelpPagesHeld&) = delete;

 private:
  int descriptor_;
};

TEST(Help, MissingHelpPagesAreNamedInAMessage) {
  const HelpPagesHeld held;
  ScriptedSession session;
  ASSERT_TRUE(session.start());
  std::filesystem::remove(helpPages());
  session.command(40057, kRootWindow);
  EXPECT_EQ(session.boxTexts(), (std::vector<std::string>{"HELP FILE NOT FOUND:\r" + helpPages().string()}));
}

TEST(Help, WithoutTheDesktopsOpenerAMessageNamesThePageThatWasWanted) {
  const HelpPagesHeld held;
  ScriptedSession session({"LINEDB.OVP"});
  testing_support::writeFixtureDatabase("LINEDB", 0, 1);
  ASSERT_TRUE(session.start());
  testing_support::writeWholeFile(helpPages(), "<html></html>");
  std::filesystem::create_directory(session.folder() / "bin");
  {
    const testing_support::ScopedVariable path("PATH", (session.folder() / "bin").c_str());  // no xdg-open
    session.key(270, kRootWindow);
    session.command(40057, kRootWindow);
    session.command(40057, stateCommon().SoundingWindow);
  }
  std::filesystem::remove(helpPages());
  const std::string url = "file://" + helpPages().string();
  const std::string told = "The help pages cannot be opened: no program to open them was found (xdg-open, of the "
                           "package xdg-utils).\rThe page wanted: ";
  EXPECT_EQ(session.boxTexts(), (std::vector<std::string>{told + url, told + url + "#1052"}));
}

// What the program told while its loop waited for messages: the texts of its boxes until the first
// one (the root window is closed then), or of none when 20 s passed first. An opener's end that
// wakes the wait is seen in milliseconds; nothing else here wakes it that soon (30 s, measured).
struct ToldWhileWaiting {
  std::vector<std::string> texts;
  bool inTime = true;  // the wait was woken by what it waited for, before the 20 s passed
};

ToldWhileWaiting toldWhileWaiting(ScriptedSession& session) {
  ToldWhileWaiting told;
  const auto closeRoot = [] {
    EventRecord close;
    close.Window = kRootWindow;
    queueEvent(EvClose, close);
  };
  const MessageBoxHandler script = setMessageBoxHandler([&](const MessageBoxRequest& box) {
    told.texts.push_back(box.text);
    closeRoot();
    return kAnswerOk;
  });
  const auto waiting = std::make_shared<bool>(true);
  constexpr int kLongestWaitMs = 20000;
  platform::runInEventLoop(
      [waiting, &told, closeRoot] {
        if (!*waiting) return;
        told.inTime = false;
        closeRoot();
      },
      kLongestWaitMs);
  session.shell().MessageLoop();
  *waiting = false;
  setMessageBoxHandler(script);
  return told;
}

// A folder of the session holding a desktop opener "xdg-open", a shell script of the lines given.
std::filesystem::path folderWithOpener(const ScriptedSession& session, const std::string& lines) {
  const std::filesystem::path bin = session.folder() / "bin";
  std::filesystem::create_directory(bin);
  testing_support::writeWholeFile(bin / "xdg-open", "#!/bin/sh\n" + lines);
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  return bin;
}

// What is told when the opener ends with a failure.
std::vector<std::string> noBrowserTold() {
  return {"The help pages cannot be opened: the desktop's opener (xdg-open) found no browser to show them.\rThe page "
          "wanted: file://" + helpPages().string()};
}

// The opener of a desktop without a browser (as tools/setup leaves the machine): it runs, says
// "no method available" and ends with status 3.
TEST(Help, AnOpenerThatFindsNoBrowserIsToldWithThePageItWanted) {
  const HelpPagesHeld held;
  ScriptedSession session;
  ASSERT_TRUE(session.start());
  testing_support::writeWholeFile(helpPages(), "<html></html>");
  {
    const testing_support::ScopedVariable path("PATH", folderWithOpener(session, "exit 3\n").c_str());
    session.command(40057, kRootWindow);
  }
  const ToldWhileWaiting told = toldWhileWaiting(session);
  EXPECT_EQ(told.texts, noBrowserTold());
  std::filesystem::remove(helpPages());
}

// The states ("R", "S", "Z" ...) of this process's children of the given name.
std::vector<std::string> childStates(const std::string& name) {
  std::vector<std::string> states;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::istringstream children(testing_support::fileContent(task.path() / "children"));
    for (int child = 0; children >> child;) {
      // "pid (name) state ...": the name in parentheses, the state after it.
      const std::string stat = testing_support::fileContent("/proc/" + std::to_string(child) + "/stat");
      const std::size_t open = stat.find('(');
      const std::size_t close = stat.rfind(')');
      if (open == std::string::npos || close == std::string::npos || close + 2 >= stat.size()) continue;
      if (stat.substr(open + 1, close - open - 1) == name) states.push_back(stat.substr(close + 2, 1));
    }
  }
  return states;
}

// The opener of a loaded machine: it takes its time to find no browser (here: until the test lets
// it end), then ends with status 3. Help > Contents comes back at once; the program goes on; the
// failure is told when the opener ends, the wait for messages woken by it; and the opener is
// reaped, no zombie left.
TEST(Help, AnOpenerThatFailsLateIsToldWhenItEndsWhileTheProgramGoesOn) {
  const HelpPagesHeld held;
  ScriptedSession session;
  ASSERT_TRUE(session.start());
  testing_support::writeWholeFile(helpPages(), "<html></html>");
  const std::filesystem::path go = session.folder() / "go";
  const std::filesystem::path bin =
      folderWithOpener(session, "while [ ! -e '" + go.string() + "' ]; do sleep 0.02; done\nexit 3\n");
  {
    const testing_support::ScopedVariable path("PATH", (bin.string() + ":/usr/bin:/bin").c_str());
    ASSERT_TRUE(session.choose(40057, kRootWindow));  // Help > Contents from the menu bar
  }
  EXPECT_TRUE(session.boxes.shown().empty()) << "nothing told while the opener looks for a browser";
  EXPECT_EQ(childStates("xdg-open").size(), 1u);
  ASSERT_TRUE(session.choose(40024, kRootWindow)) << "the program goes on meanwhile";
  EXPECT_TRUE(stateCommon().LZOOM);

  testing_support::writeWholeFile(go, "");
  const ToldWhileWaiting told = toldWhileWaiting(session);
  EXPECT_TRUE(told.inTime) << "the opener's end woke the wait";
  EXPECT_EQ(told.texts, noBrowserTold());
  std::filesystem::remove(helpPages());
  EXPECT_TRUE(childStates("xdg-open").empty()) << "reaped";
}

TEST(Help, EachWindowOpensThePagesAtItsOwnTopicInTheBrowser) {
  const HelpPagesHeld held;
  ScriptedSession session({"LINEDB.OVP"});
  testing_support::writeFixtureDatabase("LINEDB", 0, 1);
  ASSERT_TRUE(session.start());
  testing_support::writeWholeFile(helpPages(), "<html></html>");
  std::vector<std::vector<std::string>> launched;
  const HelpLauncher previous = setHelpLauncher([&](const std::vector<std::string>& words) {
    launched.push_back(words);
    return 0;
  });
  session.key(270, kRootWindow);  // a position in the sounding window
  int other = -1;
  WindowOpenChild(other, 295, 10, 10, 200, 200);
  session.command(40057, kRootWindow);
  session.command(40057, stateCommon().SoundingWindow);
  session.command(40057, stateCommon().ProfileWindow);
  session.command(40057, other);
  setHelpLauncher(previous);
  std::filesystem::remove(helpPages());
  const std::string url = "file://" + helpPages().string();
  ASSERT_EQ(launched.size(), 3u) << "a window without a topic opens nothing";
  EXPECT_EQ(launched[0].back(), url);
  EXPECT_EQ(launched[1].back(), url + "#1052");
  EXPECT_EQ(launched[2].back(), url + "#1062");
  EXPECT_TRUE(session.boxes.shown().empty());
}

TEST(Help, AboutShowsTheAboutDialog) {
  ScriptedSession session;
  ASSERT_TRUE(session.start());
  session.dialogs.next().press(1);
  session.command(40047, kRootWindow);
  EXPECT_EQ(session.dialogsShown(), (std::vector<int>{114}));
  EXPECT_FALSE(session.ended());
}

}  // namespace
}  // namespace orva
