// Copying the whole state of a dialog into another dialog of the same template (see
// dialog_manager.h). Fields are paired by their position in the template.

#include "platform/qt/window_styles.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/tree_fields.h"
#include "toolkit/dialog/grid_field.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orva {

namespace {

using platform::ControlClass;
using platform::NativeDialog;

// What a field's record carries over; the rest (spin arrows, graphics flag, state at load, tab
// stops, report-changes flag, cursor) stays the target's own.
void copyRecord(FieldRecord& target, const FieldRecord& source) {
  // Starts from the whole source record and puts the target's own members back, so a member added
  // to FieldRecord is carried over unless it is restored here.
  FieldRecord copy = source;
  copy.graphics = target.graphics;
  copy.stateAtLoad = target.stateAtLoad;
  // Kept besides stateAtLoad, so neither of the two state members comes from the source.
  copy.state = target.state;
  copy.tabStops = target.tabStops;
  copy.reportChanges = target.reportChanges;
  copy.cursor = target.cursor;
  target = std::move(copy);
}

// Reads the limit from the source's record rather than from its control, and at() throws if index
// lies outside the fields.
void copyTextLimit(NativeDialog& target, const LoadedDialog& source, int index) {
  target.setTextLimit(index, source.fields.at(static_cast<std::size_t>(index)).textLimit);
}

// Collects the texts in item order, so item numbers mean the same in both dialogs. Selection and
// enabled state are not included and have to be copied by the caller.
std::vector<std::string> itemsOf(const NativeDialog& native, int index) {
  std::vector<std::string> items;
  for (int item = 0; item < native.itemCount(index); ++item) items.push_back(native.itemText(index, item));
  return items;
}

// The items go in first because the selection refers to them by number.
void copyList(NativeDialog& target, const NativeDialog& source, int index) {
  target.setItems(index, itemsOf(source, index));
  // Either style bit is enough to make the list one with several selections.
  const bool several = (source.fieldTemplate(index).style & (platform::kLbsMultipleSel | platform::kLbsExtendedSel)) != 0;
  if (!several) {
    target.setSelection(index, source.selection(index));
    return;
  }
  // Writes the state of each item, unselected ones too, so the result does not depend on what was
  // selected before.
  for (int item = 0; item < source.itemCount(index); ++item) {
    target.setItemSelected(index, item, source.isItemSelected(index, item));
  }
}

// Range, steps and selection go before the position. If the target runs from 0 to 10 and the
// source from 0 to 100 at 50, the target must have the wider range before it is given 50.
void copyTrackbar(NativeDialog& target, const NativeDialog& source, int index) {
  int low = 0;
  int high = 0;
  source.range(index, low, high);
  target.setRange(index, low, high);
  int ticks = 0;
  int line = 0;
  int page = 0;
  source.trackbarSteps(index, ticks, line, page);
  target.setTrackbarSteps(index, ticks, line, page);
  if ((source.fieldTemplate(index).style & platform::kTbsEnableSelRange) != 0) {
    int start = 0;
    int end = 0;
    source.trackbarSelection(index, start, end);
    target.setTrackbarSelection(index, start, end);
  }
  target.setPosition(index, source.position(index));
}

// Brings over the tab texts, the TabField entry, the enabled states and the chosen tab. The entry
// lists the source's page identifiers; no page dialog is created here.
void copyTabs(LoadedDialog& target, const LoadedDialog& source, int index) {
  target.native->setItems(index, itemsOf(*source.native, index));
  // Without an entry in the source, the target keeps its own entry and only texts and selection
  // are copied.
  const auto sourceTab = std::find_if(source.tabs.begin(), source.tabs.end(), [index](const TabField& tab) { return tab.index == index; });
  if (sourceTab != source.tabs.end()) {
    // Drops the target's entry for this field first, since a search by index stops at the first
    // match and would find the old one.
    std::erase_if(target.tabs, [index](const TabField& tab) { return tab.index == index; });
    target.tabs.push_back(*sourceTab);
    for (std::size_t k = 0; k < sourceTab->disabled.size(); ++k) {
      // A zero in disabled means enabled: the values 0, 1 leave tab 0 usable and switch tab 1 off.
      target.native->setItemEnabled(index, static_cast<int>(k), sourceTab->disabled[k] == 0);
    }
  }
  target.native->setSelection(index, source.native->selection(index));
}

// Both fields must have a tree, as the pointers are used unchecked. nullptr stands for the top
// level: the target is emptied there first, so the copied items do not join old ones.
void copyTree(NativeDialog& target, NativeDialog& source, int index) {
  platform::NativeTree& to = *target.tree(index);
  const platform::NativeTree& from = *source.tree(index);
  to.remove(nullptr);
  YYTreeCopy(to, nullptr, from, from.child(nullptr, 0));
}

// What the field's class holds besides its text.
void copyByClass(LoadedDialog& target, const LoadedDialog& source, int index) {
  NativeDialog& to = *target.native;
  // The source is const, but its native pointer still gives a non-const dialog, which copyTree
  // takes.
  NativeDialog& from = *source.native;
  // The source's template decides the class for both sides, which relies on the two dialogs
  // sharing a template.
  const platform::ControlTemplate& spec = from.fieldTemplate(index);
  switch (spec.controlClass) {
    case ControlClass::Button:
      to.setCheck(index, from.check(index));
      to.copyFieldImage(index, from, index);
      return;
    case ControlClass::Static: to.copyFieldImage(index, from, index); return;
    case ControlClass::ComboBox:
      to.setItems(index, itemsOf(from, index));
      to.setSelection(index, from.selection(index));
      copyTextLimit(to, source, index);
      return;
    case ControlClass::ListBox: copyList(to, from, index); return;
    case ControlClass::Progress: {
      int low = 0;
      int high = 0;
      from.range(index, low, high);
      to.setRange(index, low, high);
      to.setPosition(index, from.position(index));
      return;
    }
    case ControlClass::Tab: copyTabs(target, source, index); return;
    case ControlClass::Trackbar: copyTrackbar(to, from, index); return;
    case ControlClass::TreeView: copyTree(to, from, index); return;
    case ControlClass::Grid: {
      GridField* into = gridFieldOf(to.fieldGrid(index));
      const GridField* of = gridFieldOf(from.fieldGrid(index));
      // If either side has no GridField, the target's grid stays as it is.
      if (into != nullptr && of != nullptr) into->copyFrom(*of);
      return;
    }
    default:
      // Numeric classes are recognised by a function, so they are tested here instead of in a case
      // label. Classes that match nothing have no further content to copy.
      if (spec.controlClass == ControlClass::Edit || platform::isNumericClass(spec.controlClass)) {
        copyTextLimit(to, source, index);
        to.setFieldReadOnly(index, from.isFieldReadOnly(index));
      }
      return;
  }
}

// The order matters: the record comes before the colours that are read from it, and the text
// before the modified flag, so that setting the text cannot leave a wrong flag behind.
void copyField(LoadedDialog& target, const LoadedDialog& source, int index) {
  NativeDialog& to = *target.native;
  const NativeDialog& from = *source.native;
  const platform::ControlTemplate& spec = from.fieldTemplate(index);
  to.setFieldRect(index, from.fieldRect(index));
  if (spec.controlClass != ControlClass::UpDown && spec.controlClass != ControlClass::ScrollBar) {
    copyRecord(target.fields.at(static_cast<std::size_t>(index)), source.fields.at(static_cast<std::size_t>(index)));
  }
  copyByClass(target, source, index);
  // A tab control's texts are its items, which copyTabs has already set.
  if (spec.controlClass != ControlClass::Tab) to.setFieldText(index, from.fieldText(index));
  if (spec.controlClass == ControlClass::Edit || platform::isNumericClass(spec.controlClass)) {
    to.setFieldModified(index, from.isFieldModified(index));
  }
  to.setFieldEnabled(index, from.isFieldEnabled(index));
  to.setFieldVisible(index, from.isFieldVisible(index));
  const NativeDialog::FieldFont font = from.fieldFont(index);
  to.setFieldFont(index, font.pointSize, font.face, font.weight, font.italic);
  // By now this record holds the source's colours, except for up-down and scroll bar fields, whose
  // records were not copied.
  const FieldRecord& record = target.fields.at(static_cast<std::size_t>(index));
  to.setFieldColours(index, record.textColour, record.backgroundColour);
}

}  // namespace

void YYDialogCopy(LoadedDialog& target, const LoadedDialog& source) {
  const CreationScope copying;
  // Saved because the record is assigned as a whole below. Copying dialog 20 into dialog 10 must
  // leave the target known as 10, with its own combined window.
  const int identifier = target.record.dialogId;
  const int combined = target.record.combinedWindow;
  target.record = source.record;
  target.record.dialogId = identifier;
  target.record.combinedWindow = combined;
  NativeDialog& to = *target.native;
  const NativeDialog& from = *source.native;
  to.setCaption(from.caption());
  to.copyIcon(from);
  to.move(from.x(), from.y());
  to.resizeClient(from.clientWidth(), from.clientHeight());
  // The smaller count keeps index valid in both dialogs; surplus fields of the target are left
  // alone.
  const int count = std::min(to.fieldCount(), from.fieldCount());
  for (int index = 0; index < count; ++index) copyField(target, source, index);
}

}  // namespace orva
