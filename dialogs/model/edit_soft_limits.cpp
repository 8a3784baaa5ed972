// The Soft Limits dialog (see edit_soft_limits.h).

#include "dialogs/model/edit_soft_limits.h"

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/model/dialog_place.h"
#include "dialogs/model/grid_column_edits.h"
#include "dialogs/model/model_grid.h"
#include "plots/plot_data_types.h"
#include "toolkit/core/event_record.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/events.h"
#include "toolkit/window/windows.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"

#include <algorithm>
#include <vector>

namespace orva {
namespace {

// Lets the user edit a model's parameters beside their lower and upper limits and a Limit? check
// box. The constructor divides the parameter array into blocks, and filling the grid, checking it
// and storing it walk that same list. While the dialog is up the edits live in the grid alone: OK
// reads them back, checks them and only then writes the model, so Cancel has nothing to undo. The
// dialog is opened first and then run, and the loop closes it on either way out.
constexpr int kSoftNumberColumn = 1;
constexpr int kSoftUnitsField = 1255;
constexpr int kSoftAddTo = 1019;
constexpr int kSoftMultiplyBy = 1020;
constexpr int kUnitCharacters = 8;

// One block of parameters in four columns (lower limit, value, upper limit, Limit?): the first
// property of every layer, the second, and the boundaries of layers 1..nl-1.
struct LimitBlock {
  int firstColumn = 0;  // the lower limit's
  // The offset is the count of parameters before the block, since PAR, PARD, PARU and LMTP are
  // indexed from 1.
  int offset = 0;       // parameter i of the block is PAR(offset + i)
  int rows = 0;
  bool positive = false;     // a resistivity or thickness: its value must be above 0
  bool reportEvery = false;  // every invalid row is told (the first property's first only)
  int valueColumn() const { return firstColumn + 1; }
  int limitColumn() const { return firstColumn + 3; }
};

// The rows of one block as the grid holds them.
struct BlockValues {
  // Entry k belongs to grid row k + 1, and so to parameter offset + k + 1 of the block.
  std::vector<float> lower, value, upper;
  std::vector<int> limited;
};

// The numbers of the column math, offered again in the next dialog of the run.
ColumnMathNumbers& softColumnMath() {
  static ColumnMathNumbers numbers;
  return numbers;
}

std::vector<float> column(int grid, int c, int rows) {
  std::vector<float> values(static_cast<std::size_t>(rows));
  GridGetReals(grid, c, values, rows);
  return values;
}

class SoftLimitsDialog {
 public:
  SoftLimitsDialog(ModelRecord& model, std::string_view dataType)
      : model_(model), nl_(model.NumLayers), twoProperties_(model.PropsPerLayer >= 2),
        dialog_(twoProperties_ ? kTwoPropertySoftLimitsDialog : kSoftLimitsDialog),
        grid_(twoProperties_ ? kTwoPropertySoftLimitsGrid : kSoftLimitsGrid) {
    const int p = twoProperties_ ? 2 : 1;
    // With 3 layers of one property, PAR(1..3) goes to columns 2 to 5 and the boundaries PAR(4..5)
    // to columns 6 to 9. With two properties the second takes PAR(4..6) in columns 6 to 9, and the
    // boundaries PAR(7..8) move to columns 10 to 13. Offsets and columns must stay in step with
    // the grid templates.
    blocks_.push_back({2, 0, nl_, true, false});
    // The second property must be above 0 only for marine types, where it is a resistivity
    // (Rho-V); otherwise zero and negative values are accepted.
    if (twoProperties_) blocks_.push_back({6, nl_, nl_, isMarineType(dataType), true});
    blocks_.push_back({2 + 4 * p, p * nl_, nl_ - 1, true, true});
  }

  void open(std::string_view dataType, std::string_view lengthUnit);
  // The loop; the cancel flag at its end.
  bool run();

