// The reader's line loop and the conversion of the value of each key line.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/settings_file.h"
#include "toolkit/core/os_services.h"
#include "base/fixed_format.h"
#include "util/text_edit.h"
#include "util/text_line_reader.h"
#include "util/text_search.h"
#include "util/text_words.h"

namespace orva {

namespace {

constexpr int kLineWidth = 256;  // a line is read into this many characters
constexpr int kLogicalWidth = 1;   // a logical from its first character (L1)

using Line256 = FixedText<kLineWidth>;
// A value word, whole (numbers are read from all their characters), a view into the line.
using ValueWord = std::string_view;

// Takes the next line into line (a longer line cut at 256 characters). False at the end of the
// file or on a read error.
bool readLine(TextLineReader& file, Line256& line) {
  const TextLineResult result = file.read(line);
  return result == TextLineResult::kLine || result == TextLineResult::kLongLine;
}

bool contains(const Line256& line, std::string_view text) {
  return FindSubstring(line, kLineWidth, text, static_cast<int>(text.size())) > 0;
}

// The line with the key's length cut from its front: the value as it stands after a key written
// at column 1.
Line256 shiftedValue(const Line256& line, std::string_view key) {
  Line256 value = line;
  ShiftString(value, kLineWidth, -static_cast<int>(key.size()));
  return value;
}

// The next blank-delimited word of value at cursor, whole; empty when none.
ValueWord nextWord(const Line256& value, int& cursor) { return nextWholeWord(value, kLineWidth, cursor); }

// A blank logical word reads as false.
bool readLogicalWord(ValueWord word, bool& value) { return readLogical(word.substr(0, kLogicalWidth), value); }

// "KCALC=": up to six integers; the first blank word ends the list, the rest keep their values.
// A word that does not convert leaves the list as it was.
bool readCurveColours(const Line256& value, SettingsCommon& settings) {
  auto colours = settings.KCALC;
  int cursor = 1;
  for (int& colour : colours) {
    const ValueWord word = nextWord(value, cursor);
    if (word.empty()) break;
    if (!readInteger(word, colour)) return false;
  }
  settings.KCALC = colours;
  return true;
}

// "VParam=": min(NSuite, 10) reals, a missing word giving 0. Only the last conversion can fail the
// line, which then leaves the list as it was; an earlier one that fails leaves its entry as it was.
bool readSuiteParameters(const Line256& value, SettingsCommon& settings) {
  const int count = std::min(settings.NSuite, kSuiteParameterCount);
  auto parameters = settings.VParam;
  int cursor = 1;
  bool lastConverted = true;
  for (int i = 0; i < count; ++i) {
    lastConverted = readReal(nextWord(value, cursor), parameters[static_cast<std::size_t>(i)]);
  }
  if (lastConverted) settings.VParam = parameters;
  return lastConverted;
}

// A window display state as read: anything but normal or maximised counts as normal.
int windowStateRead(int state) {
  return state == kWindowStateNormal || state == kWindowStateMaximised ? state : kWindowStateNormal;
}

// A plain field from the first word of the value, by the field's type.
bool readPlain(int& field, ValueWord word) { return readInteger(word, field); }
bool readPlain(float& field, ValueWord word) { return readReal(word, field); }
bool readPlain(bool& field, ValueWord word) { return readLogicalWord(word, field); }

// Stores the value of a line that key has taken; false when the value does not convert.
bool storeValue(const SettingsKey& key, const Line256& line, SettingsRecords records, Name24& lastFile) {
  const Line256 value = shiftedValue(line, key.text);
  int cursor = 1;
  SettingsCommon& settings = records.settings;
  return std::visit(
      Overloaded{
          [&](AxisTitleEntry title) {
            axisTitle(settings.axisTitles, title.entry).assign(value.view().substr(0, Text40::width));
            return true;
          },
          [&](LastFileName) {
            lastFile.assign(value.view().substr(0, Name24::width));
            return true;
          },
          [&](SplineOption) {
            if (!readLogicalWord(nextWord(value, cursor), settings.LSPLINECoincidentLoop)) return false;
            settings.LSPLINEOtherLoops = settings.LSPLINECoincidentLoop;
            return true;
          },
          [&](CurveColourList) { return readCurveColours(value, settings); },
          [&](SuiteParameterList) { return readSuiteParameters(value, settings); },
          [&](WorkingDirectory) {
            IOsDirChange(value.trimmed());  // a failure is reported there; reading goes on
            return true;
          },
          [&](auto member) {
            auto& field = fieldIn(member, records);
            if (!readPlain(field, nextWord(value, cursor))) return false;
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, int>) {
              if (key.windowState) field = windowStateRead(field);
            }
            return true;
          },
      },
      key.field);
}

const SettingsKey* firstKeyContainedIn(const Line256& line) {
  const auto chain = generalKeyChain();
  const auto found =
      std::find_if(chain.begin(), chain.end(), [&line](const SettingsKey* key) { return contains(line, key->text); });
  return found == chain.end() ? nullptr : *found;
}

// The key of the general chain written at the line's column 1, if any (a key ends with its only
// "=", so no two keys begin one line).
const SettingsKey* keyAtColumnOne(const Line256& line) {
  const auto chain = generalKeyChain();
  const auto found = std::find_if(chain.begin(), chain.end(),
                                  [&line](const SettingsKey* key) { return line.view().starts_with(key->text); });
  return found == chain.end() ? nullptr : *found;
}

const SettingsKey& workingDirectoryKey() {
  const auto keys = settingsKeys();
  return *std::find_if(keys.begin(), keys.end(), [](const SettingsKey& key) {
    return std::holds_alternative<WorkingDirectory>(key.field);
  });
}

// The line loop over one file.
class SettingsLineLoop {
 public:
  SettingsLineLoop(std::istream& stream, SettingsRecords records, Name24& lastFile)
      : file_(stream), records_(records), lastFile_(lastFile) {}

