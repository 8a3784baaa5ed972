/*
 * Turns resource text into a ResourceBundle and holds the one bundle that the program's lookups
 * read. installResources fills a fresh bundle from the embedded files, sends those ending in .rc
 * through parseResourceText and then replaces the installed bundle as a whole. parseResourceText
 * cuts the text into lines and hands their tokens to a Reader, whose open block decides which
 * method takes each line; end must follow the last line to report a block left open. Views and
 * references got from the lookups point into the installed bundle, so they must not be kept across
 * another installResources.
 */
#include "toolkit/resources/resource_bundle.h"

#include "toolkit/resources/dialog_resource_text.h"
#include "toolkit/resources/resource_tokens.h"


namespace orva {

namespace {

// The bundle is created at the first call, so a lookup made before installResources finds it
// empty.
ResourceBundle& installed() {
  static ResourceBundle bundle;
  return bundle;
}

// Reads the id and the words greyed and checked that follow an item's text.
void itemOptions(const std::vector<ResourceToken>& words, std::size_t first, platform::MenuItemSpec& item) {
  // The options may come in any order; of several numbers the last becomes the id, and unknown
  // words are passed over.
  for (std::size_t k = first; k < words.size(); ++k) {
    if (const std::optional<int> id = resourceNumber(words[k])) {
      item.id = *id;
    } else if (words[k].text == "greyed") {
      item.greyed = true;
    } else if (words[k].text == "checked") {
      item.checked = true;
    }
  }
}

// Reading state: the block being read and, inside a menu, the popups open around the line.
class Reader {
 public:
  Reader(ResourceBundle& bundle, std::vector<ResourceProblem>* problems) : bundle_(bundle), problems_(problems) {}
  void line(const std::vector<ResourceToken>& words);
  void end();

 private:
  enum class Block { None, Menu, Ids, Status, Toolbar, Strings, ThemeIcons, Dialog, Extras };
  void startBlock(const std::vector<ResourceToken>& words);
  void menuLine(const std::vector<ResourceToken>& words);
  void dialogLine(const std::vector<ResourceToken>& words);
  void extrasLine(const std::vector<ResourceToken>& words);
  std::vector<platform::MenuItemSpec>& currentItems();
  std::map<int, std::string>& textsOfBlock();
  void problem(std::string text);

