/*
 * Checks how a message box request is normalised before it is shown and how its answer is kept
 * afterwards. A MessageBoxScript stands in for the display while it is alive: it hands out queued
 * answers in order and records each request, and its end brings back the handler that was there
 * before. With no script the box is written to standard error and answered by a fixed rule, which
 * has its own table. The last answer and the last error are global, so they outlive a single call.
 */
#include "toolkit/core/message_box.h"

#include "toolkit/core/error_state.h"

#include "tests/support/row_name.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

// Pairs the button set and default passed by the caller with the set and the 1-based button
// position that the box should receive.
struct DefaultRow {
  const char* name;
  int buttons;
  int defaultButton;
  int expectedButtons;
  int expectedPosition;
};

class DefaultButtonTable : public testing::TestWithParam<DefaultRow> {};

// No answer is queued, because only the recorded request matters here.
TEST_P(DefaultButtonTable, ChoosesTheDefaultButton) {
  const DefaultRow& row = GetParam();
  MessageBoxScript script;
  WMessageBox(row.buttons, kIconQuestion, row.defaultButton, "text", "title");
  ASSERT_EQ(script.shown().size(), 1U);
  EXPECT_EQ(script.shown().front().buttons, row.expectedButtons);
  EXPECT_EQ(script.shown().front().defaultPosition, row.expectedPosition);
}

// The default value is not simply a position. For Yes/No, 0 selects the second button; for set 5,
// 1 selects position 2 and 2 selects position 1, while 0 falls to position 3. The unknown set 7
// becomes set 0, whose single button is the default whatever was asked for.
INSTANTIATE_TEST_SUITE_P(Rows, DefaultButtonTable,
                         testing::Values(DefaultRow{"YesNoWithZeroMakesNoTheDefault", 3, 0, 3, 2},
                                         DefaultRow{"YesNoWithOneMakesYesTheDefault", 3, 1, 3, 1},
                                         DefaultRow{"OkCancelWithTwoMakesCancelTheDefault", 1, 2, 1, 2},
                                         DefaultRow{"YesNoCancelWithTwo", 4, 2, 4, 2},
                                         DefaultRow{"YesNoCancelWithAnyOtherValue", 4, 9, 4, 3},
                                         DefaultRow{"AbortRetryIgnoreWithOneIsRetry", 5, 1, 5, 2},
                                         DefaultRow{"AbortRetryIgnoreWithTwoIsAbort", 5, 2, 5, 1},
                                         DefaultRow{"AbortRetryIgnoreOtherwiseIgnore", 5, 0, 5, 3},
                                         DefaultRow{"UnknownSetShowsOnlyOk", 7, 2, 0, 1}),
                         testing_support::rowName<DefaultRow>);

// focusField starts at 12 so that its reset to 0 can be seen. Trailing blanks of both text and
// title are cut before the box is shown.
TEST(MessageBox, TheAnswerIsKeptForWDialogInfo) {
  MessageBoxScript script;
  script.answer(kAnswerNo);
  dialogAnswers().focusField = 12;
  WMessageBox(kButtonsYesNo, kIconQuestion, 1, "Store the sounding?   ", "Tavrolen Library Message  ");
  EXPECT_EQ(dialogAnswers().lastResult, kAnswerNo);
  EXPECT_EQ(dialogAnswers().focusField, 0);
  EXPECT_EQ(script.shown().front().text, "Store the sounding?");
  EXPECT_EQ(script.shown().front().title, "Tavrolen Library Message");
}

// The two answers are used in turn: the first call stores OK, the second fails and must leave that
// OK in place. The error state is cleared at both ends so that 1004 comes from this test and does
// not leak into the next.
TEST(MessageBox, ABoxThatCannotBeShownReports1004AndKeepsThePreviousAnswer) {
  toolkitErrors() = ToolkitErrorState{};
  MessageBoxScript script;
  script.answer(kAnswerOk);
  script.answer(kAnswerNotShown);
  WMessageBox(kButtonsOkCancel, kIconNone, 1, "a", "b");
  WMessageBox(kButtonsOkCancel, kIconNone, 1, "a", "b");
  EXPECT_EQ(dialogAnswers().lastResult, kAnswerOk);
  EXPECT_EQ(toolkitErrors().lastErrorCode, 1004);
  toolkitErrors() = ToolkitErrorState{};
}

