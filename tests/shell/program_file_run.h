#pragma once
// The program's executable run as a person or a script runs it from the command line: a child
// process in a working folder of the test's, with a home of its own (the XDG folders under it),
// Qt's platform and the display as the case wants them, standard error caught in a file, and a
// time limit after which it is killed, so that a run that waits for ever ends the test instead of
// hanging it. Everything the child needs is made before the fork, so the child of a test process
// with threads only changes folder, redirects and executes. Also the run log's lines as every
// unattended run writes them.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/file_access_override.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/x_server.h"

extern char** environ;

namespace orva::testing_support {

// How a child process ended: its exit status, or the signal that ended it (status -1 then);
// timedOut when it was killed at the time limit.
struct ProgramEnding {
  int status = -1;
  int signal = 0;
  bool timedOut = false;
};

// The child's surroundings: the working folder (current), the home folder, Qt's platform and the
// display (none: unset), and where standard error goes; with boundByPermissions, root's power to
// read every file given up first (file_access_override.h: the child ends with
// kFileAccessOverrideKept when it cannot be).
struct ProgramPlace {
  std::filesystem::path work;
  std::filesystem::path home;
  std::filesystem::path errors;
  const char* platform = nullptr;
  const char* display = nullptr;
  std::chrono::seconds longest{120};
  bool boundByPermissions = false;
};

// Runs the program's file (ORVA_PROGRAM_FILE) with the arguments.
inline ProgramEnding runProgramFile(const std::vector<std::string>& arguments, const ProgramPlace& place) {
  const auto replaced = [](const std::string& variable) {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                             "DISPLAY"}) {
      if (variable.starts_with(std::string(name) + "=")) return true;
    }
    return false;
  };
  std::vector<std::string> variables;
  for (char** v = environ; *v != nullptr; ++v) {
    if (!replaced(*v)) variables.emplace_back(*v);
  }
  variables.push_back("HOME=" + place.home.string());
  if (place.platform != nullptr) variables.push_back(std::string("QT_QPA_PLATFORM=") + place.platform);
  if (place.display != nullptr) variables.push_back(std::string("DISPLAY=") + place.display);
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  std::vector<std::string> words = {ORVA_PROGRAM_FILE};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int errors = ::open(place.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const std::string work = place.work.string();
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(work.c_str()) != 0) ::_exit(126);
    if (errors >= 0) ::dup2(errors, STDERR_FILENO);
    if (place.boundByPermissions && !dropFileAccessOverride()) ::_exit(kFileAccessOverrideKept);
    ::execve(argv[0], argv.data(), environment.data());
    ::_exit(127);
  }
  if (errors >= 0) ::close(errors);
  ProgramEnding ending;
  if (child < 0) return ending;
  int raw = 0;
  ending.timedOut = !waitUntilEnded(child, place.longest, raw);
  if (WIFEXITED(raw)) ending.status = WEXITSTATUS(raw);
  if (WIFSIGNALED(raw)) ending.signal = WTERMSIG(raw);
  return ending;
}

// The lines of a text file the program writes (a run log, a listing), each ended CR LF; empty when a
// line lacks its CR LF.
inline std::vector<std::string> logLines(const std::string& log) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < log.size();) {
    const std::size_t end = log.find("\r\n", at);
    if (end == std::string::npos) return {};
    lines.push_back(log.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// A run log as every run writes it: the command line first, the elapsed time and the status last,
// and lines that begin with the texts wanted in between.
inline void expectRunLog(const std::string& log, const std::vector<std::string>& arguments, int status,
                         const std::vector<std::string>& wanted) {
  const std::vector<std::string> lines = logLines(log);
  ASSERT_GE(lines.size(), 2u) << log;
  std::string commandLine = "Command line: orva";
  for (const std::string& word : arguments) commandLine += " " + word;
  EXPECT_EQ(lines.front(), commandLine);
  EXPECT_TRUE(lines.back().starts_with("Elapsed ") && lines.back().ends_with(" s, status " + std::to_string(status)))
      << lines.back();
  for (const std::string& line : wanted) {
    const auto starts = [&line](const std::string& logged) { return logged.starts_with(line); };
    EXPECT_NE(std::find_if(lines.begin(), lines.end(), starts), lines.end()) << "wanted: " << line << "\n" << log;
  }
}

}  // namespace orva::testing_support
