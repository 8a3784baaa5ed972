// The Resistivity Model dialog (see edit_model.h).

#include "dialogs/model/edit_model.h"

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/state_common.h"
#include "dialogs/model/dialog_place.h"
#include "dialogs/model/grid_column_edits.h"
#include "dialogs/model/model_grid.h"
#include "dialogs/model/soft_limits_check.h"
#include "dialogs/model/sounding_title.h"
#include "inversion/calc_forward.h"
#include "inversion/invert_step.h"
#include "inversion/no_number_response.h"
#include "plots/child_windows.h"
#include "plots/cursor_readout.h"
#include "plots/model_editing.h"
#include "plots/plot_data_types.h"
#include "plots/sounding_frames.h"
#include "plots/sounding_window.h"
#include "toolkit/core/event_record.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_multi_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/events.h"
#include "toolkit/window/windows.h"
#include "util/debug_log.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"
#include "util/penplot/pen_plotter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr int kNumberColumn = 1;
constexpr int kFirstPropertyColumn = 2;
constexpr int kFirstFixColumn = 3;
constexpr int kSecondValueColumn = 4;
constexpr int kSecondFixColumn = 5;
constexpr int kLayerCountPart = 2;
constexpr int kFitPart = 3;
constexpr int kShown = 1;
constexpr int kHidden = 3;
constexpr int kArrowShape = 0;
constexpr int kWaitShape = 1;
constexpr int kFieldChangeIgnored = 2;  // a field change whose second value is 2 (toward Cancel)
constexpr int kMisfitNotANumber = 1;    // the status logged for a calculation that left no misfit

constexpr int kThirdMouseButton = 3;     // picks, never drags
constexpr int kWindowUnits = 10000;     // a window's pointer positions run 0..10000
constexpr float kPageWidth = 10.0f;     // inches of the sounding window's page across
constexpr float kPageHeight = 8.0f;     // and up


// The heading and title of the dialog by the sounding's DataTypeName.
struct ModelHeadings {
  std::string_view title;
  std::string_view first;   // column 2
  std::string_view second;  // column 4, empty to keep the template's
};

ModelHeadings headingsFor(const SoundingRecord& s) {
  if (s.DataType.trimmed() == "EM Conductivity Data") return {"Conductivity Model", "Sigma", ""};
  if (s.PropsPerLayer < 2) return {"Resistivity Model", "Rho", ""};
  if (isMarineType(s.DataType.view())) return {"Anisotropic Resistivity Model", "Rho-H", "Rho-V"};
  return {"Resistivity/IP Model", "Rho", "IP"};
}

// What Cancel gives back: the model, the station elevation, the fit and the header flags at opening.
struct OpeningState {
  SoundingStatus status;
  SoundingModelPart model;
  float elevation = 0.0f;

  explicit OpeningState(const SoundingRecord& s) : status(s), model(s), elevation(s.Elevation) {}
  void restore(SoundingRecord& s) const {
    static_cast<SoundingStatus&>(s) = status;
    static_cast<SoundingModelPart&>(s) = model;
    s.Elevation = elevation;
  }
};

// The numbers of the column math, offered again in the next dialog of the run.
ColumnMathNumbers& modelColumnMath() {
  static ColumnMathNumbers numbers;
  return numbers;
}

class ModelDialog {
 public:
  ModelDialog(SoundingRecord& s, SmoothTwin& twin, std::span<PlotFrame> dataFrames, std::span<PlotFrame> modelFrames,
              ModelCalculation& calculation)
      : s_(s), twin_(twin), dataFrames_(dataFrames), modelFrames_(modelFrames), calculation_(calculation),
        opening_(s), saved_(saveSoftLimits(s)), twoProperties_(s.PropsPerLayer >= 2),
        dialog_(twoProperties_ ? kTwoPropertyModelDialog : kModelDialog),
        grid_(twoProperties_ ? kTwoPropertyModelGrid : kModelGrid), thickness_(thicknessColumn(twoProperties_ ? 2 : 1)) {}

  // Opening steps; false when the model cannot be shown (the dialog is gone again).
  bool open(bool calculationsShown);
  // The loop; the cancel flag at its end.
  bool run();

 private:
  enum class Turn { Stay, Ok, Cancel };

  bool isFixColumn(int column) const {
    return column == kFirstFixColumn || column == thickness_ + 3 || (twoProperties_ && column == kSecondFixColumn);
  }
  bool isGeometryColumn(int column) const { return column >= thickness_ && column <= thickness_ + 2; }
  bool isValueColumn(int column) const {
    return column == kFirstPropertyColumn || (twoProperties_ && column == kSecondValueColumn) || isGeometryColumn(column);
  }
  int lastColumn() const { return thickness_ + 3; }

