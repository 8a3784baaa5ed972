// Real windows and a real dialog on an X server: Xvfb is started, this test program runs again on
// it (its child half, below, which runs before any test when the screenshot variable is set) to
// open and draw windows, then to show a dialog with every control class, and the screen is
// photographed with ImageMagick's import each time. Skipped where Xvfb is not installed
// (tools/setup installs it).

#include "platform/process.h"
#include "tests/support/temporary_folder.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/menus.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace orva {
namespace {

using testing_support::TemporaryFolder;
using testing_support::WindowTest;

// The folder where the child half writes its screenshots; set only in the child's environment.
constexpr const char* kScreenshotVariable = "ORVA_X11_SCREENSHOTS";
constexpr const char* kScreenshots[] = {"windows.png", "dialog.png"};
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
// The X server's display numbers tried, from the first free one: numbers no desktop is likely to use.
constexpr int kFirstDisplayNumber = 87;
constexpr int kLastDisplayNumber = 120;
// How long the server and the child may take, in steps of 100 ms.
constexpr int kServerStartSteps = 100;
constexpr int kChildSteps = 600;
// A screenshot of a 1024 x 768 screen with windows on it is far larger than this (bytes).
constexpr std::uintmax_t kLeastScreenshotBytes = 2000;

pid_t startProcess(const std::vector<std::string>& words, const std::vector<std::string>& environment) {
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
int waitFor(pid_t child, int steps) {
  for (int step = 0; step < steps; ++step) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return -1;
}

class X11Windows : public WindowTest {};

TEST_F(X11Windows, RealWindowsShowOnAnXServerAndAScreenshotIsTaken) {
  std::string xvfb;
  std::string import;
  if (platform::findProgram("Xvfb", xvfb) != 0 || platform::findProgram("import", import) != 0) {
    GTEST_SKIP() << "Xvfb or ImageMagick's import is not installed (tools/setup installs them)";
  }
  TemporaryFolder folder;
  int number = kFirstDisplayNumber;
  const auto socketOf = [](int n) { return std::filesystem::path("/tmp/.X11-unix/X" + std::to_string(n)); };
  const auto lockOf = [](int n) { return std::filesystem::path("/tmp/.X" + std::to_string(n) + "-lock"); };
  while (number < kLastDisplayNumber && (std::filesystem::exists(socketOf(number)) || std::filesystem::exists(lockOf(number)))) {
    ++number;
  }
  const std::string display = ":" + std::to_string(number);
  const std::filesystem::path socket = socketOf(number);
  const pid_t server = startProcess({xvfb, display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {});
  for (int step = 0; step < kServerStartSteps && !std::filesystem::exists(socket); ++step) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!std::filesystem::exists(socket)) {
    kill(server, SIGTERM);
    waitFor(server, kServerStartSteps);
    FAIL() << "Xvfb did not start on " << display;
  }
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const pid_t child = startProcess({self, "--gtest_filter=X11Windows.RealWindowsShowOnAnXServerAndAScreenshotIsTaken"},
                                   {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb",
                                    std::string(kScreenshotVariable) + "=" + folder.path().string()});
  const int childStatus = waitFor(child, kChildSteps);
  kill(server, SIGTERM);
  waitFor(server, kServerStartSteps);
  EXPECT_EQ(childStatus, 0) << "the child half failed on the X server (its exit status names the step)";
  for (const char* name : kScreenshots) {
    const std::filesystem::path screenshot = folder.path() / name;
    ASSERT_TRUE(std::filesystem::exists(screenshot)) << name;
    EXPECT_GT(std::filesystem::file_size(screenshot), kLeastScreenshotBytes) << name;
    // Kept for a person to look at when ORVA_X11_KEEP names a folder.
    if (const char* keep = std::getenv("ORVA_X11_KEEP")) {
      std::filesystem::copy_file(screenshot, std::filesystem::path(keep) / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
}

// Handles what the X server sends for a while, so that it maps and paints the windows.
void letTheServerPaint() {
  for (int k = 0; k < 20; ++k) {
    int kind = 0;
    EventRecord event;
    WEventPoll(kind, event);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

bool photograph(const std::filesystem::path& file) {
  std::string import;
  if (platform::findProgram("import", import) != 0) return false;
  const pid_t photographer = startProcess({import, "-window", "root", file.string()}, {});
  return waitFor(photographer, kChildSteps) == 0;
}

// The dialog with every control class, filled in, with a red square drawn into its graphics field.
bool showEveryControl() {
  WDialogLoad(230);
  WDialogPutString(101, "Line 4");
  WDialogPutString(102, "Schlumberger");
  WDialogShow(60, 60, 101, 2);
  platform::NativeDialog* dialog = nativeDialog(230);
  if (dialog == nullptr || !dialog->isShown()) return false;
  dialog->setPosition(dialog->fieldIndex(112), 60);
  dialog->setPosition(dialog->fieldIndex(113), 20);
  dialog->setTrackbarSelection(dialog->fieldIndex(113), 10, 30);
  platform::Canvas* field = dialog->fieldCanvas(dialog->fieldIndex(118));
  if (field == nullptr) return false;
  field->fillRect(10, 10, 40, 40, kRed);
  field->show();
  letTheServerPaint();
  return dialog->fieldCanvas(dialog->fieldIndex(118))->pixel(20, 20) == kRed;
}

// The child half: on the X server the parent started, it opens and draws windows and photographs
// the screen, then shows a dialog with every control class alone and photographs it, into the
// folder the variable names; it ends the process with status 0 when all went as expected. It is
// no test of its own, so CTest never lists it.
int showWindowsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(testResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 40, 40, 600, 400, 30001, {30101, 0, 0, 0}, 0, "ORVA station map");
  if (!windowIsOpen(0)) return 2;
  const int widths[] = {3000, -1, 2000};
  WindowStatusParts(3, widths);
  WindowStatusText(1, "Profile 1");
  WindowStatusText(2, "Sounding S-17");
  YYFillRect(20, 20, 219, 119, kRed);
  int child = 0;
  WindowOpenChild(child, 295, 500, 300, 300, 200, 30001, {}, 0, "Sounding window");
  if (child <= 0) return 3;
  YYFillRect(0, 0, 299, 199, kBlue);
  windowCanvas(child)->drawLine(0, 0, 299, 199, 0xFFFFFF, platform::RasterMode::Xor);
  letTheServerPaint();
  if (WindowQuery(9) != 1) return 4;  // the child window is shown
  if (windowCanvas(0)->pixel(100, 50) != kRed) return 5;
  if (!photograph(folder / kScreenshots[0])) return 6;
  WindowChildSettings(kAbsent, kAbsent, kAbsent, kAbsent, 3);
  WindowChoose(0);
  WindowChildSettings(kAbsent, kAbsent, kAbsent, kAbsent, 3);
  if (!showEveryControl()) return 7;
  if (!photograph(folder / kScreenshots[1])) return 8;
  WindowShutdown();
  return 0;
}

class X11ChildHalf : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* folder = std::getenv(kScreenshotVariable);
    if (folder == nullptr) return;
    const int status = showWindowsAndPhotographThem(folder);
    std::fflush(nullptr);
    std::exit(status);
  }
};

[[maybe_unused]] ::testing::Environment* const kChildHalf = ::testing::AddGlobalTestEnvironment(new X11ChildHalf);

}  // namespace
}  // namespace orva
