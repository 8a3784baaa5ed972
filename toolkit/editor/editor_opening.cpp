// Opening files in an editor and the shared buffer steps (see editor_opening.h).

#include "toolkit/editor/editor_opening.h"

#include "platform/file_system.h"
#include "toolkit/editor/editor_buffers.h"
#include "toolkit/editor/editor_files.h"
#include "toolkit/editor/editor_window.h"
#include "toolkit/window/window_table.h"

namespace orva {

namespace {

// Opens files in an editor, either in its only buffer or in an added one, and keeps the record,
// the stored buffers and the View popup in step. The record describes the buffer on display; the
// others are held by window and buffer number. Before another buffer takes over, the former one
// therefore has to be stored, and only then may the current number and file name change.
// openFileInEditor follows that order and undoes or empties the added buffer when loading fails.
bool sameEditorFile(const std::string& a, const std::string& b) {
  return !a.empty() && !b.empty() && (a == b || platform::sameFile(a, b));
}

// All four tests are needed: an empty text may still belong to a named file or carry unsaved
// changes, and must then not be taken over by another file.
bool editorSoleBufferUnused(const EditorRecord& record) {
  return record.bufferCount == 1 && record.control->length() == 0 && !record.control->isModified() &&
         record.fileName.empty();
}

// The buffer (from 1) whose file is that one, 0 none.
int editorBufferOfFile(const EditorRecord& record, const std::string& name) {
  for (int b = 1; b <= record.bufferCount; ++b) {
    // The current buffer's name is taken from the record, where it is up to date; the others come
    // from the store.
    const std::string held = b == record.currentBuffer ? record.fileName : editorBufferName(record.window, b);
    if (sameEditorFile(held, name)) return b;
  }
  return 0;
}

// Loads a new buffer's file; a buffer without a name is only emptied.
bool loadEditorBuffer(EditorRecord& record, bool initial) {
  if (record.fileName.empty()) {
    emptyEditorBuffer(record);
    return true;
  }
  return YYEditLoad(record, initial) == 1;
}

}  // namespace

// Undo is reset after the clearing so that the old text cannot be brought back, and the modified
// state comes last because clearing is itself a change. Protection is off for these steps and is
// then set to 1, whatever it was before.
void emptyEditorBuffer(EditorRecord& record) {
  record.protection = 0;
  YYEditClear(record);
  YYEditResetUndo(record);
  YYEditSetModified(record, 1, 0);
  record.protection = 1;
}

void setViewCheck(EditorRecord& record, int buffer, bool on) {
  if (record.menus) windowSlot(record.window).menu->setState(kEditViewPopup + buffer, 2, on);
}

// Does not check the limit, store the former buffer or clear its check mark; the caller must do so
// first. With two buffers the new one is number 3 and its item kEditViewPopup + 3.
void addEditorBuffer(EditorRecord& record, const std::string& name) {
  const int former = record.currentBuffer;
  const int added = ++record.bufferCount;
  // The new buffer inherits the former one's file-type filter but starts without a bookmark.
  bufferWord(record.filterIndex, added) = bufferWord(record.filterIndex, former);
  bufferWord(record.bookmark, added) = -1;
  bufferWord(record.bookmarkLength, added) = -1;
  record.currentBuffer = added;
  record.fileName = name;
  YYEditBufferSetName(record.window, added, name);
  if (!record.menus) return;
  platform::MenuItemSpec item;
  item.text = viewItemText(added, name);
  item.id = kEditViewPopup + added;
  item.checked = true;
  windowSlot(record.window).menu->append(kEditViewPopup, item);
}

// shown is written only on the path for several buffers, and is 0 there when no buffer holds the
// file.
EditorOpening openFileInEditor(EditorRecord& record, const std::string& name, bool byProgram, int& shown) {
  const int window = record.window;
  if (record.switches.severalBuffers && !editorSoleBufferUnused(record)) {
    YYEditBufferSetName(window, record.currentBuffer, record.fileName);
    shown = editorBufferOfFile(record, name);
    if (shown > 0) {
      // A file that is already open is brought to the front, not read again, so its unsaved
      // changes stay.
      if (shown != record.currentBuffer) YYEditSelectBuffer(window, shown);
      return EditorOpening::Shown;
    }
    // Tested before anything is stored or unchecked, so a full editor stays on its current buffer.
    if (record.bufferCount >= kEditorBuffers) return EditorOpening::NoBuffer;
    const int former = record.currentBuffer;
    setViewCheck(record, former, false);
    YYEditBufferStore(window, former);
    addEditorBuffer(record, name);
    if (loadEditorBuffer(record, byProgram)) {
      YYEditCaption(window);
      return EditorOpening::Loaded;
    }
    if (!byProgram) {
      // Back to the buffer before: the added one goes with its View item.
      if (record.menus) windowSlot(window).menu->remove(kEditViewPopup + record.bufferCount);
      // The count drops only after the View item is removed, because that item's id is formed from
      // the count.
      --record.bufferCount;
      record.currentBuffer = former;
      YYEditBufferRestore(window, former);
      record.fileName = editorBufferName(window, former);
      setViewCheck(record, former, true);
    } else {
      // When the program asked, the added buffer stays current, empty and under the requested
      // name.
      emptyEditorBuffer(record);
    }
    YYEditCaption(window);
    return EditorOpening::Failed;
  }
  const std::string former = record.fileName;
  record.fileName = name;
  // No file: the text stays, unnamed.
  const bool loaded = name.empty() || YYEditLoad(record, byProgram) == 1;
  if (loaded && record.switches.severalBuffers) {
    // With several buffers allowed, this path is reached only for a sole unused buffer, hence the
    // fixed number 1.
    YYEditBufferSetName(window, 1, name);
    if (record.menus) windowSlot(window).menu->setText(kEditFirstBufferItem, viewItemText(1, name));
  }
  // After a failed load the program's call leaves the buffer unnamed; otherwise the former name
  // returns.
  if (!loaded) record.fileName = byProgram ? std::string() : former;
  YYEditCaption(window);
  return loaded ? EditorOpening::Loaded : EditorOpening::Failed;
}

}  // namespace orva
