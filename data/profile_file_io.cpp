// The profile database file command (see profile_file.h).

#include "data/database_file.h"
#include "data/document_view.h"
#include "data/database_maintenance.h"
#include "data/file_command_steps.h"
#include "data/last_file_name.h"
#include "data/profile_file.h"
#include "data/record_sink.h"
#include "data/safe_file_name.h"
#include "data/state_common.h"
#include "platform/buffered_file.h"
#include "platform/content_checksum.h"
#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/system_errors.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/file_kind.h"
#include "toolkit/core/file_replacement.h"
#include "util/debug_log.h"
#include "util/file_kind_check.h"
#include "util/library_messages.h"
#include "util/record_file.h"
#include "util/text_edit.h"
#include "util/text_file_names.h"
#include "util/text_words.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace orva {
namespace {

enum class Operation { kReload, kLoad, kOpen, kSave, kSaveAs };

constexpr std::string_view kFilter = "ORVA Binary File|*.OVP|";
constexpr std::string_view kDialogTitle = "ORVA Binary File";
constexpr std::string_view kExtension = ".OVP";
constexpr int kOperationWidth = 10;
constexpr int kFileNameWidth = static_cast<int>(FileNameField::width);

Operation operationOf(std::string_view word) {
  const auto is = [word](std::string_view key) { return EqualNoCase(word, key, kOperationWidth); };
  if (is("RELOAD    ")) return Operation::kReload;
  if (is("LOAD      ")) return Operation::kLoad;
  if (is("OPEN      ")) return Operation::kOpen;
  if (is("SAVE      ")) return Operation::kSave;
  return Operation::kSaveAs;
}

bool isLoading(Operation op) { return op == Operation::kReload || op == Operation::kLoad || op == Operation::kOpen; }

std::string trimmed(const FileNameField& fileName) { return std::string(fileName.trimmed()); }

// The file an operation works on: the name its messages and the debug log give, and the path the
// file system is given.
struct OperationFile {
  FileNameField shown;  // the caller's name for Load, the bare name otherwise
  std::string path;     // the folder the name came with (none: the current folder), then its bare name
};

// The file of a name (the caller's or the file dialog's): control characters in the name shown
// become blanks, and so they do in the bare name of the path, whose other bytes stay as the file
// system spells them (a UTF-8 "ü" is no control character); the folder part of the path is the
// system's own and stays as it came.
OperationFile fileOfName(std::string_view name, bool showsFolder) {
  const std::string_view given = trimmedText(name);
  const std::size_t separator = given.find_last_of("/\\");
  const bool hasFolder = separator != std::string_view::npos;
  FileNameField bare(hasFolder ? given.substr(separator + 1) : given);
  BlankControlCharsOfFileName(bare, kFileNameWidth);
  OperationFile file;
  file.shown = showsFolder ? FileNameField(given) : bare;
  BlankControlCharsOfFileName(file.shown, kFileNameWidth);
  file.path = (hasFolder ? platform::nativePath(given.substr(0, separator + 1)) : std::string()) + trimmed(bare);
  return file;
}

// The database's file (databaseFileOf); false when there is none.
bool fileOfDatabase(const SoundingDatabase& database, OperationFile& file) {
  file.path = databaseFileOf(database);
  if (file.path.empty()) return false;
  file.shown = FileNameField(std::string_view(file.path).substr(file.path.rfind('/') + 1));
  return true;
}

// Asks for the file; false when the dialog was cancelled.
bool chooseFile(DocumentView& view, bool forOpening, OperationFile& file) {
  FileNameField chosen;
  if (!view.chooseFile(kFilter, kDialogTitle, forOpening, chosen)) return false;
  file = fileOfName(chosen.view(), false);
  return true;
}

// True unless opening the file fails because it does not exist.
bool fileExists(const std::string& path) {
  SilentToolkitCall quiet;
  const std::int32_t handle = OpenBinaryRead(path);
  if (handle >= 0) {
    CloseBinaryFile(handle);
    return true;
  }
  const int error = toolkitErrors().fileErrorValue;
  return error != ENOENT && error != ENOTDIR;
}

// The file cannot be made, opened or replaced.
void cannotOpenProfile(const FileNameField& fileName) { LibMessage("CANNOT OPEN FILE: " + trimmed(fileName)); }

// The folder of a path ("." for a bare name).
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// When the folder of a file is gone (renamed or removed since the database was read from it or
// written there), the words that say so; empty while it is there.
std::string goneFolder(const std::string& path) {
  const std::string folder = folderOf(path);
  if (platform::folderExists(folder)) return {};
  return "Its folder " + folder + " is gone: it was renamed or removed since the database was opened or saved there.";
}

// The absolute form of a path; the path itself when the system cannot tell.
std::string absoluteName(const std::string& path) {
  std::string absolute;
  return platform::absolutePath(platform::nativePath(path), absolute) == 0 ? absolute : path;
}

// The absolute folder of a file's path: where Save and Reload find the database's file again.
std::string absoluteFolderOf(const std::string& path) {
  const std::string absolute = absoluteName(path);
  const std::size_t slash = absolute.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? std::string("/") : absolute.substr(0, slash);
}

// Whether the file may be saved over: unless it is the file the database was not read whole
// from, which the person is asked about first (asked then true).
bool maySaveOver(DocumentView& view, const SoundingDatabase& database, const OperationFile& file, bool& asked) {
  const PartlyReadFile& partly = database.PartlyRead;
  if (partly.path.empty() || !platform::sameFile(partly.path, platform::nativePath(file.path))) return true;
  asked = true;
  bool yes = false;
  view.confirmSaveOverFile("SAVE OVER FILE: " + trimmed(file.shown) + "\r\nNot read from it when it was opened: " +
                               partly.notRead + "\r\nSaving over it loses that part. Save over it?",
                           yes);
  return yes;
}

// The bare name of a path.
std::string bareNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// True when the file is a regular file (no pipe, whose open would wait) that begins with the
// database file's magic word ("OVProfil").
bool holdsADatabase(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const SilentToolkitCall quiet;
  const std::int32_t handle = OpenBinaryRead(path);
  if (handle < 0) return false;
  std::string magic(kDatabaseMagic.size(), ' ');
  const bool read = ReadBinaryChars(handle, magic, static_cast<std::int32_t>(magic.size())) == 0;
  CloseBinaryFile(handle);
  return read && magic == kDatabaseMagic;
}

// True when the file's name is the database's own file's.
bool isOwnName(const SoundingDatabase& database, const OperationFile& file) {
  return !database.OwnFile.empty() && database.OwnFile == absoluteName(platform::nativePath(file.path));
}

// What lies where a save writes, against the database's own file as the database last read or
// wrote it.
enum class SaveTarget {
  kFree,             // nothing, or a file that holds no database and is not the database's own
  kOwnFile,          // the database's own file (by name, or by device and inode), as it was
  kChangedOwnFile,   // the database's own file, replaced, cut or written by another program since
  kOwnNameNotAFile,  // the database's own file's name, which now names no file (a folder, a pipe)
  kAnotherDatabase,  // a file that holds a database and is not the database's own
};

// The text with its letters A..Z in lower case ("A NAMED PIPE" gives "a named pipe").
std::string lowerCased(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return lower;
}

// What became of the database's own file, in words.
std::string howChanged(const platform::FileIdentity& was, const platform::FileIdentity& now) {
  if (!now.sameFile(was)) return "another file took its place";
  if (now.size == 0) return "it was cut to 0 bytes";
  return "it was written to";
}

// True when the file at the database's own name holds exactly the bytes the database last read or
// wrote, whatever its inode and times: only its times changed (a backup or sync program touched
// it), or the same bytes were put back under a new inode (rsync without --inplace, a restore from
// a copy). Its size as it was, then its bytes by their checksum; the file is read again only here,
// once its state differs.
bool holdsTheBytesLastReadOrWritten(const SoundingDatabase& database, const std::string& path,
                                    const platform::FileIdentity& now) {
  const platform::FileIdentity& was = database.OwnFileIdentity;
  const platform::ContentChecksum& read = database.OwnFileChecksum;
  if (now.size != was.size || read.bytes != was.size) return false;
  platform::ContentChecksum sum;
  return platform::fileChecksum(path, sum) == 0 && sum == read;
}

// The file a name leads to (absolute): through symbolic links to the end, the name itself when it
// is no link.
std::string fileLedTo(const std::string& path) {
  const std::string name = platform::nativePath(path);
  std::string linked;
  if (platform::linkedFile(name, linked) != 0) linked = name;
  std::string absolute;
  return platform::absolutePath(linked, absolute) == 0 ? absolute : linked;
}

// True when the name is a symbolic link now that leads to another file than the database's own
// file's name led to when the database last read or wrote it (it was no link then, or a link to
// another file): that file is not the own file, however alike their bytes (a copy a user keeps,
// the link a de-duplicating program made). how receives it in words.
bool becameLinkToAnotherFile(const SoundingDatabase& database, const std::string& path, std::string& how) {
  std::error_code error;
  if (database.OwnFileLeadsTo.empty() || !std::filesystem::is_symlink(path, error)) return false;
  const std::string now = fileLedTo(path);
  if (now == database.OwnFileLeadsTo) return false;
  how = "it became a link to " + (folderOf(now) == absoluteFolderOf(path) ? bareNameOf(now) : now);
  return true;
}

// The one check before a save replaces a file; how receives what became of the database's own
// file when it changed.
SaveTarget saveTargetOf(const SoundingDatabase& database, const OperationFile& file, std::string& how) {
  const std::string path = platform::nativePath(file.path);
  const std::string& own = database.OwnFile;
  // A name that leads to no regular file (a pipe, a folder) is refused by the writing itself.
  std::error_code error;
  platform::FileIdentity now;
  if (!std::filesystem::is_regular_file(path, error) || platform::fileIdentity(path, now) != 0) {
    const std::string_view kind = notAFileKind(path);
    if (kind.empty() || own.empty() || own != absoluteName(path)) return SaveTarget::kFree;
    how = lowerCased(kind) + " took its place";
    return SaveTarget::kOwnNameNotAFile;
  }
  if (!own.empty() && (own == absoluteName(path) || platform::sameFile(own, path))) {
    if (becameLinkToAnotherFile(database, path, how)) return SaveTarget::kChangedOwnFile;
    const platform::FileIdentity& was = database.OwnFileIdentity;
    if (!was.known() || now == was || holdsTheBytesLastReadOrWritten(database, path, now)) return SaveTarget::kOwnFile;
    how = howChanged(was, now);
    return SaveTarget::kChangedOwnFile;
  }
  return holdsADatabase(path) ? SaveTarget::kAnotherDatabase : SaveTarget::kFree;
}

constexpr int kNumberedNames = 999;

// The n-th of a series of names: "<base>.bak", "<base>.bak2", ...
std::string numbered(std::string_view base, std::string_view word, int n) {
  return std::string(base) + std::string(word) + (n == 1 ? std::string() : std::to_string(n));
}

// Takes the first free name of the series named (1..kNumberedNames) with take (0, EEXIST for a name
// taken, or the system's error), n the number it stopped at; the name, or empty with error why.
template <typename Named, typename Take>
std::string takeFirstFree(const Named& named, const Take& take, int& n, int& error) {
  error = EEXIST;
  for (n = 1; n <= kNumberedNames; ++n) {
    const std::string name = named(n);
    error = take(name);
    if (error == 0) return name;
    if (error != EEXIST) return {};
  }
  n = kNumberedNames;
  return {};
}

// The backup a file gets before it is saved over: the first free of "<file>.bak", "<file>.bak2",
// ... "<file>.bak999" (bare name; the question names it before it is made).
std::string backupName(const std::string& path, int n) { return numbered(path, ".bak", n); }
std::string freeBackupName(const OperationFile& file) {
  const std::string path = platform::nativePath(file.path);
  int n = 1;
  int error = 0;
  const std::string free = takeFirstFree([&path](int k) { return backupName(path, k); },
                                         [](const std::string& name) { return platform::nameExists(name) ? EEXIST : 0; }, n,
                                         error);
  return bareNameOf(free.empty() ? backupName(path, 1) : free);
}

// The file gets a second name, the first free of "<file>.bak", "<file>.bak2", ... "<file>.bak999"
// (platform::addSecondName: a hard link, or where none can be made a copy flushed to disk), whose
// path backup receives; empty when the file is gone (removed while the question was up): nothing
// to keep. False with the failure shown (after what the file is, in words: "It is another database
// than this one") and reported.
bool keepAsBackup(const OperationFile& file, std::string_view whatItIs, DatabaseSave& report, std::string& backup) {
  const std::string path = platform::nativePath(file.path);
  std::string replaced;
  if (replacedFile(path, replaced) != 0) replaced = path;  // a link: the file it leads to is replaced
  int n = 1;
  int error = 0;
  backup = takeFirstFree([&path](int k) { return backupName(path, k); },
                         [&replaced](const std::string& name) { return platform::addSecondName(replaced, name); }, n,
                         error);
  if (!backup.empty()) {
    report.backup = bareNameOf(backup);
    return true;
  }
  if (error == ENOENT && !platform::nameExists(replaced)) return true;
  const std::string name = trimmed(file.shown);
  report.failure = error == EEXIST ? "no backup name is free: " + backupName(name, 1) + " to " +
                                         backupName(name, kNumberedNames) + " are all taken"
                                   : "it cannot be kept as " + backupName(name, n) + ": " +
                                         platform::systemErrorText(error);
  LibMessage("CANNOT KEEP FILE: " + name + "\r\n" + std::string(whatItIs) + ", and " + report.failure +
             ".\r\nThe database was not written.");
  return false;
}

// The names a database is written under beside its own file when that file's name cannot take it
// and nobody can be asked: "<stem>.new<ext>", "<stem>.new2<ext>", ... "<stem>.new999<ext>".
struct BesideNames {
  std::string stem;       // the own file's path without its extension
  std::string extension;  // ".OVP"
  explicit BesideNames(const OperationFile& file) {
    const std::filesystem::path path(platform::nativePath(file.path));
    stem = (path.parent_path() / path.stem()).string();
    extension = path.extension().string();
  }
  std::string name(int n) const { return numbered(stem, ".new", n) + extension; }
};

// Whether name is one of the series "<base><word><tail>", "<base><word>2<tail>", ...
// "<base><word>999<tail>".
bool inNumberedSeries(std::string_view name, std::string_view base, std::string_view word, std::string_view tail) {
  const std::size_t head = base.size() + word.size();
  if (name.size() < head + tail.size() || !name.starts_with(base) || name.substr(base.size(), word.size()) != word ||
      !name.ends_with(tail)) {
    return false;
  }
  const std::string_view number = name.substr(head, name.size() - head - tail.size());
  if (number.empty()) return true;
  int n = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
  return error == std::errc() && end == number.data() + number.size() && number.front() != '0' && n >= 2 &&
         n <= kNumberedNames;
}

// Removes the work files that writers killed before their commit left for the database file at
// path: beside its name, those of the file itself, of its backups ("<file>.bak", "<file>.bak2",
// ...: a copy backup's lies there) and of the names its result takes beside it ("<stem>.new<ext>",
// ...); and, when the name is a link, those of the file it leads to, beside that file (a save's
// work file lies there). Each folder is read once while the command's sweep scope lives; the work
// files of other files, and files of any other name, stay.
void removeLeftWorkFiles(const std::string& path) {
  const std::string name = platform::nativePath(path);
  const std::string file = bareNameOf(name);
  const BesideNames beside(OperationFile{FileNameField(), name});
  const std::string stem = bareNameOf(beside.stem);
  platform::removeStaleWorkFilesIn(folderOf(name), [&](std::string_view owner) {
    return owner == file || inNumberedSeries(owner, file, ".bak", "") ||
           inNumberedSeries(owner, stem, ".new", beside.extension);
  });
  std::string linked;
  if (platform::linkedFile(name, linked) == 0 && linked != name) platform::removeStaleWorkFiles(linked);
}

// The three answers, as the question about a file that is not the database's own as it was ends.
std::string saveOverAnswers(const OperationFile& file) {
  return "\r\nYes saves over it and keeps it as " + freeBackupName(file) +
         "; No saves the database under another name; Cancel saves nothing.";
}

// The question about another database at the target: what it is, then the answers.
std::string anotherDatabaseQuestion(const SoundingDatabase& database, const OperationFile& file) {
  const std::string& own = database.OwnFile;
  const std::string ownName = own.empty() ? std::string()
                              : folderOf(own) == absoluteFolderOf(file.path) ? bareNameOf(own)
                                                                             : own;
  return "SAVE OVER FILE: " + trimmed(file.shown) + "\r\n" +
         (own.empty() ? std::string("It holds a database this one was not read from")
                      : "This database was read from " + ownName + ", not from it") +
         ": saving replaces the database it holds." + saveOverAnswers(file);
}

// The question about the database's own file, changed since it was read or written.
std::string changedFileQuestion(const OperationFile& file, std::string_view how) {
  return "SAVE OVER FILE: " + trimmed(file.shown) +
         "\r\nIt changed since this database was opened from it or last saved to it: " + std::string(how) +
         ". Saving replaces what it holds now." + saveOverAnswers(file);
}

// How a save goes on after the check of its target.
enum class SaveStep {
  kWrite,        // write the file (over a backup when one was made)
  kWriteBeside,  // leave the own file as it is and write the database beside it
  kAnotherName,  // save under another name, as SaveAs does
  kStop,         // write nothing; the report says why
};

// Whether and how a save goes on over the target it found: another database, or the own file
// changed since, is asked about, kept as a backup (its path in backup) or replaced, or (the own
// file, nobody to ask) left as it is for a file beside it. The own file's name taken by no file (a
// folder) is left to the writing, which refuses it, unless nobody can be asked.
SaveStep decideOverTarget(DocumentView& view, const SoundingDatabase& database, SaveTarget found,
                          const std::string& how, OtherDatabaseFile other, const OperationFile& target,
                          DatabaseSave& report, std::string& backup) {
  const bool changed = found == SaveTarget::kChangedOwnFile || found == SaveTarget::kOwnNameNotAFile;
  if (changed) {
    report.changed = trimmed(target.shown);
    report.howChanged = how;
  }
  if (other == OtherDatabaseFile::kKeepAsBackup && changed) {
    report.tried.push_back({trimmed(target.shown), "another program changed it during the run (" + how +
                                                       "); it was left as it is"});
    return SaveStep::kWriteBeside;
  }
  if (found == SaveTarget::kOwnNameNotAFile) return SaveStep::kWrite;
  if (other == OtherDatabaseFile::kAsk) {
    SaveOverChoice choice = SaveOverChoice::kCancel;
    view.chooseSaveOver(changed ? changedFileQuestion(target, how) : anotherDatabaseQuestion(database, target),
                        choice);
    if (choice == SaveOverChoice::kAnotherName) return SaveStep::kAnotherName;
    if (choice == SaveOverChoice::kCancel) {
      report.failure = changed ? "saving over the changed file was not agreed"
                               : "saving over another database was not agreed";
      return SaveStep::kStop;
    }
  }
  return keepAsBackup(target,
                      changed ? "It changed since this database was opened from it or last saved to it"
                              : "It is another database than this one",
                      report, backup)
             ? SaveStep::kWrite
             : SaveStep::kStop;
}

// Writes the database into the target, which replaces the file there only once it is whole, or,
// given names beside (the target then the first of them that was free), into a new file that takes
// the first of those names still free once it is whole, replacing none; renames: the database
// takes the file's name (SaveAs). A backup made before is removed again when the new file does not
// take the name.
void writeInto(DocumentView& view, SoundingDatabase& database, PlotFrame& mapFrame,
               const InversionControls& controls, const OperationFile& target, bool renames,
               const std::string& backup, DatabaseSave& report, bool& cancel, const BesideNames* beside = nullptr,
               int firstBeside = 1) {
  const FileNameField& fileName = target.shown;
  // The backup is a second name of the old file (or a copy of it), which keeps its own name until
  // the new file takes it: a save that does not get that far needs no backup.
  const auto giveUp = [&](std::string why) {
    if (!backup.empty()) platform::deleteFile(backup);
    report.backup.clear();
    report.failure = std::move(why);
  };
  FileReplacement replacement;
  replacement.writtenThroughHandle = true;
  if (!(beside != nullptr ? beginNewFile(target.path, replacement) : beginFileReplacement(target.path, replacement))) {
    const std::string path = platform::nativePath(target.path);
    const std::string gone = goneFolder(path);
    // A name that leads nowhere (a link into a folder that is not there) is told as such.
    const bool systemFailure = replacement.notAFile.empty() && replacement.systemError != 0;
    giveUp(!gone.empty()     ? gone
           : systemFailure ? openFailureReason(path, replacement.systemError)
                           : fileReplacementFailure(replacement));
    LibMessage("CANNOT OPEN FILE: " + trimmed(fileName) + (gone.empty() ? "" : "\r\n" + gone) +
               notAFileReason(replacement.notAFile));
    return;
  }
  std::int32_t file = takeWorkFileHandle(replacement);
  if (file < 0) file = OpenBinaryCreate(replacement.workName);  // no buffer for the open handle
  if (file < 0) {
    abandonFileReplacement(replacement);
    giveUp("it cannot be opened");
    cannotOpenProfile(fileName);
    return;
  }
  platform::keepTransferChecksum(file);
  if (renames) {
    database.DatabaseName = databaseNameOfFile(fileName);
    view.showDatabaseName(database, mapFrame);
  }
  toolkitErrors().fileErrorValue = 0;  // the reason a failed write leaves is this write's
  const bool written = writeDatabaseFile(file, database, mapFrame, controls, fileName);
  const std::string whyNotWritten = written ? std::string() : lastWriteFailure();
  platform::ContentChecksum checksum;
  platform::transferChecksum(file, checksum);
  // Flushed to disk and renamed while the handle is open: the work file is never opened by name.
  const auto besideName = [beside, firstBeside](int n) { return beside->name(firstBeside + n - 1); };
  const bool committed = written && (beside != nullptr
                                         ? commitNewFile(replacement, file, besideName, kNumberedNames - firstBeside + 1)
                                         : commitFileReplacement(replacement, file));
  CloseBinaryFile(file);
  if (!written) {
    abandonFileReplacement(replacement);
    giveUp("it could not be written whole: " + whyNotWritten);
    return;
  }
  report.written = committed || replacement.replacedNotDurable;
  if (!committed && !report.written) giveUp(fileReplacementFailure(replacement));
  if (!committed) showReplacementFailure(fileName.view(), replacement);  // complete, but not in place or not safe
  if (!report.written) return;
  // The file is the database's own now, also when its place is not yet safe on disk.
  const std::string placed = beside != nullptr ? replacement.target : target.path;
  if (beside != nullptr) report.file = bareNameOf(placed);
  if (platform::sameFile(database.PartlyRead.path, replacement.target)) database.PartlyRead = {};
  database.FileFolder = absoluteFolderOf(placed);
  database.OwnFile = absoluteName(placed);
  database.SaveFile = database.OwnFile;
  database.OwnFileLeadsTo = fileLedTo(placed);
  database.OwnFileIdentity = {};
  platform::fileIdentity(platform::nativePath(placed), database.OwnFileIdentity);
  database.OwnFileChecksum = checksum;
  if (!committed) {
    report.failure = fileReplacementFailure(replacement);
    return;
  }
  report.durable = true;
  database.Saved = true;
  lastFileName() = database.DatabaseName;
  cancel = false;
}

// Writes the database beside its own file, which is left as it is (another program changed it, or
// its name could not take the database, and nobody can be asked): under the first free of
// "<stem>.new<ext>", "<stem>.new2<ext>", ... (BesideNames), never replacing a file, with the cancel
// flag set. Each place tried in vain goes into the report.
void writeBeside(DocumentView& view, SoundingDatabase& database, PlotFrame& mapFrame, const InversionControls& controls,
                 const OperationFile& own, DatabaseSave& report, bool& cancel) {
  report.changed = trimmed(own.shown);
  const BesideNames beside(own);
  int first = 1;
  while (first <= kNumberedNames && platform::nameExists(beside.name(first))) ++first;
  const std::string firstName = bareNameOf(beside.name(1));
  if (first > kNumberedNames) {
    report.tried.push_back({firstName + " to " + bareNameOf(beside.name(kNumberedNames)), "all taken"});
    report.failure = "no name beside it is free";
  } else {
    OperationFile file;
    file.path = beside.name(first);
    file.shown = FileNameField(bareNameOf(file.path));
    report.file = trimmed(file.shown);
    report.failure.clear();
    writeInto(view, database, mapFrame, controls, file, false, {}, report, cancel, &beside, first);
    if (!report.written) report.tried.push_back({report.file, report.failure});
  }
  cancel = true;
}

// Saves into the target (renames: SaveAs, whose dialog has asked before replacing a file). The
// target is checked first (saveTargetOf); kAnotherName when the person chose to save under another
// name instead. With nobody to ask (kKeepAsBackup), the database's own file that another program
// changed, or whose name cannot take the database, is left as it is and the database written
// beside it.
SaveStep save(DocumentView& view, SoundingDatabase& database, PlotFrame& mapFrame,
              const InversionControls& controls, const OperationFile& target, bool renames,
              OtherDatabaseFile other, DatabaseSave& report, bool& cancel) {
  report.file = trimmed(target.shown);
  removeLeftWorkFiles(target.path);
  std::string how;
  const SaveTarget found = saveTargetOf(database, target, how);
  // A changed file no longer holds what was not read from it: its own question covers it.
  bool asked = false;
  if (found != SaveTarget::kChangedOwnFile && !maySaveOver(view, database, target, asked)) return SaveStep::kStop;
  std::string backup;
  if (!asked && found != SaveTarget::kFree && found != SaveTarget::kOwnFile) {
    const SaveStep step = decideOverTarget(view, database, found, how, renames ? OtherDatabaseFile::kAskedBefore : other,
                                           target, report, backup);
    if (step == SaveStep::kWriteBeside) writeBeside(view, database, mapFrame, controls, target, report, cancel);
    if (step != SaveStep::kWrite) return step == SaveStep::kWriteBeside ? SaveStep::kWrite : step;
  }
  writeInto(view, database, mapFrame, controls, target, renames, backup, report, cancel);
  if (report.written || renames || other != OtherDatabaseFile::kKeepAsBackup || !isOwnName(database, target)) {
    return SaveStep::kWrite;
  }
  report.tried.push_back({trimmed(target.shown), report.failure});
  writeBeside(view, database, mapFrame, controls, target, report, cancel);
  return SaveStep::kWrite;
}

void load(DocumentView& view, SoundingDatabase& database, PlotFrame& mapFrame, InversionControls& controls,
          const OperationFile& source, bool& cancel) {
  const FileNameField& fileName = source.shown;
  if (!readableAsFile(source.path, trimmed(fileName))) return;
  if (!fileExists(source.path)) {
    LibMessage("CANNOT FIND FILE: " + trimmed(fileName));
    return;
  }
  removeLeftWorkFiles(source.path);
  const std::int32_t file = OpenBinaryUpdate(source.path);
  if (file < 0) {
    const std::int32_t readOnly = OpenBinaryRead(source.path);
    if (readOnly >= 0) {
      CloseBinaryFile(readOnly);
      LibMessage("CANNOT OPEN FILE: " + trimmed(fileName) + "\r\nFILE IS READ-ONLY!");
    } else {
      cannotOpenProfile(fileName);
    }
    return;
  }
  // The file as it is when its reading begins, and the checksum of the bytes read: a save later
  // checks that it is still so.
  platform::FileIdentity identity;
  platform::fileIdentity(platform::nativePath(source.path), identity);
  const std::string leadsTo = fileLedTo(source.path);
  platform::keepTransferChecksum(file);
  DatabaseFileContent content = databaseFileContentFor(database, mapFrame, controls);
  // A database file replaces the open database whatever its reading brings, so the open one is
  // given up before the reading: the process never holds two databases.
  if (!isDatabaseFile(file, fileName)) {
    CloseBinaryFile(file);
    return;
  }
  ClearDatabase(view, database);
  // The emptied document's profile storage is the reading's to fill: a file of no more profiles
  // than it has room for needs no second storage (the document takes it back with the content).
  content.database.Profiles = std::move(database.Profiles);
  content.database.ProfileNames = std::move(database.ProfileNames);
  const DatabaseReadResult result = readDatabaseFile(file, fileName, content);
  platform::ContentChecksum checksum;
  platform::transferChecksum(file, checksum);
  CloseBinaryFile(file);
  takeDatabaseFileContent(content, database, mapFrame, controls);
  database.FileFolder = absoluteFolderOf(source.path);  // named after the file, also when read in part
  database.OwnFile = absoluteName(source.path);
  database.SaveFile = database.OwnFile;
  database.OwnFileLeadsTo = leadsTo;
  database.OwnFileIdentity = identity;
  database.OwnFileChecksum = checksum;
  if (result != DatabaseReadResult::kComplete && content.notRead.empty()) {
    content.notRead = "everything after the failure shown when it was opened";
  }
  if (!content.notRead.empty()) database.PartlyRead = {absoluteName(source.path), content.notRead};
  if (result != DatabaseReadResult::kComplete) {
    database.Saved = false;  // a partly read database must never replace its file unasked
    return;
  }
  database.Saved = true;
  lastFileName() = database.DatabaseName;
  cancel = false;
}

}  // namespace

