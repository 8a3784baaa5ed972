#include "formats/xyz/xyz_reader_frame.h"

#include "base/ascii_chars.h"
#include "base/fixed_format.h"
#include "data/names_in_files.h"
#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "formats/xyz/xyz_records.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_multi_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/windows.h"
#include "util/byte_scan.h"
#include "util/field_separation.h"
#include "util/library_messages.h"
#include "util/text_fields.h"
#include "util/text_line_reader.h"
#include "util/text_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <optional>

namespace orva {
namespace {

constexpr int kXyzCancelButton = 2;
constexpr int kXyzLargestProgress = 65535;
constexpr double kXyzTurn = 1.0;  // radians of bearing change that split a line

// The bearing change from the leg into station i to the leg out of it (1-based), within (-pi, pi].
double bearingChange(const XyzImportBuffer& b, int i) {
  const auto at = static_cast<std::size_t>(i - 1);
  const auto bearing = [&b](std::size_t from, std::size_t to) {
    return std::atan2(double{b.easting[to]} - double{b.easting[from]}, double{b.northing[to]} - double{b.northing[from]});
  };
  const double in = bearing(at - 1, at);
  const double out = bearing(at, at + 1);
  double change = std::remainder(out - in, 2.0 * std::numbers::pi);
  if (change <= -std::numbers::pi) change += 2.0 * std::numbers::pi;
  return change;
}

std::string segmentName(std::string_view line, int segment) {
  std::string digits = std::to_string(segment);
  digits.insert(0, digits.size() < 5 ? 5 - digits.size() : 0, '0');
  return std::string(nameCutToWidth(std::string(line) + "-" + digits, kXyzLineNameWidth));
}

// The character beyond ASCII that text begins with: by its code point where text begins with it in
// UTF-8 ("the character U+FF11"), else by its byte ("character 0x81").
std::string characterBeyondAscii(std::string_view text) {
  const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;  // no lead byte of UTF-8
  char name[32];
  bool utf8 = length > 0 && text.size() >= length;
  char32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; utf8 && k < length; ++k) {
    utf8 = (byte(k) & 0xC0) == 0x80;
    code = (code << 6) | (byte(k) & 0x3F);
  }
  if (utf8) {
    std::snprintf(name, sizeof name, "the character U+%04X", static_cast<unsigned>(code));
  } else {
    std::snprintf(name, sizeof name, "character 0x%02X", static_cast<unsigned>(lead));
  }
  return name;
}

// Why a data row whose field (a column counted from 1) is the word given is bad data: "Field 2
// is 9.589.700, a number written with points between its thousands.", "Field 3 is 12a, not a
// number.", "Field 1 holds the character U+FF11, which no number holds."
std::string wordRefusal(int field, std::string_view word) {
  const std::string head = "Field " + std::to_string(field);
  const auto beyondAscii = std::ranges::find_if(word, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (beyondAscii != word.end()) {
    return head + " holds " + characterBeyondAscii(word.substr(static_cast<std::size_t>(beyondAscii - word.begin()))) +
           ", which no number holds.";
  }
  double value = 0.0;
  const bool tooLarge = readReal(word, value) || isRealBeyondRange(word);  // no single-precision value
  const std::string_view form = isPointGroupedNumber(word) ? ", a number written with points between its thousands."
                                : tooLarge                 ? ", a number too large to be stored."
                                                           : ", not a number.";
  return head + " is " + std::string(word) + std::string(form);
}

}  // namespace

bool XyzStationPosition::takes(int c) {
  const SettingsCommon& settings = settingsCommon();
  return c > 0 && (c == settings.EastingColumn || c == settings.NorthingColumn || c == settings.ElevationColumn ||
                   c == settings.PDistColumn);
}

bool XyzReaderFrame::takenColumnValue(const std::string& record, int& cursor, int c, bool taken, float& value) {
  const int start = cursor;
  if (!ParseXYZReal(record, cursor, value) || !taken) return true;
  int at = start;
  wordRefusal_ = wordRefusal(c, nextXyzWord(record, at));
  return false;
}

void XyzStationPosition::take(int c, float value) {
  const SettingsCommon& settings = settingsCommon();
  if (c == settings.EastingColumn) easting = value;
  if (c == settings.NorthingColumn) northing = value;
  if (c == settings.ElevationColumn) elevation = value;
  if (c == settings.PDistColumn) distance = value;
}

void XyzReaderFrame::progress(int record) {
  if (!showProgress_ || record % repaintStep_ != 0 || !repaintPace_.due()) return;
  WDialogSelect(kXyzProgressDialog);
  WDialogPutProgressBar(kXyzProgressBar, static_cast<int>(record * progressPerRecord_), 0);
  WDialogRepaint();
}

void XyzReaderFrame::badData(std::string_view heading, int record, std::string_view why) {
  LibNotice(std::string(heading) + fileName_ + " LINE:" + formatInteger(record, 5) +
            (why.empty() ? std::string() : "\r\n" + std::string(why)) + "\r\n" + std::to_string(stationsRead_) +
            (stationsRead_ == 1 ? " station was" : " stations were") + " read before it; the import adds none.");
}

void XyzReaderFrame::undoImport(int soundingsKept, int profilesKept) {
  int status = 0;
  while (database_.NumProfiles > profilesKept) DeleteProfile(database_, database_.NumProfiles, status);
  DropLastSoundings(database_, soundingsKept);
}

void XyzReaderFrame::makeRoom() {
  if (roomMade_) return;
  roomMade_ = true;
  const std::int64_t recordsLeft = std::max(lineFeeds_ - records_, 0);
  const std::int64_t room = std::int64_t{database_.NumSoundings} + stationsRead_ + recordsLeft + 1;
  ReserveDatabase(database_, static_cast<int>(std::min<std::int64_t>(room, INT32_MAX)));
}

bool XyzReaderFrame::handOver(std::string_view name) {
  makeRoom();
  if (database_.NumProfiles >= database_.Profiles.size()) {
    LibMessage("Too many profile lines");
    handOverFailed_ = true;
    return false;
  }
  const std::string kept = buffer_.lineName;
  buffer_.lineName = std::string(name);
  const SettingsCommon& settings = settingsCommon();
  const bool added = AddXYZSounding(database_, buffer_, lineTypes(),
                                    {settings.PDistColumn, settings.EastingColumn, settings.NorthingColumn});
  buffer_.lineName = kept;
  if (!added) handOverFailed_ = true;
  return added;
}

bool XyzReaderFrame::endLine(bool atEnd) {
  section_ = Section::NoLine;
  const int m = buffer_.stationCount;
  bool going = true;
  if (m < 2 || (splits() && settingsCommon().LSplit && m <= 3)) {
    // a line of one station, or of two or three when splitting, is dropped
  } else if (!splits() || !settingsCommon().LSplit) {
    going = handOver(buffer_.lineName);
  } else {
    const std::string line = buffer_.lineName;
    int segment = 1;
    int start = atEnd && lateSplitAtEnd() ? 41 : 2;
    for (;;) {
      int turn = 0;
      for (int i = start; i <= buffer_.stationCount - 2 && turn == 0; ++i)
        if (std::fabs(bearingChange(buffer_, i)) > kXyzTurn) turn = i;
      if (turn == 0) {
        going = handOver(segment == 1 ? line : segmentName(line, segment));
        break;
      }
      const int all = buffer_.stationCount;
      buffer_.stationCount = turn - 1;
      going = handOver(segmentName(line, segment++));
      buffer_.stationCount = all;
      buffer_.dropLeadingStations(turn);
      if (!going || buffer_.stationCount <= 3) break;
      start = 2;
    }
  }
  buffer_.stationCount = 0;
  return going;
}

bool XyzReaderFrame::dataRow(std::string& record, bool valuesMoved, XyzStep& step) {
  separateXyzMinusSigns(record);
  if (record.find_first_not_of(' ') == std::string::npos) return true;
  const SettingsCommon& settings = settingsCommon();
  int cursor = 1;
  float first = 0.0f;
  if (ParseXYZReal(record, cursor, first)) {
    // A first word written for a number that is none (NAN, 5M, 1.2.3, 9.589.700, - before a
    // number) makes the row a station row, which it cannot read; any other (a remark, TIE 12)
    // makes it a row that is no station.
    int at = 1;
    const std::string word = nextXyzWord(record, at);
    if (isXyzWordWrittenAsNumber(record, at, word)) {
      wordRefusal_ = wordRefusal(1, word);
      step = XyzStep::BadData;
      return false;
    }
    if (section_ == Section::LineOpen) {
      passedOver_.lineEnded(records_, word, buffer_.lineName);
      if (!endLine(false)) return false;
      buffer_.releaseStations();
      dataSectionEnded();
      section_ = Section::Before;
    }
    return true;
  }
  if (valuesMoved) {  // a stray byte or a decimal comma split a word of the data row
    step = XyzStep::BadData;
    return false;
  }
  XyzStationPosition position;
  const int lastPosition = std::max(settings.DataColumn - 1, 1);
  float value = first;
  for (int c = 1; c <= lastPosition; ++c) {
    if (c > 1) {
      value = 0.0f;
      if (!takenColumnValue(record, cursor, c, XyzStationPosition::takes(c), value)) {
        step = XyzStep::BadData;
        return false;
      }
    }
    position.take(c, value);
  }
  const int station = buffer_.stationCount + 1;
  step = rowValues(record, cursor, station, position);
  if (step == XyzStep::Skip) {
    step = XyzStep::Go;
    return true;
  }
  if (step != XyzStep::Go) return false;
  if (settings.EastingColumn == 0 && settings.NorthingColumn == 0) {
    position.easting = position.northing = 0.0f;
  } else if (hasLineNumber_ && settings.EastingColumn == 0) {
    position.easting = lineNumber_;
  } else if (hasLineNumber_ && settings.NorthingColumn == 0) {
    position.northing = lineNumber_;
  }
  const auto at = static_cast<std::size_t>(station - 1);
  buffer_.easting[at] = position.easting;
  buffer_.northing[at] = position.northing;
  buffer_.elevation[at] = position.elevation;
  buffer_.distance[at] = position.distance;
  buffer_.stationCount = station;
  ++stationsRead_;
  section_ = Section::LineOpen;
  return true;
}

std::optional<XyzReaderFrame::SeparationHeld> XyzReaderFrame::heldToTheSeparation(std::string_view asRead,
                                                                                   bool comma) const {
  // Most rows are told at a compare or two: a row without a comma in a file of blank- or
  // tab-separated rows shows nothing, one without a blank or a tab (or one that no comma stands
  // beside) in a file of comma-separated rows is one of them.
  const Separation file = separation_.separation();
  if (!comma && file == Separation::kBlanks) return std::nullopt;
  const LineMarks marks = lineMarks(asRead);
  if (!marks.blankOrTab && !comma) return std::nullopt;
  if (file == Separation::kCommas && (!marks.blankOrTab || !hasGapWithoutComma(asRead))) return std::nullopt;
  const SettingsCommon& settings = settingsCommon();
  const int fieldsNeeded = std::max({settings.DataColumn, settings.EastingColumn, settings.NorthingColumn,
                                     settings.ElevationColumn, settings.PDistColumn});
  SeparationHeld held;
  held.shown = lineSeparation(asRead);
  held.by = separation_.readBy(held.shown, fieldsNeeded);
  if (held.by == Separation::kBlanks && held.shown.commaNumber.found()) {
    held.why = commaNumberRefusal(held.shown);
  } else {
    separation_.fits(held.by, held.shown, held.why);
  }
  return held;
}

void XyzReaderFrame::read(std::istream& text, std::string_view fileName, int lineFeeds, bool& cancel) {
  fileName_ = std::string(fileName);
  columnIncrement_ = stateCommon().ColumnIncrement;
  showProgress_ = showsProgress() && lineFeeds > 0;  // a file of one record shows no bar
  cancel = true;
  buffer_.stationCount = 0;
  const int soundingsBefore = database_.NumSoundings;
  const int profilesBefore = database_.NumProfiles;
  handOverFailed_ = false;
  stationsRead_ = 0;
  lineFeeds_ = std::max(lineFeeds, 0);
  records_ = 0;
  roomMade_ = false;
  separation_ = {};
  passedOver_ = {};
  const int range = std::clamp(lineFeeds, 1, kXyzLargestProgress);
  progressPerRecord_ = static_cast<double>(range) / std::max(lineFeeds, 1);
  repaintStep_ = xyzRepaintStep(lineFeeds);
  if (showProgress_) {
    WCursorShape(1);
    WDialogLoad(kXyzProgressDialog);
    WDialogRangeProgressBar(kXyzProgressBar, 0, range);
    WDialogPutProgressBar(kXyzProgressBar, 0, 0);
    WDialogFieldState(kXyzCancelButton, 0);
    WDialogShow(-1, -1, 0, kDialogModeless);
    WDialogRepaint();
  }
  XyzStep step = XyzStep::Go;
  std::string why;  // said after the bad-data message
  bool readFailed = false;  // the file could not be read on, as opposed to bad data in it
  std::string record;  // one buffer for every record
  // A record is looked at up to one character past its length, however long its line.
  std::array<char, kXyzRecordLength + 1> line{};
  TextLineReader lines(text);
  for (TextLineResult result; step == XyzStep::Go && (result = lines.readUnpadded(line)) != TextLineResult::kEnd;) {
    progress(++records_);
    if (result == TextLineResult::kReadError) {
      readFailed = true;
      step = XyzStep::BadData;
      break;
    }
    const std::string_view asRead(line.data(),
                                  static_cast<std::size_t>(std::min<std::int64_t>(lines.lineLength(), std::ssize(line))));
    record.assign(asRead);
    XyzRecordFinds found;
    if (cleanXyzRecord(record, found)) {
      why = "The record is longer than 1024 characters.";
      step = XyzStep::BadData;
      break;
    }
    cleanedRecord(record);
    const bool lineRecord = isXyzLineRecord(record);
    const auto takeLine = [&] {
      int cursor = 1;
      nextXyzWord(record, cursor);
      const std::string name = nextXyzWord(record, cursor);
      buffer_.lineName = std::string(nameCutToWidth(name, kXyzLineNameWidth));
      float lineNumber = 0.0f;
      hasLineNumber_ = xyzLineNumber(name, lineNumber);
      lineNumber_ = lineNumber;
      buffer_.stationCount = 0;
      if (showProgress_) {
        WDialogSelect(kXyzProgressDialog);
        WDialogPutString(kXyzProgressLine, buffer_.lineName);
      }
      return cursor;
    };
    const bool headerRecord = isXyzHeaderRecord(record);
    if (section_ == Section::LineOpen && lineRecord && !(headerFirst() && headerRecord)) {
      if (!endLine(false)) break;
      takeLine();
    } else if (headerRecord) {
      if (section_ == Section::LineOpen) {
        int cursor = 1;
        passedOver_.lineEnded(records_, nextXyzWord(record, cursor), buffer_.lineName);
        if (!endLine(false)) break;
        buffer_.releaseStations();
        dataSectionEnded();
        section_ = Section::Before;
      }
      record[record.find('/')] = ' ';
      int cursor = 1;
      step = header(record, nextXyzWord(record, cursor));
    } else if (section_ == Section::Before) {
      if (!lineRecord) {
        passedOver_.recordMet(records_, record);
        continue;
      }
      passedOver_.lineRecordMet();
      metLine_ = true;
      section_ = Section::NoLine;
      step = firstLineRecord(record, takeLine());
    } else if (lineRecord && lineRecordEndsImport()) {
      break;  // a LINE record while no line is open ends the import as the file's end does
    } else if (lineRecord) {
      step = lineRecordAfterEmptyLine(record, takeLine());
    } else {
      // A data row is held to the separation of the file's data rows as read, its commas and tabs
      // not yet blanks (util/field_separation.h): a number with a comma inside it (1,5; 1,042.394)
      // between blanks or tabs would be cut in two, its values moved; a station row that separates
      // its fields otherwise than the rows before it is refused.
      const std::optional<SeparationHeld> held = heldToTheSeparation(asRead, found.comma);
      const bool refused = held && !held->why.empty();
      const StrayByte& stray = found.stray;
      const int stationsBefore = stationsRead_;
      // A row whose first field is a number with a comma inside it is a station row, though the
      // piece before its comma may be no number (2.076.562,0).
      const bool firstFieldCut = refused && held->shown.commaNumber.field == 1;
      wordRefusal_.clear();
      if (firstFieldCut) step = XyzStep::BadData;
      if (firstFieldCut || !dataRow(record, stray.found() || refused, step)) {
        if (step == XyzStep::Go) break;  // the profile limit or a failed hand-over
        if (stray.found()) why = strayWordBreakText(stray) + ".";
        if (!stray.found() && refused) {
          why = held->why + ".";
          why.front() = toAsciiUpper(why.front());
        } else if (!stray.found()) {
          why = wordRefusal_;
        }
      } else if (held && stationsRead_ > stationsBefore) {
        separation_.take(records_, held->by, held->shown);
      }
    }
  }
  if (step == XyzStep::BadData) {
    badData(readFailed ? "READ ERROR ON INPUT FILE: " : "READ ERROR OR BAD DATA IN FILE ", records_, why);
  }
  if (step == XyzStep::Go && !handOverFailed_ && section_ == Section::LineOpen) endLine(true);
  passedOver_.lineRecordMet();
  if (step != XyzStep::Go || handOverFailed_) undoImport(soundingsBefore, profilesBefore);
  cancel = step == XyzStep::Refused || step == XyzStep::BadData || handOverFailed_;
  buffer_.releaseStations();
  if (showProgress_) {
    WDialogSelect(kXyzProgressDialog);
    WDialogHide();
    WDialogUnload();
    WCursorShape(0);
  }
  if (!metLine_ && step == XyzStep::Go) LibMessage("No records with LINE keyword found");
  if (step == XyzStep::Go && !handOverFailed_ && passedOver_.any()) LibNotice(passedOver_.text(fileName_));
}

}  // namespace orva
