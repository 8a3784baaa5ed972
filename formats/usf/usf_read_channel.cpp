#include "formats/usf/usf_read_channel.h"

#include "data/names_in_files.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {

constexpr std::string_view kUsfNotReadOn = ": the file is not read from this line on";

// The first stray byte of the line that splits a word, by the rule usfBlankUnprintable blanks by:
// a line in UTF-8 keeps its letters.
StrayByte strayWordBreakOf(std::string_view line) {
  const StrayByte stray = strayWordBreak(line);
  if (static_cast<unsigned char>(stray.byte) < 128 || !isUtf8Name(line)) return stray;
  return strayWordBreak(line, true);
}

}  // namespace

UsfLineRead UsfReadChannel::readLine(std::span<char> record, int& lineCounter) {
  if (holding_) {
    holding_ = false;
    const std::size_t kept = std::min(record.size(), held_.view().size());
    std::copy_n(held_.view().begin(), kept, record.begin());
    std::fill(record.begin() + static_cast<std::ptrdiff_t>(kept), record.end(), kBlank);
    return UsfLineRead::kLine;
  }
  ++lineCounter;
  switch (lines_.read(record)) {
    case TextLineResult::kLine:
      return wordsChecked(record, lineCounter);
    case TextLineResult::kLongLine:
      UsfLineError(lineCounter, "Line longer than " + std::to_string(record.size()) +
                                    " characters: the rest of it is ignored");
      return wordsChecked(record, lineCounter);
    case TextLineResult::kEnd:
      return UsfLineRead::kEnd;
    case TextLineResult::kReadError:
      break;
  }
  UsfLineError(lineCounter, "File read error: the rest of the file cannot be read");
  return UsfLineRead::kFailed;
}

UsfLineRead UsfReadChannel::passSkippedLines(int& lineCounter) {
  if (holding_) return UsfLineRead::kLine;
  for (;;) {
    const UsfLineRead read = readLine(held_, lineCounter);
    if (read != UsfLineRead::kLine) return read;
    UsfLine line = held_;
    usfBlankUnprintable(line);
    if (!isSkippedUsfLine(line)) {
      holding_ = true;
      return UsfLineRead::kLine;
    }
  }
}

// A NUL byte reads as a blank, so one between two characters of a word splits it: "331.13", NUL,
// "3" would be two values and shift every column after them. A line holding one is refused, names
// and all; a stray byte of another kind is remembered for the values (refusesSplitValue).
UsfLineRead UsfReadChannel::wordsChecked(std::span<const char> record, int lineCounter) {
  stray_ = {};
  if (!file.pastSignature) return UsfLineRead::kLine;
  const auto length = static_cast<std::size_t>(std::min<std::int64_t>(lines_.lineLength(), std::ssize(record)));
  stray_ = strayWordBreakOf(std::string_view(record.data(), length));
  if (!stray_.found() || stray_.byte != '\0') return UsfLineRead::kLine;
  UsfLineError(lineCounter, strayWordBreakText(stray_) + std::string(kUsfNotReadOn));
  return UsfLineRead::kFailed;
}

bool UsfReadChannel::refusesSplitValue(int lineCounter, int from) const {
  if (!stray_.found() || stray_.column < from) return false;
  UsfLineError(lineCounter, strayWordBreakText(stray_) + std::string(kUsfNotReadOn));
  return true;
}

void usfBlankUnprintable(UsfLine& line) { BlankControlCharsOfName(line, textLength(line.view())); }

bool isSkippedUsfLine(const UsfLine& line) { return line.isBlank() || line[0] == '!'; }

bool endsUsfHeader(const UsfLine& line) {
  const std::string_view view = line.view();
  const std::size_t first = view.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return false;
  const std::string_view text = view.substr(first);
  return text.starts_with("/END") || text.starts_with("//END");
}

bool usfLineHas(const UsfLine& line, std::string_view text) {
  return line.view().find(text) != std::string_view::npos;
}

}  // namespace orva
