#pragma once
// A USF file open for reading: its lines, and what reading one file keeps from header to header
// (the main header's defaults, the dummy character, the unknown keywords, the answers to the two
// questions). One is made for each file read, so every file starts afresh; the import owns it.

#include "base/fixed_text.h"
#include "base/no_value.h"
#include "data/record_array.h"
#include "data/sounding_record.h"
#include "formats/usf/usf_values.h"
#include "util/text_line_reader.h"
#include "util/text_words.h"

#include <cstdint>
#include <istream>
#include <span>
#include <vector>

namespace orva {

// The values of the main header, the defaults of every sounding of the file. A real is given when
// it is below 1e10 (kMissingValue marks one not given), an integer when it is 1 or more.
struct UsfHeaderDefaults {
  Text20 type;             // the DataTypeName of ARRAY (a word not in the table as written)
  Text20 instrument;       // INSTRUMENT
  Text20 mode;             // MODE
  Text20 lengthUnitWord;   // LENGTH_UNITS as written
  Text10 dataUnit;         // the data unit text of VOLTAGE_UNITS
  bool closedSource = false;  // ARRAY named a segmented loop
  float azimuth = kMissingValue;    // degrees
  float rxX = kMissingValue;        // COIL_LOCATION; CENTRAL LOOP TEM sets both 0
  float rxY = kMissingValue;
  float coilArea = kMissingValue;   // COIL_SIZE
  float current = kMissingValue;    // A
  float timeOfDay = kMissingValue;  // DAYTIME
  float frequency = kMissingValue;  // Hz
  float offset = kMissingValue;     // the receiver x, over COIL_LOCATION's
  float height = kMissingValue;
  float easting = kMissingValue;    // LOCATION
  float northing = kMissingValue;
  float elevation = kMissingValue;
  float loopSizeX = kMissingValue;
  float loopSizeY = kMissingValue;
  float rampTime = kMissingValue;   // s
  float spacing = kMissingValue;
  float statics = kMissingValue;    // STATIC
  float timeDelay = kMissingValue;  // s
  int date = 0;
  int loopTurns = 0;
  int points = 0;
  int corners = 0;                      // NO_TX_CORNERS
  RecordArray<float> cornerEastings;    // (corners) TX_CORNER
  RecordArray<float> cornerNorthings;
};

constexpr bool isGivenUsfReal(float value) { return value < kDummyThreshold; }
constexpr bool isGivenUsfInteger(int value) { return value >= 1; }

// The answer to a question of the header reader: 0 not asked yet, 1 yes, -1 no.
inline constexpr int kUsfNotAsked = 0;
inline constexpr int kUsfAnsweredYes = 1;
inline constexpr int kUsfAnsweredNo = -1;

inline constexpr int kUsfUnknownKeywordCapacity = 20;

// What reading one file keeps from its first line to its last; reset by UsfClearHeader.
struct UsfFileState {
  UsfHeaderDefaults defaults;
  char dummy = kBlank;  // the DUMMY character (UsfReadReal); blank while no DUMMY line gave one
  std::vector<Text20> unknownKeywords;  // the first 20 distinct unknown keywords of sounding headers
  int centralAsFixedAnswer = kUsfNotAsked;  // "Load Central Loop data as Fixed Loop?"
  int swapAnswer = kUsfNotAsked;            // "Swap X and Y values for Fixed Loop?"
  // Nobody chose the MT curve (an unattended run): a block without the one taken keeps a curve of
  // its own rather than failing the import.
  bool mtCurveHeldTaken = false;
  // A SOUNDINGS line of the main header gave a count (one with a blank value gives none).
  bool soundingCountGiven = false;
  // The signature line was read: a stray byte that splits a word (a NUL in any line, another in a
  // value) refuses its line from here on (a file that is no USF file is told so first).
  bool pastSignature = false;
};

enum class UsfLineRead {
  kLine,    // a line in the record
  kEnd,     // the end of the file: the caller says where it came
  kFailed,  // the file could not be read (reported)
};

class UsfReadChannel {
 public:
  // Reads from the stream's present position; the stream must stay alive while the channel reads.
  explicit UsfReadChannel(std::istream& stream) : lines_(stream) {}

  // Counts the next line and reads it into record (blank-padded). A line longer than the record
  // is cut to it and reported ("Line longer than N characters: the rest of it is ignored"); a
  // failed read is reported ("File read error: the rest of the file cannot be read"), and so is a
  // line after the signature line whose NUL byte splits a word (a number would read as two); the
  // caller then gives up.
  UsfLineRead readLine(std::span<char> record, int& lineCounter);

  // Passes over blank and comment lines (isSkippedUsfLine): kLine when a line follows them, which
  // the next readLine gives again without counting it twice; kEnd at the end of the file; kFailed
  // when the file failed (reported). The import asks it before each sounding: what follows the
  // soundings read is another sounding, or nothing.
  UsfLineRead passSkippedLines(int& lineCounter);

  // A value of the last line read, at or after column from (1-based), split by a stray byte
  // (util/text_words.h: a control character, DEL, or outside UTF-8 an unprintable Latin-1 byte,
  // between two characters of a word; "125.76", SOH, "94" would read as 125.76 and a mask of 94):
  // reported ("Control character 0x01 in column 18 splits a word of the line: the file is not read
  // from this line on") and true, and the caller gives up. The readers ask it of values only: a
  // name keeps its Latin-1 letters.
  bool refusesSplitValue(int lineCounter, int from = 1) const;

  // The bytes after the lines read: no count of entries that each need a line of the file may
  // exceed it.
  std::int64_t bytesLeft() const { return lines_.bytesLeft(); }

  UsfFileState file;

 private:
  UsfLineRead wordsChecked(std::span<const char> record, int lineCounter);

  TextLineReader lines_;
  StrayByte stray_;  // the first stray byte of the last line read that splits a word
  UsfLine held_;     // the line passSkippedLines stopped at, while holding_
  bool holding_ = false;
};

// The main header's lines are read without their first two characters: into a record this wide.
inline constexpr int kUsfMainHeaderLead = 2;
inline constexpr int kUsfMainHeaderRecordWidth = kUsfLineWidth + kUsfMainHeaderLead;

// Unprintable characters become blanks (codes below 32, 127, 169 to 223 and 253 to 255); a line
// that is UTF-8 beyond ASCII keeps its letters ("/SOUNDING_NAME: 'Süd 1'"), only its control
// characters become blanks (BlankControlCharsOfName).
void usfBlankUnprintable(UsfLine& line);

// A blank line and one whose first character is "!" are passed over.
bool isSkippedUsfLine(const UsfLine& line);

// A line ends a sounding header (and a data block) when its text, leading blanks passed over,
// begins with "/END" or "//END"; END elsewhere in a line (a name such as LEGEND) ends nothing.
bool endsUsfHeader(const UsfLine& line);

// Whether the line holds the text anywhere (case-sensitive).
bool usfLineHas(const UsfLine& line, std::string_view text);

}  // namespace orva
