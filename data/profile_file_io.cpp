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

// The database's name as a file name in the current folder (its safe stem and ".OVP"); blank when
// the name gives nothing usable.
std::string fileNameOfDatabase(const SoundingDatabase& database) {
  std::string stem;
  if (!safeFileStem(database.DatabaseName, stem)) return {};
  return stem + std::string(kExtension);
}

// Asks for the file; false when the dialog was cancelled.
bool chooseFile(DocumentView& view, bool forOpening, FileNameField& fileName) {
  fileName.clear();
  if (!view.chooseFile(kFilter, kDialogTitle, forOpening, fileName)) return false;
  StripDirectory(fileName);
  return true;
}

// True unless opening the file fails because it does not exist.
bool fileExists(const FileNameField& fileName) {
  SilentToolkitCall quiet;
  const std::int32_t handle = OpenBinaryRead(fileName);
  if (handle >= 0) {
    CloseBinaryFile(handle);
    return true;
  }
  const int error = toolkitErrors().fileErrorValue;
  return error != ENOENT && error != ENOTDIR;
}

std::string trimmed(const FileNameField& fileName) { return std::string(fileName.trimmed()); }

// The file cannot be made, opened or replaced.
void cannotOpenProfile(const FileNameField& fileName) { LibMessage("CANNOT OPEN FILE: " + trimmed(fileName)); }

// The absolute form of a file name in the current folder; the name itself when it has none.
std::string absoluteName(const FileNameField& fileName) {
  std::string path;
  return platform::absolutePath(platform::nativePath(trimmed(fileName)), path) == 0 ? path : trimmed(fileName);
}

// Whether the file may be saved over: unless it is the file the database was not read whole
// from, which the person is asked about first.
bool maySaveOver(DocumentView& view, const SoundingDatabase& database, const FileNameField& fileName) {
  const PartlyReadFile& partly = database.PartlyRead;
  if (partly.path.empty() || !platform::sameFile(partly.path, platform::nativePath(trimmed(fileName)))) return true;
  bool yes = false;
  view.confirmSaveOverPartlyReadFile("SAVE OVER FILE: " + trimmed(fileName) +
                                         "\r\nNot read from it when it was opened: " + partly.notRead +
                                         "\r\nSaving over it loses that part. Save over it?",
                                     yes);
  return yes;
}

void save(DocumentView& view, SoundingDatabase& database, const PlotFrame& mapFrame,
          const InversionControls& controls, const FileNameField& fileName, bool renames, bool& cancel) {
  if (!maySaveOver(view, database, fileName)) return;
  FileReplacement replacement;
  replacement.writtenThroughHandle = true;
  if (!beginFileReplacement(fileName, replacement)) {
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
  database.Saved = true;
  lastFileName() = database.DatabaseName;
  cancel = false;
}

void load(DocumentView& view, SoundingDatabase& database, PlotFrame& mapFrame, InversionControls& controls,
          const FileNameField& fileName, bool& cancel) {
  if (!readableAsFile(trimmed(fileName))) return;
  if (!fileExists(fileName)) {
    LibMessage("CANNOT FIND FILE: " + trimmed(fileName));
    return;
  }
  const std::int32_t file = OpenBinaryUpdate(fileName);
  if (file < 0) {
    const std::int32_t readOnly = OpenBinaryRead(fileName);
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
  if (result != DatabaseReadResult::kComplete && content.notRead.empty()) {
    content.notRead = "everything after the failure shown when it was opened";
  }
  if (!content.notRead.empty()) database.PartlyRead = {absoluteName(fileName), content.notRead};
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
  FileNameField file;
  if (op == Operation::kSave) {
    const std::string own = fileNameOfDatabase(database);
    if (database.DatabaseName.view().find('*') != std::string_view::npos || own.empty()) {
      op = Operation::kSaveAs;
    } else {
      file = FileNameField(own);
    }
  } else if (op == Operation::kLoad) {
    file = fileName;
  } else if (op == Operation::kReload) {
    file = FileNameField(fileNameOfDatabase(database));
  }
  if (op == Operation::kOpen || op == Operation::kSaveAs) {
    if (!chooseFile(view, op == Operation::kOpen, file)) return;
  }
  if (file.isBlank()) return;
  BlankControlChars(file, kFileNameWidth);
  if (stateCommon().LogSession) {
    writeDebugLogLine("Binary I/O: " + trimmed(file) + ": " + std::string(trimmedText(operation)));
  }
  if (isLoading(op)) {
    load(view, database, mapFrame, controls, file, cancel);
  } else {
    save(view, database, mapFrame, controls, file, op == Operation::kSaveAs, cancel);
  }
}

}  // namespace orva
