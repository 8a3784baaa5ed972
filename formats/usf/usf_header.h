#pragma once
// Reading the headers of a USF file: the signature line and the main header, whose values are the
// defaults of every sounding of the file, and one sounding header at a time, so that the import
// can hand each data block to the reader of the sounding's data type.
//
// Every message goes through UsfLineError with the line counter. status is set on entry; the
// value parsers leave their outcomes in it (a bad value is reported and reading goes on).
//
// Kept for the rest of the program run (StateCommon): the last answer to either question (the
// default of the next), the electrode midpoint of the last TX_ELECTRODES line, and the height and
// spacing of the last sounding read.

#include "data/sounding_record.h"
#include "formats/usf/usf_read_channel.h"

namespace orva {

// Resets the file's defaults, dummy character, unknown keywords and answers.
void UsfClearHeader(UsfReadChannel& channel);

// Reads from the file's first line to the main header's "END" (the remainder of a line, after its
// first two characters, equal to END): count gets the SOUNDINGS value, and the file's
// soundingCountGiven says whether a SOUNDINGS line gave one (a blank value reads as 0 and gives
// none; without a SOUNDINGS line count is left as it was). A file whose first line
// that is neither blank nor a comment lacks the signature draws "File is not USF format"; the main
// header is read all the same. The status is then what the last value parser left, or, when none
// ran, set for a missing signature and clear otherwise (a header of END alone reads no count). A
// file that ends before the signature line draws "File is not USF format", and one that ends
// inside the main header "Premature end of file while reading main header"; both end with status
// set. A bad SOUNDINGS value ends the reading at once.
void UsfReadHeader(int& count, UsfReadChannel& channel, int& lineCounter, bool& status);

// Reads one sounding header into the sounding, from the file's defaults on, up to a line that ends
// it (endsUsfHeader), and stores the header's per-sweep values; status is then clear. The
// questions "Load Central Loop data as Fixed Loop?" and "Swap X and Y values for Fixed Loop?" are
// asked at most once per file (LibAskDefault). soundingNumber gets a SOUNDING_NUMBER value.
//
// It stops early with status set after its message: at the end of the file ("end of file while
// trying to read line"), an ARRAY line after another line ("ARRAY keyword not permitted except for
// first line in sounding header"), a sweep number beyond the sweeps, and arrays that cannot be had
// ("Cannot allocate data arrays": a count larger than the rest of the file could describe too).
void UsfReadSounding(SoundingData& sounding, UsfReadChannel& channel, int& soundingNumber, int& lineCounter,
                     bool& status);

}  // namespace orva
