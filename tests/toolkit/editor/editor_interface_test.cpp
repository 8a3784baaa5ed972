// The routines a program calls on an open editor: program positions (a line break counts two)
// and their cache, reading and replacing text and ranges with capacities, the information codes,
// find texts and switches, formats of ranges, the command line, buffers, and what each answers
// when the current window is no editor or the arguments are out of range.

#include "platform/qt/editor_formats.h"
#include "tests/toolkit/editor/editor_fixture.h"
#include "toolkit/editor/editor_interface.h"
#include "toolkit/editor/editor_positions.h"

#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::EditorTest;

// Needs nothing beyond the shared fixture. Routines without a window argument act on the current
// window, the one opened last, so opening another editor within a test redirects them.
class EditorInterface : public EditorTest {};

// In "ab\ncd" the break takes program positions 2 and 3, so both give control position 2, and 4
// gives 3. A position past the end, such as 99, gives the end, 5.
TEST_F(EditorInterface, ProgramPositionsCountALineBreakTwice) {
  const int window = openEditor(0);
  typeText(window, "ab\ncd");
  EditorRecord& r = record(window);
  struct Case {
    int program;
    int control;
  };
  // In order and back again, so the cache is used and also reset.
  for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, 2}, Case{4, 3}, Case{6, 5}, Case{1, 1}, Case{4, 3}, Case{99, 5}}) {
    int a = -1;
    int b = -1;
    YYEditPosConvert(r, c.program, c.program, a, b);
    EXPECT_EQ(a, c.control) << "program position " << c.program;
    EXPECT_EQ(b, c.control);
  }
  int a = -1;
  int b = -1;
  // Each position is converted on its own; a start after the end is not swapped.
  YYEditPosConvert(r, 4, 2, a, b);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 2);
  typeText(window, "\nef");  // a change of the text forgets the cache
  // -1 marks the cache as empty. A kept entry could give wrong positions once the text has
  // changed.
  EXPECT_EQ(r.cachedControl, -1);
  YYEditPosConvert(r, 7, 8, a, b);
  EXPECT_EQ(a, 5) << "the second half of the second break";
  EXPECT_EQ(b, 6);

  int line = -1;
  YYEditLinePos(1, 4, line);
  EXPECT_EQ(line, 1);
  YYEditLinePos(0, 2, line);
  EXPECT_EQ(line, 8) << "line 2 starts after two breaks of two";

  const int counted = openEditor(kEditorControlPositions);
  typeText(counted, "ab\ncd");
  YYEditPosConvert(record(counted), 4, 3, a, b);
  EXPECT_EQ(a, 4) << "the control-positions switch: the control's own";
  int value = 0;
  YYEditInfo(counted, 2, value);
  // The length follows the same switch: 5 with the break counted once, where the default would
  // give 6.
  EXPECT_EQ(value, 5);
  YYEditInfo(counted, 104, value);
  EXPECT_EQ(value, 1);
}

TEST_F(EditorInterface, TextAndRangesComeWithCrLfAndTheirCapacities) {
  const int window = openEditor(0);
  int result = -1;
  YYEditPutText(result, "ab\r\ncd");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(shownText(window), "ab\ncd");
  std::string text;
  YYEditGetText(result, 100, text);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(text, "ab\r\ncd");
  // A capacity of 5 yields four characters, one place being kept back. Result 2 reports the cut,
  // also for a capacity of 0, which yields no text.
  YYEditGetText(result, 5, text);
  EXPECT_EQ(result, 2) << "cut";
  EXPECT_EQ(text, "ab\r\n");
  YYEditGetText(result, 0, text);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(text, "");

  // start carries the position in and the result out, so it is set again before each call. Reading
  // includes the end position: 1 to 4 is "b", CR, LF and "c".
  int start = 1;
  YYEditGetRange(start, 4, text);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(text, "b\r\nc");
  start = 4;
  YYEditGetRange(start, 100, text);
  EXPECT_EQ(text, "cd") << "to the end";

  start = 4;
  YYEditReplaceRange(start, 6, "CD!");
  EXPECT_EQ(start, 0);
  EXPECT_EQ(shownText(window), "ab\nCD!");
  start = 6;
  // Replacing, unlike reading, stops before the end position. In "ab\r\nCD!" the range 1 to 6 runs
  // from "b" through "D" and leaves the "!" at 6.
  YYEditReplaceRange(start, 1, "-");  // start after end: the range between them
  EXPECT_EQ(shownText(window), "a-!");
  EXPECT_TRUE(control(window).canUndo()) << "replacing is undoable";
}

