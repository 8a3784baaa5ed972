// Bodies of routines that need the dialog manager's knowledge of tab pages and the focus (see
// dialog_manager.h): attaching tab pages, selecting a field's text, putting the focus into a
// field, resizing a dialog, tab stops.

#include "platform/qt/window_styles.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/field_operations.h"
#include "toolkit/window/windows.h"

#include <algorithm>
#include <span>
#include <vector>

namespace orva {

namespace {

using platform::ControlClass;

bool isMultiLine(const platform::ControlTemplate& spec) {
  return spec.controlClass == ControlClass::Edit && (spec.style & platform::kEsMultiLine) != 0;
}

bool wholly(int placement) { return placement == 1; }

// Edit fields and lists without tab stops of their own stop every 32 dialog units.
constexpr int kDefaultTabStop = 32;

// The next visible, enabled field after index that Tab reaches, -1 none.
int nextTabStop(const platform::NativeDialog& native, int index) {
  // Wraps past the last field and stops before it returns to index: with 4 fields and index 2 it
  // tries 3, 0, 1. The field itself is therefore never the answer.
  for (int k = 1; k < native.fieldCount(); ++k) {
    const int next = (index + k) % native.fieldCount();
    const bool tabStop = (native.fieldTemplate(next).style & platform::kWsTabStop) != 0;
    if (tabStop && native.isFieldVisible(next) && native.isFieldEnabled(next)) return next;
  }
  return -1;
}

}  // namespace

// Puts each loaded page into its tab field's page area and shows only the selected one. A page may
// hold tab fields itself, so the routine calls itself on the page before that page is shown or
// hidden.
void YYTabPagesAttach(LoadedDialog& dialog) {
  platform::NativeDialog& native = *dialog.native;
  for (const TabField& tab : dialog.tabs) {
    const int selected = native.selection(tab.index);
    const platform::PixelRect area = native.tabPageArea(tab.index);
    for (std::size_t k = 0; k < tab.pages.size(); ++k) {
      LoadedDialog* page = loadedDialog(tab.pages[k]);
      // A page that is not loaded is skipped but still counts in k, so the selection keeps
      // matching the right page.
      if (page == nullptr) continue;
      page->native->placeIn(&native);
      page->native->move(area.left, area.top);
      page->native->resizeClient(area.right - area.left, area.bottom - area.top);
      page->native->setEnabled(true);
      YYTabPagesAttach(*page);
      // The selected page also stays hidden while its tab field is hidden. The record below is set
      // to agree with what was done.
      const bool shown = static_cast<int>(k) == selected && native.isFieldVisible(tab.index);
      if (shown) {
        page->native->show(false);
      } else {
        page->native->hide();
      }
      page->record.shown = shown ? 1 : 0;
    }
  }
}

void YYFieldSelectAll(LoadedDialog& dialog, int index) {
  platform::NativeDialog& native = *dialog.native;
  const platform::ControlTemplate& spec = native.fieldTemplate(index);
  // Multi-line fields must be tested first, since they are Edit fields too and the next branch
  // would select their text. Fields of other classes are left alone.
  if (isMultiLine(spec) || spec.controlClass == ControlClass::ComboBox) {
    native.deselectText(index);
  } else if (spec.controlClass == ControlClass::Edit || platform::isNumericClass(spec.controlClass)) {
    native.selectAllText(index);
  }
}

void YYFieldTabStops(int& field, int count, std::span<const int> stops) {
  int index = -1;
  LoadedDialog* dialog = operationField(field, index);
  if (dialog == nullptr) return;
  platform::NativeDialog& native = *dialog->native;
  const platform::ControlTemplate& spec = native.fieldTemplate(index);
  if (!isMultiLine(spec) && spec.controlClass != ControlClass::ListBox) {
    field = -1;
    return;
  }
  // A negative count gives no stops, and one beyond the span is cut to its length.
  const std::span<const int> given = stops.first(static_cast<std::size_t>(std::clamp<int>(count, 0, static_cast<int>(stops.size()))));
  // Four horizontal dialog units make one base unit: with a base unit of 8 pixels, the default
  // stop of 32 becomes 32 * 8 / 4 = 64 pixels.
  const int unitsPerFour = platform::dialogBaseUnits().x;
  std::vector<int> pixels;
  for (const int stop : given.empty() ? std::span<const int>(&kDefaultTabStop, 1) : given)
    pixels.push_back(stop * unitsPerFour / 4);
  native.setTabStops(index, pixels);
  // The stops are kept in dialog units as the caller gave them, so an empty list stays empty
  // although the default was applied.
  dialog->fields[static_cast<std::size_t>(index)].tabStops.assign(given.begin(), given.end());
}

void YYFieldFocus(int& field, int caretPosition) {
  int index = -1;
  LoadedDialog* dialog = operationField(field, index);
  if (dialog == nullptr) return;
  platform::NativeDialog& native = *dialog->native;
  if (!native.isShown()) return;
  const platform::ControlTemplate& spec = native.fieldTemplate(index);
  {
    // The toolkit's own focus move is noted below, not posted.
    const CreationScope quiet;
    native.focusField(index);
  }
  const bool caretField = spec.controlClass == ControlClass::Edit || platform::isNumericClass(spec.controlClass) ||
                          spec.controlClass == ControlClass::ComboBox;
  // A negative caretPosition asks for the usual selection instead of a caret, as do fields that
  // have no caret.
  if (caretField && caretPosition >= 0) {
    native.placeCaret(index, caretPosition);
  } else {
    YYFieldSelectAll(*dialog, index);
  }
  dialog->record.currentField = spec.id;
  YYFocusChainSet(*dialog, spec.id);
  // A dialog that is a child of a window, but not a tab page, also comes to the front and becomes
  // the active modeless one, so that window and dialog focus agree.
  if (native.isChild() && dialog->pageOf == 0 && dialog->window >= 0) {
    native.raise();
    dialogTable().activeModeless = dialog->record.dialogId;
    YYFocusWindow(dialog->window);
  }
}

// Resizes in dialog units and hides fields that no longer fit wholly, showing them again once they
// do. Fields that drop out are hidden before the resize, and those that come back are restored
// after it. A dialog with a stretch field skips both steps.
void YYDialogResize(int width, int height, int& result) {
  LoadedDialog* dialog = currentDialog();
  // A combined dialog takes its size from its window, so it is refused like a missing one.
  if (dialog == nullptr || dialog->record.combinedWindow >= 0) {
    result = -1;
    return;
  }
  platform::NativeDialog& native = *dialog->native;
  const platform::DialogBaseUnits units = platform::dialogBaseUnits();
  // Zero or less keeps the present size. Heights count 8 units to a base unit: with a base of 16
  // pixels, 100 units give 200 pixels.
  const int newWidth = width > 0 ? width * units.x / 4 : native.clientWidth();
  const int newHeight = height > 0 ? height * units.y / 8 : native.clientHeight();
  const platform::PixelRect before{0, 0, native.clientWidth(), native.clientHeight()};
  const platform::PixelRect after{0, 0, newWidth, newHeight};
  const bool resizable = dialog->record.stretchField != 0;
  // Placements are taken for all fields before anything changes; both loops below compare against
  // them.
  std::vector<int> wasInside;
  for (int index = 0; index < native.fieldCount(); ++index) {
    wasInside.push_back(YYFieldPlacement(*dialog, index, before));
  }
  for (int index = 0; !resizable && index < native.fieldCount(); ++index) {
    if (!wholly(wasInside[static_cast<std::size_t>(index)]) || wholly(YYFieldPlacement(*dialog, index, after))) continue;
    int tag = 0;
    int focused = -1;
    // Asked before the field is hidden, because hiding it may move the focus.
    const bool hadFocus = native.focusInWindow(tag, focused) && tag == dialog->record.dialogId && focused == index;
    int field = native.fieldTemplate(index).id;
    YYFieldSetState(field, kFieldHidden);
    // The search runs after the hiding, so it passes over fields hidden so far. Without another
    // tab stop the focus is not moved.
    if (hadFocus && nextTabStop(native, index) >= 0) native.focusField(nextTabStop(native, index));
  }
  native.resizeClient(newWidth, newHeight);
  // The created size can only shrink here: 400 resized to 300 and then to 500 stays 300.
  dialog->record.createdWidth = std::min(dialog->record.createdWidth, newWidth);
  dialog->record.createdHeight = std::min(dialog->record.createdHeight, newHeight);
  for (int index = 0; !resizable && index < native.fieldCount(); ++index) {
    if (wholly(wasInside[static_cast<std::size_t>(index)]) || !wholly(YYFieldPlacement(*dialog, index, after))) continue;
    int field = native.fieldTemplate(index).id;
    // The field returns to its state at load, not to the one it had just before it was hidden.
    YYFieldSetState(field, dialog->fields.at(static_cast<std::size_t>(index)).stateAtLoad);
  }
  result = 0;
}

}  // namespace orva
