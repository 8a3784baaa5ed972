// The text-file line reader: CR LF and LF lines alike, over-long lines cut and told, bytes kept as
// they are, the end of a file told from a failed read, old Mac line ends found while reading; and
// the line ends of a whole file counted.

#include "util/text_line_reader.h"

#include "tests/support/failing_stream_buffer.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

using testing_support::FailingStreamBuffer;

struct TextLineRead {
  TextLineResult result;
  std::string record;  // trailing blanks removed
  std::int64_t length;
};

std::vector<TextLineRead> readAllTextLines(std::istream& stream, std::size_t width) {
  TextLineReader reader(stream);
  std::vector<TextLineRead> lines;
  std::string record(width, ' ');
  for (;;) {
    const TextLineResult result = reader.read(record);
    lines.push_back({result, record.substr(0, record.find_last_not_of(' ') + 1), reader.lineLength()});
    if (result == TextLineResult::kEnd || result == TextLineResult::kReadError) return lines;
  }
}

std::vector<TextLineRead> readAllTextLines(const std::string& text, std::size_t width = 8) {
  std::istringstream stream(text);
  return readAllTextLines(stream, width);
}

constexpr TextLineResult kTextLine = TextLineResult::kLine;
constexpr TextLineResult kTextLongLine = TextLineResult::kLongLine;
constexpr TextLineResult kTextEnd = TextLineResult::kEnd;
constexpr TextLineResult kTextReadError = TextLineResult::kReadError;

void expectTextLines(const std::vector<TextLineRead>& got, const std::vector<TextLineRead>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(got[k].result, expected[k].result);
    EXPECT_EQ(got[k].record, expected[k].record);
    EXPECT_EQ(got[k].length, expected[k].length);
  }
}

TEST(TextLineReader, CrLfAndLfLinesReadAlike) {
  const std::vector<TextLineRead> expected = {{kTextLine, "one", 3}, {kTextLine, "", 0}, {kTextLine, "three", 5}, {kTextEnd, "", 0}};
  expectTextLines(readAllTextLines("one\r\n\r\nthree\r\n"), expected);
  expectTextLines(readAllTextLines("one\n\nthree\n"), expected);
  expectTextLines(readAllTextLines("one\n\r\nthree"), expected);    // the last line without its end
  expectTextLines(readAllTextLines("one\r\n\nthree\r"), expected);  // a return at the very end is the line end
}

TEST(TextLineReader, KeepsEveryByteThatIsNoLineEnd) {
  expectTextLines(readAllTextLines(std::string("a\rb\0c\t\xff\n", 8)), {{kTextLine, std::string("a\rb\0c\t\xff", 7), 7}, {kTextEnd, "", 0}});
  expectTextLines(readAllTextLines("ab\r\rc\n"), {{kTextLine, "ab\r\rc", 5}, {kTextEnd, "", 0}});
}

TEST(TextLineReader, AnEmptyFileEndsAtOnce) {
  expectTextLines(readAllTextLines(""), {{kTextEnd, "", 0}});
  expectTextLines(readAllTextLines("\n"), {{kTextLine, "", 0}, {kTextEnd, "", 0}});
}

TEST(TextLineReader, CutsAnOverLongLineAndTellsItsLength) {
  expectTextLines(readAllTextLines("12345678\n123456789\r\nnext\n"),
              {{kTextLine, "12345678", 8}, {kTextLongLine, "12345678", 9}, {kTextLine, "next", 4}, {kTextEnd, "", 0}});
  // A line of a megabyte is skipped without being kept, and the next line is whole.
  const std::string huge(1 << 20, 'x');
  expectTextLines(readAllTextLines(huge + "\r\nafter\n", 256),
              {{kTextLongLine, std::string(256, 'x'), 1 << 20}, {kTextLine, "after", 5}, {kTextEnd, "", 0}});
}

