#pragma once
// A folder on another file system than a test's own folder, for what a hard link or a rename cannot
// do from one file system into another ("Invalid cross-device link"): a fresh folder under
// /dev/shm, the tmpfs Linux mounts for shared memory (in a container too), when that is a file
// system of its own; removed with everything in it when the object goes. Where it is none (path()
// empty) the test is skipped:
//
//   const FolderOnAnotherFileSystem other(folder);
//   if (other.path().empty()) GTEST_SKIP() << kNoOtherFileSystem;

#include <stdlib.h>  // mkdtemp
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace orva::testing_support {

inline constexpr std::string_view kNoOtherFileSystem =
    "/dev/shm is no file system of its own beside the test's folder: no folder on another file system";

class FolderOnAnotherFileSystem {
 public:
  explicit FolderOnAnotherFileSystem(const std::filesystem::path& than) {
    struct stat shared {};
    struct stat own {};
    if (::stat(kSharedMemory, &shared) != 0 || ::stat(than.c_str(), &own) != 0 || shared.st_dev == own.st_dev) return;
    std::string pattern = std::string(kSharedMemory) + "/orva_test_XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~FolderOnAnotherFileSystem() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  FolderOnAnotherFileSystem(const FolderOnAnotherFileSystem&) = delete;
  FolderOnAnotherFileSystem& operator=(const FolderOnAnotherFileSystem&) = delete;

  // Empty when there is none.
  const std::filesystem::path& path() const { return path_; }

 private:
  static constexpr const char* kSharedMemory = "/dev/shm";
  std::filesystem::path path_;
};

}  // namespace orva::testing_support
