#include "formats/usf/usf_read_channel.h"

#include "util/text_edit.h"

#include <string>

namespace orva {

UsfLineRead UsfReadChannel::readLine(std::span<char> record, int& lineCounter) {
  ++lineCounter;
  switch (lines_.read(record)) {
    case TextLineResult::kLine:
      return UsfLineRead::kLine;
    case TextLineResult::kLongLine:
      UsfLineError(lineCounter, "Line longer than " + std::to_string(record.size()) +
                                    " characters: the rest of it is ignored");
      return UsfLineRead::kLine;
    case TextLineResult::kEnd:
      return UsfLineRead::kEnd;
    case TextLineResult::kReadError:
      break;
  }
  UsfLineError(lineCounter, "File read error: the rest of the file cannot be read");
  return UsfLineRead::kFailed;
}

void usfBlankUnprintable(UsfLine& line) { BlankControlChars(line, textLength(line.view())); }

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
