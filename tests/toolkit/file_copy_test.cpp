// Copying files: one file to a name or into a folder, every file a pattern matches into a folder
// (folders passed over), and a source and target that are one file refused with 55 before
// anything is written.

#include "toolkit/core/error_state.h"
#include "toolkit/core/os_services.h"

#include "tests/support/scoped_environment.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orva {
namespace {

namespace fs = std::filesystem;
using testing_support::fileContent;
using testing_support::ScopedFolder;
using testing_support::ScopedWorkingFolder;
using testing_support::writeWholeFile;

// Runs IOsCopyFile on a small folder built anew for each test, then checks the files' contents and
// the code left in the shared toolkit error state. That state outlives a test, so it is reset
// before and after each one. The codes seen are 0 for success, 13 when the source names or matches
// no file, and 55 when source and target are the same file.
class FileCopy : public testing::Test {
 protected:
  void SetUp() override {
    toolkitErrors() = ToolkitErrorState{};
    writeWholeFile(folder_ / "a.txt", "alpha");
    writeWholeFile(folder_ / "b.txt", "beta");
    writeWholeFile(folder_ / "c.dat", "gamma");
    // A folder whose name matches *.txt, there to show that the pattern picks files only.
    fs::create_directory(folder_ / "d.txt");
    fs::create_directory(folder_ / "to");
  }
  void TearDown() override { toolkitErrors() = ToolkitErrorState{}; }
  static int lastError() { return toolkitErrors().lastErrorCode; }

  ScopedFolder folder_;
};

TEST_F(FileCopy, APatternCopiesEveryMatchingFileIntoTheFolder) {
  IOsCopyFile(folder_ / "*.txt", folder_ / "to");
  EXPECT_EQ(lastError(), 0);
  EXPECT_EQ(fileContent(folder_ / "to/a.txt"), "alpha");
  EXPECT_EQ(fileContent(folder_ / "to/b.txt"), "beta");
  EXPECT_FALSE(fs::exists(folder_ / "to/c.dat"));
  EXPECT_FALSE(fs::exists(folder_ / "to/d.txt")) << "folders are passed over";
  IOsCopyFile(folder_ / "*.none", folder_ / "to");
  EXPECT_EQ(lastError(), 13);
}

TEST_F(FileCopy, OneFileCopiesToItsNameOrIntoAFolderNamedWithASeparator) {
  IOsCopyFile(folder_ / "a.txt", folder_ / "copy.txt");
  EXPECT_EQ(fileContent(folder_ / "copy.txt"), "alpha");
  // Both names carry trailing blanks. The target is read as the folder "to" followed by a
  // separator, so the file keeps its own name inside it.
  IOsCopyFile(folder_ / "b.txt  ", folder_ / "to\\  ");
  EXPECT_EQ(fileContent(folder_ / "to/b.txt"), "beta") << "blanks dropped, a backslash is a separator";
  EXPECT_EQ(lastError(), 0);
  IOsCopyFile(folder_ / "missing.txt", folder_ / "to/");
  EXPECT_EQ(lastError(), 13);
}

TEST_F(FileCopy, ASourceThatIsItsOwnTargetIsRefusedAndKept) {
  // The cases below use relative names, which resolve against the current folder.
  const ScopedWorkingFolder here(folder_.path());
  // Through either link the names differ while the file is the same, so comparing path texts would
  // not catch these cases.
  fs::create_symlink(folder_ / "a.txt", folder_ / "link.txt");
  fs::create_hard_link(folder_ / "b.txt", folder_ / "hard.txt");
  struct Case {
    std::string source;
    std::string target;
  };
  // In the last case the pattern's matches would land in the folder they come from, so each would
  // be copied onto itself.
  for (const Case& c : {Case{"a.txt", "a.txt"}, Case{"./a.txt", "a.txt"}, Case{"a.txt", "link.txt"},
                        Case{"hard.txt", folder_ / "b.txt"}, Case{"*.txt", "."}}) {
    // Reset for each case, or a 55 left by the one before could pass for this one's.
    toolkitErrors() = ToolkitErrorState{};
    IOsCopyFile(c.source, c.target);
    EXPECT_EQ(lastError(), 55) << c.source << " to " << c.target;
  }
  // Opening the target for writing would have emptied the source as well, so intact contents show
  // that the refusal came first.
  EXPECT_EQ(fileContent(folder_ / "a.txt"), "alpha");
  EXPECT_EQ(fileContent(folder_ / "b.txt"), "beta");
}

}  // namespace
}  // namespace orva
