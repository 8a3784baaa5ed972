#pragma once
// Runs a piece of a test as a user for whom a read-only file really is read-only. The superuser
// may write every file, so a test that makes a file read-only proves nothing when run as root (as
// CI runs): the piece runs in a child process, which as root first becomes the user "nobody".
// Files the piece uses must be readable by everyone (0444 for a read-only file), and the folder
// it works in is opened to everyone for the child. The piece reports what it saw as text, which
// the test compares; nothing the piece does reaches the test's own process.
//
//   const auto seen = seenAsUnprivilegedUser(folder, [&] { return describe(what happened); });
//   ASSERT_TRUE(seen) << seen.error();  // a piece that could not run fails the test
//   EXPECT_EQ(*seen, "...");

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>

#include "tests/support/child_process.h"

namespace orva::testing_support {

// File permissions of a file that nobody may write and everybody may read.
inline constexpr std::filesystem::perms kReadOnlyForEveryone =
    std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read;

inline SeenText seenAsUnprivilegedUser(const std::filesystem::path& folder, const std::function<std::string()>& piece) {
  // Run as root (as in CI), the child gives up root for "nobody", so permissions bind it as any user.
  const bool root = ::geteuid() == 0;
  const passwd* nobody = root ? ::getpwnam("nobody") : nullptr;
  const uid_t uid = nobody != nullptr ? nobody->pw_uid : 65534;
  const gid_t gid = nobody != nullptr ? nobody->pw_gid : 65534;
  enum SetUpFailure { kNotNobody = 1, kFolderUnreachable };
  const auto becomeNobody = [&]() -> int {
    if (root) {
      ::chmod(folder.c_str(), 0755);
      if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) return kNotNobody;
    }
    return ::access(folder.c_str(), X_OK) == 0 ? 0 : kFolderUnreachable;
  };
  return seenInChildProcess(becomeNobody, piece, [&](int failure) -> std::string {
    if (failure == kNotNobody) return "the superuser could not become the user nobody";
    return "the user nobody cannot reach the test folder " + folder.string();
  });
}

}  // namespace orva::testing_support
