// The program run as a user runs it, in a process of its own on Qt's offscreen platform: it starts
// on the example database (which opens with its profile of TEM soundings), steps through the
// soundings with the arrow keys, Home and End, inverts one with Calculate > Inverse... > Multiple
// Iterations, and leaves through the root window's close box, answering No to the question about the
// changed profile. The process ends with status 0 and the database file is as it was.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/shell/scripted_program_session.h"
#include "tests/support/temporary_folder.h"

namespace orva {
namespace {

using testing_support::fileContent;
using testing_support::TemporaryFolder;

TEST(ProgramSmoke, StepsThroughTheExampleSoundingsInvertsOneAndLeavesTheDatabaseAsItWas) {
  TemporaryFolder folder;
  const std::filesystem::path database = folder.path() / "EXAMPLES.OVP";
  std::filesystem::copy_file(std::filesystem::absolute("../examples/EXAMPLES.OVP"), database);
  const std::string original = fileContent(database);
  ASSERT_FALSE(original.empty());

  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    std::ofstream report(folder.path() / "report.txt");
    const int status = testing_support::runScriptedSession(folder.path(), report, [](Shell&) {});
    report.close();
    std::fflush(nullptr);
    std::_Exit(status);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(fileContent(folder.path() / "report.txt"), testing_support::kExpectedSessionReport);
  EXPECT_EQ(fileContent(database), original) << "the database on disk is unchanged";
}

}  // namespace
}  // namespace orva
