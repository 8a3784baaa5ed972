/*
 * Reads a text stream line by line in pieces of bounded size, and counts the line ends of a text
 * in blocks. The constructor notes the start position and the bytes to the end; the first read of
 * a seekable stream also settles the line end and may go back to the start for it. The public read
 * methods share one loop that passes each piece to a callback, which copies it into a record or
 * appends it to a string. A read error sets a flag that is not reset, so later reads fail at once.
 */
#include "util/text_line_reader.h"

#include "base/fixed_text.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

namespace orva {
namespace {

// The buffer's position (-1 when it cannot seek) and the bytes from there to its end
// (kUnknownSize when it cannot tell), the position left where it was.
struct StreamSpan {
  std::streampos here = std::streampos(-1);
  std::int64_t size = TextLineReader::kUnknownSize;
};

StreamSpan spanToEnd(std::streambuf* buffer) {
  // Size 0, not unknown: a stream without a buffer has nothing left to read.
  if (buffer == nullptr) return {std::streampos(-1), 0};
  try {
    const std::streampos here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    if (here == std::streampos(-1)) return {};
    const std::streampos end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
    buffer->pubseekpos(here, std::ios::in);
    if (end == std::streampos(-1) || end < here) return {};
    return {here, static_cast<std::int64_t>(end - here)};
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

char textLineEnd(std::string_view head) {
  const std::size_t firstReturn = head.find('\r');
  // A return as the last byte proves nothing, since its line feed may follow just beyond the
  // sample: "ab\r" gives a line feed, "ab\rc" a return.
  const bool textAfterReturn = firstReturn != std::string_view::npos && firstReturn + 1 < head.size();
  return textAfterReturn && head.find('\n') == std::string_view::npos ? '\r' : '\n';
}

char textLineEnd(std::streambuf* buffer) {
  if (buffer == nullptr) return '\n';
  try {
    const std::streampos here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    if (here == std::streampos(-1)) return '\n';
    const auto head = std::make_unique_for_overwrite<char[]>(kLineEndSample);
    const std::streamsize got = buffer->sgetn(head.get(), static_cast<std::streamsize>(kLineEndSample));
    buffer->pubseekpos(here, std::ios::in);
    return textLineEnd(std::string_view(head.get(), static_cast<std::size_t>(std::max<std::streamsize>(got, 0))));
  } catch (const std::exception&) {
    return '\n';
  }
}

TextLineEndCount countTextLineEnds(std::istream& stream, FunctionRef<void(std::string_view)> eachBlock) {
  TextLineEndCount count;
  const auto block = std::make_unique_for_overwrite<char[]>(kLineEndSample);
  bool first = true;
  try {
    // The last, shorter block sets the failure flag but still has a count, hence the second test:
    // 70000 bytes come as 65536 and then 4464.
    while (stream.read(block.get(), static_cast<std::streamsize>(kLineEndSample)) || stream.gcount() > 0) {
      const std::string_view text(block.get(), static_cast<std::size_t>(stream.gcount()));
      if (first) count.lineEnd = textLineEnd(text);
      first = false;
      count.lineEnds += std::count(text.begin(), text.end(), count.lineEnd);
      eachBlock(text);
    }
  } catch (const std::exception&) {
    count.readError = true;  // a stream that throws on a failed read
  }
  count.readError = count.readError || stream.bad();
  return count;
}

TextLineEndCount countTextLineEnds(std::istream& stream) {
  return countTextLineEnds(stream, [](std::string_view) {});
}

std::string overLongLineReason(std::int64_t longestWholeLine) {
  return "the line is longer than " + std::to_string(longestWholeLine) + " characters";
}

TextLineReader::TextLineReader(std::istream& stream, std::int64_t longestWholeLine)
    : stream_(&stream), longestWholeLine_(longestWholeLine) {
  const StreamSpan span = spanToEnd(stream.rdbuf());
  start_ = span.here;
  size_ = span.size;
  lineEndSettled_ = size_ == kUnknownSize;  // a pipe: line feeds
}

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
  // The count includes a line end that was taken, so bytesLeft stays exact.
  consumed_ += static_cast<std::int64_t>(count);
  const std::ios::iostate state = stream.rdstate();
  if ((state & std::ios::badbit) != 0) return PieceEnd::kReadError;
  // A full piece sets the failure flag, which would make the next getline read nothing.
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
  // A line of 1023 characters still ends here, with count 1024, because getline looks for the line
  // end before it tests for a full piece.
  taken = count - 1;  // the line end was taken too
  return PieceEnd::kLineEnd;
}

TextLineReader::PieceEnd TextLineReader::readFirstPiece(std::size_t& taken) {
  lineEndSettled_ = true;
  const PieceEnd end = readPiece(taken);
  if (end == PieceEnd::kLineEnd || end == PieceEnd::kReadError) return end;
  // The piece holds no line feed. One that ends with the file holds the whole text.
  const bool wholeText = end == PieceEnd::kFileEnd;
  // An empty text, or one whose only return is its last byte, keeps the line feed and needs no
  // second reading.
  if (wholeText && textLineEnd(std::string_view(piece_.data(), taken)) == '\n') return end;
  try {
    stream_->clear();
    if (stream_->rdbuf()->pubseekpos(start_, std::ios::in) != start_) return PieceEnd::kReadError;
    lineEnd_ = wholeText ? '\r' : textLineEnd(stream_->rdbuf());
  } catch (const std::exception&) {
    return PieceEnd::kReadError;
  }
  // The text is read again from its start; without this the first piece would be counted twice.
  consumed_ = 0;
  return readPiece(taken);
}

template <class Keep>
TextLineResult TextLineReader::readPieces(Keep keep) {
  lineLength_ = 0;
  if (failed_ || stream_->rdbuf() == nullptr) return failed_ ? TextLineResult::kReadError : TextLineResult::kEnd;
  bool any = false;
  bool heldReturn = false;  // the piece ended in a carriage return: text only when the line goes on
  for (;;) {
    std::size_t taken = 0;
    const PieceEnd end = lineEndSettled_ ? readPiece(taken) : readFirstPiece(taken);
    if (end == PieceEnd::kReadError) {
      failed_ = true;
      lineLength_ = 0;
      return TextLineResult::kReadError;
    }
    // An empty line counts through its line end, while a file end with nothing taken does not:
    // "a\n" gives one line and then kEnd.
    any = any || taken > 0 || end == PieceEnd::kLineEnd;
    // More characters after the held return show that it was inside the line, so it is handed over
    // before them. If the line ends instead, it is dropped as part of the line end.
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

TextLineResult TextLineReader::readUnpadded(std::span<char> record) {
  const auto width = static_cast<std::int64_t>(record.size());
  // lineLength_ still excludes the piece being handed over, so it is the offset to store at. With
  // width 1500 and a line of 2000, the first piece stores 1023 characters and the second 477 of
  // its 977, and the result is kLongLine.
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
    // Tested before appending, so line never grows past the limit; a line of exactly that length
    // is kept. Later pieces are ignored but still read, which leaves the stream at the next line.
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

}  // namespace orva
