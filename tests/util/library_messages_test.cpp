/*
 * Checks the library's message boxes and its yes, no or cancel dialog without a user. A
 * MessageBoxScript or DialogScript gives the answers and records what was shown, and one test
 * installs a handler that presses Enter instead. The tests look both ways: at the request a
 * function makes, and at how the answer comes back through its bool references.
 */
#include "util/library_messages.h"

#include "tests/support/program_resources.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

// The answer of the box's default button: what pressing Enter gives.
int pressEnter(const MessageBoxRequest& request) {
  // Default positions count from 1 and the answers from 0. For a Yes and No box with default
  // position 2 this gives the answer of No.
  return buttonAnswers(request.buttons)[static_cast<std::size_t>(request.defaultPosition - 1)];
}

TEST(LibraryBoxes, ShowTheirTextUnderTheLibraryTitleWithTheirButtonsIconAndDefault) {
  struct Row {
    const char* name;
    // Gives the functions one shape. Those that also take a bool by reference get a local one,
    // whose starting value matters for LibAskDefault: true puts the default on button 1, false on
    // button 2. LibAsk has button 2 even when entered with true.
    std::function<void(std::string_view)> show;
    int buttons, icon, defaultPosition;
  };
  const Row rows[] = {
      {"LibMessage", [](std::string_view t) { LibMessage(t); }, kButtonsOk, kIconInformation, 1},
      {"LibNotice", [](std::string_view t) { LibNotice(t); }, kButtonsOk, kIconExclamation, 1},
      {"LibConfirm", [](std::string_view t) { bool c = false; LibConfirm(t, c); }, kButtonsOkCancel,
       kIconInformation, 1},
      {"LibAskDefault entered true", [](std::string_view t) { bool a = true; LibAskDefault(t, a); },
       kButtonsYesNo, kIconQuestion, 1},
      {"LibAskDefault entered false", [](std::string_view t) { bool a = false; LibAskDefault(t, a); },
       kButtonsYesNo, kIconQuestion, 2},
      {"LibAsk", [](std::string_view t) { bool a = true; LibAsk(t, a); }, kButtonsYesNo, kIconExclamation, 2},
      // The program's diagnostics sink shows a message as LibMessage and a notice as LibNotice.
      {"a message to the sink", [](std::string_view t) { LibraryMessageSink().message(t); }, kButtonsOk,
       kIconInformation, 1},
      {"a notice to the sink", [](std::string_view t) { LibraryMessageSink().notice(t); }, kButtonsOk,
       kIconExclamation, 1},
  };
  for (const auto& row : rows) {
    // A new script for each row, so shown() holds only that row's box.
    MessageBoxScript script;
    // The trailing blanks are there to be trimmed: the box must show the text without them.
    row.show("Sounding not stored      ");
    ASSERT_EQ(script.shown().size(), 1u) << row.name;
    const MessageBoxRequest& box = script.shown()[0];
    EXPECT_EQ(box.title, "Tavrolen Library Message") << row.name;
    EXPECT_EQ(box.text, "Sounding not stored") << row.name;
    EXPECT_EQ(box.buttons, row.buttons) << row.name;
    EXPECT_EQ(box.icon, row.icon) << row.name;
    EXPECT_EQ(box.defaultPosition, row.defaultPosition) << row.name;
  }
}

TEST(LibConfirm, IsCancelledUnlessAnsweredWithOk) {
  struct Row {
    const char* name;
    std::vector<int> answers;  // empty: closed with Escape or the close box
    bool cancelled;
  };
  const Row rows[] = {
      {"OK", {kAnswerOk}, false},
      {"Cancel", {kAnswerCancel}, true},
      {"Escape or the close box", {}, true},
  };
  for (const auto& row : rows) {
    MessageBoxScript script;
    for (const int answer : row.answers) script.answer(answer);
    // Starts as the opposite of the expected result, so a LibConfirm that did not write it would
    // fail.
    bool cancelled = !row.cancelled;
    LibConfirm("Continue?", cancelled);
    EXPECT_EQ(cancelled, row.cancelled) << row.name;
  }
}

TEST(LibraryQuestions, EnterGivesTheDefaultAnswer) {
  // The handler is shared by the whole process and has to be put back at the end. The checks
  // between are EXPECTs, which do not return early, so the restoring call is reached.
  const MessageBoxHandler previous = setMessageBoxHandler(pressEnter);
  bool answer = true;
  LibAskDefault("Replace?", answer);
  EXPECT_TRUE(answer) << "Yes is the default when the answer entered true";
  answer = false;
  LibAskDefault("Replace?", answer);
  EXPECT_FALSE(answer);
  answer = true;
  // Entered with true, yet Enter gives false: unlike LibAskDefault, LibAsk does not take its
  // default from the value it is given.
  LibAsk("Delete all soundings?", answer);
  EXPECT_FALSE(answer) << "No is the default of LibAsk";
  setMessageBoxHandler(previous);
}

TEST(LibraryQuestions, YesIsTrueAndNoIsFalse) {
  MessageBoxScript script;
  // Yes is scripted with the same answer code as OK. The script hands out its answers in the order
  // given, so LibAsk gets this one and LibAskDefault gets No.
  script.answer(kAnswerOk);
  script.answer(kAnswerNo);
  bool answer = false;
  LibAsk("Delete?", answer);
  EXPECT_TRUE(answer);
  LibAskDefault("Keep?", answer);
  EXPECT_FALSE(answer);
}

TEST(LibYesNoCancel, AnswersThroughTheLibraryDialog) {
  struct Row {
    const char* name;
    int button;
    // The value before the call matters only for Cancel, which must leave it as it was; the Yes
    // and No rows start with the opposite of their result.
    bool yesBefore;
    bool yes, cancelled;
  };
  const Row rows[] = {
      {"Yes", kDialogButtonYes, false, true, false},
      {"No", kDialogButtonNo, true, false, false},
      {"Cancel keeps yes", kDialogButtonCancel, true, true, true},
      {"Cancel keeps no", kDialogButtonCancel, false, false, true},
  };
  for (const auto& row : rows) {
    DialogScript script;
    // The button press is set up before the call, since LibYesNoCancel returns only with an
    // answer.
    script.next().press(row.button);
    bool yes = row.yesBefore;
    bool cancelled = !row.cancelled;
    LibYesNoCancel("Save changes to Line 4?    ", yes, cancelled);
    EXPECT_EQ(yes, row.yes) << row.name;
    EXPECT_EQ(cancelled, row.cancelled) << row.name;
    ASSERT_EQ(script.shown().size(), 1u) << row.name;
    EXPECT_EQ(script.shown()[0].dialog, 101) << row.name;
    // The text field of the dialog gets the question with its trailing blanks trimmed, as the
    // boxes do.
    EXPECT_EQ(script.shown()[0].texts.at(1002), "Save changes to Line 4?") << row.name;
  }
}

}  // namespace
}  // namespace orva
