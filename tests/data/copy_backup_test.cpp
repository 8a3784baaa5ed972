// The backup a save keeps of another database of its file's name where the file system has no hard
// links (the link refused as such a file system refuses it, through the file seam): a copy, whole
// and flushed to disk under a hidden work name before it takes the backup's name; on a disk that fills up while it is made
// (a real one: a small file system of its own, full), the save says the disk is full and writes
// nothing; and the copy stays locked until it bears the backup's name.

#include "data/database_file.h"
#include "data/profile_file.h"
#include "tests/data/database_file_fixture.h"
#include "tests/support/fresh_test_process.h"
#include "tests/support/other_process_namespace.h"
#include "tests/support/scoped_file_calls.h"
#include "tests/support/second_file_system.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/message_box.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orva {
namespace {

namespace fs = std::filesystem;

// The file seam with hard links refused (EPERM), as a file system without them answers; each flush
// to disk notes the file flushed, its size and whether the backup had its name yet. After each
// close, afterClose() runs with the file closed when it is set.
class NoHardLinks {
 public:
  NoHardLinks() : calls_(withoutLinks()) {
    flushes().clear();
    afterClose() = nullptr;
  }
  ~NoHardLinks() { afterClose() = nullptr; }
  static std::vector<std::string>& flushes() {
    static std::vector<std::string> seen;
    return seen;
  }
  static std::string& backupName() {
    static std::string name;
    return name;
  }
  static std::function<void(const fs::path& closed)>& afterClose() {
    static std::function<void(const fs::path&)> run;
    return run;
  }

 private:
  static platform::FileSystemCalls withoutLinks() {
    platform::FileSystemCalls calls = platform::systemFileCalls();
    calls.link = [](const char*, const char*) {
      errno = EPERM;
      return -1;
    };
    calls.fsync = [](int handle) {
      std::error_code error;
      const fs::path file = fs::read_symlink("/proc/self/fd/" + std::to_string(handle), error);
      if (!error && fs::is_regular_file(file)) {
        flushes().push_back(file.filename().string() + " " + std::to_string(fs::file_size(file)) +
                            (fs::exists(backupName()) ? " after" : " before") + " the backup's name");
      }
      return ::fsync(handle);
    };
    calls.close = [](int handle) {
      std::error_code error;
      const fs::path file = fs::read_symlink("/proc/self/fd/" + std::to_string(handle), error);
      const int closed = ::close(handle);
      if (afterClose() && !error) afterClose()(file);
      return closed;
    };
    return calls;
  }

  testing_support::ScopedFileCalls calls_;
};

// A database named DB saved over DB.OVP, which holds another: it keeps that one as a backup
// first. What the save reported; cancel its flag.
DatabaseSave saveOverTheOtherDatabase(bool& cancel) {
  SoundingDatabase database;
  testing_support::resetDocumentState(database);
  testing_support::addNamedSoundings(database, {"A"});
  database.DatabaseName = "DB";
  PlotFrame mapFrame{};
  InversionControls controls{};
  WindowlessView view;
  DatabaseSave save;
  SaveDatabase(view, database, mapFrame, controls, OtherDatabaseFile::kKeepAsBackup, save, cancel);
  return save;
}

std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(CopyBackup, IsWholeAndFlushedToDiskBeforeItTakesTheBackupsName) {
  const testing_support::TemporaryFolder folder;
  const fs::path before = fs::current_path();
  fs::current_path(folder.path());
  ASSERT_FALSE(testing_support::saveDatabaseNamed("DB", {"O1", "O2", "O3"}));
  const std::string older = contentOf(folder.path() / "DB.OVP");
  NoHardLinks noLinks;
  NoHardLinks::backupName() = (folder.path() / "DB.OVP.bak").string();
  MessageBoxScript boxes;
  bool cancel = true;
  const DatabaseSave save = saveOverTheOtherDatabase(cancel);
  fs::current_path(before);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(save.written) << save.failure;
  EXPECT_EQ(save.backup, "DB.OVP.bak");
  EXPECT_EQ(contentOf(folder.path() / "DB.OVP.bak"), older) << "the other database, byte for byte";
  // Under a hidden work name of this process, which no user takes for a backup.
  const std::string workName = ".DB.OVP.bak.orva-" + std::to_string(::getpid()) + "-";
  const std::string flushedWhole = " " + std::to_string(older.size()) + " before the backup's name";
  EXPECT_EQ(std::count_if(NoHardLinks::flushes().begin(), NoHardLinks::flushes().end(),
                          [&](const std::string& flush) {
                            return flush.starts_with(workName) && flush.ends_with(flushedWhole) &&
                                   flush.size() == workName.size() + 6 + flushedWhole.size();
                          }),
            1)
      << ::testing::PrintToString(NoHardLinks::flushes());
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"DB.OVP", "DB.OVP.bak"}));
  EXPECT_TRUE(boxes.shown().empty());
}

