// EditSysResponse: a system response in a grid (see edit_sys_response.h).

#include "dialogs/dataentry/edit_sys_response.h"

#include "dialogs/dataentry/entry_columns.h"
#include "dialogs/dataentry/entry_loop.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr int kEndOfResponseField = 1562;
constexpr int kSysTimeColumn = 2;
constexpr int kSysValueColumn = 3;

EntryGridLayout sysResponseLayout() {
  EntryGridLayout layout;
  layout.grid = kSysResponseGrid;
  layout.lastColumn = kSysValueColumn;
  layout.valueColumns = {kSysTimeColumn, kSysValueColumn};
  layout.rowColumns = layout.valueColumns;
  return layout;
}

void fillSysResponse(const SoundingData& data) {
  DialogPutCheck(kEndOfResponseField, data.TimeFromResponseEnd);
  putEntryRowNumbers(kSysResponseGrid);
  const int n = std::min({data.NumSystem, kEntryGridRows, data.TSYSTEM.size(), data.SYSTEM.size()});
  if (n < 1) return;
  WGridPutReal(kSysResponseGrid, kSysTimeColumn, data.TSYSTEM.values(), n);
  WGridPutReal(kSysResponseGrid, kSysValueColumn, data.SYSTEM.values(), n);
}

// The first row (2..n) whose time is not above the one before it; 0 when they all increase.
int firstTimeNotIncreasing(const std::vector<float>& times) {
  for (std::size_t i = 1; i < times.size(); ++i) {
    if (!(times[i] > times[i - 1])) return static_cast<int>(i) + 1;
  }
  return 0;
}

// OK: checks the grid and stores it; false when the dialog goes on.
bool storeSysResponse(DataEntryFrame& frame, SoundingData& data, bool& cancel) {
  const int count = frame.rowsToStore(kSysTimeColumn, kSysValueColumn);
  if (count == 0 || !frame.allCellsFilled(count, kSysTimeColumn, kSysValueColumn)) return false;
  RecordArray<float> times;
  RecordArray<float> values;
  if (!times.allocate(count) || !values.allocate(count)) {
    LibMessage("Allocation error in EditSysResponse");
    cancel = true;
    return true;
  }
  const std::vector<float> typedTimes = frame.readColumn(kSysTimeColumn, count);
  const std::vector<float> typedValues = frame.readColumn(kSysValueColumn, count);
  if (const int row = firstTimeNotIncreasing(typedTimes); row > 0) {
    LibNotice("The times of the system response do not increase at row " + std::to_string(row));
  }
  std::copy(typedTimes.begin(), typedTimes.end(), times.values().begin());
  std::copy(typedValues.begin(), typedValues.end(), values.values().begin());
  DialogGetCheck(kEndOfResponseField, data.TimeFromResponseEnd);
  data.NumSystem = count;
  data.TSYSTEM = std::move(times);
  data.SYSTEM = std::move(values);
  cancel = false;
  return true;
}

}  // namespace

DataEntryMemory& editSysResponseMemory() {
  static DataEntryMemory memory;
  return memory;
}

void EditSysResponse(SoundingData& data, bool& cancel) {
  cancel = true;
  WDialogLoad(kSysResponseDialog);
  WDialogSelect(kSysResponseDialog);
  fillSysResponse(data);
  DataEntryFrame frame(kSysResponseDialog, sysResponseLayout(), editSysResponseMemory());
  frame.show(kSysValueColumn, data.NumSystem);
  // cancel stays true after Cancel; the store sets it (false, or true after an allocation failure).
  runEntryLoop(frame, kSysResponseDialog, [&] { return storeSysResponse(frame, data, cancel); },
               [](int, const EventRecord&) { return false; });
  frame.end();
}

}  // namespace orva
