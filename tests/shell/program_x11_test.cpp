// The program on an X server, photographed at device pixel ratios of 1 and 2 (Qt's scale factor):
// the scripted session of the example database (its profile window, the sounding window showing an
// inverted TEM sounding with its fit in the status bar) before the session leaves the program, and
// the About box over it (tests/support/x_server.h). Skipped where Xvfb is not installed;
// ORVA_X11_KEEP names a folder that keeps the screenshots.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/dialogs/dialog_photographs.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/x_server.h"
#include "toolkit/dialog/dialog_script.h"

namespace orva {
namespace {

using testing_support::fileContent;
using testing_support::TemporaryFolder;

// The folder where the child half works and writes its screenshots; set only in the child.
constexpr const char* kFolderVariable = "ORVA_X11_PROGRAM_FOLDER";
constexpr const char* kRatioVariable = "QT_SCALE_FACTOR";
constexpr std::uintmax_t kLeastScreenshotBytes = 4000;  // three windows with menus, toolbars and status bars
constexpr int kAboutCommand = 40047;
constexpr int kAboutDialog = 114;

std::string screenshotName(const std::string& what, const std::string& ratio) {
  return what + "_ratio" + ratio + ".png";
}

TEST(ProgramOnX11, TheRunningProgramAndItsAboutBoxArePhotographedAtRatiosOneAndTwo) {
  if (!testing_support::xServerToolsInstalled()) GTEST_SKIP() << testing_support::kNoXServerTools;
  for (const std::string ratio : {"1", "2"}) {
    SCOPED_TRACE("ratio " + ratio);
    TemporaryFolder folder;
    std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), folder.path() / "EXAMPLES.OVP");
    const testing_support::ChildOnXServer run = testing_support::runChildOnXServer(
        "ProgramOnX11.TheRunningProgramAndItsAboutBoxArePhotographedAtRatiosOneAndTwo", kFolderVariable,
        folder.path(), {std::string(kRatioVariable) + "=" + ratio});
    ASSERT_TRUE(run.serverStarted) << "Xvfb did not start on " << run.display;
    EXPECT_EQ(run.childStatus, 0) << "the program's session on the X server failed";
    EXPECT_EQ(fileContent(folder.path() / "report.txt"), testing_support::kExpectedSessionReport);
    for (const char* what : {"program", "about"}) {
      const std::filesystem::path screenshot = folder.path() / screenshotName(what, ratio);
      ASSERT_TRUE(std::filesystem::exists(screenshot)) << screenshot;
      EXPECT_GT(std::filesystem::file_size(screenshot), kLeastScreenshotBytes);
      testing_support::keepScreenshot(screenshot);
    }
  }
}

// The child half: the session on the X server, photographed before it leaves the program, then the
// About box; ends the process with the program's status (1 when a photograph failed).
class ProgramChildHalf : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* folder = std::getenv(kFolderVariable);
    if (folder == nullptr) return;
    const char* ratio = std::getenv(kRatioVariable);
    const std::string suffix = ratio == nullptr ? "1" : ratio;
    const std::filesystem::path here(folder);
    std::ofstream report(here / "report.txt");
    bool photographed = false;
    const int status = testing_support::runScriptedSession(here, report, [&](Shell& shell) {
      testing_support::letTheServerPaint();
      photographed = testing_support::photograph(here / screenshotName("program", suffix));
      DialogScript about;  // the session's own answers are kept for the questions at its end
      about.next();
      photographed = testing_support::photographWhileShown(kAboutDialog, here / screenshotName("about", suffix), [&] {
                       testing_support::sendMessage(shell, EvMenu, kRootWindow, kAboutCommand);
                       return true;
                     }) && photographed;
    });
    report.close();
    testing_support::exitChildProcess(photographed ? status : 1);
  }
};

[[maybe_unused]] ::testing::Environment* const kChildHalf = ::testing::AddGlobalTestEnvironment(new ProgramChildHalf);

}  // namespace
}  // namespace orva
