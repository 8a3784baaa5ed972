// What the editor's control tells its window: keys before it takes them, changes of its text and
// selection, the context menu, focus (see editor_window.h).

#include "platform/qt/lock_keys.h"
#include "platform/qt/native_menu.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/editor/editor_files.h"
#include "toolkit/editor/editor_formatting.h"
#include "toolkit/editor/editor_menus.h"
#include "toolkit/editor/editor_positions.h"
#include "toolkit/editor/editor_keys.h"
#include "toolkit/editor/editor_window.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"

#include <cstdio>
#include <string>

namespace orva {

namespace {

// Status parts: line and column, Caps Lock, Num Lock, insert state.
constexpr int kEditorPositionPart = 1;
// editorShowLockKeys writes this part and the next one together and blanks each while its key is
// off.
constexpr int kEditorCapsLockPart = 2;
constexpr int kEditorNumLockPart = 3;
constexpr int kEditorInsertPart = 4;

// The keys the text control hands over first (the system control's key filter).
bool editorTextKey(EditorRecord& record, const platform::EditorKey& key) {
  // The modifiers must match exactly: Shift+Insert and Ctrl+V paste, Ctrl+Shift+V does not.
  // Returning true after YYEditPaste marks the key as dealt with, so the text is not pasted a
  // second time by the control.
  const bool pasting = (key.virtualKey == editor_keys::kInsert && key.shift && !key.ctrl && !key.alt) ||
                       (key.virtualKey == 'V' && key.ctrl && !key.shift && !key.alt);
  if (pasting) {
    YYEditPaste(record);
    return true;
  }
  if (key.virtualKey == editor_keys::kInsert && !key.shift && !key.ctrl && !key.alt) {
    // insertMode 0 means overwrite, so the control is given the inverse: going from 1 to 0 calls
    // setOverwrite(true) and shows OVR. The mode switches even without a status bar.
    record.insertMode = record.insertMode == 0 ? 1 : 0;
    record.control->setOverwrite(record.insertMode == 0);
    if (record.statusBar) editorNativeWindow(record).setStatusText(kEditorInsertPart, record.insertMode != 0 ? "\tINS" : "\tOVR");
    return true;
  }
  // Ctrl+Shift with comma or period is swallowed without any action in a plain-text editor and
  // passed on in a rich-text one.
  const bool angleKey = (key.virtualKey == editor_keys::kComma || key.virtualKey == editor_keys::kPeriod) && key.ctrl && key.shift;
  return angleKey && !record.switches.richText;
}

}  // namespace

void editorShowLockKeys(const EditorRecord& record) {
  if (!record.statusBar) return;
  const platform::LockKeys locks = platform::lockKeys();
  platform::NativeWindow& native = editorNativeWindow(record);
  native.setStatusText(kEditorCapsLockPart, locks.capsLock ? "\tCAPS" : "");
  native.setStatusText(kEditorNumLockPart, locks.numLock ? "\tNUM" : "");
}

bool EditorWindow::keyPressed(platform::EditorPart part, const platform::EditorKey& key) {
  // The lock keys only refresh the display here; they still go through the normal key handling
  // below.
  if (key.virtualKey == editor_keys::kCapsLock || key.virtualKey == editor_keys::kNumLock) editorShowLockKeys(record);
  return part == platform::EditorPart::CommandLine ? YYEditCommandLineProc(record, key) : editorTextKey(record, key);
}

void EditorWindow::textChanged() { editorTextChanged(record); }

// Runs after the text has changed, so the control already reports the new length and selection.
void editorTextChanged(EditorRecord& record) {
  platform::NativeEditor& control = *record.control;
  // Cached positions belong to the former text and are dropped before anything can use them.
  invalidatePositionCache(record);
  platform::NativeWindow& native = editorNativeWindow(record);
  native.setToolbarButtons(kEditUndo, 1, control.canUndo());
  native.setToolbarButtons(kEditRedo, 1, control.canRedo());
  record.changed = 1;
  if (record.switches.modifiedMark) YYEditCaption(record.window);
  // A bookmark after the change moves with the text.
  const int length = control.length();
  // bufferWord gives references into the record, so the assignments below update the current
  // buffer's stored values directly.
  int& bookmark = bufferWord(record.bookmark, record.currentBuffer);
  int& bookmarkLength = bufferWord(record.bookmarkLength, record.currentBuffer);
  // The size of the change is the new length less the length remembered last time. Typing 5
  // characters at 20 in a text of 100 gives 105 - 100 = 5.
  const int moved = length - bookmarkLength;
  // Taking the change off the selection start gives the place to compare with. In that example the
  // caret is at 25, 25 - 5 = 20, and a bookmark at 50 moves to 55. Deleting 20 to 25 instead gives
  // 20 + 5 = 25: a bookmark at 50 moves to 45, while one at 22, inside the deleted text, stays. A
  // negative bookmark is left alone.
  if (bookmark >= 0 && bookmark >= control.selectionStart() - moved) bookmark += moved;
  // Remembered on every change, with or without a bookmark, so that the next difference covers one
  // change only.
  bookmarkLength = length;
}

void EditorWindow::selectionChanged() {
  platform::NativeEditor& control = *record.control;
  if (!control.isShown()) return;
  const int end = control.selectionEnd();
  const bool selected = control.selectionStart() != end;
  platform::NativeWindow& native = editorNativeWindow(record);
  native.setToolbarButtons(kEditCut, 1, selected && control.selectionUnprotected());
  native.setToolbarButtons(kEditCopy, 1, selected);
  YYEditFormatButtons(record);
  // The toolbar is already up to date by now; only the position display depends on a status bar.
  if (!record.statusBar) return;
  const int line = control.lineOf(end);
  char text[64];
  std::snprintf(text, sizeof text, "Line:%u   Col:%u", static_cast<unsigned>(line + 1),
                static_cast<unsigned>(end - control.lineStart(line) + 1));
  native.setStatusTextWithNextPaint(kEditorPositionPart, text);
}

void EditorWindow::contextMenuRequested(int screenX, int screenY, bool byKeyboard) {
  if (!record.menus) return;
  // A menu called by key opens one line lower, so that it does not cover the line it was called
  // from.
  const int y = byKeyboard ? screenY + record.lineHeight : screenY;
  // Built afresh from the stored items for each request, so the greying below affects this copy
  // alone. The menu must stay alive until the choice returns.
  const std::unique_ptr<platform::NativeMenu> menu = platform::NativeMenu::build(record.editItems);
  greyEditorPopup(record, *menu, kEditEditPopup);
  platform::NativeWindow& native = editorNativeWindow(record);
  const int chosen = floatingMenuChoice(kEditEditPopup, screenX, y, [&] { return native.popupMenu(*menu, screenX, y); });
  // 0 means nothing was chosen.
  if (chosen != 0) editorCommand(record, chosen);
}

void EditorWindow::focusTaken(platform::EditorPart part) {
  // The record keeps which part has the focus, while the shared tables make this editor the active
  // window and leave no modeless dialog active.
  record.focused = part;
  windowTable().activeWindow = record.window;
  dialogTable().activeModeless = 0;
}

}  // namespace orva
