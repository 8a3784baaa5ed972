// The station locations grid (see edit_locations.h).

#include "dialogs/commands/edit_locations.h"

#include "data/data_type.h"
#include "dialogs/commands/batch_setup.h"
#include "dialogs/commands/prompt_steps.h"
#include "toolkit/grid/grids.h"
#include "util/library_messages.h"

#include <array>
#include <string>
#include <vector>

namespace orva {
namespace {

// Shows one grid row per sounding, with its number, name and coordinates, and writes edited
// coordinates back to the database. One table of member pointers drives both directions, so table
// entry c is grid column 3 + c when filling and when reading. EditLocations turns away an empty or
// too large database, chooses the dialog from the data types present, then gives runPrompt a step
// that fills the grid and a step that reads it. Both steps work on the same buffer of values.
constexpr int kLocationsDialog = 172;
constexpr int kReceiverLocationsDialog = 285;
constexpr int kLocationsGrid = 1259;
constexpr int kFirstCoordinateColumn = 3;
constexpr int kUnlocked = 1;
constexpr int kReadOnlyCell = 2;
constexpr int kCellHasValue = 1;  // WInfoGridCell code

// A coordinate column: its field of the sounding and its format.
struct CoordinateColumn {
  // Applied as s.*field, the member pointer lets the same loop reach this coordinate in a sounding
  // and in its twin.
  float SoundingDataHead::*field;
  std::string_view format;
};
// The order fixes the grid columns: Easting at index 0 is column 3 and RxY at index 5 is column 8.
// The four station entries must stay in front, because dialog 172 uses just that leading part.
constexpr std::array<CoordinateColumn, 6> kCoordinateColumns = {{{&SoundingDataHead::Easting, "(F11.1)"},
                                                                  {&SoundingDataHead::Northing, "(F11.1)"},
                                                                  {&SoundingDataHead::Elevation, "(F11.1)"},
                                                                  {&SoundingDataHead::Azimuth, "(F7.1)"},
                                                                  {&SoundingDataHead::RxX, "(F7.1)"},
                                                                  {&SoundingDataHead::RxY, "(F7.1)"}}};
constexpr std::size_t kStationColumnCount = 4;  // the receiver columns follow in dialog 285

// The types whose receiver coil is edited here; the receiver dialog is chosen by the first two.
bool hasEditableCoil(const SoundingDataHead& s) {
  return sameDataType(s.DataType, kFixedLoopTEM) || sameDataType(s.DataType, kGroundedWireTEM) ||
         sameDataType(s.DataType, kSegmentedWireTEM) || sameDataType(s.DataType, kSegmentedWireLOTEM);
}
// Segmented-wire types are left out here, so a database with those alone gets dialog 172 without
// coil columns. Once a fixed-loop or grounded-wire sounding is present, the coil cells of
// segmented-wire rows can be edited too.
bool asksForReceiverColumns(const SoundingDataHead& s) {
  return sameDataType(s.DataType, kFixedLoopTEM) || sameDataType(s.DataType, kGroundedWireTEM);
}

}  // namespace

void EditLocations(SoundingDatabase& database, bool& cancel) {
  const int count = database.NumSoundings;
  if (count < 1) {
    LibMessage(kNoSoundingsMessage);
    cancel = true;
    return;
  }
  if (count > kBatchGridRows) {
    LibMessage(kTooManySoundingsForGrid);
    cancel = true;
    return;
  }
  bool receivers = false;
  for (int k = 1; k <= count; ++k) receivers = receivers || asksForReceiverColumns(database.Soundings(k));
  const int dialog = receivers ? kReceiverLocationsDialog : kLocationsDialog;
  const std::size_t columns = receivers ? kCoordinateColumns.size() : kStationColumnCount;
  const std::size_t rows = static_cast<std::size_t>(count);
  // Indexed by column, then by row from 0, while soundings and grid rows count from 1, hence the k
  // - 1 below. It is declared outside the two steps so that the reading step finds its buffers
  // already sized.
  std::vector<std::vector<float>> values(columns, std::vector<float>(rows));
  runPrompt(
      dialog, cancel,
      [&] {
        std::vector<int> numbers(rows);
        std::vector<std::string> names(rows);
        for (int k = 1; k <= count; ++k) {
          const SoundingRecord& s = database.Soundings(k);
          numbers[static_cast<std::size_t>(k - 1)] = k;
          names[static_cast<std::size_t>(k - 1)] = std::string(s.SoundingName.view());
          for (std::size_t c = 0; c < columns; ++c) {
            values[c][static_cast<std::size_t>(k - 1)] = s.*kCoordinateColumns[c].field;
          }
        }
        WGridRows(kLocationsGrid, count);
        WGridPutInteger(kLocationsGrid, 1, numbers, count);
        WGridPutString(kLocationsGrid, 2, names, count);
        for (std::size_t c = 0; c < columns; ++c) {
          WGridPutReal(kLocationsGrid, kFirstCoordinateColumn + static_cast<int>(c), values[c], count,
                       kCoordinateColumns[c].format);
        }
        if (!receivers) return;
        for (std::size_t c = kStationColumnCount; c < columns; ++c) {
          const int column = kFirstCoordinateColumn + static_cast<int>(c);
          // The column as a whole is unlocked first, then the cells of soundings without an
          // editable coil are set read-only one by one.
          WGridState(kLocationsGrid, column, kUnlocked);
          for (int k = 1; k <= count; ++k) {
            if (!hasEditableCoil(database.Soundings(k))) WGridStateCell(kLocationsGrid, column, k, kReadOnlyCell);
          }
        }
      },
      [&] {
        WGridSetCell(kLocationsGrid, kFirstCoordinateColumn, 1);  // an edit in progress is taken into its cell
        bool changed = false;
        for (std::size_t c = 0; c < columns; ++c) {
          int n = count;
          WGridGetReal(kLocationsGrid, kFirstCoordinateColumn + static_cast<int>(c), values[c], n);
          for (int k = 1; k <= n; ++k) {
            if (WInfoGridCell(kLocationsGrid, kFirstCoordinateColumn + static_cast<int>(c), k, kCellHasValue) == 0) {
              continue;  // an emptied cell keeps the stored coordinate
            }
            float& stored = database.Soundings(k).*kCoordinateColumns[c].field;
            const float read = values[c][static_cast<std::size_t>(k - 1)];
            // Only a value that differs sets changed, so an OK with nothing edited does not mark
            // the database.
            if (read == stored) continue;
            stored = read;
            // The twin holds its own copy of the coordinate and gets the same value. This happens
            // only when the sounding's own value differs.
            database.Twins(k).*kCoordinateColumns[c].field = read;
            changed = true;
          }
        }
        // Saved is cleared but never set here, so changes already waiting to be saved stay marked
        // when no coordinate differs.
        if (changed) database.Saved = false;
      });
}

}  // namespace orva
