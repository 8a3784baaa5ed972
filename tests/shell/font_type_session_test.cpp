// Edit > Font Type (40167) through the program's own loop, chosen in the root window's menu: the
// Font Parameters dialog shows the [Font] settings, OK stores the buttons' font and style codes
// and the sizes, Cancel changes nothing, a size out of range or not a number is refused with the
// dialog shown again, and nothing is redrawn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/settings_common.h"
#include "tests/support/window_image.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/window/window_table.h"

namespace orva {
namespace {

constexpr int kFontTypeCommand = 40167;
constexpr int kFontParametersDialog = 227;
constexpr int kFontOk = 1;
constexpr int kFontCancel = 2;
constexpr int kFontWidthField = 1408;
constexpr int kFontHeightField = 1409;

class FontTypeSession : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(session.start()); }

  // Chooses Edit > Font Type in the root window's menu; the dialogs it showed.
  std::vector<int> chooseFontType() {
    EXPECT_TRUE(session.choose(kFontTypeCommand, kRootWindow));
    return session.dialogsShown();
  }

  testing_support::ScriptedSession session;
};

TEST_F(FontTypeSession, TheDialogShowsTheSettingsAndOkStoresTheButtonsCodes) {
  struct Case {
    int font, style;  // the buttons pressed
    int iFont, iStyle;
  };
  const Case cases[] = {{1095, 1404, 101, 0}, {1402, 1405, 102, 2}, {1403, 1406, 103, 1}, {1095, 1407, 101, 3}};
  std::size_t shows = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iFont * 10 + c.iStyle);
    settingsCommon().IFont = 103;
    settingsCommon().IStyle = 1;
    settingsCommon().FWidth = 0.022f;
    settingsCommon().FHeight = 0.04f;
    session.dialogs.next().press(c.font).press(c.style).type(kFontWidthField, "0.03").type(kFontHeightField, "0.05").press(kFontOk);
    ASSERT_EQ(chooseFontType().size(), ++shows);
    const DialogScript::Shown& shown = session.dialogs.shown().back();
    EXPECT_EQ(shown.dialog, kFontParametersDialog);
    EXPECT_EQ(shown.caption, "Font Parameters");
    EXPECT_EQ(shown.checks.at(1403), 1);  // Times Roman
    EXPECT_EQ(shown.checks.at(1406), 1);  // Bold
    EXPECT_EQ(shown.checks.at(1404), 0);
    EXPECT_EQ(shown.texts.at(kFontWidthField), "0.0220");
    EXPECT_EQ(shown.texts.at(kFontHeightField), "0.0400");
    EXPECT_EQ(settingsCommon().IFont, c.iFont);
    EXPECT_EQ(settingsCommon().IStyle, c.iStyle);
    EXPECT_FLOAT_EQ(settingsCommon().FWidth, 0.03f);
    EXPECT_FLOAT_EQ(settingsCommon().FHeight, 0.05f);
    EXPECT_TRUE(session.boxTexts().empty());
  }
}

TEST_F(FontTypeSession, CancelChangesNothingAndNothingIsRedrawn) {
  settingsCommon().IFont = 999;  // no family of the dialog: Courier is shown
  settingsCommon().IStyle = 7;   // no style: Regular is shown
  const SettingsCommon before = settingsCommon();
  const std::vector<int> drawn = testing_support::windowImage(kRootWindow);
  session.dialogs.next().press(1402).press(1407).type(kFontWidthField, "0.1").press(kFontCancel);
  ASSERT_EQ(chooseFontType(), std::vector<int>{kFontParametersDialog});
  EXPECT_EQ(session.dialogs.shown()[0].checks.at(1095), 1);
  EXPECT_EQ(session.dialogs.shown()[0].checks.at(1404), 1);
  EXPECT_EQ(settingsCommon().IFont, before.IFont);
  EXPECT_EQ(settingsCommon().IStyle, before.IStyle);
  EXPECT_EQ(settingsCommon().FWidth, before.FWidth);
  EXPECT_EQ(settingsCommon().FHeight, before.FHeight);
  EXPECT_EQ(testing_support::windowImage(kRootWindow), drawn);
}

TEST_F(FontTypeSession, SizesOutOfRangeAreRefusedAndTheDialogShownAgain) {
  struct Case {
    const char* width;
    const char* height;
    const char* message;
  };
  const Case cases[] = {
      {"0", "0.04", "The character width must be a number from 0.005 to 0.2."},
      {"-0.02", "0.04", "The character width must be a number from 0.005 to 0.2."},
      {"0.022", "0.5", "The character height must be a number from 0.005 to 0.2."},
      {"0.022", "0.004", "The character height must be a number from 0.005 to 0.2."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.width) + " " + c.height);
    settingsCommon() = SettingsCommon{};
    const std::size_t boxes = session.boxTexts().size();
    const std::size_t shows = session.dialogs.shown().size();
    session.dialogs.next().press(1402).type(kFontWidthField, c.width).type(kFontHeightField, c.height).press(kFontOk);
    session.dialogs.next().press(kFontCancel);
    chooseFontType();
    ASSERT_EQ(session.dialogs.shown().size(), shows + 2) << "shown again after the refusal";
    ASSERT_EQ(session.boxTexts().size(), boxes + 1);
    EXPECT_EQ(session.boxTexts().back(), c.message);
    // The second show holds what was typed; Cancel there keeps the old settings.
    EXPECT_EQ(session.dialogs.shown().back().checks.at(1402), 1);
    EXPECT_EQ(settingsCommon().IFont, 103);
    EXPECT_EQ(settingsCommon().FWidth, 0.022f);
    EXPECT_EQ(settingsCommon().FHeight, 0.04f);
  }
  // Not a number: the field refuses it, OK does not end the dialog, the settings stay.
  session.dialogs.next().type(kFontWidthField, "wide").press(kFontOk);
  chooseFontType();
  EXPECT_EQ(settingsCommon().FWidth, 0.022f);
  // Corrected on the second show, the values are taken.
  session.dialogs.next().type(kFontHeightField, "0.25").press(kFontOk);
  session.dialogs.next().type(kFontHeightField, "0.2").press(kFontOk);
  chooseFontType();
  EXPECT_FLOAT_EQ(settingsCommon().FHeight, 0.2f);
}

}  // namespace
}  // namespace orva
