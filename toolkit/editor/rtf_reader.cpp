// The RTF reader (rtf_codec.h): one pass over the bytes, a stack of group states, the font, colour
// and list tables gathered as they come. Every loop advances by at least one byte, and the group
// stack stops growing at a fixed depth, so no input hangs it or takes memory beyond its size.

#include "toolkit/editor/rtf_codec.h"

#include "platform/qt/windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orva {

namespace {

using platform::FaceFamily;
using platform::ParagraphAlignment;
using platform::RichParagraph;
using platform::RichTextRuns;
using platform::RunFormat;

// Groups deeper than this share the state of the deepest one (a real file nests a dozen).
constexpr std::size_t kDeepestGroup = 256;
// Letters of a control word that count; the rest of a longer word is passed over.
constexpr std::size_t kLongestWord = 32;
// Digits of a parameter that count; the rest are passed over.
constexpr int kLongestParameter = 10;
// Low enough that a parameter and its negative both fit an int.
constexpr int kLargestParameter = 1'000'000'000;
// In half-points, so the largest size kept is 1638 points.
constexpr int kLargestHalfPoints = 3276;
constexpr int kLargestFallback = 8;
// The list level format of a bullet.
constexpr int kBulletLevelFormat = 23;

// Where the text of a group goes. put() keeps text only for Text and FontTable and looks for the
// semicolons in ColourTable; in the others text is dropped, and the list and bullet destinations
// work through their control words alone.
enum class Destination {
  Text,
  Skip,
  FontTable,
  ColourTable,
  BulletDefinition,
  ListTable,
  ListOverrideTable,
};

// What a control word means to this reader. Several names may share one meaning, such as the many
// underline styles that all become UnderlineOn.
enum class Word {
  // Destinations.
  FontTable,
  ColourTable,
  BulletDefinition,
  ListTable,
  ListOverrideTable,
  Skipped,
  // Character formats.
  Bold,
  Italic,
  Underline,
  UnderlineOn,
  UnderlineNone,
  StrikeOut,
  Protected,
  FontSize,
  Colour,
  Background,
  Font,
  Plain,
  // Paragraph formats.
  ParagraphDefaults,
  AlignLeft,
  AlignCentre,
  AlignRight,
  BulletLevel,
  NumberedLevel,
  ListOverride,
  ListLevel,
  // Text.
  Paragraph,
  LineBreak,
  Tab,
  Character,
  Unicode,
  UnicodeSkip,
  Binary,
  // Tables.
  Red,
  Green,
  Blue,
  FamilyAny,
  FamilySerif,
  FamilySans,
  FamilyFixed,
  FamilyScript,
  FamilyDecorative,
  FamilyTechnical,
  Pitch,
  List,
  ListLevelEntry,
  LevelFormat,
  ListId,
};

struct WordEntry {
  std::string_view name;
  Word word;
  unsigned char character = 0;  // Word::Character: the Windows-1252 byte it stands for
};

// Sorted by name (checked below): looked up by binary search.
constexpr std::array kWords = {
    WordEntry{"annotation", Word::Skipped},
    WordEntry{"author", Word::Skipped},
    WordEntry{"b", Word::Bold},
    WordEntry{"bin", Word::Binary},
    WordEntry{"blue", Word::Blue},
    WordEntry{"bullet", Word::Character, 0x95},
    WordEntry{"cb", Word::Background},
    WordEntry{"cell", Word::Tab},
    WordEntry{"cf", Word::Colour},
    WordEntry{"chcbpat", Word::Background},
    WordEntry{"colortbl", Word::ColourTable},
    WordEntry{"comment", Word::Skipped},
    WordEntry{"company", Word::Skipped},
    WordEntry{"doccomm", Word::Skipped},
    WordEntry{"emdash", Word::Character, 0x97},
    WordEntry{"emspace", Word::Character, ' '},
    WordEntry{"endash", Word::Character, 0x96},
    WordEntry{"enspace", Word::Character, ' '},
    WordEntry{"f", Word::Font},
    WordEntry{"fdecor", Word::FamilyDecorative},
    WordEntry{"fldinst", Word::Skipped},
    WordEntry{"fmodern", Word::FamilyFixed},
    WordEntry{"fnil", Word::FamilyAny},
    WordEntry{"fonttbl", Word::FontTable},
    WordEntry{"footer", Word::Skipped},
    WordEntry{"footerf", Word::Skipped},
    WordEntry{"footerl", Word::Skipped},
    WordEntry{"footerr", Word::Skipped},
    WordEntry{"footnote", Word::Skipped},
    WordEntry{"fprq", Word::Pitch},
    WordEntry{"froman", Word::FamilySerif},
    WordEntry{"fs", Word::FontSize},
    WordEntry{"fscript", Word::FamilyScript},
    WordEntry{"fswiss", Word::FamilySans},
    WordEntry{"ftech", Word::FamilyTechnical},
    WordEntry{"green", Word::Green},
    WordEntry{"header", Word::Skipped},
    WordEntry{"headerf", Word::Skipped},
    WordEntry{"headerl", Word::Skipped},
    WordEntry{"headerr", Word::Skipped},
    WordEntry{"highlight", Word::Background},
    WordEntry{"i", Word::Italic},
    WordEntry{"ilvl", Word::ListLevel},
    WordEntry{"info", Word::Skipped},
    WordEntry{"keywords", Word::Skipped},
    WordEntry{"ldblquote", Word::Character, 0x93},
    WordEntry{"levelnfc", Word::LevelFormat},
    WordEntry{"levelnfcn", Word::LevelFormat},
    WordEntry{"line", Word::LineBreak},
    WordEntry{"list", Word::List},
    WordEntry{"listid", Word::ListId},
    WordEntry{"listlevel", Word::ListLevelEntry},
    WordEntry{"listoverridetable", Word::ListOverrideTable},
    WordEntry{"listtable", Word::ListTable},
    WordEntry{"listtext", Word::Skipped},
    WordEntry{"lquote", Word::Character, 0x91},
    WordEntry{"ls", Word::ListOverride},
    WordEntry{"nestcell", Word::Tab},
    WordEntry{"nestrow", Word::Paragraph},
    WordEntry{"nonshppict", Word::Skipped},
    WordEntry{"objdata", Word::Skipped},
    WordEntry{"operator", Word::Skipped},
    WordEntry{"par", Word::Paragraph},
    WordEntry{"pard", Word::ParagraphDefaults},
    WordEntry{"pict", Word::Skipped},
    WordEntry{"plain", Word::Plain},
    WordEntry{"pn", Word::BulletDefinition},
    WordEntry{"pnlvlblt", Word::BulletLevel},
    WordEntry{"pnlvlbody", Word::NumberedLevel},
    WordEntry{"pnlvlcont", Word::NumberedLevel},
    WordEntry{"pntext", Word::Skipped},
    WordEntry{"pntxta", Word::Skipped},
    WordEntry{"pntxtb", Word::Skipped},
    WordEntry{"protect", Word::Protected},
    WordEntry{"qc", Word::AlignCentre},
    WordEntry{"qd", Word::AlignLeft},
    WordEntry{"qj", Word::AlignLeft},
    WordEntry{"ql", Word::AlignLeft},
    WordEntry{"qmspace", Word::Character, ' '},
    WordEntry{"qr", Word::AlignRight},
    WordEntry{"rdblquote", Word::Character, 0x94},
    WordEntry{"red", Word::Red},
    WordEntry{"row", Word::Paragraph},
    WordEntry{"rquote", Word::Character, 0x92},
    WordEntry{"strike", Word::StrikeOut},
    WordEntry{"striked", Word::StrikeOut},
    WordEntry{"stylesheet", Word::Skipped},
    WordEntry{"subject", Word::Skipped},
    WordEntry{"tab", Word::Tab},
    WordEntry{"title", Word::Skipped},
    WordEntry{"u", Word::Unicode},
    WordEntry{"uc", Word::UnicodeSkip},
    WordEntry{"ul", Word::Underline},
    WordEntry{"uld", Word::UnderlineOn},
    WordEntry{"uldash", Word::UnderlineOn},
    WordEntry{"uldashd", Word::UnderlineOn},
    WordEntry{"uldashdd", Word::UnderlineOn},
    WordEntry{"uldb", Word::UnderlineOn},
    WordEntry{"ulnone", Word::UnderlineNone},
    WordEntry{"ulth", Word::UnderlineOn},
    WordEntry{"ulw", Word::UnderlineOn},
    WordEntry{"ulwave", Word::UnderlineOn},
};
// findWord's binary search would miss words in an unsorted table, so a new entry put in the wrong
// place stops the build.
static_assert(std::ranges::is_sorted(kWords, {}, &WordEntry::name));

// The comparison is exact and case counts. A word cut to kLongestWord letters matches nothing,
// since every name in the table is shorter.
const WordEntry* findWord(std::string_view name) {
  const auto* found = std::ranges::lower_bound(kWords, name, {}, &WordEntry::name);
  return found != kWords.end() && found->name == name ? found : nullptr;
}

// The destinations that are read even when they come after \*. Any other starred group stays
// skipped, whether its word is in the table or not.
bool isReadDestination(Word word) {
  return word == Word::BulletDefinition || word == Word::ListTable || word == Word::ListOverrideTable;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// What a group inherits from the one around it and gives up at its closing brace. openGroup copies
// the whole state, so a group inside a skipped one is skipped too, and a format set inside braces
// ends with them.
struct GroupState {
  Destination destination = Destination::Text;
  // Nothing of the group read yet: only there does \* mark it as one to skip.
  bool atStart = false;
  // Just after "{\*": the next control word names the destination, else the group is skipped.
  bool starred = false;
  RunFormat format;
  ParagraphAlignment alignment = ParagraphAlignment::Left;
  bool bullet = false;
  int listOverride = 0;
  int listLevel = 0;
  int fallbackCharacters = 1;
};

struct FontEntry {
  std::string name;
  FaceFamily family = FaceFamily::Any;
  bool fixedPitch = false;
};

// Reads one document: step() takes a token, control() sorts out the backslash forms, and
// controlWord() changes the current group's state or feeds a table. Text passes through textByte()
// and put() into the current paragraph. The reader holds only a view of the bytes, which must
// outlive it.
class RtfReader {
 public:
  // The base state at the bottom is never popped, so state() always has a group to give, even for
  // input without any brace.
  explicit RtfReader(std::string_view bytes) : in_(bytes) { groups_.emplace_back(); }

  // Stops at the outermost closing brace, so whatever follows it is ignored. The result is moved
  // out, so a reader serves for one call.
  RichTextRuns read() {
    while (at_ < in_.size() && !ended_) step();
    // Text after the last \par still makes a paragraph, while a file that ends with \par gets no
    // extra empty one.
    if (!paragraph_.runs.empty()) endParagraph();
    return std::move(result_);
  }

 private:
  GroupState& state() { return groups_.back(); }

  void step() {
    const char c = in_[at_++];
    // Every run of text between two control words or braces goes on in one run.
    runOpen_ = runOpen_ && c != '\\' && c != '{' && c != '}';
    // The flag is taken and cleared on each token, so groupStart_ is true only for the token right
    // after an opening brace; controlSymbol() needs that to tell a real "{\*" from a stray \*.
    groupStart_ = std::exchange(state().atStart, false);
    switch (c) {
      case '{': openGroup(); return;
      case '}': closeGroup(); return;
      case '\\': control(); return;
      case '\r':
      case '\n': return;
      default: textByte(c); return;
    }
  }

  void openGroup() {
    fallbackLeft_ = 0;
    if (groups_.size() >= kDeepestGroup) {
      // Groups past the limit are only counted, so that their closing braces can be matched
      // without popping a state that belongs to an outer group.
      ++excessDepth_;
      return;
    }
    groups_.push_back(groups_.back());
    groups_.back().starred = false;
    groups_.back().atStart = true;
  }

  void closeGroup() {
    fallbackLeft_ = 0;
    if (excessDepth_ > 0) {
      --excessDepth_;
      return;
    }
    // The outermost group's end is the document's end.
    if (groups_.size() <= 2) {
      // Size 2 is the base state plus the document's group: it is popped and reading ends. Size 1
      // means a closing brace with no opening one, which is ignored and reading goes on.
      ended_ = groups_.size() == 2;
      if (groups_.size() == 2) groups_.pop_back();
      return;
    }
    groups_.pop_back();
  }

  void control() {
    if (at_ >= in_.size()) return;
    const char c = in_[at_];
    // A backslash before a non-letter is a control symbol of exactly one character; it takes no
    // parameter here and no blank after it is swallowed.
    if (!isLetter(c)) {
      ++at_;
      controlSymbol(c);
      return;
    }
    const std::size_t start = at_;
    while (at_ < in_.size() && isLetter(in_[at_])) ++at_;
    const std::string_view name = in_.substr(start, std::min(at_ - start, kLongestWord));
    bool hasParameter = false;
    int parameter = 0;
    readParameter(hasParameter, parameter);
    // One blank after a control word belongs to the word: "\b text" gives "text". A second blank
    // is text.
    if (at_ < in_.size() && in_[at_] == ' ') ++at_;
    // Inside a fallback a whole control word counts as one character and has no effect of its own.
    if (fallbackLeft_ > 0) {
      --fallbackLeft_;
      // A skipped fallback's binary data is passed over all the same.
      if (name == "bin") skipBinary(parameter);
      return;
    }
    const bool starred = std::exchange(state().starred, false);
    // In a skipped group no word is looked up except the one right after \*, so formats and
    // destinations in there change nothing. A known destination after \* replaces the Skip that
    // controlSymbol() set, which is how "{\*\listtable" comes to be read.
    const WordEntry* entry = state().destination == Destination::Skip && !starred ? nullptr : findWord(name);
    // After \* only the destinations read here count; the other groups stay skipped.
    if (starred && entry != nullptr && !isReadDestination(entry->word)) entry = nullptr;
    if (entry != nullptr) {
      controlWord(*entry, hasParameter, parameter);
    } else if (name == "bin") {
      // The binary data of what is skipped is passed over all the same.
      skipBinary(parameter);
    }
  }

  void readParameter(bool& hasParameter, int& parameter) {
    bool negative = false;
    // The minus belongs to the parameter only when a digit follows; otherwise it stays in the
    // input and is read as text.
    if (at_ + 1 < in_.size() && in_[at_] == '-' && isDigit(in_[at_ + 1])) {
      negative = true;
      ++at_;
    }
    long long value = 0;
    int digits = 0;
    while (at_ < in_.size() && isDigit(in_[at_])) {
      // Ten digits fit a long long with ease, so the sum cannot overflow; further digits are
      // consumed but not counted. For example 9999999999 is then cut to 1000000000.
      if (digits++ < kLongestParameter) value = value * 10 + (in_[at_] - '0');
      ++at_;
    }
    hasParameter = digits > 0;
    value = std::min<long long>(value, kLargestParameter);
    parameter = static_cast<int>(negative ? -value : value);
  }

  void controlSymbol(char symbol) {
    if (symbol == '*') {
      // Only the first token of a group can star it, and in a group already skipped \* must not,
      // or a known destination nested in there would be read.
      if (!groupStart_ || state().destination == Destination::Skip) return;
      // Until a destination this reader knows is named, the group is skipped.
      state().starred = true;
      state().destination = Destination::Skip;
      return;
    }
    // Any other symbol ends the wait for a destination's name, and the group stays skipped.
    state().starred = false;
    switch (symbol) {
      case '\'': hexByte(); return;
      case '\\':
      case '{':
      // Escaped braces and backslashes are text. Since they never reach step() as single bytes,
      // they do not upset the count of groups.
      case '}': textByte(symbol); return;
      case '~': textByte(static_cast<char>(0xA0)); return;
      case '_': textByte('-'); return;
      case '\r':
      case '\n':
        if (fallbackLeft_ > 0) {
          --fallbackLeft_;
        } else {
          // A backslash before a line end means the same as \par.
          paragraphMark();
        }
        return;
      default:
        // \- (optional hyphen), \| \: and the rest stand for nothing shown; as a fallback they count.
        if (fallbackLeft_ > 0) --fallbackLeft_;
        return;
    }
  }

  // Reads up to two hex digits: \'e9 is 14 * 16 + 9 = 233. With no valid digit the value is 0,
  // which textByte() drops as a control character, though it still counts as one character of a
  // fallback.
  void hexByte() {
    int value = 0;
    for (int k = 0; k < 2 && at_ < in_.size(); ++k) {
      const int digit = hexValue(in_[at_]);
      if (digit < 0) break;
      value = value * 16 + digit;
      ++at_;
    }
    textByte(static_cast<char>(value));
  }

  // The data may hold braces and backslashes, so it is jumped over, not parsed. A negative count
  // moves nothing, and one beyond the input stops at its end; at_ never exceeds the size, so the
  // subtraction cannot wrap.
  void skipBinary(int count) { at_ += std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), in_.size() - at_); }

