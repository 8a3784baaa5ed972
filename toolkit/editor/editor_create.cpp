// YYEditCreate (see editor_create.h).

#include "toolkit/editor/editor_create.h"

#include "base/fixed_text.h"
#include "platform/qt/gui_application.h"
#include "toolkit/core/os_layer.h"
#include "toolkit/dialog/dialog_record.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/modal_control.h"
#include "toolkit/editor/editor_buffers.h"
#include "toolkit/editor/editor_files.h"
#include "toolkit/editor/editor_menus.h"
#include "toolkit/editor/editor_opening.h"
#include "toolkit/editor/editor_window.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_frames.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <algorithm>
#include <memory>
#include <string>

namespace orva {

namespace {

constexpr std::size_t kEditorMostFilterCharacters = 1000;
// The status parts' widths: line and column, Caps Lock, Num Lock, insert state; a captionless
// window adds the file name's part to the right edge.
constexpr int kEditorStatusWidths[] = {140, 30, 40, 40, -1};
// Counts the widths before the -1 one; setUpEditorStatusBar asks for one part more when the window
// has no caption.
constexpr int kEditorStatusParts = 4;

// Null until the session layer sets it; runModalEditor then ends its loop without closing the
// window.
EditorWindowCloser& editorWindowCloser() {
  static EditorWindowCloser closer = nullptr;
  return closer;
}

std::string_view editorGivenText(std::string_view text) { return trimmedText(text.substr(0, text.find('\0'))); }

bool windowHoldsInsideWindows(int window) {
  // Counts just open windows whose direct parent this is and that carry kWindowInsideParent; a
  // child window without that flag does not block the editor.
  for (int n = 1; n <= kLastWindow; ++n) {
    if (windowIsOpen(n) && windowSlot(n).parent == window && (windowSlot(n).flags & kWindowInsideParent) != 0) return true;
  }
  return false;
}

// Several switches depend on more than one bit. Read-only alone takes away New and Save but leaves
// Open and Save As; kEditorNoSave takes away New, Save and Save As together.
EditorSwitches editorSwitchesOf(int flags) {
  const auto on = [flags](int bit) { return (flags & bit) != 0; };
  EditorSwitches allowed;
  allowed.readOnly = on(kEditorReadOnly);
  allowed.newAllowed = !on(kEditorReadOnly) && !on(kEditorNoOpen) && !on(kEditorNoSave);
  allowed.saveAllowed = !on(kEditorReadOnly) && !on(kEditorNoSave);
  allowed.saveAsAllowed = !on(kEditorNoSaveAs) && !on(kEditorNoSave);
  allowed.openAllowed = !on(kEditorNoOpen);
  allowed.printAllowed = !on(kEditorNoPrint);
  allowed.richText = on(kEditorRichText);
  allowed.severalBuffers = on(kEditorSeveralBuffers);
  allowed.closeItem = !on(kEditorNoCloseItem);
  allowed.hideName = on(kEditorHideName);
  allowed.quietLoad = on(kEditorQuietLoad);
  allowed.programPrints = on(kEditorProgramPrints);
  allowed.extraToolbar = on(kEditorExtraToolbar);
  allowed.controlPositions = on(kEditorControlPositions);
  allowed.backup = on(kEditorBackup);
  allowed.modifiedMark = on(kEditorModifiedMark);
  return allowed;
}

// The editor's popups ahead of the program's menu (modes 2 and 3), as the window's menu bar; its
// status-bar texts become the window's.
void buildEditorMenus(EditorRecord& record, WindowSlot& slot, int menuId, int& result) {
  const std::vector<platform::MenuItemSpec> popups = editorPopups(record);
  record.editItems = editorEditItems(record);
  std::unique_ptr<platform::NativeMenu> menu;
  // Stays 0 unless the program's menu was loaded, so the popups alone bring no status texts.
  int textsOf = 0;
  if (menuId != 0 && record.mode != 1) {
    menu = YYMenuLoad(menuId, popups);
    if (menu == nullptr) result = kEditorMenuNotLoaded;
    if (menu != nullptr) textsOf = menuId;
  } else if (menuId != 0) {
    result = kEditorMenuWhenModal;
  }
  if (menu == nullptr) menu = platform::NativeMenu::build(popups);
  // The raw pointer is taken before the move below empties menu. The assignment then frees the
  // former menu, once the window has been given the new one.
  slot.native->setMenu(menu.get());
  slot.menu = std::move(menu);
  slot.menuId = textsOf;
  record.menus = true;
}

void buildEditorToolbar(EditorRecord& record, WindowSlot& slot) {
  const platform::ToolbarSpec spec = editorToolbar(record);
  slot.native->setToolbar(platform::kSideAboveTop, &spec, nullptr);
  for (const int command : kEditorButtonsGreyedAtFirst) slot.native->setToolbarButtons(command, 1, false);
  record.toolbar = true;
}

void setUpEditorStatusBar(const EditorRecord& record) {
  WindowStatusParts(record.caption ? kEditorStatusParts : kEditorStatusParts + 1, kEditorStatusWidths, nullptr, 1);
  YYStatusText(1, "Line:1   Col:1");
  YYStatusText(4, "\tINS");
}

// A new editor in the current window (not the root, no special window, nothing inside it).
void createEditorIn(int& result, int window, int mode, int menuId, int flags, int fontIndex, int fontSize,
                  int filterIndex, const std::string& name, std::string_view filterList) {
  WindowSlot& slot = windowSlot(window);
  const bool inside = (slot.flags & kWindowInsideParent) != 0;
  if (mode != 1 && mode != 3) mode = 2;
  // Inside a parent the mode code hides the menu code: with mode 1 and a menu id the result is 5,
  // not 4. The menu is ignored either way, since the menu bar is built only for windows not inside
  // a parent.
  if (inside && mode != 2) {
    result = kEditorModeInsideParent;
    mode = 2;
  } else if (inside && menuId != 0) {
    result = kEditorMenuInsideParent;
  }
  // With both flags set the history kind wins.
  int commandLine = (flags & kEditorHistoryCommandLine) != 0 ? 2 : ((flags & kEditorPlainCommandLine) != 0 ? 1 : 0);
  if (commandLine != 0 && mode == 1) {
    result = kEditorCommandLineModal;
    commandLine = 0;
  }
  auto owned = std::make_unique<EditorWindow>(window);
  EditorWindow& editor = *owned;
  EditorRecord& record = editor.record;
  record.mode = mode;
  record.switches = editorSwitchesOf(flags);
  record.caption = !inside;
  record.commandLine = commandLine;
  record.statusBar = slot.native->hasStatusBar();
  record.savedCaption = slot.native->title();
  record.filterList = std::string(editorGivenText(filterList).substr(0, kEditorMostFilterCharacters));
  record.filterIndex.fill(1);
  bufferWord(record.filterIndex, 1) = filterIndex == -1 ? 1 : filterIndex;
  record.bookmark.fill(-1);
  record.bookmarkLength.fill(-1);
  record.fileName = name;
  const platform::EditorOptions options{record.switches.richText, record.switches.readOnly,
                                        (flags & kEditorNoHorizontalScroll) != 0, commandLine};
  record.control = platform::NativeEditor::create(*slot.native, options, editor);
  // The single failure that stops the creation here. The slot has no procedure yet and owned is
  // destroyed on return, so the window does not become an editor.
  if (record.control == nullptr) {
    result = kEditorNoControl;
    return;
  }
  record.control->setTextLimit(record.textLimit);
  YYEditMakeFont(record, fontIndex, fontSize);
  // Only the pointer moves, so editor and record, and the reference the control was given, stay
  // valid. The window slot owns the editor from here on.
  slot.procedure = std::move(owned);

  if (!inside && (flags & kEditorNoMenuBar) == 0) buildEditorMenus(record, slot, menuId, result);
  // Outside the menu condition, so an editor without a menu bar gets its keys as well.
  slot.native->setAccelerators(editorAccelerators(record));
  if (mode == 1) {
    for (int side = platform::kSideTop; side <= platform::kSideBottom; ++side) slot.native->setToolbar(side, nullptr, nullptr);
    slot.toolbarIds.fill(0);
  }
  if ((flags & kEditorNoToolbar) == 0) buildEditorToolbar(record, slot);
  if (record.statusBar) {
    setUpEditorStatusBar(record);
    editorShowLockKeys(record);
  }

  // The window shows before the file loads: the control's width is settled while it is empty.
  slot.native->setEnabled(true);
  // Only a hidden window is changed; one in another state, such as maximized, keeps it.
  if (slot.native->state() == platform::kStateHidden) slot.native->setState(platform::kStateNormal);
  YYEditBufferSetName(window, 1, name);
  if (!name.empty()) YYEditLoad(record, true);
  record.focused = commandLine != 0 ? platform::EditorPart::CommandLine : platform::EditorPart::Text;
  // Follows the load, so that a text just read counts as unmodified: 1 is the not-modified flag
  // and 0 the changed word.
  YYEditSetModified(record, 1, 0);
  YYEditCaption(window);
  YYFocusWindow(window);
  record.control->focus(record.focused);
  // A mode-3 editor counts with the semi-modeless windows: the boxes shown while it is open
  // give back only their owner, and the other windows stay disabled until it closes.
  if (mode == 3) ++dialogTable().semiModelessCount;
  // Modes 1 and 3 both disable the other windows. For mode 1 runModalEditor enables them again;
  // mode 3 returns with them disabled.
  if (mode != 2) YYModalDisable(OwnerRef{0, window}, true);
  platform::processPendingEvents();
}

// Mode 1: the editor's own loop until it closes, then its window goes and its owner comes back.
void runModalEditor(int window) {
  // Window and record are looked up anew on each pass, because the events handled in between may
  // close the window and destroy the record.
  while (windowIsOpen(window)) {
    const EditorRecord* record = editorRecord(window);
    if (record == nullptr || record->loopEnds) break;
    platform::waitForEvents();
  }
  const int owner = editorOwner(window);
  if (windowIsOpen(window) && editorWindowCloser() != nullptr) editorWindowCloser()(window);
  // Enabled before focusing, as a disabled window cannot take the focus.
  YYModalEnable(OwnerRef{0, owner}, true);
  YYFocusWindow(owner);
}

}  // namespace

void setEditorWindowCloser(EditorWindowCloser closer) { editorWindowCloser() = closer; }

void YYEditCreate(int& result, int mode, int menuId, int flags, int fontIndex, int fontSize, int filterIndex,
                  std::string_view fileName, std::string_view filterList) {
  result = kEditorCreated;
  const int window = windowTable().current;
  if (window == kRootWindow || !windowIsOpen(window)) {
    result = kEditorRootWindow;
    return;
  }
  std::string name;
  if (const std::string_view given = editorGivenText(fileName); !given.empty()) YYFullPath(std::string(given), name);
  // For a window that is an editor already, mode, menu, flags, font and filter list are ignored;
  // file name and filter index alone count.
  if (EditorRecord* record = editorRecord(window)) {
    int shown = 0;
    if (openFileInEditor(*record, name, true, shown) == EditorOpening::NoBuffer) {
      result = kEditorNoBuffer;
      return;
    }
    // Follows the opening, which may have changed the current buffer.
    bufferWord(record->filterIndex, record->currentBuffer) = filterIndex == -1 ? 1 : filterIndex;
    YYEditCaption(window);
    return;
  }
  // Must follow the editor branch, since an editor also fills the slot's procedure.
  if (windowHasCombinedDialog(window) || windowSlot(window).procedure != nullptr) {
    result = kEditorOtherKind;
    return;
  }
  if (windowHoldsInsideWindows(window)) {
    result = kEditorHasChildren;
    return;
  }
  createEditorIn(result, window, mode, menuId, flags, fontIndex, fontSize, filterIndex, name, filterList);
  // The mode is read from the record, not the argument: createEditorIn may have changed it, as
  // when mode 1 inside a parent becomes 2. The codes that do not stop the creation do not keep the
  // modal loop from running either.
  if (result != kEditorNoControl && editorRecord(window) != nullptr && editorRecord(window)->mode == 1) runModalEditor(window);
}

}  // namespace orva
