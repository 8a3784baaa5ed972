#pragma once
// The writer of error mode 3 (setErrorStatusLine, given when the root window opens): the report
// line in part 1 of the root window's status bar; the line is lost when the root window is not
// open or has no status bar.

#include <string_view>

namespace orva {

void showInRootStatusLine(std::string_view line);

}  // namespace orva
