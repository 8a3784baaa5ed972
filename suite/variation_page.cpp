// The variation page of the model-suite wizard (see wizard_pages.h).

#include "suite/wizard_pages.h"

#include "base/fixed_format.h"
#include "base/no_value.h"
#include "data/settings_common.h"
#include "dialogs/commands/option_dialogs.h"
#include "dialogs/commands/prompts.h"
#include "dialogs/grid_edit_buttons.h"
#include "suite/wizard_page.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"

#include <cmath>
#include <span>
#include <vector>

namespace orva {
namespace {

constexpr int kVariationDialog = 209;
constexpr int kValueGrid = 1006;
constexpr int kValueColumn = 2;
constexpr int kDescriptionField = 1367;
constexpr int kGenerateButton = 1378;
constexpr std::string_view kGridRowInvalid = "Grid row invalid";
constexpr std::string_view kUndefinedCell = "Undefined cell, please re-enter";
constexpr std::string_view kIllegalValue = "Illegal Cell Value, please re-enter";
constexpr std::string_view kEncroachesAbove = "Boundary encroaches on layer above, please re-enter";
constexpr std::string_view kEncroachesBelow = "Boundary encroaches on layer below, please re-enter";

// Fade-in is the last choice of the family's list, so its number varies with NSuiteChoices instead
// of being a constant.
bool isFadeIn(const SuiteState& suite) { return settingsCommon().ISuiteType == suite.NSuiteChoices; }
// Relies on the layer constants being consecutive, with resistivity lowest and depth highest.
bool isLayerQuantity(int type) { return type >= kVaryLayerResistivity && type <= kVaryLayerDepth; }

// The name of the family's quantity 4 and above, and its unit.
struct Quantity {
  std::string_view name;
  std::string_view unit;
};

// Types from 4 upwards index the family's table as names[type - 4]; for land TEM, type 5 gives
// names[1], "Ramp Time" in "us". A type outside the table gives an empty Quantity, for which
// describeVariedQuantity falls back to the unit "m".
Quantity familyQuantity(SuiteFamily family, int type) {
  switch (family) {
    case SuiteFamily::MarineTem: {
      constexpr Quantity names[] = {{"Source-Receiver Offset", "m"}, {"Time Value", "Sec"}, {"Sea Depth", "m"},
                                    {"Sea Resistivity", "Ohm-m"},   {"Tx Depth", "m"}};
      return type >= 4 && type <= 8 ? names[type - 4] : Quantity{};
    }
    case SuiteFamily::MarineFem: {
      constexpr Quantity names[] = {{"Frequency Value", "Hz"}, {"Frequency Value", "Hz"}, {"Sea Depth", "m"},
                                    {"Sea Resistivity", "Ohm-m"}};
      return type >= 4 && type <= 7 ? names[type - 4] : Quantity{};
    }
    case SuiteFamily::SurfaceBorehole: return type == 4 ? Quantity{"Receiver Depth", "m"} : Quantity{};
    case SuiteFamily::LandTem: {
      constexpr Quantity names[] = {{"Tx Loop Size in Percent of Original", "%"}, {"Ramp Time", "us"},
                                    {"Tx Frequency", "Hz"}, {"Receiver X-Position", "m"},
                                    {"Receiver Y-Position", "m"}};
      return type >= 4 && type <= 8 ? names[type - 4] : Quantity{};
    }
    case SuiteFamily::None: break;
  }
  return {};
}

// Depth to the bottom of layer i (1..nl-1) of the base model: its depths, or the sums of its
// thicknesses.
float baseDepth(const SoundingRecord& base, int i) {
  // The boundaries follow the layer properties in PAR, counted from 1. With 3 layers of 2
  // properties first is 6, so the bottom of layer 2 is PAR(8) when depths are stored, or PAR(7) +
  // PAR(8) when thicknesses are: 10 and 15 give 25.
  const int first = base.PropsPerLayer * base.NumLayers;
  if (isTrue(base.UseDepths)) return base.PAR(first + i);
  float depth = 0.0f;
  for (int k = 1; k <= i; ++k) depth += base.PAR(first + k);
  return depth;
}

// Handles the buttons of the page. The grid holds the values while the user edits, and VParam is
// written in next() alone. The member count is taken once at construction and bounds each loop
// over rows.
class VariationRun {
 public:
  explicit VariationRun(SuiteState& suite) : suite_(suite), n_(settingsCommon().NSuite) {}

