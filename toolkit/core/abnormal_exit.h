#pragma once
// The toolkit's orderly way to end the process.

#include <string>
#include <string_view>

namespace orva {

// The process's exit status for an abnormal exit with a code: the code's low byte, as the
// system keeps it, and 1 where that would be 0, so an abnormal end is never taken for success.
int abnormalExitStatus(int code);

// The text of the abnormal-exit box: "Abnormal exit (code <code>) : <message>", the code without
// leading blanks (four asterisks for a code that does not fit four columns).
std::string abnormalExitText(std::string_view message, int code);

// Ends the process. When the message is not blank it first shows the fatal box captioned
// "Strandoveil" with abnormalExitText. The exit status is abnormalExitStatus(code).
[[noreturn]] void WAbnormalExit(std::string_view message, int code);

}  // namespace orva
