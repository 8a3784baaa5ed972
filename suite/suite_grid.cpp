// The suite's model grid page (see suite_grid.h).

#include "suite/suite_grid.h"

#include "base/fixed_format.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/parameter_arrays.h"
#include "data/settings_common.h"
#include "dialogs/grid_edit_buttons.h"
#include "dialogs/model/grid_column_edits.h"
#include "dialogs/model/model_grid.h"
#include "plots/plot_data_types.h"
#include "suite/suite_state.h"
#include "suite/wizard_page.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/grid/grids.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"

#include <algorithm>
#include <array>
#include <vector>

namespace orva {
namespace {

// Lets the user edit one layered model of the suite in a grid whose thickness and depth columns
// follow each other. EditSuiteGrid fills the grid from the model's flat parameter array and passes
// events to a SuiteGridRun, which edits cells and reads the grid back on Next, Back or the close
// box. ReadSuiteGrid checks the rows, builds a new array and installs it only when every check has
// passed; its cancel flag reports a refusal. UseDepths decides whether boundaries are stored as
// depths or thicknesses, so it must be settled before the grid is read back.
constexpr int kLayerPrompt = 1372;
constexpr int kLayerField = 1368;
constexpr int kFirstPropertyColumn = 2;
constexpr int kAbscissaCountField = 1361;
constexpr int kAbscissaStartField = 1360;
constexpr int kLogSpacedBox = 1370;
constexpr int kAbscissaEndField = 1362;

using Column = std::vector<float>;


// Caption and the headings of the property columns, by the model and the page's model.
struct GridCaption {
  std::string caption;
  std::array<std::string_view, 2> headings;  // columns 2 and 3; empty: the resource's own
};

// The order of the tests matters: a conductivity model is headed Sigma whatever its property
// count, and ModelInt1, which ReadSuiteGrid sets for anisotropic marine models, is looked at only
// when there is more than one property.
GridCaption captionFor(const SoundingRecord& model, int properties, int which) {
  const auto pick = [which](std::string_view base, std::string_view second) {
    if (which == kSuiteBaseModel) return std::string(base);
    if (which == kSuiteSecondModel) return std::string(second);
    return std::string("Model for response difference");
  };
  if (sameDataType(model.DataType, kEmConductivityData)) {
    return {pick("Base Conductivity Model", "Fade-in Conductivity Model"), {"Sigma", {}}};
  }
  if (properties == 1) {
    const bool marineFem = isAnyOf(model.DataType, {kMarineFEMInlineE, kMarineFEMBroadsideE});
    return {pick("Base Resistivity Model", marineFem ? "Second Resistivity Model" : "Fade-in Resistivity Model"),
            {"Rho", {}}};
  }
  if (model.ModelInt1 > 0) {
    return {pick("Base Anisotropic Resistivity Model", "Fade-in Anisotropic Resistivity Model"), {"Rho-H", "Rho-V"}};
  }
  const GridCaption ip{pick("Base Resistivity/IP Model", "Fade-in Resistivity/IP Model"), {"Rho", "IP"}};
  // With four or more properties the headings stay empty, so EditSuiteGrid leaves the resource's
  // labels alone; the caption is the same as for two.
  return properties >= 4 ? GridCaption{ip.caption, {}} : ip;
}

// Fills the grid from the model: the properties, then the boundaries as thicknesses and depths.
void fillGrid(const SuiteGridPage& page, const SoundingRecord& model) {
  const int nl = model.NumLayers;
  // A model without layers, with more layers than the grid has rows, or with fewer stored values
  // than NumParams leaves the grid unfilled.
  if (nl < 1 || nl > kSuiteGridRows || model.PAR.size() < model.NumParams) return;
  const int stored = std::max(model.PropsPerLayer, 1);
  const std::span<const float> par = model.PAR.values();
  // PAR holds one property for all layers, then the next: with 3 layers, block(1) starts at index
  // 3, and the caller takes nl values from there.
  const auto block = [&](int k) { return par.subspan(static_cast<std::size_t>(k) * static_cast<std::size_t>(nl)); };
  for (int k = 0; k < std::min(stored, page.properties); ++k) {
    // Must come before block(k), as subspan does not check its offset.
    if ((k + 1) * nl > model.NumParams) break;
    GridPutRealsOwnFormat(page.grid, kFirstPropertyColumn + k, block(k), nl);
  }
  // The bottom layer has no lower boundary, so a model of one layer is done here.
  const int n = nl - 1;
  if (n < 1 || stored * nl + n > model.NumParams) return;
  Column thickness(static_cast<std::size_t>(n));
  Column depth(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Boundaries follow all stored properties, even those the page does not show: 3 layers with 2
    // properties have them at indices 6 and 7.
    const float entry = par[static_cast<std::size_t>(stored * nl + i)];
    const std::size_t at = static_cast<std::size_t>(i);
    // Entries 10 and 30 taken as depths give thicknesses 10 and 20; entries 10 and 20 taken as
    // thicknesses give depths 10 and 30.
    if (isTrue(model.UseDepths)) {
      depth[at] = entry;
      thickness[at] = i == 0 ? entry : entry - depth[at - 1];
    } else {
      thickness[at] = entry;
      depth[at] = i == 0 ? entry : depth[at - 1] + entry;
    }
  }
  GridPutRealsOwnFormat(page.grid, page.thicknessColumn(), thickness, n);
  GridPutRealsOwnFormat(page.grid, page.depthColumn(), depth, n);
}

// The page's run: its grid, its current cell and what the buttons do to them.
class SuiteGridRun {
 public:
  SuiteGridRun(const SuiteGridPage& page, SoundingRecord& model, int which, bool& cancel, int& exitButton)
      : page_(page), model_(model), which_(which), cancel_(cancel), exitButton_(exitButton) {}

