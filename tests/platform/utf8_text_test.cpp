#include "platform/utf8_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace orva::platform {
namespace {

// Names as the file system spells them (UTF-8) are told from Windows-1252 texts and from bytes
// that only look like UTF-8; the forms UTF-8 forbids count as no UTF-8.
TEST(Utf8Text, TellsNamesAsTheFileSystemSpellsThemFromWindows1252Texts) {
  struct Row {
    const char* what;
    std::string_view text;
    bool utf8BeyondAscii;
  };
  const Row rows[] = {
      {"ASCII only", "SURVEY", false},
      {"two-byte letters", "S\xC3\xBC" "d", true},
      {"letters beyond Windows-1252", "\xC5\x81\xC3\xB3" "d\xC5\xBA", true},
      {"three and four bytes", "\xE2\x82\xAC \xF0\x9F\x98\x80", true},
      {"Windows-1252 letters", "S\xFC" "d", false},
      {"Windows-1252 capital and symbol that UTF-8 would continue", "\xC3\xBC\xFC", false},
      {"over-long slash", "\xC0\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
      {"cut short by the end", "S\xC3", false},
      {"a long line, its letter at the end", "LINE 100N  1000.0  125.3  15.00  S\xC3\xBC" "d", true},
      {"a long line, its letter in the middle", "LINE 100N  S\xC3\xBC" "d  1000.0  125.3  15.00  25.0", true},
      {"a long line of ASCII", "LINE 100N  1000.0  125.3  15.00  25.0  120.05  117.55", false},
      {"a long line, a Windows-1252 letter in its last eight", "1000.0  125.3  15.00  25.0  S\xFC" "d", false},
      {"a long line, a broken sequence after a whole one", "S\xC3\xBC" "d  1000.0  125.3  15.00  \xC3", false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(isUtf8BeyondAscii(row.text), row.utf8BeyondAscii) << row.what;
    const bool ascii =
        std::all_of(row.text.begin(), row.text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    EXPECT_EQ(isAsciiText(row.text), ascii) << row.what;
  }
  static_assert(isUtf8BeyondAscii("S\xC3\xBC" "d 1000.0 125.3") && !isUtf8BeyondAscii("SURVEY LINE 100N"));
}

// A 24-byte cut keeps whole characters of a UTF-8 name, and cuts any other text at 24 bytes.
TEST(Utf8Text, CutsBeforeTheCharacterTheCutWouldSplit) {
  const std::string_view polish = "\xC5\x81\xC3\xB3" "d\xC5\xBA\xC5\x81\xC3\xB3" "d\xC5\xBA\xC5\x81\xC3\xB3" "d\xC5\xBA";
  ASSERT_EQ(polish.size(), 21u);
  EXPECT_EQ(cutToWholeCharacters(polish, 24), polish);
  EXPECT_EQ(cutToWholeCharacters(polish, 8), polish.substr(0, 7)) << "not the first byte of the fifth letter";
  EXPECT_EQ(cutToWholeCharacters(polish, 1), "");
  const std::string_view windows1252 = "S\xFC" "dlicher Abschnitt der Linie";
  EXPECT_EQ(cutToWholeCharacters(windows1252, 24), windows1252.substr(0, 24));
}

}  // namespace
}  // namespace orva::platform
