#pragma once
// An open editor window: its procedure (the window's menu commands, close box and menu notices,
// and the notices of its control and command line), and the routines that show its state (caption,
// View menu, modified and undo state, the shown buffer).

#include "platform/qt/native_editor.h"
#include "platform/qt/native_window.h"
#include "toolkit/editor/editor_record.h"
#include "toolkit/window/window_table.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

class EditorWindow final : public WindowProcedure, public platform::EditorListener {
 public:
  explicit EditorWindow(int window) { record.window = window; }

  EditorRecord record;

  bool handle(const platform::WindowInput& input) override;
  void destroy() override;

  bool keyPressed(platform::EditorPart part, const platform::EditorKey& key) override;
  void textChanged() override;
  void selectionChanged() override;
  void contextMenuRequested(int screenX, int screenY, bool byKeyboard) override;
  void focusTaken(platform::EditorPart part) override;
  bool protectedChangeAllowed() override { return record.protection == 0; }
  std::vector<platform::EditorColourRange> lineColours(int line, int selectedFirst, int selectedLast) override;
};

// The window procedure: menu and accelerator commands (32101..32215; others pass on as menu
// events), the close box, menu greying when a popup opens and the status-bar help of menu items.
// True when it took the input.
bool YYEditWndProc(EditorRecord& record, const platform::WindowInput& input);
// One command of the menus, toolbar, accelerators or context menu.
void editorCommand(EditorRecord& record, int command);
// The close request: every modified buffer is asked about in turn. When all agree a modal editor
// ends its loop (the snapshot taken), any other posts the close event (kind 9); a Cancel shows
// again the buffer that was current.
void editorCloseRequest(EditorRecord& record);

// The command line's keys: Page Up and Down scroll the text; Up and Down scroll it a line (plain
// line) or step through the history; Ctrl+A selects the line, Tab goes to the text, Enter posts
// kind 14 and keeps the line in the history, Escape empties the line. True when it took the key.
bool YYEditCommandLineProc(EditorRecord& record, const platform::EditorKey& key);

// Custom-painted mode: the coloured runs of a line, from YYEditLineColours.
std::vector<platform::EditorColourRange> YYEditPaintProc(EditorRecord& record, int line, int selectedFirst,
                                                         int selectedLast);
// The colour ranges of one line for the custom-painted mode (at most capacity; starts, ends from
// 1, colours r + 256 g + 65536 b, -1 the highlight colours): this program colours none.
void YYEditLineColours(int window, int selectedFirst, int selectedLast, int capacity, std::span<int> starts,
                       std::span<int> ends, std::span<int> colours, int& count);
// The current window's editor paints its lines itself from now on (custom-painted mode).
void YYEditHighlightOn();
// The find dialog of a child editor window: its Cancel button (2) gives the editor the focus back.
void YYEditFindHook(int window, int button);

// What follows a change of the text, by the person or a command: Undo and Redo buttons, the
// changed word, the caption's mark, the bookmark moved with the text, the position cache forgotten.
void editorTextChanged(EditorRecord& record);

// Status parts 2 and 3: "\tCAPS" while Caps Lock is on, "\tNUM" while Num Lock is; blank where
// the platform cannot tell (offscreen, Wayland). Nothing without a status bar.
void editorShowLockKeys(const EditorRecord& record);

// The caption: the saved caption, " - [", the file name, " *" when the mark is shown and the text
// is modified, "]"; a window without caption shows the name (and the mark) in status part 5.
void YYEditCaption(int window);
// Shows buffer n: View items checked, contents swapped, names kept, caption.
void YYEditSelectBuffer(int window, int buffer);
// The modified state from a not-modified flag, and the changed word; caption when the mark shows.
void YYEditSetModified(EditorRecord& record, int notModified, int changed);
// Nothing to undo; the toolbar's Undo and Redo greyed.
void YYEditResetUndo(EditorRecord& record);
// A message box of the editor, owned by its window (its answer as YYMessageBox gives it): while
// it runs the other windows are kept still, and afterwards a mode-3 editor's owner stays disabled.
int editorMessageBox(const EditorRecord& record, int buttons, int icon, std::string_view text,
                     std::string_view caption);
// The editor's toolkit window.
platform::NativeWindow& editorNativeWindow(const EditorRecord& record);
// The window a modal editor gives the focus back to: the one it belongs to, else the root.
int editorOwner(int window);
// The text of buffer n's View item: "&" and the digit 1..9 or, from 10, the letter A..Z, a blank,
// then the name ("Untitled" for none).
std::string viewItemText(int buffer, const std::string& name);

}  // namespace orva
