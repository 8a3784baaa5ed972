#pragma once
// The USF import (menu command 40110, and the command line's ".USF" argument): every sounding of a
// USF file appended to the database, each with a one-layer starting model and its plot frames.
//
// A blank name asks for the file ("Universal Sounding Format File"); the chosen name is returned.
// A file that holds "MAGNETOTELLURIC" or "CSAMT" anywhere asks once which MT curve to keep
// ("Choose MT Rotation", preset to the last import's choice, at first the invariant). Keywords the
// sounding headers did not know are listed at the end ("The following keywords were not
// recognized:").
//
// status is set by a cancelled file or rotation dialog and by every failure, each reported once:
// an empty or missing file ("FILE HAS NO LENGTH:" + name), one that cannot be read ("CANNOT OPEN
// FILE: " + name), a failed main header, a SOUNDINGS count larger than the file could hold (nothing
// is imported), and a sounding whose header or data block fails: the soundings before it stay, it
// and those after it are not imported. The caller redraws only when status is clear.

#include "base/diagnostics.h"
#include "data/sounding_database.h"
#include "data/sounding_file_types.h"

namespace orva {

void ImportUSF(SoundingDatabase& database, FileNameField& fileName, bool& status, DiagnosticsSink& diagnostics);

}  // namespace orva
