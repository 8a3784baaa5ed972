// Dialog templates, extras and bitmaps in the resource text: what is read, and what the resource
// check reports as wrong.

#include "platform/qt/window_styles.h"
#include "toolkit/resources/resource_bundle.h"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

using platform::ControlClass;

// Gives resource text to parseResourceText and examines its two results, the bundle it fills and
// the list of problems. One text with a dialog, extras and a bitmap must be read without a
// problem; then a table of short texts, each with one mistake, must give exactly one problem with
// its line and wording. The bundle's entries are looked up by the number in each statement, and no
// dialog is loaded or shown.
TEST(DialogResourceText, ATemplateItsControlsExtrasAndBitmapsAreRead) {
  ResourceBundle bundle;
  std::vector<ResourceProblem> problems;
  parseResourceText(R"(
dialog 127 "Save \"Changes\"" 10 20 200 62 WS_POPUP WS_CAPTION DS_MODALFRAME WS_EX_TOOLWINDOW
  STATIC -1 "Save Changes To" 8 8 184 8
  button 6 "&Yes" 36 40 46 14 BS_DEFPUSHBUTTON WS_TABSTOP 0x8000
  msctls_TRACKBAR32 7 "" 1 2 3 4 TBS_ENABLESELRANGE ~WS_VISIBLE
end
extras 127
  "[Checks]"
  " 1046 0"
  "  Leading blanks stay"
end
bitmap 122 "strip.xpm"
)",
                    bundle, &problems);
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(bundle.dialogs.count(127), 1u);
  const platform::DialogTemplate& dialog = bundle.dialogs[127];
  EXPECT_EQ(dialog.caption, "Save \"Changes\"");
  EXPECT_EQ(dialog.x, 10);
  EXPECT_EQ(dialog.height, 62);
  // A dialog's style holds just the words given, without the defaults that controls receive, and
  // the WS_EX_ word from the same list goes into exStyle.
  EXPECT_EQ(dialog.style, platform::kWsPopup | platform::kWsCaption | platform::kDsModalFrame);
  EXPECT_EQ(dialog.exStyle, platform::kWsExToolWindow);
  ASSERT_EQ(dialog.controls.size(), 3u);
  EXPECT_EQ(dialog.controls[0].id, -1);
  EXPECT_EQ(dialog.controls[0].controlClass, ControlClass::Static);
  EXPECT_EQ(dialog.controls[0].style, platform::kWsChild | platform::kWsVisible) << "children and visible by default";
  EXPECT_EQ(dialog.controls[1].controlClass, ControlClass::Button) << "class names in any case";
  // A plain number among the style words is joined to the named bits, so 0x8000 appears beside
  // them.
  EXPECT_EQ(dialog.controls[1].style,
            platform::kWsChild | platform::kWsVisible | platform::kBsDefPushButton | platform::kWsTabStop | 0x8000u);
  EXPECT_EQ(dialog.controls[2].controlClass, ControlClass::Trackbar);
  // The default visible bit is taken away by ~WS_VISIBLE, while the default child bit remains.
  EXPECT_EQ(dialog.controls[2].style, platform::kWsChild | platform::kTbsEnableSelRange) << "~ clears";
  // Only the quotes are removed; blanks at the start of a quoted line belong to the text.
  EXPECT_EQ(bundle.extras[127], "[Checks] \n 1046 0 \n  Leading blanks stay \n")
      << "every line ends with a blank and a line feed";
  EXPECT_EQ(bundle.bitmaps[122], "strip.xpm");
}

TEST(DialogResourceText, TheCheckNamesTheLineAndWhatIsWrong) {
  struct Row {
    std::string name;
    std::string text;
    int line;
    std::string problem;
  };
  const Row rows[] = {
      {"unknown class", "dialog 1 \"A\" 0 0 9 9\n  FANCY 2 \"\" 0 0 1 1\nend\n", 2,
       "control: unknown control class \"FANCY\""},
      {"style of another class", "dialog 1 \"A\" 0 0 9 9\n  EDIT 2 \"\" 0 0 1 1 BS_PUSHBUTTON\nend\n", 2,
       "control: unknown style \"BS_PUSHBUTTON\""},
      {"dialog style on a control", "dialog 1 \"A\" 0 0 9 9\n  EDIT 2 \"\" 0 0 1 1 DS_CONTROL\nend\n", 2,
       "control: unknown style \"DS_CONTROL\""},
      {"text not quoted", "dialog 1 \"A\" 0 0 9 9\n  EDIT 2 name 0 0 1 1\nend\n", 2,
       "control: the text \"name\" is not quoted"},
      {"size no number", "dialog 1 \"A\" 0 0 9 x\nend\n", 1, "dialog: \"x\" is no number of dialog units"},
      {"too few words", "dialog 1 \"A\" 0 0 9 9\n  EDIT 2 \"\" 0 0\nend\n", 2,
       "control: too few words: an id, a quoted text and four numbers are needed"},
      {"dialog without end", "\ndialog 1 \"A\" 0 0 9 9\n  EDIT 2 \"\" 0 0 1 1\n", 2, "dialog block without its end"},
      {"extras line not quoted", "extras 4\n  [Checks]\nend\n", 2, "extras: each line is one quoted text"},
      {"unknown statement", "dailog 1 \"A\" 0 0 9 9\n", 1,
       "\"dailog\" is no statement of the resource text, or its words are incomplete"},
  };
  for (const Row& row : rows) {
    // A new bundle and list for each row keep one row's problem out of the next row's count.
    ResourceBundle bundle;
    std::vector<ResourceProblem> problems;
    parseResourceText(row.text, bundle, &problems);
    ASSERT_EQ(problems.size(), 1u) << row.name;
    EXPECT_EQ(problems[0].line, row.line) << row.name;
    EXPECT_EQ(problems[0].text, row.problem) << row.name;
  }
}

}  // namespace
}  // namespace orva
