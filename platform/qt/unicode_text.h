#pragma once
// The program's text bytes as UTF-16, for files that keep text in Unicode (enhanced metafiles).
// No Qt in this header.

#include <string>
#include <string_view>

namespace orva::platform {

// Windows-1252 text, or with symbolSet text in the symbol character set (symbol_encoding.h).
std::u16string utf16Text(std::string_view text, bool symbolSet);

}  // namespace orva::platform
