#pragma once
// Every file the program writes replaces the old one only once the new one is complete: the
// writer writes a work file beside the target and commits it, which renames it over the target in
// one step. A writer that fails abandons the work file, and the old file stays as it was.
//
//   FileReplacement file;
//   if (!beginFileReplacement("LINE1.OVR", file)) return failure;
//   ... open file.workName, write, close ...
//   if (!written) { abandonFileReplacement(file); return failure; }
//   if (!commitFileReplacement(file)) return failure;
//
// Failures are reported through WErrorReport (code 1 when the work file cannot be made, code 2
// when it cannot replace the target), with the system's error as detail.

#include <string>
#include <string_view>

namespace orva {

struct FileReplacement {
  std::string target;    // the file being replaced (Linux form)
  std::string workName;  // the work file beside it; empty when none is open
};

// Makes the work file for target (a name with "\" or "/" separators, blanks around it ignored).
bool beginFileReplacement(std::string_view target, FileReplacement& replacement);

// Flushes the work file and renames it over the target. On failure the work file is removed.
bool commitFileReplacement(FileReplacement& replacement);

// Removes the work file, leaving the target untouched.
void abandonFileReplacement(FileReplacement& replacement);

}  // namespace orva