// Lines are taken from the stream in pieces of about a kilobyte: a return at the end of a piece
// is the line end only when the line ends right after it, and a wide record gets every piece.
TEST(TextLineReader, AReturnWhereAPieceEndsIsTextUnlessTheLineEndsThere) {
  const std::string head(1022, 'x');
  expectTextLines(readAllTextLines(head + "\r\nnext\n", 4096),
                  {{kTextLine, head, 1022}, {kTextLine, "next", 4}, {kTextEnd, "", 0}});
  expectTextLines(readAllTextLines(head + "\r", 4096), {{kTextLine, head, 1022}, {kTextEnd, "", 0}});
  expectTextLines(readAllTextLines(head + "\ry\r\n", 4096), {{kTextLine, head + "\ry", 1024}, {kTextEnd, "", 0}});
  const std::string wide = std::string(3000, 'a') + "\r" + std::string(999, 'b');
  expectTextLines(readAllTextLines(wide + "\r\n", 4096), {{kTextLine, wide, 4000}, {kTextEnd, "", 0}});
  expectTextLines(readAllTextLines(wide + "\n", 3000), {{kTextLongLine, std::string(3000, 'a'), 4000}, {kTextEnd, "", 0}});
}

TEST(TextLineReader, TellsAFailedReadFromTheEndOfTheFile) {
  const std::string text = "first\nsecond\n";
  for (std::size_t failAfter = 0; failAfter <= text.size(); ++failAfter) {
    SCOPED_TRACE(failAfter);
    FailingStreamBuffer buffer(text, failAfter);
    std::istream stream(&buffer);
    const std::vector<TextLineRead> lines = readAllTextLines(stream, 8);
    // Whole lines before the failure are read; the partial line is dropped; the end is a failure.
    const std::size_t whole = failAfter >= 13 ? 2 : failAfter >= 6 ? 1 : 0;
    ASSERT_EQ(lines.size(), whole + 1);
    EXPECT_EQ(lines.back().result, kTextReadError);
    EXPECT_EQ(lines.back().record, "");
  }
  FailingStreamBuffer buffer(text, 3);
  std::istream stream(&buffer);
  TextLineReader reader(stream);
  std::string record(8, ' ');
  EXPECT_EQ(reader.read(record), kTextReadError);
  EXPECT_EQ(reader.read(record), kTextReadError);  // and stays failed
  EXPECT_EQ(reader.bytesLeft(), TextLineReader::kUnknownSize);
}

std::vector<TextLineRead> readAllWholeLines(std::istream& stream) {
  TextLineReader reader(stream);
  std::vector<TextLineRead> lines;
  for (std::string line = "previous";;) {
    const TextLineResult result = reader.readWhole(line);
    lines.push_back({result, line, reader.lineLength()});
    if (result == TextLineResult::kEnd || result == TextLineResult::kReadError) return lines;
  }
}

std::vector<TextLineRead> readAllWholeLines(const std::string& text) {
  std::istringstream stream(text);
  return readAllWholeLines(stream);
}

// Whole lines: every character, however long the line (no record cuts a number at its end),
// with the line ends, the returns at a piece's end and a failed read as the records have them.
TEST(TextLineReader, ReadsWholeLinesOfAnyLength) {
  const std::vector<TextLineRead> expected = {{kTextLine, "one", 3}, {kTextLine, "", 0}, {kTextLine, "three", 5}, {kTextEnd, "", 0}};
  expectTextLines(readAllWholeLines("one\r\n\r\nthree\r\n"), expected);
  expectTextLines(readAllWholeLines("one\n\r\nthree\r"), expected);
  const std::string head(1022, 'x');
  expectTextLines(readAllWholeLines(head + "\r\nnext\n"), {{kTextLine, head, 1022}, {kTextLine, "next", 4}, {kTextEnd, "", 0}});
  expectTextLines(readAllWholeLines(head + "\ry\r\n"), {{kTextLine, head + "\ry", 1024}, {kTextEnd, "", 0}});
  std::string numbers;
  for (int k = 0; k < 200; ++k) numbers += " 1.257694000000000045e+02";
  expectTextLines(readAllWholeLines(numbers + "\r\nafter"),
                  {{kTextLine, numbers, 5000}, {kTextLine, "after", 5}, {kTextEnd, "", 0}});
  FailingStreamBuffer buffer("first\nsecond\n", 8);
  std::istream stream(&buffer);
  expectTextLines(readAllWholeLines(stream), {{kTextLine, "first", 5}, {kTextReadError, "", 0}});
}

