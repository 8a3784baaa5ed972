/*
 * Reads DC resistivity lines through the hooks that XyzReaderFrame calls as it goes through the
 * text. A header or LINE record supplies the spacings, which go into the shared import buffer and
 * fix the number of values per station; each row then fills one station. known_ ties the hooks
 * together: without a list the rows are skipped, and the end of a data section clears it, so the
 * next section needs a list of its own.
 */
#include "formats/xyz/xyz_dc_import.h"

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "formats/xyz/xyz_import_buffer.h"
#include "formats/xyz/xyz_reader_frame.h"
#include "formats/xyz/xyz_records.h"
#include "util/library_messages.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

constexpr int kXyzDcUnitCode = 3;  // "(Ohm-m)"

bool isSchlumbergerKind(std::string_view type) {
  return sameDataType(type, kSchlumbergerArray) || sameDataType(type, kFloatingSchlumberger) ||
         sameDataType(type, kSubmergedSchlumberger);
}

class XyzDcReader final : public XyzReaderFrame {
 public:
  // The buffer outlives a single import, so lists and the dipole mode left by an earlier one are
  // reset before any record is read.
  XyzDcReader(SoundingDatabase& database, XyzImportBuffer& buffer) : XyzReaderFrame(database, buffer) {
    buffer.clearLists();
    buffer.dipoleMode = 0;
    settingsCommon().IPctPpmUnit = kXyzDcUnitCode;
  }

 private:
  static XyzStep noMemory() {
    LibMessage("Allocation error in ReadXYZDC");
    return XyzStep::Stop;
  }

  // A spacing list from the words at the cursor (halved for AB); no number there: no list known.
  XyzStep takeSpacings(const std::string& record, int cursor, bool halve) {
    std::vector<float> spacings;
    xyzValuesFrom(record, cursor, spacings);
    // A record without numbers marks the list as unknown and leaves the buffer's old spacings in
    // place; the rows are then skipped, so those are not used.
    known_ = !spacings.empty();
    if (!known_) return XyzStep::Go;
    // AB is the full electrode separation while the buffer holds half of it: 10, 20 becomes 5, 10.
    // The missing-value marker is left alone, since half of it would pass for a real spacing.
    if (halve) {
      for (float& s : spacings)
        if (s != kXyzMissingValue) s *= 0.5f;
    }
    buffer_.abscissa1 = std::move(spacings);
    // The size is taken from the buffer because spacings has just been moved from. Stations must
    // be made before a row writes into them.
    return buffer_.makeStations(static_cast<int>(buffer_.abscissa1.size())) ? XyzStep::Go : noMemory();
  }

  XyzStep header(const std::string& record, const std::string& word) override {
    if (xyzHeaderWordIs(word, "DATE", 5)) return XyzStep::Go;
    const int values = xyzValueCursor(record);
    if (word.starts_with("SPACING") || word.starts_with("AB/2")) return takeSpacings(record, values, false);
    if (xyzHeaderWordIs(word, "AB:", 4)) return takeSpacings(record, values, true);
    if (xyzHeaderWordIs(word, "MN:", 5)) {
      bool none = false;
      ParseHeaderList(record, buffer_.abscissa2, none);
      // This flag decides in lineTypes whether the soundings get a second abscissa column.
      buffer_.abscissa2Present = !buffer_.abscissa2.empty();
    }
    return XyzStep::Go;
  }

  XyzStep firstLineRecord(const std::string& record, int cursor) override {
    // A list from a header record wins; the numbers on the LINE record are used only when no list
    // is known.
    return known_ ? XyzStep::Go : takeSpacings(record, cursor, false);
  }
  XyzStep lineRecordAfterEmptyLine(const std::string& record, int cursor) override {
    return firstLineRecord(record, cursor);
  }

  // Column c's value into the quantities the column settings put there.
  static void takeWater(int c, float value, XyzImportBuffer& b, std::size_t at) {
    const SettingsCommon& settings = settingsCommon();
    // Two separate tests, so one column may feed both quantities. Columns count from 1, so a
    // setting of 0 or -1 matches none.
    if (c == settings.WellResistColumn) b.waterResistivity[at] = value;
    if (c == settings.WellDepthColumn) b.waterDepth[at] = value;
  }

