#include "formats/usf/usf_read_channel.h"

#include "data/names_in_files.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {

// A NUL byte reads as a blank, so one between two characters of a word splits it: "331.13", NUL,
// "3" would be two values and shift every column after them. A line holding one is refused, told
// with the NUL's column; a NUL beside a blank is a blank.
UsfLineRead refusingSplitWords(std::span<const char> record, int lineCounter) {
  const std::string_view text(record.data(), record.size());
  if (text.find('\0') == std::string_view::npos) return UsfLineRead::kLine;  // most lines: one search
  const auto isText = [](char c) { return static_cast<unsigned char>(c) > static_cast<unsigned char>(kBlank); };
  for (std::size_t at = 0; at < record.size(); ++at) {
    if (record[at] != '\0') continue;
    std::size_t end = at;
    while (end < record.size() && record[end] == '\0') ++end;
    if (at > 0 && end < record.size() && isText(record[at - 1]) && isText(record[end])) {
      UsfLineError(lineCounter, "NUL byte in column " + std::to_string(at + 1) +
                                    " splits a word of the line: the file is not read from this line on");
      return UsfLineRead::kFailed;
    }
    at = end;
  }
  return UsfLineRead::kLine;
}

}  // namespace

UsfLineRead UsfReadChannel::readLine(std::span<char> record, int& lineCounter) {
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

UsfLineRead UsfReadChannel::wordsChecked(std::span<const char> record, int lineCounter) const {
  return file.pastSignature ? refusingSplitWords(record, lineCounter) : UsfLineRead::kLine;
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
