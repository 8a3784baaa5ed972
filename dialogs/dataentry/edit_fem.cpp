// EditFEM: frequency-EM in-phase and quadrature readings in a grid (see edit_fem.h).

#include "dialogs/dataentry/edit_fem.h"

#include "base/logical.h"
#include "data/state_common.h"
#include "data/units.h"
#include "dialogs/dataentry/entry_columns.h"
#include "dialogs/dataentry/entry_header.h"
#include "dialogs/dataentry/entry_loop.h"
#include "dialogs/dataentry/fem_geometry_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"

#include <array>

namespace orva {
namespace {

// Edits frequency-EM in-phase and quadrature readings in a grid, with a mask box beside each
// reading. The selector makes one of frequency, spacing and height the abscissa that varies down
// the grid, while the geometry box holds the values that are the same for all points. On OK
// storeFem builds a fresh sounding from the grid, box and header and puts it in place once all of
// them have been accepted. The geometry last used is kept in StateCommon, which supplies the box
// when a sounding has no rows.
constexpr int kFemAbscissaColumn = 2;
constexpr int kInPhaseColumn = 3;
constexpr int kQuadratureColumn = 5;
constexpr int kFemLastColumn = 6;
constexpr std::array<int, 3> kFemValueColumns = {kFemAbscissaColumn, kInPhaseColumn, kQuadratureColumn};

// Each mask column follows its reading, 4 after 3 and 6 after 5; fillFemDialog and storeFem rely
// on the same step of one.
EntryGridLayout femLayout(int grid) {
  EntryGridLayout layout;
  layout.grid = grid;
  layout.lastColumn = kFemLastColumn;
  layout.valueColumns = {kFemAbscissaColumn, kInPhaseColumn, kQuadratureColumn};
  layout.maskColumns = {kInPhaseColumn + 1, kQuadratureColumn + 1};
  layout.rowColumns = {2, 3, 4, 5, 6};
  return layout;
}

void fillFemDialog(const SoundingData& data, int grid, int selector) {
  putEntryHeader(data, false);
  putEntryRowNumbers(grid);
  const int n = std::min(data.NumPoints, kEntryGridRows);
  const bool hasRows = n >= 1 && data.TIME.size() >= n && data.TIME.extent(2) >= 3;
  // The grid also needs two columns of readings and masks, whereas the geometry box below needs
  // the abscissa array alone.
  if (hasRows && data.VOLTS.extent(2) >= 2 && data.LMASK.extent(2) >= 2) {
    WGridPutReal(grid, kFemAbscissaColumn, soundingColumn(data.TIME, selector, n), n);
    WGridPutReal(grid, kInPhaseColumn, soundingColumn(data.VOLTS, 1, n), n);
    WGridPutCheckBox(grid, kInPhaseColumn + 1, soundingMasks(data.LMASK, 1, n), n);
    WGridPutReal(grid, kQuadratureColumn, soundingColumn(data.VOLTS, 2, n), n);
    WGridPutCheckBox(grid, kQuadratureColumn + 1, soundingMasks(data.LMASK, 2, n), n);
  }
  StateCommon& common = stateCommon();
  if (hasRows) {
    // The first point can stand for the whole sounding, because storeFem gives every row the same
    // fixed values.
    common.LastFemFrequency = data.TIME(1, 1);
    common.LastFemSpacing = data.TIME(1, 2);
    common.LastFemHeight = data.TIME(1, 3);
  }
  putFemGeometryBox(selector, FemGeometry{common.LastFemFrequency, common.LastFemSpacing, common.LastFemHeight});
}

// OK: checks the grid and stores it; false when the dialog goes on.
bool storeFem(DataEntryFrame& frame, int selector, SoundingData& data) {
  const int n = frame.rowsToStore(kFemValueColumns);
  // Every value cell must be filled, since no missing value is put in for a reading here; a failed
  // check returns to the dialog.
  if (n == 0 || !frame.allCellsFilled(n, kFemValueColumns)) return false;
  const std::vector<float> abscissae = frame.readColumn(kFemAbscissaColumn, n);
  const std::vector<float> inPhase = frame.readColumn(kInPhaseColumn, n);
  const std::vector<float> quadrature = frame.readColumn(kQuadratureColumn, n);
  const std::vector<int> inPhaseMasks = frame.readBoxes(kInPhaseColumn + 1, n);
  const std::vector<int> quadratureMasks = frame.readBoxes(kQuadratureColumn + 1, n);
  StateCommon& common = stateCommon();
  // A working copy, so that a refused OK leaves the remembered geometry as it was; it is written
  // back after the arrays are in place.
  FemGeometry geometry{common.LastFemFrequency, common.LastFemSpacing, common.LastFemHeight};
  SoundingDataHead head = data;
  FieldNumbers numbers;
  readFemGeometryBox(selector, geometry, numbers);
  readEntryHeader(head, numbers);
  if (!numbers.store()) return false;
  SoundingData fresh;
  if (!makeOneSweepArrays(head, {n, 2, 3, 3, 1, selector}, fresh, "EditFEM")) return false;
  const std::array<float, 3> fixed = {geometry.frequency, geometry.spacing, geometry.height};
  for (int i = 1; i <= n; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    // The three columns first take the fixed values, then the selector's column is overwritten
    // with the row's abscissa. With selector 1, spacing 10, height 1 and abscissae 100 and 200,
    // the rows become 100, 10, 1 and 200, 10, 1.
    for (int column = 1; column <= 3; ++column) fresh.TIME(i, column) = fixed[static_cast<std::size_t>(column - 1)];
    fresh.TIME(i, selector) = abscissae[at];
    fresh.VOLTS(i, 1) = inPhase[at];
    fresh.VOLTS(i, 2) = quadrature[at];
    fresh.LMASK(i, 1) = toLogical(inPhaseMasks[at] > 0);
    fresh.LMASK(i, 2) = toLogical(quadratureMasks[at] > 0);
  }
  // Needs the old points still in data, so it comes before takeEntryArrays.
  keepErrorBars(data, frame.shownPoints(n), fresh);
  takeEntryArrays(data, fresh);
  common.LastFemFrequency = geometry.frequency;
  common.LastFemSpacing = geometry.spacing;
  common.LastFemHeight = geometry.height;
  return true;
}

}  // namespace

// Readings in ppm have a dialog and grid of their own, but both dialogs use the column layout of
// femLayout and the one editFemMemory.
FemDialog femDialogFor(const SoundingData& data) {
  if (sameUnit(data.DataUnit, "(ppm)")) return {224, 1400};
  return {129, 1129};
}

DataEntryMemory& editFemMemory() {
  static DataEntryMemory memory;
  return memory;
}

void EditFEM(SoundingData& data, bool& cancel) {
  cancel = true;
  const FemDialog d = femDialogFor(data);
  // The selector is used as a column number of TIME, so a value outside 1 to 3 becomes 1, the
  // frequency.
  const int selector = data.SoundingMode >= 1 && data.SoundingMode <= 3 ? data.SoundingMode : 1;
  WDialogLoad(d.dialog);
  WDialogSelect(d.dialog);
  fillFemDialog(data, d.grid, selector);
  DataEntryFrame frame(d.dialog, femLayout(d.grid), editFemMemory());
  frame.show(kQuadratureColumn, data.NumPoints);
  // The extra handler claims no event, and the selector is passed as it was on opening, so the
  // abscissa quantity cannot change while the dialog is up.
  cancel = !runEntryLoop(frame, d.dialog, [&] { return storeFem(frame, selector, data); },
                         [](int, const EventRecord&) { return false; });
  frame.end();
}

}  // namespace orva
