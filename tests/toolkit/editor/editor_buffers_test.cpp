// The editor buffers: an editor with several buffers keeps every buffer but the shown one in the
// toolkit's buffer table, with its text and formats, selection, first visible line, flags and
// name; switching stores one and restores the other; deleting one moves the later ones down; and
// YYEditCreate on an open editor adds buffers up to 35, showing a file that is open already.

#include "tests/toolkit/editor/editor_fixture.h"

#include <unistd.h>  // symlink

#include <array>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::EditorTest;

// The tests change buffers through the YYEdit calls and menu commands, then look in two places:
// the table entry for a hidden buffer, the record and the control for the shown one. The text
// pointer of an entry tells them apart here: it is set once a switch has stored the buffer and
// null again after the buffer is restored.
class EditorBuffers : public EditorTest {
 protected:
  // A text of numbered lines, enough to scroll.
  static std::string numberedLines(const std::string& stem, int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) text += stem + " " + std::to_string(n) + "\r\n";
    return text;
  }
  // The field starts filled with question marks, so a byte that the call fails to write shows up
  // in the comparison instead of passing as a blank.
  static std::string bufferNameField(int window, int buffer, std::size_t width) {
    std::string field(width, '?');
    YYEditBufferName(window, buffer, field);
    return field;
  }
};