  void showStatus();
  // The Fitting Error field follows the model as the status bar does: the misfit of the response
  // computed for the model as it stands, blank once the model changed after it. Written only when
  // what it shows changes.
  void showFittingError();
  Turn handle(int kind, const EventRecord& event);
  Turn button(int id);
  // The close box: the grid applied loudly and the window redrawn, then the dialog ends as with OK.
  Turn closeBox() {
    if (!apply(false)) return Turn::Stay;
    redraw();
    return Turn::Ok;
  }
  void fieldChanged(const EventRecord& event);
  void takeCurrentCell() {
    column_ = WGridQuery(grid_, 4);
    row_ = WGridQuery(grid_, 5);
  }
  // Applies the grid (quiet: no messages) and checks the soft limits; false when it was not applied.
  bool apply(bool quiet);
  // Applies the grid quietly and redraws the window when the model drawn changed (a cell left
  // unchanged draws nothing); false when the grid was not applied.
  bool applyQuietlyAndRedraw() {
    const ModelRecord before = s_;
    const float elevation = s_.Elevation;
    if (!apply(true)) return false;
    const std::span<const float> now = s_.PAR.values();
    const std::span<const float> was = before.PAR.values();
    const bool same = s_.NumLayers == before.NumLayers && s_.UseDepths == before.UseDepths &&
                      s_.Elevation == elevation && std::equal(now.begin(), now.end(), was.begin(), was.end());
    if (!same) redraw();
    return true;
  }
  void redraw() {
    int status = 0;
    RedrawSounding(s_, twin_, dataFrames_, modelFrames_, status, ShowTitle);
  }
  bool editRows(CellShift shift);
  bool editCell(CellShift shift);
  bool columnMath(bool add);
  bool calculate(int button);
  bool runCalculation(int button);
  void end();
  void mouseMoved(const EventRecord& event);
  void mousePressed(const EventRecord& event);
  void mouseReleased(const EventRecord& event);
  void pick(int x, int y);
  // Draws the dragged parameter's outline at (x, y) (exclusive-or) after giving it that value.
  void dragTo(int x, int y);

  SoundingRecord& s_;
  SmoothTwin& twin_;
  std::span<PlotFrame> dataFrames_;
  std::span<PlotFrame> modelFrames_;
  ModelCalculation& calculation_;
  OpeningState opening_;
  SavedSoftLimits saved_;
  bool twoProperties_;
  int dialog_;
  int grid_;
  int thickness_;
  int column_ = kFirstPropertyColumn;
  int row_ = 1;
  bool calculated_ = false;  // a calculation ran: Cancel is gone
  // What the Fitting Error field shows: the bits of the misfit, none when blank (as it is loaded).
  std::optional<std::uint32_t> fitShown_;
  // The mouse in the sounding window: the parameter under the pointer, and the one being dragged.
  struct Mouse {
    int button = 0;           // held, 0 none
    int picked = 0;           // parameter under the pointer (1..np), 0 none
    int pickedPanel = 1;
    int dragged = 0;          // parameter of the armed drag, 0 none
    int draggedPanel = 1;
    bool moved = false;       // the drag's first step is done: its outline is drawn at (x, y)
    int x = 0;
    int y = 0;
  } mouse_;
};

