#pragma once
// The program's run from its command words: the program's resources installed, start-up, the
// message loop until the program ends. Returns the status the process ends with.

#include <string>
#include <vector>

namespace orva {

int runProgram(const std::vector<std::string>& commandWords);

}  // namespace orva
