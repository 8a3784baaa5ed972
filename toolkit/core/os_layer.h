#pragma once
// The toolkit's operating-system layer: small routines that take plain texts and return the
// system's error number (errno), 0 on success; none reports anything. The public IOs* routines
// and the other toolkit parts are built on them.
//
// On Linux: no drive letters exist (drive queries answer "none"), the system reports itself as
// the Windows NT family, version 6.1, whose behaviour the toolkit follows; programs are started
// with argument lists, never through a shell.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orva {

// Platform codes of YYOsPlatform.
inline constexpr int kPlatformNt = 4;
// The system version YYOsVersion reports: 6.1 (the minor number is kOsMinorVersion).
inline constexpr int kOsMajorVersion = 6;
// The desktop's opener of files and addresses.
inline constexpr const char* kDesktopOpener = "xdg-open";
inline constexpr int kOsMinorVersion = 1;
// Attribute bits of the file details.
inline constexpr int kAttributeReadOnly = 1;
inline constexpr int kAttributeFolder = 16;
inline constexpr int kAttributeNormal = 128;
// The system's "no more files" number that ends a file search normally.
inline constexpr int kNoMoreFiles = 18;

void YYOsVersion(int& major, int& minor);
void YYOsPlatform(int& platform);

// The environment variable into buffer (NUL-terminated when it fits); returns its length: 0 when
// unset, larger than buffer.size() - 1 when it does not fit (nothing is copied then).
int YYGetEnv(const std::string& name, std::string& value, int size);
int YYSetEnv(const std::string& name, const std::string& value);

// Starts a program from its argument list (words[0] the program, found along PATH when it names no
// folder) and does not wait: error receives the system's error number, 0 when it started.
void YYStartProgram(int& error, const std::vector<std::string>& words);

// Starts a program from its argument list (hidden has no meaning here) and, when wait is 1,
// waits: with a negative time-out until it ends, keeping the windows painted; else up to
// timeoutSeconds, returning -1 when that passed. 0 when it ended or was started without waiting.
int YYRunProcess(const std::vector<std::string>& words, int hidden, int wait, int timeoutSeconds);

// Starts a program from its argument list and waits until it ends, keeping the windows painted
// and asking cancelled about every 100 ms (true ends the program: ECANCELED). exitStatus receives
// its exit status. Returns the system's error of the start or the wait, 0 when it ran to its end.
int YYRunProcess(const std::vector<std::string>& words, const std::function<bool()>& cancelled, int& exitStatus);

// What keeps the windows painted while YYRunProcess waits; the window layer installs it.
void setPaintWhileWaiting(std::function<void()> paint);

void YYLocalDate(int& year, int& month, int& day);
void YYLocalTime(int& hour, int& minute, int& second, int& millisecond);

// Free bytes of the current folder's file system: the bytes available to the user, but
// 2147155968 when that is 2048 MB or more, and never above it.
void YYFreeDiskBytes(std::int32_t& bytes);
// Free space available to the user in units of 2^20 bytes (0 when it cannot be read).
void YYFreeDiskMB(std::int32_t& megabytes);

[[noreturn]] void YYExitProcess(int exitCode);

int YYSetCurrentDir(const std::string& path);
int YYRemoveDir(const std::string& path);
int YYCreateDir(const std::string& path);
int YYGetCurrentDir(std::string& path);
// Volume serial number of a drive root: 0, no drives exist.
void YYVolumeSerial(int& serial, const std::string& root);
// The system's drive type of a root such as "C:\": 1 (no root folder), no drives exist.
void YYDriveType(int& type, const std::string& root);

int YYDeleteFile(const std::string& name);
// Renames or moves; fails with EEXIST when the new name exists.
int YYMoveFile(const std::string& oldName, const std::string& newName);
int YYFileCopy(const std::string& oldName, const std::string& newName);
// Attribute bit 1 makes the file read-only, its absence writable.
int YYSetFileAttributes(int attributes, const std::string& name);

// The details record of the first file or folder matching a name (wildcards * and ? allowed in
// its last part).
struct FileDetailsRecord {
  std::int32_t size = -1;  // bytes (low 32 bits); -1 when nothing matches
  std::int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;  // last change, local
  std::int32_t attributes = 0;  // kAttributeFolder, kAttributeReadOnly, kAttributeNormal
  std::int32_t kilobytes = 0;   // size / 1024, rounded up
};
void YYFileStat(FileDetailsRecord& details, const std::string& name);

// File search: next 0 starts a search for the pattern in name, 1 continues it. On a match name
// receives the matching name without folder, found 1, and the attributes, the last-change
// date-time packed as date * 65536 + time (the MS-DOS form, local time) and the size's low 32
// bits. When nothing (more) matches: found 0 and the result is the system's number (ENOENT when
// nothing matched at all, kNoMoreFiles at the normal end). One search is kept at a time.
int YYFileFind(int next, std::string& name, int& attributes, int& dateTime, std::int32_t& size, int& found);
void YYFileFindClose();

// The command line as one text: the words joined by blanks, words with blanks in double quotes.
void YYCommandLine(std::string& line);
// Full path of the program file.
void YYModuleName(std::string& path);

int YYUserName(std::string& name);
void YYOsErrorText(int number, std::string& text);
int YYFullPath(const std::string& name, std::string& path);
// The program that opens a file of its kind (the desktop's opener): 0 and its path; 1 when the
// file is missing or no opener is installed.
int YYFindExecutable(const std::string& file, std::string& program);

// Creation, last-access and last-write times as three pairs of 32-bit halves (low, high) of
// 100-ns counts since 1601; creation is not kept on Linux (it reads as the last write, and
// setting it has no effect).
int YYFileTimesGet(std::int32_t times[6], const std::string& name);
int YYFileTimesSet(const std::int32_t times[6], const std::string& name);

// 1 U.S., 2 metric.
void YYLocaleMeasure(int& system);
void YYLocaleDecimal(char& decimal);
// Special folders by number: kFolderProfile (the user's profile) is the home folder; others are blank.
inline constexpr int kFolderProfile = 40;
void YYFolderPath(int folder, std::string& path);
// The Windows system folder: blank, there is none.
void YYSystemDir(std::string& path);
// Millisecond tick count with the top bit cleared.
std::int32_t YYTempTicks();

// Windows names allow only "*" and "?" as wildcards; "[" and everything else is literal.
bool hasWildcards(const std::string& name);
bool matchesWildcards(const std::string& name, const std::string& pattern);

}  // namespace orva
