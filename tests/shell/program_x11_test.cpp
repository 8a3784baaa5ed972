// The program on an X server, photographed: the scripted session of the example database (its
// profile window, the sounding window showing an inverted TEM sounding with its fit in the status
// bar), photographed before the session leaves the program (tests/support/x_server.h). Skipped where
// Xvfb is not installed; ORVA_X11_KEEP names a folder that keeps the screenshot.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/shell/scripted_program_session.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/x_server.h"

namespace orva {
namespace {

using testing_support::fileContent;
using testing_support::TemporaryFolder;

// The folder where the child half works and writes its screenshot; set only in the child.
constexpr const char* kFolderVariable = "ORVA_X11_PROGRAM_FOLDER";
constexpr const char* kScreenshot = "program.png";
constexpr std::uintmax_t kLeastScreenshotBytes = 4000;  // three windows with menus, toolbars and status bars

TEST(ProgramOnX11, TheRunningProgramIsPhotographed) {
  if (!testing_support::xServerToolsInstalled()) GTEST_SKIP() << testing_support::kNoXServerTools;
  TemporaryFolder folder;
  std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), folder.path() / "EXAMPLES.OVP");
  const testing_support::ChildOnXServer run =
      testing_support::runChildOnXServer("ProgramOnX11.TheRunningProgramIsPhotographed", kFolderVariable, folder.path());
  ASSERT_TRUE(run.serverStarted) << "Xvfb did not start on " << run.display;
  EXPECT_EQ(run.childStatus, 0) << "the program's session on the X server failed";
  EXPECT_EQ(fileContent(folder.path() / "report.txt"), testing_support::kExpectedSessionReport);
  const std::filesystem::path screenshot = folder.path() / kScreenshot;
  ASSERT_TRUE(std::filesystem::exists(screenshot));
  EXPECT_GT(std::filesystem::file_size(screenshot), kLeastScreenshotBytes);
  testing_support::keepScreenshot(screenshot);
}

// The child half: the session on the X server, photographed before it leaves the program; ends the
// process with the program's status (1 when the photograph failed).
class ProgramChildHalf : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* folder = std::getenv(kFolderVariable);
    if (folder == nullptr) return;
    const std::filesystem::path here(folder);
    std::ofstream report(here / "report.txt");
    bool photographed = false;
    const int status = testing_support::runScriptedSession(here, report, [&] {
      testing_support::letTheServerPaint();
      photographed = testing_support::photograph(here / kScreenshot);
    });
    report.close();
    std::fflush(nullptr);
    std::exit(photographed ? status : 1);
  }
};

[[maybe_unused]] ::testing::Environment* const kChildHalf = ::testing::AddGlobalTestEnvironment(new ProgramChildHalf);

}  // namespace
}  // namespace orva