TEST_F(EditorInterface, InformationCodesDescribeTheEditor) {
  const int window = openEditor(0);
  // -7 is a value the routine would not give, so a code that leaves it untouched can be told from
  // one that answers.
  int value = -7;
  YYEditInfo(window, 4, value);
  EXPECT_EQ(value, 1) << "an empty text: selection start + 1";
  YYEditInfo(window, 5, value);
  EXPECT_EQ(value, 0);
  typeText(window, "ab\ncd");
  // Control positions 1 to 4 select "b", the break and "c", which is 1 to 5 for the program. Code
  // 4 gives the start plus one and code 5 the end, so 2 and 5 name the first and last selected
  // characters counted from 1.
  control(window).select(1, 4);
  struct Case {
    int code;
    int value;
  };
  for (const Case c : {Case{1, 0}, Case{2, 6}, Case{3, 1}, Case{4, 2}, Case{5, 5}, Case{6, 1}, Case{7, 1}, Case{8, 3},
                       Case{9, 0}, Case{10, 0}, Case{11, testing_support::kEditorTestFont},
                       Case{12, testing_support::kEditorTestPoints}, Case{13, 2}, Case{103, 2}, Case{104, 0}}) {
    value = -7;
    YYEditInfo(window, c.code, value);
    EXPECT_EQ(value, c.value) << "code " << c.code;
  }
  value = -7;
  YYEditInfo(window, 50, value);
  EXPECT_EQ(value, -7) << "other codes leave the value";
  YYEditInfo(window, 102, value);
  EXPECT_GE(value, 1);

  int result = -1;
  YYEditSetFindFlags(2 + 4, result);
  EXPECT_EQ(result, 0);
  YYEditInfo(window, 13, value);
  EXPECT_EQ(value, 6);
  // The switches replace the earlier ones and are not added to them: 16, not 22.
  YYEditSetFindFlags(16, result);
  YYEditInfo(window, 13, value);
  EXPECT_EQ(value, 16);

  YYEditSetFindText(1, result, "resistivity");
  YYEditSetFindText(2, result, std::string(2000, 'x'));
  int length = 0;
  std::string text;
  // The length is that of the whole find text, the text is cut to the capacity less one, so a
  // caller can see that "resis" is incomplete.
  YYEditInfoText(window, 1, length, text, 6);
  EXPECT_EQ(length, 11);
  EXPECT_EQ(text, "resis");
  // The capacity of 5000 is well above the text, so 1023 is the limit at which the text was
  // stored.
  YYEditInfoText(window, 2, length, text, 5000);
  EXPECT_EQ(length, 1023) << "at most 1023 characters kept";

  YYEditSetModified(1, 0);
  // Code 1 is 1 for an unmodified text: it was 0 after the typing above.
  YYEditInfo(window, 1, value);
  EXPECT_EQ(value, 1);
  YYEditInfo(window, 3, value);
  EXPECT_EQ(value, 0);
}