  XyzStep rowValues(const std::string& record, int& cursor, int station, XyzStationPosition& position) override {
    if (!known_) {
      if (toldLine_ != buffer_.lineName) {
        LibMessage("SPACING DATA ARE NOT AVAILABLE IN THIS FILE. PLEASE EDIT SPACINGS TO THE CORRECT VALUES\r\n"
                   "The rows of line " + buffer_.lineName + " are skipped.");
      }
      toldLine_ = buffer_.lineName;
      return XyzStep::Skip;
    }
    if (!buffer_.roomForStation()) return noMemory();
    const SettingsCommon& settings = settingsCommon();
    const int dataColumn = std::max(settings.DataColumn, 1);
    const int increment = std::max(stateCommon().ColumnIncrement, 0);
    const auto at = static_cast<std::size_t>(station - 1);
    // Cleared first, so a station whose row has no water columns gets 0 and not a value left from
    // earlier use of the slot.
    buffer_.waterResistivity[at] = buffer_.waterDepth[at] = 0.0f;
    // A second cursor walks from the start of the record, leaving the caller's cursor at the data.
    int before = 1;  // the water columns before the data
    for (int c = 1; c < dataColumn; ++c) {
      float value = 0.0f;
      ParseXYZReal(record, before, value);
      takeWater(c, value, buffer_, at);
    }
    const int spacings = static_cast<int>(buffer_.abscissa1.size());
    for (int j = 1; j <= spacings; ++j) {
      float& value = buffer_.value1(station, j);
      // ParseXYZReal returns true when it fails. A value that reads but is infinite or NaN is
      // refused as well.
      if (ParseXYZReal(record, cursor, value) || !std::isfinite(value)) return XyzStep::BadData;
      skipIncrement(record, cursor);
    }
    // Positions and water values may follow the data, through the largest column in use. (The
    // water columns are read without a test: their settings, also those of the well-log import,
    // are asked only for floating soundings.)
    const int afterData = dataColumn + spacings * (1 + increment);
    // Each spacing takes its value plus the skipped columns: with data column 5, 3 spacings and an
    // increment of 1, afterData is 5 + 3 * 2 = 11. Starting the maximum at 10 means the loop runs
    // only if a setting names column 11 or later.
    const int largest = std::max({afterData - 1, settings.WellDepthColumn, settings.WellResistColumn,
                                  settings.PDistColumn, settings.ElevationColumn, settings.NorthingColumn,
                                  settings.EastingColumn});
    for (int c = afterData; c <= largest; ++c) {
      float value = 0.0f;
      if (!takenColumnValue(record, cursor, c, XyzStationPosition::takes(c), value)) {
        return XyzStep::BadData;
      }
      position.take(c, value);
      takeWater(c, value, buffer_, at);
    }
    return XyzStep::Go;
  }

  void dataSectionEnded() override {
    // The MN list is not cleared and serves later sections until another MN record replaces it.
    known_ = false;
    buffer_.abscissa1.clear();
  }

  XyzLineTypes lineTypes() const override {
    const std::string_view type = XyzImportTemplate().DataType.view();
    // Other arrays get one column even when the file has an MN list.
    const int columns = isSchlumbergerKind(type) && buffer_.abscissa2Present ? 2 : 1;
    return {type, kXyzBlankSystem, columns, 1, kXyzDcUnitCode};
  }
  bool splits() const override { return false; }
  bool lineRecordEndsImport() const override { return false; }

  bool known_ = false;
  // Starts as a NUL character and not empty, so that a line with an empty name still gets its
  // message.
  std::string toldLine_ = std::string(1, '\0');  // the line whose rows were said to be skipped
};

}  // namespace

void readXyzDcText(SoundingDatabase& database, std::istream& text, std::string_view fileName, int lineFeeds,
                   bool& cancel) {
  // A new reader for each text starts with no known list and no line told, although the buffer is
  // shared.
  XyzDcReader reader(database, xyzImportBuffer());
  reader.read(text, fileName, lineFeeds, cancel);
}

}  // namespace orva
