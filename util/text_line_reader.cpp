#include "util/text_line_reader.h"

#include "base/fixed_text.h"

#include <algorithm>
#include <exception>
#include <string>

namespace orva {
namespace {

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

char textLineEnd(std::string_view head) {
  const std::size_t firstReturn = head.find('\r');
  const bool textAfterReturn = firstReturn != std::string_view::npos && firstReturn + 1 < head.size();
  return textAfterReturn && head.find('\n') == std::string_view::npos ? '\r' : '\n';
}

char textLineEnd(std::streambuf* buffer) {
  if (buffer == nullptr) return '\n';
  try {
    const std::streampos here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    if (here == std::streampos(-1)) return '\n';
    std::string head(kLineEndSample, '\0');
    head.resize(static_cast<std::size_t>(buffer->sgetn(head.data(), static_cast<std::streamsize>(head.size()))));
    buffer->pubseekpos(here, std::ios::in);
    return textLineEnd(head);
  } catch (const std::exception&) {
    return '\n';
  }
}

std::string overLongLineReason(std::int64_t longestWholeLine) {
  return "the line is longer than " + std::to_string(longestWholeLine) + " characters";
}

TextLineReader::TextLineReader(std::istream& stream, std::int64_t longestWholeLine)
    : stream_(&stream), size_(bytesToEnd(stream.rdbuf())), longestWholeLine_(longestWholeLine),
      lineEnd_(size_ == kUnknownSize ? '\n' : textLineEnd(stream.rdbuf())) {}

std::int64_t TextLineReader::bytesLeft() const {
  return size_ == kUnknownSize ? kUnknownSize : std::max<std::int64_t>(size_ - consumed_, 0);
}

TextLineResult TextLineReader::read(std::span<char> record) {
  std::fill(record.begin(), record.end(), kBlank);
  return readUnpadded(record);
}

TextLineReader::PieceEnd TextLineReader::readPiece(std::size_t& taken) {
  std::istream& stream = *stream_;
  try {
    stream.getline(piece_.data(), static_cast<std::streamsize>(piece_.size()), lineEnd_);
  } catch (const std::exception&) {
    return PieceEnd::kReadError;  // a stream that throws on a failed read
  }
  const auto count = static_cast<std::size_t>(stream.gcount());
  consumed_ += static_cast<std::int64_t>(count);
  const std::ios::iostate state = stream.rdstate();
  if ((state & std::ios::badbit) != 0) return PieceEnd::kReadError;
  stream.clear();
  // Without the end-of-file flag, a failure with the piece full means that the line goes on; one
  // with nothing read, that the stream had nothing to give.
  if ((state & std::ios::eofbit) == 0 && (state & std::ios::failbit) != 0 && count + 1 == piece_.size()) {
    taken = count;
    return PieceEnd::kFull;
  }
  if (state != std::ios::goodbit) {
    taken = count;
    return PieceEnd::kFileEnd;
  }
  taken = count - 1;  // the line end was taken too
  return PieceEnd::kLineEnd;
}

TextLineResult TextLineReader::readUnpadded(std::span<char> record) {
  const auto width = static_cast<std::int64_t>(record.size());
  const TextLineResult result = readPieces([&](std::string_view text) {
    if (lineLength_ >= width) return;
    const auto stored = std::min<std::int64_t>(static_cast<std::int64_t>(text.size()), width - lineLength_);
    std::copy_n(text.data(), stored, record.begin() + lineLength_);
  });
  if (result == TextLineResult::kReadError) std::fill(record.begin(), record.end(), kBlank);
  return result == TextLineResult::kLine && lineLength_ > width ? TextLineResult::kLongLine : result;
}

TextLineResult TextLineReader::readWhole(std::string& line) {
  line.clear();
  bool overLong = false;
  const TextLineResult result = readPieces([&](std::string_view text) {
    if (overLong) return;
    if (lineLength_ + static_cast<std::int64_t>(text.size()) > longestWholeLine_) {
      overLong = true;
      std::string().swap(line);  // its memory given back at once
      return;
    }
    line += text;
  });
  if (result == TextLineResult::kReadError) line.clear();
  return result == TextLineResult::kLine && overLong ? TextLineResult::kLongLine : result;
}

TextLineResult TextLineReader::readPieces(FunctionRef<void(std::string_view)> keep) {
  lineLength_ = 0;
  if (failed_ || stream_->rdbuf() == nullptr) return failed_ ? TextLineResult::kReadError : TextLineResult::kEnd;
  bool any = false;
  bool heldReturn = false;  // the piece ended in a carriage return: text only when the line goes on
  for (;;) {
    std::size_t taken = 0;
    const PieceEnd end = readPiece(taken);
    if (end == PieceEnd::kReadError) {
      failed_ = true;
      lineLength_ = 0;
      return TextLineResult::kReadError;
    }
    any = any || taken > 0 || end == PieceEnd::kLineEnd;
    if (taken > 0 && heldReturn) {
      keep("\r");
      ++lineLength_;
    }
    if (taken > 0) {
      heldReturn = lineEnd_ == '\n' && piece_[taken - 1] == '\r';
      const std::size_t text = taken - (heldReturn ? 1 : 0);
      keep(std::string_view(piece_.data(), text));
      lineLength_ += static_cast<std::int64_t>(text);
    }
    if (end != PieceEnd::kFull) break;
  }
  return any ? TextLineResult::kLine : TextLineResult::kEnd;
}

}  // namespace orva
