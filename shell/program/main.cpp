// orva: the program.

#include "base/freed_memory.h"
#include "shell/program_run.h"

// Passes the argument words, program name included, to runProgram and returns its status.
int main(int argc, char** argv) {
  orva::keepFreedMemoryForReuse();
  return orva::runProgram(std::vector<std::string>(argv, argv + argc));
}