  void changed(const EventRecord& event) {
    // The cell is decoded from PixelX, so a negative value is dropped before WGridEventCell sees
    // it.
    if (event.Value1 != page_.grid || event.PixelX < 0) return;
    int column = 0;
    int row = 0;
    WGridEventCell(event.PixelX, column, row);
    if (column >= page_.thicknessColumn()) SuiteThickDepth(page_, column);
  }

  // True lets the page end, false keeps it open. The current cell is taken first because the edit
  // buttons below work on column_ and row_.
  bool pressed(int button) {
    takeCurrentCell();
    if (button == kWizardCloseBox) {
      ReadSuiteGrid(page_, model_, cancel_);
      return !cancel_;
    }
    exitButton_ = button;
    switch (button) {
      case kWizardNext: return next();
      case kWizardBack:
        // Back leaves whatever the read says: a refused grid sets cancel_ but keeps the model's
        // former parameters.
        ReadSuiteGrid(page_, model_, cancel_);
        takeLayer();
        return true;
      case kWizardCancel: cancel_ = true; return true;
      case kAddToButton: columnMath(true); break;
      case kMultiplyByButton: columnMath(false); break;
      case kInsertCellButton: editCell(CellShift::Insert); break;
      case kDeleteCellButton: editCell(CellShift::Delete); break;
      case kInsertRowButton: editRows(CellShift::Insert); break;
      case kDeleteRowButton: editRows(CellShift::Delete); break;
      default: break;
    }
    return false;
  }

 private:
  bool asksLayer() const { return settingsCommon().ISuiteType < 4 && which_ == kSuiteBaseModel; }
  // The layer being typed, once it is a number (Next tells one that is not).
  void takeLayer() {
    if (asksLayer()) FieldNumbers().integer(kLayerField, settingsCommon().ILayer).storeWhenTaken();
  }
  void takeCurrentCell() {
    column_ = WGridQuery(page_.grid, 4);
    row_ = WGridQuery(page_.grid, 5);
  }

  bool next() {
    SettingsCommon& settings = settingsCommon();
    // The typed number goes into a local copy first, so the setting is untouched when the field or
    // the grid is refused.
    int layer = settings.ILayer;
    if (asksLayer() && !FieldNumbers().integer(kLayerField, layer).store()) return false;
    ReadSuiteGrid(page_, model_, cancel_);
    if (cancel_) return false;
    if (!asksLayer()) return true;
    settings.ILayer = layer;
    // Runs after ReadSuiteGrid because it needs the layer count just installed in model_, not the
    // one the page was opened with.
    const std::string problem = suiteLayerProblem(settings.ISuiteType, settings.ILayer, model_.NumLayers);
    if (problem.empty()) return true;
    LibMessage(problem);
    return false;
  }

