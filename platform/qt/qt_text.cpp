#include "platform/qt/qt_text.h"

#include <QColor>

namespace orva::platform {

namespace {

constexpr char kUnmappable = '?';

}  // namespace

QString fromWindows1252(std::string_view text) {
  QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(result.data());
  for (const char c : text) *out++ = windows1252Code(c);
  return result;
}

std::string toWindows1252(const QString& text) {
  std::string result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) {
    const int byte = windows1252Byte(c.unicode());
    result.push_back(byte < 0 ? kUnmappable : static_cast<char>(byte));
  }
  return result;
}

unsigned int rgbToQt(int rgb) {
  return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

int qtToRgb(unsigned int argb) {
  return static_cast<int>(qRed(argb) | (qGreen(argb) << 8) | (qBlue(argb) << 16));
}

}  // namespace orva::platform
