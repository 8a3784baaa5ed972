#include "toolkit/core/file_replacement.h"

#include "tests/support/scoped_file_calls.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/binary_file.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>
#include <thread>

namespace orva {
namespace {

using testing_support::fileContent;
using testing_support::TemporaryFolder;
using testing_support::writeWholeFile;

std::size_t entriesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

std::size_t openDescriptors() { return entriesIn("/proc/self/fd"); }

mode_t permissionsOf(const std::string& name) {
  struct stat status {};
  return ::stat(name.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Writes the text through the handle and sends it; whether all of it reached the file.
bool writeThrough(std::int32_t handle, std::string_view text) {
  std::int32_t written = 0;
  IFileWriteChar(handle, text, static_cast<std::int32_t>(text.size()), written);
  std::int32_t stopped = 0;
  std::int32_t flushed = 0;
  IFileFlush(handle, stopped, flushed);
  return written == static_cast<std::int32_t>(text.size()) && flushed >= 0;
}

class FileReplacementTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  SilentToolkitCall quiet;  // failures are reported; the tests look at results, not reports
  std::string target() const { return (folder.path() / "LINE1.OVR").string(); }
};

TEST_F(FileReplacementTest, CommittedWorkFileReplacesTheOldFileAndKeepsItsPermissions) {
  writeWholeFile(target(), "old");
  ::chmod(target().c_str(), 0640);

  FileReplacement file;
  ASSERT_TRUE(beginFileReplacement(target(), file));
  EXPECT_NE(file.workName, file.target);
  EXPECT_EQ(std::filesystem::path(file.workName).parent_path(), folder.path());
  writeWholeFile(file.workName, "new");
  ASSERT_TRUE(commitFileReplacement(file));

  EXPECT_EQ(fileContent(target()), "new");
  struct stat status {};
  ASSERT_EQ(::stat(target().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_EQ(entriesIn(folder.path()), 1u) << "the work file is gone";
}

TEST_F(FileReplacementTest, AbandonedWorkFileLeavesTheOldFileAsItWas) {
  writeWholeFile(target(), "old");
  FileReplacement file;
  ASSERT_TRUE(beginFileReplacement(target(), file));
  writeWholeFile(file.workName, "half a new fi");
  abandonFileReplacement(file);

  EXPECT_EQ(fileContent(target()), "old");
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST_F(FileReplacementTest, ANewFileIsCreatedWhenThereWasNone) {
  FileReplacement file;
  ASSERT_TRUE(beginFileReplacement("  " + target() + "  ", file));
  writeWholeFile(file.workName, "first");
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
  FileReplacement file;
  ASSERT_TRUE(beginFileReplacement(target(), file));
  // A folder made where the file should be while the work file is written: the rename cannot
  // replace it.
  std::filesystem::create_directory(target());
  writeWholeFile(file.workName, "new");
  EXPECT_FALSE(commitFileReplacement(file));
  EXPECT_TRUE(std::filesystem::is_directory(target()));
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

// A name that names no file to write: a named pipe (whose open would wait for a reader for ever), a
// device (a link to one, as a user may leave where a file was) and a folder. The begin refuses it
// at once, saying what it names, and makes nothing; the name is left as it was.
TEST_F(FileReplacementTest, APipeADeviceAndAFolderAreRefusedAtTheBeginSayingWhatTheyAre) {
  struct Row {
    std::string_view kind;
    std::function<bool(const std::string&)> make;
  };
  const Row rows[] = {
      {"A NAMED PIPE", [](const std::string& name) { return ::mkfifo(name.c_str(), 0600) == 0; }},
      {"A DEVICE",
       [](const std::string& name) {
         std::error_code error;
         std::filesystem::create_symlink("/dev/null", name, error);
         return !error;
       }},
      {"A FOLDER", [](const std::string& name) { return std::filesystem::create_directory(name); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    std::filesystem::remove_all(target());
    ASSERT_TRUE(row.make(target()));
    const std::size_t descriptors = openDescriptors();
    for (const bool throughHandle : {false, true}) {
      FileReplacement file;
      file.writtenThroughHandle = throughHandle;
      EXPECT_FALSE(beginFileReplacement(target(), file));
      EXPECT_EQ(file.notAFile, row.kind);
      EXPECT_EQ(fileReplacementFailure(file), "IT IS " + std::string(row.kind) + ", NOT A FILE");
      EXPECT_TRUE(file.workName.empty());
      EXPECT_EQ(takeWorkFileHandle(file), -1);
      EXPECT_FALSE(commitFileReplacement(file));
    }
    EXPECT_EQ(entriesIn(folder.path()), 1u) << "no work file";
    EXPECT_EQ(openDescriptors(), descriptors);
  }
  EXPECT_TRUE(std::filesystem::is_directory(target()));
}

// Saving through a symbolic link: the file the link points to is replaced, the link stays.
TEST_F(FileReplacementTest, ASaveThroughALinkReplacesTheLinkedFileAndKeepsTheLink) {
  namespace fs = std::filesystem;
  struct Row {
    std::string name;
    std::string pointsTo;     // what the link (the target name) holds
    std::string linkedFile;   // the file that is to be replaced, relative to the test folder
    std::string secondLink;   // a second link on the way ("" for none): its name and what it holds
    std::string secondPointsTo;
  };
  const Row rows[] = {
      {"absolute link into another folder", (folder.path() / "data/REAL.OVR").string(), "data/REAL.OVR", "", ""},
      {"relative link", "data/REAL.OVR", "data/REAL.OVR", "", ""},
      {"link to a link", "HOP.OVR", "data/REAL.OVR", "HOP.OVR", "data/REAL.OVR"},
      {"link to a file not yet made", "data/NEW.OVR", "data/NEW.OVR", "", ""},
  };
  for (const Row& row : rows) {
    fs::remove_all(folder.path() / "data");
    fs::remove(target());
    if (!row.secondLink.empty()) fs::remove(folder.path() / row.secondLink);
    fs::create_directory(folder.path() / "data");
    writeWholeFile(folder.path() / "data/REAL.OVR", "old");
    fs::create_symlink(row.pointsTo, target());
    if (!row.secondLink.empty()) fs::create_symlink(row.secondPointsTo, folder.path() / row.secondLink);

    FileReplacement file;
    ASSERT_TRUE(beginFileReplacement(target(), file)) << row.name;
    EXPECT_EQ(fs::path(file.workName).parent_path(), (folder.path() / row.linkedFile).parent_path()) << row.name;
    writeWholeFile(file.workName, "new");
    ASSERT_TRUE(commitFileReplacement(file)) << row.name;

    EXPECT_TRUE(fs::is_symlink(target())) << row.name;
    EXPECT_EQ(fs::read_symlink(target()), fs::path(row.pointsTo)) << row.name;
    EXPECT_EQ(fileContent(folder.path() / row.linkedFile), "new") << row.name;
    const std::size_t dataFiles = row.linkedFile == "data/REAL.OVR" ? 1 : 2;
    EXPECT_EQ(entriesIn(folder.path() / "data"), dataFiles) << row.name << ": no work file left";
  }
}

// The work file taken as the writer's handle: written, flushed and renamed through it, never
// opened by name.
TEST_F(FileReplacementTest, AWorkFileWrittenThroughItsHandleReplacesTheOldFileWithItsPermissions) {
  struct Row {
    std::string name;
    bool oldFile;
    mode_t oldPermissions;
  };
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const Row rows[] = {{"a private old file", true, 0600}, {"a shared old file", true, 0664}, {"no old file", false, 0}};
  for (const bool throughHandleOnly : {false, true}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(throughHandleOnly ? "written through the handle only: unnamed where the system allows" : "named");
      std::filesystem::remove(target());
      if (row.oldFile) {
        writeWholeFile(target(), "old");
        ::chmod(target().c_str(), row.oldPermissions);
      }
      const std::size_t descriptors = openDescriptors();
      FileReplacement file;
      file.writtenThroughHandle = throughHandleOnly;
      ASSERT_TRUE(beginFileReplacement(target(), file)) << row.name;
      EXPECT_EQ(file.workName.empty(), file.unnamed) << row.name;
      if (file.unnamed) {
        EXPECT_EQ(entriesIn(folder.path()), row.oldFile ? 1u : 0u) << row.name << ": no name while written";
      }
      if (!throughHandleOnly) {
        EXPECT_FALSE(file.unnamed) << row.name << ": a writer may open it by name";
      }
      // While it is written, the work file shows its bytes to no one the old file hid them from.
      const mode_t allowed = row.oldFile ? row.oldPermissions : 0666;
      struct stat work {};
      ASSERT_EQ(::fstat(file.workDescriptor, &work), 0) << row.name;
      EXPECT_EQ(work.st_mode & 07777 & ~allowed, 0u) << row.name;
      const std::int32_t handle = takeWorkFileHandle(file);
      ASSERT_GE(handle, 0) << row.name;
      EXPECT_EQ(takeWorkFileHandle(file), -1) << row.name << ": taken once";
      ASSERT_TRUE(writeThrough(handle, "new\r\n")) << row.name;
      ASSERT_TRUE(commitFileReplacement(file, handle)) << row.name;
      IFileClose(handle);

      EXPECT_EQ(fileContent(target()), "new\r\n") << row.name;
      EXPECT_EQ(permissionsOf(target()), row.oldFile ? row.oldPermissions : 0666 & ~mask) << row.name;
      EXPECT_EQ(entriesIn(folder.path()), 1u) << row.name << ": the work file is gone";
      EXPECT_EQ(openDescriptors(), descriptors) << row.name << ": nothing left open";
    }
  }
}

// An unnamed work file takes a work file's name of its own before the rename; a rename that fails
// (a folder of the target's name) leaves neither that name nor anything open.
TEST_F(FileReplacementTest, AnUnnamedWorkFileThatCannotReplaceTheTargetLeavesNothing) {
  const std::size_t descriptors = openDescriptors();
  FileReplacement file;
  file.writtenThroughHandle = true;
  ASSERT_TRUE(beginFileReplacement(target(), file));
  std::filesystem::create_directory(target());
  const std::int32_t handle = takeWorkFileHandle(file);
  ASSERT_GE(handle, 0);
  ASSERT_TRUE(writeThrough(handle, "new"));
  EXPECT_FALSE(commitFileReplacement(file, handle));
  EXPECT_EQ(file.systemError, EISDIR);
  IFileClose(handle);
  EXPECT_TRUE(std::filesystem::is_directory(target()));
  EXPECT_EQ(entriesIn(folder.path()), 1u);
  EXPECT_EQ(openDescriptors(), descriptors);
}

// The disk's error on the flush of the folder's entries after the rename (EIO from fsync of the
// folder): the new file has taken the old one's place, but the commit fails and says the rename may
// not last; the new file stays where it is and nothing else is left, for a work file written
// through its handle (unnamed or named) and one written by name. A file system that cannot flush a
// folder at all (EINVAL) makes no failure.
TEST_F(FileReplacementTest, AFolderThatCannotBeFlushedAfterTheRenameFailsTheCommitWithTheNewFileInPlace) {
  struct Row {
    const char* name;
    bool throughHandle;
    bool unnamedFiles;  // the file system offers unnamed files (O_TMPFILE)
    int folderError;
  };
  static Row current{};
  platform::FileSystemCalls calls = platform::systemFileCalls();
  calls.fsync = [](int handle) {
    struct stat facts {};
    if (::fstat(handle, &facts) == 0 && S_ISDIR(facts.st_mode)) {
      errno = current.folderError;
      return -1;
    }
    return ::fsync(handle);
  };
  calls.open = [](const char* name, int flags, mode_t permissions) {
    if ((flags & O_TMPFILE) == O_TMPFILE && !current.unnamedFiles) {
      errno = EOPNOTSUPP;
      return -1;
    }
    return ::open(name, flags, permissions);
  };
  const testing_support::ScopedFileCalls failing(calls);
  for (const Row row : {Row{"written by name", false, true, EIO}, Row{"unnamed, through its handle", true, true, EIO},
                        Row{"named, through its handle", true, false, EIO},
                        Row{"a folder its file system cannot flush", true, true, EINVAL}}) {
    SCOPED_TRACE(row.name);
    current = row;
    writeWholeFile(target(), "old");
    const std::size_t descriptors = openDescriptors();
    FileReplacement file;
    file.writtenThroughHandle = row.throughHandle;
    ASSERT_TRUE(beginFileReplacement(target(), file));
    bool committed = false;
    if (row.throughHandle) {
      const std::int32_t handle = takeWorkFileHandle(file);
      ASSERT_GE(handle, 0);
      ASSERT_TRUE(writeThrough(handle, "new"));
      committed = commitFileReplacement(file, handle);
      IFileClose(handle);
    } else {
      writeWholeFile(file.workName, "new");
      committed = commitFileReplacement(file);
    }
    const bool flushable = row.folderError == EINVAL;
    EXPECT_EQ(committed, flushable);
    EXPECT_EQ(file.replacedNotDurable, !flushable);
    EXPECT_EQ(file.systemError, flushable ? 0 : row.folderError);
    EXPECT_EQ(fileContent(target()), "new") << "the new file took the old one's place";
    EXPECT_EQ(entriesIn(folder.path()), 1u) << "no work file is left";
    EXPECT_EQ(openDescriptors(), descriptors);
    abandonFileReplacement(file);
    EXPECT_EQ(fileContent(target()), "new") << "nothing to abandon after the rename";
  }
}

TEST_F(FileReplacementTest, AWorkFileThatCannotBeWrittenWholeIsAbandonedAndTheOldFileStays) {
  writeWholeFile(target(), "old");
  const std::size_t descriptors = openDescriptors();
  FileReplacement file;
  ASSERT_TRUE(beginFileReplacement(target(), file));
  const std::int32_t handle = takeWorkFileHandle(file);
  ASSERT_GE(handle, 0);
  {
    const testing_support::ScopedWriteLimit diskFull(2);
    EXPECT_FALSE(writeThrough(handle, "a new file that does not fit"));
  }
  IFileClose(handle);
  abandonFileReplacement(file);
  EXPECT_EQ(fileContent(target()), "old");
  EXPECT_EQ(entriesIn(folder.path()), 1u);
  EXPECT_EQ(openDescriptors(), descriptors);
}

// A work file begun and then committed or abandoned without being taken is closed too.
TEST_F(FileReplacementTest, AWorkFileWrittenByNameLeavesNothingOpen) {
  writeWholeFile(target(), "old");
  const std::size_t descriptors = openDescriptors();
  for (const bool commit : {false, true}) {
    FileReplacement file;
    ASSERT_TRUE(beginFileReplacement(target(), file));
    writeWholeFile(file.workName, "new");
    if (commit) {
      ASSERT_TRUE(commitFileReplacement(file));
    } else {
      abandonFileReplacement(file);
    }
    EXPECT_EQ(openDescriptors(), descriptors) << (commit ? "committed" : "abandoned");
  }
  EXPECT_EQ(fileContent(target()), "new");
}

// A large old file is given up after the commit returns (its pages and blocks released on a
// thread of its own): the new file is in place at once, and nothing of the old one stays open.
TEST_F(FileReplacementTest, ALargeReplacedFileIsGivenUpAfterTheCommitAndLeavesNothingOpen) {
  writeWholeFile(target(), "old");
  std::filesystem::resize_file(target(), std::uintmax_t{16} << 20);  // a hole: no disk taken
  const std::size_t descriptors = openDescriptors();
  FileReplacement file;
  ASSERT_TRUE(beginFileReplacement(target(), file));
  writeWholeFile(file.workName, "new");
  ASSERT_TRUE(commitFileReplacement(file));
  EXPECT_EQ(fileContent(target()), "new");
  EXPECT_EQ(entriesIn(folder.path()), 1u);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (openDescriptors() != descriptors && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(openDescriptors(), descriptors);
}

TEST_F(FileReplacementTest, LinksThatGoRoundInACircleAreRefusedAsAnOpeningError) {
  std::filesystem::create_symlink("LINE1.OVR", target());
  YYErrorCodeStore(0);
  FileReplacement file;
  EXPECT_FALSE(beginFileReplacement(target(), file));
  EXPECT_TRUE(file.workName.empty());
  EXPECT_EQ(quiet.errorCode(), kErrorOpeningFile);
  EXPECT_TRUE(std::filesystem::is_symlink(target()));
}

// A work file whose name the writer's protocol fixes, as the settings file's ".INW".
class NamedWorkFileTest : public FileReplacementTest {
 protected:
  std::string workName() const { return (folder.path() / "LINE1.WRK").string(); }
};

TEST_F(NamedWorkFileTest, ALeftoverWorkFileIsReplacedByAnEmptyOneAndTheCommitReplacesTheTarget) {
  writeWholeFile(target(), "old");
  writeWholeFile(workName(), "left over by an earlier run");
  FileReplacement file;
  ASSERT_TRUE(beginFileReplacement(target(), "  " + workName() + " ", file));
  EXPECT_EQ(file.workName, workName());
  EXPECT_EQ(fileContent(workName()), "");
  writeWholeFile(file.workName, "new");
  ASSERT_TRUE(commitFileReplacement(file));
  EXPECT_EQ(fileContent(target()), "new");
  EXPECT_FALSE(std::filesystem::exists(workName()));
}

TEST_F(NamedWorkFileTest, ALinkInPlaceOfTheWorkFileIsRemovedNotFollowed) {
  const std::string elsewhere = (folder.path() / "elsewhere").string();
  writeWholeFile(elsewhere, "not to be touched");
  std::filesystem::create_symlink(elsewhere, workName());
  FileReplacement file;
  ASSERT_TRUE(beginFileReplacement(target(), workName(), file));
  EXPECT_FALSE(std::filesystem::is_symlink(workName()));
  writeWholeFile(file.workName, "new");
  ASSERT_TRUE(commitFileReplacement(file));
  EXPECT_EQ(fileContent(elsewhere), "not to be touched");
  EXPECT_EQ(fileContent(target()), "new");
}

TEST_F(NamedWorkFileTest, AFailedRenameKeepsTheTargetAndTheCompleteWorkFile) {
  FileReplacement file;
  ASSERT_TRUE(beginFileReplacement(target(), workName(), file));
  std::filesystem::create_directory(target());  // made meanwhile: a folder the rename cannot replace
  writeWholeFile(file.workName, "new");
  EXPECT_FALSE(commitFileReplacement(file));
  EXPECT_TRUE(file.workName.empty());
  EXPECT_TRUE(std::filesystem::is_directory(target()));
  EXPECT_EQ(fileContent(workName()), "new");
  EXPECT_EQ(quiet.errorCode(), kErrorReadingWritingFile);
}

TEST_F(NamedWorkFileTest, AnAbandonedWorkFileIsRemoved) {
  writeWholeFile(target(), "old");
  FileReplacement file;
  ASSERT_TRUE(beginFileReplacement(target(), workName(), file));
  writeWholeFile(file.workName, "half a new fi");
  abandonFileReplacement(file);
  EXPECT_EQ(fileContent(target()), "old");
  EXPECT_FALSE(std::filesystem::exists(workName()));
}

TEST_F(NamedWorkFileTest, AWorkNameThatCannotBeUsedFailsAsAnOpeningErrorAndLeavesTheTarget) {
  struct Row {
    std::string name;
    std::string work;
    bool makeFolderThere;  // a folder where the work file should be
  };
  const Row rows[] = {
      {"the target's own name", target(), false},
      {"a blank name", "   ", false},
      {"a folder of that name", workName(), true},
  };
  for (const Row& row : rows) {
    writeWholeFile(target(), "old");
    if (row.makeFolderThere) std::filesystem::create_directory(row.work);
    YYErrorCodeStore(0);
    FileReplacement file;
    EXPECT_FALSE(beginFileReplacement(target(), row.work, file)) << row.name;
    EXPECT_TRUE(file.workName.empty()) << row.name;
    EXPECT_EQ(quiet.errorCode(), kErrorOpeningFile) << row.name;
    EXPECT_EQ(fileContent(target()), "old") << row.name;
  }
}

}  // namespace
}  // namespace orva
