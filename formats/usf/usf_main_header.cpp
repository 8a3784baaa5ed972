// The signature line and the main header (UsfReadHeader, UsfClearHeader).

#include "formats/usf/usf_header.h"
#include "formats/usf/usf_header_lines.h"

#include <array>
#include <optional>
#include <span>

namespace orva {
namespace {

constexpr std::string_view kUsfNotUsfMessage = "File is not USF format";

// The main header's keywords in the order they are tested: the first found anywhere in the line
// (as a substring) takes it, so a value holding an earlier keyword is read as that keyword.
constexpr std::array kUsfMainHeaderKeywords = {
    UsfKeyword::SOUNDINGS,   UsfKeyword::ARRAY,         UsfKeyword::COIL_LOCATION, UsfKeyword::DATE,
    UsfKeyword::DAYTIME,     UsfKeyword::AZIMUTH,       UsfKeyword::DUMMY,         UsfKeyword::LOCATION,
    UsfKeyword::LOOP_SIZE,   UsfKeyword::INSTRUMENT,    UsfKeyword::LENGTH_UNITS,  UsfKeyword::VOLTAGE_UNITS,
    UsfKeyword::COIL_SIZE,   UsfKeyword::CURRENT,       UsfKeyword::FREQUENCY,     UsfKeyword::OFFSET,
    UsfKeyword::RAMP_TIME,   UsfKeyword::TIME_DELAY,    UsfKeyword::TX_ELECTRODES, UsfKeyword::STATIC,
    UsfKeyword::MODE,        UsfKeyword::LOOP_TURNS,    UsfKeyword::SPACING,       UsfKeyword::HEIGHT,
    UsfKeyword::NO_TX_CORNERS, UsfKeyword::TX_CORNER,   UsfKeyword::POINTS,
};

std::optional<UsfKeyword> usfMainHeaderKeywordOf(const UsfLine& line) {
  for (const UsfKeyword keyword : kUsfMainHeaderKeywords) {
    if (usfLineHas(line, usfKeyword(keyword))) return keyword;
  }
  return std::nullopt;
}

// The main header's end: the remainder of the line is END, nothing before it or after.
bool endsUsfMainHeader(const UsfLine& line) { return line.trimmed() == usfKeyword(UsfKeyword::END); }

enum class UsfSignatureLine { kFound, kMissing, kNone };

// Passes over blank and comment lines to the signature line: a line without the signature draws
// the message. kNone, with the message, when the file ends (or fails) first.
UsfSignatureLine readUsfSignatureLine(UsfReadChannel& channel, int& lineCounter) {
  UsfLine line;
  for (;;) {
    switch (channel.readLine(line, lineCounter)) {
      case UsfLineRead::kLine:
        break;
      case UsfLineRead::kEnd:
        UsfLineError(lineCounter, kUsfNotUsfMessage);
        return UsfSignatureLine::kNone;
      case UsfLineRead::kFailed:
        return UsfSignatureLine::kNone;
    }
    if (isSkippedUsfLine(line)) continue;
    if (usfLineHas(line, kUsfSignature)) return UsfSignatureLine::kFound;
    UsfLineError(lineCounter, kUsfNotUsfMessage);
    return UsfSignatureLine::kMissing;
  }
}

// The ARRAY of the main header: the default type; CENTRAL LOOP TEM also puts the receiver at the
// loop's centre, without a question; a word not in the table is kept as written, silently.
void readUsfDefaultType(const UsfLine& line, UsfHeaderDefaults& defaults) {
  const UsfTypeWord word = usfArrayWord(line);
  const UsfTypeWordEntry* entry = usfTypeWordEntry(word);
  defaults.type = entry != nullptr ? Text20(entry->dataType) : Text20(word.view());
  defaults.closedSource = entry != nullptr && entry->closedSource;
  if (word == UsfTypeWord(kUsfCentralLoopWord)) {
    defaults.rxX = 0.0f;
    defaults.rxY = 0.0f;
  }
}

// Whether a word follows the line's colon (after its value parser blanked commas and quotes): a
// blank value reads as 0, but gives no count.
bool holdsValueAfterColon(const UsfLine& line) {
  const std::string_view view = line.view();
  return textLength(view.substr(view.find(':') + 1)) > 0;
}

// Handles one keyword line; false when the reading must end (status set).
bool readUsfMainHeaderLine(UsfKeyword keyword, UsfLine& line, UsfReadChannel& channel, int& count, int lineCounter,
                        bool& status) {
  UsfHeaderDefaults& d = channel.file.defaults;
  const char dummy = channel.file.dummy;
  const auto real = [&](float& value) { UsfReadReal(line, value, status, lineCounter, dummy); };
  const auto integer = [&](int& value) { UsfReadInt(line, value, status, lineCounter); };
  if (usfValueMissing(line, keyword, lineCounter)) {
    status = true;
    return keyword != UsfKeyword::SOUNDINGS;
  }
  switch (keyword) {
    case UsfKeyword::SOUNDINGS:
      integer(count);
      channel.file.soundingCountGiven = !status && holdsValueAfterColon(line);
      return !status;
    case UsfKeyword::ARRAY: readUsfDefaultType(line, d); break;
    case UsfKeyword::COIL_LOCATION: UsfRead2Reals(line, d.rxX, d.rxY, status, lineCounter); break;
    case UsfKeyword::DATE: integer(d.date); break;
    case UsfKeyword::DAYTIME: real(d.timeOfDay); break;
    case UsfKeyword::AZIMUTH: real(d.azimuth); break;
    case UsfKeyword::DUMMY: {
      FixedText<1> character;
      UsfReadText(line, character, status);
      if (!status) channel.file.dummy = character[0];
      break;
    }
    case UsfKeyword::LOCATION: UsfRead3Reals(line, d.easting, d.northing, d.elevation, status, lineCounter); break;
    case UsfKeyword::LOOP_SIZE: UsfRead2Reals(line, d.loopSizeX, d.loopSizeY, status, lineCounter); break;
    case UsfKeyword::INSTRUMENT: UsfReadText(line, d.instrument, status); break;
    case UsfKeyword::LENGTH_UNITS: UsfReadText(line, d.lengthUnitWord, status); break;
    case UsfKeyword::VOLTAGE_UNITS: readUsfVoltageUnits(line, d.dataUnit, status, lineCounter); break;
    case UsfKeyword::COIL_SIZE: real(d.coilArea); break;
    case UsfKeyword::CURRENT: real(d.current); break;
    case UsfKeyword::FREQUENCY: real(d.frequency); break;
    case UsfKeyword::OFFSET: real(d.offset); break;
    case UsfKeyword::RAMP_TIME: real(d.rampTime); break;
    case UsfKeyword::TIME_DELAY: real(d.timeDelay); break;
    case UsfKeyword::TX_ELECTRODES: {  // read for its messages; the main header keeps no electrodes
      std::array<float, 6> electrodes{};
      UsfRead6Reals(line, electrodes, status, lineCounter);
      break;
    }
    case UsfKeyword::STATIC: real(d.statics); break;
    case UsfKeyword::MODE: UsfReadText(line, d.mode, status); break;
    case UsfKeyword::LOOP_TURNS: integer(d.loopTurns); break;
    case UsfKeyword::SPACING: real(d.spacing); break;
    case UsfKeyword::HEIGHT: real(d.height); break;
    case UsfKeyword::NO_TX_CORNERS:
      if (!readUsfCornerCount(line, channel, d.corners, d.cornerEastings, d.cornerNorthings, status, lineCounter)) {
        status = true;
        return false;
      }
      break;
    case UsfKeyword::TX_CORNER:
      UsfReadLocation(line, d.cornerEastings.values(), d.cornerNorthings.values(), d.corners, status, lineCounter);
      break;
    case UsfKeyword::POINTS: integer(d.points); break;
    default: break;
  }
  return true;
}

}  // namespace

void UsfClearHeader(UsfReadChannel& channel) { channel.file = UsfFileState{}; }

void UsfReadHeader(int& count, UsfReadChannel& channel, int& lineCounter, bool& status) {
  status = true;
  UsfClearHeader(channel);
  const UsfSignatureLine signature = readUsfSignatureLine(channel, lineCounter);
  if (signature == UsfSignatureLine::kNone) return;
  channel.file.pastSignature = true;
  // A missing signature fails the header unless a value parser's outcome replaces it; a header
  // without values is complete.
  status = signature == UsfSignatureLine::kMissing;
  FixedText<kUsfMainHeaderRecordWidth> record;
  for (;;) {
    switch (channel.readLine(record, lineCounter)) {
      case UsfLineRead::kLine:
        break;
      case UsfLineRead::kEnd:
        UsfLineError(lineCounter, "Premature end of file while reading main header");
        [[fallthrough]];
      case UsfLineRead::kFailed:
        status = true;
        return;
    }
    UsfLine line(record.view().substr(kUsfMainHeaderLead));  // the first two characters ("//") are dropped
    usfBlankUnprintable(line);
    if (isSkippedUsfLine(line)) continue;
    if (const std::optional<UsfKeyword> keyword = usfMainHeaderKeywordOf(line)) {
      if (usfSplitValueRefused(line, *keyword, channel, lineCounter, kUsfMainHeaderLead)) {
        status = true;
        return;
      }
      if (!readUsfMainHeaderLine(*keyword, line, channel, count, lineCounter, status)) return;
    } else if (endsUsfMainHeader(line)) {
      return;
    }
  }
}

}  // namespace orva
