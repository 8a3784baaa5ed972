#include "util/text_line_reader.h"

#include "base/fixed_text.h"

#include <algorithm>
#include <exception>
#include <string>

namespace orva {
namespace {

using Traits = std::char_traits<char>;

// The bytes from the buffer's position to its end, the position left where it was; kUnknownSize
// when the buffer cannot seek.
std::int64_t bytesToEnd(std::streambuf* buffer) {
  if (buffer == nullptr) return 0;
  try {
    const std::streampos here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    if (here == std::streampos(-1)) return TextLineReader::kUnknownSize;
    const std::streampos end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
    buffer->pubseekpos(here, std::ios::in);
    if (end == std::streampos(-1) || end < here) return TextLineReader::kUnknownSize;
    return static_cast<std::int64_t>(end - here);
  } catch (const std::exception&) {
    return TextLineReader::kUnknownSize;
  }
}

}  // namespace

TextLineReader::TextLineReader(std::istream& stream) : buffer_(stream.rdbuf()), size_(bytesToEnd(buffer_)) {}

std::int64_t TextLineReader::bytesLeft() const {
  return size_ == kUnknownSize ? kUnknownSize : std::max<std::int64_t>(size_ - consumed_, 0);
}

TextLineResult TextLineReader::read(std::span<char> record) {
  std::fill(record.begin(), record.end(), kBlank);
  return readUnpadded(record);
}

TextLineResult TextLineReader::readUnpadded(std::span<char> record) {
  lineLength_ = 0;
  if (failed_ || buffer_ == nullptr) return failed_ ? TextLineResult::kReadError : TextLineResult::kEnd;
  const auto width = static_cast<std::int64_t>(record.size());
  bool any = false;
  bool endsWithReturn = false;  // the last character taken was a carriage return
  try {
    for (int c = buffer_->sbumpc(); c != Traits::eof(); c = buffer_->sbumpc()) {
      ++consumed_;
      any = true;
      if (c == '\n') break;
      if (endsWithReturn) {  // the return was no line end after all: it is text
        if (lineLength_ < width) record[static_cast<std::size_t>(lineLength_)] = '\r';
        ++lineLength_;
      }
      endsWithReturn = c == '\r';
      if (endsWithReturn) continue;
      if (lineLength_ < width) record[static_cast<std::size_t>(lineLength_)] = static_cast<char>(c);
      ++lineLength_;
    }
  } catch (const std::exception&) {
    failed_ = true;
    std::fill(record.begin(), record.end(), kBlank);
    lineLength_ = 0;
    return TextLineResult::kReadError;
  }
  if (!any) return TextLineResult::kEnd;
  return lineLength_ > width ? TextLineResult::kLongLine : TextLineResult::kLine;
}

}  // namespace orva
