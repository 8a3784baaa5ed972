// A buffer holding a plain-text file: real field data files opened as buffers and saved again,
// the bytes a load mends (NULs, a final Ctrl+Z), files that cannot be read or are too long, Save As
// and the backup copy (rich-text files: editor_rich_files_test.cpp).

#include "tests/toolkit/editor/editor_fixture.h"
#include "toolkit/window/standard_dialogs.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::EditorTest;
using testing_support::fileContent;

// Real data (tests/fixtures/samples, see its README): an MT transfer function (LF line ends), TEM
// station coordinates (CR LF) and DC sounding locations (LF, no final line end).
constexpr const char* kSampleFiles[] = {"mt/tf_edi_empower.edi", "MET_TEM_coordinates.txt",
                                        "Mawlamyine_data_locations_1.csv"};

// Drops a CR only when an LF follows, so "a\r\nb" becomes "a\nb" while a lone CR, or a CR as the
// last byte, stays. This matches what an editor shows only for files without lone CRs, which a
// load turns into line breaks.
std::string withLineFeeds(const std::string& bytes) {
  std::string text;
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] == '\r' && k + 1 < bytes.size() && bytes[k + 1] == '\n') continue;
    text.push_back(bytes[k]);
  }
  return text;
}

// Puts a CR before every LF without looking at the byte in front, so the text must hold plain LFs
// already: "a\r\n" would come out as "a\r\r\n". The expected bytes of a save are therefore built
// from the result of withLineFeeds.
std::string withCarriageReturns(const std::string& text) {
  std::string bytes;
  for (const char c : text) {
    if (c == '\n') bytes.push_back('\r');
    bytes.push_back(c);
  }
  return bytes;
}

class EditorFiles : public EditorTest {
 protected:
  // Joins title and text so that one vector comparison checks the number, order and wording of the
  // boxes. The script gathers boxes from the whole test, so counts taken later include the earlier
  // ones.
  std::vector<std::string> boxTexts(const MessageBoxScript& boxes) {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes.shown()) texts.push_back(box.title + ": " + box.text);
    return texts;
  }
};

TEST_F(EditorFiles, RealDataFilesOpenAsBuffersLineForLineAndKeepTheirBytesButForCrLfWhenSaved) {
  std::vector<std::string> names;
  std::vector<std::string> originals;
  for (const char* sample : kSampleFiles) {
    originals.push_back(fileContent(std::filesystem::path("fixtures/samples") / sample));
    ASSERT_FALSE(originals.back().empty()) << sample;
    // The test saves over its files, so it works on copies; filename() drops the "mt/" part, a
    // subfolder the temporary folder does not have.
    names.push_back(file(std::filesystem::path(sample).filename().string(), originals.back()));
  }
  const int window = openEditor(kEditorSeveralBuffers, names[0]);
  // createEditor acts on the current window, the one openEditor has just made, so the other files
  // become further buffers of that window.
  for (std::size_t k = 1; k < names.size(); ++k) ASSERT_EQ(createEditor(kEditorSeveralBuffers, names[k]), kEditorCreated);
  ASSERT_EQ(record(window).bufferCount, 3);
  for (std::size_t k = 0; k < names.size(); ++k) {
    YYEditSelectBuffer(window, static_cast<int>(k) + 1);
    const std::string text = withLineFeeds(originals[k]);
    EXPECT_EQ(shownText(window), text) << kSampleFiles[k];
    // A line end at the close of the text starts one more, empty line: "a\nb\n" has two line feeds
    // and counts three lines.
    EXPECT_EQ(control(window).lineCount(), std::count(text.begin(), text.end(), '\n') + 1) << kSampleFiles[k];
    EXPECT_FALSE(control(window).isModified()) << kSampleFiles[k];
    // The buffer is unmodified here, yet Save still writes it; that is how the LF files come to
    // have CR LF.
    ASSERT_TRUE(choose(window, kEditSave)) << kSampleFiles[k];
    EXPECT_EQ(fileContent(names[k]), withCarriageReturns(text)) << kSampleFiles[k];
  }
  // Reading the events empties the queue, so they are read once, after all three saves.
  EXPECT_EQ(menuEvents(), (std::vector<int>{kEditSave, kEditSave, kEditSave}));
  // What a save changes in these files: the EDI file and the CSV file get CR LF line ends, the
  // coordinates (CR LF already) keep every byte.
  EXPECT_NE(fileContent(names[0]), originals[0]);
  EXPECT_EQ(fileContent(names[1]), originals[1]);
  EXPECT_NE(fileContent(names[2]), originals[2]);
}

