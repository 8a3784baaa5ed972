#pragma once
// The toolkit's public operating-system services. Texts are blank-padded; trailing blanks are
// removed before a name goes to the system, and "\" and "/" both separate folders. Failures are
// reported under the routine's own name: code 13 with the system's error number (the reporter
// adds the system's text), or 1023 when a result does not fit the caller's text.

#include "base/logical.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orva {

// text := word n of the command line (0 the program's full path, 1.. the arguments); blank for
// n < 0 or a word that does not exist.
void IOsCommandArg(int n, std::span<char> text);

// Fills details 1..min(count, 9) (count <= 0 counts as 1) for the first file or folder matching
// the name (wildcards * and ? allowed in its last part): 1 size in bytes (-1 when nothing
// matches, the other entries then mean nothing), 2..7 year, month, day, hour, minute, second of
// the last change in local time, 8 attribute bits (16 a folder), 9 size in kilobytes rounded up.
void IOsFileDetails(std::string_view name, std::span<std::int32_t> details, int count);

// True when the name is an existing folder (with or without a trailing separator) or "\" or
// "/"; false for a plain file, a blank name and drive roots such as "C:\" (no drives exist).
Logical IOsFileExists(std::string_view name);

void IOsDirChange(std::string_view name);
// The current folder; blank after a failure (13) or when it does not fit (1023).
void IOsDirName(std::span<char> text);
// Creates one folder; its parent must exist.
void IOsDirMake(std::string_view name);

// Deletes files by name or pattern. A name of an existing file deletes exactly that file, even
// when the name contains "*" or "?" (Linux allows them). Otherwise a last part with "*" or "?"
// is a pattern: every file (never a folder) of that folder whose name matches it is deleted, by
// its own name. Nothing matching, and each failed deletion, report 13. A blank name, or the name
// of a folder, does nothing.
void IOsDeleteFile(std::string_view pattern);

// Copies a file, or every file (never a folder) that a pattern with "*" or "?" in its last part
// matches, replacing existing targets. A pattern copies into the target folder under each file's
// own name; so does a plain source when the target is empty or ends with "/" (or "\"). A source
// and target that are one file (by name, link or hard link) report 55 and copy nothing; nothing
// matching and a failed copy report 13 (a failed copy ends a pattern's copying). A blank source
// does nothing.
void IOsCopyFile(std::string_view source, std::string_view target);

// Renames or moves a file; 13 when it fails, also when a file of the new name exists (which is
// then left as it was). A blank old or new name does nothing.
void IOsRenameFile(std::string_view oldName, std::string_view newName);

// The user's login name; blank after a failure (13) or when it does not fit (1023).
void IOsUserName(std::span<char> text);

// System information by code: 10 and 11 a volume in drive A: or B: (0: no drives exist), 17
// free bytes of the current file system (at most 2147155968); other codes as YYOsInfo.
std::int32_t IOsInfo(int code);

// 1: 6; 2: the number of command-line arguments; 3: the version the toolkit follows (601); 6:
// the code of the path separator (47, "/"); 9: 1 while the current folder is the root "/"; 15:
// the millisecond tick count; 16: the platform code (4); 18: 1; 20: the code of the locale's
// decimal character; 21: free megabytes; 22, 23: 0; 24: 1 U.S. or 2 metric measures; 65..90
// drive types and 165..190 volume serials: 0 (no drives exist); any other code 0.
std::int32_t YYOsInfo(int code);

// A toolkit or system file or folder name by code: 1 the window-dump file, 2 the hardcopy
// output file, 3 the character-set file, 5 the character-set folder, 7 the toolkit's home
// folder, 8 the Windows system folder (blank), 9 the current font's name or "H", 10 the
// temporary folder (ending with "/"), 11 a new temporary file "xx" + ten digits + ".tmp" in it
// (created empty, so the name is the caller's alone), 14 the user's profile folder, 100 and
// above special folder code - 100; other codes blank. A name longer than the text is cut and
// reported as 1023. length, when given, receives the length of the name written.
void WInfoFilename(int code, std::span<char> text, int* length = nullptr);

// The same name as a text (without trailing blanks), through a 260-character work text.
std::string WInfoFileText(int code);

// text := the environment variable of that name (trailing blanks of the name ignored); blank
// when unset or empty. A value longer than the text is not copied: 1023 and a blank text.
void IOsVariable(std::string_view name, std::span<char> text);

// The full path of a file name (the file need not exist); blank for a blank name, and blank with
// 13 when the system cannot form it.
void IOsFullPathname(std::string_view name, std::span<char> text);

// The temporary folder: TEMP, else TMP, else TMPDIR, else "/tmp", ending with "/".
std::string temporaryFolder();

}  // namespace orva
