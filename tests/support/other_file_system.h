#pragma once
// A folder on another file system than a test's own folder, for what a hard link or a rename cannot
// do from one file system into another ("Invalid cross-device link"): a fresh folder under
// /dev/shm, the tmpfs Linux mounts for shared memory (in a container too), when that is a file
// system of its own; removed with everything in it when the object goes. Where it is none (path()
// empty) the test is skipped:
//
//   const FolderOnAnotherFileSystem other(folder);
//   if (other.path().empty()) GTEST_SKIP() << kNoOtherFileSystem;

#include "tests/support/temporary_folder.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace orva::testing_support {

inline constexpr std::string_view kNoOtherFileSystem =
    "/dev/shm is no file system of its own beside the test's folder: no folder on another file system";

class FolderOnAnotherFileSystem {
 public:
  explicit FolderOnAnotherFileSystem(const std::filesystem::path& than) {
    struct stat shared {};
    struct stat own {};
    if (::stat(kSharedMemory, &shared) == 0 && ::stat(than.c_str(), &own) == 0 && shared.st_dev != own.st_dev) {
      folder_.emplace(kSharedMemory);
    }
  }

  // Empty when there is none.
  const std::filesystem::path& path() const { return folder_ ? folder_->path() : none_; }

 private:
  static constexpr const char* kSharedMemory = "/dev/shm";
  std::optional<TemporaryFolder> folder_;
  std::filesystem::path none_;
};

}  // namespace orva::testing_support