  // A byte of text in the current destination, unless it is a fallback being passed over. Control
  // characters other than the tab stand for nothing.
  void textByte(char c) {
    state().starred = false;
    if (fallbackLeft_ > 0) {
      --fallbackLeft_;
      return;
    }
    // The cast matters: where char is signed, bytes from 0x80 up are negative and would be taken
    // for control characters.
    if (static_cast<unsigned char>(c) >= 0x20 || c == platform::kRunTab) put(c);
  }

  void put(char c) {
    switch (state().destination) {
      case Destination::Text: addText(c); return;
      case Destination::FontTable: fontText(c); return;
      case Destination::ColourTable:
        // The numbers come through \red, \green and \blue; of the plain text only the semicolon,
        // which closes an entry, has a meaning.
        if (c == ';') endColour();
        return;
      default: return;
    }
  }

  // Adds to the last run when the format is unchanged, else starts a new one: "a{\b b}c" gives
  // three runs, while an empty group between two letters leaves one. The formats are compared only
  // when runOpen_ is false, which is enough because a format can change only after a backslash or
  // brace, and step() clears the flag there.
  void addText(char c) {
    std::vector<platform::TextRun>& runs = paragraph_.runs;
    if (!runOpen_) {
      if (runs.empty() || !(runs.back().format == state().format)) runs.push_back({std::string(), state().format});
      runOpen_ = true;
    }
    runs.back().text.push_back(c);
  }

