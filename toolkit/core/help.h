#pragma once
// Help by kind of help file, decided on the name without regard to case:
//   "ms-its:...chm::/topic"  compiled-help address     no viewer on Linux: 1030
//   *.hlp                    WinHelp                   no viewer on Linux: 1030
//   *.chm, *.col             compiled HTML help        no viewer on Linux: 1030
//   http://...               web address               the user's browser
//   *.htm, *.html            HTML page (file:// taken off)  the user's browser, file:// URL
//   *.pdf                    PDF                       the desktop's program for the file
// Pages, addresses and files are handed to the desktop's opener (xdg-open) as one argument of an
// argument list, never through a shell. A topic number or keyword becomes the page's "#anchor".
// Files are looked for as named, then in the program's folder. Failures are reported under
// "WHelpFile": 1031 unknown kind, 1 file or opener not found, 1030 viewer cannot be started. The
// call returns once the opener is started; its own failure comes later (help_openers.h).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// command 1: contents, or the numbered topic when context > 0; any other: keyword search.
// popup 1 would show a numbered topic as a popup (only in the Windows viewers). A blank file
// closes the help windows this program opened.
void WHelpFile(std::string_view file, int context, std::string_view keyword, int popup, int command);

// The application's form: the topic number (-1 for none) written with "(I11)", left-justified,
// as the keyword, command 1.
void WHelpTopic(std::string_view file, int context = -1, int popup = 0);

// The viewers. Each returns 0, 1 (viewer, opener or file not found) or 1030 (not started).
int YYWinHelp(int code, int popup, int context, const std::string& file, const std::string& keyword);
int YYHtmlHelp(int code, int popup, int context, const std::string& file, const std::string& keyword);
// code 1 local page, 2 local page at the anchor, 3 web address, 4 web address at the anchor;
// codes 1 and 3 add the anchor too when the topic number is above 0.
int YYHelpBrowser(int code, int topic, const std::string& file, const std::string& anchor, const std::string& address);
int YYShellOpen(const std::string& file);
void YYHelpClose();

// What starts the desktop's opener with an argument list; returns 0, or the system's error
// number. Tests install a recorder; an empty launcher restores the real one.
using HelpLauncher = std::function<int(const std::vector<std::string>&)>;
HelpLauncher setHelpLauncher(HelpLauncher launcher);

}  // namespace orva
