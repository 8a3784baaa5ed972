/*
 * Widens Windows-1252 bytes one at a time, giving one UTF-16 unit per byte; symbol text is
 * converted through a QString instead.
 */
#include "platform/qt/unicode_text.h"

#include "platform/qt/symbol_encoding.h"
#include "platform/qt/windows1252.h"

namespace orva::platform {

std::u16string utf16Text(std::string_view text, bool symbolSet) {
  if (symbolSet) return fromSymbolEncoding(text).toStdU16String();
  std::u16string out;
  out.reserve(text.size());
  for (const char c : text) out.push_back(windows1252Code(c));
  return out;
}

}  // namespace orva::platform
