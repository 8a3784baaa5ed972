// EditRhoA: apparent resistivities of a DC sounding in a grid (see edit_rho_a.h).

#include "dialogs/dataentry/edit_rho_a.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/units.h"
#include "dialogs/dataentry/entry_columns.h"
#include "dialogs/dataentry/entry_header.h"
#include "dialogs/dataentry/entry_loop.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/events.h"

#include <string>
#include <vector>

namespace orva {
namespace {

// Edits the apparent resistivities of DC soundings, with an IP column where the chosen dialog has
// one. The data type and the number of components select a descriptor of dialog, grid and column
// numbers, which then steers the headings, the filling, the layout and the storing. On OK the grid
// is checked for empty cells first and for values that are not positive second, and the collected
// points go to the shared storing routine. The event loop needs no handler of its own here, as
// these dialogs add no buttons.
constexpr std::string_view kRhoAFormat = "(F9.2)";
constexpr int kRhoAbscissaColumn = 2;
constexpr int kRhoMnColumn = 3;
constexpr float kMnShareOfAb2 = 0.1f;  // MN of a sounding stored without it

bool isSchlumbergerKind(std::string_view type) {
  return sameDataType(type, kSchlumbergerArray) || sameDataType(type, kFloatingSchlumberger) ||
         sameDataType(type, kSubmergedSchlumberger);
}

// The heading of the IP column: the IP unit from its second character, four characters (three
// for "(pfe)").
std::string ipHeading(std::string_view ipUnit) {
  // Skipping the first character drops the opening bracket, and the length keeps the closing one
  // out: "(msec)" gives "msec" and "(pfe)" gives "pfe". A unit of fewer than two characters gives
  // an empty heading.
  const std::string_view unit = ipUnit.size() > 1 ? ipUnit.substr(1) : std::string_view();
  return std::string(unit.substr(0, ipUnitIsPfe(ipUnit) ? 3 : 4));
}

std::string abscissaHeading(std::string_view type) {
  if (isSchlumbergerKind(type)) return "AB/2";
  if (entryTypeFields(type).dipoleLength) return "\"n\"";
  return "Spacing";
}

EntryGridLayout rhoALayout(const RhoADialog& d) {
  EntryGridLayout layout;
  layout.grid = d.grid;
  // A mask column stands directly right of its value. With resistivity in 4 and IP in 6 the last
  // column is 7; without IP it is 5.
  layout.lastColumn = d.ipColumn > 0 ? d.ipColumn + 1 : d.rhoColumn + 1;
  // For the Schlumberger kinds this range takes in the MN column (2, 3 and 4); for the others it
  // is just 2 and 3.
  for (int column = kRhoAbscissaColumn; column <= d.rhoColumn; ++column) layout.valueColumns.push_back(column);
  layout.maskColumns.push_back(d.rhoColumn + 1);
  if (d.ipColumn > 0) {
    layout.valueColumns.push_back(d.ipColumn);
    layout.maskColumns.push_back(d.ipColumn + 1);
  }
  for (int column = kRhoAbscissaColumn; column <= layout.lastColumn; ++column) layout.rowColumns.push_back(column);
  layout.geometryColumns = d.schlumberger ? 2 : 1;
  return layout;
}

void fillRhoADialog(const SoundingData& data, const RhoADialog& d) {
  const int grid = d.grid;
  putEntryHeader(data, d.dialog == 104 || d.dialog == 146 || d.dialog == 296);
  putEntryRowNumbers(grid);
  if (d.ipColumn > 0) WGridLabelColumn(grid, d.ipColumn, ipHeading(data.IpUnit));
  WGridLabelColumn(grid, kRhoAbscissaColumn, abscissaHeading(data.DataType));
  const int n = std::min(data.NumPoints, kEntryGridRows);
  // The headings and row numbers are already in place, so a new or incomplete sounding shows an
  // empty grid ready for typing.
  if (n < 1 || data.TIME.size() < n || data.VOLTS.size() < n) return;
  WGridPutReal(grid, kRhoAbscissaColumn, soundingColumn(data.TIME, 1, n), n, kRhoAFormat);
  if (d.schlumberger) {
    std::vector<float> mn = soundingColumn(data.TIME, 1, n);
    if (data.NumAbscissae >= 2 && data.TIME.extent(2) >= 2) {
      mn = soundingColumn(data.TIME, 2, n);
    } else {
      // With no MN column stored, a tenth of AB/2 is shown: an AB/2 of 50 gives an MN of 5. The
      // cells are then like typed ones, and OK reads them as MN.
      for (float& value : mn) value *= kMnShareOfAb2;
    }
    WGridPutReal(grid, kRhoMnColumn, mn, n, kRhoAFormat);
  }
  WGridPutReal(grid, d.rhoColumn, soundingColumn(data.VOLTS, 1, n), n, kRhoAFormat);
  if (data.LMASK.size() >= n) WGridPutCheckBox(grid, d.rhoColumn + 1, soundingMasks(data.LMASK, 1, n), n);
  // A dialog with an IP column still needs a second component in the arrays, since the component
  // count in the head alone does not prove that the column exists.
  if (d.ipColumn > 0 && data.VOLTS.extent(2) >= 2) {
    WGridPutReal(grid, d.ipColumn, soundingColumn(data.VOLTS, 2, n), n, kRhoAFormat);
    if (data.LMASK.extent(2) >= 2) WGridPutCheckBox(grid, d.ipColumn + 1, soundingMasks(data.LMASK, 2, n), n);
  }
}

// OK: checks the grid and stores it; false when the dialog goes on.
bool storeRhoA(DataEntryFrame& frame, const RhoADialog& d, SoundingData& data) {
  const int points = frame.rowsToStore(kRhoAbscissaColumn, d.rhoColumn);
  if (points == 0 || !frame.allCellsFilled(points, kRhoAbscissaColumn, d.rhoColumn)) return false;
  std::vector<float> abscissae;
  std::vector<float> mn;
  std::vector<float> rho;
  // Spacings, MN and resistivities must be above zero, and the first column refused ends the
  // attempt before the sounding is touched.
  if (!frame.readPositive(kRhoAbscissaColumn, points, abscissae)) return false;
  if (d.schlumberger && !frame.readPositive(kRhoMnColumn, points, mn)) return false;
  if (!frame.readPositive(d.rhoColumn, points, rho)) return false;
  EntryPoints stored{abscissae, mn, {rho}, frame.readBoxes(d.rhoColumn + 1, points), {}, frame.shownPoints(points)};
  // IP values are read without the positive test, so they may be zero or negative. The order of
  // the volts columns counts: resistivity is component 1 and IP component 2, as fillRhoADialog
  // reads them.
  if (d.ipColumn > 0 && data.NumComponents >= 2) {
    stored.volts.push_back(frame.readColumn(d.ipColumn, points));
    stored.secondMasks = frame.readBoxes(d.ipColumn + 1, points);
  }
  // A component the dialog has no column for (the marine kinds) keeps a column of zeros.
  stored.volts.resize(static_cast<std::size_t>(std::max(data.NumComponents, 1)), std::vector<float>(static_cast<std::size_t>(points), 0.0f));
  return storeEntryPoints(data, stored, "EditRhoA");
}

}  // namespace

// The numbers are the dialog, the grid, the resistivity column, the IP column (0 for none) and
// whether there is an MN column. The floating, submerged and sea-bed kinds get no IP column even
// with two components; other types choose by the component count.
RhoADialog rhoADialogFor(const SoundingData& data) {
  const std::string_view type = data.DataType;
  const bool ip = data.NumComponents >= 2;
  if (sameDataType(type, kSchlumbergerArray)) return ip ? RhoADialog{148, 1180, 4, 6, true} : RhoADialog{110, 1004, 4, 0, true};
  if (sameDataType(type, kFloatingSchlumberger)) return {309, 1004, 4, 0, true};
  if (sameDataType(type, kSubmergedSchlumberger)) return {311, 1004, 4, 0, true};
  if (sameDataType(type, kSeaBedDipoleDipole)) return {296, 1014, 3, 0, false};
  return ip ? RhoADialog{146, 1179, 3, 5, false} : RhoADialog{104, 1014, 3, 0, false};
}

DataEntryMemory& editRhoAMemory() {
  static DataEntryMemory memory;
  return memory;
}

void EditRhoA(SoundingData& data, bool& cancel) {
  cancel = true;
  const RhoADialog d = rhoADialogFor(data);
  WDialogLoad(d.dialog);
  WDialogSelect(d.dialog);
  fillRhoADialog(data, d);
  // The layout comes from the same descriptor that filled the grid, so the columns checked and
  // read are the ones shown.
  DataEntryFrame frame(d.dialog, rhoALayout(d), editRhoAMemory());
  frame.show(d.rhoColumn, data.NumPoints);
  cancel = !runEntryLoop(frame, d.dialog, [&] { return storeRhoA(frame, d, data); },
                         [](int, const EventRecord&) { return false; });
  frame.end();
}

}  // namespace orva
