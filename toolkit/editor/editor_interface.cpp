// The routines a program calls on an open editor (see editor_interface.h).

#include "toolkit/editor/editor_interface.h"

#include "toolkit/editor/editor_buffers.h"
#include "toolkit/editor/editor_files.h"
#include "toolkit/editor/editor_positions.h"
#include "toolkit/editor/editor_printing.h"
#include "toolkit/editor/editor_search.h"
#include "toolkit/editor/editor_window.h"
#include "toolkit/window/window_table.h"

#include <algorithm>
#include <string>

namespace orva {

namespace {

// The editor control's version whose semantics this one has.
constexpr int kEditorControlVersion = 3;
// The program's codes for the find flags. Two of them are the opposite of the flags kept in the
// record, which say match case and search down.
constexpr int kFindIgnoreCase = 2;
constexpr int kFindSearchUp = 4;
constexpr int kFindWholeWordCode = 16;

// Null when the current window is no editor. The routines below test for this first and report it
// in their result or do nothing.
EditorRecord* currentEditor() { return editorRecord(windowTable().current); }

// The text cut to capacity - 1 characters; true when it had to be cut.
bool cutToCapacity(std::string& text, int capacity) {
  // The text has to be shorter than the capacity: "hello" with capacity 5 becomes "hell", and with
  // 6 it stays whole. With capacity 0 or less the text ends up empty and counts as cut, even if it
  // was empty before.
  if (static_cast<int>(text.size()) < capacity) return false;
  text.resize(static_cast<std::size_t>(std::max(capacity - 1, 0)));
  return true;
}

// The whole text replaced with protection off.
void replaceWhileUnprotected(EditorRecord& record, int start, int end, std::string_view text) {
  platform::NativeEditor& control = *record.control;
  // The former value is put back, not a fixed 1, so a caller that had already switched protection
  // off keeps it off.
  const int former = record.protection;
  record.protection = 0;
  control.select(start, end);
  control.replaceSelection(text);
  record.protection = former;
}

// The view YYEditUpdates puts back when updates resume. The selection is in the control's own
// positions, so it needs no conversion.
struct SuspendedView {
  int selectionStart = 0;
  int selectionEnd = 0;
  int firstLine = 0;
};

// One view shared by the whole program, not one for each editor: a new suspension overwrites the
// view kept before.
SuspendedView& suspendedView() {
  static SuspendedView kept;
  return kept;
}

// The inverse of YYEditSetFindFlags. A search down for whole words that ignores case gives 2 + 16
// = 18; one that matches case, runs down and takes parts of words gives 0.
int findFlagsCode(int flags) {
  return ((flags & kFindMatchCase) ? 0 : kFindIgnoreCase) | ((flags & kFindDown) ? 0 : kFindSearchUp) |
         ((flags & kFindWholeWord) ? kFindWholeWordCode : 0);
}

// Answers YYEditInfo for window -1 from the close snapshot, with the same codes as for an open
// editor. Code 10 gives 0, as the snapshot is not asked for a history. An unknown code leaves
// value as the caller set it.
void snapshotInfo(int code, int& value) {
  const EditorCloseSnapshot& s = editorCloseSnapshot();
  switch (code) {
    case 1: value = s.notModified; break;
    case 2: value = s.textLength; break;
    case 3: value = s.changed; break;
    case 4: value = s.selectionStart; break;
    case 5: value = s.selectionEnd; break;
    case 6: value = s.currentBuffer; break;
    case 7: value = s.bufferCount; break;
    case 8: value = kEditorControlVersion; break;
    case 9: value = s.firstVisibleLine; break;
    case 10: value = 0; break;
    case 11: value = s.fontIndex; break;
    case 12: value = s.fontSize; break;
    default: break;
  }
}

}  // namespace

// An index or size of -1 keeps the present one. The result is 0 when the font was set and 1 when
// there is no current editor.
void YYEditSetFont(int fontIndex, int size, int& result) {
  EditorRecord* record = currentEditor();
  result = 1;
  if (record == nullptr) return;
  // Read before the font is made, because setting a font can mark the control as modified. In
  // plain text the font is not part of what is saved, so a text that was unmodified is marked so
  // again; in rich text the mark is left as it is.
  const bool wasModified = record->control->isModified();
  YYEditMakeFont(*record, fontIndex == -1 ? record->fontIndex : fontIndex, size == -1 ? record->fontSize : size);
  if (!record->switches.richText && !wasModified) {
    record->control->setModified(false);
    if (record->switches.modifiedMark) YYEditCaption(record->window);
  }
  result = 0;
}

void YYEditSetFilterIndex(int index, int& result) {
  EditorRecord* record = currentEditor();
  result = 1;
  if (record == nullptr) return;
  // Kept for the current buffer alone; the save dialog starts at it.
  bufferWord(record->filterIndex, record->currentBuffer) = index;
  result = 0;
}

void YYEditSetPrompt(int& result, std::string_view text, int length) {
  EditorRecord* record = currentEditor();
  result = record == nullptr ? 1 : (record->commandLine == 0 ? 2 : 0);
  if (result != 0) return;
  // The length is held between 0 and the text's own size: 100 with "abc" takes all three
  // characters, and -1 gives an empty prompt.
  record->control->setPrompt(text.substr(0, static_cast<std::size_t>(std::clamp<int>(length, 0, static_cast<int>(text.size())))));
}

void YYEditSetCommand(int& result, std::string_view text, int caretPosition) {
  EditorRecord* record = currentEditor();
  result = record == nullptr ? kNotAnEditor : (record->commandLine == 0 ? kNoCommandLine : 0);
  if (result != 0) return;
  // History entries count from 0, so -1 selects none of them. This comes first, so the new command
  // text does not stand beside a selected entry.
  record->control->selectHistory(-1);
  record->control->setCommandText(text, caretPosition);
}

// A result of 0 means that there is a history. Only command line kind 2 has one, so an editor with
// another kind gets the same code as one with no command line.
void YYEditHasHistory(int& result) {
  EditorRecord* record = currentEditor();
  result = record == nullptr ? kNotAnEditor : (record->commandLine != 2 ? kNoCommandHistory : 0);
}

void YYEditClearHistory(int& result) {
  EditorRecord* record = currentEditor();
  result = record == nullptr ? 1 : (record->commandLine != 2 ? 2 : 0);
  if (result != 0) return;
  // Runs from the last entry down, so a removal does not shift the entries still to go: of three,
  // 2, 1 and 0 are removed in turn.
  for (int k = record->control->historyCount() - 1; k >= 0; --k) record->control->removeHistory(k);
}

void YYEditAddHistory(int position, std::string_view text) {
  EditorRecord* record = currentEditor();
  if (record == nullptr || record->commandLine != 2) return;
  record->control->insertHistory(position, text);
}

void YYEditGetHistory(int index, std::string& text) {
  EditorRecord* record = currentEditor();
  text.clear();
  // An index out of range gives an empty text, which the caller can't tell from an entry that is
  // itself empty; YYEditInfo code 10 gives the count.
  if (record == nullptr || record->commandLine != 2 || index < 0 || index >= record->control->historyCount()) return;
  text = record->control->historyEntry(index);
}

// The result is 1 for no editor, 3 for no command line and 2 when the text was cut; in that last
// case the shortened text is still handed over.
void YYEditGetCommand(int& result, std::string& text, int capacity) {
  EditorRecord* record = currentEditor();
  text.clear();
  result = record == nullptr ? 1 : (record->commandLine == 0 ? 3 : 0);
  if (result != 0) return;
  text = record->control->commandText();
  if (cutToCapacity(text, capacity)) result = 2;
}

// Which is 1 for the find text; any other value sets the replacement. A text beyond kFindTextLimit
// is shortened without a word, and the result is still 0.
void YYEditSetFindText(int which, int& result, std::string_view text) {
  EditorRecord* record = currentEditor();
  result = kNotAnEditor;
  if (record == nullptr) return;
  (which == 1 ? record->findText : record->replaceText) = std::string(text.substr(0, kFindTextLimit));
  result = 0;
}

void YYEditSetFindFlags(int flags, int& result) {
  EditorRecord* record = currentEditor();
  result = kNotAnEditor;
  if (record == nullptr) return;
  // The codes for ignoring case and searching up are turned round into the record's opposite
  // flags, so code 0 means match case and search down. The whole value is replaced, and YYEditInfo
  // code 13 gives it back as a code.
  record->findFlags = ((flags & kFindIgnoreCase) ? 0 : kFindMatchCase) | ((flags & kFindSearchUp) ? 0 : kFindDown) |
                      ((flags & kFindWholeWordCode) ? kFindWholeWord : 0);
  result = 0;
}

void YYEditPutText(int& result, std::string_view text) {
  EditorRecord* record = currentEditor();
  result = 1;
  if (record == nullptr) return;
  // Works in the control's positions from 0 to its length, so nothing is converted.
  replaceWhileUnprotected(*record, 0, record->control->length(), text);
  record->control->select(0, 0);
  // The text has changed, so positions cached for the old one must not serve the next conversion.
  invalidatePositionCache(*record);
  result = 0;
}

// Start is a position on the way in and the result on the way out: 0 when replaced, -1 without an
// editor. A caller that needs the position again has to keep a copy.
void YYEditReplaceRange(int& start, int end, std::string_view text) {
  EditorRecord* record = currentEditor();
  if (record == nullptr) {
    start = -1;
    return;
  }
  int from = 0;
  int to = 0;
  // Converted before the replacement, as both positions refer to the old text.
  YYEditPosConvert(*record, start, end, from, to);
  replaceWhileUnprotected(*record, from, to, text);
  record->control->scrollCaretIntoView();
  editorTextChanged(*record);
  start = 0;
}

// Line ends come out as CR LF and both characters count towards the capacity: "a", a line end and
// "b" make 4, so capacity 5 takes them whole, while 4 leaves out the "b" and gives result 2.
void YYEditGetText(int& result, int capacity, std::string& text) {
  EditorRecord* record = currentEditor();
  text.clear();
  result = 1;
  if (record == nullptr) return;
  text = record->control->text("\r\n");
  result = cutToCapacity(text, capacity) ? 2 : 0;
}

void YYEditGetRange(int& start, int count, std::string& text) {
  EditorRecord* record = currentEditor();
  text.clear();
  if (record == nullptr) {
    start = -1;
    return;
  }
  if (count > 0) {
    int from = 0;
    int to = 0;
    YYEditPosConvert(*record, start, start + count, from, to);
    text = record->control->rangeText(from, to, "\r\n");
    // Line ends are written as two characters, so the text can be longer than the count asked for;
    // the caller is given no more than count.
    if (static_cast<int>(text.size()) > count) text.resize(static_cast<std::size_t>(count));
  }
  // Also reached for a count of 0 or less, which succeeds with an empty text.
  start = 0;
}

void YYEditInfo(int window, int code, int& value) {
  if (window == -1) {
    // Codes from 100 up describe an open editor's view and have no answer here, so value stays as
    // it was.
    if (code < 100) snapshotInfo(code, value);
    return;
  }
  EditorRecord* record = editorRecord(window);
  if (record == nullptr) {
    // The version can be asked for without an editor; other codes leave value alone.
    if (code == 8) value = kEditorControlVersion;
    return;
  }
  const platform::NativeEditor& control = *record->control;
  switch (code) {
    case 1: value = control.isModified() ? 0 : 1; break;
    case 2: value = programLength(*record); break;
    case 3: value = record->changed; break;
    // Codes 4 and 5 give the first and last selected character counted from 1: a selection from 0
    // to 3 gives 1 and 3. With a bare caret at 3 they give 4 and 3, so a start above the end means
    // nothing is selected. Code 5 is also held to the text's length.
    case 4: value = programPosition(*record, control.selectionStart()) + 1; break;
    case 5: value = std::min(programPosition(*record, control.selectionEnd()), programLength(*record)); break;
    case 6: value = record->currentBuffer; break;
    case 7: value = record->bufferCount; break;
    case 8: value = kEditorControlVersion; break;
    case 9: value = control.firstVisibleLine(); break;
    case 10: value = record->commandLine == 2 ? control.historyCount() : 0; break;
    case 11: value = record->fontIndex; break;
    case 12: value = record->fontSize; break;
    case 13: value = findFlagsCode(record->findFlags); break;
    case 102: value = control.firstVisibleLine() + control.visibleHeight() / std::max(record->lineHeight, 1); break;
    case 103: value = control.lineCount(); break;
    case 104: value = record->switches.controlPositions ? 1 : 0; break;
    default: break;
  }
}

void YYEditInfoText(int window, int which, int& length, std::string& text, int capacity) {
  const EditorRecord* record = window == -1 ? nullptr : editorRecord(window);
  if (window != -1 && record == nullptr) return;
  const EditorCloseSnapshot& snapshot = editorCloseSnapshot();
  switch (which) {
    case 1: text = record != nullptr ? record->findText : snapshot.findText; break;
    case 2: text = record != nullptr ? record->replaceText : snapshot.replaceText; break;
    case 3: text = record != nullptr ? record->fileName : snapshot.fileName; break;
    default: return;
  }
  // Taken before the cut, so the caller can see that text was lost: a name of 12 characters with
  // capacity 8 gives length 12 and 7 characters.
  length = static_cast<int>(text.size());
  cutToCapacity(text, capacity);
}

// Mode 1 turns a position into its line, any other mode a line into the position where it starts.
// Lines count from 0, and -2 means no current editor.
void YYEditLinePos(int mode, int value, int& result) {
  EditorRecord* record = currentEditor();
  result = -2;
  if (record == nullptr) return;
  const platform::NativeEditor& control = *record->control;
  if (mode == 1) {
    int position = 0;
    int unused = 0;
    YYEditPosConvert(*record, value, value, position, unused);
    result = control.lineOf(position);
    return;
  }
  // A line outside the text is taken as the nearest one, so a large value asks for the last line.
  // The clamp needs a line count of at least 1.
  const int line = std::clamp(value, 0, control.lineCount() - 1);
  result = control.lineStart(line) + (record->switches.controlPositions ? 0 : line);
}

// Start changes only on failure, to -1; after a selection it keeps the caller's value, unlike in
// YYEditReplaceRange.
void YYEditSelect(int& start, int end) {
  EditorRecord* record = currentEditor();
  if (record == nullptr) {
    start = -1;
    return;
  }
  int from = 0;
  int to = 0;
  YYEditPosConvert(*record, start, end, from, to);
  record->control->select(from, to);
  record->control->scrollCaretIntoView();
}

void YYEditGotoPos(int position) {
  EditorRecord* record = currentEditor();
  if (record == nullptr) return;
  int at = 0;
  int unused = 0;
  // Both ends are the same position, so one converted value is enough, and selecting from it to
  // itself leaves just a caret.
  YYEditPosConvert(*record, position, position, at, unused);
  record->control->select(at, at);
  record->control->scrollCaretIntoView();
  record->control->repaint();
}

// Lines are numbered as in YYEditInfo code 9, so a value read there can be given back here.
void YYEditScrollTo(int line) {
  if (EditorRecord* record = currentEditor(); record != nullptr) record->control->scrollToLine(line);
}

// Hands on to the routine of the same name that takes a record. The pair 1, 0 is the state after a
// load: not modified and not changed.
void YYEditSetModified(int notModified, int changed) {
  if (EditorRecord* record = currentEditor(); record != nullptr) YYEditSetModified(*record, notModified, changed);
}

void YYEditResetUndo() {
  if (EditorRecord* record = currentEditor(); record != nullptr) YYEditResetUndo(*record);
}

// Sets the properties asked for and leaves the others: -1 leaves a style or the size, -2 a colour,
// and an empty face the font. The result is -1 without an editor and -2 when it is not rich text.
void YYEditCharFormat(int& result, int start, int end, int bold, int italic, int underline, int strikeOut, int size,
                      int colour, int background, std::string_view face) {
  EditorRecord* record = currentEditor();
  result = record == nullptr ? -1 : (!record->switches.richText ? -2 : 0);
  if (result != 0) return;
  platform::EditorCharFormat change;
  // One bit serves as mask and as effect. A value that is not -1 and not on still sets the mask,
  // which switches the style off.
  const auto effect = [&change](int value, bool on, int part) {
    if (value == -1) return;
    change.mask |= part;
    if (on) change.effects |= part;
  };
  effect(bold, bold == 1, platform::kFormatBold);
  effect(italic, italic == 1, platform::kFormatItalic);
  effect(underline, underline > 0, platform::kFormatUnderline);
  effect(strikeOut, strikeOut == 1, platform::kFormatStrikeOut);
  if (size != -1) {
    change.mask |= platform::kFormatSize;
    // A twip is a twentieth of a point, so 12 points are 240.
    change.twips = size * 20;
  }
  if (colour != -2) {
    change.mask |= platform::kFormatColour;
    change.colour = colour;
  }
  if (background != -2) {
    change.mask |= platform::kFormatBackground;
    change.background = background;
  }
  if (!face.empty()) {
    change.mask |= platform::kFormatFace;
    change.face = std::string(face);
  }
  int from = 0;
  int to = 0;
  // The range counts from 1 with its end included, the control's from 0 with its end left out:
  // characters 1 to 3 become 0 to 3. The pair from YYEditInfo codes 4 and 5 fits as it is.
  YYEditPosConvert(*record, start - 1, end, from, to);
  record->control->setCharFormat(from, to, change);
}

void YYEditParaFormat(int& result, int start, int end, int bullets, int alignment) {
  EditorRecord* record = currentEditor();
  result = record == nullptr ? -1 : (!record->switches.richText ? -2 : 0);
  if (result != 0) return;
  platform::EditorParaFormat change;
  if (bullets == 0 || bullets == 1) {
    change.mask |= platform::kParagraphBullets;
    change.bullets = bullets == 1;
  }
  // Values outside 0 to 2 leave the alignment alone. The cast relies on EditorAlignment having
  // these numbers.
  if (alignment >= 0 && alignment <= 2) {
    change.mask |= platform::kParagraphAlignment;
    change.alignment = static_cast<platform::EditorAlignment>(alignment);
  }
  int from = 0;
  int to = 0;
  YYEditPosConvert(*record, start - 1, end, from, to);
  record->control->setParaFormat(from, to, change);
}

void YYEditBufferChoose(int buffer, int& result) {
  EditorRecord* record = currentEditor();
  result = 1;
  if (record == nullptr) return;
  result = 2;
  if (!record->switches.severalBuffers || buffer < 1 || buffer > record->bufferCount) return;
  // Choosing the buffer already shown succeeds without a switch. Result 2 covers both an editor
  // without several buffers and a number outside 1 to bufferCount.
  if (buffer != record->currentBuffer) YYEditSelectBuffer(record->window, buffer);
  result = 0;
}

void YYEditUpdates(int on) {
  EditorRecord* record = currentEditor();
  if (record == nullptr) return;
  platform::NativeEditor& control = *record->control;
  SuspendedView& kept = suspendedView();
  if (on == 0) {
    record->updatesSuspended = true;
    kept = {control.selectionStart(), control.selectionEnd(), control.firstVisibleLine()};
    return;
  }
  // Without a suspension there is no view of this editor to put back, so a second call to resume
  // leaves the selection and scrolling alone.
  if (!record->updatesSuspended) return;
  record->updatesSuspended = false;
  control.select(kept.selectionStart, kept.selectionEnd);
  control.scrollToLine(kept.firstLine);
  control.repaint();
}

void YYEditRedraw(int window) {
  if (EditorRecord* record = editorRecord(window); record != nullptr) record->control->repaint();
}

void YYEditSetBackup(int on) {
  // Only 1 switches the backup on; any other value switches it off. YYEditSave reads the switch at
  // its next save.
  if (EditorRecord* record = currentEditor(); record != nullptr) record->switches.backup = on == 1;
}

int YYEditSaveCurrent(int ask) {
  EditorRecord* record = currentEditor();
  // 0 stands for no editor as well as for a save that failed or was cancelled.
  return record == nullptr ? 0 : YYEditSave(*record, ask != 0);
}

void YYEditPrintRange(int& result, int start, int end, std::string_view documentName) {
  EditorRecord* record = currentEditor();
  result = 0;
  if (record == nullptr) return;
  // Only a start of 0 or more that lies below the end makes a range. For others, such as 5 to 5,
  // range is false and both positions stay 0.
  const bool range = start >= 0 && start < end;
  int from = 0;
  int to = 0;
  if (range) YYEditPosConvert(*record, start, end, from, to);
  result = YYEditPrint(*record, range, 0, from, to, documentName);
}

}  // namespace orva
