// Rich-text files in the editor: which names load as RTF, a text that looks like RTF loading as it
// is, every format of the editor through a save as RTF and a load, the real-data case (station
// coordinates given a bold centred heading, saved, reloaded, printed), and saves that fail
// leaving the old file whole.

#include "tests/support/scoped_file_calls.h"
#include "tests/toolkit/editor/editor_fixture.h"
#include "tests/toolkit/editor/printed_words.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/editor/editor_interface.h"
#include "toolkit/editor/editor_printing.h"
#include "toolkit/hardcopy/page_setup.h"
#include "toolkit/window/standard_dialogs.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

using platform::EditorAlignment;
using platform::EditorCharFormat;
using testing_support::EditorTest;
using testing_support::fileContent;

// Loaded as RTF this shows "Hello bold end", with the bold word at control positions 6 to 10. The
// braces end the bold before " end", and the closing \par adds no line break to the shown text.
// The tests also use the raw string as plain text and as the old contents of a file.
constexpr const char* kRtfHello = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello {\\b bold} end\\par}";

class EditorRichFiles : public EditorTest {
 protected:
  // True needs both bits: the mask must report on bold and the effect must be on. False therefore
  // means either that bold is off or that the control does not report it for the range.
  static bool bold(int window, int start, int end) {
    const EditorCharFormat f = control(window).charFormat(start, end);
    return (f.mask & platform::kFormatBold) != 0 && (f.effects & platform::kEffectBold) != 0;
  }
};

