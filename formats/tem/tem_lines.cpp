#include "formats/tem/tem_lines.h"

namespace orva {

bool TemLineReader::next(std::string& line) {
  line.clear();
  if (failed_) return false;
  bool any = false;
  for (int c = in_.get(); c != std::char_traits<char>::eof(); c = in_.get()) {
    any = true;
    if (c == lineEnd_) break;
    if (line.size() <= width_) line.push_back(static_cast<char>(c));
  }
  if (in_.bad()) {
    failed_ = true;
    return false;
  }
  if (!any) return false;
  // A CR before the line feed (or at the end of the last line) is no character of the record; one
  // past the width is cut below anyway.
  if (!line.empty() && line.back() == '\r' && line.size() <= width_) line.pop_back();
  line.resize(width_, ' ');
  ++number_;
  return true;
}

}  // namespace orva
