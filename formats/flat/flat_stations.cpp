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
#include <string>
#include <unordered_map>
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

struct StationLine {
  std::string name;
  std::array<float, kStationQuantities> values{};
};

// The soundings of each name (trailing blanks ignored, case counted): the first position of a name,
// and for each position the next of the same name (0: none).
struct SoundingsByName {
  std::unordered_map<std::string_view, int> first;
  std::vector<int> next;
};

SoundingsByName soundingsByName(const SoundingDatabase& database) {
  const int n = std::max(database.NumSoundings, 0);
  SoundingsByName byName;
  byName.first.reserve(static_cast<std::size_t>(n));
  byName.next.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int k = n; k >= 1; --k) {
    auto [at, added] = byName.first.try_emplace(database.Soundings(k).SoundingName.trimmed(), k);
    if (!added) {
      byName.next[static_cast<std::size_t>(k)] = at->second;
      at->second = k;
    }
  }
  return byName;
}

std::string countsMessage(int assigned, int notAssigned, int duplicates, int notMatched) {
  return formatInteger(assigned, kStationCountWidth) + " Values assigned, " + formatInteger(notAssigned, kStationCountWidth) +
         " Values not assigned, " + formatInteger(duplicates, kStationCountWidth) + " Duplicates, " +
         formatInteger(notMatched, kStationCountWidth) + " Not Matched";
}

// Gives each line's coordinates to the soundings of its name and tells the counts.
void assignStations(SoundingDatabase& database, const std::vector<StationLine>& lines, const FlatLayout& layout) {
  const auto byName = soundingsByName(database);
  std::vector<bool> assigned(static_cast<std::size_t>(std::max(database.NumSoundings, 0)) + 1, false);
  int assignedCount = 0;
  int duplicates = 0;
  int notMatched = 0;
  for (const StationLine& line : lines) {
    const auto found = byName.first.find(line.name);
    if (found == byName.first.end()) {
      ++notMatched;
      continue;
    }
    for (int k = found->second; k > 0; k = byName.next[static_cast<std::size_t>(k)]) {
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
  std::vector<StationLine> lines;
  std::ifstream stream;
  const int rows = flat_detail::scanRowsAsked(file, layout, stream, [&](const FlatScanRow& row) {
    StationLine line;
    line.name = std::string(trimmedText(row.text.substr(0, std::min(row.text.size(), kStationNameWidth))));
    for (std::size_t q = 0; q < line.values.size(); ++q) line.values[q] = row.values[q];
    lines.push_back(std::move(line));
    return true;
  });
  if (rows < 0) return false;
  assignStations(database, lines, layout);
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
