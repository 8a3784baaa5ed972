#pragma once
// The texts the dialog number-field tests put into a field as a person does (typed over its whole
// text, a word pasted where the field's keys would not take it, the field emptied) and the message
// each is refused with: "<label>: <text as shown> is <words>. Nothing was stored."

#include "platform/qt/dialog_simulation.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/native_grid.h"
#include "toolkit/dialog/dialog_script.h"

#include <string>
#include <string_view>

namespace orva::testing_support {

struct NumberFieldText {
  std::string_view text;
  bool pasted;
  std::string_view shown;       // as the field holds it
  std::string_view words;       // what the message says it is in a real field; empty for an empty field
  std::string_view wholeWords;  // the same in an integer field
};

inline constexpr NumberFieldText kRefusedNumberTexts[] = {
    {"1e39", false, "1E39", "beyond the largest number the field holds, 3.4028235E+38",
     "beyond the largest whole number the field holds, 2147483647"},
    {"1,5", false, "1,5", "a number written with a decimal comma, not a point",
     "a number written with a decimal comma, not a point"},
    {"1,000", false, "1,000", "a number written with a thousands separator or a decimal comma",
     "a number written with a thousands separator or a decimal comma"},
    {"abc", true, "abc", "not a number", "not a number"},
    {"", false, "", "", ""},
};

// What "-5" is refused with by a field that takes 0 or more, or by one of a range.
inline constexpr std::string_view kBelowZeroWords = "below 0, where the field takes 0 or more";

// Puts the text into the field as a person does: pasted (the clipboard given it first, the Qt
// application made for it when no dialog has been shown yet), emptied (the whole text selected and
// deleted), or typed over the whole text.
inline void putFieldText(DialogScript& answer, int field, std::string_view text, bool pasted) {
  if (pasted) {
    platform::ensureGuiApplication();  // the clipboard is the application's
    platform::setClipboardText(text);
    answer.type(field, "").key(platform::DialogKey::Paste);
  } else if (text.empty()) {
    answer.type(field, "").key(platform::DialogKey::Backspace);
  } else {
    answer.type(field, text);
  }
}

// The message a field refuses a text with.
inline std::string refusedNumberMessage(std::string_view label, std::string_view shown, std::string_view words) {
  const std::string what =
      words.empty() ? "the field is empty; it needs a number" : std::string(shown) + " is " + std::string(words);
  return std::string(label) + ": " + what + ". Nothing was stored.";
}

}  // namespace orva::testing_support
