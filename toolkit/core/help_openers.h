#pragma once
// The desktop's openers that the help routines start (help.cpp). An opener hands the page to the
// browser and ends, or ends with a failure when it finds none, which on a busy machine takes
// seconds. So it is started without waiting: the event loop watches it and reaps it when it ends,
// the program is never held up by it nor left with a zombie, and a failure is told whenever it
// comes, at the next wait for a message, to the report installed here.

#include <functional>
#include <string>
#include <vector>

namespace orva {

// What an opener's failure is told to: the error (1030, the viewer refused) and the page or
// address it was given. Without one, the toolkit's reporter as "WHelpFile".
using HelpFailureReport = std::function<void(int error, const std::string& wanted)>;
HelpFailureReport setHelpFailureReport(HelpFailureReport report);

// Starts the opener from its argument list, the page or address last; 0, or the system's error
// number when it could not be started.
int YYStartHelpOpener(const std::vector<std::string>& words);

// Reaps the openers that have ended and tells the failures among them; true when it told one. The
// wait for a message calls it.
bool YYTellEndedHelpOpeners();

}  // namespace orva
