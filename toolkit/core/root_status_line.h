#pragma once
// Error mode 3 shows the report line in part 1 of the root window's status bar. Stand-in until
// the toolkit's windows exist: there is no status bar, so the line is lost, as it is whenever
// the root window has none.

#include <string_view>

namespace orva {

void showInRootStatusLine(std::string_view line);

}  // namespace orva
