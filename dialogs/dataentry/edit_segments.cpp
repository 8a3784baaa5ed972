// EditSegments: the corners of a segmented TEM source in a grid (see edit_segments.h).

#include "dialogs/dataentry/edit_segments.h"

#include "base/logical.h"
#include "dialogs/dataentry/entry_columns.h"
#include "dialogs/dataentry/entry_loop.h"
#include "dialogs/dataentry/tem_column_files.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/events.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"

#include <vector>

namespace orva {
namespace {

constexpr int kCornerNameField = 1026;
constexpr int kCornerEastingField = 1030;
constexpr int kCornerNorthingField = 1031;
constexpr int kCornerUnitField = 1255;
constexpr int kClosedSourceField = 1555;
constexpr int kCornerEastingColumn = 2;
constexpr int kCornerNorthingColumn = 3;
constexpr std::string_view kCornerAllocationError = "Error allocating corners";

EntryGridLayout segmentsLayout() {
  EntryGridLayout layout;
  layout.grid = kSegmentsGrid;
  layout.lastColumn = kCornerNorthingColumn;
  layout.valueColumns = {kCornerEastingColumn, kCornerNorthingColumn};
  layout.rowColumns = layout.valueColumns;
  layout.geometryColumns = 2;
  layout.rows = kSegmentRows;
  layout.fileFormat = &kSegmentFormat;
  return layout;
}

void fillSegments(const SoundingData& data) {
  WDialogPutString(kCornerNameField, data.SoundingName.trimmed());
  DialogPutRealAuto(kCornerEastingField, data.Easting);
  DialogPutRealAuto(kCornerNorthingField, data.Northing);
  DialogPutCheck(kClosedSourceField, data.ClosedSource);
  WDialogPutString(kCornerUnitField, data.LengthUnit);
  putEntryRowNumbers(kSegmentsGrid, kSegmentRows);
  const int n = std::min({data.NumCorners, kSegmentRows, data.ECORNER.size(), data.NCORNER.size()});
  if (n < 1) return;
  WGridPutReal(kSegmentsGrid, kCornerEastingColumn, data.ECORNER.values(), n);
  WGridPutReal(kSegmentsGrid, kCornerNorthingColumn, data.NCORNER.values(), n);
}

// OK: checks the grid and stores it; false when the dialog goes on.
bool storeSegments(DataEntryFrame& frame, SoundingData& data, bool& cancel) {
  const int count = frame.rowsToStore(kCornerEastingColumn, kCornerNorthingColumn);
  if (count == 0 || !frame.allCellsFilled(count, kCornerEastingColumn, kCornerNorthingColumn)) return false;
  float easting = 0.0f;
  float northing = 0.0f;
  FieldNumbers numbers;
  numbers.realOrNoValue(kCornerEastingField, easting, kUnknownText).realOrNoValue(kCornerNorthingField, northing, kUnknownText);
  if (!numbers.store()) return false;
  RecordArray<float> eastings;
  RecordArray<float> northings;
  if (!eastings.allocate(count) || !northings.allocate(count)) {
    LibMessage(kCornerAllocationError);
    cancel = true;
    return true;
  }
  const std::vector<float> east = frame.readColumn(kCornerEastingColumn, count);
  const std::vector<float> north = frame.readColumn(kCornerNorthingColumn, count);
  for (int i = 1; i <= count; ++i) {
    eastings(i) = east[static_cast<std::size_t>(i - 1)];
    northings(i) = north[static_cast<std::size_t>(i - 1)];
  }
  data.Easting = easting;
  data.Northing = northing;
  DialogGetCheck(kClosedSourceField, data.ClosedSource);
  data.NumCorners = count;
  data.ECORNER = std::move(eastings);
  data.NCORNER = std::move(northings);
  cancel = false;
  return true;
}

}  // namespace

DataEntryMemory& editSegmentsMemory() {
  static DataEntryMemory memory;
  return memory;
}

void EditSegments(SoundingData& data, bool& cancel) {
  cancel = true;
  WDialogLoad(kSegmentsDialog);
  WDialogSelect(kSegmentsDialog);
  fillSegments(data);
  DataEntryFrame frame(kSegmentsDialog, segmentsLayout(), editSegmentsMemory());
  frame.show(kCornerEastingColumn, data.NumCorners);
  // cancel stays true after Cancel; the store sets it (false, or true after an allocation failure).
  runEntryLoop(frame, kSegmentsDialog, [&] { return storeSegments(frame, data, cancel); },
               [](int, const EventRecord&) { return false; });
  frame.end();
}

}  // namespace orva
