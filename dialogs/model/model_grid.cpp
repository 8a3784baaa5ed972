// The layered model in the model grid and back (see model_grid.h).

#include "dialogs/model/model_grid.h"

#include "base/logical.h"
#include "base/no_value.h"
#include "data/parameter_arrays.h"
#include "plots/plot_data_types.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/grid/grids.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"
#include "util/real_compare.h"

#include <algorithm>
#include <vector>

namespace orva {
namespace {

// Moves a layered model between a sounding's parameter arrays and a dialog grid, and keeps the
// grid's thickness, depth and elevation columns consistent in between. The arrays hold one block
// of nl entries per property and then nl - 1 boundaries, which are thicknesses or depths as
// UseDepths says; the grid shows the boundaries in all three forms. Going back, the grid is
// checked in full before the sounding's parameters are touched, and just the form chosen by the
// depth switch is read. Stored results are marked invalid when the model really changed.
constexpr int kPropertyColumn = 2;
constexpr int kSecondPropertyColumn = 4;
constexpr int kPropertyFixColumn = 3;
constexpr int kSecondPropertyFixColumn = 5;


using Column = std::vector<float>;


// Rows 1..n of a Fix? column as logicals.
std::vector<Logical> readFlags(int grid, int column, int n) {
  // A negative n would become a huge size in the cast, so it is taken as 0; n is 0 for the
  // boundaries of a one-layer model.
  std::vector<int> states(static_cast<std::size_t>(std::max(n, 0)), 0);
  int count = n;
  if (n > 0) WGridGetCheckBox(grid, column, states, count);
  std::vector<Logical> flags(states.size());
  std::transform(states.begin(), states.end(), flags.begin(), [](int state) { return toLogical(state > 0); });
  return flags;
}

void writeColumn(int grid, int column, const Column& values) {
  GridPutRealsOwnFormat(grid, column, values, static_cast<int>(values.size()));
}

// The three geometry columns of the model's boundaries (thickness, depth, elevation of each
// layer's bottom), n = nl - 1 rows.
struct LayerColumns {
  Column thickness;
  Column depth;
  Column elevation;
  // n must not be negative; both users of this type return before building it with fewer than one
  // row.
  explicit LayerColumns(int n)
      : thickness(static_cast<std::size_t>(n)), depth(static_cast<std::size_t>(n)), elevation(static_cast<std::size_t>(n)) {}
};

// A value that follows from a missing one is missing.
float missingOr(bool missing, float value) { return missing ? kMissingValue : value; }

// The grid's layer count: the last row holding a value in columns 2, 4, ..., T.
int filledLayerRows(int grid, int lastColumn) {
  // The longest column decides, so a row filled in part still counts as a layer and the
  // completeness check then finds its gaps. With properties down to row 3 and a thickness in row 4
  // the answer is 4.
  int rows = 0;
  // The step of 2 passes over the Fix? columns and ends on the thickness for one property (2, 4)
  // as well as for two (2, 4, 6).
  for (int column = kPropertyColumn; column <= lastColumn; column += 2) {
    rows = std::max(rows, GridFilledRows(grid, column, kModelGridRows, true));
  }
  return rows;
}

// Stores value at PAR(i) and its fixed flag at LFIX(i), noting in changed whether either differs.
void takeParameter(SoundingRecord& s, int i, float value, Logical fixed, bool& changed) {
  // Flags are compared by truth, not by stored bits, and before the old one is overwritten.
  if (isTrue(s.LFIX(i)) != isTrue(fixed)) changed = true;
  s.LFIX(i) = fixed;
  // Once a change is noted the comparison is skipped, but the value is still stored.
  if (!changed && !RealsEqual(s.PAR(i), value)) changed = true;
  s.PAR(i) = value;
}

// Checks rows 1..n of columns 2, 4, ..., T as GridToModel's header says; false when the grid is
// to be left (an empty cell, or the half-space's thickness when quiet).
bool gridIsComplete(int grid, int n, int thickness, bool quiet) {
  for (int row = 1; row <= n; ++row) {
    for (int column = kPropertyColumn; column <= thickness; column += 2) {
      const bool filled = WInfoGridCell(grid, column, row, 1) > 0;
      const bool halfSpaceThickness = column == thickness && row == n;
      // A cell is right when it is filled, or when it is the half-space's thickness and empty.
      // With n = 3 that one cell is row 3 of the thickness column.
      if (filled == !halfSpaceThickness) continue;
      if (quiet) return false;
      LibMessage(kIncompleteModelGrid);
      if (!halfSpaceThickness) {
        WGridSetCell(grid, column, row);
        return false;
      }
      // Moves to the last property of the bottom layer and goes on: this is the last cell of the
      // loops, so the grid still passes and the surplus thickness is not read later.
      WGridSetCell(grid, column - 2, row);
    }
  }
  return true;
}

// Every resistivity (column 2: conductivity too; column 4 of an anisotropic model) and every
// thickness of rows 1..n is above 0, as the solvers need; false otherwise, the first offending cell
// made current and, when not quiet, "Resistivities and thicknesses must be above 0" shown.
bool gridValuesArePositive(int grid, int n, int thickness, bool secondIsResistivity, bool quiet) {
  // Columns are searched one after another, so a bad thickness is reported before a bad second
  // property even if it stands in a lower row.
  std::vector<int> columns = {kPropertyColumn, thickness};
  if (secondIsResistivity) columns.push_back(kSecondPropertyColumn);
  for (const int column : columns) {
    // The half-space has no thickness, so its row is left out.
    const int rows = column == thickness ? n - 1 : n;
    const Column values = GridColumnReals(grid, column, rows);
    for (int row = 1; row <= rows; ++row) {
      // Written as a test for above 0, so a NaN is refused too.
      if (values[static_cast<std::size_t>(row - 1)] > 0.0f) continue;
      if (quiet) return false;
      LibMessage(kModelValueNotPositive);
      WGridSetCell(grid, column, row);
      return false;
    }
  }
  return true;
}

// The model part holds a model the grid can show: one or two properties per layer, and arrays of
// its parameter count for the layer count.
bool holdsGridModel(const SoundingRecord& s) {
  const int p = s.PropsPerLayer;
  if (p < 1 || p > 2) return false;
  // Three layers give 5 parameters with one property and 8 with two; the last layer has no
  // boundary.
  const int np = (p + 1) * s.NumLayers - 1;
  return s.NumParams == np && s.PAR.size() >= np && s.LFIX.size() >= np;
}

}  // namespace

int thicknessColumn(int propertiesPerLayer) { return 2 * propertiesPerLayer + 2; }

bool ModelToGrid(int grid, const SoundingRecord& s) {
  const int nl = s.NumLayers;
  // No layers counts as success, and the grid's cells are left as they are.
  if (nl < 1) return true;
  if (nl > kModelGridRows) {
    LibMessage(kTooManyModelLayers);
    return false;
  }
  if (!holdsGridModel(s)) return false;
  const int p = s.PropsPerLayer;
  const int thickness = thicknessColumn(p);
  const std::span<const float> parameters = s.PAR.values();
  GridPutRealsOwnFormat(grid, kPropertyColumn, parameters, nl);
  // The second property starts after nl entries; the offset is held to the array's size because a
  // subspan starting past the end is undefined.
  if (p == 2) GridPutRealsOwnFormat(grid, kSecondPropertyColumn, parameters.subspan(std::min<std::size_t>(static_cast<std::size_t>(nl), parameters.size())), nl);
  if (nl < 2) return true;
  // Boundary i (from 1) is PAR(k + i), after the p property blocks.
  const int k = p * nl;
  const int n = nl - 1;
  const float e = s.Elevation;
  LayerColumns columns(n);
  for (int i = 0; i < n; ++i) {
    const float entry = s.PAR(k + i + 1);
    // At elevation 100, depths 5 and 15 give thicknesses 5 and 10 and elevations 95 and 85; stored
    // thicknesses 5 and 10 give the same three columns through running sums.
    if (isTrue(s.UseDepths)) {
      columns.depth[i] = entry;
      columns.thickness[i] = i == 0 ? entry : entry - columns.depth[i - 1];
      columns.elevation[i] = e - entry;
    } else {
      columns.thickness[i] = entry;
      columns.depth[i] = i == 0 ? entry : columns.depth[i - 1] + entry;
      columns.elevation[i] = i == 0 ? e - entry : columns.elevation[i - 1] - entry;
    }
  }
  writeColumn(grid, thickness, columns.thickness);
  writeColumn(grid, thickness + 1, columns.depth);
  writeColumn(grid, thickness + 2, columns.elevation);
  return true;
}

void RecalcLayerColumns(int grid, const SoundingRecord& s, int changedColumn) {
  const int thickness = thicknessColumn(s.PropsPerLayer);
  const int depth = thickness + 1;
  const int elevation = thickness + 2;
  const float e = s.Elevation;
  if (changedColumn == 0) {
    // The depths do not depend on the surface elevation, so they are the fixed side here,
    // whichever form the model stores.
    const Column depths = GridColumnReals(grid, depth, GridFilledRows(grid, depth, kModelGridRows, true));
    Column elevations(depths.size());
    std::transform(depths.begin(), depths.end(), elevations.begin(),
                   [e](float d) { return missingOr(isDummy(d), e - d); });
    writeColumn(grid, elevation, elevations);
    return;
  }
  if (changedColumn != thickness && changedColumn != depth && changedColumn != elevation) return;
  const int n = GridFilledRows(grid, changedColumn, kModelGridRows, true);
  if (n < 1) return;
  const Column v = GridColumnReals(grid, changedColumn, n);
  LayerColumns columns(n);
  // Stays set once a gap is met, since every later sum would need the missing term. Thicknesses 5,
  // empty, 10 give the depths 5, empty, empty.
  bool broken = false;  // a missing value met in a running sum
  for (std::size_t i = 0; i < v.size(); ++i) {
    const bool missing = isDummy(v[i]);
    const bool previousMissing = i > 0 && isDummy(v[i - 1]);
    if (changedColumn == thickness) {
      broken = broken || missing;
      columns.depth[i] = missingOr(broken, i == 0 ? v[0] : columns.depth[i - 1] + v[i]);
      columns.elevation[i] = missingOr(broken, i == 0 ? e - v[0] : columns.elevation[i - 1] - v[i]);
    } else if (changedColumn == depth) {
      // Depths are absolute, so a gap spoils just its own thickness and the next one. Depths 5,
      // empty, 20, 30 give thicknesses 5, empty, empty, 10, and the elevation is missing in row 2
      // alone.
      columns.thickness[i] = missingOr(missing || previousMissing, i == 0 ? v[0] : v[i] - v[i - 1]);
      columns.elevation[i] = missingOr(missing, e - v[i]);
    } else {
      broken = broken || missing;
      // Elevations fall with depth, so the upper one comes first in the difference: 95 and 85
      // under a surface at 100 give 5 and 10. The depths are summed from these, so a gap carries
      // on downwards.
      columns.thickness[i] = missingOr(broken, i == 0 ? e - v[0] : v[i - 1] - v[i]);
      columns.depth[i] = missingOr(broken, i == 0 ? columns.thickness[0] : columns.depth[i - 1] + columns.thickness[i]);
    }
  }
  // The column that was changed is not rewritten, so the typed cells stay as entered.
  if (changedColumn != thickness) writeColumn(grid, thickness, columns.thickness);
  if (changedColumn != depth) writeColumn(grid, depth, columns.depth);
  if (changedColumn != elevation) writeColumn(grid, elevation, columns.elevation);
}

void GridToModel(int grid, SoundingRecord& s, bool& cancel, bool quiet) {
  // Set first so that each early return reports that no model was taken.
  cancel = true;
  const int p = s.PropsPerLayer;
  if (p < 1 || p > 2) return;
  const int thickness = thicknessColumn(p);
  const int n = filledLayerRows(grid, thickness);
  if (!gridIsComplete(grid, n, thickness, quiet)) return;
  if (!gridValuesArePositive(grid, n, thickness, p == 2 && isMarineType(s.DataType), quiet)) return;
  float elevation = s.Elevation;
  // The typed elevation goes into a local and reaches the sounding after the last step that can
  // fail.
  FieldNumbers typedElevation;
  typedElevation.real(kSurfaceElevationField, elevation);
  if (!(quiet ? typedElevation.storeWhenTaken() : typedElevation.store())) return;
  Logical useDepths = kFalse;
  DialogGetCheck(kUseDepthsField, useDepths);
  // Must be worked out before the sounding's switch and layer count are overwritten below.
  bool changed = isTrue(useDepths) != isTrue(s.UseDepths) || n != s.NumLayers;
  if (n < 1) {
    s.NumLayers = 0;
    return;
  }
  const Column properties = GridColumnReals(grid, kPropertyColumn, n);
  // One layer asks for no boundary rows.
  const Column boundaries = GridColumnReals(grid, isTrue(useDepths) ? thickness + 1 : thickness, n - 1);
  const std::vector<Logical> propertyFixed = readFlags(grid, kPropertyFixColumn, n);
  const std::vector<Logical> boundaryFixed = readFlags(grid, thickness + 3, n - 1);
  const Column seconds = p == 2 ? GridColumnReals(grid, kSecondPropertyColumn, n) : Column();
  const std::vector<Logical> secondFixed = p == 2 ? readFlags(grid, kSecondPropertyFixColumn, n) : std::vector<Logical>();

  const int parameters = (p + 1) * n - 1;
  // Arrays that already fit are kept, and with them the soft limits; otherwise fresh ones are
  // built apart, so a failed allocation leaves the sounding's own in place.
  if (parameters != s.NumParams || s.PAR.size() < parameters || s.LFIX.size() < parameters) {
    ModelRecord fresh;
    fresh.NumLayers = n;
    fresh.PropsPerLayer = p;
    fresh.NumParams = parameters;
    fresh.UseDepths = useDepths;
    if (!allocateParameterArrays(fresh, parameters)) {
      LibMessage("Allocation error in GridToModel");
      return;
    }
    installParameters(s, fresh);
  }
  s.NumLayers = n;
  s.UseDepths = useDepths;
  s.Elevation = elevation;
  for (int i = 1; i <= n; ++i) takeParameter(s, i, properties[i - 1], propertyFixed[i - 1], changed);
  if (p == 2) {
    for (int i = 1; i <= n; ++i) takeParameter(s, n + i, seconds[i - 1], secondFixed[i - 1], changed);
    // The data type decides what the second property means, and all layers are counted under that
    // one meaning.
    const bool anisotropic = isMarineType(s.DataType);
    s.ModelInt1 = anisotropic ? n : 0;
    s.ModelInt2 = anisotropic ? 0 : n;
  }
  // With two properties and three layers the boundaries land in PAR(7) and PAR(8).
  for (int i = 1; i < n; ++i) takeParameter(s, p * n + i, boundaries[i - 1], boundaryFixed[i - 1], changed);
  cancel = false;
  // A new station elevation alone does not count as a change, so the results then stay valid.
  if (changed) {
    s.ResponseValid = kFalse;
    s.ResolutionPresent = kFalse;
    s.EquivalencePresent = kFalse;
    s.InStep = kFalse;
  }
}

}  // namespace orva
