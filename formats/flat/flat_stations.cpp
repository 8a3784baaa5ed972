// Station location files (see flat_stations.h).

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "base/no_value.h"
#include "data/names_in_files.h"
#include "data/state_common.h"
#include "dialogs/commands/dialog_loop.h"
#include "formats/flat/flat_dialog_steps.h"
#include "formats/flat/flat_stations.h"
#include "formats/flat/flat_text_output.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/windows.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace orva {
namespace {

constexpr int kStationColumnsDialog = 175;
constexpr int kStationNameField = 1269;
constexpr int kStationEastingField = 1270;
constexpr int kStationNorthingField = 1271;
constexpr int kStationElevationField = 1272;
constexpr int kStationCountWidth = 5;
constexpr int kStationCoordinateWidth = 12;
constexpr int kStationCoordinateDecimals = 1;
constexpr int kStationBusyCursor = 1;
constexpr int kStationNormalCursor = 0;

// Matching order of the coordinates.
enum StationQuantity { kStationEasting, kStationNorthing, kStationElevation, kStationQuantities };

struct StationColumns {
  int& name;
  int& easting;
  int& northing;
  int& elevation;
  int& firstRow;
  int& lastRow;
};

// Dialog 175: every column is read back on OK, also those left at the template's value.
void GTCOLSSLOC(StationColumns columns, const FlatFile& file, bool& cancel) {
  flat_dialog::loadColumnDialog(kStationColumnsDialog, file, columns.firstRow, columns.lastRow);
  const int fields[] = {kStationNameField, kStationEastingField, kStationNorthingField, kStationElevationField};
  int* values[] = {&columns.name, &columns.easting, &columns.northing, &columns.elevation};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    if (*values[i] > 0) WDialogPutInteger(fields[i], *values[i]);
  }
  runDialogLoop(
      kStationColumnsDialog, [] {},
      [&] {
        std::vector<flat_dialog::ColumnField> read = {{kStationNameField, "the data set name", false},
                                                      {kStationEastingField, "the easting", false},
                                                      {kStationNorthingField, "the northing", false},
                                                      {kStationElevationField, "the elevation", false}};
        if (!flat_dialog::readColumnFields(read)) return false;
        if (!flat_dialog::readRowRange(columns.firstRow, columns.lastRow)) return false;
        for (std::size_t i = 0; i < read.size(); ++i) *values[i] = read[i].value;
        return true;
      },
      cancel);
  WDialogUnload();
}

// The soundings of each name (trailing blanks ignored, case counted): an open-addressed table of
// the names' first positions, and for each position the next of the same name (0: none). A name
// is compared as the 24-character blank-padded field it is kept in (equal fields, equal names
// without their trailing blanks), and each sounding's is copied beside the table, so a look-up
// hashes three words and reads no sounding.
class SoundingsByName {
 public:
  explicit SoundingsByName(const SoundingDatabase& database) {
    const auto n = static_cast<std::size_t>(std::max(database.NumSoundings, 0));
    int bits = 4;
    while ((std::size_t{1} << bits) < 2 * n) ++bits;
    shift_ = 64 - bits;
    slots_.assign(std::size_t{1} << bits, 0);
    names_.resize(n + 1);
    next_.assign(n + 1, 0);
    for (auto k = static_cast<int>(n); k >= 1; --k) {
      const Name24& name = names_[static_cast<std::size_t>(k)] = database.Soundings(k).SoundingName;
      int& slot = slots_[slotOf(name)];
      next_[static_cast<std::size_t>(k)] = slot;
      slot = k;
    }
  }
  // The first sounding of the name, 0 when none has it.
  int first(const Name24& name) const { return slots_[slotOf(name)]; }
  int next(int k) const { return next_[static_cast<std::size_t>(k)]; }

 private:
  // The slot of the name: its own, or the free one where it goes.
  std::size_t slotOf(const Name24& name) const {
    const std::size_t mask = slots_.size() - 1;
    auto at = static_cast<std::size_t>(hashOf(name) >> shift_);
    while (slots_[at] != 0 && names_[static_cast<std::size_t>(slots_[at])] != name) at = (at + 1) & mask;
    return at;
  }
  // Each word of the field multiplied in turn, so the top bits (the slot) depend on every byte.
  static std::uint64_t hashOf(const Name24& name) {
    std::array<std::uint64_t, 3> words{};
    static_assert(sizeof words == Name24::width);
    std::memcpy(words.data(), name.data(), sizeof words);
    std::uint64_t hash = words[0] * 0x9E3779B97F4A7C15u;
    hash = (hash ^ words[1]) * 0xC2B2AE3D27D4EB4Fu;
    hash = (hash ^ words[2]) * 0x165667B19E3779F9u;
    return hash ^ (hash >> 29);
  }

