/*
 * Reads frequency-domain EM lines through the hooks of XyzReaderFrame, storing a pair of readings
 * per frequency for every station. Frequencies come from a header record, else from the LINE
 * record, else their number is guessed from the first data row. All three ways end in
 * takeFrequencies, which keeps known_, the list in the shared buffer and the station size in step.
 * The end of a data section forgets the list, and the search starts again.
 */
#include "formats/xyz/xyz_fem_import.h"

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/new_sounding.h"
#include "formats/xyz/xyz_reader_frame.h"
#include "formats/xyz/xyz_records.h"
#include "util/library_messages.h"


namespace orva {
namespace {

constexpr int kXyzFemMostGuessedPairs = 10;
constexpr int kXyzFemColumnKind = 1;
constexpr std::size_t kXyzFemModeShown = 20;  // a mode word in the message is padded to 20 characters

class XyzFemReader final : public XyzReaderFrame {
 public:
  XyzFemReader(SoundingDatabase& database, XyzImportBuffer& buffer) : XyzReaderFrame(database, buffer) {
    buffer.clearLists();
    // Copied from the template, so the New Sounding dialog must have filled that before the reader
    // is made.
    buffer.dipoleMode = XyzImportTemplate().SoundingMode;
  }

 private:
  // An empty list also replaces the old one, but no stations are made for it and the frequencies
  // count as unknown.
  XyzStep takeFrequencies(std::vector<float> list) {
    known_ = !list.empty();
    buffer_.abscissa1 = std::move(list);
    if (!known_) return XyzStep::Go;
    return buffer_.makeStations(static_cast<int>(buffer_.abscissa1.size())) ? XyzStep::Go : noMemory();
  }

  static XyzStep noMemory() {
    LibMessage("Allocation error in ReadXYZFEM");
    return XyzStep::Stop;
  }

  XyzStep header(const std::string& record, const std::string& word) override {
    int cursor = xyzValueCursor(record);
    if (xyzHeaderWordIs(word, "COIL", 5)) {
      // A single default, unlike the SPAC record, which gives a list. A number that does not read
      // is bad data.
      return ParseXYZReal(record, cursor, buffer_.abscissa2Default) ? XyzStep::BadData : XyzStep::Go;
    }
    if (word.starts_with("HEIGHT")) {
      return ParseXYZReal(record, cursor, buffer_.abscissa34Default) ? XyzStep::BadData : XyzStep::Go;
    }
    if (xyzHeaderWordIs(word, "DATE", 5)) return XyzStep::Go;
    if (xyzHeaderWordIs(word, "MODE", 5)) {
      const std::string mode = nextXyzWord(record, cursor);
      // Any word that contains MAX1 passes. Other modes are told to the user and refused, with a
      // step different from that of bad data.
      if (mode.find("MAX1") != std::string::npos) return XyzStep::Go;
      LibNotice("INVALID MODE: " + paddedText(mode, kXyzFemModeShown) + " MUST BE \"MAX1\"");
      return XyzStep::Refused;
    }
    if (xyzHeaderWordIs(word, "SPAC", 5)) {
      bool none = false;
      ParseHeaderList(record, buffer_.abscissa2, none);
      // An empty SPAC record clears the flag again, so an earlier list no longer counts as
      // present.
      buffer_.abscissa2Present = !buffer_.abscissa2.empty();
      return XyzStep::Go;
    }
    if (xyzHeaderWordIs(word, "FREQ", 5)) return takeFrequencies(xyzFrequencyList(record, cursor));
    return XyzStep::Go;
  }

  XyzStep firstLineRecord(const std::string& record, int cursor) override {
    // A header list takes precedence; the LINE record is then not searched for frequencies.
    if (known_) return XyzStep::Go;
    return takeFrequencies(xyzFrequencyList(record, cursor));
  }

  // With no frequency known the first row's reading pairs, at most ten, give their number.
  XyzStep guessFrequencies(const std::string& record, int cursor) {
    // The cursor is a copy, so rowValues still reads the same row from its first value. Both
    // numbers of a pair must read: with no columns skipped, 1.2 3.4 5.6 7.8 9.0 gives two pairs.
    int pairs = 0;
    float value = 0.0f;
    while (pairs < kXyzFemMostGuessedPairs && !ParseXYZReal(record, cursor, value) &&
           !ParseXYZReal(record, cursor, value)) {
      ++pairs;
      skipIncrement(record, cursor);
    }
    // The zeros only hold the places: one entry per pair gives the stations their size, and the
    // user enters the real frequencies later.
    if (XyzStep step = takeFrequencies(std::vector<float>(static_cast<std::size_t>(pairs), 0.0f));
        step != XyzStep::Go)
      return step;
    if (!stateCommon().BatchInProgress)
      LibMessage("FREQUENCY DATA ARE NOT AVAILABLE IN THIS FILE. PLEASE EDIT FREQUENCIES TO THE CORRECT VALUES");
    return XyzStep::Go;
  }

  XyzStep rowValues(const std::string& record, int& cursor, int station, XyzStationPosition&) override {
    // Once a guess has succeeded, known_ is set and the following rows of the section use the same
    // count.
    if (!known_) {
      if (XyzStep step = guessFrequencies(record, cursor); step != XyzStep::Go) return step;
    }
    // Must come before the loop, which parses straight into the station's storage.
    if (!buffer_.roomForStation()) return noMemory();
    for (int j = 1; j <= buffer_.pointsPerStation; ++j) {
      if (ParseXYZReal(record, cursor, buffer_.value1(station, j))) return XyzStep::BadData;
      if (ParseXYZReal(record, cursor, buffer_.value2(station, j))) return XyzStep::BadData;
      skipIncrement(record, cursor);
    }
    return XyzStep::Go;
  }

  void dataSectionEnded() override {
    // Without this, the next section would read its rows with the frequency count of this one.
    known_ = false;
    buffer_.abscissa1.clear();
  }

  XyzLineTypes lineTypes() const override {
    const int unit = settingsCommon().IPctPpmUnit;
    // Unit 1 selects the percent system name and any other unit the ppm name; the unit code itself
    // is passed on unchanged. The two components are the numbers of each pair.
    return {XyzImportTemplate().DataType.view(), unit == 1 ? kXyzFemPercentSystem : kXyzFemPpmSystem, 3, 2, unit};
  }
  bool splits() const override { return true; }
  bool lateSplitAtEnd() const override { return true; }

  bool known_ = false;
};

}  // namespace

void readXyzFemText(SoundingDatabase& database, std::istream& text, std::string_view fileName, int lineFeeds,
                    bool& cancel) {
  XyzFemReader reader(database, xyzImportBuffer());
  reader.read(text, fileName, lineFeeds, cancel);
}

void ReadXYZFEM(SoundingDatabase& database, bool& cancel) {
  cancel = true;
  // This must run before readXyzFemText, whose reader takes the sounding mode from the template,
  // and lineTypes later takes the data type from there too.
  NewSoundingFEM(XyzImportTemplate(), true, cancel);
  if (cancel) return;
  XyzSurveyFile file;
  if (!openXyzSurveyFile(database, kXyzFemColumnKind, file, cancel)) return;
  readXyzFemText(database, file.stream, file.name, file.lineFeeds, cancel);
}

}  // namespace orva