TEST_F(EditorRichFiles, OnlyARichEditorReadsAnRtfNameAsRtfAndATextNeverIs) {
  MessageBoxScript boxes;
  const std::string rtf = file("letter.RTF", kRtfHello);
  const int plain = openEditor(0, rtf);
  EXPECT_EQ(shownText(plain), kRtfHello) << "a plain editor reads any file as text";
  const int rich = openEditor(kEditorRichText, rtf);
  EXPECT_EQ(shownText(rich), "Hello bold end") << "the name's ending in any case";
  EXPECT_TRUE(bold(rich, 6, 10));
  EXPECT_FALSE(bold(rich, 0, 6));
  EXPECT_FALSE(control(rich).isModified());
  // The same bytes under a .txt name, so only the name can make the difference.
  const std::string looksLikeRtf = file("notes.txt", kRtfHello);
  const int text = openEditor(kEditorRichText, looksLikeRtf);
  EXPECT_EQ(shownText(text), kRtfHello) << "a .txt file in a rich editor loads as text, literally";
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(EditorRichFiles, EveryFormatSurvivesASaveAsRtfAndALoad) {
  StandardDialogScript dialogs;
  const int window = openEditor(kEditorRichText);
  typeText(window, "Heading\nbold italic under strike\nsized red face\nfirst bullet\nsecond bullet\nright");
  int result = -1;
  // Program positions from 1 (a line break counts two).
  YYEditParaFormat(result, 1, 7, -1, 1);
  // Both ends of a program range are included. "bold" is 10 to 13 here because the first break
  // takes 8 and 9; in the control, counted from 0 with a break as one, it is 8 up to but not
  // including 12. An argument of -1, or -2 for the colours, leaves that format as it is.
  YYEditCharFormat(result, 10, 13, 1, -1, -1, -1, -1, -2, -2, "");
  YYEditCharFormat(result, 15, 20, -1, 1, -1, -1, -1, -2, -2, "");
  YYEditCharFormat(result, 22, 26, -1, -1, 1, -1, -1, -2, -2, "");
  YYEditCharFormat(result, 28, 33, -1, -1, -1, 1, -1, -2, -2, "");
  YYEditCharFormat(result, 36, 40, -1, -1, -1, -1, 18, -2, 0xFFFF00, "");
  // Red is the lowest byte of a colour, so 0x0000FF is red.
  YYEditCharFormat(result, 42, 44, -1, -1, -1, -1, -1, 0x0000FF, -2, "");
  YYEditCharFormat(result, 46, 49, -1, -1, -1, -1, -1, -2, -2, "DejaVu Serif");
  // Position 75 lies inside "second bullet" (66 to 78). A paragraph format takes in the whole of
  // each paragraph it touches, so both lines get bullets.
  YYEditParaFormat(result, 52, 75, 1, -1);
  YYEditParaFormat(result, 81, 85, -1, 2);
  ASSERT_EQ(result, 0);
  // Taken before the save, so that neither the save nor the load can influence what the reloaded
  // runs are compared with.
  const platform::RichTextRuns written = control(window).runs();

  const std::string name = pathOf("formats.rtf");
  // The file name must be waiting before Save As is chosen, since the command asks for it.
  dialogs.chooseFiles({name});
  ASSERT_TRUE(choose(window, kEditSaveAs));
  // rfind with position 0 can match only at the very start, so this is a prefix check.
  EXPECT_EQ(fileContent(name).rfind("{\\rtf1", 0), 0U) << "an RTF file";
  EXPECT_FALSE(control(window).isModified());

  const int reloaded = openEditor(kEditorRichText, name);
  EXPECT_EQ(shownText(reloaded), shownText(window));
  EXPECT_EQ(control(reloaded).runs(), written);
  // Equal runs alone would also pass if a format had never been applied, so each one is checked by
  // itself, in control positions.
  EXPECT_TRUE(bold(reloaded, 8, 12));
  // Twips are twentieths of a point: 18 points give 360.
  EXPECT_EQ(control(reloaded).charFormat(33, 38).twips, 18 * 20);
  EXPECT_EQ(control(reloaded).charFormat(33, 38).background, 0xFFFF00);
  EXPECT_EQ(control(reloaded).charFormat(39, 42).colour, 0x0000FF);
  EXPECT_EQ(control(reloaded).charFormat(43, 47).face, "DejaVu Serif");
  EXPECT_EQ(control(reloaded).paraFormat(0, 0).alignment, EditorAlignment::Centre);
  EXPECT_TRUE(control(reloaded).paraFormat(48, 70).bullets);
  EXPECT_EQ(control(reloaded).paraFormat(75, 75).alignment, EditorAlignment::Right);
}

TEST_F(EditorRichFiles, RealStationCoordinatesGetABoldCentredHeadingSavedReloadedAndPrinted) {
  StandardDialogScript dialogs;
  const std::string original = fileContent("fixtures/samples/MET_TEM_coordinates.txt");
  // An empty sample would let the text comparisons below pass without proving anything.
  ASSERT_FALSE(original.empty());
  const int window = openEditor(kEditorRichText, file("MET_TEM_coordinates.txt", original));
  const std::string text = shownText(window);
  // A break counts one in the control, so the position before the second line's start is the end
  // of the first line's text. A heading of 20 characters has its next line at 21 and its end at
  // 20.
  const int headingEnd = control(window).lineStart(1) - 1;
  // The person selects the first line with Shift+End and makes it bold and centred.
  control(window).select(0, 0);
  pressKey(window, platform::SimulatedKey::End, true);
  ASSERT_EQ(control(window).selectionEnd(), headingEnd);
  ASSERT_TRUE(choose(window, kEditBold));
  ASSERT_TRUE(choose(window, kEditAlignCentre));
  const std::string name = pathOf("coordinates.rtf");
  dialogs.chooseFiles({name});
  ASSERT_TRUE(choose(window, kEditSaveAs));

  const int reloaded = openEditor(kEditorRichText, name);
  EXPECT_EQ(shownText(reloaded), text);
  EXPECT_EQ(control(reloaded).runs(), control(window).runs());
  EXPECT_TRUE(bold(reloaded, 0, headingEnd));
  // Starting one past the heading's end skips the break, so only the lines below are looked at.
  EXPECT_FALSE(bold(reloaded, headingEnd + 1, control(reloaded).length()));
  EXPECT_EQ(control(reloaded).paraFormat(0, 0).alignment, EditorAlignment::Centre);
  EXPECT_EQ(control(reloaded).paraFormat(headingEnd + 1, headingEnd + 1).alignment, EditorAlignment::Left);

  EditorPageSlot& slot = editorPageSlot(1);
  // The page slot is shared and outlives this test, so its PDF name is kept here and put back
  // after printing.
  const std::string formerPdf = slot.page.pdfFile;
  slot.page.pdfFile = pathOf("coordinates.pdf");
  DialogScript script;
  // The press of OK is set up first because the Page Setup dialog comes up while the print command
  // runs.
  script.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  ASSERT_TRUE(choose(reloaded, kEditPrint));
  slot.page.pdfFile = formerPdf;
  EXPECT_EQ(testing_support::wordsOf(testing_support::pdfText(pathOf("coordinates.pdf"))), testing_support::wordsOf(text));
}

TEST_F(EditorRichFiles, AFailedSaveKeepsTheOldFileAndTheTextModified) {
  MessageBoxScript boxes;
  const std::string old = file("kept.rtf", kRtfHello);
  const int window = openEditor(kEditorRichText, old);
  // 4000 letters make the new file far larger than the limit of 100 below, so the write cannot
  // finish.
  typeText(window, std::string(4000, 'x'));
  {
    // The limit ends with this block; the later save needs it gone.
    const testing_support::ScopedWriteLimit full(100);
    // choose gives true although nothing is saved. The failure shows in the message box and in the
    // text staying modified.
    ASSERT_TRUE(choose(window, kEditSave));
  }
  ASSERT_EQ(boxes.shown().size(), 1U);
  EXPECT_EQ(boxes.shown()[0].title, "Write Error");
  EXPECT_EQ(fileContent(old), kRtfHello) << "the old file as it was";
  EXPECT_TRUE(control(window).isModified());
  EXPECT_TRUE(menuEvents().empty());
  std::vector<std::string> left;
  // The folder is listed whole, so a leftover under any name would show. With one name expected,
  // the order of the listing does not matter.
  for (const auto& entry : std::filesystem::directory_iterator(folder())) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"kept.rtf"}) << "no work file left behind";
  ASSERT_TRUE(choose(window, kEditSave));
  EXPECT_NE(fileContent(old), kRtfHello) << "with room again it saves";
  EXPECT_FALSE(control(window).isModified());
}

TEST_F(EditorRichFiles, BinaryBytesNamedRtfLoadWithoutHarm) {
  std::string bytes;
  // 37 is odd, so 256 steps in a row give every byte value once, among them zero, braces and
  // backslashes. The first bytes are 11, 48 and 85.
  for (int k = 0; k < 3000; ++k) bytes.push_back(static_cast<char>((k * 37 + 11) % 256));
  bytes.insert(0, "{\\rtf1{{{\\u70000?\\'ff}}");
  const int window = openEditor(kEditorRichText, file("noise.rtf", bytes));
  EXPECT_GE(control(window).length(), 0);
  // Starting from -1, the check below passes only if the call writes a value.
  int value = -1;
  YYEditInfo(window, 2, value);
  EXPECT_GE(value, 0);
}

}  // namespace
}  // namespace orva
