// Setting a grid up and building its columns (see grid_setup.h).

#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/grid/grid_setup.h"

#include "base/allocation.h"
#include "platform/qt/window_styles.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_extras.h"
#include "toolkit/grid/grid_editor.h"
#include "toolkit/grid/grid_layout.h"
#include "toolkit/grid/grid_repaint.h"

#include <algorithm>
#include <optional>

namespace orva {

namespace {

using platform::ControlClass;

constexpr int kErrorGridSize = 1018;
// The caption of a check-box column's prototype: a run of blanks.
constexpr std::string_view kCheckBoxCaption = "          ";

// A cursor over the set-up text that never passes its end.
class SetupText {
 public:
  explicit SetupText(std::string_view text) : text_(text) {}
  bool atEnd() const { return at_ >= text_.size(); }
  std::size_t consumed() const { return at_; }
  // An integer token after blanks (reading stops at the first blank or line feed).
  int integer() {
    while (!atEnd() && text_[at_] == ' ') ++at_;
    const std::size_t start = at_;
    while (!atEnd() && text_[at_] != ' ' && text_[at_] != '\n') ++at_;
    return YYTextToInteger(text_.substr(start, at_ - start));
  }
  // To the character after the next line feed.
  void skipLine() {
    const std::size_t end = text_.find('\n', at_);
    at_ = end == std::string_view::npos ? text_.size() : end + 1;
  }
  // The rest of the present line; the cursor stays at its line feed (or the end).
  std::string_view line() {
    const std::size_t end = std::min(text_.find('\n', at_), text_.size());
    const std::string_view rest = text_.substr(at_, end - at_);
    at_ = end;
    return rest;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

std::optional<ColumnKind> kindOf(const platform::ControlTemplate& control) {
  switch (control.controlClass) {
    case ControlClass::Edit: return ColumnKind::Text;
    case ControlClass::IntegerEdit:
    case ControlClass::IntegerSpin: return ColumnKind::Integer;
    case ControlClass::RealEdit:
    case ControlClass::RealSpin: return ColumnKind::Real;
    case ControlClass::DoubleEdit:
    case ControlClass::DoubleSpin: return ColumnKind::Double;
    case ControlClass::ComboBox: return ColumnKind::Menu;
    case ControlClass::Button:
      if ((control.style & platform::kButtonTypeMask) == platform::kBsAutoCheckBox) return ColumnKind::CheckBox;
      return std::nullopt;
    default: return std::nullopt;
  }
}

// A row label as its line gives it: carriage returns dropped, at most 50 characters, trailing
// blanks cut.
std::string rowLabelOf(std::string_view line) {
  std::string label;
  for (const char c : line) {
    if (c == '\r') continue;
    if (label.size() == kRowLabelLength) break;
    label.push_back(c);
  }
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}

// The row labels: their width (dialog units of the grid's font), their strips, and a line per row
// from the line after the width's (none with style 0x80). False when memory ran out.
bool rowLabelsMake(GridWindow& grid, int widthUnits, SetupText& text) {
  GridRecord& r = grid.record;
  if (!tryResize(r.rowLabels, static_cast<std::size_t>(r.rowCapacity))) return false;
  platform::PixelRect width{0, 0, widthUnits, 0};
  YYWindowUnitsToPixels(grid.native, width);
  r.rowLabelWidth = width.right;
  grid.native.setRowLabelStrips(r.rowLabelControls);
  if (!grid.hasStyle(kGridNoLabelTexts)) {
    for (std::string& label : r.rowLabels) {
      text.skipLine();
      if (text.atEnd()) break;
      label = rowLabelOf(text.line());
    }
  }
  gridRowLabelsRefresh(grid);
  return true;
}

// The prototype of a column: the template control's class, text and style (with a border, not
// visible, disabled as the grid is, read-only in a read-only grid), its field record's range,
// steps, text length and format, and a menu column's options.
GridPrototype prototypeOf(const GridWindow& grid, const LoadedDialog& templates, const ColumnTemplate& source,
                          ColumnKind kind) {
  const platform::NativeDialog& native = *templates.native;
  GridPrototype prototype;
  prototype.control = native.fieldTemplate(source.index);
  prototype.upDown = source.upDown;
  unsigned int style = (prototype.control.style | platform::kWsBorder) & ~platform::kWsVisible;
  style = grid.native.isEnabled() ? style & ~platform::kWsDisabled : style | platform::kWsDisabled;
  const bool readOnly = grid.hasStyle(kGridReadOnly);
  if (readOnly && kind != ColumnKind::CheckBox && kind != ColumnKind::Menu) style |= platform::kEsReadOnly;
  if (kind == ColumnKind::CheckBox) {
    if (readOnly) style = (style & ~platform::kButtonTypeMask) | platform::kBsCheckBox;
    prototype.control.text = std::string(kCheckBoxCaption);
  }
  prototype.control.style = style;
  const FieldRecord& field = templates.fields[static_cast<std::size_t>(source.index)];
  prototype.field.value = field.value;
  prototype.field.minimum = field.minimum;
  prototype.field.maximum = field.maximum;
  prototype.field.smallStep = field.smallStep;
  prototype.field.largeStep = field.largeStep;
  prototype.field.spinBase = field.spinBase;
  prototype.field.textLimit = field.textLimit;
  prototype.field.format = field.format;
  if (kind == ColumnKind::Menu) {
    for (int item = 0; item < native.itemCount(source.index); ++item) prototype.options.push_back(native.itemText(source.index, item));
    prototype.chosen = native.selection(source.index);
  }
  return prototype;
}

bool allocateCells(GridColumn& column, int rows, bool locked) {
  const auto count = static_cast<std::size_t>(rows);
  const bool stored = column.kind == ColumnKind::Text ? tryResize(column.texts, count) : tryResize(column.numbers, count);
  return stored && tryAssign(column.flags, count, locked ? kCellLocked : std::uint8_t{0});
}

// The set-up failed: the grid leaves its dialog (its window is destroyed with its record).
void removeGrid(GridWindow& grid, int code) {
  grid.native.remove();
  WErrorReport(code, "YYGridSetup");
}

}  // namespace

bool gridColumnsFromTemplates(GridWindow& grid, const GridTemplateDialog& templates, std::span<const int> templateIds,
                              std::span<const int> widths) {
  GridRecord& r = grid.record;
  std::vector<GridColumn> columns;
  if (!templates.dialog || !tryResize(columns, static_cast<std::size_t>(std::max(r.columnCount, 0)))) return false;
  grid.headings.assign(columns.size() + 1, std::string());
  if (grid.cellAreaWidth == 0 && grid.cellAreaHeight == 0) {
    gridCellAreaPlace(grid, grid.native.clientWidth() - r.rowLabelWidth, grid.native.clientHeight() - r.headingHeight);
  }
  const bool givenWidths = !widths.empty() && widths[0] != -1;
  const int unitsX = platform::dialogBaseUnits().x;
  const platform::NativeDialog& native = *templates.dialog->native;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const int number = c < templateIds.size() ? std::max(templateIds[c], 1) : static_cast<int>(c) + 1;
    if (number > static_cast<int>(templates.templates.size())) return false;
    const ColumnTemplate& source = templates.templates[static_cast<std::size_t>(number) - 1];
    const platform::ControlTemplate& control = native.fieldTemplate(source.index);
    const std::optional<ColumnKind> kind = kindOf(control);
    if (!kind) return false;
    GridColumn& column = columns[c];
    column.kind = *kind;
    const int width = givenWidths && c < widths.size() ? widths[c] * unitsX / 4 : source.width;
    column.width = std::min(width, grid.cellAreaWidth);
    column.prototype = prototypeOf(grid, *templates.dialog, source, *kind);
    if (*kind == ColumnKind::Text) {
      column.textLength = column.prototype.field.textLimit > 0 ? column.prototype.field.textLimit : kDefaultTextLength;
    } else if (*kind == ColumnKind::Integer) {
      column.textLength = kIntegerTextLength;
    }
    const bool readOnlySource = (control.style & platform::kEsReadOnly) != 0 && *kind != ColumnKind::CheckBox &&
                                *kind != ColumnKind::Menu;
    if (!allocateCells(column, r.rowCapacity, readOnlySource)) return false;
    grid.headings[c + 1] = control.text;
  }
  r.columns = std::move(columns);
  r.columnTemplates = static_cast<int>(templates.templates.size());
  gridHeaderWidths(grid);
  return true;
}

int YYGridSetup(GridWindow& grid, std::string_view text) {
  SetupText cursor(text);
  const int columns = cursor.integer();
  const int rows = cursor.integer();
  const int templateId = cursor.integer();
  const bool countsHeld = columns >= 0 && rows >= 0 && rows <= kMostGridRows;
  if (countsHeld) gridSizesSet(grid, rows, columns);
  if (grid.record.ready != 0) return static_cast<int>(cursor.consumed());
  const GridTemplateDialog templates = gridTemplateDialog(templateId);
  bool built = countsHeld;
  if (built && grid.hasStyle(kGridRowLabels)) {
    cursor.skipLine();
    const int labelWidth = cursor.integer();
    built = rowLabelsMake(grid, labelWidth, cursor);
  }
  built = built && gridColumnsFromTemplates(grid, templates, {}, {});
  const int consumed = static_cast<int>(cursor.consumed());
  if (!built) {
    removeGrid(grid, templates.dialog ? kErrorGridSize : kErrorDialogNotPresent);
    return consumed;
  }
  gridScrollRanges(grid);
  YYGridEditorOpen(grid);
  grid.record.ready = 1;
  grid.record.templateDialog = templateId;
  return consumed;
}

}  // namespace orva