namespace {

void fileCommand(DocumentView& view, SoundingDatabase& database, PlotFrame& mapFrame, InversionControls& controls,
                 std::string_view operation, std::string_view fileName, OtherDatabaseFile other, DatabaseSave& report,
                 bool& cancel) {
  cancel = true;
  // The leftover work files beside the file are looked for once per folder, whatever the command
  // writes there.
  const OneWorkFileSweepPerFolder oncePerFolder;
  Operation op = operationOf(operation);
  OperationFile file;
  if (op == Operation::kSave) {
    if (database.DatabaseName.view().find('*') != std::string_view::npos || !fileOfDatabase(database, file)) {
      op = Operation::kSaveAs;
    }
  } else if (op == Operation::kLoad) {
    file = fileOfName(fileName, true);
  } else if (op == Operation::kReload) {
    fileOfDatabase(database, file);
  }
  if (op == Operation::kOpen || op == Operation::kSaveAs) {
    if (!chooseFile(view, op == Operation::kOpen, file)) return;
  }
  if (file.shown.isBlank()) return;
  if (stateCommon().LogSession) {
    writeDebugLogLine("Binary I/O: " + trimmed(file.shown) + ": " + std::string(trimmedText(operation)));
  }
  if (isLoading(op)) {
    load(view, database, mapFrame, controls, file, cancel);
  } else if (save(view, database, mapFrame, controls, file, op == Operation::kSaveAs, other, report, cancel) ==
             SaveStep::kAnotherName) {
    fileCommand(view, database, mapFrame, controls, "SAVEAS    ", {}, other, report, cancel);
  }
}

}  // namespace

