#pragma once
// Files whose names are not UTF-8: a name made on a system whose names were Latin-1 or Windows-1252
// ("S\xFCd.OVP", the "ü" one byte). Qt spells every file name in UTF-8 and leaves out of its listings
// (its file dialogs too) a name it cannot spell; these routines find them for the dialogs.

#include <string>
#include <string_view>
#include <vector>

namespace orva::platform {

// True when the name is not well-formed UTF-8 (plain ASCII is).
bool isNameOutsideUtf8(std::string_view name);

// The names, sorted by their bytes, of the files in the folder (links to files included, folders
// left out) whose names are not UTF-8 and match one of the patterns (shell wildcards such as
// "*.OVP", matched case-sensitively; no pattern matches every name). An unreadable folder has none.
std::vector<std::string> filesNamedOutsideUtf8(const std::string& folder, const std::vector<std::string>& patterns);

}  // namespace orva::platform
