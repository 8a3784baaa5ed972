#pragma once
// The names of the files one export run writes into one folder, a file per sounding (the binary
// sounding files, for one). Each is the sounding name's safe stem (safe_file_name.h); a stem that
// an earlier file of the same run took, letter case ignored (such files travel to file systems
// that ignore it), gets "-2", "-3", ... after it, the stem cut first so that the whole keeps within
// the width. A file left by an earlier run is no collision: the writer replaces it as it always does.

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace orva {

class RunFileStems {
 public:
  // width: the most characters of a stem (std::string::npos: no limit); replacement: what takes the
  // place of a character a file name may not hold.
  explicit RunFileStems(std::size_t width, char replacement = '_') : width_(width), replacement_(replacement) {}

  // The stem of the next file of the run, numbered when an earlier file took its safe stem; false,
  // with stem empty, when the name leaves nothing safe (the writer then asks for the file).
  bool next(std::string_view name, std::string& stem, bool& numbered);

 private:
  bool taken(std::string_view stem) const;

  std::size_t width_;
  char replacement_;
  std::set<std::string> taken_;  // upper case
};

}  // namespace orva