// A line longer than the longest whole line is passed over, told with its length, and kept in
// no memory; the next line is whole.
TEST(TextLineReader, PassesOverAWholeLineBeyondTheLongest) {
  std::istringstream stream("short\n" + std::string(5000, 'x') + "\r\n" + std::string(4096, 'y') + "\nafter\n");
  TextLineReader reader(stream, 4096);
  std::vector<TextLineRead> lines;
  for (std::string line = "previous";;) {
    const TextLineResult result = reader.readWhole(line);
    lines.push_back({result, line, reader.lineLength()});
    if (result == TextLineResult::kEnd) break;
    if (result == kTextLongLine) {
      EXPECT_EQ(line.capacity(), std::string().capacity()) << "its memory given back";
    }
  }
  expectTextLines(lines, {{kTextLine, "short", 5}, {kTextLongLine, "", 5000}, {kTextLine, std::string(4096, 'y'), 4096},
                          {kTextLine, "after", 5}, {kTextEnd, "", 0}});
  EXPECT_EQ(overLongLineReason(), "the line is longer than 16777216 characters");
}

// Old Mac files end their lines with a return alone: read as lines, by records and whole, from a
// string and from a file; a return inside a file of line feeds stays text.
TEST(TextLineReader, ReadsOldMacLineEnds) {
  const std::string text = "one\r\rthree\r" + std::string(1500, 'z') + "\rlast";
  const std::vector<TextLineRead> expected = {{kTextLine, "one", 3},   {kTextLine, "", 0},
                                              {kTextLine, "three", 5}, {kTextLongLine, "zzzzzzzz", 1500},
                                              {kTextLine, "last", 4},  {kTextEnd, "", 0}};
  expectTextLines(readAllTextLines(text), expected);
  const testing_support::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "MAC.TXT";
  testing_support::writeWholeFile(file, text);
  std::ifstream stream(file, std::ios::binary);
  expectTextLines(readAllTextLines(stream, 8), expected);
  const std::vector<TextLineRead> whole = readAllWholeLines(text);
  ASSERT_EQ(whole.size(), 6u);
  EXPECT_EQ(whole[3].record, std::string(1500, 'z'));
  expectTextLines(readAllTextLines("a\rb\nc\n"), {{kTextLine, "a\rb", 3}, {kTextLine, "c", 1}, {kTextEnd, "", 0}});
}

// The line end is settled from the first line read: a line feed in it settles line feeds; a text
// whose first piece holds none is looked at again from its start (a short one whole, a longer one's
// head) and read with the line end found there.
TEST(TextLineReader, SettlesTheLineEndFromTheFirstLine) {
  expectTextLines(readAllTextLines("ab\rcd\r"), {{kTextLine, "ab", 2}, {kTextLine, "cd", 2}, {kTextEnd, "", 0}});
  expectTextLines(readAllTextLines("ab\r"), {{kTextLine, "ab", 2}, {kTextEnd, "", 0}});
  const std::string wide(1100, 'w');
  expectTextLines(readAllTextLines("ab\r" + wide + "\ncd\n", 2000),
                  {{kTextLine, "ab\r" + wide, 1103}, {kTextLine, "cd", 2}, {kTextEnd, "", 0}});
  expectTextLines(readAllTextLines(wide + "\rcd\r", 2000),
                  {{kTextLine, wide, 1100}, {kTextLine, "cd", 2}, {kTextEnd, "", 0}});
  std::istringstream skipped("skipped\nab\rcd\r");  // the start is where the reader began
  std::string first;
  std::getline(skipped, first);
  expectTextLines(readAllTextLines(skipped, 8), {{kTextLine, "ab", 2}, {kTextLine, "cd", 2}, {kTextEnd, "", 0}});
}

// A stream buffer over a text that hands it out sixteen bytes at a time and counts the bytes it
// handed out, those handed out again after a seek included.
class CountingStreamBuffer : public std::streambuf {
 public:
  explicit CountingStreamBuffer(std::string text) : text_(std::move(text)) {}
  std::size_t handedOut() const { return handedOut_; }

