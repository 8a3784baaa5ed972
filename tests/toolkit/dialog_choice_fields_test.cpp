// The fields that hold more than one text or number: menus of lists and combo boxes, tab fields
// named by their pages, progress bars and trackbars, trees filled from a menu, and the routines for
// any field: type codes, states and places, clearing, images and options.

#include "tests/toolkit/dialog_fixture.h"
#include "toolkit/dialog/field_operations.h"
#include "toolkit/dialog/field_queries.h"
#include "toolkit/dialog/tree_fields.h"
#include "toolkit/graphics/dialog_field_images.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/grid/grid_window.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::DialogTest;
using testing_support::kEveryControlDialog;
namespace fields = testing_support::fields_dialog;

// The identifiers come from the dialog template, and so do the settings noted beside some of them.
// Tests lean on these settings: 30 and 60 are read back from kTrackbar before anything is changed,
// and page 262 is expected as the first tab.
constexpr int kChoicesDialog = 260;
constexpr int kDropDownList = 2601;
constexpr int kEditableCombo = 2602;
constexpr int kList = 2603;
constexpr int kSeveralList = 2604;
constexpr int kProgress = 2605;
constexpr int kTrackbar = 2606;  // range 0..100, selection range 30..60, ticks 10, line 2, page 20
constexpr int kTree = 2607;      // from menu 30003, Phase (40302) selected
constexpr int kTabs = 2608;      // pages 261, 262 (selected), 263
constexpr int kGroupBox = 2609;
constexpr int kLabel = 2610;
constexpr int kIcon = 2611;
constexpr int kBitmapButton = 2612;
constexpr int kChoicesEdit = 2613;
constexpr int kPlainTrackbar = 2614;  // no selection range

// The trailing blanks of the first name let the menu test see whether an item is trimmed when it
// is stored.
const std::array<std::string_view, 3> kMethods = {"Schlumberger   ", "Wenner", "Dipole-dipole"};

// Each test starts with dialog 260 shown modeless and current. Toolkit routines are given a
// field's identifier and look in the current dialog, while the native dialog behind choices() is
// addressed by the field's index, which at() looks up.
class ChoiceFields : public DialogTest {
 protected:
  // The events are cleared last, since showing a dialog may queue some and a test that expects
  // EvNone from nextEvent would read those first.
  void SetUp() override {
    DialogTest::SetUp();
    showModeless(kChoicesDialog);
    clearEvents();
  }
  static platform::NativeDialog& choices() { return dialog(kChoicesDialog); }
  static int at(int field) { return indexOf(kChoicesDialog, field); }
  // Reads the chosen option of a menu in the current dialog. The option starts as 12345, which no
  // test expects, so a routine that writes nothing is noticed; -999 is what comes back when
  // nothing is chosen. The text goes through a buffer of 16 characters, enough for the 13 of
  // Dipole-dipole, and a longer name could not be compared whole.
  static int menuOption(int field, std::string* text = nullptr) {
    int option = 12345;
    std::array<char, 16> chosen{};
    WDialogGetMenu(field, option, chosen);
    if (text != nullptr) *text = std::string(trimmedText(std::string_view(chosen.data(), chosen.size())));
    return option;
  }
  static platform::NativeTree& tree() { return *choices().tree(at(kTree)); }
};

