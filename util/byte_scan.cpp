#include "util/byte_scan.h"

#include <cstdint>
#include <cstring>

namespace orva {
namespace {

// Sixteen bytes of a text as signed numbers: a byte from 128 up is negative.
using SixteenBytes = signed char __attribute__((vector_size(16)));

// Whether any of sixteen bytes is a control character, a DEL or from 128 up; with separatorsOut,
// tabs and line ends left out.
bool holdsControlOrHighByte(const char* bytes, bool separatorsOut) {
  SixteenBytes lanes;
  std::memcpy(&lanes, bytes, sizeof lanes);
  SixteenBytes marked = (lanes < 0x20) | (lanes == 0x7F);
  if (separatorsOut) marked &= (lanes != '\t') & (lanes != '\r') & (lanes != '\n');
  std::uint64_t halves[2];
  std::memcpy(halves, &marked, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

}  // namespace

std::size_t firstOfSet(std::string_view text, const ByteSet& set) {
  const bool separatorsOut = !set['\t'] && !set['\r'] && !set['\n'];
  constexpr std::size_t kStep = sizeof(SixteenBytes);
  std::size_t at = 0;
  for (; at + kStep <= text.size(); at += kStep) {
    if (!holdsControlOrHighByte(text.data() + at, separatorsOut)) continue;
    for (std::size_t k = at; k < at + kStep; ++k) {
      if (set[static_cast<unsigned char>(text[k])]) return k;
    }
  }
  for (; at < text.size(); ++at) {
    if (set[static_cast<unsigned char>(text[at])]) return at;
  }
  return text.size();
}

}  // namespace orva