bool ModelDialog::open(bool calculationsShown) {
  calculation_.jacobianReuse = 0;
  WDialogLoad(dialog_);
  for (const int id : {kForwardButton, kOneIterationButton, kMoreIterationsButton}) {
    WDialogFieldState(id, calculationsShown ? kShown : kHidden);
  }
  WDialogPutString(kModelUnitsField, s_.LengthUnit.view());
  showFittingError();
  WDialogPutReal(kSurfaceElevationField, s_.Elevation);
  DialogPutCheck(kUseDepthsField, s_.UseDepths);
  WGridRows(grid_, kModelGridRows);
  std::vector<int> numbers(kModelGridRows);
  for (int i = 0; i < kModelGridRows; ++i) numbers[static_cast<std::size_t>(i)] = i + 1;
  WGridPutInteger(grid_, kNumberColumn, numbers, kModelGridRows);
  const ModelHeadings headings = headingsFor(s_);
  WDialogTitle(headings.title);
  WGridLabelColumn(grid_, kFirstPropertyColumn, headings.first);
  if (twoProperties_ && !headings.second.empty()) WGridLabelColumn(grid_, kSecondValueColumn, headings.second);
  const int nl = s_.NumLayers;
  if (nl >= 1) {
    if (!ModelToGrid(grid_, s_)) {
      WDialogUnload();
      return false;
    }
    const auto flags = [this](int column, int first, int count) {
      std::vector<int> states(static_cast<std::size_t>(count));
      for (int i = 0; i < count; ++i) states[static_cast<std::size_t>(i)] = isTrue(s_.LFIX(first + i)) ? 1 : 0;
      if (count > 0) WGridPutCheckBox(grid_, column, states, count);
    };
    const int p = twoProperties_ ? 2 : 1;
    flags(kFirstFixColumn, 1, nl);
    if (twoProperties_) flags(kSecondFixColumn, nl + 1, nl);
    flags(thickness_ + 3, p * nl + 1, nl - 1);
  }
  const DialogPlace place = placeOnScreen(stateCommon().DialogX, stateCommon().DialogY);
  WDialogShow(place.x, place.y, 0, kDialogModeless);
  takeCurrentCell();
  if (column_ <= kNumberColumn || column_ > lastColumn()) column_ = kFirstPropertyColumn;
  if (row_ < 1) row_ = 1;
  beginModelDialogLoop(dialog_, grid_, column_, row_);
  return true;
}

void ModelDialog::showStatus() {
  WindowStatusText(kLayerCountPart, formatInteger(s_.NumLayers, 3) + " Layers");
  WindowStatusText(kFitPart, fitStatusText(s_));
  showFittingError();
}

void ModelDialog::showFittingError() {
  std::optional<std::uint32_t> fit;
  if (isTrue(s_.ResponseValid)) fit = std::bit_cast<std::uint32_t>(s_.MisfitPercent);
  if (fit == fitShown_) return;
  if (fit) {
    WDialogPutReal(kFittingErrorField, s_.MisfitPercent);
  } else {
    WDialogClearField(kFittingErrorField);
  }
  fitShown_ = fit;
}

bool ModelDialog::run() {
  for (;;) {
    WDialogSelect(dialog_);
    takeCurrentCell();
    showStatus();
    int kind = 0;
    EventRecord event;
    WEventWait(kind, event);
    const Turn turn = handle(kind, event);
    if (turn == Turn::Stay) continue;
    if (turn == Turn::Cancel) {
      opening_.restore(s_);
      redraw();
    }
    end();
    return turn == Turn::Cancel;
  }
}

ModelDialog::Turn ModelDialog::handle(int kind, const EventRecord& event) {
  const int window = stateCommon().SoundingWindow;
  switch (kind) {
    case EvButton: return event.Window == dialog_ ? button(event.Value1) : Turn::Stay;
    case EvMouseMove:
      if (window > 0 && event.Window == window) mouseMoved(event);
      return Turn::Stay;
    case EvMouseDown:
      if (window > 0 && event.Window == window) mousePressed(event);
      return Turn::Stay;
    case EvMouseUp:
      if (window > 0 && event.Window == window) mouseReleased(event);
      return Turn::Stay;
    case EvExpose:
    case EvResize:
      if (window > 0 && event.Window == window) redraw();
      return Turn::Stay;
    case EvClose: return closeBox();
    case EvFieldChange:
      if (event.Window == dialog_) fieldChanged(event);
      return Turn::Stay;
    default: return Turn::Stay;
  }
}

void ModelDialog::fieldChanged(const EventRecord& event) {
  if (event.Value2 == kFieldChangeIgnored) return;
  if (event.Value1 == kSurfaceElevationField) {
    // An elevation being typed that is none yet changes nothing; applying the grid tells it.
    float elevation = s_.Elevation;
    if (!FieldNumbers().real(kSurfaceElevationField, elevation).storeWhenTaken()) return;
    if (std::fabs(elevation) > 1e10f) return;
    s_.Elevation = elevation;
    RecalcLayerColumns(grid_, s_, 0);
    return;
  }
  if (event.Value1 != grid_ || event.PixelX < 0) return;
  int column = 0;
  int row = 0;
  WGridEventCell(event.PixelX, column, row);
  if (isGeometryColumn(column)) RecalcLayerColumns(grid_, s_, column);
  if (isValueColumn(column) && !applyQuietlyAndRedraw()) return;
  if (event.PixelY >= 0) WGridEventCell(event.PixelY, column_, row_);
}