TEST_F(EditorInterface, RangeFormatsKeepOrSetColoursAndNeedRichText) {
  const int window = openEditor(kEditorRichText);
  typeText(window, "red\nblue");
  int result = -1;
  // Here positions count from 1 and include the end: 1 to 3 is "red", control range 0 to 3. The
  // size is in points, 14 giving 280 twips.
  YYEditCharFormat(result, 1, 3, 1, -1, -1, -1, 14, 0x0000FF, -2, "DejaVu Serif");
  EXPECT_EQ(result, 0);
  platform::EditorCharFormat red = control(window).charFormat(0, 3);
  EXPECT_EQ(red.colour, 0x0000FF);
  EXPECT_EQ(red.twips, 280);
  EXPECT_EQ(red.face, "DejaVu Serif");
  EXPECT_TRUE(red.effects & platform::kEffectBold);
  EXPECT_EQ(red.background, -1);
  EXPECT_FALSE(control(window).charFormat(3, 8).effects & platform::kEffectBold);

  YYEditCharFormat(result, 1, 3, -1, 1, -1, -1, -1, -2, 0x00FF00, "");
  red = control(window).charFormat(0, 3);
  EXPECT_EQ(red.colour, 0x0000FF) << "-2 keeps the colour";
  EXPECT_EQ(red.background, 0x00FF00);
  EXPECT_TRUE(red.effects & platform::kEffectBold) << "-1 keeps bold";
  EXPECT_TRUE(red.effects & platform::kEffectItalic);
  // -1 means "keep" for the effects but "automatic" for the two colours, which are kept with -2.
  YYEditCharFormat(result, 1, 3, 0, -1, -1, -1, -1, -1, -1, "");
  red = control(window).charFormat(0, 3);
  EXPECT_EQ(red.colour, -1) << "-1: automatic";
  EXPECT_EQ(red.background, -1);
  EXPECT_FALSE(red.effects & platform::kEffectBold);

  // Positions are the program's: "blue" is 6..9, line 2.
  YYEditParaFormat(result, 6, 9, 1, 1);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(control(window).paraFormat(4, 8).bullets);
  EXPECT_EQ(control(window).paraFormat(4, 8).alignment, platform::EditorAlignment::Centre);
  EXPECT_FALSE(control(window).paraFormat(0, 3).bullets);
  YYEditParaFormat(result, 6, 9, -1, 7);
  EXPECT_TRUE(control(window).paraFormat(4, 8).bullets) << "undefined values change nothing";
  EXPECT_EQ(control(window).paraFormat(4, 8).alignment, platform::EditorAlignment::Centre);
  EXPECT_EQ(control(window).text("\n"), "red\nblue");

  // The plain editor is now the current window; its answer of -2 differs from the -1 given where
  // there is no editor.
  openEditor(0);
  YYEditCharFormat(result, 1, 2, 1, -1, -1, -1, -1, -2, -2, "");
  EXPECT_EQ(result, -2);
  YYEditParaFormat(result, 1, 2, 1, -1);
  EXPECT_EQ(result, -2);
}

TEST_F(EditorInterface, SelectingScrollingAndTheCommandLine) {
  const int window = openEditor(kEditorHistoryCommandLine);
  typeText(window, "ab\ncd\nef");
  int start = 4;
  YYEditSelect(start, 6);
  EXPECT_EQ(control(window).selectionStart(), 3);
  EXPECT_EQ(control(window).selectionEnd(), 5);
  YYEditGotoPos(8);
  EXPECT_EQ(control(window).selectionStart(), 6);
  EXPECT_EQ(control(window).selectionEnd(), 6);

  int result = -1;
  // The last argument is the number of characters used: 8 keeps "Command:" and leaves out "xyz".
  YYEditSetPrompt(result, "Command:xyz", 8);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(control(window).prompt(), "Command:");
  YYEditSetCommand(result, "fit 3", 2);
  EXPECT_EQ(result, 0);
  std::string text;
  YYEditGetCommand(result, text, 10);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(text, "fit 3");
  YYEditGetCommand(result, text, 5);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(text, "fit ");
  YYEditHasHistory(result);
  EXPECT_EQ(result, 0);
  YYEditAddHistory(0, "first");
  YYEditAddHistory(0, "second");
  YYEditGetHistory(1, text);
  EXPECT_EQ(text, "first");
  int value = 0;
  YYEditInfo(window, 10, value);
  EXPECT_EQ(value, 2);
  YYEditClearHistory(result);
  EXPECT_EQ(result, 0);
  YYEditInfo(window, 10, value);
  EXPECT_EQ(value, 0);

  openEditor(kEditorPlainCommandLine);
  YYEditHasHistory(result);
  EXPECT_EQ(result, kNoCommandHistory);
  YYEditClearHistory(result);
  EXPECT_EQ(result, 2);
  // Without a command line the answers differ by routine. YYEditGetCommand gives 3, since its 2
  // already means a cut text, while YYEditSetPrompt gives 2.
  openEditor(0);
  YYEditSetCommand(result, "x", 0);
  EXPECT_EQ(result, kNoCommandLine);
  YYEditGetCommand(result, text, 10);
  EXPECT_EQ(result, 3);
  YYEditSetPrompt(result, "p", 1);
  EXPECT_EQ(result, 2);
}

