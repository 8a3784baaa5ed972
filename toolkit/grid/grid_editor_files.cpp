// The grid editor's file commands (see grid_editor_files.h).

#include "toolkit/grid/grid_editor_files.h"

#include "base/fixed_text.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/os_services.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/dialog/field_queries.h"
#include "toolkit/dialog/semi_modeless_loop.h"
#include "toolkit/grid/grid_editor_settings.h"
#include "toolkit/grid/grid_operations.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/events.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/windows.h"

#include <filesystem>

namespace orva {

namespace {

// Saves a grid editor's cells as CSV or HTML and loads them from CSV, with the file dialogs,
// questions and error boxes this takes. It also holds what the other editor commands share: the
// frame that keeps the right window current, the message box, the dialog loader and the selected
// block. The file routines report through the toolkit's last error code, so it is set to 0 before
// each of them and read right after. Results of 1 mean done, 0 cancelled or failed.
constexpr std::string_view kGridEdBoxTitle = "Strandoveil Grid Editor";
constexpr std::string_view kGridEdCsvFilter = "CSV Files|*.csv|All Files|*|";
constexpr std::string_view kGridEdHtmlFilter = "HTML Files|*.htm;*.html|All Files|*|";
// Saving lets the file dialog itself ask about replacing a file, which is why the HTML dialog need
// not ask again for a name chosen there.
constexpr int kGridEdSaveFlags = kFileSave | kFileAskReplaceOrCreate | kFileDefaultExtension;
constexpr int kGridEdOpenFlags = kFileMustExist | kFileDefaultExtension;
constexpr std::size_t kGridEdNameRoom = 4096;
constexpr int kGridEdHeadingsOption = 2;
constexpr int kGridEdErrorOpening = 1;
constexpr int kGridEdErrorAccess = 2;

// The HTML dialog's fields.
constexpr int kGridEdHtmlDialog = 32114;
constexpr int kGridEdHtmlFile = 1002;
constexpr int kGridEdHtmlBrowse = 1003;
constexpr int kGridEdHtmlFullPage = 1005;
constexpr int kGridEdHtmlTableOnly = 1006;
constexpr int kGridEdHtmlSymbols = 1008;
constexpr int kGridEdHtmlLetters = 1009;
constexpr int kGridEdHtmlCentred = 1010;
constexpr int kGridEdHtmlColours = 1011;
constexpr int kGridEdHtmlTitle = 1013;
constexpr int kGridEdHtmlBorder = 1015;
constexpr int kGridEdHtmlWholeGrid = 1017;
constexpr int kGridEdHtmlSelection = 1018;

// The file dialog on a name; false when cancelled.
bool chooseGridEditorFile(GridEditorRecord& record, bool save, std::string_view filter, std::string& name) {
  std::string field = name.substr(0, kGridEdNameRoom);
  // The file dialog returns its answer in the same text, so the name is padded with blanks to the
  // full room and trimmed afterwards.
  field.resize(kGridEdNameRoom, ' ');
  int index = record.filterIndex;
  WSelectFile(-1, filter, save ? kGridEdSaveFlags : kGridEdOpenFlags, field, save ? "Save As" : "Open", index, 0,
              static_cast<int>(filter.size()));
  // A cancelled dialog changes neither the name nor the remembered filter.
  if (dialogAnswers().lastResult != 1) return false;
  record.filterIndex = index;
  name = std::string(trimmedText(field));
  return true;
}

// The view points into the record when it has a filter of its own, so it must not outlive a change
// of that text.
std::string_view csvFilterOf(const GridEditorRecord& record) {
  return record.fileFilter.empty() ? kGridEdCsvFilter : std::string_view(record.fileFilter);
}

// A file error of the last file routine shown; true when there was none.
bool gridEdFileWritten(int code) {
  // A code other than these two shows no box here but still counts as a failure.
  if (code == kGridEdErrorOpening) gridEditorBox("Error opening file", "File Error");
  if (code == kGridEdErrorAccess) gridEditorBox("Error writing file", "File Error");
  return code == 0;
}

// The ".bak" copy of a target about to be replaced (a failed copy is reported by the copy).
void backUpGridEdTarget(const GridEditorRecord& record, const std::string& name) {
  if (record.switches.backups) IOsCopyFile(name, name + ".bak");
}

// Suggests the HTML name from the grid's file name. The dot counts only in the last part of the
// path: "/data/list.csv" gives "/data/list.htm", while "/data/v1.2/list" has its last dot before
// the last slash and gives "/data/v1.2/list.htm". No name gives none.
std::string htmlNameOf(const std::string& name) {
  if (name.empty()) return {};
  const std::size_t dot = name.find_last_of('.');
  const std::size_t slash = name.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + ".htm";
  return name.substr(0, dot) + ".htm";
}

std::string htmlDialogText(int field) {
  std::string text(kGridEdNameRoom, ' ');
  WDialogGetString(field, text);
  return std::string(trimmedText(text));
}

int htmlDialogCheck(int field) {
  int state = 0;
  WDialogGetCheckBox(field, state);
  return state == 1 ? 1 : 0;
}

void fillHtmlDialog(const GridEditorRecord& record, bool selection) {
  const GridEditorSettings& s = gridEditorSettings();
  WDialogPutString(kGridEdHtmlFile, htmlNameOf(record.fileName));
  WDialogPutRadioButton(s.htmlTableOnly != 0 ? kGridEdHtmlTableOnly : kGridEdHtmlFullPage);
  WDialogPutRadioButton(s.htmlLetters != 0 ? kGridEdHtmlLetters : kGridEdHtmlSymbols);
  WDialogPutCheckBox(kGridEdHtmlCentred, s.htmlCentred);
  WDialogPutCheckBox(kGridEdHtmlColours, s.htmlColours);
  WDialogPutString(kGridEdHtmlTitle, s.htmlTitle);
  WDialogPutInteger(kGridEdHtmlBorder, s.htmlBorder);
  // An existing selection is proposed as the part to save; without one the whole grid is chosen
  // and the selection button gets state 0.
  WDialogPutRadioButton(selection ? kGridEdHtmlSelection : kGridEdHtmlWholeGrid);
  WDialogFieldState(kGridEdHtmlSelection, selection ? 1 : 0);
}

// OK in the HTML dialog: false while the name is missing, an existing file is not to be replaced
// (the name field gets the focus) or the border holds no number (told); else the settings are read.
bool htmlChoiceAccepted(const std::string& browsed, bool& wholeGrid) {
  const std::string name = htmlDialogText(kGridEdHtmlFile);
  if (name.empty()) {
    gridEditorBox("You must enter a filename", "Select File");
    WDialogSetField(kGridEdHtmlFile);
    return false;
  }
  std::error_code error;
  // A name that came from the browse dialog was already asked about there; one typed or altered
  // since is asked about here. With the error code passed in, a failed check does not throw and
  // counts as no such file.
  if (name != browsed && std::filesystem::exists(name, error)) {
    // The second button is the default, so a quick Enter does not replace the file. A Yes comes
    // back as kAnswerOk.
    const int answer = gridEditorBox("File already exists:\r" + name + "\rDo you want to replace it?", "Select File",
                                     kButtonsYesNo, kIconExclamation, 2);
    if (answer != kAnswerOk) {
      WDialogSetField(kGridEdHtmlFile);
      return false;
    }
  }
  GridEditorSettings& s = gridEditorSettings();
  // The border comes before the other settings: if it is refused, none of them has been changed
  // yet.
  if (!FieldNumbers().integer(kGridEdHtmlBorder, s.htmlBorder, NumberNeed::NotNegative).store()) return false;
  wholeGrid = htmlDialogCheck(kGridEdHtmlSelection) == 0;
  s.htmlTableOnly = htmlDialogCheck(kGridEdHtmlTableOnly);
  s.htmlLetters = htmlDialogCheck(kGridEdHtmlLetters);
  s.htmlCentred = htmlDialogCheck(kGridEdHtmlCentred);
  s.htmlColours = htmlDialogCheck(kGridEdHtmlColours);
  s.htmlTitle = htmlDialogText(kGridEdHtmlTitle);
  return true;
}

}  // namespace

// Remembers the current window and dialog and makes the editor's window current, because W
// routines called with 0 for the grid find it through what is current. It must be a named local:
// its destructor puts things back at the end of the command, on every return path.
GridEditorCommandFrame::GridEditorCommandFrame(const GridEditorRecord& record)
    : window_(windowTable().current), dialog_(dialogTable().currentDialog) {
  if (window_ != record.window) YYWINSEL(record.window, 1);
}

GridEditorCommandFrame::~GridEditorCommandFrame() {
  // The command may have closed the earlier window or unloaded the earlier dialog. A closed window
  // is not selected again, and a dialog no longer loaded is replaced by 0, so no stale identifier
  // becomes current.
  if (windowTable().current != window_ && windowIsOpen(window_)) YYWINSEL(window_, 1);
  dialogTable().currentDialog = loadedDialog(dialog_) != nullptr ? dialog_ : 0;
}

int gridEditorBox(std::string_view text, std::string_view title, int buttons, int icon, int defaultButton) {
  // Starts as a cancel, so a box that sets no answer never counts as consent.
  int answer = kAnswerCancel;
  YYMessageBox(buttons, icon, defaultButton, answer, text, title);
  return answer;
}

bool loadGridEditorDialog(int dialog, int window) {
  // An older error would otherwise look like a failure of this load, since success needs both a
  // loaded dialog and a code of 0.
  toolkitErrors().lastErrorCode = 0;
  WDialogLoad(dialog, -1, window);
  if (loadedDialog(dialog) != nullptr && toolkitErrors().lastErrorCode == 0) return true;
  gridEditorBox("Unable to load required dialog", "Error", kButtonsOk, kIconStop);
  return false;
}

// The block counts from 0 with both ends included, so rows 0 to 4 are five rows; callers add 1 to
// each bound for the W routines.
std::optional<GridEditorBlock> gridEditorSelection(const GridEditorRecord& record) {
  const GridWindow* grid = gridEditorGrid(record);
  if (grid == nullptr || !grid->record.hasSelection()) return std::nullopt;
  const GridRecord& r = grid->record;
  return GridEditorBlock{r.selectionFirstRow, r.selectionLastRow, r.selectionFirstColumn, r.selectionLastColumn};
}

// 1 means the caller may go on and discard the grid's content: nothing was modified, the user said
// No, or the save succeeded. Cancel gives 0, and so does a Yes whose save was cancelled or failed.
int YYGridSavePrompt(GridEditorRecord& record) {
  const GridWindow* grid = gridEditorGrid(record);
  if (grid == nullptr || grid->record.modified != 1) return 1;
  const std::string question =
      record.fileName.empty() ? "Do you want to save changes?" : "Do you want to save changes to " + record.fileName + "?";
  const int answer = gridEditorBox(question, kGridEdBoxTitle, kButtonsYesNoCancel, kIconExclamation);
  if (answer == kAnswerOk) return YYGridSaveCsv(record, false);
  return answer == kAnswerNo ? 1 : 0;
}

int YYGridSaveCsv(GridEditorRecord& record, bool saveAs, const std::optional<GridEditorBlock>& block) {
  const GridEditorCommandFrame frame(record);
  std::string name = record.fileName;
  if (saveAs || name.empty()) {
    // A block gets a name of its own: just the folder is offered, "/data/" from "/data/list.csv",
    // or nothing when there is no slash. The record's file name stays that of the whole grid.
    if (block) name = name.substr(0, name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    if (!chooseGridEditorFile(record, true, csvFilterOf(record), name)) return 0;
    if (!block) record.fileName = name;
  }
  backUpGridEdTarget(record, name);
  // Read after the backup, so an error from the copy is kept too. It is put back when the save
  // succeeds; after a failed save the save's own code stays.
  const int before = toolkitErrors().lastErrorCode;
  toolkitErrors().lastErrorCode = 0;
  const int options = record.headingsInFiles ? kGridEdHeadingsOption : 0;
  if (block) {
    WGridSave(0, name, block->firstColumn + 1, block->lastColumn + 1, block->firstRow + 1, block->lastRow + 1, options);
  } else {
    // Without bounds the whole grid is written.
    WGridSave(0, name, std::nullopt, std::nullopt, std::nullopt, std::nullopt, options);
  }
  const int code = toolkitErrors().lastErrorCode;
  if (!gridEdFileWritten(code)) return 0;
  toolkitErrors().lastErrorCode = before;
  return 1;
}

// Failing to open or read the file gives 0. Data errors are told as well, but the load still
// counts and gives 1, since the file was read.
int YYGridLoadCsv(GridEditorRecord& record, bool withDialog) {
  const GridEditorCommandFrame frame(record);
  std::string name = record.fileName;
  if (withDialog && !chooseGridEditorFile(record, false, csvFilterOf(record), name)) return 0;
  toolkitErrors().lastErrorCode = 0;
  WGridLoad(0, name, record.resizableRows ? 1 : 0, record.headingsInFiles ? kGridEdHeadingsOption : 0);
  const int code = toolkitErrors().lastErrorCode;
  if (code == kGridEdErrorOpening) {
    gridEditorBox("Error opening file", "File Error");
    return 0;
  }
  if (code == kGridEdErrorAccess) {
    gridEditorBox("Error reading file", "File Error");
    return 0;
  }
  if (code == 11 || code == 12) gridEditorBox("Non-numeric data found for numeric cell", "Data Error");
  if (code == 4 || code == 1009) gridEditorBox("Out of range value found for numeric cell", "Data Error");
  if (code == 1054) gridEditorBox("File contains too many rows/columns", "Data Error");
  if (code == 1055) gridEditorBox("Non-matching data found for menu cell", "Data Error");
  // The cell that was current may not exist in the loaded grid, so the first one is selected.
  if (GridWindow* grid = gridEditorGrid(record)) GridCellSelect(*grid, 0, 0, std::nullopt);
  // The name is taken over after the load has gone through, so a failure leaves the grid with its
  // former file.
  if (withDialog) record.fileName = name;
  return 1;
}

int YYGridSaveHtmlCommand(GridEditorRecord& record) {
  const GridEditorCommandFrame frame(record);
  // Taken once before the dialog, so the choice offered and the block written are the same.
  const std::optional<GridEditorBlock> selection = gridEditorSelection(record);
  if (!loadGridEditorDialog(kGridEdHtmlDialog, record.window)) return 0;
  fillHtmlDialog(record, selection.has_value());
  std::string browsed;
  bool accepted = false;
  bool wholeGrid = true;
  runSemiModelessDialog(kGridEdHtmlDialog, -1, -1, 0, [&](int kind, const EventRecord& event) {
    if (kind == EvClose || (kind == EvButton && event.Value1 == kDialogButtonCancel)) return true;
    if (kind != EvButton) return false;
    if (event.Value1 == kGridEdHtmlBrowse) {
      std::string name = htmlDialogText(kGridEdHtmlFile);
      int index = 1;
      std::string field = name;
      field.resize(kGridEdNameRoom, ' ');
      WSelectFile(-1, kGridEdHtmlFilter, kGridEdSaveFlags, field, "Save As HTML", index, 0, static_cast<int>(kGridEdHtmlFilter.size()));
      // The file dialog may have changed the current dialog, and the field written next belongs to
      // the HTML dialog.
      WDialogSelect(kGridEdHtmlDialog);
      if (dialogAnswers().lastResult == 1) {
        browsed = std::string(trimmedText(field));
        WDialogPutString(kGridEdHtmlFile, browsed);
      }
      return false;
    }
    if (event.Value1 != kDialogButtonOk) return false;
    accepted = htmlChoiceAccepted(browsed, wholeGrid);
    return accepted;
  });
  // The name lives in the dialog's field, so it is read before the dialog is unloaded.
  const std::string name = htmlDialogText(kGridEdHtmlFile);
  WDialogSelect(kGridEdHtmlDialog);
  WDialogUnload();
  if (!accepted) return 0;
  toolkitErrors().lastErrorCode = 0;
  backUpGridEdTarget(record, name);
  // Cleared again after the backup: a copy that failed must not be taken for a failure of the HTML
  // file.
  toolkitErrors().lastErrorCode = 0;
  const GridEditorSettings& s = gridEditorSettings();
  // Each setting is 0 or 1 and the last counts when colours are off: a full page, centred, with
  // letters and no colours gives 0 + 2 + 4 + 8 = 14.
  const int options = s.htmlTableOnly + 2 * s.htmlCentred + 4 * s.htmlLetters + 8 * (1 - s.htmlColours);
  if (!wholeGrid && selection) {
    WGridSaveHTML(0, name, selection->firstColumn + 1, selection->lastColumn + 1, selection->firstRow + 1,
                  selection->lastRow + 1, options, s.htmlTitle, s.htmlBorder);
  } else {
    WGridSaveHTML(0, name, std::nullopt, std::nullopt, std::nullopt, std::nullopt, options, s.htmlTitle, s.htmlBorder);
  }
  return gridEdFileWritten(toolkitErrors().lastErrorCode) ? 1 : 0;
}

}  // namespace orva