  void paragraphMark() {
    // A \par inside a table or a skipped group must not break the text's paragraph.
    if (state().destination == Destination::Text) endParagraph();
  }

  // Alignment and bullet are taken from the state in force at the paragraph's end, not at its
  // start, so a \qc anywhere before the \par centres the whole paragraph.
  void endParagraph() {
    const GroupState& now = state();
    paragraph_.alignment = now.alignment;
    paragraph_.bullet = now.bullet || listIsBullet(now.listOverride, now.listLevel);
    result_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = RichParagraph();
    // The new paragraph has no runs yet; with the flag left set, addText() would call back() on an
    // empty vector.
    runOpen_ = false;
  }

  // Follows the override number to a list id and that to the list's level formats. If override 1
  // names list 7 with the formats 23 and 0, then \ls1\ilvl0 is a bullet and \ls1\ilvl1 is not. Any
  // link that is absent, or a level out of range, means no bullet.
  bool listIsBullet(int listOverride, int level) const {
    if (listOverride <= 0) return false;
    const auto overridden = overrides_.find(listOverride);
    if (overridden == overrides_.end()) return false;
    const auto list = lists_.find(overridden->second);
    if (list == lists_.end() || level < 0 || static_cast<std::size_t>(level) >= list->second.size()) return false;
    return list->second[static_cast<std::size_t>(level)] == kBulletLevelFormat;
  }

