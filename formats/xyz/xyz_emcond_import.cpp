/*
 * Reads conductivity-meter surveys through the hooks of XyzReaderFrame. Header records fill four
 * lists in the shared buffer: frequencies, spacings, HMD heights and VMD heights. The first LINE
 * record of a block checks them and makes the stations, and each row then stores its HMD readings
 * as value1 and its VMD readings as value2. Which readings a row holds, and in what order, comes
 * from one set of choices shared with the column dialog, so the dialog has to run before the
 * reader is made.
 */
#include "formats/xyz/xyz_emcond_import.h"

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "formats/xyz/xyz_reader_frame.h"
#include "formats/xyz/xyz_records.h"
#include "util/library_messages.h"

namespace orva {
namespace {

constexpr int kXyzEmCondColumnKind = 2;
constexpr int kXyzEmCondMostGuessedPoints = 10;

class XyzEmCondReader final : public XyzReaderFrame {
 public:
  XyzEmCondReader(SoundingDatabase& database, XyzImportBuffer& buffer) : XyzReaderFrame(database, buffer) {
    buffer.clearLists();
    // Taken once, at construction; a later change of the choice would reach readPoint but not this
    // mode.
    buffer.dipoleMode = xyzEmCondChoices().kind;
  }

 private:
  XyzStep header(const std::string& record, const std::string& word) override {
    bool error = false;
    if (xyzHeaderWordIs(word, "UNIT", 5) || xyzHeaderWordIs(word, "DATE", 5)) return XyzStep::Go;
    if (xyzHeaderWordIs(word, "FREQ", 5)) {
      ParseHeaderList(record, buffer_.abscissa1, error);
      known_ = !buffer_.abscissa1.empty();
    } else if (xyzHeaderWordIs(word, "SPAC", 5)) {
      ParseHeaderList(record, buffer_.abscissa2, error);
      buffer_.abscissa2Present = !buffer_.abscissa2.empty();
    } else if (xyzHeaderWordIs(word, "HEIG", 5)) {
      int cursor = 1;
      // Steps over the header word itself, so that the next word is the one that may name the
      // dipole.
      nextXyzWord(record, cursor);
      const std::string which = nextXyzWord(record, cursor);
      std::vector<float> heights;
      ParseHeaderList(record, heights, error);
      // HMD fills only the third list and VMD only the fourth; a record naming neither fills both.
      // HMD is looked for first, so a word holding both names counts as HMD.
      const bool hmd = which.find("HMD") != std::string::npos;
      const bool vmd = !hmd && which.find("VMD") != std::string::npos;
      if (!vmd) {
        buffer_.abscissa3 = heights;
        buffer_.abscissa3Present = !heights.empty();
      }
      if (!hmd) {
        buffer_.abscissa4 = heights;
        buffer_.abscissa4Present = !heights.empty();
      }
    }
    return XyzStep::Go;
  }

  XyzStep firstLineRecord(const std::string&, int) override {
    // The frequency list sets the number of points per station, so without it the stations cannot
    // be sized and the import stops.
    if (!known_) {
      LibMessage("Frequency data has not been specified. Header record \"/FREQUENCIES : nnnn, nnnn, ...\" is required");
      return XyzStep::Stop;
    }
    if (!buffer_.abscissa2Present) {
      LibMessage("Spacing data has not been specified. Header record \"/SPACINGS : nnnn, nnnn, ...\" is required");
      return XyzStep::Stop;
    }
    const int kind = xyzEmCondChoices().kind;
    // Missing heights do not stop the import. At most one of the two messages appears: when both
    // dipoles are read and both lists are missing, only HMD is named.
    if (kind != 3 && !buffer_.abscissa3Present) {
      LibMessage("HMD Height data has not been specified using header record \"/HEIGHTS, HMD : nnnn, nnnn, ...\" "
                 "Heights will be set to 0.0");
    } else if (kind != 2 && !buffer_.abscissa4Present) {
      LibMessage("VMD Height data has not been specified using header record \"/HEIGHTS, VMD : nnnn, nnnn, ...\" "
                 "Heights will be set to 0.0");
    }
    if (!buffer_.makeStations(static_cast<int>(buffer_.abscissa1.size()))) return noMemory();
    return XyzStep::Go;
  }

