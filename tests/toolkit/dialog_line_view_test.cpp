// A read-only multi-line field with a vertical scroll bar, as the flat imports show a file's head:
// it lays out only the lines it shows, yet gives back the text it was given and draws its lines as
// the plain multi-line field does.

#include "platform/qt/gui_application.h"
#include "tests/toolkit/dialog_fixture.h"

#include <string>

namespace orva {
namespace {

// Puts the same text into two read-only fields of one dialog and compares what they give back and
// how they are drawn, the field without a scroll bar serving as the reference. The fixture loads
// and shows the dialog before each test, and WDialogPutString acts on the current dialog, so that
// dialog must stay current. Text and pictures are read through the native dialog by field position
// instead. The scrolling test fills one field only and compares its pictures over time.
constexpr int kPreviewDialog = 257;
constexpr int kView = 2571;  // with a vertical scroll bar
constexpr int kViewWithoutScrollBar = 2572;

// A station file's head: a heading with tabs, then numbered lines.
std::string fileHead(int lines, const std::string& end) {
  std::string text = "Name\tEasting\tNorthing\tZ" + end;
  for (int k = 1; k <= lines; ++k) {
    // With k = 1 the line is "ST1 500012.5 6500007.5 101"; the last number starts again at 100
    // when k reaches 50.
    text += "ST" + std::to_string(k) + " " + std::to_string(500000 + 12 * k) + ".5 " + std::to_string(6500000 + 7 * k) +
            ".5 " + std::to_string(100 + k % 50) + end;
  }
  return text;
}

class LineViewField : public testing_support::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    showModeless(kPreviewDialog);
  }
  static int at(int field) { return indexOf(kPreviewDialog, field); }
  static std::string text(int field) { return dialog(kPreviewDialog).fieldText(at(field)); }
  static platform::WidgetPicture picture(int field) {
    // Events still queued are run first, so that the picture shows the field after the last text
    // or key.
    platform::processPendingEvents();
    return platform::grabField(dialog(kPreviewDialog), at(field));
  }
  static void putBoth(const std::string& text) {
    WDialogPutString(kView, text);
    WDialogPutString(kViewWithoutScrollBar, text);
  }
};

TEST_F(LineViewField, GivesBackTheTextWithItsLinesEndingInCrLf) {
  struct Row {
    const char* name;
    std::string put;
    std::string given;
  };
  // A lone line feed becomes CR LF, an existing CR LF is not doubled, and a last line without an
  // ending gets none.
  const Row rows[] = {
      {"line feeds", "a\tb\nc d\n\nlast", "a\tb\r\nc d\r\n\r\nlast"},
      {"CR LF kept", "a\r\nb\r\n", "a\r\nb\r\n"},
      {"one line", "only", "only"},
      {"a head of thousands of lines", fileHead(3000, "\n"), fileHead(3000, "\r\n")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    putBoth(row.put);
    EXPECT_EQ(text(kView), row.given);
    EXPECT_EQ(text(kView), text(kViewWithoutScrollBar));
  }
  EXPECT_TRUE(dialog(kPreviewDialog).isFieldReadOnly(at(kView)));
  EXPECT_FALSE(dialog(kPreviewDialog).isFieldModified(at(kView)));
}

TEST_F(LineViewField, DrawsItsLinesAsTheMultiLineFieldDoes) {
  struct Row {
    const char* name;
    std::string put;
  };
  const Row rows[] = {
      {"lines beyond the field's foot, a scroll bar", fileHead(2000, "\r\n")},
      {"a few lines", "a\tb\r\n\r\n  c"},
      {"lines wider than the field, wrapped", std::string(400, 'x') + "\r\n" + std::string(30, 'y') + " " + std::string(300, 'z') +
                                                  "\r\n" + fileHead(40, "\r\n") + std::string(200, 'w')},
      {"no text", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    putBoth(row.put);
    const platform::WidgetPicture view = picture(kView);
    // Without this check two empty pictures would count as equal.
    EXPECT_GT(view.width, 100);
    EXPECT_TRUE(view == picture(kViewWithoutScrollBar));
  }
}

TEST_F(LineViewField, ScrollsByLinesWithTheKeysAndANewTextStartsAtTheTop) {
  const std::string head = fileHead(2000, "\r\n");
  // The key below names no field, so the focus is set first; it also precedes the first picture,
  // which keeps the focus from being a difference between the pictures.
  platform::simulateFieldFocus(dialog(kPreviewDialog), at(kView));
  WDialogPutString(kView, head);
  const platform::WidgetPicture top = picture(kView);
  for (int k = 0; k < 5; ++k) platform::simulateDialogKey(dialog(kPreviewDialog), platform::DialogKey::Down);
  EXPECT_FALSE(top == picture(kView));
  // The text is the same as before, so only the scroll position can make the pictures differ.
  WDialogPutString(kView, head);
  EXPECT_TRUE(top == picture(kView));
}

}  // namespace
}  // namespace orva
