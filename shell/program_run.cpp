// The program's run (see program_run.h).

#include "shell/program_run.h"

#include "shell/core/unattended_commands.h"
#include "shell/shell.h"
#include "toolkit/core/startup.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"

#include <stdlib.h>

#include <memory>

namespace orva {

int runProgram(const std::vector<std::string>& commandWords) {
  // An unattended run shows nothing, with or without a display: nobody is there to answer.
  if (commandWords.size() > 1 &&
      asksForUnattendedRun(std::vector<std::string>(commandWords.begin() + 1, commandWords.end()))) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  setCommandWords(commandWords);
  installResources(programResources());
  int status = kExitNormal;
  {
    const auto shell = std::make_unique<Shell>();
    status = shell->StartUp() ? shell->MessageLoop() : shell->exitStatus();
  }
  // However the run ended, the windows and the application object end here, before the process's
  // exit destroys the toolkit's tables.
  endToolkit();
  return status;
}

}  // namespace orva
