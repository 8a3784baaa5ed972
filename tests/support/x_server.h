#pragma once
// Real windows on an X server: a test starts Xvfb on a free display and runs its own program again
// there (the child half, which draws windows and photographs the screen with ImageMagick's import
// into the folder its variable names, then ends the process with status 0 when all went as
// expected). Tests using it are skipped where Xvfb or import is not installed (tools/setup
// installs them).

#include "platform/process.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/native_dialog.h"
#include "tests/support/child_deadline.h"
#include "tests/support/child_exit.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/event_record.h"
#include "toolkit/window/events.h"

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace orva::testing_support {

// How long the server, the child and the photograph may take, in steps of 100 ms. A child that
// photographs many dialogs in the sanitizer build on a machine busy with other tests takes more
// than a minute: it may take four, below CTest's limit of ten.
inline constexpr int kServerStartSteps = 100;
inline constexpr int kChildSteps = 2400;
// A screenshot of a 1024 x 768 screen with windows on it is far larger than this (bytes).
inline constexpr std::uintmax_t kLeastScreenshotBytes = 2000;

inline pid_t startProcess(const std::vector<std::string>& words, const std::vector<std::string>& environment) {
  const pid_t child = fork();
  if (child != 0) return child;
  for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

// Waits for a child to end; its exit status, or -1 when it did not end in time (it is killed).
inline int waitFor(pid_t child, int steps) {
  int status = 0;
  if (!waitUntilEnded(child, std::chrono::milliseconds(100) * steps, status)) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// True when Xvfb and import are installed.
inline bool xServerToolsInstalled() {
  std::string program;
  return platform::findProgram("Xvfb", program) == 0 && platform::findProgram("import", program) == 0;
}

struct ChildOnXServer {
  bool serverStarted = false;
  std::string display;
  int childStatus = -1;  // -1 also when the child did not end in time
};

// The X server's screen: 1024 by 768 pixels at a device pixel ratio of 1, as many more in each
// direction as the child's QT_SCALE_FACTOR says, so that the windows have the same room at every ratio.
inline std::string screenFor(const std::vector<std::string>& childEnvironment) {
  constexpr std::string_view kScale = "QT_SCALE_FACTOR=";
  int ratio = 1;
  for (const std::string& setting : childEnvironment) {
    if (setting.starts_with(kScale)) ratio = std::max(1, std::atoi(setting.c_str() + kScale.size()));
  }
  return std::to_string(1024 * ratio) + "x" + std::to_string(768 * ratio) + "x24";
}

// An Xvfb server on a display it finds free itself (it reports the number through a pipe, so tests
// that start servers at the same time never share one), with the screen screenFor gives, and on
// request a window manager (openbox) that frames the windows; stopped when it goes.
class XServer {
 public:
  explicit XServer(const std::vector<std::string>& childEnvironment = {}, bool windowManager = false) {
    std::string xvfb;
    platform::findProgram("Xvfb", xvfb);
    int report[2] = {-1, -1};
    if (pipe(report) != 0) return;
    server_ = startProcess({xvfb, "-displayfd", std::to_string(report[1]), "-screen", "0",
                            screenFor(childEnvironment), "-nolisten", "tcp"},
                           {});
    close(report[1]);
    std::string number;
    for (int step = 0; step < kServerStartSteps && number.find('\n') == std::string::npos; ++step) {
      pollfd ready{report[0], POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      char buffer[16];
      const ssize_t got = read(report[0], buffer, sizeof buffer);
      if (got <= 0) break;
      number.append(buffer, static_cast<std::size_t>(got));
    }
    close(report[0]);
    if (number.find('\n') == std::string::npos) return;
    display_ = ":" + number.substr(0, number.find('\n'));
    started_ = !windowManager || startWindowManager();
  }
  ~XServer() {
    for (const pid_t process : {manager_, server_}) {
      if (process <= 0) continue;
      kill(process, SIGTERM);
      waitFor(process, kServerStartSteps);
    }
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool started() const { return started_; }
  const std::string& display() const { return display_; }

 private:
  // Starts openbox and waits until it has taken the screen (its start-up command leaves a file).
  bool startWindowManager() {
    std::string openbox;
    if (platform::findProgram("openbox", openbox) != 0) return false;
    const std::filesystem::path ready = folder_.path() / "ready";
    manager_ = startProcess({openbox, "--sm-disable", "--startup", "touch " + ready.string()},
                           {"DISPLAY=" + display_, "HOME=" + folder_.path().string()});
    // Steps of 10 ms, as long in all as the server may take to start.
    for (int step = 0; step < 10 * kServerStartSteps; ++step) {
      if (std::filesystem::exists(ready)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  TemporaryFolder folder_;
  pid_t server_ = -1;
  pid_t manager_ = -1;
  std::string display_;
  bool started_ = false;
};

// True when openbox, the window manager of the tests with window frames, is installed.
inline bool windowManagerInstalled() {
  std::string program;
  return platform::findProgram("openbox", program) == 0;
}

// Starts an X server (XServer; with windowManager, openbox frames its windows), runs this program
// again there with only the test `testName`, `variable` set to the screenshots' folder and the
// settings of childEnvironment ("NAME=value", e.g. QT_SCALE_FACTOR=2 for a device pixel ratio of
// 2), waits for it and stops the server.
inline ChildOnXServer runChildOnXServer(const std::string& testName, const char* variable,
                                        const std::filesystem::path& folder,
                                        const std::vector<std::string>& childEnvironment = {},
                                        bool windowManager = false) {
  ChildOnXServer run;
  const XServer server(childEnvironment, windowManager);
  run.serverStarted = server.started();
  run.display = server.display();
  if (run.serverStarted) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> environment = {"DISPLAY=" + run.display, "QT_QPA_PLATFORM=xcb",
                                            std::string(variable) + "=" + folder.string()};
    environment.insert(environment.end(), childEnvironment.begin(), childEnvironment.end());
    const pid_t child = startProcess({self, "--gtest_filter=" + testName}, environment);
    run.childStatus = waitFor(child, kChildSteps);
  }
  return run;
}

// In the child half: waits until the X server shows every shown window (at most a second) and
// sends it each window painted as it stands.
inline void paintTheScreen() { platform::paintShownWindows(1000); }

// In the child half: handles the windows' messages that are waiting (at most 20, the exposes the
// X server sent included) and lets the X server show the windows as they are drawn now.
inline void letTheServerPaint() {
  paintTheScreen();
  for (int k = 0; k < 20; ++k) {
    int kind = 0;
    EventRecord event;
    WEventPoll(kind, event);
    if (kind == EvNone) break;
  }
  paintTheScreen();
}

// In the child half: photographs the whole screen into the file; true when that worked.
inline bool photograph(const std::filesystem::path& file) {
  std::string import;
  if (platform::findProgram("import", import) != 0) return false;
  return waitFor(startProcess({import, "-window", "root", file.string()}, {}), kChildSteps) == 0;
}

// In the child half: photographs the part of the screen the dialog covers, with a margin of pixels
// around it, into the file; true when that worked.
inline bool photographDialogArea(const platform::NativeDialog& dialog, const std::filesystem::path& file, int margin) {
  std::string import;
  if (platform::findProgram("import", import) != 0) return false;
  // The dialog's place is in Qt's logical pixels, the screen's in device pixels.
  const char* scale = std::getenv("QT_SCALE_FACTOR");
  const int ratio = scale == nullptr ? 1 : std::max(1, std::atoi(scale));
  const std::string crop = std::to_string(ratio * (dialog.frameWidth() + 2 * margin)) + "x" +
                           std::to_string(ratio * (dialog.frameHeight() + 2 * margin)) + "+" +
                           std::to_string(ratio * std::max(dialog.x() - margin, 0)) + "+" +
                           std::to_string(ratio * std::max(dialog.y() - margin, 0));
  return waitFor(startProcess({import, "-window", "root", "-crop", crop, file.string()}, {}), kChildSteps) == 0;
}

// Copies a screenshot into the folder ORVA_X11_KEEP names, if any, for a person to look at.
inline void keepScreenshot(const std::filesystem::path& screenshot) {
  const char* keep = std::getenv("ORVA_X11_KEEP");
  if (keep == nullptr || !std::filesystem::exists(screenshot)) return;
  std::filesystem::copy_file(screenshot, std::filesystem::path(keep) / screenshot.filename(),
                             std::filesystem::copy_options::overwrite_existing);
}

// Why a test on an X server is skipped on this machine.
inline constexpr const char* kNoXServerTools = "Xvfb or ImageMagick's import is not installed (tools/setup installs them)";

// In the parent half: runs the test `testName` again on an X server with `variable` naming a fresh
// folder, and expects the child to end well and to leave each named screenshot there, of more than
// `leastBytes`; keeps them where ORVA_X11_KEEP says. The child gets childEnvironment too. Skips the
// test where the X server tools are not installed.
inline void expectScreenshotsFromXServer(const std::string& testName, const char* variable,
                                         std::initializer_list<const char*> screenshots,
                                         std::uintmax_t leastBytes = kLeastScreenshotBytes,
                                         const std::vector<std::string>& childEnvironment = {}) {
  if (!xServerToolsInstalled()) GTEST_SKIP() << kNoXServerTools;
  TemporaryFolder folder;
  const ChildOnXServer run = runChildOnXServer(testName, variable, folder.path(), childEnvironment);
  ASSERT_TRUE(run.serverStarted) << "Xvfb did not start on " << run.display;
  EXPECT_EQ(run.childStatus, 0) << "the child half failed on the X server (its exit status names the step)";
  for (const char* name : screenshots) {
    const std::filesystem::path screenshot = folder.path() / name;
    ASSERT_TRUE(std::filesystem::exists(screenshot)) << name;
    EXPECT_GT(std::filesystem::file_size(screenshot), leastBytes) << name;
    keepScreenshot(screenshot);
  }
}

// The child half's entry, registered as a test environment: when `variable` is set (in the child
// the parent started), it runs `draw` with the folder it names before any test and ends the
// process with draw's status. It is no test of its own, so CTest never lists it.
class ChildHalfOnXServer : public ::testing::Environment {
 public:
  using Draw = int (*)(const std::filesystem::path& folder);
  ChildHalfOnXServer(const char* variable, Draw draw) : variable_(variable), draw_(draw) {}
  void SetUp() override {
    const char* folder = std::getenv(variable_);
    if (folder == nullptr) return;
    exitChildProcess(draw_(folder));
  }

 private:
  const char* variable_;
  Draw draw_;
};

}  // namespace orva::testing_support