ModelDialog::Turn ModelDialog::button(int id) {
  bool completed = true;
  switch (id) {
    case kDialogButtonOk:
      if (!apply(false)) return Turn::Stay;
      return Turn::Ok;
    case kDialogButtonCancel: return calculated_ ? closeBox() : Turn::Cancel;  // the close box once Cancel is gone
    case kForwardButton:
    case kOneIterationButton:
    case kMoreIterationsButton: completed = calculate(id); break;
    case kInsertRowButton: completed = editRows(CellShift::Insert); break;
    case kDeleteRowButton: completed = editRows(CellShift::Delete); break;
    case kInsertCellButton: completed = editCell(CellShift::Insert); break;
    case kDeleteCellButton: completed = editCell(CellShift::Delete); break;
    case kAddToButton: completed = columnMath(true); break;
    case kMultiplyByButton: completed = columnMath(false); break;
    default: return Turn::Stay;
  }
  if (completed) {
    WDialogSelect(dialog_);
    WDialogSetField(grid_);
  }
  return Turn::Stay;
}

bool ModelDialog::apply(bool quiet) {
  bool cancel = false;
  GridToModel(grid_, s_, cancel, quiet);
  if (cancel) return false;
  CheckSoftLimits(s_, saved_, dialog_);
  return true;
}

bool ModelDialog::editRows(CellShift shift) {
  if (row_ < 1 || row_ >= kModelGridRows) return true;
  if (shift == CellShift::Insert) {
    for (int column = kFirstPropertyColumn; column <= lastColumn(); ++column) {
      if (isFixColumn(column) || valueColumnHasRoom(grid_, column, kModelGridRows)) continue;
      LibMessage(kColumnFull);
      return false;
    }
  }
  for (int column = kFirstPropertyColumn; column <= lastColumn(); ++column) {
    if (isFixColumn(column)) {
      shiftCheckColumn(grid_, column, row_, kModelGridRows, shift, true);
    } else {
      shiftValueColumn(grid_, column, row_, kModelGridRows, shift);
    }
  }
  RecalcLayerColumns(grid_, s_, thickness_);
  applyQuietlyAndRedraw();
  return true;
}

bool ModelDialog::editCell(CellShift shift) {
  if (row_ < 1 || row_ >= kModelGridRows) return true;
  if (isFixColumn(column_)) {
    shiftCheckColumn(grid_, column_, row_, kModelGridRows, shift, false);
  } else if (isValueColumn(column_)) {
    if (shift == CellShift::Insert && !valueColumnHasRoom(grid_, column_, kModelGridRows)) {
      LibMessage(kColumnFull);
      return false;
    }
    shiftValueColumn(grid_, column_, row_, kModelGridRows, shift);
    RecalcLayerColumns(grid_, s_, column_);
  } else {
    LibMessage(kOutsideGridForCells);
    return false;
  }
  applyQuietlyAndRedraw();
  return true;
}

bool ModelDialog::columnMath(bool add) {
  if (column_ <= 0 || row_ <= 0 || isFixColumn(column_)) {
    if (add) LibMessage(kOutsideGridForMath);
    return false;
  }
  const bool asked = askColumnMathNumber(add, modelColumnMath());
  WDialogSelect(dialog_);
  if (!asked) return false;
  if (column_ != kFirstPropertyColumn && !isGeometryColumn(column_)) return true;
  applyColumnMath(grid_, column_, row_, kModelGridRows, add, modelColumnMath());
  RecalcLayerColumns(grid_, s_, column_);
  applyQuietlyAndRedraw();
  return true;
}

bool ModelDialog::calculate(int button) {
  WDialogSelect(dialog_);
  if (!apply(false)) return false;
  calculated_ = true;
  WDialogFieldState(kDialogButtonCancel, kHidden);
  const bool iteration = button != kForwardButton;
  if (iteration) {
    s_.EquivalencePresent = kFalse;
    WCursorShape(kWaitShape);
  } else {
    s_.ResolutionPresent = kFalse;
    s_.EquivalencePresent = kFalse;
  }
  const bool succeeded = runCalculation(button);
  if (succeeded) {
    StateCommon& common = stateCommon();
    SetModelFrames(s_, twin_, dataFrames_, modelFrames_);
    takeInSyntheticCurve(s_, twin_, dataFrames_, modelFrames_);
    common.LAYERED = true;
    redraw();
    tellNoNumber(s_, calculation_.context.diagnostics);
  }
  WDialogSelect(dialog_);
  showFittingError();
  if (iteration) {
    ModelToGrid(grid_, s_);
    WCursorShape(kArrowShape);
  }
  return true;
}

