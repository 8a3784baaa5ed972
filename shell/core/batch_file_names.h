#pragma once
// The names of the files a batch graphics export writes, one per sounding, into the current
// folder: the sounding's name without its surrounding blanks, every character a file name may not
// hold ("/" among them) and every leading dot made "-", then the extension. A sounding without a
// usable name takes "Sounding-<number>". A name an earlier sounding of the same run took gets
// "-2", "-3", ... before the extension (letter case ignored, as in every export run: RunFileStems),
// so that no sounding's file replaces another's; a file left by an earlier run is replaced.

#include <string>
#include <string_view>

#include "data/run_file_stems.h"

namespace orva {

class BatchFileNames {
 public:
  // extension: with its dot (".DXF").
  explicit BatchFileNames(std::string_view extension) : extension_(extension), stems_(std::string::npos, '-') {}
  // The file name of sounding number (1-based) named name; each call takes a name of its own.
  std::string next(std::string_view name, int number);

 private:
  std::string extension_;
  RunFileStems stems_;
};

}  // namespace orva
