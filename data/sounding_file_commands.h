#pragma once
// The single-sounding file commands: Reload and Open read a ".OVR" file into a sounding pair,
// Save and SaveAs write the pair to one. Open and SaveAs (and any other command word) ask for the
// file with the file dialog, which leaves the chosen file's folder current; Save and Reload use
// the sounding's own name and ".OVR" in the current folder. After a completed command the pair is
// named after the file: the bare file name up to its first ".".
//
// Safety on Linux: a sounding name becomes a file name only through safeFileStem (no "/", no
// "..", no wildcard, not blank; a name with nothing left takes the dialog's way). A save writes a
// work file beside the target and renames it over the old file only when it is complete, so a
// failed write never destroys the previous file. A read goes into a fresh pair that replaces the
// caller's only when the whole image was read, so bad input leaves the pair in memory unharmed.

#include "data/document_view.h"
#include "data/sounding_file_types.h"
#include "data/sounding_record.h"
#include "base/logical.h"

#include <string_view>

namespace orva {

// Runs the command (compared ignoring case over its 10 characters: "Reload", "Open", "Save",
// "SaveAs", the file dialog asked through the view; any other word takes the way of SaveAs without naming the pair before the write).
// Messages, each shown with LibMessage and quoting the 256-character file-name field:
// "CANNOT FIND FILE: " + field; "CANNOT OPEN FILE: " + the name trimmed + CR LF + "FILE IS
// READ-ONLY!"; "CANNOT OPEN FILE: " + field (a file that cannot be made or replaced); a name that
// names no file refused as openCommandFileForReading says. The reader and the writer show their own. cancel comes back
// false only when the command completed (not after a cancelled dialog, a message, or a failed
// read or write).
void SoundingFileDialog(DocumentView& view, SoundingRecord& sounding, SmoothTwin& twin, FramesOut dataFrames, FramesOut modelFrames,
                        InversionControls& controls, std::string_view command, Logical& modelOnData, bool& cancel);

// The file-name field the commands keep from call to call: the bare name of the last file used.
const FileNameField& soundingFileNameField();

}  // namespace orva