// The arguments after the names are how many of them to take and the option to choose, counted
// from 1. A combo box can be given a text as well.
TEST_F(ChoiceFields, MenusChooseOptionsByNumberAndCombosByTheirText) {
  std::string text;
  WDialogPutMenu(kDropDownList, kMethods, 3, 2);
  EXPECT_EQ(menuOption(kDropDownList, &text), 2);
  EXPECT_EQ(text, "Wenner");
  EXPECT_EQ(choices().itemText(at(kDropDownList), 0), "Schlumberger") << "trailing blanks removed";
  // Option 0 leaves the choice to the text. "WENNER " finds the second item in spite of its case
  // and its trailing blank, and what is read back is the item's own spelling.
  WDialogPutMenu(kEditableCombo, kMethods, 3, 0, "WENNER ");
  EXPECT_EQ(menuOption(kEditableCombo, &text), 2) << "the option equal apart from case";
  EXPECT_EQ(text, "Wenner");
  // The field keeps a text that matches no item. Reading gives option 0 together with that text,
  // so 0 does not mean an empty field.
  WDialogPutMenu(kEditableCombo, kMethods, 3, 0, "Pole-pole");
  EXPECT_EQ(menuOption(kEditableCombo, &text), 0) << "typed text that is no option";
  EXPECT_EQ(text, "Pole-pole");
  // Two of the three names are taken here, so 2 is the highest option that WDialogPutOption can
  // choose below.
  WDialogPutMenu(kList, kMethods, 2, 1);
  EXPECT_EQ(menuOption(kList, &text), 1);
  EXPECT_EQ(text, "Schlumberger");
  WDialogPutOption(kList, 2);
  EXPECT_EQ(menuOption(kList), 2);
  EXPECT_EQ(lastError(), 0);
}

// The rows run in order on the same fields: a name that starts with dots reads the state left by
// the rows before it, so rows cannot be moved or dropped singly. Option 0 is a valid way to choose
// nothing in a combo box, but a list reports it with 1011.
TEST_F(ChoiceFields, MenusWithoutAChoiceOrWithAnOptionTheyLackAreReported) {
  struct Row {
    const char* name;
    std::function<void()> call;
    int code;
  };
  const Row rows[] = {
      {"a combo box given option 0 chooses none", [] { WDialogPutMenu(kDropDownList, kMethods, 3, 0); }, 0},
      {"... and has no choice", [] { menuOption(kDropDownList); }, 1010},
      {"a list given option 4 of 3", [] { WDialogPutMenu(kList, kMethods, 3, 4); }, 1011},
      {"a list given option 0", [] { WDialogPutMenu(kList, kMethods, 3, 0); }, 1011},
      {"... and has no choice", [] { menuOption(kList); }, 1010},
      {"an option beyond the list", [] { WDialogPutOption(kList, 9); }, 1011},
      {"a list of several choices is no menu", [] { WDialogPutMenu(kSeveralList, kMethods, 3, 1); }, 1006},
      {"nor for reading", [] { menuOption(kSeveralList); }, 1006},
      {"an edit field is no menu", [] { WDialogPutMenu(kChoicesEdit, kMethods, 3, 1); }, 1006},
      {"nor takes an option", [] { WDialogPutOption(kChoicesEdit, 1); }, 1006},
  };
  for (const Row& row : rows) {
    // Without this a row that expects 0 could see the error of an earlier row.
    clearError();
    row.call();
    EXPECT_EQ(lastError(), row.code) << row.name;
  }
  // Refusing the option does not undo the filling: the three names are in the list although each
  // choice was reported with 1011. The native selection counts from 0 and gives -1 for none, where
  // the toolkit's option gives -999.
  EXPECT_EQ(choices().itemCount(at(kList)), 3) << "filled, with nothing chosen";
  EXPECT_EQ(choices().selection(at(kList)), -1);
  EXPECT_EQ(menuOption(kDropDownList), -999);
}

