#include "platform/qt/qt_text.h"

#include "platform/utf8_text.h"

#include <QColor>
#include <QFile>

namespace orva::platform {

namespace {

constexpr char kUnmappable = '?';
// Below it, most of every text, a byte and its code point are the same: converted without a call.
constexpr char16_t kFirstNonAscii = 0x80;

}  // namespace

QString fromWindows1252(std::string_view text) {
  // A name as the file system spells it (a database named after its file) shows as it was typed.
  if (isUtf8BeyondAscii(text)) return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(result.data());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    *out++ = byte < kFirstNonAscii ? char16_t{byte} : windows1252Code(c);
  }
  return result;
}

std::string toWindows1252(const QString& text) {
  std::string result(static_cast<std::size_t>(text.size()), kUnmappable);
  char* out = result.data();
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    if (code < kFirstNonAscii) {
      *out++ = static_cast<char>(code);
      continue;
    }
    const int byte = windows1252Byte(code);
    *out++ = byte < 0 ? kUnmappable : static_cast<char>(byte);
  }
  return result;
}

std::string fileSystemName(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

unsigned int rgbToQt(int rgb) {
  return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

int qtToRgb(unsigned int argb) {
  return static_cast<int>(qRed(argb) | (qGreen(argb) << 8) | (qBlue(argb) << 16));
}

}  // namespace orva::platform