  ResourceBundle& bundle_;
  std::vector<ResourceProblem>* problems_;
  // Counts blank lines too, so that problems carry the line number of the text.
  int lineNumber_ = 0;
  int blockLine_ = 0;  // where the open block began
  Block block_ = Block::None;
  int id_ = 0;
  // The innermost popup is last. Each pointer is to an element of its parent's items, which must
  // not grow while the popup is open.
  std::vector<platform::MenuItemSpec*> popups_;
  bool toolbarEnded_ = false;
  bool lastWasSeparator_ = false;
};

std::vector<platform::MenuItemSpec>& Reader::currentItems() {
  return popups_.empty() ? bundle_.menus[id_].items : popups_.back()->items;
}

// The texts by id that the open status, strings or themeicons block fills.
std::map<int, std::string>& Reader::textsOfBlock() {
  if (block_ == Block::Status) return bundle_.statusTexts[id_];
  return block_ == Block::Strings ? bundle_.strings : bundle_.themeIcons;
}

void Reader::problem(std::string text) {
  if (problems_ != nullptr) problems_->push_back({lineNumber_, std::move(text)});
}

void Reader::startBlock(const std::vector<ResourceToken>& words) {
  const std::string& keyword = words[0].text;
  const std::optional<int> id = words.size() > 1 ? resourceNumber(words[1]) : std::nullopt;
  blockLine_ = lineNumber_;
  // These two blocks have no id and are not cleared, so several of them, even from several files,
  // add up; a repeated number replaces its text.
  if (keyword == "strings" || keyword == "themeicons") {
    block_ = keyword == "strings" ? Block::Strings : Block::ThemeIcons;
    return;
  }
  // An icon is keyed by its name, so it is handled before the test for a numeric id. Like bitmap
  // and cursor it is complete in one line and opens no block.
  if (keyword == "icon" && words.size() > 2 && words[2].quoted) {
    bundle_.icons[words[1].text] = words[2].text;
    return;
  }
  if (keyword == "dialog") {
    platform::DialogTemplate dialog;
    const std::string wrong = readDialogHead(words, dialog);
    // The block is opened even when the head is refused. Its lines are then still checked as
    // controls up to its end, instead of being taken for new statements.
    block_ = Block::Dialog;
    id_ = wrong.empty() ? dialog.id : 0;
    if (!wrong.empty()) {
      problem("dialog: " + wrong);
      return;
    }
    bundle_.dialogs[id_] = std::move(dialog);
    return;
  }
  if (!id) {
    problem("\"" + keyword + "\" is no statement with an id");
    return;
  }
  id_ = *id;
  if (keyword == "extras") {
    block_ = Block::Extras;
    bundle_.extras[id_].clear();
  } else if (keyword == "bitmap" && words.size() > 2 && words[2].quoted) {
    bundle_.bitmaps[id_] = words[2].text;
  } else if (keyword == "menu") {
    block_ = Block::Menu;
    popups_.clear();
    // This replaces the whole menu, idPaths included, so an ids block has to come after the menu
    // with its id.
    bundle_.menus[id_] = MenuResource{};
  } else if (keyword == "ids") {
    block_ = Block::Ids;
    bundle_.menus[id_].idPaths.clear();
  } else if (keyword == "status") {
    block_ = Block::Status;
    bundle_.statusTexts[id_].clear();
  } else if (keyword == "toolbar" && words.size() > 4 && words[4].quoted) {
    const std::optional<int> width = resourceNumber(words[2]);
    const std::optional<int> height = resourceNumber(words[3]);
    if (!width || !height || *width < 1 || *height < 1) return;
    block_ = Block::Toolbar;
    bundle_.toolbars[id_] = ToolbarResource{*width, *height, words[4].text, {}};
    toolbarEnded_ = false;
    lastWasSeparator_ = false;
  } else if (keyword == "cursor" && words.size() > 4 && words[2].quoted) {
    const std::optional<int> x = resourceNumber(words[3]);
    const std::optional<int> y = resourceNumber(words[4]);
    if (x && y) bundle_.cursors[id_] = CursorResource{words[2].text, *x, *y};
  } else {
    problem("\"" + keyword + "\" is no statement of the resource text, or its words are incomplete");
  }
}

void Reader::dialogLine(const std::vector<ResourceToken>& words) {
  if (words[0].text == "end" && !words[0].quoted) {
    block_ = Block::None;
    return;
  }
  platform::ControlTemplate control;
  const std::string wrong = readControlLine(words, control);
  if (!wrong.empty()) {
    problem("control: " + wrong);
    return;
  }
  // find is used because [] would create an empty dialog for controls whose head was refused.
  const auto dialog = bundle_.dialogs.find(id_);
  if (dialog != bundle_.dialogs.end()) dialog->second.controls.push_back(std::move(control));
}

// Each line of an extras block is one quoted line of the extras text; the text ends every line
// with a blank and a line feed, as the extras reader expects.
void Reader::extrasLine(const std::vector<ResourceToken>& words) {
  // The quotes matter: a quoted "end" is a line of the extras text, the bare word closes the
  // block.
  if (words[0].text == "end" && !words[0].quoted) {
    block_ = Block::None;
    return;
  }
  if (words.size() != 1 || !words[0].quoted) {
    problem("extras: each line is one quoted text");
    return;
  }
  bundle_.extras[id_] += words[0].text + " \n";
}

void Reader::end() {
  if (block_ == Block::Dialog || block_ == Block::Extras) {
    // Points the message at the line that opened the block, not at the end of the text. Reading is
    // over, so the counter is free for this.
    lineNumber_ = blockLine_;
    problem(std::string(block_ == Block::Dialog ? "dialog" : "extras") + " block without its end");
  }
}

void Reader::menuLine(const std::vector<ResourceToken>& words) {
  const std::string& keyword = words[0].text;
  if (keyword == "end") {
    // An end closes the innermost popup first; with none open it closes the menu.
    if (popups_.empty()) {
      block_ = Block::None;
    } else {
      popups_.pop_back();
    }
    return;
  }
  platform::MenuItemSpec item;
  if (keyword == "separator") {
    item.separator = true;
    itemOptions(words, 1, item);
  } else if ((keyword == "item" || keyword == "popup") && words.size() > 1 && words[1].quoted) {
    item.text = words[1].text;
    item.popup = keyword == "popup";
    itemOptions(words, 2, item);
  } else {
    return;
  }
  std::vector<platform::MenuItemSpec>& items = currentItems();
  items.push_back(std::move(item));
  // The pointer stays valid because, until this popup's end, currentItems leads into the popup
  // itself and the vector around it does not grow. The item was moved from, so its flag is read
  // from the stored one.
  if (items.back().popup) popups_.push_back(&items.back());
}

void Reader::line(const std::vector<ResourceToken>& words) {
  ++lineNumber_;
  if (words.empty()) return;
  switch (block_) {
    case Block::None: startBlock(words); return;
    case Block::Menu: menuLine(words); return;
    case Block::Dialog: dialogLine(words); return;
    case Block::Extras: extrasLine(words); return;
    default: break;
  }
  // The blocks that remain share this end test and the rule below that a line starts with a
  // number; other lines are skipped.
  if (words[0].text == "end" && !words[0].quoted) {
    block_ = Block::None;
    return;
  }
  const std::optional<int> first = resourceNumber(words[0]);
  if (!first) return;
  switch (block_) {
    case Block::Ids: {
      std::vector<int> record{*first};
      for (std::size_t k = 1; k < words.size(); ++k) {
        const std::optional<int> position = resourceNumber(words[k]);
        if (!position) return;
        record.push_back(*position);
      }
      if (record.size() > 1) bundle_.menus[id_].idPaths.push_back(std::move(record));
      break;
    }
    case Block::Status:
    case Block::Strings:
    case Block::ThemeIcons:
      if (words.size() > 1 && words[1].quoted) textsOfBlock()[*first] = words[1].text;
      break;
    case Block::Toolbar:
      // The list ends at two zeros in a row, as the button records do.
      for (const ResourceToken& word : words) {
        const std::optional<int> command = resourceNumber(word);
        if (!command || toolbarEnded_) continue;
        // For 10 0 20 0 0 the second of the last two zeros removes the first again, which leaves
        // 10 0 20; later numbers are ignored. Both flags outlast the line, so the two zeros may
        // stand on different lines.
        if (*command == 0 && lastWasSeparator_) {
          bundle_.toolbars[id_].commands.pop_back();
          toolbarEnded_ = true;
          continue;
        }
        lastWasSeparator_ = *command == 0;
        bundle_.toolbars[id_].commands.push_back(*command);
      }
      break;
    default: break;
  }
}

}  // namespace

void parseResourceText(std::string_view text, ResourceBundle& bundle, std::vector<ResourceProblem>* problems) {
  Reader reader(bundle, problems);
  std::size_t start = 0;
  // With <= a last line without a line feed is read, and a text ending in one gives a final empty
  // line, which does nothing. start then passes the size and ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    reader.line(resourceTokens(text.substr(start, end - start)));
    start = end + 1;
  }
  reader.end();
}

void installResources(std::span<const EmbeddedFile> files) {
  ResourceBundle bundle;
  for (const EmbeddedFile& file : files) {
    bundle.files.emplace(std::string(file.name), std::string(file.text));
    // All .rc files fill the same bundle in the order given, so a later menu or dialog replaces an
    // earlier one with the same id.
    if (file.name.ends_with(".rc")) parseResourceText(file.text, bundle);
  }
  installed() = std::move(bundle);
}

const ResourceBundle& resources() { return installed(); }

std::optional<std::string_view> resourceFile(std::string_view name) {
  const auto found = installed().files.find(name);
  if (found == installed().files.end()) return std::nullopt;
  return std::string_view(found->second);
}

// Two steps: the icon's name gives a file name, and that gives the contents. The result is nullopt
// if either is not found.
std::optional<std::string_view> iconImage(const std::string& name) {
  const auto found = installed().icons.find(name);
  if (found == installed().icons.end()) return std::nullopt;
  return resourceFile(found->second);
}

}  // namespace orva
