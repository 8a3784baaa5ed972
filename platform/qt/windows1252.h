#pragma once
// The program's text bytes are Windows-1252: the code point of each byte, for the places that
// need Unicode (Qt text, XML character references).

namespace orva::platform {

// The code point of one Windows-1252 byte; the five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) give their own value.
char16_t windows1252Code(char byte);
// The Windows-1252 byte of a code point (0..255), -1 when the code page has none.
int windows1252Byte(char32_t code);

}  // namespace orva::platform
