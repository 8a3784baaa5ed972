#pragma once
// The EDI import (menu command 40040, and the command line's ".EDI" argument): one MT sounding from
// a SEG standard EDI file into the working sounding.
//
// The reader takes the frequency block and the xy and yx blocks it knows of one data set (the
// n-th occurrence of each keyword): apparent resistivity and phase with their errors, or the
// impedance with its variance, from which a mode's curves are derived when its resistivity or
// phase block is missing. Everything else in the file is passed over. Each failure is told once
// ("READ ERROR AT LINE ", "INSUFFICIENT DATA POINTS TO FILL ARRAY", ...) with the block and the
// file it was met in, and nothing is stored. A value written as NaN or Inf is read as missing (as
// the file's empty value is) and told in a note before the curves are shown.

#include "data/sounding_file_types.h"
#include "data/sounding_record.h"
#include "formats/mt/mt_import_steps.h"

#include <istream>
#include <string>
#include <string_view>

namespace orva {

// What the EDI import keeps from one import to the next until the program ends.
struct EdiImportMemory {
  int setNumber = 1;   // the data set asked for last
  MtPreview preview;   // with the rotation chosen last
};
EdiImportMemory& ediImportMemory();

// The curves of data set setNumber of an EDI file, folded and with their invariant. message: the
// one failure to tell, naming the block and the file (fileName; "THE FILE" when empty), empty when
// the curves were read (a file without the frequency block of the set, or with spectra only, is
// told so). note: the values written as NaN or Inf, read as missing, by block and frequency.
MtReading readEdiCurves(std::istream& file, int setNumber, std::string_view fileName = {});

// Imports into the working pair. A blank file name asks for the file and then for the data set
// ("sequence number of data to read:"); a name from the caller reads set 1 without asking. cancel
// is clear only when a curve pair was stored.
void ReadEDI(SoundingRecord& sounding, SmoothTwin& twin, FileNameField& fileName, bool& cancel);

}  // namespace orva