TEST_F(EditorFiles, NulBytesLoadAsBlanksAndAFinalCtrlZIsDropped) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string shown;
  };
  // The NUL row gives its length, 6, because a plain literal would end at the first NUL. "a\x1A"
  // and "b" are separate literals because the b would otherwise be read as a further hex digit.
  // Only a Ctrl+Z at the very end is dropped; the inner one stays.
  const Case cases[] = {
      {"NULs", std::string("a\0b\0\0c", 6), "a b  c"},
      {"a final Ctrl+Z", "line\r\n\x1A", "line\n"},
      {"an inner Ctrl+Z", "a\x1A" "b", "a\x1A" "b"},
      {"lone CR and LF", "a\rb\nc\r\n", "a\nb\nc\n"},
      {"an RTF header in a text file", "{\\rtf1 plain}", "{\\rtf1 plain}"},
      {"empty", "", ""},
  };
  for (const Case& row : cases) {
    // Each row writes case.txt anew and gets its own window, closed again below, so no text
    // carries over from the row before.
    const int window = openEditor(0, file("case.txt", row.bytes));
    EXPECT_EQ(shownText(window), row.shown) << row.what;
    // Mending bytes during the load does not count as a change, even where the text now differs
    // from the file.
    EXPECT_FALSE(control(window).isModified()) << row.what;
    WindowCloseChild(window);
  }
}

TEST_F(EditorFiles, EveryByteButTheLineBreaksSurvivesALoadAndASave) {
  std::string bytes;
  // NUL is left out because it loads as a blank, CR and LF because either one alone is saved as CR
  // LF. The counter is an int so that it can pass 255 and end the loop. Ctrl+Z (26) lies in the
  // middle and so is kept.
  for (int code = 1; code < 256; ++code) {
    if (code != '\r' && code != '\n') bytes.push_back(static_cast<char>(code));
  }
  bytes += "\r\n";
  const std::string name = file("bytes.txt", bytes);
  const int window = openEditor(0, name);
  ASSERT_TRUE(choose(window, kEditSave));
  EXPECT_EQ(fileContent(name), bytes);
}

TEST_F(EditorFiles, AFileThatCannotBeReadSaysWhyAndLeavesTheBufferAsItWas) {
  MessageBoxScript boxes;
  const std::string missing = pathOf("missing.txt");
  const int window = openEditor(0, missing);
  EXPECT_EQ(boxTexts(boxes), std::vector<std::string>{"Open Error: No such file or directory\n" + missing});
  EXPECT_EQ(native(window).title(), "Listing - [" + missing + "]") << "the new editor keeps the name: a file to make";

  typeText(window, "kept");
  // The result is kEditorCreated even when the file cannot be loaded; the failure shows in the
  // message box and the cleared name. "folder" does not exist yet, so this is the second box.
  ASSERT_EQ(createEditor(0, pathOf("folder")), kEditorCreated);
  EXPECT_EQ(record(window).fileName, "") << "a file given later that cannot be loaded leaves no name";
  // The same path now exists but is a directory, a different reason to fail, which brings the
  // third box.
  std::filesystem::create_directory(folder() / "folder");
  ASSERT_EQ(createEditor(0, pathOf("folder")), kEditorCreated);
  EXPECT_EQ(boxes.shown().size(), 3U);
  EXPECT_EQ(shownText(window), "kept");

  // The new window becomes the current one, so the quiet loads below do not touch the editor that
  // holds "kept".
  const int quiet = openWindow();
  ASSERT_EQ(createEditor(kEditorQuietLoad, missing), kEditorCreated);
  EXPECT_EQ(boxes.shown().size(), 3U) << "no box for a quiet editor's first file";
  ASSERT_EQ(createEditor(kEditorQuietLoad, missing), kEditorCreated);
  EXPECT_EQ(boxes.shown().size(), 3U) << "nor for a file the program gives it later";
  EXPECT_TRUE(windowIsOpen(quiet));
}

