#pragma once
// The menu mode the program starts in, chosen by an option on the command line before the file it
// opens: "--marine", "--borehole", "--tem" or "--reduced"; the land methods without one. The mode
// fixes the root menu, the sounding and profile windows' menus and what a new sounding is for the
// whole run; the settings file does not keep it. Pure text routines.

#include <string>
#include <string_view>
#include <vector>

namespace orva {

// The menus of the land methods; of the marine methods (marine TEM and CSEM); of the
// surface-to-borehole methods; the land menus with the TEM sounding menu for every sounding but a
// Schlumberger one; and the reduced menus, which offer no command that creates, opens or imports
// data.
enum class MenuMode { Land, Marine, SurfaceToBorehole, Tem, Reduced };

// The option that chooses the mode ("--marine" ...), empty for the land mode.
std::string_view menuModeOption(MenuMode mode);

// The command line read for its options: the mode, and the words the rest of the program reads
// (the program's path, then every word after the options). Options are the leading words after
// the path that begin with "-"; at most one, a mode's. A word that begins with "-" after the file
// name (the first word that is no option) is refused, a mode's option or not. error: what is wrong
// with them (an unknown option, two modes, an option after the file name), empty when nothing is.
struct MenuModeChoice {
  MenuMode mode = MenuMode::Land;
  std::vector<std::string> words;
  std::string error;
};
MenuModeChoice menuModeOfCommandLine(const std::vector<std::string>& words);

}  // namespace orva