 private:
  // Relies on the constructor adding the boundary block last; lastColumn depends on the same
  // order.
  const LimitBlock& geometry() const { return blocks_.back(); }
  int lastColumn() const { return geometry().limitColumn(); }
  bool isLimitColumn(int c) const {
    return std::any_of(blocks_.begin(), blocks_.end(), [c](const LimitBlock& b) { return b.limitColumn() == c; });
  }
  void keepOffTheHalfSpace();
  void columnMath(bool add);
  // Reads and checks every block; true when all are consistent (then written into the model).
  bool accept();
  // Checks one block's rows; false when one is invalid (told, its value cell made current).
  bool checkBlock(const LimitBlock& block, BlockValues& values) const;
  void end();

  // Held by reference and written only by accept, once the whole grid has passed.
  ModelRecord& model_;
  int nl_;
  bool twoProperties_;
  int dialog_;
  int grid_;
  std::vector<LimitBlock> blocks_;
};

void SoftLimitsDialog::open(std::string_view dataType, std::string_view lengthUnit) {
  WDialogLoad(dialog_);
  WDialogPutString(kSoftUnitsField, lengthUnit.substr(0, std::min<std::size_t>(lengthUnit.size(), kUnitCharacters)));
  const int g = geometry().firstColumn;
  // The boundary block holds depths or thicknesses as UseDepths says. Only the labels differ here;
  // the numbers are shown as they are stored.
  const bool depths = isTrue(model_.UseDepths);
  WGridLabelColumn(grid_, g, depths ? "DepthMin" : "ThickMin");
  WGridLabelColumn(grid_, g + 1, depths ? "Depth" : "Thick");
  WGridLabelColumn(grid_, g + 2, depths ? "DepthMax" : "ThickMax");
  WGridRows(grid_, nl_);
  std::vector<int> numbers(static_cast<std::size_t>(nl_));
  for (int i = 0; i < nl_; ++i) numbers[static_cast<std::size_t>(i)] = i + 1;
  WGridPutInteger(grid_, kSoftNumberColumn, numbers, nl_);
  const std::string_view type = trimmedText(dataType);
  const auto headings = [this](int first, std::string_view lower, std::string_view value, std::string_view upper) {
    WGridLabelColumn(grid_, first, lower);
    WGridLabelColumn(grid_, first + 1, value);
    WGridLabelColumn(grid_, first + 2, upper);
  };
  if (type == "EM Conductivity Data") {
    WDialogTitle("Conductivity Model");
    headings(2, "SigMin", "Sigma", "SigMax");
  } else if (twoProperties_ && isMarineType(dataType)) {
    WDialogTitle("Anisotropic Resistivity Model");
    headings(2, "Rho-H", "Rho-H", "Rho-H");
    headings(6, "Rho-V", "Rho-V", "Rho-V");
  } else if (twoProperties_) {
    // No labels are set in this case, so the property columns keep those of the dialog template.
    WDialogTitle("Resistivity/IP Model");
  } else {
    WDialogTitle("Resistivity Model");
    headings(2, "RhoMin", "Rho", "RhoMax");
  }
  for (const LimitBlock& block : blocks_) {
    // A model of one layer has no boundaries, which leaves its last block with 0 rows and nothing
    // to put.
    if (block.rows < 1) continue;
    // Copies a block's part of a 1-based record array into a 0-based vector for the grid.
    const auto entries = [&](const RecordArray<float>& array) {
      std::vector<float> values(static_cast<std::size_t>(block.rows));
      for (int i = 1; i <= block.rows; ++i) values[static_cast<std::size_t>(i - 1)] = array(block.offset + i);
      return values;
    };
    GridPutRealsOwnFormat(grid_, block.firstColumn, entries(model_.PARD), block.rows);
    GridPutRealsOwnFormat(grid_, block.valueColumn(), entries(model_.PAR), block.rows);
    GridPutRealsOwnFormat(grid_, block.firstColumn + 2, entries(model_.PARU), block.rows);
    std::vector<int> states(static_cast<std::size_t>(block.rows));
    for (int i = 1; i <= block.rows; ++i) states[static_cast<std::size_t>(i - 1)] = isTrue(model_.LMTP(block.offset + i)) ? 1 : 0;
    WGridPutCheckBox(grid_, block.limitColumn(), states, block.rows);
  }
  // The place can be worked out only now that the dialog is loaded, because clamping needs its
  // size.
  const DialogPlace place = placeOnScreen(settingsCommon().SoftDialogX, settingsCommon().SoftDialogY);
  WDialogShow(place.x, place.y, 0, kDialogModeless);
  int c = WGridQuery(grid_, 4);
  int row = WGridQuery(grid_, 5);
  // The current cell may be in the row number column or outside the rows in use; editing then
  // starts at the first layer's lower limit.
  if (c <= kSoftNumberColumn || c > lastColumn()) c = 2;
  if (row <= 0 || row > nl_) row = 1;
  beginModelDialogLoop(dialog_, grid_, c, row);
  // This loop has no use for pointer movement, so the messages are switched off until end switches
  // them on again.
  WEventEnable(EvMouseMove, 0);
}

void SoftLimitsDialog::keepOffTheHalfSpace() {
  const int c = WGridQuery(grid_, 4);
  const int row = WGridQuery(grid_, 5);
  // The bottom layer has no lower boundary, so its cells in the boundary columns belong to no
  // parameter. With 4 layers, a current cell in row 4 there moves up to row 3; with a single layer
  // there is no row to move to.
  if (c >= geometry().firstColumn && c <= lastColumn() && row == nl_ && nl_ > 1) WGridSetCell(grid_, c, nl_ - 1);
}

bool SoftLimitsDialog::run() {
  for (;;) {
    WDialogSelect(dialog_);
    // Runs before each wait, so a cell chosen during the previous event is corrected before the
    // next one is handled.
    keepOffTheHalfSpace();
    const std::string layers = formatInteger(nl_, 3) + " Layers";
    WindowStatusText(2, layers);
    WindowStatusText(3, layers);
    int kind = 0;
    EventRecord event;
    WEventWait(kind, event);
    // Only this dialog's push buttons are acted on; any other message just starts another turn of
    // the loop.
    if (kind != EvButton || event.Window != dialog_) continue;
    switch (event.Value1) {
      case kDialogButtonOk:
        // A refused grid leaves the switch, not the loop, so the dialog stays up with the
        // offending cell current.
        if (!accept()) break;
        end();
        return false;
      case kDialogButtonCancel: end(); return true;
      case kSoftAddTo: columnMath(true); break;
      case kSoftMultiplyBy: columnMath(false); break;
      default: break;
    }
  }
}

void SoftLimitsDialog::columnMath(bool add) {
  const int c = WGridQuery(grid_, 4);
  const int row = WGridQuery(grid_, 5);
  // A Limit? column holds check boxes, not numbers to add to or multiply. Only Add To explains the
  // refusal; Multiply By returns without a message.
  if (c <= 0 || row <= 0 || isLimitColumn(c)) {
    if (add) LibMessage(kOutsideGridForMath);
    return;
  }
  const bool asked = askColumnMathNumber(add, softColumnMath());
  // Asking for the number can leave another dialog current, so this one is selected again even
  // when the question was cancelled.
  WDialogSelect(dialog_);
  if (!asked) return;
  // Only the grid changes here; the results meet the same checks as typed values when OK is
  // pressed.
  applyColumnMath(grid_, c, row, nl_, add, softColumnMath());
}

bool SoftLimitsDialog::checkBlock(const LimitBlock& block, BlockValues& v) const {
  bool valid = true;
  for (int i = 0; i < block.rows; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    // A limit cell without a number counts as 0. With Limit? checked, a value of 100 and no upper
    // limit is therefore refused, since 100 lies above 0.
    if (isDummy(v.lower[k])) v.lower[k] = 0.0f;
    if (isDummy(v.upper[k])) v.upper[k] = 0.0f;
    std::string_view problem;
    if (isDummy(v.value[k])) {
      problem = kIncompleteModelGrid;
    } else if (block.positive && v.value[k] <= 0.0f) {
      problem = kModelValueNotPositive;
    } else if (v.limited[k] > 0) {
      // Both ends are inclusive: a value equal to its lower or upper limit is accepted.
      if (v.lower[k] > v.value[k] || v.value[k] > v.upper[k]) problem = kInvalidSoftLimit;
    } else {
      // Without Limit? an inconsistent limit is no error but is reset to 0. For a value of 50 with
      // limits 80 and 200, the lower becomes 0 and the upper stays 200.
      if (v.lower[k] > v.value[k]) v.lower[k] = 0.0f;
      if (v.upper[k] < v.value[k]) v.upper[k] = 0.0f;
    }
    if (problem.empty()) continue;
    LibMessage(problem);
    // When a block reports every row, each invalid one moves the current cell, so the last of them
    // is where the user ends up.
    WGridSetCell(grid_, block.valueColumn(), i + 1);
    valid = false;
    if (!block.reportEvery) return false;
  }
  return valid;
}

bool SoftLimitsDialog::accept() {
  std::vector<BlockValues> read;
  for (const LimitBlock& block : blocks_) {
    BlockValues v{column(grid_, block.firstColumn, block.rows), column(grid_, block.valueColumn(), block.rows),
                  column(grid_, block.firstColumn + 2, block.rows), std::vector<int>(static_cast<std::size_t>(block.rows))};
    int n = block.rows;
    if (n > 0) WGridGetCheckBox(grid_, block.limitColumn(), v.limited, n);
    // The first block that fails ends the reading, so problems in later blocks are told only at a
    // later OK.
    if (!checkBlock(block, v)) return false;
    read.push_back(std::move(v));
  }
  // Storing waits until all blocks have passed; writing inside the loop above could leave a
  // refused model half changed. The limits stored are those checkBlock adjusted, not always what
  // the grid shows.
  for (std::size_t b = 0; b < blocks_.size(); ++b) {
    const LimitBlock& block = blocks_[b];
    for (int i = 1; i <= block.rows; ++i) {
      const std::size_t k = static_cast<std::size_t>(i - 1);
      model_.PARD(block.offset + i) = read[b].lower[k];
      model_.PAR(block.offset + i) = read[b].value[k];
      model_.PARU(block.offset + i) = read[b].upper[k];
      model_.LMTP(block.offset + i) = toLogical(read[b].limited[k] > 0);
    }
  }
  return true;
}

void SoftLimitsDialog::end() {
  WEventEnable(EvMouseMove, 1);
  WDialogSelect(dialog_);
  // The position is read while the dialog is still loaded and selected, and is remembered after
  // Cancel as well as after OK.
  settingsCommon().SoftDialogX = WDialogInfo(6);
  settingsCommon().SoftDialogY = WDialogInfo(7);
  WDialogHide();
  WDialogUnload();
  const int window = stateCommon().SoundingWindow;
  if (window > 0) WindowChoose(window);
}

// The model's arrays hold its parameter count for its layers, of one or two properties per layer.
bool holdsLimitModel(const ModelRecord& m) {
  if (m.PropsPerLayer < 1 || m.PropsPerLayer > 2 || m.NumLayers < 1) return false;
  // Two properties and 4 layers give 3 * 4 - 1 = 11 parameters: 4, 4 and 3 boundaries. This is
  // also the highest index the blocks reach, so the size check keeps each access within the
  // arrays.
  const int np = (m.PropsPerLayer + 1) * m.NumLayers - 1;
  return m.NumParams == np && std::min({m.PAR.size(), m.PARD.size(), m.PARU.size(), m.LMTP.size()}) >= np;
}

}  // namespace

void EditSoftLimits(ModelRecord& model, std::string_view dataType, std::string_view lengthUnit, bool& cancel) {
  // Set first so that both refusals below look like Cancel to the caller; only an accepted OK
  // turns it false.
  cancel = true;
  if (model.NumLayers > kModelGridRows) {
    LibMessage(kTooManyModelLayers);
    return;
  }
  if (!holdsLimitModel(model)) return;
  SoftLimitsDialog dialog(model, dataType);
  dialog.open(dataType, lengthUnit);
  cancel = dialog.run();
}

}  // namespace orva
