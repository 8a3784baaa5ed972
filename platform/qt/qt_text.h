#pragma once
// Conversions between the program's Windows-1252 bytes and Qt's strings.

#include <QString>

#include <string>
#include <string_view>

namespace orva::platform {

QString fromWindows1252(std::string_view text);
// The code point of one Windows-1252 byte.
char16_t windows1252Code(char byte);
std::string toWindows1252(const QString& text);

// The colour r + 256 g + 65536 b as a Qt colour value, and back.
unsigned int rgbToQt(int rgb);
int qtToRgb(unsigned int argb);

}  // namespace orva::platform