void ProfileFileIO(DocumentView& view, SoundingDatabase& database, PlotFrame& mapFrame, InversionControls& controls,
                   std::string_view operation, std::string_view fileName, bool& cancel) {
  DatabaseSave report;
  fileCommand(view, database, mapFrame, controls, operation, fileName, OtherDatabaseFile::kAsk, report, cancel);
}

void SaveDatabase(DocumentView& view, SoundingDatabase& database, PlotFrame& mapFrame, InversionControls& controls,
                  OtherDatabaseFile other, DatabaseSave& report, bool& cancel) {
  report = {};
  fileCommand(view, database, mapFrame, controls, "SAVE      ", {}, other, report, cancel);
}

namespace {

// A bare file name in the folder (empty: the current folder); empty when the name is.
std::string inFolder(std::string_view folder, const std::string& bare) {
  if (bare.empty() || folder.empty()) return bare;
  return std::string(folder) + (folder.back() == '/' ? "" : "/") + bare;
}

}  // namespace

std::string databaseFileFor(const Name24& name, std::string_view folder) {
  return inFolder(folder, fileNamedAfterDatabase(name, kExtension));
}

std::string databaseFileOf(const SoundingDatabase& database) {
  if (!database.SaveFile.empty() && databaseNameOfFile(database.SaveFile) == database.DatabaseName) {
    return database.SaveFile;
  }
  return databaseFileFor(database.DatabaseName, database.FileFolder);
}

std::string databaseFileOfImport(std::string_view file) {
  const std::filesystem::path path(file);
  std::string folder;
  if (platform::absolutePath(path.parent_path().empty() ? "." : path.parent_path().string(), folder) != 0) return {};
  return inFolder(folder, fileNamedAfterDatabase(path.stem().string(), kExtension));
}

}  // namespace orva
