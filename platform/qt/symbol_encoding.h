#pragma once
// The symbol character set of symbol fonts: bytes 32..126 and 160..254 stand for Greek letters and
// mathematical signs rather than the Windows-1252 characters.

#include <QString>

#include <string_view>

namespace orva::platform {

// The characters the bytes stand for in the symbol set; bytes outside it map as Windows-1252.
QString fromSymbolEncoding(std::string_view text);

}  // namespace orva::platform
