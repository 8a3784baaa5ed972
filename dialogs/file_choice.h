#pragma once
// The file dialog of the program's file commands.

#include "data/sounding_file_types.h"

#include <string_view>

namespace orva {

// Shows the open dialog (forOpening) or the save dialog, which confirms overwriting, for the filter
// ("Description|*.EXT|") under the title; the chosen folder is left current and the chosen name put
// into fileName. False when the dialog was cancelled.
bool chooseFileInDialog(std::string_view filter, std::string_view title, bool forOpening, FileNameField& fileName);

}  // namespace orva
