#pragma once
// The message box of the forward solvers ("Tavrolen Library Message", OK). A stand-in until the
// library message boxes exist: the text goes to the debug log as one line, so it is never lost
// and never blocks a calculation. Replace the body with LibMessage when it lands.

#include <string_view>

namespace orva {

void forwardLibMessage(std::string_view text);

}  // namespace orva
