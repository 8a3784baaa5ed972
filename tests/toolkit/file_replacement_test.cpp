#include "toolkit/core/file_replacement.h"

#include "tests/support/temporary_folder.h"
#include "toolkit/core/error_state.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace orva {
namespace {

using testing_support::fileContent;
using testing_support::TemporaryFolder;

void writeFile(const std::string& name, const std::string& text) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out << text;
}

std::size_t entriesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

class FileReplacementTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  SilentToolkitCall quiet;  // failures are reported; the tests look at results, not reports
  std::string target() const { return (folder.path() / "LINE1.OVR").string(); }
};

TEST_F(FileReplacementTest, CommittedWorkFileReplacesTheOldFileAndKeepsItsPermissions) {
  writeFile(target(), "old");
  ::chmod(target().c_str(), 0640);

  FileReplacement file;
  ASSERT_TRUE(beginFileReplacement(target(), file));
  EXPECT_NE(file.workName, file.target);
  EXPECT_EQ(std::filesystem::path(file.workName).parent_path(), folder.path());
  writeFile(file.workName, "new");
  ASSERT_TRUE(commitFileReplacement(file));

  EXPECT_EQ(fileContent(target()), "new");
  struct stat status {};
  ASSERT_EQ(::stat(target().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_EQ(entriesIn(folder.path()), 1u) << "the work file is gone";
}

TEST_F(FileReplacementTest, AbandonedWorkFileLeavesTheOldFileAsItWas) {
  writeFile(target(), "old");
  FileReplacement file;
  ASSERT_TRUE(beginFileReplacement(target(), file));
  writeFile(file.workName, "half a new fi");
  abandonFileReplacement(file);

  EXPECT_EQ(fileContent(target()), "old");
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST_F(FileReplacementTest, ANewFileIsCreatedWhenThereWasNone) {
  FileReplacement file;
  ASSERT_TRUE(beginFileReplacement("  " + target() + "  ", file));
  writeFile(file.workName, "first");
  ASSERT_TRUE(commitFileReplacement(file));
  EXPECT_EQ(fileContent(target()), "first");
}

TEST_F(FileReplacementTest, TwoWritersGetDifferentWorkFiles) {
  FileReplacement first;
  FileReplacement second;
  ASSERT_TRUE(beginFileReplacement(target(), first));
  ASSERT_TRUE(beginFileReplacement(target(), second));
  EXPECT_NE(first.workName, second.workName);
  abandonFileReplacement(first);
  abandonFileReplacement(second);
}

TEST_F(FileReplacementTest, ABlankNameOrAMissingFolderFailsWithoutAWorkFile) {
  FileReplacement file;
  EXPECT_FALSE(beginFileReplacement("   ", file));
  EXPECT_TRUE(file.workName.empty());
  EXPECT_FALSE(beginFileReplacement((folder.path() / "no such folder" / "X.OVR").string(), file));
  EXPECT_TRUE(file.workName.empty());
  EXPECT_FALSE(commitFileReplacement(file));
}

TEST_F(FileReplacementTest, AFailedRenameKeepsTheTargetAndRemovesTheWorkFile) {
  // A folder where the file should be: the rename cannot replace it.
  std::filesystem::create_directory(target());
  FileReplacement file;
  ASSERT_TRUE(beginFileReplacement(target(), file));
  writeFile(file.workName, "new");
  EXPECT_FALSE(commitFileReplacement(file));
  EXPECT_TRUE(std::filesystem::is_directory(target()));
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

}  // namespace
}  // namespace orva
