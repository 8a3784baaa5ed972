// The program's run (see program_run.h).

#include "shell/program_run.h"

#include "shell/core/menu_mode_option.h"
#include "shell/core/unattended_commands.h"
#include "shell/shell.h"
#include "toolkit/core/screen_facts.h"
#include "toolkit/core/startup.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"

#include <stdlib.h>

#include <cstdio>
#include <memory>

namespace orva {

int runProgram(const std::vector<std::string>& givenWords) {
  const MenuModeChoice choice = menuModeOfCommandLine(givenWords);
  if (!choice.error.empty()) {
    std::fprintf(stderr, "orva: %s\n", choice.error.c_str());
    std::fflush(stderr);
    return kExitUnknownOption;
  }
  const std::vector<std::string>& commandWords = choice.words;
  // An unattended run shows nothing, with or without a display: nobody is there to answer.
  if (commandWords.size() > 1 &&
      asksForUnattendedRun(std::vector<std::string>(commandWords.begin() + 1, commandWords.end()))) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  } else if (!windowSystemNamed()) {
    // A session nobody could see would wait for ever for a person: it ends before it starts.
    std::fprintf(stderr, "orva: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window can be shown; "
                         "a run without one names a database or USF file and its commands, such as: orva SURVEY.OVP "
                         "SMOOTH,10,1,100,100 EXIT\n");
    std::fflush(stderr);
    return kExitStartUpFailed;
  }
  setCommandWords(commandWords);
  installResources(programResources());
  int status = kExitNormal;
  {
    const auto shell = std::make_unique<Shell>();
    shell->ChosenMenuMode = choice.mode;
    status = shell->StartUp() ? shell->MessageLoop() : shell->exitStatus();
  }
  // However the run ended, the windows and the application object end here, before the process's
  // exit destroys the toolkit's tables.
  endToolkit();
  return status;
}

}  // namespace orva
