#pragma once
// The one reader of the program's text files (the settings file, USF files): lines, one at a time,
// into blank-padded records of a fixed width, or whole.
//
// - A line ends at a line feed; a carriage return just before it (or at the end of the file) is
//   part of the line end, so CR LF and LF files read alike. Text is bytes: nothing is converted,
//   NULs and other control characters included, a return inside a line too.
// - Old Mac files end their lines with a carriage return alone: where textLineEnd finds them (a
//   stream that can seek), every return ends a line, and a line feed is text. The line end is found
//   while the first line is read: a line feed there settles it, so a file of line feeds is read
//   once from its start; only a text whose first line holds none is looked at again.
// - A line longer than the record fills it and is told apart (kLongLine); the rest of the line is
//   skipped without being stored, whatever its length. lineLength() gives the whole length.
// - The end of the file is told from a read error: a stream buffer that fails a read by throwing
//   (as the standard file buffer does when the system refuses a read) gives kReadError, and every
//   later call too; the partial line is dropped.

#include <array>
#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>

#include "base/function_ref.h"

namespace orva {

enum class TextLineResult {
  kLine,       // a line, in the record
  kLongLine,   // a line longer than the record: its first characters are in the record
  kEnd,        // the end of the file: no character was left
  kReadError,  // the stream failed
};

// The line end of a text: a carriage return for an old Mac text (its first kLineEndSample bytes
// hold no line feed and a return with text after it), else a line feed. From the head of the text,
// or from a stream buffer's present position, where it is left (a line feed for a buffer that
// cannot seek, a pipe).
inline constexpr std::size_t kLineEndSample = 65536;
char textLineEnd(std::string_view head);
char textLineEnd(std::streambuf* buffer);

// The line ends of a text from the stream's position to its end (line feeds, or the returns of an
// old Mac text, told from its first block as textLineEnd tells them), read once in blocks of
// kLineEndSample bytes, each handed to eachBlock as well. readError: the stream failed a read.
struct TextLineEndCount {
  std::int64_t lineEnds = 0;
  char lineEnd = '\n';
  bool readError = false;
};
TextLineEndCount countTextLineEnds(std::istream& stream, FunctionRef<void(std::string_view)> eachBlock);
TextLineEndCount countTextLineEnds(std::istream& stream);

// The most characters of a line that readWhole keeps (16 MiB).
inline constexpr std::int64_t kLongestWholeLine = std::int64_t{16} << 20;

// Why a line that readWhole passed over is refused: "the line is longer than 16777216 characters".
std::string overLongLineReason(std::int64_t longestWholeLine = kLongestWholeLine);

class TextLineReader {
 public:
  // Reads from the stream's present position; the stream must stay alive while the reader reads.
  // longestWholeLine: the most characters of a line readWhole keeps.
  explicit TextLineReader(std::istream& stream, std::int64_t longestWholeLine = kLongestWholeLine);

  // The next line into record (blank-padded); on kEnd and kReadError the record is blank.
  TextLineResult read(std::span<char> record);
  // The same without the padding: only the first min(lineLength(), record's width) characters are
  // the line's, the rest is as it was (for readers that look no further, on wide records); blank
  // on kReadError.
  TextLineResult readUnpadded(std::span<char> record);

  // The next line whole, without its line end (for readers that must see every character of a
  // line: a number cut at a record's width would be read short); empty on kEnd and kReadError.
  // A line longer than longestWholeLine (kLongestWholeLine: far beyond any line of data, so a file
  // of no lines, a binary or a line without an end, cannot take the memory of its size) is
  // kLongLine: it is passed over without being kept, the line is empty and lineLength() tells how
  // long it was; the reader refuses the file, naming the line and overLongLineReason().
  TextLineResult readWhole(std::string& line);

  // Characters of the last line read, without its line end (also beyond the record's width).
  std::int64_t lineLength() const { return lineLength_; }

  // The bytes after the lines read so far, when the stream can tell its size (a file or a string);
  // kUnknownSize for one that cannot (a pipe).
  std::int64_t bytesLeft() const;
  static constexpr std::int64_t kUnknownSize = INT64_MAX;

 private:
  // Reads up to the line end (or a full piece) with the stream's own search of its buffer; the
  // stream is left without the end-of-file and failure flags that this sets.
  enum class PieceEnd { kLineEnd, kFileEnd, kFull, kReadError };
  PieceEnd readPiece(std::size_t& taken);
  // The first piece of the text, its line end settled: a piece that ends at a line feed settles it
  // as it is; otherwise (no line feed in the piece) the text is read again from its start, with the
  // line end that textLineEnd tells.
  PieceEnd readFirstPiece(std::size_t& taken);
  // Reads the next line piece by piece, handing keep (a routine taking a std::string_view) its
  // text in order (lineLength_ counts what was handed before); kLine, kEnd or kReadError.
  template <class Keep>
  TextLineResult readPieces(Keep keep);

  std::istream* stream_;
  std::array<char, 1024> piece_{};  // a line is read in pieces of this size at most (less one)
  std::streampos start_ = std::streampos(-1);  // where the reader started; -1 for a stream that cannot seek
  std::int64_t size_ = kUnknownSize;  // bytes from the start position to the end; kUnknownSize
  std::int64_t consumed_ = 0;         // bytes taken from the start position
  std::int64_t lineLength_ = 0;
  std::int64_t longestWholeLine_ = kLongestWholeLine;
  char lineEnd_ = '\n';  // '\r' in a file of old Mac line ends
  bool lineEndSettled_ = false;  // the first piece was read
  bool failed_ = false;
};

}  // namespace orva
