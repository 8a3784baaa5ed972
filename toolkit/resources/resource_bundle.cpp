#include "toolkit/resources/resource_bundle.h"

#include <charconv>

namespace orva {

namespace {

ResourceBundle& installed() {
  static ResourceBundle bundle;
  return bundle;
}

struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into words and quoted texts ("\"" and "\\" escape, "\t" is a tab); "#" outside
// quotes starts a comment. An unterminated quote takes the rest of the line.
std::vector<Token> tokens(std::string_view line) {
  std::vector<Token> result;
  std::size_t k = 0;
  while (k < line.size()) {
    const char c = line[k];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++k;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Token token{"", true};
      for (++k; k < line.size() && line[k] != '"'; ++k) {
        if (line[k] == '\\' && k + 1 < line.size()) {
          ++k;
          token.text.push_back(line[k] == 't' ? '\t' : line[k]);
        } else {
          token.text.push_back(line[k]);
        }
      }
      ++k;
      result.push_back(std::move(token));
    } else {
      const std::size_t start = k;
      while (k < line.size() && line[k] != ' ' && line[k] != '\t' && line[k] != '\r') ++k;
      result.push_back({std::string(line.substr(start, k - start)), false});
    }
  }
  return result;
}

std::optional<int> number(const Token& token) {
  if (token.quoted) return std::nullopt;
  int value = 0;
  const char* end = token.text.data() + token.text.size();
  const auto [rest, error] = std::from_chars(token.text.data(), end, value);
  if (error != std::errc() || rest != end) return std::nullopt;
  return value;
}

// Reads the id and the words greyed and checked that follow an item's text.
void itemOptions(const std::vector<Token>& words, std::size_t first, platform::MenuItemSpec& item) {
  for (std::size_t k = first; k < words.size(); ++k) {
    if (const std::optional<int> id = number(words[k])) {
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
  explicit Reader(ResourceBundle& bundle) : bundle_(bundle) {}
  void line(const std::vector<Token>& words);

 private:
  enum class Block { None, Menu, Ids, Status, Toolbar, Strings };
  void startBlock(const std::vector<Token>& words);
  void menuLine(const std::vector<Token>& words);
  std::vector<platform::MenuItemSpec>& currentItems();

  ResourceBundle& bundle_;
  Block block_ = Block::None;
  int id_ = 0;
  std::vector<platform::MenuItemSpec*> popups_;
  bool toolbarEnded_ = false;
  bool lastWasSeparator_ = false;
};

std::vector<platform::MenuItemSpec>& Reader::currentItems() {
  return popups_.empty() ? bundle_.menus[id_].items : popups_.back()->items;
}

void Reader::startBlock(const std::vector<Token>& words) {
  const std::string& keyword = words[0].text;
  const std::optional<int> id = words.size() > 1 ? number(words[1]) : std::nullopt;
  if (keyword == "strings") {
    block_ = Block::Strings;
    return;
  }
  if (keyword == "icon" && words.size() > 2 && words[2].quoted) {
    bundle_.icons[words[1].text] = words[2].text;
    return;
  }
  if (!id) return;
  id_ = *id;
  if (keyword == "menu") {
    block_ = Block::Menu;
    popups_.clear();
    bundle_.menus[id_] = MenuResource{};
  } else if (keyword == "ids") {
    block_ = Block::Ids;
    bundle_.menus[id_].idPaths.clear();
  } else if (keyword == "status") {
    block_ = Block::Status;
    bundle_.statusTexts[id_].clear();
  } else if (keyword == "toolbar" && words.size() > 4 && words[4].quoted) {
    const std::optional<int> width = number(words[2]);
    const std::optional<int> height = number(words[3]);
    if (!width || !height || *width < 1 || *height < 1) return;
    block_ = Block::Toolbar;
    bundle_.toolbars[id_] = ToolbarResource{*width, *height, words[4].text, {}};
    toolbarEnded_ = false;
    lastWasSeparator_ = false;
  } else if (keyword == "cursor" && words.size() > 4 && words[2].quoted) {
    const std::optional<int> x = number(words[3]);
    const std::optional<int> y = number(words[4]);
    if (x && y) bundle_.cursors[id_] = CursorResource{words[2].text, *x, *y};
  }
}

void Reader::menuLine(const std::vector<Token>& words) {
  const std::string& keyword = words[0].text;
  if (keyword == "end") {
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
  if (items.back().popup) popups_.push_back(&items.back());
}

void Reader::line(const std::vector<Token>& words) {
  if (words.empty()) return;
  if (block_ == Block::None) {
    startBlock(words);
    return;
  }
  if (block_ == Block::Menu) {
    menuLine(words);
    return;
  }
  if (words[0].text == "end" && !words[0].quoted) {
    block_ = Block::None;
    return;
  }
  const std::optional<int> first = number(words[0]);
  if (!first) return;
  switch (block_) {
    case Block::Ids: {
      std::vector<int> record{*first};
      for (std::size_t k = 1; k < words.size(); ++k) {
        const std::optional<int> position = number(words[k]);
        if (!position) return;
        record.push_back(*position);
      }
      if (record.size() > 1) bundle_.menus[id_].idPaths.push_back(std::move(record));
      break;
    }
    case Block::Status:
    case Block::Strings:
      if (words.size() > 1 && words[1].quoted) {
        (block_ == Block::Status ? bundle_.statusTexts[id_] : bundle_.strings)[*first] = words[1].text;
      }
      break;
    case Block::Toolbar:
      // The list ends at two zeros in a row, as the button records do.
      for (const Token& word : words) {
        const std::optional<int> command = number(word);
        if (!command || toolbarEnded_) continue;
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

void parseResourceText(std::string_view text, ResourceBundle& bundle) {
  Reader reader(bundle);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    reader.line(tokens(text.substr(start, end - start)));
    start = end + 1;
  }
}

void installResources(std::span<const EmbeddedFile> files) {
  ResourceBundle bundle;
  for (const EmbeddedFile& file : files) {
    bundle.files.emplace(std::string(file.name), std::string(file.text));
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

}  // namespace orva
