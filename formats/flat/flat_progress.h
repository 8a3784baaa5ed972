#pragma once
// The progress dialog of a flat import that reads a long file: a modeless dialog with the bar 1373
// over the file's lines and a Cancel button that stays disabled (the reading cannot be stopped
// half-way), shown with the busy cursor while it lives. The line numbers are divided by a power of
// ten so that the bar's range stays within the limit; a file without line ends gets no bar.

#include "formats/flat/flat_import.h"

namespace orva {

// Line ends of the whole file (line feeds, or returns in an old Mac file: countTextLineEnds,
// util/text_line_reader.h), read once in blocks (never a line held whole).
int lineEndsOf(const FlatFile& file);

class FlatProgress {
 public:
  // The bar moves at most every linesPerStep lines (and every scale step, and no more than a few
  // hundred times in all).
  FlatProgress(int dialog, int lines, int rangeLimit, int linesPerStep);
  ~FlatProgress();
  FlatProgress(const FlatProgress&) = delete;
  FlatProgress& operator=(const FlatProgress&) = delete;

  void reached(int line);
  // The power of ten the line numbers are divided by.
  int scale() const { return scale_; }

 private:
  int dialog_;
  int linesPerStep_;
  int scale_ = 1;
  int next_ = 0;
  bool barShown_ = false;
};

}  // namespace orva
