#include "platform/qt/qt_text.h"

#include <QColor>

#include <array>

namespace orva::platform {

namespace {

// Code points of bytes 0x80..0x9F; the other bytes are the same as their code points.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr unsigned char kFirstHighControl = 0x80;
constexpr unsigned char kLastHighControl = 0x9F;
constexpr char kUnmappable = '?';

}  // namespace

char16_t windows1252Code(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code >= kFirstHighControl && code <= kLastHighControl ? kHighControls[code - kFirstHighControl] : code;
}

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
    if (code < kFirstHighControl || (code > kLastHighControl && code <= 0xFF)) {
      result.push_back(static_cast<char>(code));
      continue;
    }
    char mapped = kUnmappable;
    for (std::size_t k = 0; k < kHighControls.size(); ++k) {
      if (kHighControls[k] == code) mapped = static_cast<char>(kFirstHighControl + k);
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
