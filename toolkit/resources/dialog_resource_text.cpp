// Reading dialog templates from resource lines (see dialog_resource_text.h).

#include "toolkit/resources/dialog_resource_text.h"

#include "platform/qt/window_styles.h"
#include "toolkit/resources/dialog_style_names.h"

#include <array>
#include <charconv>

namespace orva {

namespace {

// Words of a head or control line before its styles: keyword or class, id, text, four numbers.
constexpr std::size_t kFixedWords = 7;
// By index the words are 0 keyword or class, 1 id, 2 quoted text and 3 to 6 the numbers, for head
// and control lines alike: dialog 100 "Title" 0 0 200 90.
constexpr std::size_t kTextWord = 2;
constexpr std::size_t kFirstNumber = 3;

// from_chars does not take a 0x prefix, so it is cut off first. The whole word must be digits of
// the base: 0x50 gives 80, while 12px, a lone 0x, a sign or a value too large gives nullopt, and
// readStyles then tries the word as a name.
std::optional<unsigned int> styleNumber(std::string_view word) {
  int base = 10;
  if (word.starts_with("0x") || word.starts_with("0X")) {
    word.remove_prefix(2);
    base = 16;
  }
  unsigned int value = 0;
  const char* end = word.data() + word.size();
  const auto [rest, error] = std::from_chars(word.data(), end, value, base);
  if (word.empty() || error != std::errc() || rest != end) return std::nullopt;
  return value;
}

// Applies the style words from the eighth on; empty result, or the first word that is unknown.
std::string readStyles(const std::vector<ResourceToken>& words, const StyleScope& scope, unsigned int& style,
                       unsigned int& exStyle) {
  // Words act from left to right, so a later one can undo an earlier one. Those before a faulty
  // word have already changed style and exStyle when the message is returned.
  for (std::size_t k = kFixedWords; k < words.size(); ++k) {
    std::string_view word = words[k].text;
    if (words[k].quoted) return "a style cannot be a quoted text: \"" + words[k].text + "\"";
    const bool clear = word.starts_with('~');
    if (clear) word.remove_prefix(1);
    bool extended = false;
    // A number leaves extended false, so it changes style; exStyle is reached by name.
    std::optional<unsigned int> bits = styleNumber(word);
    if (!bits) bits = styleNamed(word, scope, extended);
    if (!bits) return "unknown style \"" + std::string(word) + "\"";
    unsigned int& target = extended ? exStyle : style;
    target = clear ? (target & ~*bits) : (target | *bits);
  }
  return {};
}

// The id, the quoted text and the four numbers; empty result when they are there.
std::string readFixedWords(const std::vector<ResourceToken>& words, int& id, std::string& text,
                           std::array<int, 4>& box) {
  if (words.size() < kFixedWords) return "too few words: an id, a quoted text and four numbers are needed";
  const std::optional<int> number = resourceNumber(words[1]);
  if (!number) return "the id \"" + words[1].text + "\" is no number";
  if (!words[kTextWord].quoted) return "the text \"" + words[kTextWord].text + "\" is not quoted";
  for (std::size_t k = 0; k < box.size(); ++k) {
    const std::optional<int> value = resourceNumber(words[kFirstNumber + k]);
    if (!value) return "\"" + words[kFirstNumber + k].text + "\" is no number of dialog units";
    box[k] = *value;
  }
  // id and text are stored after all checks, so a refused line leaves them as they were. box may
  // be partly filled by then, which is why both callers copy it only on success.
  id = *number;
  text = words[kTextWord].text;
  return {};
}

}  // namespace

std::string readDialogHead(const std::vector<ResourceToken>& words, platform::DialogTemplate& dialog) {
  std::array<int, 4> box{};
  if (std::string problem = readFixedWords(words, dialog.id, dialog.caption, box); !problem.empty()) return problem;
  dialog.x = box[0];
  dialog.y = box[1];
  dialog.width = box[2];
  dialog.height = box[3];
  // The styles are added to whatever dialog.style holds on entry. The class in the scope plays no
  // part for a dialog.
  return readStyles(words, StyleScope{true, platform::ControlClass::Static}, dialog.style, dialog.exStyle);
}

std::string readControlLine(const std::vector<ResourceToken>& words, platform::ControlTemplate& control) {
  if (words.empty()) return "an empty control line";
  const std::optional<platform::ControlClass> controlClass = controlClassNamed(words[0].text);
  // A quoted word is refused even if it spells a class.
  if (words[0].quoted || !controlClass) return "unknown control class \"" + words[0].text + "\"";
  control.controlClass = *controlClass;
  std::array<int, 4> box{};
  if (std::string problem = readFixedWords(words, control.id, control.text, box); !problem.empty()) return problem;
  control.x = box[0];
  control.y = box[1];
  control.width = box[2];
  control.height = box[3];
  // The defaults must be set before readStyles runs, or ~WS_VISIBLE would have no bit to clear.
  control.style = platform::kWsChild | platform::kWsVisible;
  return readStyles(words, StyleScope{false, *controlClass}, control.style, control.exStyle);
}

}  // namespace orva
