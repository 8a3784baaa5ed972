// The routines that show an open editor's state, and its custom-painted mode (see editor_window.h).

#include "toolkit/editor/editor_window.h"

#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/editor/editor_buffers.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <algorithm>
#include <array>

namespace orva {

namespace {

// The status part of a captionless editor's file name.
constexpr int kEditorNamePart = 5;
// Sizes the three arrays in YYEditPaintProc and is the capacity passed on with them, so both must
// stay the same number.
constexpr int kEditorMostColourRanges = 100;

}  // namespace

// The dialog table's default owner and active modeless dialog are swapped for the length of the
// box and put back afterwards, so a box raised over an open find dialog leaves that dialog the
// active one again. The answer starts as Cancel, which stands unless YYMessageBox writes another.
int editorMessageBox(const EditorRecord& record, int buttons, int icon, std::string_view text,
                     std::string_view caption) {
  DialogTable& table = dialogTable();
  const OwnerRef formerOwner = table.defaultOwner;
  const int formerActive = table.activeModeless;
  table.defaultOwner = OwnerRef{0, record.window};
  table.activeModeless = 0;
  int answer = kAnswerCancel;
  YYMessageBox(buttons, icon, 1, answer, text, caption);
  table.defaultOwner = formerOwner;
  table.activeModeless = formerActive;
  return answer;
}

// There is no check here: the record's window must be open and have its native window.
platform::NativeWindow& editorNativeWindow(const EditorRecord& record) { return *windowSlot(record.window).native; }

// Gives null for a closed window and for an open one whose procedure is no EditorWindow, so
// callers can pass any window number. The record lives inside the procedure object; the pointer
// must not be kept beyond it.
EditorRecord* editorRecord(int window) {
  if (!windowIsOpen(window)) return nullptr;
  auto* editor = dynamic_cast<EditorWindow*>(windowSlot(window).procedure.get());
  return editor == nullptr ? nullptr : &editor->record;
}

int editorOwner(int window) {
  const int parent = windowSlot(window).parent;
  return parent >= 0 && windowIsOpen(parent) ? parent : kRootWindow;
}

// Buffer 3 named notes.txt gives "&3 notes.txt"; buffer 12 without a name gives 'A' + 2, so "&C
// Untitled". Past 35 the letters run out.
std::string viewItemText(int buffer, const std::string& name) {
  std::string text = "&";
  text.push_back(buffer <= 9 ? static_cast<char>('0' + buffer) : static_cast<char>('A' + buffer - 10));
  text.push_back(' ');
  text += name.empty() ? "Untitled" : name;
  return text;
}

// With saved caption "Editor" and a modified a.txt the title is "Editor - [a.txt *]"; with an
// empty saved caption it is "a.txt *". Without a name, or with the name hidden, the saved caption
// stands alone and no mark shows.
void YYEditCaption(int window) {
  EditorRecord* record = editorRecord(window);
  if (record == nullptr) return;
  const bool named = !record->fileName.empty() && !record->switches.hideName;
  const bool marked = record->switches.modifiedMark && record->control->isModified();
  const std::string mark = marked ? " *" : "";
  platform::NativeWindow& native = editorNativeWindow(*record);
  if (!record->caption) {
    // An empty string clears the part, so the name of the buffer shown before does not linger.
    if (record->statusBar) native.setStatusText(kEditorNamePart, named ? record->fileName + mark : std::string());
    return;
  }
  std::string caption = record->savedCaption;
  if (named) {
    const bool bracketed = !record->savedCaption.empty();
    if (bracketed) caption += " - [";
    caption += record->fileName + mark;
    if (bracketed) caption += "]";
  }
  native.setTitle(caption);
}

void YYEditSelectBuffer(int window, int buffer) {
  EditorRecord* record = editorRecord(window);
  if (record == nullptr) return;
  const int former = record->currentBuffer;
  if (record->menus) {
    platform::NativeMenu& menu = *windowSlot(window).menu;
    // Unchecked first and checked second, so choosing the buffer already shown leaves its item
    // checked.
    menu.setState(kEditViewPopup + former, 2, false);
    menu.setState(kEditViewPopup + buffer, 2, true);
  }
  record->currentBuffer = buffer;
  YYEditBufferSwitch(window, former, buffer);
  // The former buffer's name must be stored before the next line overwrites fileName, or it would
  // be lost.
  YYEditBufferSetName(window, former, record->fileName);
  record->fileName = editorBufferName(window, buffer);
  YYEditCaption(window);
}

// The flag is inverted: 0 marks the text modified, anything else unmodified.
void YYEditSetModified(EditorRecord& record, int notModified, int changed) {
  record.control->setModified(notModified == 0);
  record.changed = changed;
  if (record.switches.modifiedMark) YYEditCaption(record.window);
}

void YYEditResetUndo(EditorRecord& record) {
  record.control->resetUndo();
  platform::NativeWindow& native = editorNativeWindow(record);
  native.setToolbarButtons(kEditUndo, 1, false);
  native.setToolbarButtons(kEditRedo, 1, false);
}

void YYEditLineColours(int /*window*/, int /*selectedFirst*/, int /*selectedLast*/, int /*capacity*/,
                       std::span<int> /*starts*/, std::span<int> /*ends*/, std::span<int> /*colours*/, int& count) {
  // With a count of 0 the caller reads nothing from the three spans, so they may be left unfilled.
  count = 0;
}

std::vector<platform::EditorColourRange> YYEditPaintProc(EditorRecord& record, int /*line*/, int selectedFirst,
                                                         int selectedLast) {
  std::array<int, kEditorMostColourRanges> starts{};
  std::array<int, kEditorMostColourRanges> ends{};
  std::array<int, kEditorMostColourRanges> colours{};
  int count = 0;
  YYEditLineColours(record.window, selectedFirst, selectedLast, kEditorMostColourRanges, starts, ends, colours, count);
  std::vector<platform::EditorColourRange> ranges;
  // The count comes from the colouring routine, so it is capped at the array size; zero or less
  // gives no ranges.
  for (int k = 0; k < std::min(count, kEditorMostColourRanges); ++k) {
    const auto at = static_cast<std::size_t>(k);
    ranges.push_back({starts[at], ends[at], colours[at]});
  }
  return ranges;
}

void YYEditHighlightOn() {
  EditorRecord* record = editorRecord(windowTable().current);
  if (record == nullptr) return;
  // The switch in the record and the control's own mode are set together so that they agree.
  record->switches.customPainted = true;
  record->control->setCustomPainted(true);
}

void YYEditFindHook(int window, int button) {
  constexpr int kCancelButton = 2;
  if (button == kCancelButton) YYFocusWindow(window);
}

std::vector<platform::EditorColourRange> EditorWindow::lineColours(int line, int selectedFirst, int selectedLast) {
  return YYEditPaintProc(record, line, selectedFirst, selectedLast);
}

}  // namespace orva
