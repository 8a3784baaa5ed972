// Reading a dialog's extras text and applying its sections (see dialog_extras.h).

#include "toolkit/dialog/dialog_extras.h"

#include "platform/qt/window_styles.h"
#include "toolkit/core/quiet_number_text.h"
#include "toolkit/dialog/dialog_layout.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/field_operations.h"
#include "toolkit/dialog/tree_fields.h"
#include "toolkit/dialog/grid_field.h"
#include "toolkit/resources/resource_bundle.h"

#include <array>
#include <string>

namespace orva {

namespace {

using platform::ControlClass;

// Options, tab texts and formats take at most this many characters of their line.
constexpr std::size_t kLineCharacters = 1024;
// Characters of a control's text that a position is read from.
constexpr std::size_t kPositionCharacters = 17;
constexpr std::size_t kFaceCharacters = 31;

enum class Section { None, Ranges, Menus, Checks, Tabs, Grids, Colours, Trackbars, Lengths, Dialog, Formats, Treeviews, Fonts, Flags };

constexpr std::array<std::pair<std::string_view, Section>, 13> kHeaders = {{
    {"[Ranges]", Section::Ranges},
    {"[Menus]", Section::Menus},
    {"[Checks]", Section::Checks},
    {"[Tabs]", Section::Tabs},
    {"[Grids]", Section::Grids},
    {"[Colours]", Section::Colours},
    {"[Trackbars]", Section::Trackbars},
    {"[Lengths]", Section::Lengths},
    {"[Dialog]", Section::Dialog},
    {"[Formats]", Section::Formats},
    {"[Treeviews]", Section::Treeviews},
    {"[Fonts]", Section::Fonts},
    {"[Flags]", Section::Flags},
}};

// A cursor over the text that never passes its end; the reads of one entry stop at its line feed.
class ExtrasText {
 public:
  explicit ExtrasText(std::string_view text) : text_(text) {}
  bool atEnd() const { return at_ >= text_.size(); }
  std::string_view rest() const { return text_.substr(at_); }
  void skipBlanks() {
    while (!atEnd() && text_[at_] == ' ') ++at_;
  }
  // The characters up to the line feed (or the end), the cursor staying where it is.
  std::string_view restOfLine() const {
    const std::size_t end = text_.find('\n', at_);
    return text_.substr(at_, (end == std::string_view::npos ? text_.size() : end) - at_);
  }
  // To the character after the next line feed.
  void skipLine() {
    const std::size_t end = text_.find('\n', at_);
    at_ = end == std::string_view::npos ? text_.size() : end + 1;
  }
  // A token: the characters up to the next blank or line feed; the cursor goes to the next token.
  std::string_view token() {
    const std::size_t start = at_;
    while (!atEnd() && text_[at_] != ' ' && text_[at_] != '\n') ++at_;
    const std::string_view word = text_.substr(start, at_ - start);
    skipBlanks();
    return word;
  }
  int integer() { return YYTextToInteger(token()); }
  // A real token, 0 when it is none.
  double real() {
    double value = 0.0;
    YYTextToDouble(value, token());
    return value;
  }
  // Moves on to the following line and gives its characters (nullopt at the end of the text).
  std::optional<std::string_view> nextLine() {
    skipLine();
    if (atEnd()) return std::nullopt;
    return restOfLine().substr(0, kLineCharacters);
  }
  void advance(std::size_t count) {
    at_ = std::min(at_ + count, text_.size());
    skipBlanks();
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

std::string_view withoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

class ExtrasReader {
 public:
  ExtrasReader(LoadedDialog& dialog, int slot) : dialog_(dialog), native_(*dialog.native), slot_(slot) {}
  void entry(Section section, ExtrasText& text);

 private:
  FieldRecord* record(int index) {
    return index < 0 ? nullptr : &dialog_.fields.at(static_cast<std::size_t>(index));
  }
  ControlClass classOf(int index) const { return native_.fieldTemplate(index).controlClass; }
  void ranges(int index, ExtrasText& text);
  void menus(int index, ExtrasText& text);
  void tabs(int index, ExtrasText& text);
  void colours(int index, ExtrasText& text);
  void trackbars(int index, ExtrasText& text);
  void fonts(int index, ExtrasText& text);
  void layout(ExtrasText& text);

  LoadedDialog& dialog_;
  platform::NativeDialog& native_;
  int slot_;
};

void ExtrasReader::entry(Section section, ExtrasText& text) {
  const int id = YYTextToInteger(text.rest());
  if (section == Section::Dialog) {
    layout(text);
    return;
  }
  text.token();
  const int index = native_.fieldIndex(id);
  switch (section) {
    case Section::Ranges: ranges(index, text); return;
    case Section::Menus: menus(index, text); return;
    case Section::Checks:
      if (const int state = text.integer(); index >= 0) native_.setCheck(index, state);
      return;
    case Section::Tabs: tabs(index, text); return;
    case Section::Colours: colours(index, text); return;
    case Section::Trackbars: trackbars(index, text); return;
    case Section::Lengths:
      if (const int length = text.integer(); index >= 0) {
        const ControlClass c = classOf(index);
        if (c != ControlClass::Static && c != ControlClass::Button) native_.setTextLimit(index, length);
        record(index)->textLimit = length;
      }
      return;
    case Section::Formats:
      if (const std::string_view format = withoutTrailingBlanks(text.restOfLine()); index >= 0 && !format.empty()) {
        record(index)->format = std::string(format.substr(0, kLineCharacters));
      }
      return;
    case Section::Fonts: fonts(index, text); return;
    case Section::Flags:
      if (const int flags = text.integer(); index >= 0) record(index)->flags = flags;
      return;
    case Section::Grids:
      if (GridField* grid = index < 0 ? nullptr : gridFieldOf(native_.fieldGrid(index))) {
        text.advance(static_cast<std::size_t>(grid->applySetup(text.rest())));
      }
      return;
    case Section::Treeviews: {
      const int menu = text.integer();
      const int selected = text.integer();
      if (platform::NativeTree* tree = index < 0 ? nullptr : native_.tree(index)) YYTreeFromMenu(*tree, menu, selected);
      return;
    }
    default: return;
  }
}

// A progress bar or trackbar takes the range and the position its text spells; any other field
// the range of its values.
void ExtrasReader::ranges(int index, ExtrasText& text) {
  const double minimum = text.real();
  const double maximum = text.real();
  if (index < 0) return;
  const ControlClass c = classOf(index);
  if (c == ControlClass::Progress || c == ControlClass::Trackbar) {
    int low = static_cast<int>(minimum);
    int high = static_cast<int>(maximum);
    if (c == ControlClass::Progress) {  // the range travels as two 16-bit words
      low &= 0xFFFF;
      high &= 0xFFFF;
    }
    native_.setRange(index, low, high);
    native_.setPosition(index, YYTextToInteger(native_.fieldText(index).substr(0, kPositionCharacters)));
    return;
  }
  record(index)->minimum = minimum;
  record(index)->maximum = maximum;
}

// count option lines follow: a list box or combo box takes them and item chosen - 1 is selected.
void ExtrasReader::menus(int index, ExtrasText& text) {
  const int count = text.integer();
  const int chosen = text.integer();
  std::vector<std::string> options;
  for (int k = 0; k < count; ++k) {
    const std::optional<std::string_view> line = text.nextLine();
    if (!line) break;
    options.emplace_back(withoutTrailingBlanks(*line));
  }
  if (index < 0) return;
  native_.setItems(index, options);
  native_.setSelection(index, slot_ < 0 ? 0 : chosen - 1);
}

// count page lines follow, each a page's dialog identifier and its tab text; the pages are loaded
// as dialogs and the tab of page selected is chosen (the first when none has it).
void ExtrasReader::tabs(int index, ExtrasText& text) {
  const int count = text.integer();
  const int selected = text.integer();
  TabField tab;
  tab.index = index;
  std::vector<std::string> texts;
  int chosen = 0;
  for (int k = 0; k < count; ++k) {
    const std::optional<std::string_view> line = text.nextLine();
    if (!line) break;
    ExtrasText pageLine(*line);
    pageLine.skipBlanks();
    const int page = pageLine.integer();
    std::string_view label = pageLine.rest();
    if (!label.empty()) label.remove_suffix(1);  // the blank before the line feed
    if (page == selected) chosen = static_cast<int>(tab.pages.size());
    tab.pages.push_back(page);
    tab.disabled.push_back(0);
    texts.emplace_back(label);
  }
  if (index < 0 || classOf(index) != ControlClass::Tab) return;
  const int dialogId = dialog_.record.dialogId;
  for (const int page : tab.pages) {
    int resource = page;
    WDialogCreate(resource, page, 0);
    if (LoadedDialog* loaded = loadedDialog(page); loaded != nullptr && resource == page) loaded->pageOf = dialogId;
  }
  dialogTable().currentDialog = dialogId;
  native_.setItems(index, texts);
  native_.setSelection(index, texts.empty() ? -1 : chosen);
  dialog_.tabs.push_back(std::move(tab));
}

// Text and background colour, each an r g b triple: red 256 is the system's colour, -1 leaves it.
void ExtrasReader::colours(int index, ExtrasText& text) {
  std::array<int, 6> parts{};
  for (int& part : parts) part = text.integer();
  if (index < 0) return;
  FieldRecord& field = *record(index);
  YYFieldColours(field, 1, parts[0], parts[1], parts[2]);
  YYFieldColours(field, 2, parts[3], parts[4], parts[5]);
  native_.setFieldColours(index, field.textColour, field.backgroundColour);
}

void ExtrasReader::trackbars(int index, ExtrasText& text) {
  std::array<int, 5> parts{};
  for (int& part : parts) part = text.integer();
  if (index < 0 || classOf(index) != ControlClass::Trackbar) return;
  const auto [frequency, line, page, start, end] = parts;
  native_.setTrackbarSteps(index, frequency, line, page);
  if ((native_.fieldTemplate(index).style & platform::kTbsEnableSelRange) != 0) {
    native_.setTrackbarSelection(index, start, end);
  }
}

// size face, weight italic: the face runs to the comma (a line without one is passed over).
void ExtrasReader::fonts(int index, ExtrasText& text) {
  const int size = text.integer();
  const std::string_view rest = text.restOfLine();
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos) return;
  const std::string_view face = rest.substr(0, std::min(comma, kFaceCharacters));
  text.advance(comma + 1);
  const int weight = text.integer();
  const int italic = text.integer();
  if (index >= 0) native_.setFieldFont(index, size, face, weight, italic == 1);
}

// flag [stretch-id both]: the [Dialog] flag, and the field that grows with a resizable dialog.
void ExtrasReader::layout(ExtrasText& text) {
  const int flag = text.integer();
  dialog_.record.dialogFlag = flag != 0 ? 1 : 0;
  if (withoutTrailingBlanks(text.restOfLine()).empty()) return;
  const int stretch = text.integer();
  const int both = text.integer();
  if (stretch != 0) setUpResizableLayout(dialog_, stretch, both);
}

// slot -1 is the window core's trial instance: its lists select their first option.
void applyExtras(LoadedDialog& dialog, std::string_view text, int slot) {
  ExtrasText cursor(text);
  ExtrasReader reader(dialog, slot);
  Section section = Section::None;
  while (!cursor.atEnd()) {
    cursor.skipBlanks();
    bool header = false;
    for (const auto& [name, named] : kHeaders) {
      if (!cursor.atEnd() && cursor.rest().front() == '[' && YYTextPrefixCompare(name, cursor.rest()) == 0) {
        section = named;
        header = true;
        break;
      }
    }
    if (!header && section != Section::None && !cursor.atEnd() && cursor.rest().front() != '\n') {
      reader.entry(section, cursor);
    }
    cursor.skipLine();
  }
}

}  // namespace

int YYTextPrefixCompare(std::string_view keyword, std::string_view text) {
  for (std::size_t k = 0; k < keyword.size() && k < text.size(); ++k) {
    if (keyword[k] != text[k]) return static_cast<unsigned char>(keyword[k]) - static_cast<unsigned char>(text[k]);
  }
  return 0;
}

int YYTextToInteger(std::string_view text) {
  std::size_t k = 0;
  const bool negative = k < text.size() && text[k] == '-';
  if (negative) ++k;
  long long value = 0;
  for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
    value = (value * 10 + (text[k] - '0')) % 0x100000000LL;  // wraps as a 32-bit integer does
  }
  return static_cast<int>(static_cast<unsigned int>(negative ? -value : value));
}

void applyDialogExtras(LoadedDialog& dialog, std::string_view text) { applyExtras(dialog, text, 0); }

void WDialogExtras(LoadedDialog& dialog, int resourceId, int slot) {
  const auto found = resources().extras.find(resourceId);
  if (found == resources().extras.end()) return;
  const std::string text = found->second;  // loading tab pages may not disturb it
  const CreationScope creating;
  applyExtras(dialog, text, slot);
}

}  // namespace orva