 protected:
  int_type underflow() override {
    if (next_ >= text_.size()) return traits_type::eof();
    const std::size_t n = std::min<std::size_t>(16, text_.size() - next_);
    char* begin = text_.data() + next_;
    setg(begin, begin, begin + n);
    next_ += n;
    handedOut_ += n;
    return traits_type::to_int_type(*begin);
  }
  pos_type seekoff(off_type offset, std::ios::seekdir from, std::ios::openmode which) override {
    const auto here = static_cast<off_type>(next_) - (egptr() - gptr());
    const off_type base = from == std::ios::beg ? 0 : from == std::ios::cur ? here : std::ssize(text_);
    return seekpos(pos_type(base + offset), which);
  }
  pos_type seekpos(pos_type position, std::ios::openmode) override {
    if (position < 0 || position > pos_type(std::ssize(text_))) return pos_type(off_type(-1));
    next_ = static_cast<std::size_t>(position);
    setg(nullptr, nullptr, nullptr);
    return position;
  }

 private:
  std::string text_;
  std::size_t next_ = 0;
  std::size_t handedOut_ = 0;
};

// A text of line feeds (or CR LF) is read once from its start: no head read twice to find its line
// end; an old Mac text is read again once its first piece shows no line feed.
TEST(TextLineReader, ReadsATextOfLineFeedsOnce) {
  const struct {
    const char* what;
    std::string text;
    bool readOnce;
  } rows[] = {
      {"line feeds", "a 1\nb 2\nc 3\n", true},
      {"CR LF", "a 1\r\nb 2\r\n" + std::string(100, 'c') + "\r\n", true},
      {"old Mac", "a 1\rb 2\rc 3\r", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    CountingStreamBuffer buffer(row.text);
    std::istream stream(&buffer);
    const std::vector<TextLineRead> lines = readAllTextLines(stream, 128);
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(buffer.handedOut() == row.text.size(), row.readOnce) << buffer.handedOut();
  }
}

// Line ends counted over a text longer than a block: line feeds, or the returns of an old Mac
// text; every byte handed over once, in order; a failed read told.
TEST(TextLineEndCount, CountsLineFeedsOrOldMacReturnsOverEveryBlock) {
  std::string lineFeeds;
  std::string macLines;
  for (int k = 0; k < 9000; ++k) {
    lineFeeds += "1.5 2.5\r\n";
    macLines += "1.5 2.5\r";
  }
  const std::pair<const std::string&, char> rows[] = {{lineFeeds, '\n'}, {macLines, '\r'}};
  for (const auto& [text, lineEnd] : rows) {
    ASSERT_GT(text.size(), kLineEndSample);
    std::istringstream stream(text);
    std::string handed;
    const TextLineEndCount count = countTextLineEnds(stream, [&handed](std::string_view block) { handed += block; });
    EXPECT_EQ(count.lineEnds, 9000);
    EXPECT_EQ(count.lineEnd, lineEnd);
    EXPECT_FALSE(count.readError);
    EXPECT_EQ(handed, text);
  }
  FailingStreamBuffer buffer("first\nsecond\n", 8);
  std::istream failing(&buffer);
  EXPECT_TRUE(countTextLineEnds(failing).readError);
}

TEST(TextLineReader, AFolderOpenedAsAFileIsAReadErrorNotAnEmptyFile) {
  const testing_support::TemporaryFolder folder;
  std::ifstream stream(folder.path(), std::ios::binary);
  ASSERT_TRUE(stream.is_open());
  expectTextLines(readAllTextLines(stream, 8), {{kTextReadError, "", 0}});
}

TEST(TextLineReader, CountsTheBytesLeftFromWhereItStarted) {
  std::istringstream stream("skipped\nab\r\ncd\n");
  std::string skipped;
  std::getline(stream, skipped);
  TextLineReader reader(stream);
  EXPECT_EQ(reader.bytesLeft(), 7);
  std::string record(8, ' ');
  ASSERT_EQ(reader.read(record), kTextLine);
  EXPECT_EQ(reader.bytesLeft(), 3);
  ASSERT_EQ(reader.read(record), kTextLine);
  ASSERT_EQ(reader.read(record), kTextEnd);
  EXPECT_EQ(reader.bytesLeft(), 0);
}

}  // namespace
}  // namespace orva