// A second program that opens the database file named by ORVA_TEST_DATABASE (as a user does in a
// container sharing the folder): it reports its process number and the soundings it read. Run by
// the case below, started anew in a process namespace of its own.
TEST(CopyBackup, DISABLED_OpenedByAProgramInAContainer) {
  const char* file = std::getenv("ORVA_TEST_DATABASE");
  ASSERT_NE(file, nullptr);
  MessageBoxScript boxes;
  const int soundings = testing_support::soundingsReadFrom(file);
  testing_support::reportToCaller(std::to_string(::getpid()) + " " + std::to_string(soundings));
}

// The copy keeps its work file's lock until it bears the backup's name: a second program sharing
// the folder from another process namespace (a container), which sees no process of this one's
// number, opens DB.OVP there after each file of the folder the save closes, and its clean-up of
// the database's leftover work files takes nothing of the save's.
TEST(CopyBackup, StaysLockedUntilItBearsTheBackupsNameWhileAProgramInAContainerOpensTheDatabase) {
  if (!testing_support::canMakeProcessNamespace()) GTEST_SKIP() << testing_support::kNoProcessNamespace;
  const testing_support::TemporaryFolder folder;
  const fs::path before = fs::current_path();
  fs::current_path(folder.path());
  ASSERT_FALSE(testing_support::saveDatabaseNamed("DB", {"O1", "O2", "O3"}));
  const std::string older = contentOf(folder.path() / "DB.OVP");
  testing_support::FreshProcess container;
  container.variables = {{"ORVA_TEST_DATABASE", (folder.path() / "DB.OVP").string()}};
  NoHardLinks noLinks;
  std::vector<std::string> opened;  // what the second program saw each time
  NoHardLinks::afterClose() = [&](const fs::path& closed) {
    if (closed.parent_path() != folder.path()) return;
    const auto seen = testing_support::seenFromAnotherProcessNamespace("CopyBackup.DISABLED_OpenedByAProgramInAContainer",
                                                                       container);
    opened.push_back(closed.filename().string() + ": " + (seen ? *seen : seen.error()));
  };
  MessageBoxScript boxes;
  bool cancel = true;
  const DatabaseSave save = saveOverTheOtherDatabase(cancel);
  NoHardLinks::afterClose() = nullptr;
  fs::current_path(before);
  EXPECT_FALSE(cancel);
  EXPECT_TRUE(save.written) << save.failure;
  EXPECT_EQ(save.backup, "DB.OVP.bak");
  EXPECT_TRUE(contentOf(folder.path() / "DB.OVP.bak") == older) << "the other database, byte for byte";
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"DB.OVP", "DB.OVP.bak"}));
  ASSERT_FALSE(opened.empty());
  EXPECT_TRUE(opened.front().ends_with(": 1 3")) << "the second program, first of its namespace, read the database: "
                                                 << testing::PrintToString(opened);
  EXPECT_TRUE(boxes.shown().empty());
}

TEST(CopyBackup, OnADiskThatIsFullSaysSoAndWritesNothing) {
  if (!testing_support::canMountSecondFileSystem()) GTEST_SKIP() << testing_support::kNoSecondFileSystem;
  const testing_support::TemporaryFolder folder;
  const auto seen = testing_support::seenWithSecondFileSystem(folder.path(), [&] {
    fs::current_path(folder.path());
    if (testing_support::saveDatabaseNamed("DB", {"O1", "O2", "O3"})) return std::string("DB.OVP not written");
    const std::string older = contentOf("DB.OVP");
    {  // the disk filled up, but for a page: the copy fills it and then finds no room
      std::ofstream filler("FILLER", std::ios::binary);
      const std::string block(4096, 'x');
      while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
    }
    fs::resize_file("FILLER", fs::file_size("FILLER") - 4096);
    if (older.size() <= 4096) return "DB.OVP too small to fill the page: " + std::to_string(older.size());
    NoHardLinks noLinks;
    MessageBoxScript boxes;
    bool cancel = false;
    const DatabaseSave save = saveOverTheOtherDatabase(cancel);
    std::string seenText = save.failure + "\n" + (cancel ? "cancelled" : "not cancelled") + "\n" +
                           (contentOf("DB.OVP") == older ? "DB.OVP as it was" : "DB.OVP changed") + "\n";
    for (const std::string& name : namesIn(folder.path())) seenText += name + " ";
    for (const std::string& text : testing_support::shownTexts(boxes)) seenText += "\n" + text;
    return seenText;
  });
  ASSERT_TRUE(seen) << seen.error();
  EXPECT_EQ(*seen,
            "it cannot be kept as DB.OVP.bak: No space left on device\ncancelled\nDB.OVP as it was\nDB.OVP FILLER \n"
            "CANNOT KEEP FILE: DB.OVP\r\nIt is another database than this one, and it cannot be kept as DB.OVP.bak: No "
            "space left on device.\r\nThe database was not written.");
}

}  // namespace
}  // namespace orva
