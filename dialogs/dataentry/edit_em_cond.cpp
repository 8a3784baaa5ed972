// EditEMCond: conductivity-meter readings in a grid (see edit_em_cond.h).

#include "dialogs/dataentry/edit_em_cond.h"

#include "base/logical.h"
#include "base/no_value.h"
#include "dialogs/dataentry/entry_columns.h"
#include "dialogs/dataentry/entry_header.h"
#include "dialogs/dataentry/entry_loop.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/events.h"
#include "util/dialog_grid_fields.h"

#include <array>

namespace orva {
namespace {

// Edits conductivity-meter readings in a grid whose two mode columns are opened or locked by a
// radio group. EditEMCond fills the dialog and gives runEntryLoop a storing step and a handler for
// the radio group and the instrument table. Storing collects everything in locals and a fresh
// sounding, which replaces the arrays last, so a refused OK leaves the sounding unchanged. The
// mode selector, 1 to 3, sets the radio button, the locked columns and which readings are stored.
constexpr int kEmCondGrid = 1241;
constexpr int kFrequencyColumn = 2;
constexpr int kEmHeightColumn = 4;
constexpr int kHmdColumn = 5;
constexpr int kVmdColumn = 7;
constexpr int kEmCondLastColumn = 8;
constexpr int kBothModesButton = 1238;
constexpr int kVmdOnlyButton = 1240;
constexpr int kInstrumentTableButton = 1253;
constexpr int kHideButton = 1252;
constexpr std::array<int, 3> kGeometryColumns = {2, 3, 4};

// Both tests exclude one value, so selector 1 passes the two of them, while 2 passes only this one
// and 3 only hasVmd.
bool hasHmd(int selector) { return selector != 3; }
bool hasVmd(int selector) { return selector != 2; }

// Each mode's mask box is in the column just after its values: 5 and 6 for HMD, 7 and 8 for VMD.
// The three geometry columns lead valueColumns and must agree with kGeometryColumns.
EntryGridLayout emCondLayout() {
  EntryGridLayout layout;
  layout.grid = kEmCondGrid;
  layout.lastColumn = kEmCondLastColumn;
  layout.valueColumns = {2, 3, 4, kHmdColumn, kVmdColumn};
  layout.maskColumns = {kHmdColumn + 1, kVmdColumn + 1};
  layout.rowColumns = {2, 3, 4, 5, 6, 7, 8};
  layout.geometryColumns = 3;
  layout.saveFromFirstColumn = true;
  return layout;
}

// A mode's mask column is locked along with its values, so a box cannot be changed for readings
// that the sounding does not have.
void lockModeColumns(int selector) {
  const int hmd = hasHmd(selector) ? kColumnEditable : kColumnLocked;
  const int vmd = hasVmd(selector) ? kColumnEditable : kColumnLocked;
  WGridState(kEmCondGrid, kHmdColumn, hmd);
  WGridState(kEmCondGrid, kHmdColumn + 1, hmd);
  WGridState(kEmCondGrid, kVmdColumn, vmd);
  WGridState(kEmCondGrid, kVmdColumn + 1, vmd);
}

// The position in the group is itself the selector, and a position outside 1 to 3 counts as both
// modes.
int chosenModes() {
  int position = 1;
  WDialogGetRadioButton(kBothModesButton, position);
  return position >= 1 && position <= 3 ? position : 1;
}

void fillEmCondDialog(const SoundingData& data, int selector) {
  putEntryHeader(data, false);
  putEntryRowNumbers(kEmCondGrid);
  // The three button numbers are consecutive: selector 3 gives 1238 + 3 - 1 = 1240,
  // kVmdOnlyButton.
  WDialogPutRadioButton(kBothModesButton + selector - 1);
  lockModeColumns(selector);
  const int n = std::min(data.NumPoints, kEntryGridRows);
  // Arrays that are missing or too narrow leave the grid empty; the header, row numbers and modes
  // are already in place by then.
  if (n < 1 || data.TIME.size() < n || data.TIME.extent(2) < 3 || data.VOLTS.extent(2) < 2 || data.LMASK.extent(2) < 2) {
    return;
  }
  for (int column = 1; column <= 3; ++column) WGridPutReal(kEmCondGrid, kFrequencyColumn + column - 1, soundingColumn(data.TIME, column, n), n);
  const int modeColumns[2] = {kHmdColumn, kVmdColumn};
  for (int c = 1; c <= 2; ++c) {
    const int column = modeColumns[c - 1];
    const std::vector<float> values = soundingColumn(data.VOLTS, c, n);
    for (int row = 1; row <= n; ++row) {
      const float value = values[static_cast<std::size_t>(row - 1)];
      // Written cell by cell so that a no-value leaves its cell empty instead of showing 1e20.
      if (!isDummy(value)) WGridPutCellReal(kEmCondGrid, column, row, value);
    }
    WGridPutCheckBox(kEmCondGrid, column + 1, soundingMasks(data.LMASK, c, n), n);
  }
}

// A mode's column of rows 1..n: the cells read (an empty one the no-value), or all no-values when
// the sounding does not have the mode.
std::vector<float> modeValues(bool present, int column, int n) {
  // Filled with no-values first, so a mode that is switched off is stored as missing even if its
  // locked cells still show numbers.
  std::vector<float> values(static_cast<std::size_t>(n), kMissingValue);
  if (present) GridGetReals(kEmCondGrid, column, values, n);
  return values;
}

bool storeEmCond(DataEntryFrame& frame, SoundingData& data) {
  const int selector = chosenModes();
  const int n = frame.rowsToStore(kGeometryColumns);
  if (n == 0) return false;
  const std::vector<float> frequency = frame.readColumn(kFrequencyColumn, n);
  const std::vector<float> spacing = frame.readColumn(kFrequencyColumn + 1, n);
  const std::vector<float> height = frame.readColumn(kEmHeightColumn, n);
  const std::vector<float> hmd = modeValues(hasHmd(selector), kHmdColumn, n);
  const std::vector<float> vmd = modeValues(hasVmd(selector), kVmdColumn, n);
  const std::vector<int> hmdMasks = frame.readBoxes(kHmdColumn + 1, n);
  const std::vector<int> vmdMasks = frame.readBoxes(kVmdColumn + 1, n);
  // The header is read into a copy, so a refused number returns to the dialog with the sounding's
  // own header unchanged.
  SoundingDataHead head = data;
  FieldNumbers numbers;
  readEntryHeader(head, numbers);
  if (!numbers.store()) return false;
  SoundingData fresh;
  if (!makeOneSweepArrays(head, {n, 2, 3, 3, 1, selector}, fresh, "EditEMCond")) return false;
  for (int i = 1; i <= n; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    fresh.TIME(i, 1) = frequency[at];
    fresh.TIME(i, 2) = spacing[at];
    fresh.TIME(i, 3) = height[at];
    fresh.VOLTS(i, 1) = hmd[at];
    fresh.VOLTS(i, 2) = vmd[at];
    fresh.LMASK(i, 1) = toLogical(hmdMasks[at] > 0);
    fresh.LMASK(i, 2) = toLogical(vmdMasks[at] > 0);
  }
  // The error bars must be carried over while data still holds the old points, so this comes
  // before takeEntryArrays.
  keepErrorBars(data, frame.shownPoints(n), fresh);
  takeEntryArrays(data, fresh);
  return true;
}

// Dialog 171 beside the entry dialog: owned by it (the entry dialog whose button asked for it is
// the active one), so it stays above the entry dialog while the user types there; the entry dialog
// keeps working beside it (a modeless show beside a semi-modeless one).
class InstrumentTable {
 public:
  // A table already open is hidden first, which records its place, so it comes back where the user
  // had moved it. The entry dialog is selected again at the end because the field calls work on
  // the selected dialog.
  void show() {
    if (shown_) hide();
    WDialogLoad(kInstrumentTableDialog, kInstrumentTableDialog, kDialogOwnerNow);
    WDialogSelect(kInstrumentTableDialog);
    WDialogShow(instrumentTablePlace().x, instrumentTablePlace().y, 0, kDialogModeless);
    WDialogSelect(kEmCondDialog);
    shown_ = true;
  }
  // Does nothing when the table is not shown, so EditEMCond can call it however the dialog ended.
  // The place is read before the dialog is hidden and unloaded.
  void hide() {
    if (!shown_) return;
    WDialogSelect(kInstrumentTableDialog);
    instrumentTablePlace() = {WDialogInfo(kDialogPlaceX), WDialogInfo(kDialogPlaceY)};
    WDialogHide();
    WDialogUnload();
    WDialogSelect(kEmCondDialog);
    shown_ = false;
  }

