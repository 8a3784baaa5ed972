// The editor's window procedure: its commands, menu greying and help, close and destroy (see
// editor_window.h).

#include "toolkit/dialog/dialog_record.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/modal_control.h"
#include "toolkit/editor/editor_buffers.h"
#include "toolkit/editor/editor_files.h"
#include "toolkit/editor/editor_formatting.h"
#include "toolkit/editor/editor_menus.h"
#include "toolkit/editor/editor_opening.h"
#include "toolkit/editor/editor_printing.h"
#include "toolkit/editor/editor_search.h"
#include "toolkit/editor/editor_window.h"
#include "toolkit/window/events.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

namespace orva {

namespace {

// Carries out what the person does in an editor window. YYEditWndProc receives the window's input
// and passes menu commands to editorCommand, which checks the creation switches and hands the work
// to a helper or to the control. Commands that concern files, printing or buffers then post a menu
// event, so the program hears of them after they succeeded. The helpers keep the current buffer's
// number, the buffer count, the file name, the per-buffer words and the View items in step.
// Closing asks about unsaved buffers first and then ends the modal loop or posts a close event.
void postEditorMenuEvent(const EditorRecord& record, int command) { WEventPost(EvMenu, 0, command, 0, record.window); }

// Relies on the format commands being numbered without a gap, from 32161 to 32168.
bool isEditorFormatCommand(int command) { return command >= kEditFont && command <= kEditUnderline; }

void newEditorBuffer(EditorRecord& record) {
  if (!record.switches.newAllowed) return;
  if (!record.switches.severalBuffers) {
    // A result of 0 means the person cancelled, so the text must stay as it is.
    if (YYEditSavePrompt(record) == 0) return;
    record.fileName.clear();
    emptyEditorBuffer(record);
    // The bookmark pointed into the text just removed.
    bufferWord(record.bookmark, record.currentBuffer) = -1;
    YYEditCaption(record.window);
    postEditorMenuEvent(record, kEditNew);
    return;
  }
  // With all 35 buffers in use the command does nothing and posts no event.
  if (record.bufferCount >= kEditorBuffers) return;
  const int former = record.currentBuffer;
  setViewCheck(record, former, false);
  // The shown text and its name go into the buffer table before the control is emptied; in the
  // other order the former buffer would be stored blank.
  YYEditBufferStore(record.window, former);
  YYEditBufferSetName(record.window, former, record.fileName);
  emptyEditorBuffer(record);
  postEditorMenuEvent(record, kEditNew);
  addEditorBuffer(record, "");
  YYEditCaption(record.window);
}

void openEditorFile(EditorRecord& record) {
  if (!record.switches.openAllowed) return;
  // With several buffers there is no save prompt, because the current text is kept in its own
  // buffer; the command needs a free one instead. A sole buffer is about to be replaced, so it
  // asks first.
  if (record.switches.severalBuffers ? record.bufferCount >= kEditorBuffers : YYEditSavePrompt(record) == 0) return;
  std::string name = record.fileName;
  int index = bufferWord(record.filterIndex, record.currentBuffer);
  if (chooseEditorFile(record, false, name, index)) {
    int shown = 0;
    const EditorOpening opened = openFileInEditor(record, name, false, shown);
    // Stored after opening, because openFileInEditor may have made another buffer current and the
    // filter belongs to the one now shown.
    if (opened != EditorOpening::Failed) bufferWord(record.filterIndex, record.currentBuffer) = index;
    if (opened == EditorOpening::Loaded) postEditorMenuEvent(record, kEditOpen);
    // A file already open is reported as if its View item had been chosen: buffer 3 posts 32183.
    if (opened == EditorOpening::Shown) postEditorMenuEvent(record, kEditViewPopup + shown);
  }
  // The focus goes back to the part that had it, whether a file was chosen or not.
  record.control->focus(record.focused);
}

// The Close command: a sole buffer is emptied, any other removed (the later ones move down).
void closeEditorBuffer(EditorRecord& record) {
  // Close belongs to editors with several buffers; a cancelled save prompt leaves everything
  // unchanged.
  if (!record.switches.severalBuffers || YYEditSavePrompt(record) == 0) return;
  const int window = record.window;
  if (record.bufferCount == 1) {
    record.fileName.clear();
    YYEditBufferSetName(window, 1, "");
    emptyEditorBuffer(record);
    if (record.menus) windowSlot(window).menu->setText(kEditFirstBufferItem, viewItemText(1, ""));
    bufferWord(record.bookmark, 1) = -1;
  } else {
    const int closing = record.currentBuffer;
    YYEditBufferDelete(window, closing);
    // These words are kept in the record, so they are shifted here along with the buffer table.
    // Closing buffer 2 moves the word of buffer 3 from index 2 to index 1, and so on to the end.
    for (auto* words : {&record.filterIndex, &record.bookmark, &record.bookmarkLength}) {
      std::move(words->begin() + closing, words->end(), words->begin() + closing - 1);
    }
    if (record.menus) {
      platform::NativeMenu& menu = *windowSlot(window).menu;
      // bufferCount still holds the old number here. Closing buffer 2 of 4 retitles items 2 and 3
      // with the names that moved down, and then item 4 is removed.
      for (int b = closing; b < record.bufferCount; ++b) menu.setText(kEditViewPopup + b, viewItemText(b, editorBufferName(window, b)));
      menu.remove(kEditViewPopup + record.bufferCount);
    }
    --record.bufferCount;
    // The next buffer takes the closed one's number, and closing the last shows the one before it:
    // closing 4 of 4 gives min(4, 3) = 3.
    record.currentBuffer = std::min(closing, record.bufferCount);
    YYEditBufferRestore(window, record.currentBuffer);
    record.fileName = editorBufferName(window, record.currentBuffer);
    setViewCheck(record, record.currentBuffer, true);
  }
  YYEditCaption(window);
  postEditorMenuEvent(record, kEditClose);
}

void editorPrintCommand(EditorRecord& record, int command) {
  if (!record.switches.printAllowed) return;
  // The program does the printing itself here, so the event is posted without a dialog or a job.
  // Otherwise the event follows a successful print.
  if (record.switches.programPrints) {
    postEditorMenuEvent(record, command);
  } else if (YYEditPrint(record, command == kEditPrintSelection, 1, 0, 0, {}) == 1) {
    postEditorMenuEvent(record, command);
  }
}

void editorFormatCommand(EditorRecord& record, int command) {
  switch (command) {
    case kEditFont: YYEditChooseFont(record); return;
    case kEditBulletStyle: YYEditToggleBullets(record); return;
    case kEditAlignLeft:
    case kEditAlignCentre:
    case kEditAlignRight: YYEditAlign(record, command); return;
    // Bold, italic and underline arrive here, since editorCommand lets no other command through to
    // this switch.
    default: YYEditToggleCharStyle(record, command); return;
  }
}

void setEditorBookmark(EditorRecord& record) {
  // The end of the selection is marked, which is the caret's place when nothing is selected.
  bufferWord(record.bookmark, record.currentBuffer) = record.control->selectionEnd();
  bufferWord(record.bookmarkLength, record.currentBuffer) = record.control->length();
}

void gotoEditorBookmark(EditorRecord& record) {
  const int bookmark = bufferWord(record.bookmark, record.currentBuffer);
  // Buffers without a bookmark hold -1, and the caret then stays where it is.
  if (bookmark < 0) return;
  record.control->select(bookmark, bookmark);
  record.control->scrollCaretIntoView();
}

// The editor's own status-bar help of a menu item, where the program's menu has none for it.
bool showEditorMenuHelp(EditorRecord& record, int command) {
  // Returning false leaves the hover unhandled, so a text from the program's own menu takes
  // precedence.
  if (!record.statusBar || menuStatusText(windowSlot(record.window).menuId, command) != nullptr) return false;
  const char* text = editorMenuHelp(record, command);
  if (text == nullptr) return false;
  windowSlot(record.window).native->setStatusSimple(true, text);
  return true;
}

}  // namespace

void editorCommand(EditorRecord& record, int command) {
  platform::NativeEditor& control = *record.control;
  const EditorSwitches& allowed = record.switches;
  switch (command) {
    case kEditNew: newEditorBuffer(record); return;
    case kEditOpen: openEditorFile(record); return;
    case kEditSave:
    case kEditSaveAs:
      // Each command has its own switch, and the event is posted when YYEditSave returns 1, not
      // after a cancelled or failed save.
      if ((command == kEditSave ? allowed.saveAllowed : allowed.saveAsAllowed) && YYEditSave(record, command == kEditSaveAs) == 1) {
        postEditorMenuEvent(record, command);
      }
      return;
    case kEditPrint:
    case kEditPrintSelection: editorPrintCommand(record, command); return;
    case kEditClose: closeEditorBuffer(record); return;
    case kEditExit: editorCloseRequest(record); return;
    case kEditUndo: control.undo(); return;
    case kEditRedo: control.redo(); return;
    case kEditCut: control.cut(); return;
    case kEditCopy: control.copy(); return;
    case kEditDelete:
      if (!allowed.readOnly) control.deleteSelection();
      return;
    case kEditPaste: YYEditPaste(record); return;
    case kEditSelectAll:
      control.select(0, control.length());
      control.scrollCaretIntoView();
      return;
    case kEditFind: openEditorFindDialog(record, false); return;
    case kEditFindNext: YYEditFindNext(record); return;
    case kEditReplace:
      if (!allowed.readOnly) openEditorFindDialog(record, true);
      return;
    case kEditSetBookmark: setEditorBookmark(record); return;
    case kEditGotoBookmark: gotoEditorBookmark(record); return;
    default: break;
  }
  if (isEditorFormatCommand(command)) {
    if (allowed.richText && !allowed.readOnly) editorFormatCommand(record, command);
    return;
  }
  // 32183 - 32180 gives buffer 3. Numbers between the menu groups fall outside 1 to bufferCount
  // and are ignored; 32110, for instance, gives -70.
  const int buffer = command - kEditViewPopup;
  if (allowed.severalBuffers && buffer >= 1 && buffer <= record.bufferCount) {
    // Choosing the buffer already shown switches nothing but still posts its event.
    if (buffer != record.currentBuffer) YYEditSelectBuffer(record.window, buffer);
    postEditorMenuEvent(record, command);
  }
}

void editorCloseRequest(EditorRecord& record) {
  const int original = record.currentBuffer;
  bool agreed = YYEditSavePrompt(record) != 0;
  if (record.switches.severalBuffers) {
    for (int b = 1; b <= record.bufferCount && agreed; ++b) {
      // Starts as not modified, so a buffer is asked about when its flag comes back as 0.
      int notModified = 1;
      YYEditBufferFlag(record.window, b, notModified);
      // The buffer shown at the start was asked about before the loop.
      if (b == original || notModified != 0) continue;
      // The prompt works on the current buffer, so each modified one is shown before its question.
      YYEditSelectBuffer(record.window, b);
      agreed = YYEditSavePrompt(record) != 0;
    }
    // After a refusal the person returns to the buffer they began with; saves made on the way
    // stand.
    if (!agreed && record.currentBuffer != original) YYEditSelectBuffer(record.window, original);
  }
  if (!agreed) return;
  // A modal editor takes its snapshot while the text still exists and then lets its loop end.
  // Other modes post EvClose and leave the window standing.
  if (record.mode == 1) {
    takeEditorCloseSnapshot(record);
    record.loopEnds = true;
    return;
  }
  WEventPost(EvClose, 0, 0, 0, record.window);
}

bool YYEditWndProc(EditorRecord& record, const platform::WindowInput& input) {
  using Input = platform::WindowInput;
  switch (input.type) {
    case Input::Command:
      // Commands outside the menus' range, such as the picture and link buttons (40019, 40020),
      // are returned as unhandled.
      if (input.command < kEditNew || input.command > kEditLastBufferItem) return false;
      editorCommand(record, input.command);
      return true;
    case Input::Close: editorCloseRequest(record); return true;
    case Input::MenuOpening:
      if (windowSlot(record.window).menu != nullptr) greyEditorPopup(record, *windowSlot(record.window).menu, input.command);
      return true;
    case Input::MenuHover: return showEditorMenuHelp(record, input.command);
    default: return false;
  }
}

bool EditorWindow::handle(const platform::WindowInput& input) { return YYEditWndProc(record, input); }

void EditorWindow::destroy() {
  // A mode 3 editor was counted as semi-modeless and its owner disabled, so both are undone here
  // and the owner gets the focus.
  if (record.mode == 3) {
    --dialogTable().semiModelessCount;
    const int owner = editorOwner(record.window);
    YYModalEnable(OwnerRef{0, owner}, true);
    YYFocusWindow(owner);
  }
  releaseEditorBufferTexts(record.window);
  // The find dialog goes before the control: findDialogNotice ignores notices once the dialog is
  // null, so none can reach a control that is gone.
  record.findDialog.reset();
  record.control.reset();
}

}  // namespace orva