  void columnMath(bool add) {
    if (column_ < kFirstPropertyColumn || row_ < 1) {
      if (add) LibMessage(kOutsideGridForMath);
      return;
    }
    const bool asked = askColumnMathNumber(add, suiteState().gridMath);
    // Asking for the number may leave another dialog current; the page's own is selected again
    // before the grid is touched, also when the user declined.
    WDialogSelect(page_.dialog);
    if (!asked) return;
    applyColumnMath(page_.grid, column_, row_, kSuiteGridRows, add, suiteState().gridMath);
    // Does nothing for a property column; for a thickness or depth column it brings the other one
    // up to date.
    SuiteThickDepth(page_, column_);
  }

  // Insertion into a column whose row 1000 holds a value would push that value out of the grid.
  bool roomIn(int first, int last) const {
    for (int column = first; column <= last; ++column) {
      if (valueColumnHasRoom(page_.grid, column, kSuiteGridRows)) continue;
      LibMessage(kColumnFull);
      return false;
    }
    return true;
  }

  void editCell(CellShift shift) {
    if (row_ < 1 || row_ >= kSuiteGridRows) return;
    if (column_ < kFirstPropertyColumn) {
      LibMessage(kOutsideGridForCells);
      return;
    }
    if (shift == CellShift::Insert && !roomIn(column_, column_)) return;
    shiftValueColumn(page_.grid, column_, row_, kSuiteGridRows, shift);
    SuiteThickDepth(page_, column_);
  }

  void editRows(CellShift shift) {
    if (row_ < 1 || row_ >= kSuiteGridRows) return;
    // All columns are checked before the first one shifts, so a full column cannot leave the row
    // half inserted.
    if (shift == CellShift::Insert && !roomIn(kFirstPropertyColumn, page_.depthColumn())) return;
    for (int column = kFirstPropertyColumn; column <= page_.depthColumn(); ++column) {
      shiftValueColumn(page_.grid, column, row_, kSuiteGridRows, shift);
    }
    // Shifted depths are no longer sums of the thicknesses. Deleting row 1 of thicknesses 5, 7 and
    // depths 5, 12 leaves 7 and 12, and this turns the 12 into 7.
    SuiteThickDepth(page_, page_.thicknessColumn());
  }

