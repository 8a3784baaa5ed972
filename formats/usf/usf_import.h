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
// Every sounding the file holds is read, whatever its main header's SOUNDINGS line says: the count
// is checked against the soundings read. One below their number, 0 or negative, a SOUNDINGS line
// missing or blank, and lines after all the soundings it counts that are no sounding (their
// reader's message says where; the soundings are kept), are told in one message, whose words
// countDisagreement gets when given ("LINE1.USF says SOUNDINGS: 2 in its main header, but holds 3 soundings:
// all 3 were imported"); it is empty when the count is right. A file that ends before the
// soundings it counts is told so too ("... but ends after 3 soundings: the file may have been cut
// short"), and fails as a file cut short.
//
// status is set by a cancelled file or rotation dialog and by every failure, each reported once:
// an empty or missing file ("FILE HAS NO LENGTH:" + name), one that cannot be read ("CANNOT OPEN
// FILE: " + name), a failed main header, a SOUNDINGS count larger than the file could hold (nothing
// is imported), a file that ends before the soundings it counts, and a sounding whose header or
// data block fails within the count (or in a file that counts none): the soundings before it stay,
// it and those after it are not imported. The caller redraws only when status is clear.

#include "base/diagnostics.h"
#include "data/sounding_database.h"
#include "data/sounding_file_types.h"

#include <string>

namespace orva {

void ImportUSF(SoundingDatabase& database, FileNameField& fileName, bool& status, DiagnosticsSink& diagnostics,
               std::string* countDisagreement = nullptr);

}  // namespace orva
