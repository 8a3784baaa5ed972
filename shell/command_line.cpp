// The command line's first argument: a profile database (".OVP") to open, a USF file to import
// into a database of its own, or, without either, the database remembered in the settings file
// reloaded, or an EDI file's set 1 read into a new sounding (single_import_commands.cpp). An
// argument after the database or USF file starts an unattended run (unattended_run.cpp), whose run
// log takes every message from the reading of the file on; there a name without an extension is
// the database the Open command would open for it (".OVP" added), and a name that gives no
// database or USF file ends the program at once: nobody is there to work with what is left.
//
// Names are tested upper-cased and opened as they are spelled; a relative name is taken from the
// folder the program was started in (the settings file may have moved the current folder to the
// folder used last).

#include "data/database_file.h"
#include "data/database_maintenance.h"
#include "data/profile_file.h"
#include "data/state_common.h"
#include "formats/usf/usf_import.h"
#include "plots/map/station_map_window.h"
#include "shell/core/unattended_commands.h"
#include "shell/shell.h"
#include "shell/unattended_log.h"
#include "toolkit/core/os_services.h"
#include "util/library_messages.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace orva {
namespace {

constexpr std::string_view kNewDatabaseName = "New *";

std::string commandArgument(int n) {
  FileNameField word;
  IOsCommandArg(n, word);
  return std::string(word.trimmed());
}

// The program's words as typed: its file's name, the menu mode's option (taken off the arguments
// before start-up) and the arguments.
std::vector<std::string> commandLineWords(MenuMode mode) {
  FileNameField program;
  IOsCommandArg(0, program);
  std::vector<std::string> words = {std::filesystem::path(std::string(program.trimmed())).filename().string()};
  if (mode != MenuMode::Land) words.emplace_back(menuModeOption(mode));
  for (int n = 1;; ++n) {
    const std::string word = commandArgument(n);
    if (word.empty()) return words;
    words.push_back(word);
  }
}

std::filesystem::path fromLaunchFolder(const std::filesystem::path& launchFolder, const std::string& argument) {
  const std::filesystem::path given(argument);
  return given.is_absolute() ? given : launchFolder / given;
}

// The file's folder made current, so that what the run writes lies beside the file.
void moveToFolderOf(const std::filesystem::path& file) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::current_path(file.parent_path(), error);
}

bool fileIsThere(const std::string& file) {
  std::error_code error;
  return !file.empty() && std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

}  // namespace

void Shell::ProcessCommandLine() {
  std::string argument = commandArgument(1);
  InteractiveStart = false;
  UnattendedRun = false;
  const bool unattended = asksForUnattendedRun({argument, commandArgument(2)});
  if (unattended) unattendedLog_ = std::make_unique<UnattendedLog>(commandLineWords(ChosenMenuMode));
  // Told in a box to a person, or in the run log, where it leaves the run's status alone.
  if (!settingsRefusal_.empty()) LibMessage(settingsRefusal_);
  if (unattended) {
    if (firstArgumentKind(argument) == FirstArgument::Other) argument = databaseNameWithExtension(argument);
    if (argument.empty()) {
      endUnattendedStart(commandArgument(1) + " names no database (.OVP) or USF file (.USF)");
      return;
    }
  }
  const FirstArgument kind = firstArgumentKind(argument);
  std::string notStarted = argument + " could not be read";
  if (kind == FirstArgument::Database) {
    loadCommandLineDatabase(argument);
  } else if (kind == FirstArgument::UsfFile) {
    importCommandLineUsfFile(argument, notStarted);
  } else if (kind == FirstArgument::EdiFile) {
    importCommandLineEdiFile(argument);
  } else if (!LastFileName.isBlank()) {
    Database.DatabaseName = LastFileName;
    bool cancel = true;
    ProfileFileIO(View, Database, MapFrame, InversionParameters, "RELOAD    ", {}, cancel);
    InteractiveStart = !cancel;
    // A reload that fails leaves no part of the file behind and keeps the remembered name.
    if (cancel) emptyDocumentAfterFailedRead(Database.DatabaseName);
  }
  if (InteractiveStart || UnattendedRun) {
    MapFrameHome = MapFrame;
    DataFramesHome = DataFrames;
    ModelFramesHome = ModelFrames;
  } else if (unattended) {
    endUnattendedStart(notStarted);
  }
}