  // The references belong to EditSuiteGrid or its caller and must outlive the run; cancel_ and
  // exitButton_ are how the result gets out.
  const SuiteGridPage& page_;
  SoundingRecord& model_;
  int which_;
  bool& cancel_;
  int& exitButton_;
  int column_ = 0;
  int row_ = 0;
};

// Rows 1..nl of columns 2..T (but T's last row) all hold values; the first empty one is told and
// made current (false). A thickness in the last row is told too, and left out.
bool gridIsComplete(const SuiteGridPage& page, int nl) {
  for (int row = 1; row <= nl; ++row) {
    for (int column = kFirstPropertyColumn; column <= page.thicknessColumn(); ++column) {
      const bool filled = WInfoGridCell(page.grid, column, row, 1) > 0;
      const bool lastThickness = column == page.thicknessColumn() && row == nl;
      // With 3 layers, thickness is needed in rows 1 and 2 and must be empty in row 3; every
      // property cell must be filled.
      if (filled == !lastThickness) continue;
      LibMessage(kIncompleteModelGrid);
      if (!lastThickness) {
        WGridSetCell(page.grid, column, row);
        return false;
      }
      WGridSetCell(page.grid, page.properties, row);
    }
  }
  return true;
}

// Resistivities and the layers' thicknesses are above 0 (the solvers take no other); the first
// that is not is told and made current (false).
bool gridValuesArePositive(const SuiteGridPage& page, const Column& resistivities, const Column& thicknesses) {
  const std::array<std::pair<const Column*, int>, 2> columns = {
      std::pair{&resistivities, kFirstPropertyColumn}, std::pair{&thicknesses, page.thicknessColumn()}};
  for (const auto& [values, column] : columns) {
    // The negated comparison also catches NaN, which a test for v <= 0 would let through.
    const auto bad = std::find_if(values->begin(), values->end(), [](float v) { return !(v > 0.0f); });
    if (bad == values->end()) continue;
    LibMessage(kModelValueNotPositive);
    WGridSetCell(page.grid, column, static_cast<int>(bad - values->begin()) + 1);
    return false;
  }
  return true;
}

}  // namespace

// Three properties share the page for two, and a count below 2, even 0, gets the page for one.
SuiteGridPage suiteGridPage(int propertiesPerLayer) {
  if (propertiesPerLayer >= 4) return {222, 1196, 4};
  if (propertiesPerLayer >= 2) return {262, 1511, 2};
  return {207, 1364, 1};
}

// An empty result means the layer can be varied. Thickness and depth need a layer below the
// boundary: in a model of 3 layers, the resistivity of layer 3 may vary, but its thickness asks
// for at least 4 layers.
std::string suiteLayerProblem(int suiteType, int layer, int layers) {
  const std::string number = formatInteger(layer, 5);
  if (suiteType == kVaryLayerResistivity && layers < layer) {
    return "Resistivity of layer " + number + " is varied. Must have at least " + number + " layers";
  }
  // Widened to 64 bits before adding 1, so the largest int does not overflow.
  const std::string more = formatInteger(static_cast<std::int64_t>(layer) + 1, 5);
  if (suiteType == kVaryLayerThickness && layer >= layers) {
    return "Thickness of layer " + number + " is varied. Must have at least " + more + " layers";
  }
  if (suiteType == kVaryLayerDepth && layer >= layers) {
    return "Depth to bottom of layer " + number + " is varied. Must have at least " + more + " layers";
  }
  return {};
}

void EditSuiteGrid(SoundingRecord& model, bool& cancel, int& exitButton, int which) {
  SuiteState& suite = suiteState();
  SettingsCommon& settings = settingsCommon();
  const SuiteGridPage page = suiteGridPage(model.PropsPerLayer);
  WDialogLoad(page.dialog);
  WGridRows(page.grid, kSuiteGridRows);
  std::vector<int> numbers(kSuiteGridRows);
  for (int i = 0; i < kSuiteGridRows; ++i) numbers[static_cast<std::size_t>(i)] = i + 1;
  WGridPutInteger(page.grid, 1, numbers, kSuiteGridRows);
  WDialogPutString(kUnitsField, model.LengthUnit);
  const bool asksLayer = settings.ISuiteType < 4 && which == kSuiteBaseModel;
  for (const int field : {kLayerPrompt, kLayerField}) WDialogFieldState(field, asksLayer ? kFieldEnabled : kFieldHidden);
  if (asksLayer) WDialogPutInteger(kLayerField, settings.ILayer);
  const GridCaption caption = captionFor(model, page.properties, which);
  for (int k = 0; k < 2; ++k) {
    // On a page with one property, the second heading has no property column to label.
    if (!caption.headings[static_cast<std::size_t>(k)].empty() && k < page.properties) {
      WGridLabelColumn(page.grid, kFirstPropertyColumn + k, caption.headings[static_cast<std::size_t>(k)]);
    }
  }
  WDialogTitle(caption.caption);
  fillGrid(page, model);
  // The base model keeps the boundaries of the varied quantity; the grid, filled by the old flag,
  // is read back by the new one, so only Cancel must give the old flag back.
  const Logical depthsWere = suite.SuiteBase.UseDepths;
  if (settings.ISuiteType == kVaryLayerDepth) suite.SuiteBase.UseDepths = kTrue;
  if (settings.ISuiteType == kVaryLayerThickness) suite.SuiteBase.UseDepths = kFalse;
  // The current cell may lie in the number column or nowhere; it is moved to a value column and at
  // least row 1, so that the edit buttons have a cell to work on.
  int column = WGridQuery(page.grid, 4);
  const int row = std::max(WGridQuery(page.grid, 5), 1);
  if (column < kFirstPropertyColumn || column > page.depthColumn()) column = kFirstPropertyColumn;
  WGridSetCell(page.grid, column, row);
  cancel = false;
  SuiteGridRun run(page, model, which, cancel, exitButton);
  runWizardPage(
      page.dialog, suite.wizard, [&](const EventRecord& event) { run.changed(event); },
      [&](int button) { return run.pressed(button); });
  // cancel alone is not enough to test, as a refused read sets it too, for example on Back with an
  // incomplete grid.
  if (exitButton == kWizardCancel && cancel) suite.SuiteBase.UseDepths = depthsWere;
  WDialogSelect(page.dialog);
  WDialogUnload();
}

void ReadSuiteGrid(const SuiteGridPage& page, SoundingRecord& model, bool& cancel) {
  // Set first so that every early return below counts as a refusal; only the last line clears it.
  cancel = true;
  int nl = 0;
  // The longest column decides the number of layers, so a shorter property column is caught by
  // gridIsComplete instead of cutting the model short. The depth column is not counted.
  for (int column = kFirstPropertyColumn; column <= page.thicknessColumn(); ++column) {
    nl = std::max(nl, GridFilledRows(page.grid, column, kSuiteGridRows, true));
  }
  if (nl < 1 || !gridIsComplete(page, nl)) return;
  const int p = page.properties;
  std::vector<Column> properties;
  for (int k = 0; k < p; ++k) properties.push_back(GridColumnReals(page.grid, kFirstPropertyColumn + k, nl));
  const Column boundaries =
      GridColumnReals(page.grid, isTrue(model.UseDepths) ? page.depthColumn() : page.thicknessColumn(), nl - 1);
  // Thicknesses are checked even when depths are stored, which also catches depths that do not
  // increase: 10 then 8 gives a thickness of -2. Of the properties only the first must be
  // positive.
  if (!gridValuesArePositive(page, properties[0], GridColumnReals(page.grid, page.thicknessColumn(), nl - 1))) return;
  // p values for each of nl layers plus nl - 1 boundaries: 2 properties and 3 layers make 8.
  const int np = (p + 1) * nl - 1;
  if (np < 1) return;
  // Built apart from the model, so that a failed allocation leaves the old parameters whole.
  ModelRecord fresh;
  fresh.NumLayers = nl;
  fresh.PropsPerLayer = p;
  fresh.NumParams = np;
  fresh.UseDepths = model.UseDepths;
  if (!allocateParameterArrays(fresh, np)) {
    LibMessage(kSuiteAllocationFailed);
    return;
  }
  // PAR(...) counts from 1, unlike the span fillGrid reads. The order written here, property by
  // property and then the boundaries, must match the one fillGrid expects.
  int at = 1;
  for (const Column& values : properties) {
    for (const float v : values) fresh.PAR(at++) = v;
  }
  for (const float v : boundaries) fresh.PAR(at++) = v;
  installParameters(model, fresh);
  // Two properties mean horizontal and vertical resistivity for marine types and resistivity with
  // IP otherwise; at most one of the two counts is nonzero, and captionFor picks the headings by
  // ModelInt1.
  const bool anisotropic = p == 2 && isMarineType(model.DataType);
  model.ModelInt1 = anisotropic ? nl : 0;
  model.ModelInt2 = p >= 2 && !anisotropic ? nl : 0;
  cancel = false;
}

void SuiteThickDepth(const SuiteGridPage& page, int column) {
  const bool fromThickness = column == page.thicknessColumn();
  if (!fromThickness && column != page.depthColumn()) return;
  const int n = GridFilledRows(page.grid, column, kSuiteGridRows, true);
  if (n < 1) return;
  const Column v = GridColumnReals(page.grid, column, n);
  Column derived(v.size());
  bool broken = false;  // a missing thickness breaks the running sum
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Thicknesses 5, missing, 7 give depths 5, missing, missing, since each depth needs all
    // thicknesses above it. Depths 5, missing, 12, 20 give thicknesses 5, missing, missing, 8,
    // since each needs only its own two boundaries.
    if (fromThickness) {
      broken = broken || isDummy(v[i]);
      derived[i] = broken ? kMissingValue : (i == 0 ? v[0] : derived[i - 1] + v[i]);
    } else {
      const bool missing = isDummy(v[i]) || (i > 0 && isDummy(v[i - 1]));
      derived[i] = missing ? kMissingValue : (i == 0 ? v[0] : v[i] - v[i - 1]);
    }
  }
  // Nothing is written when the column already says so: a cell being typed there keeps its text.
  const int target = fromThickness ? page.depthColumn() : page.thicknessColumn();
  const Column shown = GridColumnReals(page.grid, target, n);
  // Two missing values count as equal whatever number marks them, so blank cells alone do not
  // cause a rewrite.
  const auto same = [](float a, float b) { return a == b || (isDummy(a) && isDummy(b)); };
  if (std::equal(derived.begin(), derived.end(), shown.begin(), same)) return;
  GridPutRealsOrBlank(page.grid, target, derived, n);
}

// Choice 1 disables all four fields, even with logSpaced set; otherwise the end field is open only
// for logarithmic spacing.
void SuiteFieldStates(int abscissaChoice, bool logSpaced) {
  const bool generate = abscissaChoice != 1;
  for (const int field : {kAbscissaCountField, kAbscissaStartField, kLogSpacedBox}) {
    WDialogFieldState(field, generate ? kFieldEnabled : kFieldDisabled);
  }
  WDialogFieldState(kAbscissaEndField, generate && logSpaced ? kFieldEnabled : kFieldDisabled);
}

}  // namespace orva
