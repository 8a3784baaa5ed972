/*
 * Gives the toolkit its operating-system services (environment, programs, clock, disk space,
 * folders, files, locale) through calls into the platform namespace, and fits the results to the
 * 32-bit and packed forms its interface uses. File and folder names from callers pass through
 * platform::nativePath before they are used. Two pieces of state are shared between calls: the
 * paint callback handed to program runs, and a single file search. YYFileFind starts and steps
 * that search, YYFileStat borrows it, and YYFileFindClose clears it.
 */
#include "toolkit/core/os_layer.h"

#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/locale_facts.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/system_errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <limits>
#include <utility>

namespace orva {

namespace {

// Free space is reported in 32 bits: at most this many bytes (2048 MB less 320 KB).
constexpr std::int32_t kFreeBytesCap = 2147155968;
constexpr std::uint64_t kBytesPerMegabyte = 1ULL << 20;
constexpr std::uint64_t kLargeFreeSpace = 2048 * kBytesPerMegabyte;
constexpr std::int64_t kBytesPerKilobyte = 1024;
// The drive type of a root that does not exist.
constexpr int kDriveNoRootFolder = 1;
// The MS-DOS date counts years from 1980 and seconds in steps of two.
constexpr int kDosYearBase = 1980;
constexpr std::uint32_t kDosDateShift = 65536;
// Measurement systems of YYLocaleMeasure.
constexpr int kMeasureUs = 1;
constexpr int kMeasureMetric = 2;

std::function<void()>& paintWhileWaiting() {
  static std::function<void()> paint;
  return paint;
}

// The one search of the process, since YYFileFind hands out no handle: starting another drops the
// first. folder followed by a match gives its path, and next is the index of the match to deliver
// next. active stays false after a failed start.
struct FileSearch {
  bool active = false;
  std::string folder;                 // with a trailing "/", or empty for the working folder
  std::vector<std::string> matches;   // names without folder
  std::size_t next = 0;
};

FileSearch& fileSearch() {
  static FileSearch search;
  return search;
}

std::uint32_t dosDateTime(const platform::LocalTime& time) {
  const std::uint32_t date = (static_cast<std::uint32_t>(std::max(time.year - kDosYearBase, 0)) << 9) |
                             (static_cast<std::uint32_t>(time.month) << 5) | static_cast<std::uint32_t>(time.day);
  const std::uint32_t clock = (static_cast<std::uint32_t>(time.hour) << 11) |
                              (static_cast<std::uint32_t>(time.minute) << 5) |
                              static_cast<std::uint32_t>(time.second / 2);
  // The date fills the upper 16 bits. 2024-03-15 13:45:31 gives the date 44 * 512 + 3 * 32 + 15 =
  // 22639 and the clock 13 * 2048 + 45 * 32 + 15 = 28079, the odd second being lost. Years before
  // 1980 count as 1980; from 2044 on the top bit is set, so the value is negative once stored in
  // an int.
  return date * kDosDateShift + clock;
}

int attributesOf(const platform::FileFacts& facts) {
  int attributes = facts.isFolder ? kAttributeFolder : 0;
  if (facts.isReadOnly) attributes |= kAttributeReadOnly;
  return attributes == 0 ? kAttributeNormal : attributes;
}

// Facts of a found name; a dangling link reads as an empty plain file.
platform::FileFacts factsOf(const std::string& path) {
  platform::FileFacts facts;
  platform::fileFacts(path, facts);
  return facts;
}

int startSearch(const std::string& pattern) {
  FileSearch& search = fileSearch();
  search = FileSearch{};
  const std::string path = platform::nativePath(pattern);
  const std::size_t slash = path.rfind('/');
  search.folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  if (last.empty()) return ENOENT;
  if (!hasWildcards(last)) {
    if (!platform::nameExists(path)) return ENOENT;
    search.matches.push_back(last);
  } else {
    if (last == "*.*") last = "*";  // "*.*" means every name, with or without a dot
    std::vector<std::string> names;
    // The working folder is listed as "." while folder stays empty, so the names found still serve
    // as relative paths.
    const int error = platform::folderEntries(search.folder.empty() ? "." : search.folder, names);
    if (error != 0) return error;
    for (const std::string& name : names) {
      if (matchesWildcards(name, last)) search.matches.push_back(name);
    }
    if (search.matches.empty()) return ENOENT;
  }
  search.active = true;
  return 0;
}

}  // namespace

bool hasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

bool matchesWildcards(const std::string& name, const std::string& pattern) {
  // Greedy matching with one remembered star: linear in practice, never recursive.
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t starPattern = std::string::npos;
  std::size_t starName = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // Remembers the star and lets it stand for nothing at first. On a later mismatch the branch
      // below returns to it with one more character swallowed: "abcb" against "a*b" first pairs
      // the b at index 1, finds the pattern used up, and retries from index 2 and then 3, where
      // the last b ends both.
      starPattern = p++;
      starName = n;
    } else if (starPattern != std::string::npos) {
      p = starPattern + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

void YYOsVersion(int& major, int& minor) {
  major = kOsMajorVersion;
  minor = kOsMinorVersion;
}

void YYOsPlatform(int& platform) { platform = kPlatformNt; }

int YYGetEnv(const std::string& name, std::string& value, int size) {
  const std::optional<std::string> found = platform::environmentValue(name);
  if (!found || found->empty()) return 0;
  const int length = static_cast<int>(std::min<std::size_t>(found->size(), std::numeric_limits<int>::max()));
  // size counts one place more than the characters, so ten characters need size 11. Too small a
  // size returns the length and leaves value alone, so that the caller can ask again; an unset or
  // empty variable gives 0.
  if (length > size - 1) return length;
  value = *found;
  return length;
}

int YYSetEnv(const std::string& name, const std::string& value) {
  return platform::setEnvironmentValue(name, value);
}

void setPaintWhileWaiting(std::function<void()> paint) { paintWhileWaiting() = std::move(paint); }

void YYStartProgram(int& error, const std::vector<std::string>& words) { error = platform::startProgram(words); }

// Without wait the program is only started and the result of the start is returned. timeoutSeconds
// matters only with wait, and hidden has no effect.
int YYRunProcess(const std::vector<std::string>& words, int /*hidden*/, int wait, int timeoutSeconds) {
  if (wait == 0) return platform::startProgram(words);
  return platform::runProgram(words, timeoutSeconds, paintWhileWaiting());
}

int YYRunProcess(const std::vector<std::string>& words, const std::function<bool()>& cancelled, int& exitStatus) {
  return platform::runProgramToEnd(words, paintWhileWaiting(), cancelled, exitStatus);
}

void YYLocalDate(int& year, int& month, int& day) {
  const platform::LocalTime now = platform::localNow();
  year = now.year;
  month = now.month;
  day = now.day;
}

void YYLocalTime(int& hour, int& minute, int& second, int& millisecond) {
  const platform::LocalTime now = platform::localNow();
  hour = now.hour;
  minute = now.minute;
  second = now.second;
  millisecond = now.millisecond;
}

void YYFreeDiskBytes(std::int32_t& bytes) {
  platform::FreeSpace space;
  bytes = 0;
  if (platform::freeSpace(".", space) != 0) return;
  if (space.availableBytes >= kLargeFreeSpace) {
    bytes = kFreeBytesCap;
    return;
  }
  // Below 2048 MB the cap still applies to the last 320 KB: 2147400000 free bytes are reported as
  // 2147155968.
  bytes = static_cast<std::int32_t>(std::min<std::uint64_t>(space.availableBytes, kFreeBytesCap));
}

void YYFreeDiskMB(std::int32_t& megabytes) {
  platform::FreeSpace space;
  megabytes = 0;
  if (platform::freeSpace(".", space) != 0) return;
  megabytes = static_cast<std::int32_t>(
      std::min<std::uint64_t>(space.availableBytes / kBytesPerMegabyte, std::numeric_limits<std::int32_t>::max()));
}

void YYExitProcess(int exitCode) {
  // Windows may still be open: the tables that hold them are not destroyed at this exit, since the
  // window system's own state may be gone before them.
  std::fflush(nullptr);
  // _Exit runs no destructors or exit handlers and need not flush the C streams, which is why
  // fflush comes first.
  std::_Exit(exitCode);
}

int YYSetCurrentDir(const std::string& path) { return platform::changeFolder(platform::nativePath(path)); }
int YYRemoveDir(const std::string& path) { return platform::removeFolder(platform::nativePath(path)); }
int YYCreateDir(const std::string& path) { return platform::makeFolder(platform::nativePath(path)); }
int YYGetCurrentDir(std::string& path) { return platform::currentFolder(path); }

void YYVolumeSerial(int& serial, const std::string& /*root*/) { serial = 0; }
void YYDriveType(int& type, const std::string& /*root*/) { type = kDriveNoRootFolder; }

int YYDeleteFile(const std::string& name) { return platform::deleteFile(platform::nativePath(name)); }

int YYMoveFile(const std::string& oldName, const std::string& newName) {
  return platform::renameWithoutReplacing(platform::nativePath(oldName), platform::nativePath(newName));
}

int YYFileCopy(const std::string& oldName, const std::string& newName) {
  return platform::copyFileReplacing(platform::nativePath(oldName), platform::nativePath(newName));
}

int YYSetFileAttributes(int attributes, const std::string& name) {
  return platform::setReadOnly(platform::nativePath(name), (attributes & kAttributeReadOnly) != 0);
}

// Describes the first match of name, which may hold wildcards, by running a YYFileFind search of
// its own. That replaces the shared search and closes it at the end, so a call inside a YYFileFind
// loop ends the loop's search. Without a match the record keeps its defaults.
void YYFileStat(FileDetailsRecord& details, const std::string& name) {
  details = FileDetailsRecord{};
  std::string found = name;
  int attributes = 0;
  int dateTime = 0;
  std::int32_t size = 0;
  int matched = 0;
  YYFileFind(0, found, attributes, dateTime, size, matched);
  if (matched == 1) {
    const platform::FileFacts facts = factsOf(fileSearch().folder + found);
    // Only the low 32 bits are kept: a file of 3221225472 bytes reads as -1073741824. kilobytes
    // below still tells such sizes apart; it is rounded up, so 1025 bytes are 2.
    details.size = static_cast<std::int32_t>(static_cast<std::uint32_t>(facts.size));
    details.year = facts.modified.year;
    details.month = facts.modified.month;
    details.day = facts.modified.day;
    details.hour = facts.modified.hour;
    details.minute = facts.modified.minute;
    details.second = facts.modified.second;
    details.attributes = attributesOf(facts);
    details.kilobytes = static_cast<std::int32_t>(facts.size / kBytesPerKilobyte + (facts.size % kBytesPerKilobyte != 0));
  }
  YYFileFindClose();
}

// name is the pattern on a start (next is 0) and the bare name of the match, without its folder,
// on return. The start already delivers the first match; later calls pass a next other than 0.
// When found comes back as 0, the other outputs are unchanged.
int YYFileFind(int next, std::string& name, int& attributes, int& dateTime, std::int32_t& size, int& found) {
  found = 0;
  FileSearch& search = fileSearch();
  if (next == 0) {
    if (const int error = startSearch(name); error != 0) return error;
  } else if (!search.active) {
    return kNoMoreFiles;
  }
  if (search.next >= search.matches.size()) return kNoMoreFiles;
  name = search.matches[search.next++];
  const platform::FileFacts facts = factsOf(search.folder + name);
  attributes = attributesOf(facts);
  dateTime = static_cast<int>(dosDateTime(facts.modified));
  size = static_cast<std::int32_t>(static_cast<std::uint32_t>(facts.size));
  found = 1;
  return 0;
}

void YYFileFindClose() { fileSearch() = FileSearch{}; }

void YYCommandLine(std::string& line) {
  line.clear();
  for (const std::string& word : platform::commandWords()) {
    if (!line.empty()) line += ' ';
    // Quotes keep an empty word and one with blanks recognisable: the words prog, my file and an
    // empty one give prog "my file" "".
    const bool quote = word.empty() || word.find(' ') != std::string::npos;
    line += quote ? "\"" + word + "\"" : word;
  }
}

void YYModuleName(std::string& path) { path = platform::programPath(); }

int YYUserName(std::string& name) { return platform::loginName(name); }

void YYOsErrorText(int number, std::string& text) { text = platform::systemErrorText(number); }

int YYFullPath(const std::string& name, std::string& path) {
  return platform::absolutePath(platform::nativePath(name), path);
}

// file only has to exist; its type plays no part in the answer, since kDesktopOpener is looked up
// for every file. 0 is success, 1 either failure.
int YYFindExecutable(const std::string& file, std::string& program) {
  if (!platform::nameExists(platform::nativePath(file))) return 1;
  return platform::findProgram(kDesktopOpener, program) == 0 ? 0 : 1;
}

int YYFileTimesGet(std::int32_t times[6], const std::string& name) {
  platform::FileTimes facts;
  if (const int error = platform::fileTimes(platform::nativePath(name), facts); error != 0) return error;
  const std::int64_t values[3] = {facts.created, facts.accessed, facts.modified};
  for (int i = 0; i < 3; ++i) {
    // Each 64-bit time fills two elements, the low half first: 4294967298 in created gives
    // times[0] = 2 and times[1] = 1.
    const auto bits = static_cast<std::uint64_t>(values[i]);
    times[2 * i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    times[2 * i + 1] = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
  }
  return 0;
}

int YYFileTimesSet(const std::int32_t times[6], const std::string& name) {
  std::int64_t values[3] = {};
  for (int i = 0; i < 3; ++i) {
    // The low half goes through uint32_t before it is widened: a stored -1 must become 0xFFFFFFFF,
    // since sign extension would fill the high half with ones.
    const std::uint64_t bits = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(times[2 * i + 1])) << 32) |
                               static_cast<std::uint32_t>(times[2 * i]);
    values[i] = static_cast<std::int64_t>(bits);
  }
  return platform::setFileTimes(platform::nativePath(name), platform::FileTimes{values[0], values[1], values[2]});
}

void YYLocaleMeasure(int& system) {
  system = platform::measurementSystem() == platform::MeasurementSystem::Us ? kMeasureUs : kMeasureMetric;
}

void YYLocaleDecimal(char& decimal) { decimal = platform::decimalCharacter(); }

void YYFolderPath(int folder, std::string& path) {
  // Any other folder leaves path as it was, so the caller needs to set it beforehand.
  if (folder == kFolderProfile) path = platform::homeFolder();
}

void YYSystemDir(std::string& path) { path.clear(); }

std::int32_t YYTempTicks() { return platform::tickCount(); }

}  // namespace orva
