// orva: the program.

#include "shell/program_run.h"

int main(int argc, char** argv) { return orva::runProgram(std::vector<std::string>(argv, argv + argc)); }