TEST_F(ChoiceFields, ProgressBarsTakeSixteenBitRangesAndAdvance) {
  struct Row {
    int low;
    int high;
    int code;
  };
  // A range is taken when 0 <= low < high <= 65535. The valid row stands first, so that each
  // refused one can be checked against the 0..65535 it set.
  const Row rows[] = {{0, 65535, 0}, {10, 10, 1013}, {-1, 100, 1013}, {0, 65536, 1013}, {20, 10, 1013}};
  for (const Row& row : rows) {
    clearError();
    WDialogRangeProgressBar(kProgress, row.low, row.high);
    EXPECT_EQ(lastError(), row.code) << row.low << ".." << row.high;
    int low = -1;
    int high = -1;
    choices().range(at(kProgress), low, high);
    EXPECT_EQ(low, 0) << "a refused range changes nothing";
    EXPECT_EQ(high, 65535);
  }
  clearError();
  WDialogPutProgressBar(kProgress, 7);
  // The last argument 1 adds to the position where the call before set it: 7, then 12, then 17.
  WDialogPutProgressBar(kProgress, 5, 1);
  WDialogPutProgressBar(kProgress, 5, 1);
  EXPECT_EQ(choices().position(at(kProgress)), 17);
  // The position follows a range that no longer holds it. 17 lies above 1..4 and becomes 4, and
  // the 0 put next lies below and becomes 1; neither counts as an error.
  WDialogRangeProgressBar(kProgress, 1, 4);
  EXPECT_EQ(choices().position(at(kProgress)), 4) << "held to the new range";
  WDialogPutProgressBar(kProgress, 0);
  EXPECT_EQ(choices().position(at(kProgress)), 1);
  EXPECT_EQ(lastError(), 0);
  // A trackbar has a position too, but it is moved with YYTrackbarPosition and refused here.
  WDialogPutProgressBar(kTrackbar, 1);
  EXPECT_EQ(lastError(), 1006);
}

// The toolkit names a tab by the identifier of the dialog on it, while the native selection is a
// position from 0: page 263 is selection 2 and page 261 is selection 0.
TEST_F(ChoiceFields, TabsAreNamedByTheirPagesAndADisabledOneCannotBeChosen) {
  const int tabs = at(kTabs);
  int page = 0;
  WDialogGetTab(kTabs, page);
  EXPECT_EQ(page, 262);
  // Choosing a page from code shows its dialog and hides the one before, but queues no event and
  // leaves currentPage alone. Code that reacts to a change of tab therefore has to be called
  // directly after such a call.
  WDialogSetTab(kTabs, 263);
  EXPECT_EQ(choices().selection(tabs), 2);
  EXPECT_TRUE(dialog(263).isShown());
  EXPECT_FALSE(dialog(262).isShown());
  EventRecord event;
  EXPECT_EQ(nextEvent(event), EvNone) << "no tab-changed event";
  EXPECT_EQ(loaded(kChoicesDialog).record.currentPage, 0) << "nor the record's pages";
  // A page can be disabled while another is chosen. It is the later attempt to choose it that
  // fails, with 1012.
  WDialogTabState(kTabs, 261, 0);
  EXPECT_EQ(lastError(), 0);
  WDialogSetTab(kTabs, 261);
  EXPECT_EQ(lastError(), 1012);
  EXPECT_EQ(choices().selection(tabs), 2) << "the selection stays";
  clearError();
  // The call refused above is repeated with only the page's state changed, which ties the refusal
  // to the state and not to the page.
  WDialogTabState(kTabs, 261, 1);
  WDialogSetTab(kTabs, 261);
  EXPECT_EQ(choices().selection(tabs), 0);
  EXPECT_EQ(lastError(), 0);
  // A page the tab field does not have gives the same 1012 as a disabled one, while a field of
  // another kind gives 1006.
  WDialogTabState(kTabs, 999, 0);
  EXPECT_EQ(lastError(), 1012);
  clearError();
  WDialogGetTab(kList, page);
  EXPECT_EQ(lastError(), 1006);
}

