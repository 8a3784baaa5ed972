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

LineMarks lineMarks(std::string_view text) {
  constexpr std::size_t kStep = sizeof(SixteenBytes);
  SixteenBytes high{}, comma{}, gap{};
  const auto take = [&](const char* bytes) {
    SixteenBytes lanes;
    std::memcpy(&lanes, bytes, sizeof lanes);
    high |= lanes;
    comma |= lanes == ',';
    gap |= (lanes == ' ') | (lanes == '\t');
  };
  std::size_t at = 0;
  for (; at + kStep <= text.size(); at += kStep) take(text.data() + at);
  if (at < text.size()) {
    // The last bytes: the sixteen that end the text where it has them, else the text padded with
    // NULs (which are none of the marks).
    if (text.size() >= kStep) {
      take(text.data() + text.size() - kStep);
    } else {
      char padded[kStep] = {};
      std::memcpy(padded, text.data() + at, text.size() - at);
      take(padded);
    }
  }
  const auto any = [](SixteenBytes lanes, bool sign) {
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    const std::uint64_t both = halves[0] | halves[1];
    return sign ? (both & 0x8080808080808080u) != 0 : both != 0;
  };
  return {any(high, true), any(comma, false), any(gap, false)};
}

}  // namespace orva