  void fill() {
    std::vector<int> numbers(static_cast<std::size_t>(n_));
    for (int k = 0; k < n_; ++k) numbers[static_cast<std::size_t>(k)] = k + 1;
    // The grid gets kMaxSuiteMembers rows, but just the first n_ are filled; memberRow refuses a
    // current row beyond them.
    WGridRows(kValueGrid, kMaxSuiteMembers);
    WGridPutInteger(kValueGrid, 1, numbers, n_);
    GridPutRealsOwnFormat(kValueGrid, kValueColumn, std::span<const float>(suite_.VParam), n_);
    WGridSetCell(kValueGrid, kValueColumn, 1);
  }

  // Answers whether the page ends. Back, Cancel and the close box end it without reading the grid,
  // while Next ends it only if next() accepts the values.
  bool pressed(int button) {
    switch (button) {
      case kWizardNext: return next();
      case kWizardBack:
      case kWizardCancel:
      case kWizardCloseBox: return true;
      case kAddToButton: arithmetic(true); break;
      case kMultiplyByButton: arithmetic(false); break;
      case kGenerateButton: generate(); break;
      default: break;
    }
    return false;
  }

 private:
  // The grid's current row when it names a member; else "Grid row invalid" and 0.
  int memberRow() const {
    const int row = WGridQuery(kValueGrid, 5);
    if (row >= 1 && row <= n_) return row;
    LibMessage(kGridRowInvalid);
    return 0;
  }

  std::vector<float> values() const { return GridColumnReals(kValueGrid, kValueColumn, n_); }
  void put(const std::vector<float>& v) const { GridPutRealsOrBlank(kValueGrid, kValueColumn, v, n_); }

  // Changes the values from the current row down to the last member and leaves blank cells blank.
  // Adding 10 at row 3 turns 1, 2, 3, 4 into 1, 2, 13, 14. The number offered first, 0 or 1,
  // changes nothing if accepted.
  void arithmetic(bool add) {
    const int row = memberRow();
    if (row == 0) return;
    float number = add ? 0.0f : 1.0f;
    bool cancel = false;
    AskReal(add ? "Please enter number to add:" : "Please enter number to multiply by:", number, cancel);
    // The prompt is a dialog of its own, so this page is made current again before its grid is
    // read, on cancel too.
    WDialogSelect(kVariationDialog);
    if (cancel) return;
    std::vector<float> v = values();
    for (std::size_t i = static_cast<std::size_t>(row - 1); i < v.size(); ++i) {
      if (!isDummy(v[i])) v[i] = add ? v[i] + number : v[i] * number;
    }
    put(v);
  }

  // Fills the grid from the current row with evenly or logarithmically spaced values and drops
  // those that would run past the last member. Linear spacing uses start and increment and does
  // not look at end.
  void generate() {
    const int row = memberRow();
    if (row == 0) return;
    float start = 0.0f;
    float end = 100.0f;
    float increment = 5.0f;
    int count = 20;
    bool logSpacing = false;
    bool cancel = false;
    DataGenParams(start, end, increment, count, logSpacing, cancel);
    WDialogSelect(kVariationDialog);
    if (cancel) return;
    if (logSpacing && !(start > 0.0f && end > 0.0f)) {
      LibMessage(kLogNeedsPositive);
      return;
    }
    // Start 1, end 100 and count 3 give 10^(2/2) = 10 and so 1, 10, 100. A count of 1 would divide
    // by zero and takes the factor 1.
    const double factor = count > 1 ? std::pow(10.0, std::log10(double{end} / double{start}) / (count - 1)) : 1.0;
    std::vector<float> v = values();
    // The running value stays in double, so rounding to float does not build up from step to step.
    double value = start;
    for (int k = 0; k < count && row + k <= n_; ++k) {
      v[static_cast<std::size_t>(row - 1 + k)] = static_cast<float>(value);
      value = logSpacing ? value * factor : value + double{increment};
    }
    put(v);
  }

  // Answers false so that next() can return it directly, which keeps the page open with the
  // offending cell current.
  bool refuse(std::string_view message, int row) const {
    LibMessage(message);
    WGridSetCell(kValueGrid, kValueColumn, row);
    return false;
  }

