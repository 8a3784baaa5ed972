// The database name a file gives (see database_file.h).

#include "data/database_file.h"
#include "platform/utf8_text.h"
#include "util/text_file_names.h"

namespace orva {

Name24 databaseNameOfFile(std::string_view fileName) {
  FileNameField bare(fileName);
  StripDirectory(bare);
  std::string_view name = bare.trimmed();
  if (const auto dot = name.find('.'); dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return Name24(platform::cutToWholeCharacters(name, Name24::width));
}

}  // namespace orva
