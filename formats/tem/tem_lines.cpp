/*
 * Reads a text file as fixed-width records: the caller's string is refilled with width_ blanks
 * before each read, and number_ counts only delivered lines.
 */
#include "formats/tem/tem_lines.h"

namespace orva {

bool TemLineReader::next(std::string& line) {
  line.assign(width_, ' ');
  switch (lines_.read(line)) {
    case TextLineResult::kLine:
    case TextLineResult::kLongLine:  // cut to the record
      ++number_;
      return true;
    case TextLineResult::kReadError: failed_ = true; return false;
    case TextLineResult::kEnd: return false;
  }
  return false;
}

}  // namespace orva
