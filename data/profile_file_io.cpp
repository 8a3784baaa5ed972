// The profile database file command (see profile_file.h).

#include "data/database_file.h"
#include "data/document_view.h"
#include "data/database_maintenance.h"
#include "data/file_command_steps.h"
#include "data/last_file_name.h"
#include "data/profile_file.h"
#include "data/safe_file_name.h"
#include "data/state_common.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/file_replacement.h"
#include "util/debug_log.h"
#include "util/file_kind_check.h"
#include "util/library_messages.h"
#include "util/record_file.h"
#include "util/text_edit.h"
#include "util/text_file_names.h"
#include "util/text_words.h"

#include <cerrno>
#include <string>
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
// become blanks, and so they do in the bare name of the path; the folder part of the path is the
// system's own and stays as it came.
OperationFile fileOfName(std::string_view name, bool showsFolder) {
  const std::string_view given = trimmedText(name);
  const std::size_t separator = given.find_last_of("/\\");
  const bool hasFolder = separator != std::string_view::npos;
  FileNameField bare(hasFolder ? given.substr(separator + 1) : given);
  BlankControlChars(bare, kFileNameWidth);
  OperationFile file;
  file.shown = showsFolder ? FileNameField(given) : bare;
  BlankControlChars(file.shown, kFileNameWidth);
  file.path = (hasFolder ? platform::nativePath(given.substr(0, separator + 1)) : std::string()) + trimmed(bare);
  return file;
}

// The file named after the database (its safe stem and ".OVP") in the folder of the database file
// that named it; false when the name gives nothing usable.
bool fileOfDatabase(const SoundingDatabase& database, OperationFile& file) {
  std::string stem;
  if (!safeFileStem(database.DatabaseName, stem)) return false;
  const std::string& folder = database.FileFolder;
  const std::string name = stem + std::string(kExtension);
  file = fileOfName(name, false);
  if (!folder.empty()) file.path = folder + (folder.back() == '/' ? "" : "/") + file.path;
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
// from, which the person is asked about first.
bool maySaveOver(DocumentView& view, const SoundingDatabase& database, const OperationFile& file) {
  const PartlyReadFile& partly = database.PartlyRead;
  if (partly.path.empty() || !platform::sameFile(partly.path, platform::nativePath(file.path))) return true;
  bool yes = false;
  view.confirmSaveOverPartlyReadFile("SAVE OVER FILE: " + trimmed(file.shown) +
                                         "\r\nNot read from it when it was opened: " + partly.notRead +
                                         "\r\nSaving over it loses that part. Save over it?",
                                     yes);
  return yes;
}

void save(DocumentView& view, SoundingDatabase& database, const PlotFrame& mapFrame,
          const InversionControls& controls, const OperationFile& target, bool renames, bool& cancel) {
  const FileNameField& fileName = target.shown;
  if (!maySaveOver(view, database, target)) return;
  FileReplacement replacement;
  replacement.writtenThroughHandle = true;
  if (!beginFileReplacement(target.path, replacement)) {
    cannotOpenProfile(fileName);
    return;
  }
  std::int32_t file = takeWorkFileHandle(replacement);
  if (file < 0) file = OpenBinaryCreate(replacement.workName);  // a device, written in place
  if (file < 0) {
    abandonFileReplacement(replacement);
    cannotOpenProfile(fileName);
    return;
  }
  if (renames) database.DatabaseName = databaseNameOfFile(fileName);
  const bool written = writeDatabaseFile(file, database, mapFrame, controls, fileName);
  // Flushed to disk and renamed while the handle is open: the work file is never opened by name.
  const bool committed = written && commitFileReplacement(replacement, file);
  CloseBinaryFile(file);
  if (!written) {
    abandonFileReplacement(replacement);
    return;
  }
  if (!committed) {  // complete, but it cannot take the old file's place
    showReplacementFailure(fileName.view(), replacement);
    return;
  }
  if (platform::sameFile(database.PartlyRead.path, replacement.target)) database.PartlyRead = {};
  database.FileFolder = absoluteFolderOf(target.path);
  database.Saved = true;
  lastFileName() = database.DatabaseName;
  cancel = false;
}

void load(DocumentView& view, SoundingDatabase& database, PlotFrame& mapFrame, InversionControls& controls,
          const OperationFile& source, bool& cancel) {
  const FileNameField& fileName = source.shown;
  if (!readableAsFile(source.path, trimmed(fileName))) return;
  if (!fileExists(source.path)) {
    LibMessage("CANNOT FIND FILE: " + trimmed(fileName));
    return;
  }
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
  CloseBinaryFile(file);
  takeDatabaseFileContent(content, database, mapFrame, controls);
  database.FileFolder = absoluteFolderOf(source.path);  // named after the file, also when read in part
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

void ProfileFileIO(DocumentView& view, SoundingDatabase& database, PlotFrame& mapFrame, InversionControls& controls,
                   std::string_view operation, std::string_view fileName, bool& cancel) {
  cancel = true;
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
  } else {
    save(view, database, mapFrame, controls, file, op == Operation::kSaveAs, cancel);
  }
}

}  // namespace orva
