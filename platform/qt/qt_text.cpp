#include "platform/qt/qt_text.h"

#include <QColor>

namespace orva::platform {

namespace {

constexpr unsigned char kFirstRemappedByte = 0x80;
constexpr unsigned char kLastRemappedByte = 0x9F;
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
    const char16_t code = c.unicode();
    if (code < kFirstRemappedByte || (code > kLastRemappedByte && code <= 0xFF)) {
      result.push_back(static_cast<char>(code));
      continue;
    }
    char mapped = kUnmappable;
    for (unsigned char byte = kFirstRemappedByte; byte <= kLastRemappedByte; ++byte) {
      if (windows1252Code(static_cast<char>(byte)) == code) mapped = static_cast<char>(byte);
    }
    result.push_back(mapped);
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