TEST_F(ChoiceFields, FieldTypesStatesAndPlacesAreReported) {
  struct Row {
    int dialogId;
    int field;
    int type;
  };
  // One identifier in the table, 4711, is in no field of its dialog and has to give -1.
  const Row rows[] = {
      {kChoicesDialog, kGroupBox, 3},     {kChoicesDialog, kDialogButtonOk, 8}, {kChoicesDialog, kLabel, 1},
      {kChoicesDialog, kIcon, 2},         {kChoicesDialog, kChoicesEdit, 4},           {kChoicesDialog, kDropDownList, 11},
      {kChoicesDialog, kList, 12},        {kChoicesDialog, kTabs, 13},          {kChoicesDialog, kProgress, 14},
      {kChoicesDialog, kTrackbar, 16},    {kChoicesDialog, kTree, 17},          {kChoicesDialog, 4711, -1},
      {fields::kFieldsDialog, fields::kCheck, 9},       {fields::kFieldsDialog, fields::kFirstRadio, 10},
      {fields::kFieldsDialog, fields::kIntegerEdit, 5}, {fields::kFieldsDialog, fields::kRealSpin, 6},
      {fields::kFieldsDialog, fields::kDoubleEdit, 7},  {kEveryControlDialog, 119, 15},
  };
  // Both dialogs have to be loaded before the loop can select them. Loading also changes the
  // current dialog, so each row selects its own.
  WDialogLoad(fields::kFieldsDialog);
  WDialogLoad(kEveryControlDialog);
  for (const Row& row : rows) {
    WDialogSelect(row.dialogId);
    // 99 is no type in the table, so a call that left the variable alone would fail in every row,
    // the unknown field's included.
    int type = 99;
    YYFieldType(row.field, type);
    EXPECT_EQ(type, row.type) << row.field;
  }
  WDialogSelect(kChoicesDialog);
  WDialogFieldState(kChoicesEdit, kFieldDisabled);
  WDialogFieldState(kChoicesEdit, kFieldHidden);
  int field = kChoicesEdit;
  int state = -1;
  // The routine gives a single state, so after a field was disabled and then hidden only the
  // hiding can be read from it.
  YYFieldStateGet(field, state);
  EXPECT_EQ(state, kFieldHidden) << "hidden and disabled";
  const platform::PixelRect rect = choices().fieldRect(at(kTrackbar));
  // The second argument says what is asked: here 1 is the left edge and 4 the height, both in
  // pixels, 5 the type code and 8 the upper end of a trackbar's range. An unknown field, an
  // unknown question and one that does not fit the field all give 0, which a caller cannot tell
  // from a real 0.
  EXPECT_EQ(YYDialogFieldInfo(kTrackbar, 1), rect.left);
  EXPECT_EQ(YYDialogFieldInfo(kTrackbar, 4), rect.bottom - rect.top);
  EXPECT_EQ(YYDialogFieldInfo(kTrackbar, 5), 16);
  EXPECT_EQ(YYDialogFieldInfo(kTrackbar, 8), 100);
  EXPECT_EQ(YYDialogFieldInfo(kProgress, 7), 0) << "no trackbar";
  EXPECT_EQ(YYDialogFieldInfo(4711, 1), 0);
  EXPECT_EQ(YYDialogFieldInfo(kTrackbar, 9), 0);
}

// WDialogClearField works on the current dialog. Loading the fields dialog makes that one current
// for the first round, and WDialogSelect has to go back before the second.
TEST_F(ChoiceFields, ClearingEmptiesAFieldByItsClass) {
  WDialogPutMenu(kEditableCombo, kMethods, 3, 1);
  WDialogPutString(kChoicesEdit, "12.5");
  WDialogPutProgressBar(kProgress, 40);
  WDialogLoad(fields::kFieldsDialog);
  WDialogPutRadioButton(fields::kThirdRadio);
  WDialogPutCheckBox(fields::kCheck, 1);
  WDialogPutString(fields::kPushButton, "Apply");
  for (const int field : {fields::kThirdRadio, fields::kCheck, fields::kPushButton}) WDialogClearField(field);
  int position = 0;
  // The third button was cleared, yet the group is read through its first: clearing any one button
  // leaves the group without a checked one, which reads as -999.
  WDialogGetRadioButton(fields::kFirstRadio, position);
  EXPECT_EQ(position, -999) << "the whole group unchecked";
  EXPECT_EQ(dialog(fields::kFieldsDialog).check(indexOf(fields::kFieldsDialog, fields::kCheck)), 0);
  EXPECT_EQ(dialog(fields::kFieldsDialog).fieldText(indexOf(fields::kFieldsDialog, fields::kPushButton)), "");
  WDialogSelect(kChoicesDialog);
  clearError();
  for (const int field : {kEditableCombo, kChoicesEdit, kProgress, kTrackbar, kTree}) WDialogClearField(field);
  EXPECT_EQ(lastError(), 0);
  EXPECT_EQ(choices().itemCount(at(kEditableCombo)), 0);
  EXPECT_EQ(choices().fieldText(at(kEditableCombo)), "");
  EXPECT_EQ(choices().fieldText(at(kChoicesEdit)), "");
  // The number behind an edit field lives in the toolkit's record, so clearing has to reset its
  // defined flag as well as the native text.
  EXPECT_EQ(loaded(kChoicesDialog).fields[static_cast<std::size_t>(at(kChoicesEdit))].defined, 0);
  EXPECT_EQ(choices().position(at(kProgress)), 0);
  int start = -1;
  int end = -1;
  choices().trackbarSelection(at(kTrackbar), start, end);
  // An empty selection is one whose ends are equal, wherever they lie, so the two are compared
  // with each other and not with a fixed value.
  EXPECT_EQ(start, end);
  EXPECT_EQ(tree().childCount(nullptr), 0);
  // What clearing empties in a trackbar is its selection range, so one that has none is refused,
  // while the five fields cleared before must all pass.
  WDialogClearField(kPlainTrackbar);
  EXPECT_EQ(lastError(), 1006) << "a trackbar without a selection range";
}

