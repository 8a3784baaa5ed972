// The command line's first argument: a profile database (".OVP") to open, or, without one, the
// database remembered in the settings file reloaded. Imports of USF and EDI files and unattended
// runs are not available yet: the program says so.

#include "data/database_maintenance.h"
#include "data/profile_file.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "toolkit/core/os_services.h"
#include "util/library_messages.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace orva {
namespace {

constexpr std::string_view kNewDatabaseName = "New *";

std::string upperCased(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return upper;
}

std::string commandArgument(int n) {
  FileNameField word;
  IOsCommandArg(n, word);
  return std::string(word.trimmed());
}

}  // namespace

void Shell::ProcessCommandLine() {
  const std::string argument = commandArgument(1);
  const std::string upper = upperCased(argument);
  InteractiveStart = false;
  UnattendedRun = false;
  bool cancel = true;
  if (upper.find(".OVP") != std::string::npos) {
    // A relative name is taken from the folder the program was started in: the settings file may
    // have moved the current folder to the folder used last.
    const std::filesystem::path file = std::filesystem::path(argument).is_absolute()
                                           ? std::filesystem::path(argument)
                                           : LaunchFolder / argument;
    ProfileFileIO(View, Database, MapFrame, InversionParameters, "LOAD      ", file.string(), cancel);
    if (!cancel && !commandArgument(2).empty()) {
      std::fprintf(stderr, "orva: unattended runs (EXIT, EXPORTSMOOTH, BATCH, SMOOTH) are not available yet\n");
      endProgram(kExitNotAvailable);
      return;
    }
    InteractiveStart = !cancel;
  } else if (upper.find(".USF") != std::string::npos) {
    LibMessage("Importing a Universal Sounding Format file is not available yet.");
  } else if (upper.find(".EDI") != std::string::npos) {
    LibMessage("Reading an EDI file is not available yet.");
  } else if (!LastFileName.isBlank()) {
    Database.DatabaseName = LastFileName;
    ProfileFileIO(View, Database, MapFrame, InversionParameters, "RELOAD    ", {}, cancel);
    InteractiveStart = !cancel;
  } else {
    return;
  }
  if (InteractiveStart) {
    MapFrameHome = MapFrame;
    DataFramesHome = DataFrames;
    ModelFramesHome = ModelFrames;
    return;
  }
  // A file that could not be read completely leaves no part of it behind: the program starts with
  // an empty database that asks for no save, so the file is never overwritten with a part of it.
  // A failed reload keeps the remembered name.
  emptyDocumentAfterFailedRead(upper.find(".OVP") != std::string::npos ? Name24(kNewDatabaseName) : Database.DatabaseName);
}

}  // namespace orva
