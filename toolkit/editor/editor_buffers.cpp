// The editor buffers and the close snapshot (see editor_buffers.h).

#include "toolkit/editor/editor_buffers.h"

#include "toolkit/editor/editor_files.h"
#include "toolkit/editor/editor_window.h"

#include <algorithm>
#include <utility>

namespace orva {

namespace {

// A position as the program counts it: a line break before it counts two, unless the editor
// counts as its control does.
int editorProgramPosition(const EditorRecord& record, int position) {
  // lineOf gives the number of line breaks before the position, so position 12 on the third line
  // becomes 14.
  return record.switches.controlPositions ? position : position + record.control->lineOf(position);
}

}  // namespace

EditorBufferTable& editorBufferTable() {
  static EditorBufferTable table;
  return table;
}

EditorBufferEntry& editorBufferEntry(int window, int buffer) {
  // Buffers count from 1 and the array from 0, while windows index directly: window 3, buffer 1 is
  // [3][0].
  return editorBufferTable()[static_cast<std::size_t>(window)][static_cast<std::size_t>(buffer - 1)];
}

std::string editorBufferName(int window, int buffer) {
  const std::optional<std::string>& name = editorBufferEntry(window, buffer).name;
  return name ? *name : std::string();
}

void YYEditBufferName(int window, int buffer, std::span<char> name) {
  std::string text = editorBufferName(window, buffer);
  // For an all-blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
  // goes.
  text.erase(text.find_last_not_of(' ') + 1);
  text.push_back('\0');
  // The name log.txt put into 10 characters gives the name, a NUL and two blanks; put into 5 it
  // gives log.t with no NUL.
  for (std::size_t k = 0; k < name.size(); ++k) name[k] = k < text.size() ? text[k] : ' ';
}

void YYEditBufferSetName(int window, int buffer, std::string_view text) {
  editorBufferEntry(window, buffer).name = std::string(text.substr(0, text.find('\0')));
}

void YYEditBufferSwitch(int window, int from, int to) {
  if (from == to) return;
  // Storing comes first, because restoring replaces the document in the control.
  YYEditBufferStore(window, from);
  YYEditBufferRestore(window, to);
}

void YYEditBufferFlag(int window, int buffer, int& flag) { flag = editorBufferEntry(window, buffer).notModified; }

void YYEditBufferStore(int window, int buffer) {
  EditorRecord* record = editorRecord(window);
  if (record == nullptr) return;
  platform::NativeEditor& control = *record->control;
  EditorBufferEntry& entry = editorBufferEntry(window, buffer);
  // Control offsets 4 to 9 are kept as 5 and 9, the first and last selected characters counted
  // from 1. Restoring takes the 1 off the start again.
  entry.selectionStart = control.selectionStart() + 1;
  entry.selectionEnd = control.selectionEnd();
  entry.notModified = control.isModified() ? 0 : 1;
  entry.changed = record->changed;
  entry.firstVisibleLine = control.firstVisibleLine();
  // Taken last: the control is empty afterwards, and the values above would then describe that
  // empty text.
  entry.text = control.takeDocument();
}

void YYEditBufferRestore(int window, int buffer) {
  EditorRecord* record = editorRecord(window);
  if (record == nullptr) return;
  platform::NativeEditor& control = *record->control;
  EditorBufferEntry& entry = editorBufferEntry(window, buffer);
  if (entry.text != nullptr) {
    control.putDocument(std::move(entry.text));
  } else {
    YYEditClear(*record);
  }
  control.select(entry.selectionStart - 1, entry.selectionEnd);
  control.scrollCaretIntoView();
  // Comes after the caret scroll, which could otherwise move the view off the kept first line.
  control.scrollToLine(entry.firstVisibleLine);
  YYEditSetModified(*record, entry.notModified, entry.changed);
  YYEditResetUndo(*record);
}

void YYEditBufferDelete(int window, int buffer) {
  auto& entries = editorBufferTable()[static_cast<std::size_t>(window)];
  const auto removed = entries.begin() + (buffer - 1);
  // Deleting buffer 2 moves 3 to 35 into 2 to 34. A moved-from entry still holds its numbers, so
  // the last is reset explicitly; for buffer 35 nothing moves and the reset alone clears it. The
  // editor's own current buffer and buffer count are not adjusted here.
  std::move(removed + 1, entries.end(), removed);
  entries.back() = EditorBufferEntry{};
}

void releaseEditorBufferTexts(int window) {
  for (EditorBufferEntry& entry : editorBufferTable()[static_cast<std::size_t>(window)]) entry.text.reset();
}

EditorCloseSnapshot& editorCloseSnapshot() {
  static EditorCloseSnapshot snapshot;
  return snapshot;
}

void takeEditorCloseSnapshot(const EditorRecord& record) {
  const platform::NativeEditor& control = *record.control;
  EditorCloseSnapshot& snapshot = editorCloseSnapshot();
  snapshot.notModified = control.isModified() ? 0 : 1;
  // Each line break adds one: 20 characters on 3 lines give 22.
  snapshot.textLength = control.length() + (record.switches.controlPositions ? 0 : control.lineCount() - 1);
  snapshot.changed = record.changed;
  snapshot.selectionStart = editorProgramPosition(record, control.selectionStart()) + 1;
  snapshot.selectionEnd = editorProgramPosition(record, control.selectionEnd());
  snapshot.currentBuffer = record.currentBuffer;
  snapshot.bufferCount = record.bufferCount;
  snapshot.firstVisibleLine = control.firstVisibleLine();
  snapshot.fontIndex = record.fontIndex;
  snapshot.fontSize = record.fontSize;
  snapshot.findText = record.findText;
  snapshot.replaceText = record.replaceText;
  snapshot.fileName = record.fileName;
}

}  // namespace orva
