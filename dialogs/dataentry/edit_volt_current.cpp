// EditVoltCurrent: voltages and currents of a DC sounding in a grid (see edit_volt_current.h).

#include "dialogs/dataentry/edit_volt_current.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "dialogs/dataentry/entry_columns.h"
#include "dialogs/dataentry/entry_header.h"
#include "dialogs/dataentry/geom_factor.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/events.h"

#include <vector>

namespace orva {
namespace {

constexpr int kVoltAbscissaColumn = 2;
constexpr int kVoltMnColumn = 3;
constexpr int kReadOnlyColumn = 2;
constexpr int kPastedBlockEvent = 1;  // the origin of a paste's block event (style 0x40)

// Tells a filled cell from an empty one and says nothing of the sign of its value, which
// cellChanged tests apart.
bool voltCellHoldsValue(int grid, int column, int row) { return WInfoGridCell(grid, column, row, 1) > 0; }

// The value starts at 0, so a read that sets nothing gives 0, which the tests for positive values
// in cellChanged turn away.
float voltCell(int grid, int column, int row) {
  float value = 0.0f;
  WGridGetCellReal(grid, column, row, value);
  return value;
}

bool isSchlumbergerVolt(const SoundingData& data) { return sameDataType(data.DataType, kSchlumbergerArray); }

// The VOLTS columns of V and I: 2 and 3, or 3 and 4 with IP.
int voltageColumnOf(const SoundingData& data) { return data.NumComponents >= 2 ? 3 : 2; }

// Puts the row's reading and its rhoA; the row's cells are those of the dialog's columns.
void putReading(int grid, int row, int vColumn, int rhoColumn, float v, float i, float vi, float rhoA) {
  WGridPutCellReal(grid, vColumn, row, v);
  WGridPutCellReal(grid, vColumn + 1, row, i);
  WGridPutCellReal(grid, vColumn + 2, row, vi);
  WGridPutCellReal(grid, rhoColumn, row, rhoA);
}

class VoltCurrentEntry {
 public:
  VoltCurrentEntry(SoundingData& data, const VoltCurrentDialog& d)
      : data_(data), d_(d), frame_(d.dialog, layout(d), editVoltCurrentMemory()) {
    // Assigns just the head part of the sounding. A dipole length typed in the dialog goes into
    // geometry_, so computing with it leaves data_ as it was.
    static_cast<SoundingDataHead&>(geometry_) = data;
  }

  void run(bool& cancel);

 private:
  static EntryGridLayout layout(const VoltCurrentDialog& d);
  void fill();
  void cellChanged(int column, int row);
  void recomputeFrom(int firstRow, int lastRow);
  // Turns a grid column into GeomFactor's mode by its distance from V: with V in column 4, column
  // 4 gives 1, column 5 gives 2 and column 6 (V/I) gives 3. Columns left of V give 0 or less,
  // which GridRowRhoA treats like mode 1.
  int modeOfColumn(int column) const { return column - d_.vColumn + 1; }
  bool store();

