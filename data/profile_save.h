#pragma once
// Saving a profile's working copies back into the database and the database file.

#include "data/document_view.h"
#include "data/sounding_database.h"
#include "data/sounding_file_types.h"

#include <string_view>

namespace orva {

// Saves profile k after asking, when it is not `Saved` (k outside the list: nothing). Yes saves
// with "SAVE      "; No saves nothing, and the name lists take back the names the records keep
// (takeBackRecordNames); Cancel sets cancel.
void SaveProfile(DocumentView& view, SoundingDatabase& database, int k, PlotFrame& mapFrame, InversionControls& controls, bool& cancel);

// Copies every working copy of profile k and its frames back over its database sounding and writes
// the database file with mode ("SAVE      " or "SAVEAS    "; Save As lets the user choose the file).
// With "SAVE      " a `Saved` profile needs nothing. The profile is `Saved` once the file is
// written; cancel then false (it carries ProfileFileIO's flag).
void SaveProfileToDatabase(DocumentView& view, SoundingDatabase& database, int k, PlotFrame& mapFrame, InversionControls& controls,
                           std::string_view mode, bool& cancel);

}  // namespace orva
