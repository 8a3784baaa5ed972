/*
 * Converts between Windows-1252 bytes and code points with one 32-entry table, indexed forwards
 * and searched backwards.
 */
#include "platform/qt/windows1252.h"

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

}  // namespace

// The unsigned cast matters where char is signed: byte 0x80 would otherwise be -128 and miss the
// table.
char16_t windows1252Code(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code >= kFirstHighControl && code <= kLastHighControl ? kHighControls[code - kFirstHighControl] : code;
}

// Code 0x20AC is found at index 0 and gives 0x80; code 0x80 itself is not in the table and gives
// -1.
int windows1252Byte(char32_t code) {
  if (code < kFirstHighControl || (code > kLastHighControl && code <= 0xFF)) return static_cast<int>(code);
  for (unsigned char byte = kFirstHighControl; byte <= kLastHighControl; ++byte) {
    if (kHighControls[byte - kFirstHighControl] == code) return byte;
  }
  return -1;
}

}  // namespace orva::platform
