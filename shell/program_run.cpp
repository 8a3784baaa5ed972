// The program's run (see program_run.h).

#include "shell/program_run.h"

#include "shell/shell.h"
#include "toolkit/core/startup.h"
#include "toolkit/resources/resource_bundle.h"

#include <memory>

namespace orva {

int runProgram(const std::vector<std::string>& commandWords) {
  setCommandWords(commandWords);
  installResources(programResources());
  const auto shell = std::make_unique<Shell>();
  if (!shell->StartUp()) return shell->exitStatus();
  return shell->MessageLoop();
}

}  // namespace orva
