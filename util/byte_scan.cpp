#include "util/byte_scan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
namespace {

constexpr std::size_t kStep = 16;

__m128i sixteenBytesAt(const char* bytes) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)); }

// A text shorter than sixteen bytes, padded with NULs (none of the bytes looked for).
__m128i shortText(std::string_view text) {
  alignas(16) char padded[kStep] = {};
  std::memcpy(padded, text.data(), text.size());
  return sixteenBytesAt(padded);
}

// Of every sixteen bytes of the text, each step a mask with its bytes of the set: step(lanes,
// fresh), with fresh a mask of 1s in the lanes that no step before has taken (the last step is
// the sixteen bytes that end the text, and overlaps the one before it).
template <class Step>
void eachSixteenBytes(std::string_view text, Step step) {
  const __m128i one = _mm_set1_epi8(1);
  if (text.size() < kStep) {
    step(shortText(text), one);
    return;
  }
  const std::size_t lastStep = text.size() - kStep;
  std::size_t at = 0;
  for (; at < lastStep; at += kStep) step(sixteenBytesAt(text.data() + at), one);
  alignas(16) static constexpr std::array<char, 2 * kStep> kFreshLanes = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  step(sixteenBytesAt(text.data() + lastStep), sixteenBytesAt(kFreshLanes.data() + kStep - (at - lastStep)));
}

}  // namespace
#endif

PlainLineMarks plainLineMarks(std::string_view text) {
#if defined(__SSE2__)
  const __m128i commaByte = _mm_set1_epi8(',');
  const __m128i tabByte = _mm_set1_epi8('\t');
  __m128i marked = _mm_setzero_si128();
  __m128i tabs = _mm_setzero_si128();
  eachSixteenBytes(text, [&](__m128i lanes, __m128i) {
    marked = _mm_or_si128(marked, _mm_or_si128(lanes, _mm_cmpeq_epi8(lanes, commaByte)));
    tabs = _mm_or_si128(tabs, _mm_cmpeq_epi8(lanes, tabByte));
  });
  return {_mm_movemask_epi8(marked) != 0, _mm_movemask_epi8(tabs) != 0};
#else
  return {std::any_of(text.begin(), text.end(), [](char c) { return c == ',' || static_cast<unsigned char>(c) >= 0x80; }),
          text.find('\t') != std::string_view::npos};
#endif
}

LineMarks lineMarks(std::string_view text) {
  LineMarks marks;
#if defined(__SSE2__)
  // The bytes from 128 up and the blanks and tabs or-ed into a register each, the commas (a 1 in
  // their lanes) summed into two 64-bit counts by psadbw: no step branches, no count overflows.
  const __m128i commaByte = _mm_set1_epi8(',');
  const __m128i blankByte = _mm_set1_epi8(' ');
  const __m128i tabByte = _mm_set1_epi8('\t');
  const __m128i zero = _mm_setzero_si128();
  __m128i high = zero;
  __m128i blanks = zero;
  __m128i tabs = zero;
  __m128i commas = zero;
  eachSixteenBytes(text, [&](__m128i lanes, __m128i fresh) {
    high = _mm_or_si128(high, lanes);
    blanks = _mm_or_si128(blanks, _mm_cmpeq_epi8(lanes, blankByte));
    tabs = _mm_or_si128(tabs, _mm_cmpeq_epi8(lanes, tabByte));
    commas = _mm_add_epi64(commas, _mm_sad_epu8(_mm_and_si128(_mm_cmpeq_epi8(lanes, commaByte), fresh), zero));
  });
  marks.beyondAscii = _mm_movemask_epi8(high) != 0;
  marks.tab = _mm_movemask_epi8(tabs) != 0;
  marks.blankOrTab = marks.tab || _mm_movemask_epi8(blanks) != 0;
  marks.commas = static_cast<int>(_mm_cvtsi128_si64(commas) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(commas, commas)));
#else
  for (const char c : text) {
    marks.beyondAscii = marks.beyondAscii || static_cast<unsigned char>(c) >= 0x80;
    marks.commas += c == ',' ? 1 : 0;
    marks.blankOrTab = marks.blankOrTab || c == ' ' || c == '\t';
    marks.tab = marks.tab || c == '\t';
  }
#endif
  return marks;
}

}  // namespace orva