TEST_F(ChoiceFields, ImagesComeFromResourcesMemoryBitmapsButNeverPictures) {
  int handle = 0;
  WBitmapCreate(handle, 8, 6);
  // The rows name the bitmap by number, so the handle has to be 1. Image 2 of the same kind is
  // then a slot in which nothing was created.
  ASSERT_EQ(handle, 1);
  struct Row {
    const char* name;
    int field;
    int image;
    int kind;
    int code;
  };
  // After the field come the image and its kind: 1 is a bitmap resource, 2 an icon, 3 a memory
  // bitmap, 4 a picture slot, 5 a metafile resource. Metafile 5 gives 1015 on the icon field but
  // 1006 on the button, so whether the field suits the kind is judged before the image is looked
  // up.
  const Row rows[] = {
      {"the default icon", kIcon, 0, 2, 0},
      {"an icon on a button", kBitmapButton, 108, 2, 0},
      {"an image in a text field", kLabel, 0, 2, 0},
      {"a memory bitmap", kIcon, 1, 3, 0},
      {"an empty memory bitmap", kIcon, 2, 3, 1015},
      {"a bitmap resource that does not exist", kBitmapButton, 4711, 1, 1015},
      {"an unknown kind is a bitmap resource", kBitmapButton, 4711, 9, 1015},
      {"a picture slot holds no metafile", kIcon, 3, 4, 1061},
      {"a picture slot beyond 20", kIcon, 21, 4, 1015},
      {"no metafile resources", kIcon, 5, 5, 1015},
      {"a metafile on a button", kBitmapButton, 5, 5, 1006},
      {"an edit field shows no images", kChoicesEdit, 0, 2, 1006},
  };
  for (const Row& row : rows) {
    clearError();
    WDialogPutImage(row.field, row.image, row.kind);
    EXPECT_EQ(lastError(), row.code) << row.name;
  }
  WBitmapDestroy(handle);
}

TEST_F(ChoiceFields, FieldOptionsReportChangesAndSetGridBits) {
  // Option 3 is kept in the field's record, where 1 switches the reporting of changes on and 0
  // switches it off. An edit field takes it and a list refuses it.
  WDialogFieldOptions(kChoicesEdit, 3, 1);
  EXPECT_EQ(loaded(kChoicesDialog).fields[static_cast<std::size_t>(at(kChoicesEdit))].reportChanges, 1);
  WDialogFieldOptions(kChoicesEdit, 3, 0);
  EXPECT_EQ(loaded(kChoicesDialog).fields[static_cast<std::size_t>(at(kChoicesEdit))].reportChanges, 0);
  WDialogFieldOptions(kChoicesEdit, 9, 1);
  EXPECT_EQ(lastError(), 0) << "an unknown option does nothing";
  WDialogFieldOptions(kList, 3, 1);
  EXPECT_EQ(lastError(), 1006);
  clearError();
  WDialogFieldOptions(kChoicesEdit, 1, 1);
  EXPECT_EQ(lastError(), 1006) << "grid bits for grids only";
  WDialogLoad(kEveryControlDialog);
  clearError();
  // Option 2 is set and cleared around option 1, which shows that clearing one bit leaves the
  // other.
  WDialogFieldOptions(119, 2, 1);
  WDialogFieldOptions(119, 1, 1);
  WDialogFieldOptions(119, 2, 0);
  EXPECT_EQ(lastError(), 0);
  const unsigned int style = gridWindowOf(dialog(kEveryControlDialog).fieldGrid(indexOf(kEveryControlDialog, 119)))->style();
  // The mask 0x5000 holds the two bits 0x4000 and 0x1000, so the comparison asks for one set and
  // the other clear and passes over the rest of the style.
  EXPECT_EQ(style & 0x5000u, 0x1000u);
}