  std::vector<int> slots_;  // a power of two, at least twice the soundings: never full
  int shift_ = 60;          // 64 less the bits of a slot's place
  std::vector<Name24> names_;  // by sounding
  std::vector<int> next_;
};

// A line of the file: the first sounding of its name (0: none) and its coordinates.
struct StationLine {
  int first = 0;
  std::array<float, kStationQuantities> values{};
};

std::string countsMessage(int assigned, int notAssigned, int duplicates, int notMatched) {
  return formatInteger(assigned, kStationCountWidth) + " Values assigned, " + formatInteger(notAssigned, kStationCountWidth) +
         " Values not assigned, " + formatInteger(duplicates, kStationCountWidth) + " Duplicates, " +
         formatInteger(notMatched, kStationCountWidth) + " Not Matched";
}

// Gives each line's coordinates to the soundings of its name and tells the counts.
void assignStations(SoundingDatabase& database, const SoundingsByName& byName, const std::vector<StationLine>& lines,
                    const FlatLayout& layout) {
  std::vector<bool> assigned(static_cast<std::size_t>(std::max(database.NumSoundings, 0)) + 1, false);
  int assignedCount = 0;
  int duplicates = 0;
  int notMatched = 0;
  for (const StationLine& line : lines) {
    if (line.first == 0) {
      ++notMatched;
      continue;
    }
    for (int k = line.first; k > 0; k = byName.next(k)) {
      if (assigned[static_cast<std::size_t>(k)]) {
        ++duplicates;
        continue;
      }
      SoundingRecord& s = database.Soundings(k);
      if (layout.columns[kStationEasting] > 0) s.Easting = line.values[kStationEasting];
      if (layout.columns[kStationNorthing] > 0) s.Northing = line.values[kStationNorthing];
      if (layout.columns[kStationElevation] > 0) s.Elevation = line.values[kStationElevation];
      assigned[static_cast<std::size_t>(k)] = true;
      ++assignedCount;
    }
  }
  if (assignedCount > 0) database.Saved = false;
  LibMessage(countsMessage(assignedCount, std::max(database.NumSoundings, 0) - assignedCount, duplicates, notMatched));
}

}  // namespace

void ReadFlatStations(SoundingDatabase& database, bool& cancel) {
  cancel = true;
  FlatFile file;
  if (!chooseFlatFile(kFlatStationTitle, file)) return;
  StateCommon& state = stateCommon();
  GTCOLSSLOC({state.StationNameColumn, state.StationEastingColumn, state.StationNorthingColumn,
              state.StationElevationColumn, state.StationFirstRow, state.StationLastRow},
             file, cancel);
  if (cancel) return;
  cancel = true;
  if (state.StationNameColumn <= 0) {
    LibMessage("Cannot read file if Data Set Name column is not specified");
    return;
  }
  FlatLayout layout;
  layout.columns = {state.StationEastingColumn, state.StationNorthingColumn, state.StationElevationColumn};
  layout.textColumn = state.StationNameColumn;
  layout.firstRow = state.StationFirstRow;
  layout.lastRow = state.StationLastRow;
  WCursorShape(kStationBusyCursor);
  const bool read = readStationFile(database, file, layout);
  WCursorShape(kStationNormalCursor);
  cancel = !read;
}

bool readStationFile(SoundingDatabase& database, const FlatFile& file, const FlatLayout& layout) {
  const SoundingsByName byName(database);
  std::vector<StationLine> lines;
  std::ifstream stream;
  const int rows = flat_detail::scanRowsAsked(file, layout, stream, [&](const FlatScanRow& row) {
    StationLine& line = lines.emplace_back();
    line.first = byName.first(nameField<Name24::width>(row.text));  // cut as the soundings' names are
    std::copy_n(row.values.begin(), line.values.size(), line.values.begin());
    return true;
  });
  if (rows < 0) return false;
  assignStations(database, byName, lines, layout);
  return true;
}

void ExportStations(const SoundingDatabase& database) {
  FileNameField name;
  FlatTextOutput out;
  if (!chooseFlatExportFile(std::string(kStationExportTitle) + "|*.DAT;*.dat|", kStationExportTitle, name) ||
      !out.open(name)) {
    return;
  }
  out.line("DATASET" + std::string(24, ' ') + "Easting     Northing     Elevation");
  for (int k = 1; k <= database.NumSoundings; ++k) {
    const SoundingRecord& s = database.Soundings(k);
    out.line(std::string(s.SoundingName.view()) + ", " +
             formatFiniteFixed(s.Easting, kStationCoordinateWidth, kStationCoordinateDecimals) + ", " +
             formatFiniteFixed(s.Northing, kStationCoordinateWidth, kStationCoordinateDecimals) + ", " +
             formatFiniteFixed(s.Elevation, kStationCoordinateWidth, kStationCoordinateDecimals));
  }
  out.close();
}

}  // namespace orva