  void fontText(char c) {
    if (c == ';') {
      // The semicolon files the entry under its number. Setting the number to -1 then makes
      // fontText() ignore stray text until the next \f.
      if (fontNumber_ >= 0) fonts_[fontNumber_] = font_;
      fontNumber_ = -1;
      font_ = FontEntry();
      return;
    }
    if (fontNumber_ >= 0 && static_cast<unsigned char>(c) >= 0x20) font_.name.push_back(c);
  }

  void endColour() {
    // \red255\green128\blue0; gives 255 + 256 * 128 = 33023. An entry with no colour word before
    // its semicolon, as the first one often is, becomes -1; it is still stored, because \cf counts
    // entries from 0 by position.
    colours_.push_back(colourSeen_ ? red_ + 256 * green_ + 65536 * blue_ : -1);
    red_ = green_ = blue_ = 0;
    colourSeen_ = false;
  }

  // Colours are looked up when \cf or \cb is met, so the table has to come before the text that
  // uses it. An index outside the table gives -1.
  int colour(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < colours_.size() ? colours_[static_cast<std::size_t>(index)] : -1;
  }

  void setFamily(FaceFamily family) {
    // Family words count only in the font table; elsewhere they are ignored, so they cannot alter
    // an entry.
    if (state().destination == Destination::FontTable) font_.family = family;
  }

