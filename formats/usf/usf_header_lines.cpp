/*
 * Turns the value after a header line's first colon into what a sounding stores, and tests whether
 * that value is present and whole. Both tests choose their rule by usfKeywordTakesText, so a
 * keyword whose value becomes text has to be listed there too. When a parser sets status, the
 * caller's unit or count keeps what it held.
 */
#include "formats/usf/usf_header_lines.h"

#include "data/data_type.h"

#include <string>

namespace orva {

UsfTypeWord usfArrayWord(const UsfLine& line) {
  const std::string_view view = line.view();
  const std::size_t colon = view.find(':');
  if (colon == std::string_view::npos) return {};
  const std::size_t first = view.find_first_not_of(kBlank, colon + 1);
  // A value of blanks alone finds no first character, and substr would throw on npos, so it
  // becomes a blank word.
  return UsfTypeWord(first == std::string_view::npos ? std::string_view() : view.substr(first));
}

void readUsfVoltageUnits(UsfLine& line, Text10& dataUnit, bool& status, int lineCounter) {
  UsfUnitWord word;
  UsfReadText(line, word, status);
  if (status) return;
  if (!usfDataUnitOfWord(word, dataUnit)) {
    UsfLineError(lineCounter, "Voltage units not recognized: " + word.str());
  }
}

bool readUsfCornerCount(UsfLine& line, UsfReadChannel& channel, int& count, RecordArray<float>& eastings,
                        RecordArray<float>& northings, bool& status, int lineCounter) {
  int read = 0;
  UsfReadInt(line, read, status, lineCounter);
  // False is kept for arrays that cannot be had; a bad number returns true, so the caller must
  // look at status too.
  if (status) return true;
  // The count is held against the file before any memory is asked for. Northings may fail after
  // eastings succeeded, so both are released.
  if (read > channel.bytesLeft() || !eastings.allocate(read) || !northings.allocate(read)) {
    count = 0;
    eastings.release();
    northings.release();
    UsfLineError(lineCounter, kUsfAllocationMessage);
    return false;
  }
  count = read;
  return true;
}

bool usfKeywordTakesText(UsfKeyword keyword) {
  return keyword == UsfKeyword::ARRAY || keyword == UsfKeyword::DUMMY || keyword == UsfKeyword::INSTRUMENT ||
         keyword == UsfKeyword::LENGTH_UNITS || keyword == UsfKeyword::VOLTAGE_UNITS || keyword == UsfKeyword::MODE ||
         keyword == UsfKeyword::SOUNDING_NAME;
}

bool usfSplitValueRefused(const UsfLine& line, UsfKeyword keyword, const UsfReadChannel& channel, int lineCounter,
                          int offset) {
  const std::size_t colon = line.view().find(':');
  if (usfKeywordTakesText(keyword) || colon == std::string_view::npos) return false;
  // The colon's index counts from 0, so + 2 gives the column after it counted from 1: "//SWEEPS:
  // 4" with offset 2 has index 6 and gives 10.
  return channel.refusesSplitValue(lineCounter, offset + static_cast<int>(colon) + 2);
}

bool usfValueMissing(const UsfLine& line, UsfKeyword keyword, int lineCounter) {
  if (keyword == UsfKeyword::ARRAY) return false;
  const bool text = usfKeywordTakesText(keyword);
  // With one character after "MODE:" the colon is at 4 and the size 6, so 4 + 2 < 6 fails and the
  // text counts as missing.
  const std::size_t colon = line.view().find(':');
  // UsfReadText needs a column after the one that follows the colon.
  if (colon != std::string_view::npos && (!text || colon + 2 < line.view().size())) return false;
  UsfLineError(lineCounter, "No value after keyword: " + std::string(usfKeyword(keyword)));
  return true;
}

int usfAbscissaColumns(std::string_view dataType) {
  if (sameDataType(dataType, kSchlumbergerArray)) return 2;
  if (sameDataType(dataType, kEmConductivityData) || isUsfCoilType(dataType)) return 3;
  return 1;
}

bool isUsfCoilType(std::string_view dataType) {
  return sameDataType(dataType, kHorizontalCoplanar) || sameDataType(dataType, kVerticalCoplanar) ||
         sameDataType(dataType, kVerticalCoaxial);
}

}  // namespace orva