  SoundingData& data_;
  VoltCurrentDialog d_;
  DataEntryFrame frame_;
  SoundingData geometry_;  // the type, length unit and dipole length the dialog computes with
};

EntryGridLayout VoltCurrentEntry::layout(const VoltCurrentDialog& d) {
  EntryGridLayout layout;
  layout.grid = d.grid;
  // The last column is the mask right of the last value: column 10 when IP is in 9, or column 8
  // when there is no IP and rhoA is in 7.
  layout.lastColumn = d.ipColumn > 0 ? d.ipColumn + 1 : d.rhoColumn + 1;
  for (int column = kVoltAbscissaColumn; column <= d.rhoColumn; ++column) layout.valueColumns.push_back(column);
  layout.maskColumns.push_back(d.rhoColumn + 1);
  if (d.ipColumn > 0) {
    layout.valueColumns.push_back(d.ipColumn);
    layout.maskColumns.push_back(d.ipColumn + 1);
  }
  layout.rowColumns = layout.valueColumns;  // the boxes stay in their rows
  // Schlumberger geometry is the pair AB/2 and MN in columns 2 and 3; the other arrays have column
  // 2 alone.
  layout.geometryColumns = d.schlumberger ? 2 : 1;
  return layout;
}

void VoltCurrentEntry::fill() {
  const int grid = d_.grid;
  putEntryHeader(data_, !d_.schlumberger);
  putEntryRowNumbers(grid);
  WGridState(grid, d_.rhoColumn, kReadOnlyColumn);
  const std::string_view heading =
      d_.schlumberger ? "AB/2" : (entryTypeFields(data_.DataType).dipoleLength ? "\"n\"" : "Spacing");
  WGridLabelColumn(grid, kVoltAbscissaColumn, heading);
  // A sounding with more points than the grid has rows is shown up to the last grid row.
  const int n = std::min(data_.NumPoints, kEntryGridRows);
  const int vIn = voltageColumnOf(data_);
  if (n < 1 || data_.TIME.size() < n || data_.VOLTS.extent(2) < vIn + 1 || data_.VOLTS.extent(1) < n) return;
  // Masks start unticked, which is what a row shows when LMASK is too small to hold its mask.
  std::vector<int> rhoMasks(static_cast<std::size_t>(n), 0);
  std::vector<int> ipMasks(static_cast<std::size_t>(n), 0);
  for (int row = 1; row <= n; ++row) {
    const auto at = static_cast<std::size_t>(row - 1);
    const float v = data_.VOLTS(row, vIn);
    const float i = data_.VOLTS(row, vIn + 1);
    WGridPutCellReal(grid, kVoltAbscissaColumn, row, data_.TIME(row, 1));
    if (d_.schlumberger && data_.TIME.extent(2) >= 2) WGridPutCellReal(grid, kVoltMnColumn, row, data_.TIME(row, 2));
    WGridPutCellReal(grid, d_.vColumn, row, v);
    WGridPutCellReal(grid, d_.vColumn + 1, row, i);
    if (i != 0.0f) WGridPutCellReal(grid, d_.vColumn + 2, row, v / i);  // no V/I without a current
    WGridPutCellReal(grid, d_.rhoColumn, row, data_.VOLTS(row, 1));
    if (data_.LMASK.extent(1) >= n) rhoMasks[at] = isTrue(data_.LMASK(row, 1)) ? 1 : 0;
    if (d_.ipColumn > 0) {
      WGridPutCellReal(grid, d_.ipColumn, row, data_.VOLTS(row, 2));
      if (data_.LMASK.extent(2) >= 2) ipMasks[at] = isTrue(data_.LMASK(row, 2)) ? 1 : 0;
    }
  }
  WGridPutCheckBox(grid, d_.rhoColumn + 1, rhoMasks, n);
  if (d_.ipColumn > 0) WGridPutCheckBox(grid, d_.ipColumn + 1, ipMasks, n);
}

// The single-row recomputation after a change of cell (column, row).
void VoltCurrentEntry::cellChanged(int column, int row) {
  const int grid = d_.grid;
  const int iColumn = d_.vColumn + 1;
  const int ratioColumn = d_.vColumn + 2;
  // Changes in the rhoA, IP and mask columns end here, as they do not enter the factor or the
  // ratio.
  if (column < kVoltAbscissaColumn || column > ratioColumn || row < 1) return;
  // Without MN the V column takes its place in the list of required cells; GeomFactor then gets 0
  // for MN.
  const int mnColumn = d_.schlumberger ? kVoltMnColumn : d_.vColumn;
  for (int c : {kVoltAbscissaColumn, mnColumn, d_.vColumn, iColumn}) {
    if (!voltCellHoldsValue(grid, c, row)) return;
  }
  float a = voltCell(grid, kVoltAbscissaColumn, row);
  float third = voltCell(grid, mnColumn, row);
  float v = voltCell(grid, d_.vColumn, row);
  float i = voltCell(grid, iColumn, row);
  float vi = 0.0f;
  // A typed V/I gives V: a ratio of 2 with a current of 50 makes V 100. A change in another column
  // goes the opposite way, so V 100 and I 50 make the ratio 2.
  if (column == ratioColumn) {
    if (!voltCellHoldsValue(grid, ratioColumn, row)) return;
    vi = voltCell(grid, ratioColumn, row);
    if (vi <= 0.0f || i <= 0.0f) return;
    v = vi * i;
  } else {
    if (v <= 0.0f || i <= 0.0f) return;
    vi = v / i;
  }
  if (a <= 0.0f || third <= 0.0f) return;
  // Lengths are converted for the computation alone; putReading does not write them back, so the
  // grid keeps them in the unit typed.
  a = dcLengthInMetres(geometry_, a);
  third = dcLengthInMetres(geometry_, third);
  float rhoA = 0.0f;
  bool valid = false;
  GeomFactor(geometry_, a, d_.schlumberger ? third : 0.0f, v, i, vi, rhoA, modeOfColumn(column), valid);
  if (valid) {
    putReading(grid, row, d_.vColumn, d_.rhoColumn, v, i, vi, rhoA);
  } else {
    // Without a valid result the cell just changed is emptied and the row's other cells stay as
    // they are.
    WGridClearCell(grid, column, row);
  }
}

void VoltCurrentEntry::recomputeFrom(int firstRow, int lastRow) {
  // The current column decides which value leads. After Column Math in the V/I column, V is
  // derived from the new ratios; in another column, or with no current cell, V/I is derived from V
  // and I.
  const int column = frame_.currentColumn();
  GridRowRhoA(d_.grid, geometry_, firstRow, lastRow, d_.vColumn, d_.rhoColumn, column > 0 ? modeOfColumn(column) : 1);
}

bool VoltCurrentEntry::store() {
  // Rows are counted over the abscissa to V/I, the longest column deciding. The rhoA column is
  // left out because it is computed from the others.
  const int ratioColumn = d_.vColumn + 2;
  const int points = frame_.rowsToStore(kVoltAbscissaColumn, ratioColumn);
  if (points == 0) return false;
  // A reading typed last, whose cell the grid took as OK was pressed, is computed too.
  GridRowRhoA(d_.grid, geometry_, 1, points, d_.vColumn, d_.rhoColumn, kReadingFromVoltage);
  // This has to follow the recomputation above, which fills a V/I cell still empty beside a valid
  // V and I.
  if (!frame_.allCellsFilled(points, kVoltAbscissaColumn, ratioColumn)) return false;
  std::vector<float> abscissae;
  std::vector<float> mn;
  std::vector<float> rho;
  std::vector<float> ip;
  if (!frame_.readPositive(kVoltAbscissaColumn, points, abscissae)) return false;
  if (d_.schlumberger && !frame_.readPositive(kVoltMnColumn, points, mn)) return false;
  // A row that gave no result has its rhoA cell emptied by GridRowRhoA, so it reads as the
  // negative preset and stops OK here, with that cell made current.
  if (!frame_.readPositive(d_.rhoColumn, points, rho)) return false;
  if (d_.ipColumn > 0 && !frame_.readPositive(d_.ipColumn, points, ip)) return false;
  const std::vector<float> v = frame_.readColumn(d_.vColumn, points);
  const std::vector<float> i = frame_.readColumn(d_.vColumn + 1, points);
  EntryPoints stored{abscissae, mn, {rho}, frame_.readBoxes(d_.rhoColumn + 1, points), {}, frame_.shownPoints(points)};
  if (d_.ipColumn > 0) {
    stored.volts.push_back(ip);
    stored.secondMasks = frame_.readBoxes(d_.ipColumn + 1, points);
  }
  stored.volts.push_back(v);
  stored.volts.push_back(i);
  return storeEntryPoints(data_, stored, "EditVoltCurrent");
}

void VoltCurrentEntry::run(bool& cancel) {
  // Stays true until store succeeds, so leaving by Cancel reports a cancelled entry.
  cancel = true;
  fill();
  frame_.show(d_.rhoColumn, data_.NumPoints);
  const bool dipole = entryTypeFields(data_.DataType).dipoleLength;
  for (;;) {
    int kind = 0;
    EventRecord event;
    WEventWait(kind, event);
    // The cell is tracked before the window test and before the branches below, so that the
    // buttons and recomputeFrom find the current cell up to date.
    frame_.trackCell(kind, event);
    if (event.Window != d_.dialog) continue;
    // For a pasted block the grid is in Value2, and PixelX and PixelY carry its first and last
    // cell; a single changed cell has the grid in Value1 and its cell in PixelX.
    if (kind == EvFieldChange && event.Value2 == d_.grid && event.Origin == kPastedBlockEvent) {
      int firstColumn = 0;
      int firstRow = 0;
      int lastColumn = 0;
      int lastRow = 0;
      WGridEventCell(event.PixelX, firstColumn, firstRow);
      WGridEventCell(event.PixelY, lastColumn, lastRow);
      // A block that starts in the V/I column gives V from the ratio. One that starts further left
      // counts as V and I, and its ratios are replaced by the computed ones.
      const bool fromRatio = firstColumn == d_.vColumn + 2;
      GridRowRhoA(d_.grid, geometry_, firstRow, lastRow, d_.vColumn, d_.rhoColumn,
                  fromRatio ? kReadingFromRatio : kReadingFromVoltage);
      continue;
    }
    if (kind == EvFieldChange && event.Value1 == d_.grid && event.PixelX > 0) {
      int column = 0;
      int row = 0;
      WGridEventCell(event.PixelX, column, row);
      cellChanged(column, row);
      continue;
    }
    if (kind == EvFieldChange && dipole && event.Value1 == kDipoleLengthField) {
      // A length being typed that is no length yet changes nothing; OK tells it.
      FieldNumbers length;
      if (!length.real(kDipoleLengthField, geometry_.DipoleLength, NumberNeed::NotNegative).storeWhenTaken()) continue;
      // The length belongs to the whole sounding, so all grid rows are computed anew.
      recomputeFrom(1, kEntryGridRows);
      continue;
    }
    if (kind != EvButton) continue;
    if (event.Value1 == kDialogButtonOk) {
      // When a check fails the dialog stays open, with the grid as the user left it apart from the
      // recomputed rows.
      if (!store()) continue;
      cancel = false;
      break;
    }
    if (event.Value1 == kDialogButtonCancel) break;
    if (!frame_.handleButton(event.Value1)) continue;
    const int button = event.Value1;
    // A geometry file is read into the grid from row 1, whatever the current row is.
    if (button == kOpenGeometryButton) {
      recomputeFrom(1, kEntryGridRows);
    } else if (button != kSaveGeometryButton && button != kSaveGeometryAsButton && frame_.currentRow() > 0) {
      // Column Math, Insert and Delete change cells from the current row down, so the rows above
      // need no recomputation. The two Save buttons change no cell and are left out.
      recomputeFrom(frame_.currentRow(), kEntryGridRows);
    }
  }
  frame_.end();
}

}  // namespace

VoltCurrentDialog voltCurrentDialogFor(const SoundingData& data) {
  const bool ip = data.NumComponents >= 2;
  if (isSchlumbergerVolt(data)) return ip ? VoltCurrentDialog{152, 1183, 4, 7, 9, true} : VoltCurrentDialog{117, 1064, 4, 7, 0, true};
  return ip ? VoltCurrentDialog{150, 1181, 3, 6, 8, false} : VoltCurrentDialog{112, 1063, 3, 6, 0, false};
}

void GridRowRhoA(int grid, const SoundingData& data, int firstRow, int lastRow, int vColumn, int resultColumn, int mode) {
  const bool schlumberger = isSchlumbergerVolt(data);
  const int iColumn = vColumn + 1;
  const int ratioColumn = vColumn + 2;
  for (int row = std::max(firstRow, 1); row <= std::min(lastRow, kEntryGridRows); ++row) {
    // Emptied before the tests, so a row skipped for a missing value or refused by GeomFactor
    // shows no stale rhoA.
    WGridClearCell(grid, resultColumn, row);
    if (!voltCellHoldsValue(grid, kVoltAbscissaColumn, row)) continue;
    float mn = 0.0f;
    if (schlumberger) {
      if (!voltCellHoldsValue(grid, kVoltMnColumn, row)) continue;
      mn = dcLengthInMetres(data, voltCell(grid, kVoltMnColumn, row));
    }
    const int given = mode == kReadingFromRatio ? ratioColumn : vColumn;
    if (!voltCellHoldsValue(grid, given, row) || !voltCellHoldsValue(grid, iColumn, row)) continue;
    // The member of the pair V and V/I that is not given goes in as 0, and putReading writes both
    // back after a valid result.
    float v = mode == kReadingFromRatio ? 0.0f : voltCell(grid, vColumn, row);
    float vi = mode == kReadingFromRatio ? voltCell(grid, ratioColumn, row) : 0.0f;
    float i = voltCell(grid, iColumn, row);
    const float a = dcLengthInMetres(data, voltCell(grid, kVoltAbscissaColumn, row));
    float rhoA = 0.0f;
    bool valid = false;
    GeomFactor(data, a, mn, v, i, vi, rhoA, mode, valid);
    if (valid) putReading(grid, row, vColumn, resultColumn, v, i, vi, rhoA);
  }
}

DataEntryMemory& editVoltCurrentMemory() {
  // One object lasts for the whole run of the program, so place, file name and Column Math numbers
  // carry over from one opening to the next.
  static DataEntryMemory memory;
  return memory;
}

void EditVoltCurrent(SoundingData& data, bool& cancel) {
  const VoltCurrentDialog d = voltCurrentDialogFor(data);
  // The dialog must be loaded and selected before fill writes to its grid; the frame's end unloads
  // it when run leaves its loop.
  WDialogLoad(d.dialog);
  WDialogSelect(d.dialog);
  VoltCurrentEntry entry(data, d);
  entry.run(cancel);
}

}  // namespace orva