TEST_F(ChoiceFields, ATreeIsFilledFromItsMenuAndWorkedOnByIdentifier) {
  // The native tree is walked by position and item handle, with nullptr as the parent of the top
  // level, while the YYTree routines find items by identifier. The test changes the tree through
  // the second and checks it through the first.
  platform::NativeTree& items = tree();
  ASSERT_EQ(items.childCount(nullptr), 3);
  const TreeItem data = items.child(nullptr, 0);
  EXPECT_EQ(items.info(data).text, "Data");
  EXPECT_EQ(items.info(data).id, 40300);
  EXPECT_TRUE(items.info(data).expanded) << "a checked popup";
  EXPECT_EQ(items.childCount(data), 2) << "the separator is passed over";
  EXPECT_FALSE(items.info(items.child(nullptr, 1)).expanded);
  int field = kTree;
  int id = 0;
  std::string text;
  YYTreeRead(field, id, text);
  EXPECT_EQ(id, 40302);
  EXPECT_EQ(text, "Phase");

  struct Row {
    const char* name;
    std::function<void(int&)> act;
    int flagged;  // the identifier variable afterwards
  };
  int state = 0;
  // The tree routines report failure by overwriting the field variable: -1 for a field that is no
  // tree, -2 for an item not found, -3 for a request the item or identifier does not allow. In
  // YYTreeInsert the second argument places the new item: 1 before the reference, 2 after it, 3 as
  // its child. The first three rows leave items 50, 51 and 52, which the duplicate row and the
  // later checks need.
  const Row rows[] = {
      {"before an item", [](int& f) { YYTreeInsert(f, 1, 40311, "Before", 50); }, kTree},
      {"after an item", [](int& f) { YYTreeInsert(f, 2, 40311, "After", 51); }, kTree},
      {"as a child", [](int& f) { YYTreeInsert(f, 3, 40320, "Child", 52); }, kTree},
      {"no such reference", [](int& f) { YYTreeInsert(f, 1, 777, "Lost", 53); }, -2},
      {"a duplicate while identifiers are unique", [](int& f) {
         // Uniqueness is a setting that outlasts the call, so it is switched off again for the
         // rows that follow.
         YYTreeUniqueIds(1);
         YYTreeInsert(f, 2, 40311, "Again", 50);
         YYTreeUniqueIds(0);
       }, -3},
      {"the branch state of a leaf", [&state](int& f) { YYTreeBranchState(f, 40311, state); }, -3},
      {"expanding a leaf", [](int& f) { YYTreeExpand(f, 40311, 2); }, -3},
      {"selecting a missing item", [](int& f) { YYTreeSelect(f, 777); }, -2},
      {"a field that is no tree", [](int& f) {
         f = kList;
         YYTreeSelect(f, 40311);
       }, -1},
  };
  for (const Row& row : rows) {
    // Each row gets a fresh identifier, because a failed one leaves a negative number in it.
    int asked = kTree;
    row.act(asked);
    EXPECT_EQ(asked, row.flagged) << row.name;
  }
  const TreeItem model = items.child(nullptr, 1);
  // Item 40311 now stands between its new neighbours: 50, 40311, 51.
  ASSERT_EQ(items.childCount(model), 3);
  EXPECT_EQ(items.info(items.child(model, 0)).id, 50);
  EXPECT_EQ(items.info(items.child(model, 2)).id, 51);
  const TreeItem notes = YYTreeFind(items, 40320);
  EXPECT_EQ(items.childCount(notes), 1) << "a child makes it a branch";
  field = kTree;
  YYTreeBranchState(field, 40320, state);
  // A branch reads 1 while collapsed and 2 once expanded. A leaf has no such state, which is why
  // the same call on 40311 was refused above.
  EXPECT_EQ(state, 1);
  YYTreeExpand(field, 40320, 2);
  YYTreeBranchState(field, 40320, state);
  EXPECT_EQ(state, 2);
  YYTreeText(field, 52, "Renamed");
  // YYTreeRead gives the selected item, so item 52 has to be selected before its new text can be
  // read back.
  YYTreeSelect(field, 52);
  YYTreeRead(field, id, text);
  EXPECT_EQ(id, 52);
  EXPECT_EQ(text, "Renamed");
  YYTreeDelete(field, 40310);
  EXPECT_EQ(YYTreeFind(items, 51), nullptr) << "deleted with its children";
  // A failure would have replaced the identifier, so finding it unchanged speaks for the calls
  // made since it was last set.
  EXPECT_EQ(field, kTree);
  EventRecord event;
  EXPECT_EQ(nextEvent(event), EvNone) << "the toolkit's changes post nothing";
}

