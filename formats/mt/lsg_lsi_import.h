#pragma once
// ReadEMIMT, the import of EMI files (".LSG", ".LSI"; menu command 40063): one MT sounding from a
// table of up to three curves under the headings "ZXY MODE", "ZYX MODE" and "ZINV. MODE", one line
// per frequency (frequency, apparent resistivity, its error as a fraction, phase and its error in
// degrees, and a flag: 1 or 3 marks a point not to be fitted), followed by sections the import does
// not use (coherencies, induction arrows, tipper). "ROTATION:" and "STATIC:" lines before the tables
// give the sounding's rotation text and static shift. Keywords may be written in any case; a curve
// printed in several parts under repeated headings is one curve.

#include "data/sounding_file_types.h"
#include "data/sounding_record.h"
#include "formats/mt/mt_import_steps.h"

#include <istream>

namespace orva {

// The preview and rotation the LSG/LSI import keeps until the program ends.
MtPreview& lsgLsiImportPreview();

// The curves of the file, each curve's phases turned into the first quadrant, and the invariant
// formed from xy and yx where the file has no invariant curve. Every curve the file has must have
// the same frequencies.
MtReading readLsgLsiCurves(std::istream& file);

// Imports into the working pair; a blank file name asks for the file. cancel is clear only when a
// curve pair was stored.
void ReadEMIMT(SoundingRecord& sounding, SmoothTwin& twin, FileNameField& fileName, bool& cancel);

}  // namespace orva
