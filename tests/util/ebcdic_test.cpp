/*
 * Checks the in-place translation of EBCDIC characters to ASCII, first by rows of codes and then
 * by the range of positions that may change. The length stays the same, since one byte becomes one
 * byte.
 */
#include "util/ebcdic.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace orva {
namespace {

struct EbcdicRow {
  const char* name;
  std::string bytes;
  std::string_view ascii;
};

TEST(EbcdicToAscii, TranslatesByTheTable) {
  // The last row passes its length, 8, because its bytes include a zero, which would otherwise end
  // the text after two.
  const std::vector<EbcdicRow> rows = {
      {"a word, a blank and digits", "\xC8\xC5\xD3\xD3\xD6\x40\xF1\xF2", "HELLO 12"},
      {"the per-cent sign", "\x6C", "%"},
      {"the alphabet's edges", "\xC1\xC9\xD1\xD9\xE2\xE9", "AIJRSZ"},
      {"lower-case edges", "\x81\x89\x91\x99\xA2\xA9", "aijrsz"},
      {"digits", "\xF0\xF5\xF9", "059"},
      {"signs of the 4A row", "\x4A\x4B\x4C\x4D\x4E\x4F", "[.<(+!"},
      {"signs of the 5A row", "\x5A\x5B\x5C\x5D\x5E\x5F", "]$*);^"},
      {"minus and slash", "\x60\x61", "-/"},
      {"signs of the 6A row", "\x6A\x6B\x6C\x6D\x6E\x6F", "|,%_>?"},
      {"signs of the 7A row", "\x7A\x7B\x7C\x7D\x7E\x7F", ":#@'=\""},
      {"the grave accent becomes an apostrophe", "\x79", "'"},
      {"braces and backslash", "\xC0\xD0\xE0", "{}\\"},
      {"codes without a translation become blanks", std::string("\x50\xA1\x00\xFF\xE1\x41\x80\x9A", 8), "        "},
  };
  // Taken by value: the translation overwrites row.bytes, and the table is const.
  for (EbcdicRow row : rows) {
    SCOPED_TRACE(row.name);
    EbcdicToAscii(row.bytes, static_cast<int>(row.bytes.size()));
    EXPECT_EQ(row.bytes, row.ascii);
  }
}

TEST(EbcdicToAscii, TranslatesOnlyPositionsOneToN) {
  std::string text = "\xC1\xC2\xC3";
  EbcdicToAscii(text, 2);
  EXPECT_EQ(text, "AB\xC3");
  EbcdicToAscii(text, 0);
  EXPECT_EQ(text, "AB\xC3");

  std::string guarded = "\xC1\xC2###";
  // The span covers two of five characters, so the count of 500 must be cut to the span's size;
  // otherwise the ### behind it would be reached.
  EbcdicToAscii(std::span<char>(guarded).first(2), 500);
  EXPECT_EQ(guarded, "AB###");
}

}  // namespace
}  // namespace orva