  static XyzStep noMemory() {
    LibMessage("Allocation error in ReadXYZEMCond");
    return XyzStep::Stop;
  }

  // One point's readings into the station; false when a reading is no number.
  bool readPoint(const std::string& record, int& cursor, int station, int point) {
    const XyzEmCondChoices& choices = xyzEmCondChoices();
    float first = 0.0f;
    float second = 0.0f;
    if (ParseXYZReal(record, cursor, first)) return false;
    // Only the HMD + VMD kind has a second number per point; for the other kinds second stays 0
    // and is not stored.
    if (choices.kind == 1 && ParseXYZReal(record, cursor, second)) return false;
    if (point > buffer_.pointsPerStation) return true;
    if (choices.kind == 2) {
      buffer_.value1(station, point) = first;
    } else if (choices.kind == 3) {
      buffer_.value2(station, point) = first;
    } else {
      // With order 2 the row gives VMD first: a pair 12 8 stores 8 as HMD in value1 and 12 as VMD
      // in value2.
      buffer_.value1(station, point) = choices.order == 2 ? second : first;
      buffer_.value2(station, point) = choices.order == 2 ? first : second;
    }
    return true;
  }

  XyzStep rowValues(const std::string& record, int& cursor, int station, XyzStationPosition&) override {
    if (buffer_.pointsPerStation == 0) {
      // No frequency at all: the row gives the count, at most ten points; the list keeps its values.
      int points = 0;
      // Counting moves a copy, so the cursor still stands at the first reading when the row is
      // read below.
      int probe = cursor;
      float value = 0.0f;
      // For HMD + VMD a point counts only if both its numbers read: seven numbers give three
      // points.
      while (points < kXyzEmCondMostGuessedPoints && !ParseXYZReal(record, probe, value) &&
             (xyzEmCondChoices().kind != 1 || !ParseXYZReal(record, probe, value)))
        ++points;
      if (!buffer_.makeStations(points)) return noMemory();
      // Brings the list to the guessed count, cutting it or filling it up with zeros, so that
      // there is one frequency per point.
      buffer_.abscissa1.resize(static_cast<std::size_t>(points), 0.0f);
      // A batch run goes on without the message, which would otherwise wait for the user.
      if (!stateCommon().BatchInProgress)
        LibMessage("FREQUENCY DATA ARE NOT AVAILABLE IN THIS FILE. PLEASE EDIT FREQUENCIES TO THE CORRECT VALUES");
    }
    // Room must be made before readPoint writes into the station.
    if (!buffer_.roomForStation()) return noMemory();
    for (int k = 1; k <= buffer_.pointsPerStation; ++k) {
      if (!readPoint(record, cursor, station, k)) return XyzStep::BadData;
      skipIncrement(record, cursor);
    }
    return XyzStep::Go;
  }

  void dataSectionEnded() override {
    // The next block has to bring its own frequencies and spacings, or firstLineRecord stops the
    // import. The heights are kept and carry over.
    known_ = false;
    buffer_.abscissa2Present = false;
  }

  XyzLineTypes lineTypes() const override {
    // Four abscissa columns for the four lists, and two components for the HMD and VMD values.
    return {kEmConductivityData, kXyzBlankSystem, 4, 2, settingsCommon().IPctPpmUnit};
  }
  bool splits() const override { return true; }
  bool headerFirst() const override { return true; }
  bool lineRecordEndsImport() const override { return false; }
  bool showsProgress() const override { return false; }

  bool known_ = false;
};

}  // namespace

XyzEmCondChoices& xyzEmCondChoices() {
  // Created at the first call and the same object from then on, so what the dialog writes is what
  // the reader sees.
  static XyzEmCondChoices choices;
  return choices;
}

void readXyzEmCondText(SoundingDatabase& database, std::istream& text, std::string_view fileName, bool& cancel) {
  XyzEmCondReader reader(database, xyzImportBuffer());
  // No line feeds are passed, as this reader shows no progress.
  reader.read(text, fileName, 0, cancel);
}

void ReadXYZEMCond(SoundingDatabase& database, bool& cancel) {
  XyzSurveyFile file;
  if (!openXyzSurveyFile(database, kXyzEmCondColumnKind, file, cancel)) return;
  readXyzEmCondText(database, file.stream, file.name, cancel);
}

}  // namespace orva
