// The text-file line reader: CR LF and LF lines alike, over-long lines cut and told, bytes kept as
// they are, and the end of a file told from a failed read.

#include "util/text_line_reader.h"

#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ios>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace orva {
namespace {

// A stream buffer over text that fails (throws, as the file buffer does on a refused read) once
// `failAfter` bytes have been delivered; it cannot seek, so the reader cannot know its size.
class FailingBuffer : public std::streambuf {
 public:
  FailingBuffer(std::string text, std::size_t failAfter) : text_(std::move(text)), failAfter_(failAfter) {}

 protected:
  int_type underflow() override {
    if (next_ == failAfter_) throw std::ios_base::failure("read refused");
    if (next_ == text_.size()) return traits_type::eof();
    current_ = text_[next_];
    setg(&current_, &current_, &current_ + 1);
    ++next_;
    return traits_type::to_int_type(current_);
  }

 private:
  std::string text_;
  std::size_t failAfter_;
  std::size_t next_ = 0;
  char current_ = 0;
};

struct ReadLine {
  TextLineResult result;
  std::string record;  // trailing blanks removed
  std::int64_t length;
};

std::vector<ReadLine> readAll(std::istream& stream, std::size_t width) {
  TextLineReader reader(stream);
  std::vector<ReadLine> lines;
  std::string record(width, ' ');
  for (;;) {
    const TextLineResult result = reader.read(record);
    lines.push_back({result, record.substr(0, record.find_last_not_of(' ') + 1), reader.lineLength()});
    if (result == TextLineResult::kEnd || result == TextLineResult::kReadError) return lines;
  }
}

std::vector<ReadLine> readAll(const std::string& text, std::size_t width = 8) {
  std::istringstream stream(text);
  return readAll(stream, width);
}

constexpr TextLineResult kLine = TextLineResult::kLine;
constexpr TextLineResult kLong = TextLineResult::kLongLine;
constexpr TextLineResult kEnd = TextLineResult::kEnd;
constexpr TextLineResult kFailed = TextLineResult::kReadError;

void expectLines(const std::vector<ReadLine>& got, const std::vector<ReadLine>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(got[k].result, expected[k].result);
    EXPECT_EQ(got[k].record, expected[k].record);
    EXPECT_EQ(got[k].length, expected[k].length);
  }
}

TEST(TextLineReader, CrLfAndLfLinesReadAlike) {
  const std::vector<ReadLine> expected = {{kLine, "one", 3}, {kLine, "", 0}, {kLine, "three", 5}, {kEnd, "", 0}};
  expectLines(readAll("one\r\n\r\nthree\r\n"), expected);
  expectLines(readAll("one\n\nthree\n"), expected);
  expectLines(readAll("one\n\r\nthree"), expected);    // the last line without its end
  expectLines(readAll("one\r\n\nthree\r"), expected);  // a return at the very end is the line end
}

TEST(TextLineReader, KeepsEveryByteThatIsNoLineEnd) {
  expectLines(readAll(std::string("a\rb\0c\t\xff\n", 8)), {{kLine, std::string("a\rb\0c\t\xff", 7), 7}, {kEnd, "", 0}});
  expectLines(readAll("ab\r\rc\n"), {{kLine, "ab\r\rc", 5}, {kEnd, "", 0}});
}

TEST(TextLineReader, AnEmptyFileEndsAtOnce) {
  expectLines(readAll(""), {{kEnd, "", 0}});
  expectLines(readAll("\n"), {{kLine, "", 0}, {kEnd, "", 0}});
}

TEST(TextLineReader, CutsAnOverLongLineAndTellsItsLength) {
  expectLines(readAll("12345678\n123456789\r\nnext\n"),
              {{kLine, "12345678", 8}, {kLong, "12345678", 9}, {kLine, "next", 4}, {kEnd, "", 0}});
  // A line of a megabyte is skipped without being kept, and the next line is whole.
  const std::string huge(1 << 20, 'x');
  expectLines(readAll(huge + "\r\nafter\n", 256),
              {{kLong, std::string(256, 'x'), 1 << 20}, {kLine, "after", 5}, {kEnd, "", 0}});
}

TEST(TextLineReader, TellsAFailedReadFromTheEndOfTheFile) {
  const std::string text = "first\nsecond\n";
  for (std::size_t failAfter = 0; failAfter <= text.size(); ++failAfter) {
    SCOPED_TRACE(failAfter);
    FailingBuffer buffer(text, failAfter);
    std::istream stream(&buffer);
    const std::vector<ReadLine> lines = readAll(stream, 8);
    // Whole lines before the failure are read; the partial line is dropped; the end is a failure.
    const std::size_t whole = failAfter >= 13 ? 2 : failAfter >= 6 ? 1 : 0;
    ASSERT_EQ(lines.size(), whole + 1);
    EXPECT_EQ(lines.back().result, kFailed);
    EXPECT_EQ(lines.back().record, "");
  }
  FailingBuffer buffer(text, 3);
  std::istream stream(&buffer);
  TextLineReader reader(stream);
  std::string record(8, ' ');
  EXPECT_EQ(reader.read(record), kFailed);
  EXPECT_EQ(reader.read(record), kFailed);  // and stays failed
  EXPECT_EQ(reader.bytesLeft(), TextLineReader::kUnknownSize);
}

TEST(TextLineReader, AFolderOpenedAsAFileIsAReadErrorNotAnEmptyFile) {
  const testing_support::TemporaryFolder folder;
  std::ifstream stream(folder.path(), std::ios::binary);
  ASSERT_TRUE(stream.is_open());
  expectLines(readAll(stream, 8), {{kFailed, "", 0}});
}

TEST(TextLineReader, CountsTheBytesLeftFromWhereItStarted) {
  std::istringstream stream("skipped\nab\r\ncd\n");
  std::string skipped;
  std::getline(stream, skipped);
  TextLineReader reader(stream);
  EXPECT_EQ(reader.bytesLeft(), 7);
  std::string record(8, ' ');
  ASSERT_EQ(reader.read(record), kLine);
  EXPECT_EQ(reader.bytesLeft(), 3);
  ASSERT_EQ(reader.read(record), kLine);
  ASSERT_EQ(reader.read(record), kEnd);
  EXPECT_EQ(reader.bytesLeft(), 0);
}

}  // namespace
}  // namespace orva
