#pragma once
// Conversions between the program's Windows-1252 bytes and Qt's strings.

#include "platform/qt/windows1252.h"

#include <QColor>
#include <QString>

#include <string>
#include <string_view>

namespace orva::platform {

QString fromWindows1252(std::string_view text);
std::string toWindows1252(const QString& text);

// The colour r + 256 g + 65536 b as a Qt colour value, and back.
unsigned int rgbToQt(int rgb);
int qtToRgb(unsigned int argb);
// The colour r + 256 g + 65536 b as a Qt colour.
inline QColor qtColour(int rgb) { return QColor::fromRgb(rgbToQt(rgb)); }

}  // namespace orva::platform