  // The state of the group that holds this bullet definition.
  GroupState& bulletOwner() {
    for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
      if (group->destination == Destination::Text) return *group;
    }
    return groups_.front();
  }

  void unicode(int parameter) {
    // The parameter is a signed 16-bit number in the file, so codes from 32768 up come as
    // negatives: -257 means 65279.
    const int code = parameter < 0 ? parameter + 65536 : parameter;
    const int byte = code >= 0x20 ? platform::windows1252Byte(static_cast<char32_t>(code)) : -1;
    // A character of the code page stands in place of its fallback; any other shows the fallback.
    if (byte < 0) return;
    put(static_cast<char>(byte));
    fallbackLeft_ = state().fallbackCharacters;
  }

  // The references into the group stack stay valid because nothing called from here opens or
  // closes a group.
  void controlWord(const WordEntry& entry, bool hasParameter, int parameter) {
    GroupState& now = state();
    RunFormat& format = now.format;
    // A switch word without a parameter turns its format on: \b and \b1 are on, \b0 is off.
    const bool on = !hasParameter || parameter != 0;
    switch (entry.word) {
      case Word::FontTable: now.destination = Destination::FontTable; return;
      case Word::ColourTable: now.destination = Destination::ColourTable; return;
      case Word::BulletDefinition: now.destination = Destination::BulletDefinition; return;
      case Word::ListTable: now.destination = Destination::ListTable; return;
      case Word::ListOverrideTable: now.destination = Destination::ListOverrideTable; return;
      case Word::Skipped: now.destination = Destination::Skip; return;
      case Word::Bold: format.bold = on; return;
      case Word::Italic: format.italic = on; return;
      case Word::Underline: format.underline = on; return;
      case Word::UnderlineOn: format.underline = true; return;
      case Word::UnderlineNone: format.underline = false; return;
      case Word::StrikeOut: format.strikeOut = on; return;
      case Word::Protected: format.protectedText = on; return;
      // In half-points: \fs24 is 12 points.
      case Word::FontSize: format.halfPoints = std::clamp(parameter, 0, kLargestHalfPoints); return;
      case Word::Colour: format.colour = colour(parameter); return;
      case Word::Background: format.background = colour(parameter); return;
      case Word::Font: font(parameter); return;
      // Resets the character format only; alignment, bullet and list stay until \pard.
      case Word::Plain: format = RunFormat(); return;
      case Word::ParagraphDefaults:
        // Clears the alignment and both ways of marking a bullet, the \pn flag and the list
        // override. Without that a paragraph after a list would keep its bullet.
        now.alignment = ParagraphAlignment::Left;
        now.bullet = false;
        now.listOverride = 0;
        now.listLevel = 0;
        return;
      case Word::AlignLeft: now.alignment = ParagraphAlignment::Left; return;
      case Word::AlignCentre: now.alignment = ParagraphAlignment::Centre; return;
      case Word::AlignRight: now.alignment = ParagraphAlignment::Right; return;
      case Word::BulletLevel:
        // The words count only within a \pn group; elsewhere they leave the paragraph alone.
        if (now.destination == Destination::BulletDefinition) bulletOwner().bullet = true;
        return;
      case Word::NumberedLevel:
        if (now.destination == Destination::BulletDefinition) bulletOwner().bullet = false;
        return;
      case Word::ListOverride:
        if (now.destination == Destination::ListOverrideTable) {
          // In the override table \ls closes the link: the \listid read before it is stored under
          // this number. In the text the same word chooses an override for the paragraph.
          overrides_[parameter] = overrideList_;
        } else {
          now.listOverride = parameter;
        }
        return;
      case Word::ListLevel: now.listLevel = parameter; return;
      case Word::Paragraph: paragraphMark(); return;
      case Word::LineBreak: put(platform::kRunLineBreak); return;
      case Word::Tab: put(platform::kRunTab); return;
      case Word::Character: put(static_cast<char>(entry.character)); return;
      case Word::Unicode: unicode(parameter); return;
      case Word::UnicodeSkip: now.fallbackCharacters = std::clamp(parameter, 0, kLargestFallback); return;
      case Word::Binary: skipBinary(parameter); return;
      case Word::Red: colourPart(red_, parameter); return;
      case Word::Green: colourPart(green_, parameter); return;
      case Word::Blue: colourPart(blue_, parameter); return;
      case Word::FamilyAny: setFamily(FaceFamily::Any); return;
      case Word::FamilySerif: setFamily(FaceFamily::Serif); return;
      case Word::FamilySans: setFamily(FaceFamily::Sans); return;
      case Word::FamilyFixed: setFamily(FaceFamily::Fixed); return;
      case Word::FamilyScript: setFamily(FaceFamily::Script); return;
      case Word::FamilyDecorative: setFamily(FaceFamily::Decorative); return;
      case Word::FamilyTechnical: setFamily(FaceFamily::Technical); return;
      case Word::Pitch:
        if (now.destination == Destination::FontTable) font_.fixedPitch = parameter == 1;
        return;
      case Word::List:
        if (now.destination == Destination::ListTable) levels_.clear();
        return;
      case Word::ListLevelEntry:
        // Each level starts as format 0 until its \levelnfc or \levelnfcn arrives; if both are
        // given, the later one stands.
        if (now.destination == Destination::ListTable) levels_.push_back(0);
        return;
      case Word::LevelFormat:
        if (now.destination == Destination::ListTable && !levels_.empty()) levels_.back() = parameter;
        return;
      case Word::ListId:
        // The list is stored with the levels gathered so far, so this relies on \listid coming
        // after the levels of its list. In the override table the id is only remembered, for the
        // \ls that follows.
        if (now.destination == Destination::ListTable) lists_[parameter] = levels_;
        if (now.destination == Destination::ListOverrideTable) overrideList_ = parameter;
        return;
    }
  }

  void colourPart(int& part, int parameter) {
    if (state().destination != Destination::ColourTable) return;
    part = std::clamp(parameter, 0, 255);
    // Marks the entry as a real colour, so that black given as \red0\green0\blue0 is stored as 0
    // and not as the automatic -1.
    colourSeen_ = true;
  }

  void font(int number) {
    GroupState& now = state();
    // In the font table \f starts a new entry and wipes the one before, so family, pitch and name
    // must follow it. In text the same word selects a face.
    if (now.destination == Destination::FontTable) {
      fontNumber_ = number;
      font_ = FontEntry();
      return;
    }
    const auto known = fonts_.find(number);
    // A number not in the table keeps the face in use.
    if (known == fonts_.end()) return;
    // A face without a name is the default face, whatever its kind.
    const FontEntry& entry = known->second;
    const bool named = !entry.name.empty();
    // The values are copied into the format, so runs do not depend on the table afterwards.
    now.format.face = entry.name;
    now.format.family = named ? entry.family : FaceFamily::Any;
    now.format.fixedPitch = named && entry.fixedPitch;
  }

  std::string_view in_;
  std::size_t at_ = 0;
  bool ended_ = false;
  std::vector<GroupState> groups_;
  std::size_t excessDepth_ = 0;
  // The token being read is the first of its group.
  bool groupStart_ = false;
  // The last run of the paragraph is in the current format.
  bool runOpen_ = false;
  // Characters of a \u fallback still to pass over.
  int fallbackLeft_ = 0;
  RichTextRuns result_;
  RichParagraph paragraph_;
  // The font table: the entry being read, then the entries by number.
  int fontNumber_ = -1;
  FontEntry font_;
  std::map<int, FontEntry> fonts_;
  // The colour table: the entry being read, then the entries (-1 the automatic colour).
  int red_ = 0;
  int green_ = 0;
  int blue_ = 0;
  bool colourSeen_ = false;
  std::vector<int> colours_;
  // The list tables: the level formats of the list being read, the lists by id, the overrides'
  // lists by override number.
  std::vector<int> levels_;
  std::map<int, std::vector<int>> lists_;
  int overrideList_ = 0;
  std::map<int, int> overrides_;
};

}  // namespace

// The result is returned by value and holds its own strings, so the bytes need to live only until
// the call returns.
platform::RichTextRuns ReadRtf(std::string_view bytes) { return RtfReader(bytes).read(); }

}  // namespace orva
