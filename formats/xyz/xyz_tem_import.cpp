/*
 * Reads TEM station rows into soundings through the hooks that XyzReaderFrame calls. Gate times
 * come first, from a header record or a LINE record, and known_ tells the later hooks whether the
 * current block has them. Each station row then yields one reading per gate, followed by the
 * position columns. ReadXYZTEM runs the dialogs before handing the opened stream to the reader,
 * which works in the shared import buffer.
 */
#include "formats/xyz/xyz_tem_import.h"

#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/new_sounding.h"
#include "formats/xyz/xyz_fem_import.h"
#include "formats/xyz/xyz_reader_frame.h"
#include "formats/xyz/xyz_records.h"
#include "util/library_messages.h"

#include <algorithm>

namespace orva {
namespace {

constexpr int kXyzTemColumnKind = 4;

class XyzTemReader final : public XyzReaderFrame {
 public:
  XyzTemReader(SoundingDatabase& database, XyzImportBuffer& buffer) : XyzReaderFrame(database, buffer) {
    // The buffer outlives this reader, so lists left by an earlier import are emptied before
    // reading.
    buffer.clearLists();
  }

 private:
  // Gate times (start times, or the times themselves) from the cursor on.
  XyzStep takeGates(const std::string& record, int cursor) {
    std::vector<float> times;
    xyzValuesFrom(record, cursor, times);
    buffer_.abscissa1.clear();
    known_ = !times.empty();
    // Without times the old gateCentres stay in the buffer, so known_ and not the size of that
    // list decides whether gates exist.
    if (!known_) return XyzStep::Go;
    buffer_.gateCentres = times;
    buffer_.gateWidths.resize(times.size(), 0.0f);
    if (!buffer_.makeStations(static_cast<int>(times.size()))) return noMemory();
    return XyzStep::Go;
  }

  static XyzStep noMemory() {
    LibMessage("Allocation error in ReadXYZTEM");
    return XyzStep::Stop;
  }

  void takeGateEnds(const std::string& record) {
    // End times mean something only against start times, so this record counts only after the
    // gates are known.
    if (!known_) return;
    int cursor = xyzValueCursor(record);
    for (std::size_t g = 0; g < buffer_.gateCentres.size(); ++g) {
      float end = 0.0f;
      if (ParseXYZReal(record, cursor, end)) return;
      // The start is copied before its slot is overwritten by the mean: start 1 and end 3 give
      // width 2 and centre 2. A word that is not a number ends the loop, and the gates from there
      // on stay as they are.
      const float start = buffer_.gateCentres[g];
      buffer_.gateWidths[g] = end - start;
      buffer_.gateCentres[g] = (start + end) * 0.5f;
    }
  }

  XyzStep header(const std::string& record, const std::string& word) override {
    if (word.starts_with("TIMESSTART")) return takeGates(record, xyzValueCursor(record));
    if (word.starts_with("TIMESEND")) takeGateEnds(record);
    return XyzStep::Go;
  }

  XyzStep firstLineRecord(const std::string& record, int cursor) override {
    // Times from an earlier header record win over numbers that follow the line name.
    return known_ ? XyzStep::Go : takeGates(record, cursor);
  }

  void cleanedRecord(const std::string& record) override {
    if (record.find("GEONICS") != std::string::npos) buffer_.geonics = true;
  }

  XyzStep rowValues(const std::string& record, int& cursor, int station, XyzStationPosition& position) override {
    const SettingsCommon& settings = settingsCommon();
    const int increment = std::max(stateCommon().ColumnIncrement, 0);
    const int gates = static_cast<int>(buffer_.gateCentres.size());
    if (!known_) {
      // The flag is not reset between blocks, so a file with several blocks lacking gates shows
      // the message once.
      if (!toldNoGates_)
        LibMessage("TIME GATE DATA ARE NOT AVAILABLE IN THIS FILE. PLEASE EDIT TIME GATES TO THE CORRECT VALUES");
      toldNoGates_ = true;
      if (buffer_.easting.empty() && !buffer_.makeStations(0)) return noMemory();
    }
    if (!buffer_.roomForStation()) return noMemory();
    for (int g = 1; known_ && g <= gates; ++g) {
      // A reading marked "*" is stored as 1e20 and is no error; a word that is not a number makes
      // the row bad data.
      if (ParseXYZReal(record, cursor, buffer_.value1(station, g))) return XyzStep::BadData;
      skipIncrement(record, cursor);
    }
    // The position columns after the gates, through the largest column used.
    const int afterGates = std::max(settings.DataColumn, 1) + (known_ ? gates : 0) * (1 + increment);
    // Starting from afterGates - 1 leaves the loop empty when no position column lies after the
    // gates.
    const int largest = std::max({afterGates - 1, settings.PDistColumn, settings.ElevationColumn,
                                  settings.NorthingColumn, settings.EastingColumn});
    for (int c = afterGates; c <= largest; ++c) {
      float value = 0.0f;
      if (!takenColumnValue(record, cursor, c, c == afterGates || XyzStationPosition::takes(c), value)) {
        return XyzStep::BadData;
      }
      position.take(c, value);
    }
    return XyzStep::Go;
  }

  // The next block has to bring its own gate times, which also lets its first LINE record supply
  // them.
  void dataSectionEnded() override { known_ = false; }

  XyzLineTypes lineTypes() const override { return {XyzImportTemplate().DataType.view(), kXyzBlankSystem, 2, 1, -1}; }
  bool splits() const override { return false; }

  bool known_ = false;
  bool toldNoGates_ = false;
};

}  // namespace

void readXyzTemText(SoundingDatabase& database, std::istream& text, std::string_view fileName, int lineFeeds,
                    bool& cancel) {
  XyzTemReader reader(database, xyzImportBuffer());
  reader.read(text, fileName, lineFeeds, cancel);
}

void ReadXYZTEM(SoundingDatabase& database, bool& cancel) {
  cancel = true;
  // This dialog comes before the reading because lineTypes takes the data type from the template
  // it fills.
  NewSoundingTEM(XyzImportTemplate(), false, cancel);
  if (cancel) return;
  XyzSurveyFile file;
  if (!openXyzSurveyFile(database, kXyzTemColumnKind, file, cancel)) return;
  readXyzTemText(database, file.stream, file.name, file.lineFeeds, cancel);
}

}  // namespace orva
