#pragma once
// What the data-block readers share: the column line and its words, the data lines and the words
// stored from them, and the block's end.
//
// A column line names the column of each word of the data lines. A value word stands in a group
// (resistivity, IP, in-phase, ...) with the error-bar and mask words that follow it: an ERROR_BAR
// directly after a group's value or its MASK is that group's, a MASK directly after its value or
// its ERROR_BAR likewise, the groups tried in the reader's pairing order. An absent column counts
// as position 0, so a leading ERROR_BAR or MASK belongs to the first group of the order. A word
// given twice takes the position of its last occurrence; only the first maxWords words count.
//
// Data words are read whole, whatever their length, after the decimal point is made sure of
// ("100" is 100, as in the header values: readUsfReal); a blank word is 0, and a blank mask word
// masks its point. A word that is no number is reported ("Error reading data value: " + the word)
// and stops the sounding.

#include "data/sounding_record.h"
#include "formats/usf/usf_read_channel.h"
#include "formats/usf/usf_values.h"

#include <array>
#include <span>
#include <string_view>

namespace orva {

inline constexpr int kUsfMostColumns = 11;  // column words that count (TEM: 10)

// What a column word stands for.
enum class UsfColumnRole {
  kNone,      // not a column: the word at that position is read past
  kIndex,     // read past on every line
  kAbscissa,  // TIME(j, target)
  kValue,     // the value of group target
  kErrorBar,  // the error bar of group target
  kMask,      // the mask of group target
};

// One column word the reader knows: its role and target (the TIME column, or the group).
struct UsfColumnWord {
  std::string_view word;
  UsfColumnRole role;
  int target;
};

inline constexpr int kUsfMostGroups = 6;  // MT has six value columns

// The positions (1-based; 0 absent) of every column found on a column line.
struct UsfColumnLayout {
  std::array<UsfColumnRole, kUsfMostColumns + 1> role{};  // by position
  std::array<int, kUsfMostColumns + 1> target{};
  std::array<int, 4> abscissa{};  // by TIME column 1..3
  std::array<int, kUsfMostGroups + 1> value{};  // by group 1..6
  std::array<int, kUsfMostGroups + 1> errorBar{};
  std::array<int, kUsfMostGroups + 1> mask{};
  int lastColumn = 0;  // the highest position of a recognised word: words read on a data line

  bool hasAbscissa(int column) const { return abscissa[static_cast<std::size_t>(column)] > 0; }
  bool hasValue(int group) const { return value[static_cast<std::size_t>(group)] > 0; }
};

// Classifies the words of a column line (normalised: control characters and commas blanked) by
// the reader's words; ERROR_BAR and MASK pair with the groups in pairingOrder. Reports each word it
// cannot place ("Unrecognized data header keyword: ", "Error bar does not follow data value or
// mask", "Mask does not follow data value or error bar") at the line; the column is then ignored.
UsfColumnLayout classifyUsfColumns(const UsfLine& line, std::span<const UsfColumnWord> words,
                                   std::span<const int> pairingOrder, int maxWords, int lineCounter);

// The words of a data line by their position 1..layout.lastColumn, whole (views into the line,
// which must outlive them; empty where the line ran out).
using UsfDataWords = std::array<std::string_view, kUsfMostColumns + 1>;
void takeUsfDataWords(const UsfLine& line, int lastColumn, UsfDataWords& words);

// A data word as a real; false after its message.
bool readUsfDataReal(std::string_view word, float& value, int lineCounter);
// A mask word: masked (true) when it reads 0; false after its message.
bool readUsfDataMask(std::string_view word, bool& masked, int lineCounter);

// Blanks control characters, commas and backspaces, as every data-block line is read.
void normaliseUsfBlockLine(UsfLine& line);

enum class UsfBlockLine {
  kLine,  // a line to be read (neither blank nor a comment)
  kEnd,   // the line that ends the block
  kStop,  // the end of the file (reported with endOfFileMessage), a failed read or a split value
};

// The next line of a block, blank lines and comments passed over, normalised; a line whose words
// a stray byte splits is refused (UsfReadChannel::refusesSplitValue): every word of a block's line
// is a value.
UsfBlockLine nextUsfBlockLine(UsfReadChannel& channel, UsfLine& line, int& lineCounter,
                              std::string_view endOfFileMessage);

// The block's column line: the next line that is neither blank nor a comment. False after the
// end-of-file message.
bool readUsfColumnLine(UsfReadChannel& channel, UsfLine& line, int& lineCounter, std::string_view endOfFileMessage);

// Calculation codes 2, 4, 6, 8, 10, 2, 4, ... into every entry of KCALC.
void fillUsfCalculationCodes(RecordArray<std::int32_t>& codes);

// The point-array sizes of a data block: TIME (points x abscissae), VOLTS, UVOLTS and LMASK
// (points x columns), LOGDAT (components), KCALC (the larger of components and sweeps, codes
// filled); everything 0 or false. False after "Cannot allocate data arrays", also for a point
// count above the bytes left in the file (as for the header's counts: no file could give them).
bool allocateUsfBlockArrays(SoundingData& s, const UsfReadChannel& channel, int abscissae, int columns,
                            int lineCounter);

// The sounding kind by the readings a block holds: both value groups 1 and 2 give 1, group 1
// alone 2, group 2 alone 3; neither leaves the kind as it was.
void setUsfReadingKind(SoundingData& s, const UsfColumnLayout& layout);

// The arrays of a block of two curves by one abscissa (MT, circular-loop Hz): two components, one
// graph each, the first on a log scale. False after "Cannot allocate data arrays".
bool startUsfTwoCurveBlock(SoundingData& s, const UsfReadChannel& channel, int lineCounter);

inline constexpr std::string_view kUsfTooManyValues = "Too many data values";
inline constexpr std::string_view kUsfNoPoints = "Cannot read data unles there is a positive number of values";

// Reads the data lines of a block whose columns are one-to-one with the sounding's arrays: value
// group g into VOLTS(j, columnOfGroup[g]) (0: read past), its error bar into UVOLTS and its mask
// into LMASK of that column, abscissae into TIME. afterPoint(j) runs after each point. True at the
// block's end line; false after its message (end of file, too many lines, a bad word).
template <class AfterPoint>
bool readUsfDataLines(SoundingData& s, UsfReadChannel& channel, const UsfColumnLayout& layout,
                      std::span<const int> columnOfGroup, int& lineCounter, std::string_view endOfFileMessage,
                      AfterPoint&& afterPoint);

bool storeUsfDataWords(SoundingData& s, const UsfColumnLayout& layout, std::span<const int> columnOfGroup,
                       const UsfDataWords& words, int j, int lineCounter);

template <class AfterPoint>
bool readUsfDataLines(SoundingData& s, UsfReadChannel& channel, const UsfColumnLayout& layout,
                      std::span<const int> columnOfGroup, int& lineCounter, std::string_view endOfFileMessage,
                      AfterPoint&& afterPoint) {
  UsfLine line;
  UsfDataWords words;
  for (int j = 1;; ++j) {
    switch (nextUsfBlockLine(channel, line, lineCounter, endOfFileMessage)) {
      case UsfBlockLine::kEnd:
        return true;
      case UsfBlockLine::kStop:
        return false;
      case UsfBlockLine::kLine:
        break;
    }
    if (j > s.NumPoints) {
      UsfLineError(lineCounter, kUsfTooManyValues);
      return false;
    }
    takeUsfDataWords(line, layout.lastColumn, words);
    if (!storeUsfDataWords(s, layout, columnOfGroup, words, j, lineCounter)) return false;
    afterPoint(j);
  }
}

}  // namespace orva
