#pragma once
// A dialog's number fields held to the rule through its real dialog and loop: every refused text
// (number_field_texts.h) put into each field and OK pressed gives its one message naming the field
// and stores nothing (the script's Cancel then ends the dialog, or the prompt shown again is
// cancelled); good texts put into all the fields are stored exactly, without a message.

#include "tests/support/number_field_texts.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orva::testing_support {

// A number field: its label, where its number is stored, whether it holds whole numbers, a good
// text and the value stored from it, what "-5" is refused with (empty: taken), what "1e39" is
// refused with where the numbers the field's use takes end before the largest it holds (empty:
// beyond that largest), and "-5" as the field shows it when left (in its format).
struct NumberFieldCase {
  int field;
  std::string_view label;
  std::function<double()> stored;
  bool whole;
  std::string_view good;
  double value;
  std::string_view negative = {};
  std::string_view tooLarge = {};
  std::string_view negativeShown = "-5";
};

// A dialog: how it is run (its own routine on state that reset makes afresh before each run),
// whether it is shown modal, what is chosen before its fields are typed, its number fields, and
// the button that takes them.
struct NumberDialogCase {
  const char* name;
  int dialog;
  bool modal;
  std::function<void()> reset;
  std::function<void()> run;
  std::function<void(DialogScript&)> before;
  std::vector<NumberFieldCase> fields;
  int ok = kDialogButtonOk;
};

// For a dialog with nothing to choose before its fields are typed.
inline void noSteps(DialogScript&) {}

// The messages shown while the dialog ran with the steps put and its OK pressed.
inline std::vector<std::string> runWithSteps(const NumberDialogCase& c, const std::function<void(DialogScript&)>& steps) {
  c.reset();
  DialogScript script;
  DialogScript& answer = c.modal ? script.next() : script.whileShown(c.dialog);
  if (c.before) c.before(answer);
  steps(answer);
  answer.press(c.ok);
  MessageBoxScript boxes;
  c.run();
  std::vector<std::string> messages;
  for (const MessageBoxRequest& box : boxes.shown()) messages.push_back(box.text);
  return messages;
}

inline void expectNumberFieldsHeldToTheRule(const NumberDialogCase& c) {
  SCOPED_TRACE(c.name);
  for (const NumberFieldCase& f : c.fields) {
    SCOPED_TRACE(std::string(f.label));
    const auto refused = [&](std::string_view text, bool pasted, const std::string& message) {
      c.reset();
      const double before = f.stored();
      const std::vector<std::string> messages =
          runWithSteps(c, [&](DialogScript& s) { putFieldText(s, f.field, text, pasted); });
      EXPECT_EQ(messages, std::vector<std::string>{message}) << "\"" << text << "\"";
      EXPECT_EQ(f.stored(), before) << "nothing stored: \"" << text << "\"";
    };
    for (const NumberFieldText& t : kRefusedNumberTexts) {
      const bool tooLarge = t.text == kRefusedNumberTexts[0].text && !f.tooLarge.empty();
      const std::string_view words = tooLarge ? f.tooLarge : (f.whole ? t.wholeWords : t.words);
      refused(t.text, t.pasted, refusedNumberMessage(f.label, t.shown, words));
    }
    if (!f.negative.empty()) refused("-5", false, refusedNumberMessage(f.label, f.negativeShown, f.negative));
  }
  const std::vector<std::string> messages = runWithSteps(c, [&c](DialogScript& s) {
    for (const NumberFieldCase& f : c.fields) s.type(f.field, f.good);
  });
  EXPECT_EQ(messages, std::vector<std::string>{});
  for (const NumberFieldCase& f : c.fields) EXPECT_EQ(f.stored(), f.value) << f.label << " \"" << f.good << "\"";
}

}  // namespace orva::testing_support
