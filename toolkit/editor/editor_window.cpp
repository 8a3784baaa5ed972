// The routines that show an open editor's state, and its custom-painted mode (see editor_window.h).

#include "toolkit/editor/editor_window.h"

#include "toolkit/editor/editor_buffers.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <algorithm>
#include <array>

namespace orva {

namespace {

// The status part of a captionless editor's file name.
constexpr int kNamePart = 5;
constexpr int kMostColourRanges = 100;

}  // namespace

platform::NativeWindow& editorNativeWindow(const EditorRecord& record) { return *windowSlot(record.window).native; }

EditorRecord* editorRecord(int window) {
  if (!windowIsOpen(window)) return nullptr;
  auto* editor = dynamic_cast<EditorWindow*>(windowSlot(window).procedure.get());
  return editor == nullptr ? nullptr : &editor->record;
}

int editorOwner(int window) {
  const int parent = windowSlot(window).parent;
  return parent >= 0 && windowIsOpen(parent) ? parent : kRootWindow;
}

std::string viewItemText(int buffer, const std::string& name) {
  std::string text = "&";
  text.push_back(buffer <= 9 ? static_cast<char>('0' + buffer) : static_cast<char>('A' + buffer - 10));
  text.push_back(' ');
  text += name.empty() ? "Untitled" : name;
  return text;
}

void YYEditCaption(int window) {
  EditorRecord* record = editorRecord(window);
  if (record == nullptr) return;
  const bool named = !record->fileName.empty() && !record->switches.hideName;
  const bool marked = record->switches.modifiedMark && record->control->isModified();
  const std::string mark = marked ? " *" : "";
  platform::NativeWindow& native = editorNativeWindow(*record);
  if (!record->caption) {
    if (record->statusBar) native.setStatusText(kNamePart, named ? record->fileName + mark : std::string());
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
    menu.setState(kEditViewPopup + former, 2, false);
    menu.setState(kEditViewPopup + buffer, 2, true);
  }
  record->currentBuffer = buffer;
  YYEditBufferSwitch(window, former, buffer);
  YYEditBufferSetName(window, former, record->fileName);
  record->fileName = editorBufferName(window, buffer);
  YYEditCaption(window);
}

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
  count = 0;
}

std::vector<platform::EditorColourRange> YYEditPaintProc(EditorRecord& record, int /*line*/, int selectedFirst,
                                                         int selectedLast) {
  std::array<int, kMostColourRanges> starts{};
  std::array<int, kMostColourRanges> ends{};
  std::array<int, kMostColourRanges> colours{};
  int count = 0;
  YYEditLineColours(record.window, selectedFirst, selectedLast, kMostColourRanges, starts, ends, colours, count);
  std::vector<platform::EditorColourRange> ranges;
  for (int k = 0; k < std::min(count, kMostColourRanges); ++k) {
    const auto at = static_cast<std::size_t>(k);
    ranges.push_back({starts[at], ends[at], colours[at]});
  }
  return ranges;
}

void YYEditHighlightOn() {
  EditorRecord* record = editorRecord(windowTable().current);
  if (record == nullptr) return;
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