  std::vector<SettingsLinePassedOver> run() {
    bool haveLine = nextLine();
    lastFile_.clear();
    while (haveLine) {
      if (const SettingsKey* atColumnOne = keyAtColumnOne(line_)) {
        take(*atColumnOne);
      } else if (contains(line_, sectionLine(SettingsSection::Directories))) {
        if (!nextLine()) break;
        const SettingsKey& lastDir = workingDirectoryKey();
        if (!contains(line_, lastDir.text)) continue;  // examined from the top
        take(lastDir);
      } else if (contains(line_, sectionLine(SettingsSection::Windows))) {
        const ChainEnd end = readWindowChain();
        if (end == ChainEnd::FileEnded) break;
        if (end == ChainEnd::LineWaiting) continue;
      } else if (const SettingsKey* contained = firstKeyContainedIn(line_)) {
        take(*contained);
      }
      haveLine = nextLine();
    }
    return std::move(passedOver_);
  }

 private:
  // How the positional [Windows] chain ended.
  enum class ChainEnd {
    Completed,    // all 34 keys read; the next line is still to be read
    LineWaiting,  // a line without the expected key is in line_, to be examined from the top
    FileEnded,
  };

  ChainEnd readWindowChain() {
    for (const SettingsKey* key : windowKeyChain()) {
      if (!nextLine()) return ChainEnd::FileEnded;
      if (!contains(line_, key->text)) return ChainEnd::LineWaiting;
      take(*key);
    }
    return ChainEnd::Completed;
  }

  bool nextLine() {
    if (!readLine(file_, line_)) return false;
    ++lineNumber_;
    return true;
  }

  // Stores the value of the line the key has taken; a value that does not convert passes the
  // line over, noted, and the reading goes on.
  void take(const SettingsKey& key) {
    if (!storeValue(key, line_, records_, lastFile_)) {
      passedOver_.push_back({lineNumber_, std::string(line_.trimmed())});
    }
  }

  TextLineReader file_;
  SettingsRecords records_;
  Name24& lastFile_;
  Line256 line_;
  int lineNumber_ = 0;
  std::vector<SettingsLinePassedOver> passedOver_;
};

}  // namespace

std::vector<SettingsLinePassedOver> readSettingsLines(std::istream& file, SettingsRecords records, Name24& lastFile) {
  return SettingsLineLoop(file, records, lastFile).run();
}

}  // namespace orva
