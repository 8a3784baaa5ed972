#pragma once
// The editor buffers: an editor window with several buffers holds up to 35 texts in one control.
// The shown one is the current buffer; every other lives in the toolkit-wide buffer table, per
// window (0..50) and buffer (1..35), with its selection, first visible line, flags and file name.
// Switching stores the control's document into the old entry and puts the new entry's back.
// The routines trust their window and buffer numbers (the editor passes 0..50 and 1..35 only).
//
// Also here: the EditorCloseSnapshot that a modal editor leaves behind when it closes.

#include "platform/qt/native_editor.h"
#include "toolkit/editor/editor_record.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orva {

struct EditorBufferEntry {
  int selectionStart = 0;    // selection start + 1
  int selectionEnd = 0;
  int notModified = 0;       // 1 when the text was not modified
  int changed = 0;           // the record's changed word
  int firstVisibleLine = 0;
  std::optional<std::string> name;                  // allocated on first use, kept whole
  std::unique_ptr<platform::EditorDocument> text;   // while the buffer is not shown
};

using EditorBufferTable = std::array<std::array<EditorBufferEntry, kEditorBuffers>, 51>;
EditorBufferTable& editorBufferTable();
EditorBufferEntry& editorBufferEntry(int window, int buffer);

// The buffer's file name without trailing blanks and a NUL, blank-padded to the output (cut to
// it); a never-named buffer gives an empty name.
void YYEditBufferName(int window, int buffer, std::span<char> name);
std::string editorBufferName(int window, int buffer);
// Names the buffer: the text up to its first NUL.
void YYEditBufferSetName(int window, int buffer, std::string_view text);
// Nothing when equal; otherwise stores `from` and restores `to`.
void YYEditBufferSwitch(int window, int from, int to);
// The buffer's not-modified flag: 0 means it needs the save prompt.
void YYEditBufferFlag(int window, int buffer, int& flag);
// Keeps the control's document, selection, first visible line and flags in the entry; the control
// is left with an empty text.
void YYEditBufferStore(int window, int buffer);
// Shows the entry in the control (an entry without a kept text: an empty one): selection scrolled
// into view, first visible line, modified and changed flags, nothing to undo. The entry's text is
// given up.
void YYEditBufferRestore(int window, int buffer);
// Removes the entry: the later entries of the window move down one place, the last is cleared.
void YYEditBufferDelete(int window, int buffer);
// Drops the texts kept for the window (its editor is gone); the names stay.
void releaseEditorBufferTexts(int window);

// What a modal editor leaves behind when it closes.
struct EditorCloseSnapshot {
  int notModified = 0;
  int textLength = 0;       // line breaks counted 2 (1 with the control-positions switch)
  int changed = 0;
  int selectionStart = 0;   // + 1, and the end: counted as the text length
  int selectionEnd = 0;
  int currentBuffer = 0;
  int bufferCount = 0;
  int firstVisibleLine = 0;
  int fontIndex = 0;
  int fontSize = 0;
  std::string findText;
  std::string replaceText;
  std::string fileName;
};
EditorCloseSnapshot& editorCloseSnapshot();
// Fills the snapshot from the editor as it is now.
void takeEditorCloseSnapshot(const EditorRecord& record);

}  // namespace orva
