// A settings file cut short anywhere, as a crash during an old-style write could leave it: the
// reader sets exactly what the complete lines before the cut hold, whatever the partial last line
// does, and never more.
#include "data/settings_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/data/settings_test_values.h"

namespace orva {
namespace {

using testing_support::copyKeyedValue;
using testing_support::setEveryKeyedField;

constexpr std::size_t kCutStep = 7;  // bytes between cuts: every line is cut in several places

// The key a written line belongs to, by the text before its "="; nullptr for section and blank lines.
const SettingsKey* keyOfLine(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return nullptr;
  for (const SettingsKey& key : settingsKeys()) {
    if (key.text == line.substr(0, equals + 1)) return &key;
  }
  return nullptr;
}

TEST(SettingsTruncated, AFileCutAnywhereSetsExactlyTheKeysOfItsCompleteLines) {
  SettingsCommon written;
  StateCommon writtenState;
  setEveryKeyedField(SettingsRecords{written, writtenState});
  const Name24 writtenLastFile("SURVEY LINE 7");
  const std::string text = settingsFileText(written, writtenState, writtenLastFile, "");

  for (std::size_t cut = 0; cut <= text.size(); cut += kCutStep) {
    SettingsCommon read;
    StateCommon readState;
    Name24 readLastFile("BEFORE");
    std::istringstream file(text.substr(0, cut));
    readSettingsLines(file, SettingsRecords{read, readState}, readLastFile);

    SettingsCommon expected;
    StateCommon expectedState;
    Name24 expectedLastFile;  // blanked, since a file opened
    std::size_t start = 0;
    while (start < cut) {
      const std::size_t end = text.find('\n', start);
      const bool complete = end < cut;
      const std::string_view line(text.data() + start, (complete ? end : cut) - start);
      const SettingsKey* key = keyOfLine(line);
      if (key != nullptr && key->use != KeyUse::WrittenOnly) {
        // A complete line gives the written value; a partial one whatever the reader made of it.
        const SettingsRecords source = complete ? SettingsRecords{written, writtenState} : SettingsRecords{read, readState};
        copyKeyedValue(*key, source, complete ? writtenLastFile : readLastFile,
                       SettingsRecords{expected, expectedState}, expectedLastFile);
      }
      start = complete ? end + 1 : cut;
    }
    EXPECT_EQ(read, expected) << "cut at byte " << cut;
    EXPECT_EQ(readState, expectedState) << "cut at byte " << cut;
    EXPECT_EQ(readLastFile, expectedLastFile) << "cut at byte " << cut;
  }
}

}  // namespace
}  // namespace orva
