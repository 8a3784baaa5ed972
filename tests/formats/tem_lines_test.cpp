// The line reader of the fixed-column TEM files: records of the width, CR LF and LF alike, and old
// Mac line ends (a CR alone) read as lines.

#include "formats/tem/tem_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace orva {
namespace {

std::vector<std::string> temLines(const std::string& text, std::size_t width) {
  std::istringstream in(text);
  TemLineReader reader(in, width);
  std::vector<std::string> lines;
  for (std::string line; reader.next(line);) lines.push_back(line);
  return lines;
}

TEST(TemLines, CrLfLfAndOldMacLineEndsGiveTheSameRecords) {
  const std::vector<std::string> expected = {"1 2 ", "    ", "3456"};
  EXPECT_EQ(temLines("1 2\r\n\r\n3456\r\n", 4), expected);
  EXPECT_EQ(temLines("1 2\n\n3456", 4), expected);
  EXPECT_EQ(temLines("1 2\r\r3456\r", 4), expected);
}

}  // namespace
}  // namespace orva