TEST_F(ChoiceFields, ListsOfSeveralChoicesAndTrackbarsAreWorkedOnDirectly) {
  const std::array<std::string_view, 4> names = {"A", "B", "C", "D"};
  std::vector<std::string> items(names.begin(), names.end());
  // The items are set on the native dialog, since WDialogPutMenu refuses a list of several choices
  // with 1006.
  choices().setItems(at(kSeveralList), items);
  int field = kSeveralList;
  // Items count from 0 here, unlike menu options. The range 1..9 is held to the last item, 3, and
  // unselecting item 2 leaves 1 and 3, hence the 0, 1, 0, 1 below.
  YYListSelectRange(field, 1, 9, 1);
  YYListSelectItem(field, 2, 0);
  int count = 0;
  YYListCount(field, count);
  EXPECT_EQ(count, 4);
  std::vector<int> selected;
  for (int item = 0; item < 4; ++item) {
    int isSelected = -1;
    YYListItemSelected(field, item, isSelected);
    selected.push_back(isSelected);
  }
  EXPECT_EQ(selected, (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(field, kSeveralList);

  field = kTrackbar;
  int position = -1;
  int start = -1;
  int end = -1;
  YYTrackbarRead(field, position, start, end);
  EXPECT_EQ(start, 30) << "from the extras";
  EXPECT_EQ(end, 60);
  YYTrackbarSetRange(field, 10, 90, 5);
  YYTrackbarSteps(field, 3, 0);
  // The range must be set first: 95 would fit the old 0..100 but is above the new upper end 90.
  // Mode 0 takes the last two arguments as the ends of the selection.
  YYTrackbarPosition(field, 95, 0, 20, 40);
  YYTrackbarRead(field, position, start, end);
  EXPECT_EQ(position, 90) << "held to the range";
  EXPECT_EQ(start, 20);
  EXPECT_EQ(end, 40);
  int ticks = 0;
  int line = 0;
  int page = 0;
  choices().trackbarSteps(at(kTrackbar), ticks, line, page);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(line, 3);
  EXPECT_EQ(page, 3) << "a page size not above 0 is the line size";
  YYTrackbarPosition(field, 50, 2, 0, 0);
  YYTrackbarRead(field, position, start, end);
  EXPECT_EQ(start, 0) << "mode 2 clears the selection";
  EXPECT_EQ(end, 0);
  // The variable still names the trackbar. The list routine overwrites it with -1, so it could not
  // be used for further calls without being set again.
  YYListCount(field, count);
  EXPECT_EQ(field, -1) << "a trackbar is no list";
}

}  // namespace
}  // namespace orva
