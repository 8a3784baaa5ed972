#pragma once
// The toolkit's one error reporter. Every toolkit routine that fails calls WErrorReport with a
// code and its own name; the reporter stores the code as the last toolkit error and, by the
// error mode, says nothing (0), writes one line to standard output (1), appends it to the debug
// file (2), shows it in the root window's status bar (3), or shows it in a "Library Error" box
// whose Cancel ends the program (4). The line reads
//   Routine:<name> Error=<code in 4 columns>:<catalogue text>[: <detail>]
// with "Internal routine:" for names beginning with YY, yy, XX or xx.

#include <string>
#include <string_view>

namespace orva {

// Width of the report line; the detail is added only to a line shorter than kDetailLimit.
inline constexpr std::size_t kReportLineWidth = 300;
inline constexpr std::size_t kDetailLimit = 298;

// Stores the code and reports it as the error mode says. Reporting never fails visibly: errors
// raised while reporting are only stored, and afterwards the last error code is this code.
void WErrorReport(int code, std::string_view name);

// Sets the error mode; values outside 0..4 are ignored.
void WErrorMode(int mode);

// Error mode 3 writes the line with this routine: the window layer hands it its writer to part 1
// of the root window's status bar when it opens the root window. Until then the line is lost, as
// it is while the root window is closed or has no status bar.
using StatusLineWriter = void (*)(std::string_view line);
void setErrorStatusLine(StatusLineWriter writer);

// Stores the last error code without reporting it.
void YYErrorCodeStore(int code);

// The report line for a code and routine name, as the current error state gives its detail.
std::string errorReportLine(int code, std::string_view name);

}  // namespace orva
