#pragma once
// Runs a piece of a test in a child process that first changes something only a process of its
// own may change (its user, its view of the mounted file systems). The piece reports what it saw
// as text, which the test compares; nothing the piece does reaches the test's own process.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <utility>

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

// The exit status of a child whose set-up failed: kFirstSetUpFailure + the set-up's own number.
inline constexpr int kFirstSetUpFailure = 10;

// Forks; the child runs setUp, which returns 0 or a number of its own (from 1) saying what failed,
// then, when it succeeded, the piece. whyNotRun(number) explains a failed set-up.
inline SeenText seenInChildProcess(const std::function<int()>& setUp, const std::function<std::string()>& piece,
                                   const std::function<std::string(int)>& whyNotRun) {
  constexpr int kNotReported = 1;  // the piece's text could not be sent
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
    const int failure = setUp();
    int status = failure == 0 ? 0 : kFirstSetUpFailure + failure;
    if (status == 0) {
      const std::string text = piece();
      for (std::size_t written = 0; written < text.size();) {
        const ssize_t n = ::write(channel[1], text.data() + written, text.size() - written);
        if (n <= 0) {
          status = kNotReported;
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
  const int code = WEXITSTATUS(status);
  if (code == 0) return SeenText::seen(std::move(text));
  if (code > kFirstSetUpFailure) return SeenText::notRun(whyNotRun(code - kFirstSetUpFailure));
  return SeenText::notRun("the child could not report what it saw");
}

}  // namespace orva::testing_support
