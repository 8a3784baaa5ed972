// Copies of whole dialogs (every field kind reproduced in another dialog of the same template),
// and the bodies beneath the field routines: attaching tab pages, a field's text selected as the
// focus comes, resizing a dialog in dialog units, tab stops.

#include "tests/toolkit/dialog_fixture.h"
#include "toolkit/dialog/field_operations.h"
#include "toolkit/dialog/tree_fields.h"
#include "toolkit/graphics/dialog_field_images.h"
#include "toolkit/grid/grids.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orva {
namespace {

using testing_support::DialogTest;
namespace fields = testing_support::fields_dialog;

// A second identifier given to WDialogLoad loads the same template again under that identifier, so
// a source and its copy can be loaded side by side. 270 and 251 are such identifiers.
constexpr int kCopyChoicesDialog = 260;
constexpr int kChoicesCopy = 270;
constexpr int kFieldsCopy = 251;

// A tree's items as text: each item's id, text and expansion, children in brackets.
std::string treeText(const platform::NativeTree& tree, TreeItem parent = nullptr) {
  // The walk goes depth first, calling itself for each item that has children. A + marks an
  // expanded item and a * the selected one: an expanded item 7 named A that holds a selected item
  // 8 named B gives "7:A+[8:B* ] ".
  std::string text;
  for (int k = 0; k < tree.childCount(parent); ++k) {
    const TreeItem item = tree.child(parent, k);
    const platform::NativeTree::ItemInfo info = tree.info(item);
    text += std::to_string(info.id) + ":" + info.text + (info.expanded ? "+" : "") + (item == tree.selected() ? "*" : "");
    if (tree.childCount(item) > 0) text += "[" + treeText(tree, item) + "]";
    text += " ";
  }
  return text;
}

// Everything a field shows and holds, as text, for comparing two dialogs.
std::string fieldState(LoadedDialog& dialog, int index) {
  // Each field is asked the same questions whatever its kind, since the answers need only be equal
  // in both dialogs. Native state and toolkit record both go in, because a copy could match in one
  // and differ in the other.
  platform::NativeDialog& native = *dialog.native;
  const FieldRecord& record = dialog.fields[static_cast<std::size_t>(index)];
  std::string state = native.fieldText(index) + "|check " + std::to_string(native.check(index)) + "|items";
  for (int item = 0; item < native.itemCount(index); ++item) {
    state += " " + native.itemText(index, item) + (native.isItemSelected(index, item) ? "*" : "");
  }
  // The zeros matter for fields to which a question does not apply: if a call writes nothing, both
  // dialogs still give the same text.
  int low = 0;
  int high = 0;
  int ticks = 0;
  int line = 0;
  int page = 0;
  int start = 0;
  int end = 0;
  native.range(index, low, high);
  native.trackbarSteps(index, ticks, line, page);
  native.trackbarSelection(index, start, end);
  const platform::NativeDialog::FieldFont font = native.fieldFont(index);
  state += "|selection " + std::to_string(native.selection(index)) + "|range " + std::to_string(low) + " " +
           std::to_string(high) + " " + std::to_string(native.position(index)) + "|steps " + std::to_string(ticks) + " " +
           std::to_string(line) + " " + std::to_string(page) + " " + std::to_string(start) + " " + std::to_string(end) +
           "|font " + font.face + " " + std::to_string(font.pointSize) + " " + std::to_string(font.weight) +
           "|enabled " + std::to_string(native.isFieldEnabled(index)) + " visible " +
           std::to_string(native.isFieldVisible(index)) + " read-only " + std::to_string(native.isFieldReadOnly(index)) +
           " modified " + std::to_string(native.isFieldModified(index)) + "|record " + std::to_string(record.value) + " " +
           std::to_string(record.minimum) + " " + std::to_string(record.maximum) + " " + record.format + " " +
           std::to_string(record.defined) + " " + std::to_string(record.textColour) + " " +
           std::to_string(record.smallStep) + " " + std::to_string(record.spinBase);
  // A field without a tree gives null here and adds nothing. Trees are compared as text because
  // item handles belong to one tree and cannot match those of another.
  if (platform::NativeTree* tree = native.tree(index)) state += "|tree " + treeText(*tree);
  return state;
}

class DialogCopy : public DialogTest {};

TEST_F(DialogCopy, ACopyReproducesEveryFieldKindOfTheSource) {
  WDialogLoad(kCopyChoicesDialog);
  const std::array<std::string_view, 3> methods = {"Schlumberger", "Wenner", "Dipole-dipole"};
  // The fields are first moved away from their state at load. One left as the template makes it
  // would compare equal even if the copy did nothing for it.
  WDialogPutMenu(2601, methods, 3, 2);
  WDialogPutMenu(2602, methods, 3, 0, "Typed");
  WDialogPutMenu(2603, methods, 3, 3);
  platform::NativeDialog& source = dialog(kCopyChoicesDialog);
  const auto at = [&source](int field) { return source.fieldIndex(field); };
  source.setItems(at(2604), {"A", "B", "C"});
  int list = 2604;
  // Items 0 and 2 are selected with a gap between them, which a copy of a single selection or of a
  // range would not reproduce.
  YYListSelectItem(list, 0, 1);
  YYListSelectItem(list, 2, 1);
  WDialogRangeProgressBar(2605, 1, 500);
  WDialogPutProgressBar(2605, 123);
  int trackbar = 2606;
  YYTrackbarSetRange(trackbar, 5, 95, 15);
  YYTrackbarSteps(trackbar, 4, 16);
  YYTrackbarPosition(trackbar, 70, 0, 25, 75);
  WDialogSetTab(2608, 263);
  WDialogTabState(2608, 261, 0);
  int tree = 2607;
  // Item 60 is not in the menu the tree is filled from, so a copy that merely filled its tree from
  // the menu again would lack it, and the selection with it.
  YYTreeInsert(tree, 3, 40311, "Depth", 60);
  YYTreeSelect(tree, 60);
  source.setFieldFont(at(2610), 11, "DejaVu Serif", 700, false);
  WDialogFieldState(2614, kFieldDisabled);
  WDialogFieldState(2613, kFieldHidden);
  WDialogPutImage(2611, 0, 2);
  // Stops the test if the preparation failed, since a refused call leaves its field unchanged and
  // the comparison below would then prove less.
  ASSERT_EQ(lastError(), 0);

  WDialogLoad(kCopyChoicesDialog, kChoicesCopy);
  // The target comes first and the source second. Both are loaded from one template, so their
  // fields stand in the same order and can be compared index by index.
  YYDialogCopy(loaded(kChoicesCopy), loaded(kCopyChoicesDialog));
  for (int index = 0; index < source.fieldCount(); ++index) {
    EXPECT_EQ(fieldState(loaded(kChoicesCopy), index), fieldState(loaded(kCopyChoicesDialog), index))
        << "field " << source.fieldTemplate(index).id;
  }
  // Pages and their disabled flags are kept in the tabs of the loaded dialog, where fieldState
  // does not look, so they are checked here. The two lists run in parallel: the 1 in front belongs
  // to page 261, disabled above.
  const TabField& copiedTabs = loaded(kChoicesCopy).tabs.at(0);
  EXPECT_EQ(copiedTabs.pages, (std::vector<int>{261, 262, 263}));
  EXPECT_EQ(copiedTabs.disabled, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(loaded(kChoicesCopy).record.dialogId, kChoicesCopy) << "the copy keeps its own identifier";
}

TEST_F(DialogCopy, ACopyOfTextAndNumberFieldsKeepsTheirNumbersFormatsAndChanges) {
  WDialogLoad(fields::kFieldsDialog);
  // The format shows two decimals, while the record keeps the number as given. The copy is later
  // asked for the full number, which it could not get back from the text.
  WDialogPutReal(fields::kRealEdit, 1.23456789F, "(F6.2)");
  WDialogRangeInteger(fields::kIntegerEdit, 0, 99);
  WDialogPutString(fields::kEdit, "Profile 7");
  WDialogPutRadioButton(fields::kThirdRadio);
  WDialogPutCheckBox(fields::kCheck, 1);
  WDialogTitle("Copied Fields");
  int spin = fields::kIntegerSpin;
  YYFieldSpinStepsInteger(spin, 5, 10, 1);
  loaded(fields::kFieldsDialog).fields[static_cast<std::size_t>(indexOf(fields::kFieldsDialog, fields::kEdit))].textColour =
      0x0000FF;
  WDialogLoad(fields::kFieldsDialog, kFieldsCopy);
  YYDialogCopy(loaded(kFieldsCopy), loaded(fields::kFieldsDialog));
  platform::NativeDialog& source = dialog(fields::kFieldsDialog);
  for (int index = 0; index < source.fieldCount(); ++index) {
    EXPECT_EQ(fieldState(loaded(kFieldsCopy), index), fieldState(loaded(fields::kFieldsDialog), index))
        << "field " << source.fieldTemplate(index).id;
  }
  // The caption belongs to the dialog and to no field, so the loop does not cover it.
  EXPECT_EQ(dialog(kFieldsCopy).caption(), "Copied Fields");
  // The calls below name only a field, so the copy has to be current for them to reach it and not
  // the source.
  WDialogSelect(kFieldsCopy);
  float value = 0.0F;
  WDialogGetReal(fields::kRealEdit, value);
  EXPECT_EQ(value, 1.23456789F) << "the stored number, not its shortened text";
  // The range 0..99 was set on the source alone, and 100 is the first number above it.
  WDialogPutInteger(fields::kIntegerEdit, 100);
  EXPECT_EQ(lastError(), 1009) << "the range came along";
}

TEST_F(DialogCopy, AGridFieldIsCopiedWithItsCells) {
  constexpr int kEveryControlCopy = 330;
  WDialogLoad(testing_support::kEveryControlDialog);
  // The cell is filled before the second load, because a load changes the current dialog and the
  // grid routines look for field 119 there. It is put as an integer and read back as a real.
  WGridPutCellInteger(119, 2, 3, 42);
  WDialogLoad(testing_support::kEveryControlDialog, kEveryControlCopy);
  YYDialogCopy(loaded(kEveryControlCopy), loaded(testing_support::kEveryControlDialog));
  WDialogSelect(kEveryControlCopy);
  float value = 0.0F;
  WGridGetCellReal(119, 2, 3, value);
  EXPECT_EQ(value, 42.0F);
  EXPECT_EQ(lastError(), 0);
}

TEST_F(DialogCopy, AttachedPagesShowOnlyWhileTheirTabFieldDoes) {
  WDialogLoad(kCopyChoicesDialog);
  WDialogFieldState(2608, kFieldHidden);
  // Page 262 is the selected one, yet attaching the pages must leave it hidden, natively and in
  // its record, as long as the tab field is hidden. Once the field is enabled and the dialog
  // shown, it appears and the unselected 261 does not.
  YYTabPagesAttach(loaded(kCopyChoicesDialog));
  EXPECT_FALSE(dialog(262).isShown());
  EXPECT_EQ(loaded(262).record.shown, 0);
  WDialogFieldState(2608, kFieldEnabled);
  WDialogShow(-1, -1, 0, kDialogModeless);
  EXPECT_TRUE(dialog(262).isShown());
  EXPECT_FALSE(dialog(261).isShown());
}

TEST_F(DialogCopy, AFocusedFieldHasItsTextSelectedAsItsKindAsks) {
  showModeless(fields::kFieldsDialog);
  struct Row {
    int field;
    const char* typed;
    const char* shown;
  };
  // Typing after the focus came: a selected text is replaced, else the typing goes in at the caret.
  const Row rows[] = {{fields::kEdit, "X", "X"}, {fields::kRealEdit, "7", "7"}, {fields::kCombo, "X", "abcX"}};
  for (const Row& row : rows) {
    WDialogPutString(row.field, "abc");
    WDialogSetField(row.field);
    const int index = indexOf(fields::kFieldsDialog, row.field);
    // The caret goes behind the third letter, so that typing without a selection lands after abc.
    // The second WDialogSetField then has to select the whole text of the two edits, where the key
    // replaces it, and leave the combo box alone, which ends as abcX.
    dialog(fields::kFieldsDialog).placeCaret(index, 3);
    WDialogSetField(row.field);
    platform::simulateFieldKeys(dialog(fields::kFieldsDialog), index, row.typed);
    EXPECT_EQ(dialog(fields::kFieldsDialog).fieldText(index), row.shown) << row.field;
  }
}

TEST_F(DialogCopy, ResizingHidesTheFieldsItCutsAndGivesThemBackWhenTheyFitAgain) {
  // The button is given the focus at the start, because hiding the focused field is the case in
  // which the focus has to move on.
  showModeless(fields::kFieldsDialog, fields::kPushButton);
  platform::NativeDialog& native = dialog(fields::kFieldsDialog);
  const int button = indexOf(fields::kFieldsDialog, fields::kPushButton);
  int result = 99;
  // The width of 100 dialog units cuts the button but not kEdit. As kEdit stays visible, the
  // height of 0 is not taken as a height of nothing. The result starts at 99, so the 0 expected
  // next must have been written by the call.
  YYDialogResize(100, 0, result);
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(native.isFieldVisible(button)) << "cut by the new width";
  EXPECT_NE(native.focusedField(), button);
  EXPECT_NE(native.focusedField(), -1) << "the focus went to the next field";
  EXPECT_TRUE(native.isFieldVisible(indexOf(fields::kFieldsDialog, fields::kEdit)));
  YYDialogResize(220, 130, result);
  EXPECT_TRUE(native.isFieldVisible(button)) << "its state at load again";
  EXPECT_LE(loaded(fields::kFieldsDialog).record.createdWidth, native.clientWidth());
}

// The rightmost column of a field's picture where text is drawn (a dark pixel), -1 for none; the
// frame and a scroll bar's place are left out.
int lastInkColumn(const platform::WidgetPicture& picture) {
  // The 20 columns left out on the right take in the frame there too, so the 4 is not taken off a
  // second time.
  constexpr int kFrame = 4;
  constexpr int kScrollBar = 20;
  int last = -1;
  for (int y = kFrame; y < picture.height - kFrame; ++y) {
    for (int x = kFrame; x < picture.width - kScrollBar; ++x) {
      const int pixel = picture.at(x, y);
      // The low three bytes of a pixel are its colour parts, and all of them must be below 100.
      // Black, 0x000000, counts as ink, while 0x0000FF does not, because its low byte is 255.
      const bool dark = ((pixel >> 16) & 0xFF) < 100 && ((pixel >> 8) & 0xFF) < 100 && (pixel & 0xFF) < 100;
      // The scan goes row by row, so a later row may end further left; the maximum keeps the
      // rightmost column of all rows.
      if (dark) last = std::max(last, x);
    }
  }
  return last;
}

TEST_F(DialogCopy, TabStopsGoToMultiLineEditsAndListsInDialogUnits) {
  constexpr int kEveryControlList = 109;
  constexpr int kEveryControlEdit = 101;
  constexpr int kNoSuchField = 9999;
  showModeless(testing_support::kEveryControlDialog);
  showModeless(fields::kFieldsDialog);
  const int unitsPerFour = platform::dialogBaseUnits().x;
  const auto pixels = [unitsPerFour](std::vector<int> units) {
    // The horizontal base unit is the width of four dialog units in pixels. With a base unit of 8,
    // the stop 20 becomes 20 * 8 / 4 = 40 pixels. Multiplying before dividing keeps the rounding
    // to the last step.
    for (int& stop : units) stop = stop * unitsPerFour / 4;
    return units;
  };
  struct Row {
    const char* name;
    int dialog;
    int field;
    std::vector<int> stops;
    int count;
    int flagged;                // the field identifier afterwards
    std::vector<int> kept;      // by the field record
    std::vector<int> laidOut;   // dialog units the field's text is laid out with
  };
  // The smaller of the count and the stops given decides: a count of 2 keeps 20 and 50 out of
  // three, and a count of 5 with one stop keeps just 16. The record and the layout differ in one
  // row: with no stops the record stays empty, while the field is laid out with 32 units. The rows
  // for the multi-line edit share one field, so each also shows that earlier stops are replaced.
  const Row rows[] = {
      {"several stops of a multi-line edit", fields::kFieldsDialog, fields::kMultiLine, {20, 50, 90}, 3,
       fields::kMultiLine, {20, 50, 90}, {20, 50, 90}},
      {"only the counted stops", fields::kFieldsDialog, fields::kMultiLine, {20, 50, 90}, 2, fields::kMultiLine,
       {20, 50}, {20, 50}},
      {"one stop repeats", fields::kFieldsDialog, fields::kMultiLine, {24}, 1, fields::kMultiLine, {24}, {24}},
      {"none: every 32 units", fields::kFieldsDialog, fields::kMultiLine, {}, 0, fields::kMultiLine, {}, {32}},
      {"a count beyond the stops given", fields::kFieldsDialog, fields::kMultiLine, {16}, 5, fields::kMultiLine,
       {16}, {16}},
      {"a list", testing_support::kEveryControlDialog, kEveryControlList, {40, 80}, 2, kEveryControlList, {40, 80},
       {40, 80}},
      {"a one-line edit takes none", fields::kFieldsDialog, fields::kEdit, {20}, 1, -1, {}, {}},
      {"a one-line edit of another dialog", testing_support::kEveryControlDialog, kEveryControlEdit, {20}, 1, -1, {},
       {}},
      {"no such field", fields::kFieldsDialog, kNoSuchField, {20}, 1, -1, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WDialogSelect(row.dialog);
    // The routine marks a refusal by writing -1 into its argument, so it gets a copy and the row
    // keeps the identifier.
    int field = row.field;
    YYFieldTabStops(field, row.count, row.stops);
    EXPECT_EQ(field, row.flagged);
    // A refused row has no stops to compare, and the field 9999 has no index to look up.
    if (row.flagged < 0) continue;
    const int index = indexOf(row.dialog, row.field);
    EXPECT_EQ(loaded(row.dialog).fields[static_cast<std::size_t>(index)].tabStops, row.kept);
    EXPECT_EQ(dialog(row.dialog).tabStops(index), pixels(row.laidOut));
  }
  // Checked after all rows, so that the refused call is seen to have left nothing behind in the
  // native field.
  EXPECT_TRUE(dialog(fields::kFieldsDialog).tabStops(indexOf(fields::kFieldsDialog, fields::kEdit)).empty());

  // What is drawn: the text after a tab moves with the stop, in the edit and in the list.
  WDialogSelect(fields::kFieldsDialog);
  // The B behind the tab is the last thing drawn in the line, so the rightmost dark column moves
  // with the stop.
  WDialogPutString(fields::kMultiLine, "A\tB");
  const int list = indexOf(testing_support::kEveryControlDialog, kEveryControlList);
  dialog(testing_support::kEveryControlDialog).setItems(list, {"A\tB"});
  for (const auto& [dialogId, field] : {std::pair{fields::kFieldsDialog, fields::kMultiLine},
                                        std::pair{testing_support::kEveryControlDialog, kEveryControlList}}) {
    SCOPED_TRACE(field);
    WDialogSelect(dialogId);
    int stops[] = {12};
    int id = field;
    YYFieldTabStops(id, 1, stops);
    const int near = lastInkColumn(platform::grabField(dialog(dialogId), indexOf(dialogId, field)));
    stops[0] = 32;
    YYFieldTabStops(id, 1, stops);
    const int far = lastInkColumn(platform::grabField(dialog(dialogId), indexOf(dialogId, field)));
    // The difference cancels what both pictures share, the left margin and the width of the B, and
    // leaves the distance between the stops. With a base unit of 8 that is 64 - 24 = 40 pixels.
    // Each stop is converted on its own because the division rounds each one down separately.
    EXPECT_EQ(far - near, pixels({32})[0] - pixels({12})[0]);
  }
}

}  // namespace
}  // namespace orva
