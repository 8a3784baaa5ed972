// Station location files (see flat_stations.h).

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "base/no_value.h"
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
#include <fstream>
#include <functional>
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
constexpr std::size_t kStationNameWidth = 24;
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
        for (std::size_t i = 0; i < read.size(); ++i) *values[i] = read[i].value;
        flat_dialog::readRowRange(columns.firstRow, columns.lastRow);
        return true;
      },
      cancel);
  WDialogUnload();
}

// A line's name (into the file's names, kept in one string) and its coordinates.
struct StationLine {
  std::size_t nameAt = 0;
  std::size_t nameLength = 0;
  std::array<float, kStationQuantities> values{};
};

struct StationLines {
  std::string names;
  std::vector<StationLine> lines;
  std::string_view name(const StationLine& line) const { return std::string_view(names).substr(line.nameAt, line.nameLength); }
};

// The soundings of each name (trailing blanks ignored, case counted): an open-addressed table of
// the names' first positions, and for each position the next of the same name (0: none). The
// names are copied into one string beside the table and each slot keeps its name's hash, so a
// survey's thousands of names cost no allocation each and a look-up reads no sounding.
class SoundingsByName {
 public:
  explicit SoundingsByName(const SoundingDatabase& database) {
    const int n = std::max(database.NumSoundings, 0);
    std::size_t size = 16;
    while (size < 2 * static_cast<std::size_t>(n)) size *= 2;
    slots_.assign(size, Slot{});
    next_.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int k = n; k >= 1; --k) {
      const std::string_view name = database.Soundings(k).SoundingName.trimmed();
      const std::size_t hash = std::hash<std::string_view>{}(name);
      Slot& slot = slots_[slotOf(name, hash)];
      if (slot.first > 0) {
        next_[static_cast<std::size_t>(k)] = slot.first;
      } else {
        slot = {hash, names_.size(), name.size(), 0};
        names_.append(name);
      }
      slot.first = k;
    }
  }
  // The first sounding of the name, 0 when none has it.
  int first(std::string_view name) const { return slots_[slotOf(name, std::hash<std::string_view>{}(name))].first; }
  int next(int k) const { return next_[static_cast<std::size_t>(k)]; }

 private:
  struct Slot {
    std::size_t hash = 0;
    std::size_t nameAt = 0;  // into names_
    std::size_t nameLength = 0;
    int first = 0;  // 0: the slot is free
  };
  // The slot of the name: its own, or the free one where it goes.
  std::size_t slotOf(std::string_view name, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].first != 0 && !holds(slots_[at], name, hash)) at = (at + 1) & mask;
    return at;
  }
  bool holds(const Slot& slot, std::string_view name, std::size_t hash) const {
    return slot.hash == hash && std::string_view(names_).substr(slot.nameAt, slot.nameLength) == name;
  }

  std::vector<Slot> slots_;  // a power of two, at least twice the soundings: never full
  std::string names_;
  std::vector<int> next_;
};

std::string countsMessage(int assigned, int notAssigned, int duplicates, int notMatched) {
  return formatInteger(assigned, kStationCountWidth) + " Values assigned, " + formatInteger(notAssigned, kStationCountWidth) +
         " Values not assigned, " + formatInteger(duplicates, kStationCountWidth) + " Duplicates, " +
         formatInteger(notMatched, kStationCountWidth) + " Not Matched";
}

// Gives each line's coordinates to the soundings of its name and tells the counts.
void assignStations(SoundingDatabase& database, const StationLines& stations, const FlatLayout& layout) {
  const SoundingsByName byName(database);
  std::vector<bool> assigned(static_cast<std::size_t>(std::max(database.NumSoundings, 0)) + 1, false);
  int assignedCount = 0;
  int duplicates = 0;
  int notMatched = 0;
  for (const StationLine& line : stations.lines) {
    const int first = byName.first(stations.name(line));
    if (first == 0) {
      ++notMatched;
      continue;
    }
    for (int k = first; k > 0; k = byName.next(k)) {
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
  StationLines stations;
  std::ifstream stream;
  const int rows = flat_detail::scanRowsAsked(file, layout, stream, [&](const FlatScanRow& row) {
    const std::string_view name = trimmedText(row.text.substr(0, std::min(row.text.size(), kStationNameWidth)));
    StationLine& line = stations.lines.emplace_back();
    line.nameAt = stations.names.size();
    line.nameLength = name.size();
    stations.names.append(name);
    for (std::size_t q = 0; q < line.values.size(); ++q) line.values[q] = row.values[q];
    return true;
  });
  if (rows < 0) return false;
  assignStations(database, stations, layout);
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
