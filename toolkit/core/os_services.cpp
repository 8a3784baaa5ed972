/*
 * Answers file, folder, environment and system queries for callers that pass texts as character
 * spans, using the system layer's routines that return error numbers. Names are trimmed before
 * use, and results are written back into the caller's span. A failure number goes into the shared
 * error state and is then reported as one general system error, so callers learn of it through
 * that state and not through a return value. Wildcard deletes and copies share one search loop,
 * which depends on the system layer's single search.
 */
#include "base/fixed_format.h"

#include "toolkit/core/os_services.h"

#include "platform/file_system.h"
#include "platform/paths.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/os_layer.h"
#include "toolkit/core/startup.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/core/toolkit_state.h"
#include "base/fixed_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

namespace orva {

namespace {

// Number of entries of the file details record.
constexpr int kDetailCount = 9;
// Digits of the counter in a new temporary file name.
constexpr int kTemporaryCounterDigits = 10;
// WInfoFilename codes.
constexpr int kInfoWindowDump = 1, kInfoHardcopyFile = 2, kInfoCharsetFile = 3, kInfoCharsetFolder = 5,
              kInfoHomeFolder = 7, kInfoSystemFolder = 8, kInfoFontName = 9, kInfoTemporaryFolder = 10,
              kInfoTemporaryFile = 11, kInfoProfileFolder = 14, kInfoSpecialFolders = 100;
// IOsInfo and YYOsInfo codes with a meaning of their own.
constexpr int kDriveA = 65, kDriveZ = 90, kSerialA = 165, kSerialZ = 190, kSerialOffset = 100;

// The name as the system gets it: trailing blanks and everything after a NUL removed.
std::string systemName(std::string_view text) { return std::string(trimmedText(textBeforeNul(text))); }

// The number is stored before the report is raised, so it is already in place while the report
// runs.
void reportSystemError(int error, std::string_view routine) {
  toolkitErrors().osErrorValue = error;
  WErrorReport(kErrorOperatingSystem, routine);
}

// Calls use with the name (without folder) of every file, never a folder, that the pattern
// matches, until it returns false. Nothing matching and a failed search report 13.
template <class Use>
void forEachMatchingFile(const std::string& pattern, std::string_view routine, Use use) {
  // A copy, because the search takes the pattern and returns each matching name through the same
  // variable.
  std::string found = pattern;
  int attributes = 0;
  int dateTime = 0;
  std::int32_t size = 0;
  int matched = 0;
  int error = YYFileFind(0, found, attributes, dateTime, size, matched);
  if (matched == 0) {
    reportSystemError(error, routine);
    YYFileFindClose();
    return;
  }
  while (matched == 1) {
    // Folders are skipped without a report, even when they are all that matched. The callback must
    // not start a search of its own, since only one is kept at a time.
    if ((attributes & kAttributeFolder) == 0 && !use(found)) break;
    error = YYFileFind(1, found, attributes, dateTime, size, matched);
  }
  // kNoMoreFiles is the normal end and stays silent. If the callback stopped the loop, matched is
  // still 1 and nothing is reported here.
  if (matched == 0 && error != kNoMoreFiles) reportSystemError(error, routine);
  YYFileFindClose();
}

// Puts a result into the caller's text, or blanks it and reports 1023 when it does not fit.
void putWhole(std::span<char> text, const std::string& result, std::string_view routine) {
  // A result exactly as long as the span still fits. A longer one is blanked, not cut, so no
  // caller goes on with half a path.
  if (result.size() > text.size()) {
    assignText(text, "");
    WErrorReport(kErrorVariableTooSmall, routine);
    return;
  }
  assignText(text, result);
}

// A variable that is set but empty counts as unset, which lets temporaryFolder go on to its next
// choice.
std::optional<std::string> nonEmptyVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::string newTemporaryFile() {
  const std::string folder = temporaryFolder();
  // The ticks are at most 2147483647, which has just the 10 digits of the name's counter; 64 bits
  // let the counter step past that value without overflow.
  auto counter = static_cast<std::int64_t>(YYTempTicks());
  while (true) {
    const std::string candidate = folder + "xx" + formatInteger(counter, kTemporaryCounterDigits) + ".tmp";
    std::string name = candidate;
    std::replace(name.begin(), name.end(), ' ', '0');
    // Creating the file claims the name at once. Only EEXIST leads to the next number; any other
    // outcome ends the loop, so a folder that cannot be written does not keep it running.
    if (platform::createNewFile(name) != EEXIST) return name;
    ++counter;
  }
}

std::string infoName(int code) {
  const ToolkitState& state = toolkitState();
  std::string name;
  switch (code) {
    case kInfoWindowDump: return state.windowDumpFileName;
    case kInfoHardcopyFile: return state.hardcopyFileName;
    case kInfoCharsetFile: return state.charsetFile;
    case kInfoCharsetFolder: return state.charsetDirectory;
    case kInfoHomeFolder: return state.homeDirectory;
    case kInfoSystemFolder: YYSystemDir(name); return name;
    case kInfoFontName: return state.fontNameForInfo.empty() ? std::string("H") : state.fontNameForInfo;
    case kInfoTemporaryFolder: return temporaryFolder();
    // Unlike the other codes this one changes the disk: each request creates another file, and
    // nothing here removes it.
    case kInfoTemporaryFile: return newTemporaryFile();
    case kInfoProfileFolder: YYFolderPath(kFolderProfile, name); return name;
    default:
      // Code 140 asks for folder 40, the profile folder, and so equals code 14. Unlisted codes
      // below 100 give an empty name.
      if (code >= kInfoSpecialFolders) YYFolderPath(code - kInfoSpecialFolders, name);
      return name;
  }
}

}  // namespace

// Tries TEMP, TMP and TMPDIR in that order, then /tmp. The result ends in a separator, so callers
// append a file name directly.
std::string temporaryFolder() {
  std::optional<std::string> folder = nonEmptyVariable("TEMP");
  if (!folder) folder = nonEmptyVariable("TMP");
  if (!folder) folder = nonEmptyVariable("TMPDIR");
  std::string path = platform::nativePath(folder.value_or("/tmp"));
  if (path.back() != platform::kPathSeparator) path += platform::kPathSeparator;
  return path;
}

void IOsCommandArg(int n, std::span<char> text) {
  assignText(text, "");
  // A negative n leaves the text blank; YYOsInfo passes -1 to the same routine for a numeric
  // answer.
  if (n >= 0) YYCommandArg(n, text);
}

void IOsFileDetails(std::string_view name, std::span<std::int32_t> details, int count) {
  // At least one entry is asked for, and never more than the record or the span holds: with a span
  // of 9, count 0 fills 1 entry and count 12 fills 9.
  const int filled = std::min({std::max(count, 1), kDetailCount, static_cast<int>(details.size())});
  FileDetailsRecord record;
  // A blank name leaves the record's defaults: size -1, which also means that nothing matched, and
  // zeros.
  if (textLength(name) > 0) YYFileStat(record, systemName(name));
  // Callers pick the details by position, so this order is part of the interface.
  const std::int32_t values[kDetailCount] = {record.size,   record.year,   record.month,
                                             record.day,    record.hour,   record.minute,
                                             record.second, record.attributes, record.kilobytes};
  std::copy_n(values, filled, details.begin());
}

// True for folders and roots only; a plain file gives kFalse.
Logical IOsFileExists(std::string_view name) {
  const int first = YYFirstNonBlank(name);
  const int last = textLength(name);
  if (first == 0 || first > last) return kFalse;
  // Both positions count from 1: "  /usr " has first 3 and last 6, so 4 characters are taken from
  // offset 2.
  std::string path(name.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
  path = platform::nativePath(path);
  // Must come before the trailing slash is removed, which would leave the root an empty name.
  if (path == "/") return kTrue;
  if (path.size() == 3 && path[1] == ':' && path[2] == '/') {
    int type = 0;
    YYDriveType(type, path);
    // Type 1 means that there is no root folder, so only higher types count as present.
    return toLogical(type > 1);
  }
  if (path.back() == '/') path.pop_back();
  FileDetailsRecord record;
  YYFileStat(record, path);
  return toLogical(record.size != -1 && (record.attributes & kAttributeFolder) != 0);
}

void IOsDirChange(std::string_view name) {
  if (const int error = YYSetCurrentDir(systemName(name)); error != 0) reportSystemError(error, "IOsDirChange");
}

void IOsDirName(std::span<char> text) {
  std::string folder;
  if (const int error = YYGetCurrentDir(folder); error != 0) {
    assignText(text, "");
    reportSystemError(error, "IOsDirName");
    return;
  }
  putWhole(text, folder, "IOsDirName");
}

void IOsDirMake(std::string_view name) {
  if (const int error = YYCreateDir(systemName(name)); error != 0) reportSystemError(error, "IOsDirMake");
}

void IOsDeleteFile(std::string_view pattern) {
  const std::string name = platform::nativePath(systemName(pattern));
  if (name.empty()) return;
  // The literal name is tried before any pattern, so an existing file with "*" in its own name is
  // deleted alone. A folder is left in place without a report.
  if (platform::nameExists(name)) {
    if (platform::folderExists(name)) return;
    if (const int error = YYDeleteFile(name); error != 0) reportSystemError(error, "IOsDeleteFile");
    return;
  }
  const std::size_t slash = name.rfind('/');
  // For "/tmp/a*.txt" this is "/tmp/". The search returns names without a folder, so it is put
  // back in front of each one.
  const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
  if (!hasWildcards(name.substr(folder.size()))) {
    reportSystemError(ENOENT, "IOsDeleteFile");
    return;
  }
  forEachMatchingFile(name, "IOsDeleteFile", [&folder](const std::string& found) {
    if (const int failure = YYDeleteFile(folder + found); failure != 0) reportSystemError(failure, "IOsDeleteFile");
    // Goes on after a failure, so one file that cannot be deleted does not keep the rest; each
    // failure is reported.
    return true;
  });
}

void IOsCopyFile(std::string_view source, std::string_view target) {
  constexpr int kErrorSameFile = 55;  // "Source and target file names same in copy command"
  const std::string from = platform::nativePath(systemName(source));
  if (from.empty()) return;
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, which makes the folder empty.
  const std::string folder = from.substr(0, from.rfind('/') + 1);
  std::string to = platform::nativePath(systemName(target));
  // Only a blank target or a trailing slash marks a folder here; a blank one means the current
  // folder.
  const bool intoFolder = to.empty() || to.back() == '/';
  // The result steers the wildcard loop: false, after a failure or a file copied onto itself, ends
  // it, unlike in IOsDeleteFile.
  const auto copy = [&](const std::string& file, const std::string& copied) {
    if (file == copied || platform::sameFile(file, copied)) {
      WErrorReport(kErrorSameFile, "IOsCopyFile");
      return false;
    }
    const int error = YYFileCopy(file, copied);
    if (error != 0) reportSystemError(error, "IOsCopyFile");
    return error == 0;
  };
  if (!hasWildcards(from.substr(folder.size()))) {
    // "/a/b.txt" copied to "out/" becomes "out/b.txt"; to "c.txt" it takes that name as it stands.
    copy(from, intoFolder ? to + from.substr(folder.size()) : to);
    return;
  }
  // With wildcards the target is taken as a folder. A blank target gets no slash, which would turn
  // it into the root.
  if (!intoFolder) to += '/';
  forEachMatchingFile(from, "IOsCopyFile", [&](const std::string& found) { return copy(folder + found, to + found); });
}

void IOsRenameFile(std::string_view oldName, std::string_view newName) {
  const std::string from = systemName(oldName);
  const std::string to = systemName(newName);
  // A blank name on either side ends the call without a report.
  if (from.empty() || to.empty()) return;
  if (const int error = YYMoveFile(from, to); error != 0) reportSystemError(error, "IOsRenameFile");
}

void IOsUserName(std::span<char> text) {
  std::string name;
  if (const int error = YYUserName(name); error != 0) {
    assignText(text, "");
    reportSystemError(error, "IOsUserName");
    return;
  }
  putWhole(text, name, "IOsUserName");
}

std::int32_t IOsInfo(int code) {
  constexpr int kVolumeInDriveA = 10, kVolumeInDriveB = 11, kFreeBytes = 17;
  switch (code) {
    case kVolumeInDriveA:
    // Code 11 becomes 165 + 11 - 10 = 166, the serial number of drive B; the answer is 1 when that
    // is not 0.
    case kVolumeInDriveB: return YYOsInfo(kSerialA + code - kVolumeInDriveA) != 0 ? 1 : 0;
    case kFreeBytes: {
      std::int32_t bytes = 0;
      YYFreeDiskBytes(bytes);
      return bytes;
    }
    default: return YYOsInfo(code);
  }
}

std::int32_t YYOsInfo(int code) {
  // Fixed answers of codes 1 and 18.
  constexpr std::int32_t kAnswerCode1 = 6, kAnswerCode18 = 1;
  constexpr int kVersionFactor = 100;
  switch (code) {
    case 1: return kAnswerCode1;
    case 2: return YYCommandArg(-1, std::span<char>());
    case 3: {
      int major = 0;
      int minor = 0;
      YYOsVersion(major, minor);
      // Version 6.1 gives 6 * 100 + 1 = 601.
      return major * kVersionFactor + minor;
    }
    case 6: return static_cast<unsigned char>(platform::kPathSeparator);
    case 9: {
      std::string folder;
      // A current folder that cannot be read also answers 0, without a report.
      return YYGetCurrentDir(folder) == 0 && folder == "/" ? 1 : 0;
    }
    case 15: return YYTempTicks();
    case 16: {
      int platformCode = 0;
      YYOsPlatform(platformCode);
      return platformCode;
    }
    case 18: return kAnswerCode18;
    case 20: {
      char decimal = toolkitState().decimalCharacter;
      // Until the toolkit has started, the locale is asked in place of the stored character.
      if (!toolkitState().started) YYLocaleDecimal(decimal);
      return static_cast<unsigned char>(decimal);
    }
    case 21: {
      std::int32_t megabytes = 0;
      YYFreeDiskMB(megabytes);
      return megabytes;
    }
    case 22: return toolkitState().screenWord22;
    case 23: return toolkitState().screenWord23;
    case 24: {
      int system = 0;
      YYLocaleMeasure(system);
      return system;
    }
    default: break;
  }
  if (code >= kDriveA && code <= kDriveZ) {
    int type = 0;
    YYDriveType(type, std::string(1, static_cast<char>(code)) + ":\\");
    // Code 67 asks about "C:\". The type is lowered by 1, so type 1, no root folder, becomes 0,
    // and max keeps type 0 from giving -1.
    return std::max(type - 1, 0);
  }
  if (code >= kSerialA && code <= kSerialZ) {
    int serial = 0;
    // Code 167 less 100 is 67, the letter C.
    YYVolumeSerial(serial, std::string(1, static_cast<char>(code - kSerialOffset)) + ":\\");
    return serial;
  }
  return 0;
}

void WInfoFilename(int code, std::span<char> text, int* length) {
  const std::string name = infoName(code);
  assignText(text, name);
  // Counts only what the span can hold. The report comes after this, so text and length are
  // already set when it is raised.
  if (length != nullptr) *length = textLength(std::string_view(text.data(), std::min(name.size(), text.size())));
  if (name.size() > text.size()) WErrorReport(kErrorVariableTooSmall, "WInfoFilename");
}

std::string WInfoFileText(int code) {
  std::string work(kPathTextWidth, kBlank);
  WInfoFilename(code, work);
  return std::string(trimmedText(work));
}

void IOsVariable(std::string_view name, std::span<char> text) {
  assignText(text, "");
  std::string value;
  // The size includes the closing NUL, hence the + 1: a text of 10 takes a value of 10 characters,
  // while one of 11 is reported and the text stays blank.
  const int length = YYGetEnv(std::string(trimmedText(name)), value, static_cast<int>(text.size()) + 1);
  if (length > static_cast<int>(text.size())) {
    WErrorReport(kErrorVariableTooSmall, "IOsVariable");
    return;
  }
  if (length > 0) assignText(text, value);
}

void IOsFullPathname(std::string_view name, std::span<char> text) {
  assignText(text, "");
  // A blank name gives a blank text and no report.
  if (YYFirstNonBlank(name) == 0) return;
  std::string path;
  if (const int error = YYFullPath(systemName(name), path); error != 0) {
    reportSystemError(error, "IOsFullPathname");
    return;
  }
  assignText(text, path);
}

}  // namespace orva
