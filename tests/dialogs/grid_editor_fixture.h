#pragma once
// Shared set-up of the grid editor tests: the program's resources with a harness dialog holding
// the template grids (16 real columns with headings, read-only or not, resizable to 1000 rows), a
// root window, and a child window with a status bar that a test turns into a grid editor as a
// caller would; the ways a person's input reaches it (menus, toolbar, keys, close box) through
// Qt's own handlers; a folder for files.

#include "platform/qt/grid_simulation.h"
#include "platform/qt/input_simulation.h"
#include "tests/support/program_resources.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_editor_settings.h"
#include "toolkit/grid/grid_editor_window.h"
#include "toolkit/grid/grid_operations.h"
#include "toolkit/grid/grid_print_settings.h"
#include "toolkit/grid/grids.h"
#include "toolkit/resources/embedded_file.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/events.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orva::testing_support {

inline constexpr int kHarnessDialog = 4800;
inline constexpr int kTemplateGrid = 1006;       // 16 real columns, headings, 1000 rows
inline constexpr int kReadOnlyTemplateGrid = 1007;  // the same, read-only
inline constexpr int kHarnessText = 1008;           // an edit field: no grid
inline constexpr int kHarnessColumns = 16;
// A dialog of its own with the largest grid a cell value can name: 2 columns, 262143 rows.
inline constexpr int kLargestGridDialog = 4802;
inline constexpr int kLargestGrid = 1009;

// Every option that switches a command off.
inline constexpr int kEveryCommandOff = kGridEdNoNew | kGridEdNoSaveAs | kGridEdNoPrint | kGridEdNoFind | kGridEdNoSave |
                                        kGridEdNoHtml | kGridEdNoRowCommands;
inline constexpr int kResizableWithHeadings = kGridEdResizableRows | kGridEdHeadingsInFiles;

inline std::string harnessResourceText() {
  std::string text = "dialog 4801 \"\" 0 0 700 14 WS_POPUP\n";
  std::string formats;
  for (int c = 0; c < kHarnessColumns; ++c) {
    const int id = 4811 + c;
    text += "  REALEDIT " + std::to_string(id) + " \"\" " + std::to_string(c * 42) + " 0 42 12 ES_RIGHT\n";
    formats += "  \" " + std::to_string(id) + " (G16.9E2)\"\n";
  }
  text += "end\nextras 4801\n  \"[Formats]\"\n" + formats + "end\n";
  text +=
      "dialog 4800 \"Grid Template\" 0 0 320 150 WS_POPUP WS_CAPTION WS_SYSMENU\n"
      "  JQZGRID 1006 \"\" 4 4 300 60 0x200 WS_VSCROLL WS_BORDER WS_TABSTOP\n"
      "  JQZGRID 1007 \"\" 4 70 300 60 0xA00 WS_VSCROLL WS_BORDER WS_TABSTOP\n"
      "  EDIT 1008 \"\" 4 134 60 12 WS_BORDER\n"
      "end\n"
      "extras 4800\n  \"[Grids]\"\n  \" 1006 16 1000 4801\"\n  \" 1007 16 1000 4801\"\nend\n"
      "dialog 4802 \"Largest Grid\" 0 0 200 80 WS_POPUP WS_CAPTION\n"
      "  JQZGRID 1009 \"\" 4 4 180 60 0x200 WS_VSCROLL WS_BORDER WS_TABSTOP\n"
      "end\n"
      "extras 4802\n  \"[Grids]\"\n  \" 1009 2 262143 4801\"\nend\n";
  return text;
}

class GridEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const std::string harness = harnessResourceText();
    std::vector<EmbeddedFile> files(programResources().begin(), programResources().end());
    files.push_back({"grid_editor_harness.rc", harness});
    installResources(files);
    WErrorMode(0);
    toolkitErrors().lastErrorCode = 0;
    WindowOpen(kDefaultWindowFlags, 10, 10, 400, 300, 0);
    WDialogLoad(kHarnessDialog);
    WGridRows(kTemplateGrid, 1);
  }
  void TearDown() override {
    WindowShutdown();
    clearEvents();
    gridEditorSettings() = GridEditorSettings{};
    closedGridEditorState() = ClosedGridEditorState{};
    installResources(programResources());
  }

  // A child window with a status bar (the current window afterwards) turned into a grid editor of
  // the template grid; its number, or -1 when the status says it was not built.
  int openEditor(int options = kResizableWithHeadings, int mode = 2, std::string_view file = {},
                 int templateGrid = kTemplateGrid, int templateDialog = kHarnessDialog) {
    int window = -1;
    WindowOpenChild(window, kDefaultWindowFlags | kWindowStatusBar, 30, 30, 560, 380, 0, {}, 0, "Stations");
    WDialogSelect(templateDialog);
    status = -1;
    WGridWindowOpen(status, templateGrid, mode, 0, options, -1, -1, file, {});
    if (gridEditorRecord(window) == nullptr) return -1;
    YYGridWindowLoop(window);
    return window;
  }

  static GridEditorRecord& record(int window) { return *gridEditorRecord(window); }
  static GridWindow& grid(int window) { return *gridEditorGrid(record(window)); }
  static platform::NativeWindow& native(int window) { return *windowSlot(window).native; }
  static std::string menuText(int window, int id) {
    const auto item = windowSlot(window).menu->state(id);
    return item ? item->text : std::string("(none)");
  }
  static bool menuHas(int window, int id) { return windowSlot(window).menu->state(id).has_value(); }
  static bool menuEnabled(int window, int id) {
    const auto item = windowSlot(window).menu->state(id);
    return item && item->enabled;
  }
  static std::string statusPart(int window, int part) { return native(window).statusText(part); }

  // A person opens the item's popup and chooses it; false when it cannot be chosen.
  static bool choose(int window, int command) {
    const int popup = command < kGridEdEditPopup ? kGridEdFilePopup : (command < kGridEdSearchPopup ? kGridEdEditPopup : kGridEdSearchPopup);
    platform::simulateMenuOpen(native(window), popup);
    return platform::simulateMenuChoice(native(window), command);
  }
  // A key with Ctrl (and Shift) held, pressed in the grid's editor.
  static void pressCtrl(int window, char letter, bool shift = false) {
    platform::simulateKeyOn(editorWidget(window), platform::SimulatedKey::Letter, shift, true, false, letter);
  }
  static void pressKey(int window, platform::SimulatedKey key, bool shift = false) {
    platform::simulateKeyOn(editorWidget(window), key, shift, false);
  }
  static void* editorWidget(int window) { return platform::gridKeyTarget(grid(window).native); }

  // The values of the grid's cell (column and row from 1), as the grid reads them.
  static float cell(int column, int row) {
    float value = 0.0F;
    WGridGetCellReal(0, column, row, value);
    return value;
  }
  // The window current (grid routines with field identifier 0 reach its grid).
  static void current(int window) { YYWINSEL(window, 1); }

  std::filesystem::path file(const std::string& name) const { return folder.path() / name; }

  TemporaryFolder folder;
  int status = -1;
};

}  // namespace orva::testing_support