TEST_F(EditorInterface, BuffersSuspendedUpdatesAndFonts) {
  const int window = openEditor(kEditorSeveralBuffers);
  typeText(window, "first");
  choose(window, kEditNew);
  typeText(window, "second");
  int result = -1;
  YYEditBufferChoose(1, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(shownText(window), "first");
  // Buffers count from 1 and there are two, so 3 is refused.
  YYEditBufferChoose(3, result);
  EXPECT_EQ(result, 2);

  control(window).select(1, 3);
  YYEditUpdates(0);
  int start = 0;
  YYEditReplaceRange(start, 0, ">");
  YYEditUpdates(1);
  // The numbers come back as they were, not moved along by the ">" inserted in front, so the
  // selection now covers text one place earlier.
  EXPECT_EQ(control(window).selectionStart(), 1) << "the selection as it was when suspended";
  EXPECT_EQ(control(window).selectionEnd(), 3);

  const int plain = openEditor(0);
  typeText(plain, "x");
  // Typing has marked the text as modified; clearing that first lets the check below show that a
  // new font does not mark it again.
  YYEditSetModified(1, 0);
  YYEditSetFont(3, 14, result);
  EXPECT_EQ(result, 0);
  int value = 0;
  YYEditInfo(plain, 11, value);
  EXPECT_EQ(value, 3);
  YYEditInfo(plain, 12, value);
  EXPECT_EQ(value, 14);
  YYEditInfo(plain, 1, value);
  EXPECT_EQ(value, 1) << "a plain editor not modified before stays so";
  YYEditSetFont(-1, 9, result);
  YYEditInfo(plain, 11, value);
  EXPECT_EQ(value, 3) << "-1 keeps the index";
}

// The window opened by SetUp is current here and was never made an editor. Each routine has its
// own answer for that: mostly 1 or kNotAnEditor, -1 through start for the range routines, -2 from
// YYEditLinePos, and 0 from saving and printing.
TEST_F(EditorInterface, WithoutAnEditorEveryRoutineAnswersSoAndChangesNothing) {
  int result = 0;
  std::string text = "kept";
  YYEditSetFont(1, 1, result);
  EXPECT_EQ(result, 1);
  YYEditSetFilterIndex(1, result);
  EXPECT_EQ(result, 1);
  YYEditSetPrompt(result, "x", 1);
  EXPECT_EQ(result, 1);
  YYEditSetCommand(result, "x", 0);
  EXPECT_EQ(result, kNotAnEditor);
  YYEditHasHistory(result);
  EXPECT_EQ(result, kNotAnEditor);
  YYEditClearHistory(result);
  EXPECT_EQ(result, 1);
  YYEditGetCommand(result, text, 5);
  EXPECT_EQ(result, 1);
  YYEditSetFindText(1, result, "x");
  EXPECT_EQ(result, kNotAnEditor);
  YYEditSetFindFlags(2, result);
  EXPECT_EQ(result, kNotAnEditor);
  YYEditPutText(result, "x");
  EXPECT_EQ(result, 1);
  YYEditGetText(result, 5, text);
  EXPECT_EQ(result, 1);
  int start = 3;
  YYEditReplaceRange(start, 4, "x");
  EXPECT_EQ(start, -1);
  start = 3;
  YYEditGetRange(start, 4, text);
  EXPECT_EQ(start, -1);
  start = 3;
  YYEditSelect(start, 4);
  EXPECT_EQ(start, -1);
  YYEditLinePos(1, 0, result);
  EXPECT_EQ(result, -2);
  YYEditCharFormat(result, 1, 2, 1, -1, -1, -1, -1, -2, -2, "");
  EXPECT_EQ(result, -1);
  YYEditParaFormat(result, 1, 2, 1, -1);
  EXPECT_EQ(result, -1);
  YYEditBufferChoose(1, result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(YYEditSaveCurrent(0), 0);
  YYEditPrintRange(result, 0, 1, "x");
  EXPECT_EQ(result, 0);
  int value = -5;
  // An editor's code leaves the value alone here; code 8 is answered all the same.
  YYEditInfo(0, 1, value);
  EXPECT_EQ(value, -5);
  YYEditInfo(0, 8, value);
  EXPECT_EQ(value, 3) << "the control's version for any window";
}

}  // namespace
}  // namespace orva
