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

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>

namespace orva::testing_support {

// What the piece saw, or why it could not run.
class SeenText {
 public:
  static SeenText seen(std::string text) { return SeenText(std::move(text), {}); }
  static SeenText notRun(std::string why) { return SeenText({}, std::move(why)); }
  explicit operator bool() const { return error_.empty(); }
  const std::string& operator*() const { return text_; }
  const std::string& error() const { return error_; }

 private:
  SeenText(std::string text, std::string error) : text_(std::move(text)), error_(std::move(error)) {}
  std::string text_;
  std::string error_;
};

// File permissions of a file that nobody may write and everybody may read.
inline constexpr std::filesystem::perms kReadOnlyForEveryone =
    std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read;

inline SeenText seenAsUnprivilegedUser(const std::filesystem::path& folder, const std::function<std::string()>& piece) {
  // Run as root (as in CI), the child gives up root for "nobody", so permissions bind it as any user.
  const bool root = ::geteuid() == 0;
  const passwd* nobody = root ? ::getpwnam("nobody") : nullptr;
  const uid_t uid = nobody != nullptr ? nobody->pw_uid : 65534;
  const gid_t gid = nobody != nullptr ? nobody->pw_gid : 65534;
  int channel[2];
  if (::pipe(channel) != 0) return SeenText::notRun("no pipe to the child");
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(channel[0]);
    ::close(channel[1]);
    return SeenText::notRun("no child process");
  }
  if (child == 0) {
    ::close(channel[0]);
    int status = 0;
    if (root) {
      ::chmod(folder.c_str(), 0755);
      if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) status = 3;
    }
    if (status == 0 && ::access(folder.c_str(), X_OK) != 0) status = 4;
    if (status == 0) {
      const std::string text = piece();
      for (std::size_t written = 0; written < text.size();) {
        const ssize_t n = ::write(channel[1], text.data() + written, text.size() - written);
        if (n <= 0) {
          status = 5;
          break;
        }
        written += static_cast<std::size_t>(n);
      }
    }
    ::close(channel[1]);
    ::_exit(status);  // no exit handlers: they belong to the test's process
  }
  ::close(channel[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n = 0; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return SeenText::notRun("the child process did not end by itself");
  switch (WEXITSTATUS(status)) {
    case 0: return SeenText::seen(std::move(text));
    case 3: return SeenText::notRun("the superuser could not become the user nobody");
    case 4: return SeenText::notRun("the user nobody cannot reach the test folder " + folder.string());
    default: return SeenText::notRun("the child could not report what it saw");
  }
}

}  // namespace orva::testing_support
