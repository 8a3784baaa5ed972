#include "util/byte_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The marks of a text, one byte at a time.
LineMarks lineMarksByteByByte(std::string_view text) {
  LineMarks marks;
  for (const char c : text) {
    marks.beyondAscii = marks.beyondAscii || static_cast<unsigned char>(c) >= 0x80;
    marks.commas += c == ',' ? 1 : 0;
    marks.blankOrTab = marks.blankOrTab || c == ' ' || c == '\t';
    marks.tab = marks.tab || c == '\t';
  }
  return marks;
}

TEST(LineMarks, FindsTheMarksWhereverTheyStandAndCountsEveryCommaOnce) {
  // Texts of digits of every length up to five steps of sixteen and past the 480 bytes of thirty
  // steps, each with one mark at every place and with a comma at every third place besides (so the
  // last step, which overlaps the one before it, holds commas counted already).
  std::vector<std::size_t> lengths;
  for (std::size_t length = 0; length <= 80; ++length) lengths.push_back(length);
  lengths.insert(lengths.end(), {479, 480, 481, 1000});
  for (const std::size_t length : lengths) {
    std::string digits;
    for (std::size_t i = 0; i < length; ++i) digits += static_cast<char>('0' + i % 10);
    std::string commas = digits;
    for (std::size_t i = 0; i < length; i += 3) commas[i] = ',';
    for (const std::string& line : {digits, commas}) {
      for (std::size_t at = 0; at < length; ++at) {
        for (const char mark : {',', ' ', '\t', '\x80', '\xC3', '\xFF', '\0'}) {
          std::string text = line;
          text[at] = mark;
          const LineMarks expected = lineMarksByteByByte(text);
          const LineMarks marks = lineMarks(text);
          ASSERT_EQ(marks.commas, expected.commas) << "length " << length << ", mark " << int(mark) << " at " << at;
          ASSERT_EQ(marks.beyondAscii, expected.beyondAscii) << "length " << length << " at " << at;
          ASSERT_EQ(marks.blankOrTab, expected.blankOrTab) << "length " << length << " at " << at;
          ASSERT_EQ(marks.tab, expected.tab) << "length " << length << " at " << at;
          const PlainLineMarks plain = plainLineMarks(text);
          ASSERT_EQ(plain.highByteOrComma, expected.beyondAscii || expected.commas > 0)
              << "length " << length << ", mark " << int(mark) << " at " << at;
          ASSERT_EQ(plain.tab, expected.tab) << "length " << length << ", mark " << int(mark) << " at " << at;
        }
      }
      const LineMarks expected = lineMarksByteByByte(line);
      EXPECT_EQ(lineMarks(line).commas, expected.commas) << "length " << length;
      EXPECT_EQ(plainLineMarks(line).highByteOrComma, expected.commas > 0) << "length " << length;
    }
  }
  EXPECT_EQ(lineMarks(std::string(1000, ',')).commas, 1000);
}

}  // namespace
}  // namespace orva
