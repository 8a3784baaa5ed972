#pragma once
// System response files: the sampled response of a TEM sounding's recording system (TSYSTEM and
// SYSTEM, NumSystem samples) or, for joint marine E/H soundings, of its magnetic-field receiver
// (TSYSTEMH and SYSTEMH, NumSystemH), read from a flat column file and written as one (".SYS").
//
// Written layout (lines end with CR LF; the heading's spelling is the one every reader expects):
//   7X, "NUMBER         TIME  RESSPONSE"
//   per sample: 8X, I5 number, F13.6 time, 1X, F13.6 response
// Such a file reads back with time column 2 and response column 3.

#include "data/sounding_file_types.h"
#include "data/sounding_record.h"
#include "formats/flat/flat_import.h"

#include <string_view>

namespace orva {

inline constexpr std::string_view kFlatSystemTitle = "Flat ASCII System Response File";
inline constexpr std::string_view kFlatMagneticSystemTitle = "Flat ASCII Magnetic Field System Response File";
inline constexpr int kMagneticSystemKind = 2;  // the magnetic-field response; any other kind the response

// The columns of a system response: the time (0 or less: no time column, the times are DT, 2 DT,
// ...), the response (needed), the sample interval and the row range.
struct SystemColumns {
  int& time;
  int& response;
  float& interval;
  int& firstRow;
  int& lastRow;
};

// Dialog 235, semi-modeless, offering the columns and interval given, or the template's time
// column 1, response column 2 and interval 0.020 where none was chosen yet (a response column
// below 1; an interval not above 0). The sample interval and its label are shown only while the time
// column is 0 or less, following every change. OK refuses a response column below 1, a time
// column equal to it, and (without a time column) a sample interval not above 0. OK writes the
// columns, the interval (without a time column), the rows and the time-from-end flag back.
void GTCOLSSYS(SystemColumns columns, const FlatFile& file, Logical& timeFromEnd, bool& cancel);

// Reads the response of the kind from a file the user chooses into the data part, with the
// columns of StateCommon (SystemTimeColumn, SystemResponseColumn, SystemDT, FirstRow, LastRow)
// confirmed in dialog 235, while dialog 243 shows the progress over the file's lines. Lines
// dropped after the first sample are put to the user in one OK/Cancel question (Cancel reads
// nothing). The samples read replace the kind's arrays and count, and are scaled to unit area:
// r(i) n / (S T(n)), S the sum of the responses, T(n) the last time. A sum or a last time of 0
// (or a factor that is no finite number) keeps the response as read, and the user is told. A file
// without a complete sample is "No system response found": the kind's arrays are released and its
// count is 0. fileName gets the bare name of the file read. Nothing else of the sounding changes;
// cancel is set on every way out but success.
void FlatSystem(SoundingData& data, FileNameField& fileName, int kind, bool& cancel);

// Writes the response of the kind into a file the user chooses (a save dialog that confirms
// replacing). A kind without samples is "System Response not available" (or "Magnetic Field System
// Response not available"), after the file dialog, and nothing is written.
void ExportSystemFile(const SoundingData& data, int kind);

}  // namespace orva