 private:
  bool shown_ = false;
};

}  // namespace

DataEntryMemory& editEmCondMemory() {
  static DataEntryMemory memory;
  return memory;
}

DialogPlace& instrumentTablePlace() {
  static DialogPlace place;
  return place;
}

void EditEMCond(SoundingData& data, bool& cancel) {
  cancel = true;
  const int selector = data.SoundingMode >= 1 && data.SoundingMode <= 3 ? data.SoundingMode : 1;
  WDialogLoad(kEmCondDialog);
  WDialogSelect(kEmCondDialog);
  fillEmCondDialog(data, selector);
  DataEntryFrame frame(kEmCondDialog, emCondLayout(), editEmCondMemory());
  frame.show(kVmdColumn, data.NumPoints);
  InstrumentTable table;
  // Remembers the modes the columns were last locked for, so that events which leave the choice as
  // it was do not set the column states again.
  int shownModes = selector;
  const auto extra = [&](int kind, const EventRecord& event) {
    // The Hide button belongs to the table's window, so it is tested before events from windows
    // other than the entry dialog are turned away.
    if (kind == EvButton && event.Window == kInstrumentTableDialog && event.Value1 == kHideButton) {
      table.hide();
      return true;
    }
    if (event.Window != kEmCondDialog) return false;
    if (kind == EvButton && event.Value1 == kInstrumentTableButton) {
      table.show();
      return true;
    }
    const bool radio = event.Value1 >= kBothModesButton && event.Value1 <= kVmdOnlyButton;
    // Either value of the event may name a radio button, and both are checked. Only a press on the
    // button itself is reported as handled; a field change updates the columns and still goes on
    // to the loop.
    if ((kind == EvFieldChange || kind == EvButton) && (radio || (event.Value2 >= kBothModesButton && event.Value2 <= kVmdOnlyButton))) {
      const int modes = chosenModes();
      if (modes != shownModes) lockModeColumns(modes);
      shownModes = modes;
      return kind == EvButton && radio;
    }
    return false;
  };
  cancel = !runEntryLoop(frame, kEmCondDialog, [&] { return storeEmCond(frame, data); }, extra);
  // The table is owned by the entry dialog, so it is taken down before the frame ends.
  table.hide();
  frame.end();
}

}  // namespace orva
