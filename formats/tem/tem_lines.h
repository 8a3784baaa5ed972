#pragma once
// The line reader of the fixed-column TEM files (.TEM and .PRT): records of a fixed width, so a
// line of any length is never held whole; one CR before the line feed is dropped, and a last line
// without a line feed is a line. In a file of old Mac line ends a CR alone ends each line: the
// lines are the text line reader's (util/text_line_reader.h).

#include "util/text_line_reader.h"

#include <istream>
#include <string>

namespace orva {

class TemLineReader {
 public:
  TemLineReader(std::istream& in, std::size_t width) : lines_(in), width_(width) {}
  // The next line, cut or blank-padded to the record width; false at the end of the file or after
  // a read error (failed() tells which).
  bool next(std::string& line);
  bool failed() const { return failed_; }
  int lineNumber() const { return number_; }  // lines read so far

 private:
  TextLineReader lines_;
  std::size_t width_;
  int number_ = 0;
  bool failed_ = false;
};

}  // namespace orva
