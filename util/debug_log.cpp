#include "util/debug_log.h"

#include <cstdio>
#include <string>

namespace orva {
namespace {

// Text files the program writes end their lines with CR LF.
constexpr std::string_view kLineEnd = "\r\n";

std::FILE* logFile = nullptr;

}  // namespace

bool openDebugLog(bool appendToEarlier, const std::filesystem::path& folder) {
  closeDebugLog();
  const std::filesystem::path path = folder.empty() ? std::filesystem::path(kDebugLogFileName)
                                                    : folder / kDebugLogFileName;
  // Binary mode: the line ends are written exactly as given.
  logFile = std::fopen(path.c_str(), appendToEarlier ? "ab" : "wb");
  return logFile != nullptr;
}

void closeDebugLog() {
  if (logFile != nullptr) {
    std::fclose(logFile);
    logFile = nullptr;
  }
}

bool isDebugLogOpen() { return logFile != nullptr; }

void writeDebugLogLine(std::string_view line) {
  if (logFile == nullptr) return;
  std::fwrite(line.data(), 1, line.size(), logFile);
  std::fwrite(kLineEnd.data(), 1, kLineEnd.size(), logFile);
  std::fflush(logFile);
}

void writeDebugLogError(int status) {
  writeDebugLogLine("ERROR: " + std::to_string(status));
}

}  // namespace orva
