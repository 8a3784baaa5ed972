#include "util/byte_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

// The first byte in the set, one byte at a time.
std::size_t firstOfSetByteByByte(std::string_view text, const ByteSet& set) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (set[static_cast<unsigned char>(text[at])]) return at;
  }
  return text.size();
}

TEST(FirstOfSet, FindsEveryByteOfTheSetWhereverItStands) {
  // Every byte value at every place of a 40-byte line of digits, blanks and tabs (two whole steps
  // of sixteen and a tail), for a set with tabs and line ends and one without them.
  constexpr ByteSet kWithSeparators = byteSetOf([](unsigned char c) { return c < 32 || c == 127 || c >= 200; });
  constexpr ByteSet kWithoutSeparators =
      byteSetOf([](unsigned char c) { return (c < 32 && c != '\t' && c != '\r' && c != '\n') || c == 127 || c >= 200; });
  std::string line;
  for (int i = 0; i < 40; ++i) line += i % 7 == 3 ? '\t' : i % 5 == 0 ? ' ' : static_cast<char>('0' + i % 10);
  for (const ByteSet* set : {&kWithSeparators, &kWithoutSeparators}) {
    EXPECT_EQ(firstOfSet(line, *set), firstOfSetByteByByte(line, *set));
    for (std::size_t at = 0; at < line.size(); ++at) {
      for (int code = 0; code < 256; ++code) {
        std::string text = line;
        text[at] = static_cast<char>(code);
        ASSERT_EQ(firstOfSet(text, *set), firstOfSetByteByByte(text, *set)) << "byte " << code << " at " << at;
      }
    }
  }
  EXPECT_EQ(firstOfSet("", kWithSeparators), 0u);
}

}  // namespace
}  // namespace orva
