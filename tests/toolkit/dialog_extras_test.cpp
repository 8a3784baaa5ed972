// A dialog's extras: the documented examples give their stated effects, a dialog without extras
// loads without a report, and malformed or truncated extras never read past their end; the layout
// of a resizable dialog follows its [Dialog] line.

#include "tests/toolkit/dialog_fixture.h"
#include "toolkit/dialog/dialog_extras.h"

#include <string>

namespace orva {
namespace {

using testing_support::DialogTest;
using testing_support::kChildStyleDialog;
using testing_support::kEveryControlDialog;
using testing_support::kResizableDialog;

// Loads dialogs, or hands text straight to applyDialogExtras, and reads the effects in two places:
// the native dialog for what is shown, and the loaded field records for what the toolkit keeps. A
// dialog must be loaded before either can be asked. Extras applied to a loaded dialog work on top
// of those from its load, which several checks rely on. The helper field() indexes with at(), so
// an index outside the fields throws instead of reading foreign memory.
class DialogExtras : public DialogTest {
 protected:
  static const FieldRecord& field(int dialogId, int id) {
    return loaded(dialogId).fields.at(static_cast<std::size_t>(indexOf(dialogId, id)));
  }
};

TEST_F(DialogExtras, ChecksRangesFontsAndFormatsOfTheFirstExample) {
  WDialogLoad(102);
  platform::NativeDialog& export102 = dialog(102);
  EXPECT_EQ(export102.check(indexOf(102, 1046)), 0);
  EXPECT_EQ(field(102, 1044).minimum, 0.0);
  // This is the largest 32-bit integer, which a double holds exactly, so plain equality is enough.
  EXPECT_EQ(field(102, 1044).maximum, 2147483647.0);
  EXPECT_EQ(field(102, 1045).minimum, 1.0);
  const platform::NativeDialog::FieldFont font = export102.fieldFont(indexOf(102, 1043));
  EXPECT_EQ(font.face, "Courier New");
  EXPECT_EQ(font.pointSize, 8);
  EXPECT_EQ(font.weight, 400);
  EXPECT_FALSE(font.italic);
  EXPECT_EQ(field(102, 1360).format, "(1PG13.3)");
  // Blue sits in the third byte of a packed colour: 255 * 65536 = 16711680. No packed colour is
  // negative, which leaves -1 free to mean that the system's colour applies.
  EXPECT_EQ(field(102, 1028).textColour, 255 * 65536) << "blue text";
  EXPECT_EQ(field(102, 1028).backgroundColour, -1) << "red 256: the system's background";
  EXPECT_EQ(lastError(), 0);
}

TEST_F(DialogExtras, TheTabsOfTheSecondExampleLoadTheirPagesWithTheFirstSelected) {
  WDialogLoad(125);
  platform::NativeDialog& view = dialog(125);
  const int tab = indexOf(125, 1089);
  // The count is asserted first because the loop reads five items by position.
  ASSERT_EQ(view.itemCount(tab), 5);
  const char* texts[] = {"Rho-A", "Spacing", "Log Depth", "Linear Depth", "Rho"};
  // The page numbers do not simply rise, 236 stands before 124, so they have to come from the
  // extras' lines and not from counting on from the first.
  const int pages[] = {121, 122, 123, 236, 124};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(view.itemText(tab, k), texts[k]);
    ASSERT_NE(loadedDialog(pages[k]), nullptr) << pages[k];
    EXPECT_EQ(loadedDialog(pages[k])->pageOf, 125);
  }
  EXPECT_EQ(view.selection(tab), 0);
  EXPECT_EQ(WDialogInfo(3), 125) << "the page loads leave the dialog current";
}

TEST_F(DialogExtras, TheMenusOfTheThirdExampleFillTheComboBoxAndChooseTheFirst) {
  WDialogLoad(32001);
  platform::NativeDialog& printer = dialog(32001);
  const int combo = indexOf(32001, 1025);
  ASSERT_EQ(printer.itemCount(combo), 2);
  EXPECT_EQ(printer.itemText(combo, 0), "Generic");
  EXPECT_EQ(printer.itemText(combo, 1), "Device");
  EXPECT_EQ(printer.selection(combo), 0);
  // Choosing an option must also put its text in the combo box, not just mark its position.
  EXPECT_EQ(printer.fieldText(combo), "Generic");
  EXPECT_EQ(field(32001, 1021).maximum, 127.0);
}

TEST_F(DialogExtras, ADialogWithoutExtrasLoadsWithoutAReport) {
  WDialogLoad(kChildStyleDialog);
  EXPECT_EQ(lastError(), 0);
  EXPECT_NE(loadedDialog(kChildStyleDialog), nullptr);
}

TEST_F(DialogExtras, ProgressBarsAndTrackbarsTakeTheirRangesAndTheTrackbarItsSettings) {
  WDialogLoad(kEveryControlDialog);
  LoadedDialog& every = loaded(kEveryControlDialog);
  // This second round of extras names neither ranges, checks nor menus. The checks below on 113,
  // 103 and 109 therefore also show that the settings from the load survive it.
  applyDialogExtras(every, "[Trackbars] \n 113 5 2 10 10 20 \n[Lengths] \n 101 6 \n[Flags] \n 109 1 \n");
  platform::NativeDialog& native = dialog(kEveryControlDialog);
  // 80 lies beyond the trackbar's upper bound of 50 and is drawn back to it.
  native.setPosition(indexOf(kEveryControlDialog, 113), 80);
  EXPECT_EQ(native.position(indexOf(kEveryControlDialog, 113)), 50) << "[Ranges] 113 0 50";
  EXPECT_EQ(field(kEveryControlDialog, 101).textLimit, 6);
  EXPECT_EQ(field(kEveryControlDialog, 109).flags, 1);
  EXPECT_EQ(native.check(indexOf(kEveryControlDialog, 103)), 1) << "[Checks] 103 1";
  // The extras count options from 1 and the native list from 0, so the chosen option 2 is
  // selection 1.
  EXPECT_EQ(native.selection(indexOf(kEveryControlDialog, 109)), 1) << "[Menus] 109 3 2";
}

TEST_F(DialogExtras, MalformedAndTruncatedExtrasAreReadWithoutHarm) {
  WDialogLoad(102);
  LoadedDialog& export102 = loaded(102);
  const std::string full =
      "[Checks] \n 1046 1 \n[Ranges] \n 1044 5 10 \n[Fonts] \n 1043 12 DejaVu Serif, 700 1 \n[Menus] \n 1043 2 1 \n"
      "One \nTwo \n[Tabs] \n 1044 3 7 \n 7 Seven \n";
  // Each prefix is tried, from the empty text to the whole, so the text breaks off inside
  // headings, numbers and promised lines alike. The cut is a string of its own, so reading past
  // its end does not quietly continue in the full text. Nothing is compared here; the loop has to
  // come through without a crash.
  for (std::size_t length = 0; length <= full.size(); ++length) {
    const std::string cut = full.substr(0, length);
    applyDialogExtras(export102, cut);
  }
  struct Row {
    const char* name;
    const char* text;
  };
  // Several rows promise more than they deliver, such as 40 options with one line following. They
  // are applied in turn to the same dialog, so what one row sets is still there for the next.
  const Row rows[] = {
      {"a field the dialog does not have", "[Checks] \n 9999 1 \n[Flags] \n 9999 1 \n"},
      {"more options than lines", "[Menus] \n 1043 40 1 \nOnly \n"},
      {"more pages than lines", "[Tabs] \n 1044 9 121 \n 121 Rho"},
      {"a font without its comma", "[Fonts] \n 1043 8 Courier New 400 0 \n"},
      {"numbers missing", "[Ranges] \n 1045 \n[Colours] \n 1028 1 \n[Trackbars] \n 1044 \n"},
      {"a plus sign reads as 0", "[Checks] \n+1046 1 \n"},
      {"a line without its line feed", "[Formats] \n 1360 (F8.3)"},
      {"nothing but blanks and line feeds", "   \n\n  \n"},
  };
  for (const Row& row : rows) applyDialogExtras(export102, row.text);
  EXPECT_EQ(field(102, 1360).format, "(F8.3)") << "the format of the last line, though it has no line feed";
  // A plus sign is not taken as part of a number, so reading stops before the 5 and gives 0. A
  // minus sign is, and -42x gives the digits up to the first other character.
  EXPECT_EQ(YYTextToInteger("+5"), 0);
  EXPECT_EQ(YYTextToInteger("-42x"), -42);
  EXPECT_EQ(YYTextPrefixCompare("[Checks]", "[Checks] x"), 0);
  EXPECT_EQ(YYTextPrefixCompare("[Checks]", "[Che"), 0) << "either text ending compares equal";
  EXPECT_NE(YYTextPrefixCompare("[Checks]", "[Ranges]"), 0);
}

TEST_F(DialogExtras, AResizableDialogsFieldsFollowItsSizeAndItCannotBeMadeSmallerThanAtFirst) {
  showModeless(kResizableDialog);
  platform::NativeDialog& resizable = dialog(kResizableDialog);
  ASSERT_TRUE(resizable.hasSizeGrip());
  EXPECT_EQ(loaded(kResizableDialog).record.stretchField, 2101);
  struct Row {
    int field;
    int anchors;
  };
  // The anchors name the edges that move with the dialog. Right and bottom together make a field
  // grow, left and right together shift it sideways, and top and bottom together shift it down, as
  // the resize below shows.
  const Row rows[] = {{2101, kAnchorRight | kAnchorBottom}, {2100, kAnchorRight | kAnchorBottom},
                      {1, kAnchorLeft | kAnchorRight},        {2, kAnchorLeft | kAnchorRight},
                      {2102, kAnchorTop | kAnchorBottom}};
  for (const Row& row : rows) EXPECT_EQ(field(kResizableDialog, row.field).anchors, row.anchors) << row.field;

  // The sizes and rectangles are taken before the first resize, since the later checks are
  // differences from them.
  const int width = resizable.clientWidth();
  const int height = resizable.clientHeight();
  const platform::PixelRect list = resizable.fieldRect(indexOf(kResizableDialog, 2101));
  const platform::PixelRect ok = resizable.fieldRect(indexOf(kResizableDialog, 1));
  const platform::PixelRect note = resizable.fieldRect(indexOf(kResizableDialog, 2102));
  // The two amounts differ, 40 across and 30 down, so a layout that mixed up the axes would fail.
  platform::simulateDialogResize(resizable, width + 40, height + 30);
  const platform::PixelRect grown = resizable.fieldRect(indexOf(kResizableDialog, 2101));
  EXPECT_EQ(grown.right - grown.left, list.right - list.left + 40) << "the list grows";
  EXPECT_EQ(grown.bottom - grown.top, list.bottom - list.top + 30);
  EXPECT_EQ(resizable.fieldRect(indexOf(kResizableDialog, 1)).left, ok.left + 40) << "OK moves right";
  EXPECT_EQ(resizable.fieldRect(indexOf(kResizableDialog, 1)).top, ok.top);
  EXPECT_EQ(resizable.fieldRect(indexOf(kResizableDialog, 2102)).top, note.top + 30) << "the note moves down";

  // Half of the first size is asked for while the dialog is still enlarged. It stops at the first
  // size, and the list's right edge returns to where it began, so growing and shrinking leave no
  // drift.
  platform::simulateDialogResize(resizable, width / 2, height / 2);
  EXPECT_EQ(resizable.clientWidth(), width) << "no smaller than at first";
  EXPECT_EQ(resizable.clientHeight(), height);
  EXPECT_EQ(resizable.fieldRect(indexOf(kResizableDialog, 2101)).right, list.right);
}

}  // namespace
}  // namespace orva
