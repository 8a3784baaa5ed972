// The start every XYZ data reader shares (see xyz_reader_frame.h): apart from the frame, so that
// the frame and the readers' text steps stand without the program's dialogs.

#include "formats/xyz/xyz_reader_frame.h"

#include "dialogs/file_choice.h"
#include "formats/xyz/xyz_columns_dialog.h"
#include "util/file_kind_check.h"
#include "util/library_messages.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace orva {

bool openXyzSurveyFile(SoundingDatabase& database, int columnKind, XyzSurveyFile& file, bool& cancel) {
  cancel = true;
  FileNameField fileName;
  if (!chooseFileInDialog(kXyzDataFileFilter, kXyzDataFileTitle, true, fileName) || fileName.isBlank()) return false;
  file.name = std::string(fileName.trimmed());
  if (!readableAsFile(file.name)) return false;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file.name, error)) {
    LibMessage("FILE NOT FOUND: " + file.name);
    return false;
  }
  GTCOLSXYZ(fileName, columnKind, file.lineFeeds, cancel);
  if (cancel) return false;
  cancel = true;
  file.stream.open(file.name, std::ios::binary);
  if (!file.stream.is_open()) {
    LibMessage("CANNOT OPEN FILE: " + file.name);
    return false;
  }
  if (database.NumSoundings == 0) {
    const std::string stem = std::filesystem::path(file.name).filename().string();
    database.DatabaseName.assign(stem.substr(0, std::min(stem.find('.'), std::size_t{24})));
  }
  return true;
}

}  // namespace orva