  // Looks for blank cells in a first pass, so the range checks below run on defined values.
  bool next() {
    for (int row = 1; row <= n_; ++row) {
      if (WInfoGridCell(kValueGrid, kValueColumn, row, 1) <= 0) return refuse(kUndefinedCell, row);
    }
    const std::vector<float> v = values();
    // Stored ahead of the range checks, so values that are then refused are in VParam as well.
    std::copy(v.begin(), v.end(), suite_.VParam.begin());
    const int type = settingsCommon().ISuiteType;
    const int layer = settingsCommon().ILayer;
    const SoundingRecord& base = suite_.SuiteBase;
    const bool strict = isLayerQuantity(type) || isFadeIn(suite_);
    for (int row = 1; row <= n_; ++row) {
      const float value = v[static_cast<std::size_t>(row - 1)];
      // Written as a negated comparison so that NaN is refused too. Layer quantities and fade-in
      // must be above 0; for others, such as a ramp time, 0 is accepted.
      if (strict ? !(value > 0.0f) : !(value >= 0.0f)) return refuse(kIllegalValue, row);
      if (type != kVaryLayerDepth) continue;
      // The new bottom must stay strictly between its neighbours. In a 4-layer model with bottoms
      // at 10, 25 and 60, layer 2 must lie above 10 and below 60. Layer 1 has no boundary above
      // it, and layer 3 none below, since the last layer has no bottom.
      if (layer > 1 && layer <= base.NumLayers && !(value > baseDepth(base, layer - 1))) return refuse(kEncroachesAbove, row);
      if (layer + 1 < base.NumLayers && !(value < baseDepth(base, layer + 1))) return refuse(kEncroachesBelow, row);
    }
    return true;
  }

  SuiteState& suite_;
  int n_;
};

}  // namespace

// Tests for fade-in first, because its number depends on the family and must win over a family
// quantity of the same number.
void describeVariedQuantity(SuiteState& suite) {
  const SettingsCommon& settings = settingsCommon();
  const int type = settings.ISuiteType;
  Quantity quantity;
  if (type == suite.NSuiteChoices) {
    quantity = {"Fade-in of Second Model (%)", "%"};
  } else if (type == kVaryLayerResistivity) {
    quantity = {"Resistivity of layer", "Ohm-m"};
  } else if (type == kVaryLayerThickness) {
    quantity = {"Thickness of layer", "m"};
  } else if (type == kVaryLayerDepth) {
    quantity = {"Depth to bottom of layer", "m"};
  } else {
    quantity = familyQuantity(suite.family, type);
  }
  suite.SuiteVaryText = "Parameter to vary is " + std::string(quantity.name);
  // The layer number is right-justified in 12 columns, so layer 3 follows the name after 11
  // blanks.
  if (isLayerQuantity(type) && type != suite.NSuiteChoices) suite.SuiteVaryText += formatInteger(settings.ILayer, 12);
  suite.SuiteUnits = quantity.unit.empty() ? "m" : std::string(quantity.unit);
}

int SuiteVariationPage(SuiteState& suite) {
  const int n = settingsCommon().NSuite;
  const bool fadeIn = isFadeIn(suite);
  for (int k = 1; k <= n; ++k) {
    float& value = suite.VParam[static_cast<std::size_t>(k - 1)];
    // A stored value that cannot serve as a start is replaced by its member number: -1 for member
    // 4 becomes 4.
    if (fadeIn ? (value < 0.0f || value > 100.0f) : !(value > 0.0f)) value = static_cast<float>(k);
  }
  describeVariedQuantity(suite);
  WDialogLoad(kVariationDialog);
  WDialogPutString(kDescriptionField, suite.SuiteVaryText);
  WDialogPutString(kUnitsField, suite.SuiteUnits);
  VariationRun run(suite);
  run.fill();
  // Field changes need no action, because the grid is read when a button is pressed.
  const int button = runWizardPage(
      kVariationDialog, suite.wizard, [](const EventRecord&) {}, [&](int pressed) { return run.pressed(pressed); });
  WDialogSelect(kVariationDialog);
  WDialogUnload();
  return button == kWizardCloseBox ? kWizardCancel : button;
}

}  // namespace orva
