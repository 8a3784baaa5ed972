#pragma once
// Runs a piece of a test with a folder that lies on a file system of its own, so that a rename
// from the test's folder into it fails as it does between two disks ("Invalid cross-device
// link"). As the superuser (as CI runs), the piece runs in a child process that mounts a fresh
// tmpfs on the given empty folder in a mount namespace of its own: nobody else sees the mount,
// and it goes with the child. Any other user cannot mount (nor a superuser denied mounts), and the
// test is then skipped with the reason (`canMountSecondFileSystem` tries a mount first).
//
//   if (!canMountSecondFileSystem()) GTEST_SKIP() << kNoSecondFileSystem;
//   const auto seen = seenWithSecondFileSystem(mountPoint, [&] { return describe(what happened); });
//   ASSERT_TRUE(seen) << seen.error();
//   EXPECT_EQ(*seen, "...");

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "tests/support/child_process.h"
#include "tests/support/temporary_folder.h"

namespace orva::testing_support {

inline constexpr std::string_view kNoSecondFileSystem =
    "no second file system can be mounted for this test: that takes the superuser, allowed to mount";

inline SeenText seenWithSecondFileSystem(const std::filesystem::path& mountPoint,
                                         const std::function<std::string()>& piece) {
  enum SetUpFailure { kNoNamespace = 1, kNotPrivate, kNotMounted };
  const auto mountTmpfs = [&]() -> int {
    if (::unshare(CLONE_NEWNS) != 0) return kNoNamespace;
    // Mounts made here must not reach the namespace the child came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return kNotPrivate;
    return ::mount("orva_test", mountPoint.c_str(), "tmpfs", 0, "size=1m") == 0 ? 0 : kNotMounted;
  };
  return seenInChildProcess(mountTmpfs, piece, [&](int failure) -> std::string {
    switch (failure) {
      case kNoNamespace: return "the superuser could not make a mount namespace";
      case kNotPrivate: return "the mounts could not be made private to the child";
      default: return "no tmpfs could be mounted on " + mountPoint.string();
    }
  });
}

// Whether a child process can mount a file system of its own (tried on a fresh folder).
inline bool canMountSecondFileSystem() {
  if (::geteuid() != 0) return false;
  const TemporaryFolder probe;
  return !probe.path().empty() && static_cast<bool>(seenWithSecondFileSystem(probe.path(), [] { return std::string(); }));
}

}  // namespace orva::testing_support
