#include "util/byte_scan.h"

#include <algorithm>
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

namespace {

constexpr std::uint64_t kByteOnes = 0x0101010101010101u;

// The sum of sixteen byte counters of at most 31 each: eight bytes at a time summed by a
// multiplication that adds every byte into the top one.
int sumOfCounters(SixteenBytes counters) {
  std::uint64_t halves[2];
  std::memcpy(halves, &counters, sizeof halves);
  return static_cast<int>(((halves[0] * kByteOnes) >> 56) + ((halves[1] * kByteOnes) >> 56));
}

bool anyBitOf(SixteenBytes lanes, std::uint64_t bits) {
  std::uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  return ((halves[0] | halves[1]) & bits) != 0;
}

}  // namespace

LineMarks lineMarks(std::string_view text) {
  constexpr std::size_t kStep = sizeof(SixteenBytes);
  LineMarks marks;
  if (text.size() < kStep) {
    for (const char c : text) {
      marks.beyondAscii = marks.beyondAscii || static_cast<unsigned char>(c) >= 0x80;
      marks.commas += c == ',' ? 1 : 0;
      marks.blankOrTab = marks.blankOrTab || c == ' ' || c == '\t';
    }
    return marks;
  }
  SixteenBytes high{};
  SixteenBytes gap{};
  SixteenBytes commas{};  // per lane, at most kMostBlocks
  constexpr std::size_t kMostBlocks = 30;
  const auto take = [&](const char* bytes, SixteenBytes counted) {
    SixteenBytes lanes;
    std::memcpy(&lanes, bytes, sizeof lanes);
    high |= lanes;
    gap |= (lanes == ' ') | (lanes == '\t');
    commas -= (lanes == ',') & counted;
  };
  const SixteenBytes every = ~SixteenBytes{};
  const std::size_t whole = text.size() / kStep * kStep;
  for (std::size_t chunk = 0; chunk < whole; chunk += kMostBlocks * kStep) {
    const std::size_t end = std::min(whole, chunk + kMostBlocks * kStep);
    for (std::size_t at = chunk; at < end; at += kStep) take(text.data() + at, every);
    if (end < whole) {
      marks.commas += sumOfCounters(commas);
      commas = SixteenBytes{};
    }
  }
  if (whole < text.size()) {
    // The last sixteen bytes of the text; the commas only of those not taken yet.
    const SixteenBytes lane = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    take(text.data() + text.size() - kStep, lane >= static_cast<signed char>(kStep - (text.size() - whole)));
  }
  marks.commas += sumOfCounters(commas);
  marks.beyondAscii = anyBitOf(high, 0x8080808080808080u);
  marks.blankOrTab = anyBitOf(gap, ~std::uint64_t{0});
  return marks;
}

}  // namespace orva
