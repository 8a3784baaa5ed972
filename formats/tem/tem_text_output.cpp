/*
 * Settles, checks and opens the text files of the TEM formats, and writes them through a work
 * file. Once beginFileReplacement has succeeded, each way out of the writer must end in a commit
 * or an abandon.
 */
#include "formats/tem/tem_text_output.h"

#include "base/fixed_text.h"
#include "data/sounding_file_types.h"
#include "dialogs/file_choice.h"
#include "toolkit/core/file_replacement.h"
#include "util/file_kind_check.h"
#include "util/library_messages.h"

#include <cstdio>
#include <filesystem>

namespace orva {

TemTextWrite writeTemTextFile(std::string_view path, std::span<const std::string> lines, int& failedLine) {
  failedLine = 0;
  FileReplacement replacement;
  if (!beginFileReplacement(path, replacement)) return TemTextWrite::CannotOpen;
  std::FILE* file = std::fopen(replacement.workName.c_str(), "wb");
  if (file == nullptr) {
    abandonFileReplacement(replacement);
    return TemTextWrite::CannotOpen;
  }
  // failedLine doubles as the stop flag: a failure at index 2 sets it to 3 and ends the loop.
  for (std::size_t i = 0; i < lines.size() && failedLine == 0; ++i) {
    const std::string& line = lines[i];
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fputs("\r\n", file) < 0)
      failedLine = static_cast<int>(i + 1);
  }
  // fclose flushes the buffer, so a full disk may show only here, after every fwrite has
  // succeeded.
  if (std::fclose(file) != 0 && failedLine == 0) failedLine = static_cast<int>(lines.size());
  if (failedLine != 0) {
    abandonFileReplacement(replacement);
    return TemTextWrite::WriteFailed;
  }
  if (!commitFileReplacement(replacement)) return TemTextWrite::WriteFailed;
  return TemTextWrite::Written;
}

std::string temBareName(std::string_view path) {
  // "data\a.tem" gives "a.tem"; a path without a separator comes back whole, and one ending in a
  // separator gives an empty name.
  const std::size_t cut = path.find_last_of("/\\");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

bool temPathOrChosen(std::string_view given, std::string_view filter, std::string_view title, bool forOpening,
                     std::string& path) {
  path = std::string(trimmedText(given));
  if (!path.empty()) return true;
  FileNameField chosen;
  if (!chooseFileInDialog(filter, title, forOpening, chosen) || chosen.isBlank()) return false;
  path = chosen.str();
  return true;
}

bool openTemInput(const std::string& path, std::ifstream& in) {
  if (!readableAsFile(path, temBareName(path))) return false;
  // With an error code the check does not throw; a path that cannot be examined counts as not
  // found.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    LibMessage("FILE NOT FOUND: " + path);
    return false;
  }
  in.open(path, std::ios::binary);
  if (in) return true;
  LibMessage("CANNOT OPEN FILE: " + temBareName(path));
  return false;
}

}  // namespace orva
