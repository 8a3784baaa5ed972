#pragma once
// The program's run from its command words: the menu mode's option read (an unknown option ends
// the run before anything starts), the program's resources installed, start-up in that mode, the
// message loop until the program ends. Returns the status the process ends with.

#include <string>
#include <vector>

namespace orva {

int runProgram(const std::vector<std::string>& givenWords);

}  // namespace orva
