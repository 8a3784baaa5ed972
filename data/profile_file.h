#pragma once
// The profile database file (".OVP"): the whole database on disk. Magic word "OVProfil", the
// database head ("DATAHEAD"), the station-map frame ("MAPAXIS "), the open-sounding number
// ("SOUNDING") and one complete single-sounding image per sounding, the open-profile number
// ("PRFLINES") and one profile block per profile, the plot labels ("CMODL   " and eight arrays),
// and "ENDFILE ".
//
// ProfileFileIO is the one command routine for it: it chooses the file for an operation word,
// writes or reads the whole file and names the database after the file.

#include "data/document_view.h"
#include "data/profile_record.h"
#include "data/sounding_database.h"
#include "data/sounding_file_types.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace orva {

// Operation words ("Reload    ", "Load      ", "Open      ", "Save      ", "SaveAs    ", compared
// ignoring case; any other word acts like "SaveAs    "):
// - Save writes the file named after the database (its name made safe for a file name, with
//   ".OVP") in the database's `FileFolder`, the folder it was last read from or written to,
//   whatever folder the file dialogs left current since (the current folder while no database
//   file named it); a database whose name holds "*" (a new one) or gives no usable file name is
//   saved as with SaveAs.
// - SaveAs and Open choose the file with the view's file dialog, in the folder chosen there.
// - Load reads the caller's fileName; Reload the file named after the database, where Save writes.
// The database is named after the file (its name up to the first ".") and its `FileFolder` set to
// the file's, once a file has been written or its magic word read. Messages name the caller's name
// for Load and the bare file name otherwise. A save writes a work file and replaces the old file
// only when the new one is complete.
//
// cancel is set on entry and comes back clear only when the file was written, or read to its end
// without a failure; every message is shown here. `Saved` is set only then.
void ProfileFileIO(DocumentView& view, SoundingDatabase& database, PlotFrame& mapFrame, InversionControls& controls,
                   std::string_view operation, std::string_view fileName, bool& cancel);

// Writes one profile block at the file's position; a failed write shows "WRITE ERROR AT BYTE " +
// position (I8) + ": " + shortfall (I8). Answers whether the block was written whole.
bool WriteProfileLines(std::int32_t file, const ProfileRecord& profile);

// Reads one profile block up to and including "ENDPLINE" into the profile (its per-position arrays
// sized for its `SoundingCount`), then orders it by distance. Shows its own errors.
void ReadProfileLines(std::int32_t file, ProfileRecord& profile);

}  // namespace orva