bool ModelDialog::runCalculation(int button) {
  // A model the run would leave half made (a status, or a misfit that is no number) is taken back.
  const SoundingModelPart before = s_;
  const SoundingStatus statusBefore = s_;
  const ForwardRoutine solver = calculation_.solverFor(s_);
  int status = 0;
  if (button == kForwardButton) {
    solver(s_, calculation_.context);
  } else if (button == kOneIterationButton) {
    status = InvertStep(s_, solver, calculation_.context, calculation_.jacobianReuse, calculation_.work,
                        calculation_.observer).status;
  } else {
    status = InvertLoop(s_, solver, calculation_.context, calculation_.triple, calculation_.jacobianReuse,
                        calculation_.work, calculation_.observer).status;
  }
  if (status == 0 && isTrue(s_.ResponseValid) && !std::isfinite(s_.MisfitPercent)) status = kMisfitNotANumber;
  if (status == 0) return true;
  writeDebugLogError(status);
  static_cast<SoundingModelPart&>(s_) = before;
  static_cast<SoundingStatus&>(s_) = statusBefore;
  return false;
}

void ModelDialog::pick(int x, int y) {
  float tolerance = kModelPickTolerance;
  PickModelParam(x, y, dataFrames_, modelFrames_, s_, 0, mouse_.picked, mouse_.pickedPanel, tolerance);
}

void ModelDialog::mouseMoved(const EventRecord& event) {
  const int x = event.RelativeX;
  const int y = event.RelativeY;
  WindowChoose(stateCommon().SoundingWindow);
  SoundingCursorReadout(static_cast<float>(x) * kPageWidth / kWindowUnits,
                        static_cast<float>(kWindowUnits - y) * kPageHeight / kWindowUnits, s_, dataFrames_, modelFrames_);
  if (mouse_.dragged == 0 || mouse_.button != 1) {
    pick(x, y);
    return;
  }
  if (!mouse_.moved) {
    // The first step: the curves of the model being changed go.
    s_.ResponseValid = kFalse;
    s_.ResolutionPresent = kFalse;
    s_.EquivalencePresent = kFalse;
    redraw();
    mouse_.moved = true;
  } else {
    dragTo(mouse_.x, mouse_.y);  // erases the outline drawn last
  }
  dragTo(x, y);
  WDialogSelect(dialog_);
  ModelToGrid(grid_, s_);
}

void ModelDialog::mousePressed(const EventRecord& event) {
  mouse_.button = event.Value1;
  pick(event.RelativeX, event.RelativeY);
  // A press with nothing under the pointer, or of the third button, starts no drag.
  mouse_.dragged = mouse_.button == kThirdMouseButton ? 0 : mouse_.picked;
  mouse_.draggedPanel = mouse_.pickedPanel;
  mouse_.moved = false;
}

void ModelDialog::mouseReleased(const EventRecord& event) {
  if (mouse_.dragged > 0 && mouse_.moved) {
    WindowChoose(stateCommon().SoundingWindow);
    dragTo(event.RelativeX, event.RelativeY);
    CalcForward(s_, calculation_.context);
    takeInSyntheticCurve(s_, twin_, dataFrames_, modelFrames_);
    redraw();
    WDialogSelect(dialog_);
    ModelToGrid(grid_, s_);
  }
  mouse_ = Mouse{};
}

void ModelDialog::dragTo(int x, int y) {
  const bool onData = stateCommon().LMODONDAT;
  const std::size_t panel = static_cast<std::size_t>(std::max(mouse_.draggedPanel, 1) - 1);
  const PlotFrame& modelFrame = modelFrames_[std::min(panel, modelFrames_.size() - 1)];
  const PlotFrame& drawn = onData ? dataFrames_[0] : modelFrame;
  PlotPen(drawn.XOrigin, drawn.YOrigin, -kPenUp);
  DragModel(s_, mouse_.dragged, x, y, dataFrames_[0], modelFrame);
  mouse_.x = x;
  mouse_.y = y;
}

void ModelDialog::end() {
  WDialogSelect(dialog_);
  stateCommon().DialogX = WDialogInfo(6);
  stateCommon().DialogY = WDialogInfo(7);
  WDialogHide();
  WDialogUnload();
  const int window = stateCommon().SoundingWindow;
  if (window > 0) {
    WindowChoose(window);
    SetSoundingMenu(s_, window);
  }
}

}  // namespace

void EditModel(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
               std::span<PlotFrame> modelFrames, ModelCalculation& calculation, bool calculationsShown, bool& cancel) {
  cancel = true;
  ModelDialog dialog(sounding, twin, dataFrames, modelFrames, calculation);
  if (!dialog.open(calculationsShown)) return;
  cancel = dialog.run();
}

}  // namespace orva