TEST_F(EditorBuffers, ASwitchKeepsTextSelectionFirstLineAndFlagsOfEachBuffer) {
  const std::string first = file("first.txt", numberedLines("first", 300));
  const std::string second = file("second.txt", numberedLines("second", 10));
  const int window = openEditor(kEditorSeveralBuffers, first);
  control(window).scrollToLine(120);
  control(window).select(1300, 1290);
  typeText(window, "X");
  const int firstLine = control(window).firstVisibleLine();
  EXPECT_GT(firstLine, 100);
  ASSERT_EQ(createEditor(kEditorSeveralBuffers, second), kEditorCreated);

  EXPECT_EQ(editorBufferEntry(window, 1).selectionStart, 1292) << "the caret after the X, plus 1";
  // The stored start counts from 1 and the end is the position after the last selected character,
  // so an empty selection has a start one above its end: caret 1291 is stored as 1292 and 1291.
  EXPECT_EQ(editorBufferEntry(window, 1).selectionEnd, 1291);
  // The value -1 is neither flag state, so the check below also proves that the call wrote its
  // output. The flag runs opposite to the changed field: 0 means modified, 1 means unmodified.
  int flag = -1;
  YYEditBufferFlag(window, 1, flag);
  EXPECT_EQ(flag, 0) << "modified: it needs the save prompt";
  EXPECT_EQ(editorBufferEntry(window, 1).changed, 1);
  EXPECT_NE(editorBufferEntry(window, 1).text, nullptr) << "kept while the buffer is not shown";
  EXPECT_EQ(shownText(window).substr(0, 8), "second 1");
  // Buffer 1 is modified, but that state must stay in its entry and not pass to the file just
  // loaded into the same control.
  EXPECT_FALSE(control(window).isModified());
  EXPECT_EQ(record(window).changed, 0);

  // This one call stores buffer 2 and restores buffer 1, so both halves of a switch are checked
  // below.
  YYEditSelectBuffer(window, 1);
  YYEditBufferFlag(window, 2, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(editorBufferEntry(window, 1).text, nullptr) << "given up when shown";
  EXPECT_EQ(record(window).fileName, first);
  EXPECT_EQ(native(window).title(), "Listing - [" + first + "]");
  EXPECT_TRUE(control(window).isModified());
  EXPECT_EQ(record(window).changed, 1);
  // The stored start of 1292 loses its extra 1 again on the way back to the control, which gives
  // the caret at 1291.
  EXPECT_EQ(control(window).selectionStart(), 1291);
  EXPECT_EQ(control(window).selectionEnd(), 1291);
  EXPECT_EQ(control(window).firstVisibleLine(), firstLine);
  EXPECT_FALSE(control(window).canUndo()) << "nothing to undo after a restore";
  EXPECT_EQ(platform::toolbarButtonState(native(window), kEditUndo), 0);
  EXPECT_NE(shownText(window).find("X"), std::string::npos);
  // Buffer n has the menu item kEditFirstBufferItem + n - 1, and the check mark has to move with
  // the shown buffer.
  EXPECT_TRUE(menuChecked(window, kEditFirstBufferItem));
  EXPECT_FALSE(menuChecked(window, kEditFirstBufferItem + 1));
}

TEST_F(EditorBuffers, SwitchingToTheShownBufferDoesNothingAndAnEmptyOneComesBackEmpty) {
  const int window = openEditor(kEditorSeveralBuffers);
  typeText(window, "typed");
  // A restore clears the undo history, as the test above shows, so undo still being possible
  // proves that the text was not reloaded. The null text in the entry proves that it was not
  // stored either.
  YYEditBufferSwitch(window, 1, 1);
  EXPECT_TRUE(control(window).canUndo()) << "no store and no restore";
  EXPECT_EQ(editorBufferEntry(window, 1).text, nullptr);

  // The second New hides buffer 2 while it is still empty, so an empty text goes through a store
  // and a restore.
  ASSERT_TRUE(choose(window, kEditNew));
  ASSERT_TRUE(choose(window, kEditNew));
  YYEditSelectBuffer(window, 2);
  EXPECT_EQ(shownText(window), "");
  EXPECT_EQ(control(window).selectionStart(), 0);
  EXPECT_EQ(control(window).selectionEnd(), 0);
  YYEditSelectBuffer(window, 1);
  EXPECT_EQ(shownText(window), "typed");
}

TEST_F(EditorBuffers, ARichTextBufferKeepsItsFormats) {
  const int window = openEditor(kEditorSeveralBuffers | kEditorRichText);
  typeText(window, "fixed part, free part");
  // Positions 0 to 10 cover "fixed part"; the word "free" at 12 to 16 stays open to editing.
  // Protection is a format of the characters, so it would be lost if only plain text were stored.
  control(window).setProtected(0, 10, true);
  ASSERT_TRUE(choose(window, kEditNew));
  YYEditSelectBuffer(window, 1);
  control(window).select(0, 5);
  EXPECT_FALSE(control(window).selectionUnprotected());
  control(window).select(12, 16);
  EXPECT_TRUE(control(window).selectionUnprotected());
}

TEST_F(EditorBuffers, DeletingTheSecondOfFourMovesTheLaterEntriesDownAndClearsTheLast) {
  const int window = openEditor(kEditorSeveralBuffers);
  typeText(window, "one");
  // Buffer 1 already holds "one", so the three rounds fill buffers 2 to 4 and leave buffer 4
  // shown.
  for (const char* text : {"two", "three", "four"}) {
    ASSERT_TRUE(choose(window, kEditNew));
    typeText(window, text);
  }
  YYEditBufferSetName(window, 2, "two.txt");
  YYEditBufferSetName(window, 3, "three.txt");
  // Entries 5 and 35 belong to no open buffer. They are named to show that the move runs through
  // the whole table and does not stop at the buffer count.
  YYEditBufferSetName(window, 5, "left by an earlier editor");
  YYEditBufferSetName(window, kEditorBuffers, "last.txt");
  // Buffer 1 is shown before the delete, so the texts of buffers 2 to 4 are all in the table when
  // the entries move.
  YYEditSelectBuffer(window, 1);

  // Entry 3 moves to 2, 4 to 3, 5 to 4, and so on up to 35, which moves to 34; entry 35 is then
  // cleared so that its old contents do not exist twice.
  YYEditBufferDelete(window, 2);
  EXPECT_EQ(editorBufferName(window, 2), "three.txt");
  EXPECT_EQ(editorBufferName(window, 3), record(window).fileName) << "buffer 4 was unnamed";
  EXPECT_EQ(editorBufferName(window, 4), "left by an earlier editor");
  EXPECT_EQ(editorBufferName(window, kEditorBuffers - 1), "last.txt");
  EXPECT_FALSE(editorBufferEntry(window, kEditorBuffers).name.has_value()) << "the last entry is cleared";
  EXPECT_EQ(editorBufferEntry(window, kEditorBuffers).text, nullptr);
  EXPECT_EQ(editorBufferEntry(window, kEditorBuffers).notModified, 0);
  // The texts must have moved together with the names: entry 2 now gives the text typed in buffer
  // 3, and entry 3 that of buffer 4.
  YYEditBufferRestore(window, 2);
  EXPECT_EQ(shownText(window), "three");
  YYEditBufferRestore(window, 3);
  EXPECT_EQ(shownText(window), "four");
}

TEST_F(EditorBuffers, TheNameOfABufferIsItsTextWithoutTrailingBlanksThenANulThenBlanks) {
  const int window = openEditor(kEditorSeveralBuffers);
  editorBufferEntry(window, 7) = EditorBufferEntry{};  // as the start-up leaves it: earlier editors leave names
  // The expected string needs its explicit length of 6, because a plain literal would end at the
  // leading NUL.
  EXPECT_EQ(bufferNameField(window, 7, 6), std::string("\0     ", 6)) << "never named";
  // The 13 characters are the name (6), two blanks, a NUL and "rest". The name ends at the NUL,
  // and the blanks before it are dropped.
  YYEditBufferSetName(window, 7, std::string_view("ab.txt  \0rest", 13));
  EXPECT_EQ(bufferNameField(window, 7, 10), std::string("ab.txt\0   ", 10));
  // With room for four characters the name fills the field, and neither the NUL nor a blank is
  // written.
  EXPECT_EQ(bufferNameField(window, 7, 4), "ab.t") << "cut to the output";
}

TEST_F(EditorBuffers, ThirtyFiveBuffersAtMostAndAnOpenFileIsShownWhateverItsPath) {
  std::vector<std::string> files;
  // There is one file more than there are buffers, to try the refusal. File n sits at index n - 1
  // and goes into buffer n.
  for (int n = 1; n <= kEditorBuffers + 1; ++n) files.push_back(file("f" + std::to_string(n) + ".txt", "file " + std::to_string(n)));
  const int window = openEditor(kEditorSeveralBuffers, files[0]);
  for (int n = 2; n <= kEditorBuffers; ++n) ASSERT_EQ(createEditor(kEditorSeveralBuffers, files[n - 1]), kEditorCreated) << n;
  // The access keys run from 1 to 9 and then from A to Z, so buffer 10 gets A and buffer 35, the
  // last, gets Z.
  EXPECT_EQ(menuText(window, kEditViewPopup + 9), "&9 " + files[8]);
  EXPECT_EQ(menuText(window, kEditViewPopup + 10), "&A " + files[9]);
  EXPECT_EQ(menuText(window, kEditViewPopup + 35), "&Z " + files[34]);
  EXPECT_TRUE(menuChecked(window, kEditViewPopup + 35));

  EXPECT_EQ(createEditor(kEditorSeveralBuffers, files[kEditorBuffers]), kEditorNoBuffer);
  EXPECT_EQ(record(window).bufferCount, kEditorBuffers);
  EXPECT_EQ(shownText(window), "file 35") << "the shown buffer stays";

  ASSERT_EQ(::symlink(files[4].c_str(), pathOf("link.txt").c_str()), 0);
  const std::string other = (folder() / "sub" / ".." / "f3.txt").string();
  // The path goes through "sub" and back out, so the folder has to exist before the file system
  // can resolve it to f3.txt.
  std::filesystem::create_directory(folder() / "sub");
  // The table is full here, so the search for an open file must come before the check for a free
  // buffer. It has to compare the files themselves, as the path texts differ.
  EXPECT_EQ(createEditor(kEditorSeveralBuffers, other), kEditorCreated) << "a file already open needs no buffer";
  EXPECT_EQ(record(window).currentBuffer, 3);
  EXPECT_EQ(shownText(window), "file 3");
  EXPECT_EQ(createEditor(kEditorSeveralBuffers, pathOf("link.txt")), kEditorCreated);
  EXPECT_EQ(record(window).currentBuffer, 5) << "the same file by a link";
  EXPECT_EQ(record(window).bufferCount, kEditorBuffers);
}

TEST_F(EditorBuffers, ASoleUnusedBufferTakesTheFileAndAFailedLoadLeavesAnEmptyNamedBuffer) {
  MessageBoxScript boxes;
  const std::string a = file("a.txt", "text of a");
  const int window = openEditor(kEditorSeveralBuffers);
  ASSERT_EQ(createEditor(kEditorSeveralBuffers, a), kEditorCreated);
  EXPECT_EQ(record(window).bufferCount, 1) << "the empty, unnamed, unmodified buffer is used";
  EXPECT_EQ(menuText(window, kEditFirstBufferItem), "&1 " + a);

  // Buffer 1 now has a name, so it no longer counts as unused and a second buffer is added. The
  // load failure is told in a box, while the result code still says created.
  ASSERT_EQ(createEditor(kEditorSeveralBuffers, pathOf("missing.txt")), kEditorCreated);
  ASSERT_EQ(boxes.shown().size(), 1U);
  EXPECT_EQ(boxes.shown()[0].title, "Open Error");
  EXPECT_EQ(record(window).bufferCount, 2) << "the program's buffer stays, emptied";
  EXPECT_EQ(shownText(window), "");
  EXPECT_EQ(menuText(window, kEditFirstBufferItem + 1), "&2 " + pathOf("missing.txt"));
  YYEditSelectBuffer(window, 1);
  EXPECT_EQ(shownText(window), "text of a") << "no buffer lost";
}

}  // namespace
}  // namespace orva