// Nobody is there to work with what is left: the run ends as a start-up that failed, its messages
// and why on standard error.
void Shell::endUnattendedStart(const std::string& why) {
  unattendedLog_->abandon(why + "; the unattended run did not start");
  unattendedLog_.reset();
  endProgram(kExitStartUpFailed);
}

void Shell::importCommandLineEdiFile(const std::string& argument) {
  importSingleSounding(SingleImportKind::Edi, FileNameField(fromLaunchFolder(LaunchFolder, argument).string()));
}

void Shell::loadCommandLineDatabase(const std::string& argument) {
  const std::filesystem::path file = fromLaunchFolder(LaunchFolder, argument);
  bool cancel = true;
  ProfileFileIO(View, Database, MapFrame, InversionParameters, "LOAD      ", file.string(), cancel);
  if (cancel) {
    // A file that could not be read completely leaves no part of it behind: the program starts
    // with an empty database that asks for no save, so the file is never overwritten with a part.
    emptyDocumentAfterFailedRead(Name24(kNewDatabaseName));
    return;
  }
  UnattendedRun = !trimmedText(unattendedWord(commandArgument(2))).empty();
  InteractiveStart = !UnattendedRun;
  if (UnattendedRun) moveToFolderOf(file);
}

// The USF file's soundings become a database named after the file (its name up to the first "."),
// written beside it into the file named after the USF file's whole name (databaseFileOfImport), so
// that "LINE_A.USF" and "LINE_B.USF" never share one. A database already in that file is never
// lost: a person is asked first (Cancel keeps it and imports nothing; OK keeps it as a backup, as
// the save's check does after any question); an unattended run keeps it as a backup, which its log
// names once the new database is written. A database that cannot be written ends an unattended
// run before it starts, notStarted saying why.
void Shell::importCommandLineUsfFile(const std::string& argument, std::string& notStarted) {
  const std::filesystem::path file = fromLaunchFolder(LaunchFolder, argument);
  const Name24 name = databaseNameOfFile(file.string());
  std::error_code error;
  const std::string folder = std::filesystem::absolute(file, error).parent_path().string();
  const std::string databaseFile = databaseFileOfImport(file.string());
  const std::string databaseFileName = std::filesystem::path(databaseFile).filename().string();
  const bool replacing = fileIsThere(databaseFile);
  if (replacing && unattendedLog_ == nullptr) {
    bool cancelled = true;
    LibConfirm("File " + databaseFileName + " exists. Overwrite it with the soundings of " + file.filename().string() + "?",
               cancelled);
    if (cancelled) {
      emptyDocumentAfterFailedRead(Name24(kNewDatabaseName));
      return;
    }
  }
  FileNameField usfName(file.string());
  bool failed = true;
  ImportUSF(Database, usfName, failed, Calculation.messages, &usfCountDisagreement_);
  if (failed) {
    emptyDocumentAfterFailedRead(Name24(kNewDatabaseName));
    return;
  }
  AutoScaleMap(Database, MapFrame);
  Database.Saved = false;
  moveToFolderOf(file);
  Database.DatabaseName = name;
  Database.FileFolder = folder;
  Database.SaveFile = databaseFile;
  DatabaseSave save;
  bool cancel = true;
  SaveDatabase(View, Database, MapFrame, InversionParameters,
               unattendedLog_ == nullptr ? OtherDatabaseFile::kAskedBefore : OtherDatabaseFile::kKeepAsBackup, save, cancel);
  const bool unattended = !trimmedText(unattendedWord(commandArgument(2))).empty();
  if (unattendedLog_ != nullptr && !save.written) {
    emptyDocumentAfterFailedRead(Name24(kNewDatabaseName));
    notStarted = file.filename().string() + " was read, but its database " + databaseFileName +
                 " was not written: " + save.failure;
    return;
  }
  if (unattendedLog_ != nullptr) {
    unattendedLog_->noteWrittenBeforeTheLog("the soundings of " + file.filename().string() +
                                            " were imported and written as " + databaseFileName);
  }
  if (unattendedLog_ != nullptr && !save.backup.empty()) {
    unattendedLog_->line(databaseFileName + " was there: kept as " + save.backup + ", the soundings of " +
                         file.filename().string() + " written as a new " + databaseFileName);
  }
  UnattendedRun = unattended;
  InteractiveStart = !UnattendedRun;
}

}  // namespace orva
