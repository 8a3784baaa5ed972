// The editor's command line and its history (see editor_window.h).

#include "base/fixed_text.h"
#include "toolkit/editor/editor_keys.h"
#include "toolkit/editor/editor_window.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"

#include <algorithm>

namespace orva {

namespace {

// Up and Down through the history: with no entry shown, the first that begins with the line's
// text (else the first); otherwise the one before (Up, never before the first) or after (Down;
// past the last none is shown).
void stepCommandHistory(platform::NativeEditor& control, bool up) {
  const int selected = control.historySelection();
  int next = 0;
  if (selected < 0) {
    next = std::max(control.findHistory(control.commandText()), 0);
  } else {
    next = up ? std::max(selected - 1, 0) : std::min(selected + 1, control.historyCount());
  }
  control.selectHistory(next < control.historyCount() ? next : -1);
}

// The entered line goes to the top of the history (the oldest of a full history dropped), unless
// it is blank or the same as the newest.
void keepCommandInHistory(platform::NativeEditor& control) {
  const std::string line = control.commandText();
  if (trimmedText(line).empty()) return;
  if (control.historyCount() == 0 || control.historyEntry(0) != line) {
    if (control.historyCount() >= kEditorHistoryLimit) control.removeHistory(kEditorHistoryLimit - 1);
    control.insertHistory(0, line);
  }
  control.selectHistory(0);
}

}  // namespace

bool YYEditCommandLineProc(EditorRecord& record, const platform::EditorKey& key) {
  platform::NativeEditor& control = *record.control;
  const bool history = record.commandLine == 2;
  switch (key.virtualKey) {
    case editor_keys::kPageUp:
    case editor_keys::kPageDown: control.scrollBy(key.virtualKey == editor_keys::kPageUp ? -1 : 1, true); return true;
    case editor_keys::kUp:
    case editor_keys::kDown:
      if (!history) {
        control.scrollBy(key.virtualKey == editor_keys::kUp ? -1 : 1, false);
        return true;
      }
      if (control.historyDropped()) return false;
      stepCommandHistory(control, key.virtualKey == editor_keys::kUp);
      return true;
    default: break;
  }
  switch (key.character) {
    case editor_keys::kCtrlA: control.selectCommandText(); return true;
    case editor_keys::kTab:
      windowTable().activeWindow = record.window;
      control.focus(platform::EditorPart::Text);
      return true;
    case editor_keys::kEnter:
      WEventPost(EvEditorNotice, 0, editor_keys::kEnter, 0, record.window);
      if (history) keepCommandInHistory(control);
      return true;
    case editor_keys::kEscape:
      if (control.historyDropped()) return false;
      control.setCommandText("", 0);
      return true;
    default: return false;
  }
}

}  // namespace orva
