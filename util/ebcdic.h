#pragma once
// Translation of text written in EBCDIC (the code of old tape and mainframe files) to ASCII.

#include <span>

namespace orva {

// Translates positions 1..n (n clamped to the field) from EBCDIC to ASCII: the blank, letters,
// digits and the common signs; every code without a translation (the ampersand 0x50, the tilde
// 0xA1, national characters) becomes a blank. 0x79, the grave accent, becomes an apostrophe.
void EbcdicToAscii(std::span<char> text, int n);

}  // namespace orva
