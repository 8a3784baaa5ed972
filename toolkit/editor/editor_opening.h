#pragma once
// Opening a file in an open editor, and the buffer steps that New, Open, Close and YYEditCreate
// share: emptying the shown buffer, adding one, checking its View item.

#include "toolkit/editor/editor_record.h"

#include <string>

namespace orva {

enum class EditorOpening {
  Loaded,    // the file is in the current buffer
  Shown,     // a buffer held that file already and is shown
  Failed,    // it could not be loaded
  NoBuffer,  // all 35 buffers are in use
};

// Opens the file (a full path) in the editor. With several buffers, a sole buffer that is empty,
// unmodified and unnamed takes it; a buffer holding the same file (by the file, whatever the path)
// is shown instead (shown receives its number); otherwise the current buffer is kept and a new one
// takes the file. With one buffer, the file replaces the text. A failed load from the Open
// command goes back to the buffer and name before; opened by the program (YYEditCreate), the
// quiet-load rule applies and a new buffer stays, emptied, or a sole buffer loses its name.
EditorOpening openFileInEditor(EditorRecord& record, const std::string& name, bool byProgram, int& shown);

// Empties the shown buffer as the editor's own change: not modified, unchanged, nothing to undo.
void emptyEditorBuffer(EditorRecord& record);
// Adds buffer count + 1 as the current one, named, with the former current buffer's filter index,
// no bookmark, and a checked View item.
void addEditorBuffer(EditorRecord& record, const std::string& name);
// Checks or unchecks buffer n's View item.
void setViewCheck(EditorRecord& record, int buffer, bool on);

}  // namespace orva