TEST(MessageBox, UnknownIconsShowNone) {
  MessageBoxScript script;
  WMessageBox(kButtonsOk, 9, 1, "a", "b");
  EXPECT_EQ(script.shown().front().icon, kIconNone);
}

// The position is the default button of the request, which matters only for sets that have no way
// to cancel.
struct UnattendedRow {
  const char* name;
  int buttons;
  int defaultPosition;
  int answer;
  const char* button;  // the caption of the button that answer stands for
};

class UnattendedTable : public testing::TestWithParam<UnattendedRow> {};

// The caption is checked as well because one answer code names different buttons: kAnswerOk is
// "Yes" in a Yes/No box, and kAnswerCancel is "Ignore" in an Abort/Retry/Ignore box.
TEST_P(UnattendedTable, DismissesTheBox) {
  MessageBoxRequest request;
  request.buttons = GetParam().buttons;
  request.defaultPosition = GetParam().defaultPosition;
  EXPECT_EQ(unattendedAnswer(request), GetParam().answer);
  EXPECT_EQ(buttonName(request.buttons, unattendedAnswer(request)), GetParam().button);
}

// Sets with a Cancel button are cancelled even when the default is position 1, and
// Abort/Retry/Ignore gives Ignore although its default is Retry. Only Yes/No follows the default,
// so both of its positions have a row.
INSTANTIATE_TEST_SUITE_P(Rows, UnattendedTable,
                         testing::Values(UnattendedRow{"OkOnly", kButtonsOk, 1, kAnswerOk, "OK"},
                                         UnattendedRow{"OkCancelCancels", kButtonsOkCancel, 1, kAnswerCancel, "Cancel"},
                                         UnattendedRow{"RetryCancelCancels", kButtonsRetryCancel, 1, kAnswerCancel,
                                                       "Cancel"},
                                         UnattendedRow{"YesNoTakesTheDefaultNo", kButtonsYesNo, 2, kAnswerNo, "No"},
                                         UnattendedRow{"YesNoTakesTheDefaultYes", kButtonsYesNo, 1, kAnswerOk, "Yes"},
                                         UnattendedRow{"YesNoCancelCancels", kButtonsYesNoCancel, 1, kAnswerCancel,
                                                       "Cancel"},
                                         UnattendedRow{"AbortRetryIgnoreIgnores", kButtonsAbortRetryIgnore, 2,
                                                       kAnswerCancel, "Ignore"}),
                         testing_support::rowName<UnattendedRow>);

// A carriage return in the text comes out as a line break. The answer is Cancel although the
// default is the first button, as the unattended rule demands.
TEST(MessageBox, WithoutAScriptTheTextGoesToStandardError) {
  testing::internal::CaptureStderr();
  WMessageBox(kButtonsOkCancel, kIconExclamation, 1, "line one\rline two", "Library Error");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Library Error] line one\nline two\n");
  EXPECT_EQ(dialogAnswers().lastResult, kAnswerCancel);
}

// The inner script takes the first box and its own answer; when its block ends, the second box
// reaches the outer script, whose queued No is still unused. The outer one therefore records one
// box and not two.
TEST(MessageBox, AScriptPutsBackTheHandlerItReplaced) {
  MessageBoxScript outer;
  outer.answer(kAnswerNo);
  {
    MessageBoxScript inner;
    inner.answer(kAnswerOk);
    WMessageBox(kButtonsYesNo, kIconNone, 1, "a", "b");
    EXPECT_EQ(dialogAnswers().lastResult, kAnswerOk);
  }
  WMessageBox(kButtonsYesNo, kIconNone, 1, "a", "b");
  EXPECT_EQ(dialogAnswers().lastResult, kAnswerNo);
  EXPECT_EQ(outer.shown().size(), 1U);
}

// The caller gives only title and text; the icon, the single button and the fatal mark are set by
// YYFatalBox itself. The call has to return for these checks to run.
TEST(MessageBox, TheFatalBoxHasTheStopIconAndOk) {
  MessageBoxScript script;
  YYFatalBox("Strandoveil", "Abnormal exit (code 1) : x");
  ASSERT_EQ(script.shown().size(), 1U);
  EXPECT_TRUE(script.shown().front().fatal);
  EXPECT_EQ(script.shown().front().icon, kIconStop);
  EXPECT_EQ(script.shown().front().buttons, kButtonsOk);
  EXPECT_EQ(script.shown().front().title, "Strandoveil");
}

}  // namespace
}  // namespace orva
