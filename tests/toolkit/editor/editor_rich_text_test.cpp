// Formatted text given to an editor's control and taken back: every format survives, the faces
// show in the bundled faces of their kind, protected text is protected, and the load leaves
// nothing to undo and the text unmodified.

#include "platform/qt/editor_simulation.h"
#include "tests/toolkit/editor/editor_fixture.h"
#include "tests/toolkit/editor/rich_text_samples.h"
#include "toolkit/editor/rtf_codec.h"

#include <string>

namespace orva {
namespace {

using platform::RichTextRuns;
using testing_support::EditorTest;
using testing_support::everyRichTextFormat;
using testing_support::richTextPlain;

using EditorRichText = EditorTest;

// The position of the text's first character in the control (line breaks count one).
int positionOf(const RichTextRuns& runs, const std::string& text) {
  const std::size_t at = richTextPlain(runs).find(text);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

TEST_F(EditorRichText, LoadedRunsComeBackUnchangedWithNothingToUndoAndTheCaretAtTheStart) {
  const int window = openEditor(kEditorRichText);
  platform::NativeEditor& editor = control(window);
  editor.loadText("old text");
  editor.select(2, 4);
  const RichTextRuns runs = everyRichTextFormat();
  editor.loadRuns(runs);
  EXPECT_EQ(editor.runs(), runs);
  EXPECT_FALSE(editor.isModified());
  EXPECT_FALSE(editor.canUndo());
  EXPECT_EQ(editor.selectionStart(), 0);
  EXPECT_EQ(editor.selectionEnd(), 0);
  std::string expected = richTextPlain(runs);
  expected.pop_back();
  EXPECT_EQ(shownText(window), expected);
  // Through the file format and back.
  editor.loadRuns(ReadRtf(WriteRtf(editor.runs())));
  EXPECT_EQ(editor.runs(), runs);
}

TEST_F(EditorRichText, FacesShowInTheBundledFaceOfTheirKindAndKeepTheirNames) {
  const int window = openEditor(kEditorRichText);
  const RichTextRuns runs = everyRichTextFormat();
  control(window).loadRuns(runs);
  struct Shown {
    const char* text;
    const char* face;
  };
  for (const Shown shown : {Shown{"serif", "DejaVu Serif"}, Shown{"console", "DejaVu Sans Mono"},
                            Shown{"sans", "DejaVu Sans"}}) {
    EXPECT_EQ(platform::shownFaceAt(textWidget(window), positionOf(runs, shown.text)), shown.face) << shown.text;
  }
  RichTextRuns courier;
  courier.paragraphs.push_back({platform::ParagraphAlignment::Left, false, {{"typed", {.face = "Courier New"}}}});
  control(window).loadRuns(courier);
  EXPECT_EQ(platform::shownFaceAt(textWidget(window), 0), "DejaVu Sans Mono");
  EXPECT_EQ(control(window).runs(), courier);
}

TEST_F(EditorRichText, ProtectedRunsAreProtectedInTheControl) {
  const int window = openEditor(kEditorRichText);
  const RichTextRuns runs = everyRichTextFormat();
  platform::NativeEditor& editor = control(window);
  editor.loadRuns(runs);
  const int start = positionOf(runs, "protected ");
  editor.select(start, start + 4);
  EXPECT_FALSE(editor.selectionUnprotected());
  editor.select(0, 5);
  EXPECT_TRUE(editor.selectionUnprotected());
}

TEST_F(EditorRichText, APlainTextEditorTakesTheTextAlone) {
  const int window = openEditor(0);
  control(window).loadRuns(everyRichTextFormat());
  std::string expected = richTextPlain(everyRichTextFormat());
  expected.pop_back();
  EXPECT_EQ(shownText(window), expected);
  EXPECT_FALSE(control(window).isModified());
  control(window).loadRuns({});
  EXPECT_EQ(shownText(window), "");
}

}  // namespace
}  // namespace orva
