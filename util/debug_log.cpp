#include "util/debug_log.h"

#include "toolkit/core/file_kind.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace orva {
namespace {

// Text files the program writes end their lines with CR LF.
constexpr std::string_view kLineEnd = "\r\n";

// The log file and the lock that keeps each line whole when threads write at once.
std::mutex logLock;
std::FILE* logFile = nullptr;

void closeLocked() {
  if (logFile != nullptr) {
    std::fclose(logFile);
    logFile = nullptr;
  }
}

}  // namespace

bool openDebugLog(bool appendToEarlier, const std::filesystem::path& folder) {
  const std::lock_guard<std::mutex> lock(logLock);
  closeLocked();
  const std::filesystem::path path = folder.empty() ? std::filesystem::path(kDebugLogFileName)
                                                    : folder / kDebugLogFileName;
  // A name that names no file stays unopened: a named pipe's open would wait for ever.
  if (!notAFileKind(path.string()).empty()) return false;
  // Binary mode: the line ends are written exactly as given.
  logFile = std::fopen(path.c_str(), appendToEarlier ? "ab" : "wb");
  return logFile != nullptr;
}

void closeDebugLog() {
  const std::lock_guard<std::mutex> lock(logLock);
  closeLocked();
}

bool isDebugLogOpen() {
  const std::lock_guard<std::mutex> lock(logLock);
  return logFile != nullptr;
}

void writeDebugLogLine(std::string_view line) {
  const std::lock_guard<std::mutex> lock(logLock);
  if (logFile == nullptr) return;
  std::fwrite(line.data(), 1, line.size(), logFile);
  std::fwrite(kLineEnd.data(), 1, kLineEnd.size(), logFile);
  std::fflush(logFile);
}

void writeDebugLogError(int status) {
  writeDebugLogLine("ERROR: " + std::to_string(status));
}

}  // namespace orva