TEST_F(EditorFiles, ATextBeyondTheLimitIsRefusedWithAMessage) {
  MessageBoxScript boxes;
  const int window = openEditor(kEditorSeveralBuffers, file("small.txt", "small"));
  // The limit is lowered in the record to keep the files small. "1234567890\r\n1" has 13 bytes but
  // 12 characters and fits; one more digit makes 13 characters and is refused.
  record(window).textLimit = 12;
  const std::string fits = file("fits.txt", "1234567890\r\n1");
  const std::string over = file("over.txt", "1234567890\r\n12");
  ASSERT_EQ(createEditor(kEditorSeveralBuffers, fits), kEditorCreated);
  EXPECT_EQ(shownText(window), "1234567890\n1") << "12 characters: a CR LF is one";
  ASSERT_EQ(createEditor(kEditorSeveralBuffers, over), kEditorCreated);
  EXPECT_EQ(boxTexts(boxes), std::vector<std::string>{"Open Error: File too large\n" + over});
  // The refused file leaves an empty text showing, not that of the buffer shown before.
  EXPECT_EQ(shownText(window), "");

  const std::string huge = pathOf("huge.txt");
  // resize_file needs an existing file, so an empty one is made first.
  file("huge.txt", "");
  // Even if every two bytes were a CR LF, this size would give kEditorTextLimit + 1 characters, so
  // the size alone proves the text too long.
  std::filesystem::resize_file(huge, 2ULL * kEditorTextLimit + 2);  // sparse: never read
  const int full = openEditor(0);
  ASSERT_EQ(createEditor(0, huge), kEditorCreated);
  EXPECT_EQ(boxes.shown().size(), 2U);
  EXPECT_EQ(boxes.shown().back().text, "File too large\n" + huge);
  EXPECT_EQ(shownText(full), "");
}

TEST_F(EditorFiles, SaveAsNamesTheBufferAndTheBackupKeepsTheFormerFile) {
  StandardDialogScript dialogs;
  const std::string old = file("old.txt", "old text\r\n");
  const int window = openEditor(kEditorSeveralBuffers | kEditorBackup | kEditorModifiedMark, old);
  typeText(window, "new ");
  EXPECT_EQ(native(window).title(), "Listing - [" + old + " *]");
  ASSERT_TRUE(choose(window, kEditSave));
  EXPECT_EQ(fileContent(old), "new old text\r\n");
  EXPECT_EQ(fileContent(old + ".bak"), "old text\r\n");
  EXPECT_EQ(native(window).title(), "Listing - [" + old + "]") << "saved: not modified";
  EXPECT_EQ(record(window).changed, 1) << "a save leaves the changed word";

  const std::string renamed = pathOf("renamed.txt");
  // The dialog's answer is set before the command that opens it; 2 is the filter the person picks.
  dialogs.chooseFiles({renamed}, 2);
  ASSERT_TRUE(choose(window, kEditSaveAs));
  ASSERT_EQ(dialogs.shown().size(), 1U);
  EXPECT_EQ(dialogs.shown()[0].flags & kFileSave, kFileSave);
  EXPECT_EQ(fileContent(renamed), "new old text\r\n");
  EXPECT_FALSE(std::filesystem::exists(renamed + ".bak")) << "no former file to keep; the save goes on";
  EXPECT_EQ(record(window).fileName, renamed);
  EXPECT_EQ(bufferWord(record(window).filterIndex, 1), 2) << "the filter chosen is the buffer's";
  EXPECT_EQ(menuText(window, kEditFirstBufferItem), "&1 " + renamed);
  EXPECT_EQ(native(window).title(), "Listing - [" + renamed + "]");
  EXPECT_EQ(menuEvents(), (std::vector<int>{kEditSave, kEditSaveAs}));

  ASSERT_TRUE(choose(window, kEditNew));
  typeText(window, "unnamed");
  // No answer is scripted for this second dialog, which therefore counts as cancelled. choose is
  // still true, as it tells only whether the menu item could be chosen.
  ASSERT_TRUE(choose(window, kEditSave));
  EXPECT_EQ(dialogs.shown().size(), 2U) << "an unnamed buffer is asked for a name";
  EXPECT_TRUE(menuEvents() == std::vector<int>{kEditNew}) << "cancelled: not saved";
}

TEST_F(EditorFiles, ASaveThatCannotWriteSaysWhyAndKeepsTheTextModified) {
  MessageBoxScript boxes;
  StandardDialogScript dialogs;
  const int window = openEditor(0);
  typeText(window, "text");
  const std::string nowhere = pathOf("no/such/folder.txt");
  dialogs.chooseFiles({nowhere});
  // The parent folders of the chosen name do not exist, so the file cannot be made. The failure
  // shows in the box, the modified state and the absence of a Save As event, not in the result of
  // choose.
  ASSERT_TRUE(choose(window, kEditSaveAs));
  EXPECT_EQ(boxTexts(boxes), std::vector<std::string>{"Open Error: No such file or directory\n" + nowhere});
  EXPECT_TRUE(control(window).isModified());
  EXPECT_TRUE(menuEvents().empty());
}

}  // namespace
}  // namespace orva
