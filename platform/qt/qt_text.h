#pragma once
// Conversions between the program's Windows-1252 bytes and Qt's strings. A text that is UTF-8
// beyond ASCII throughout (a name as the file system spells it, platform/utf8_text.h) shows as UTF-8;
// what Qt gives back is Windows-1252 ("?" where it has no byte).

#include "platform/qt/windows1252.h"

#include <QColor>
#include <QString>

#include <string>
#include <string_view>

namespace orva::platform {

QString fromWindows1252(std::string_view text);
std::string toWindows1252(const QString& text);
// A file or folder name that Qt gives (a file dialog's choice) as the file system spells it, its
// bytes, so that the name opens the file chosen whatever letters it holds (toWindows1252 would
// turn the letters Windows-1252 lacks into "?" and the others into bytes no file name holds).
std::string fileSystemName(const QString& path);

// The colour r + 256 g + 65536 b as a Qt colour value, and back.
unsigned int rgbToQt(int rgb);
int qtToRgb(unsigned int argb);
// The colour r + 256 g + 65536 b as a Qt colour.
inline QColor qtColour(int rgb) { return QColor::fromRgb(rgbToQt(rgb)); }

}  // namespace orva::platform
