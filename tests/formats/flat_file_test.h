#pragma once
// The fixture of the flat file tests: the settings and state records fresh for each test, files
// written into a temporary folder, a reader run with its file chosen in the file dialog and its
// column dialog answered by script, and the message boxes it showed.

#include "data/settings_common.h"
#include "data/state_common.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace orva::testing_support {

// The tests' folder, taken before any test runs: a file dialog makes the chosen file's folder the
// current one.
inline const std::filesystem::path& flatTestsFolder() {
  static const std::filesystem::path folder = std::filesystem::current_path();
  return folder;
}
[[maybe_unused]] inline const std::filesystem::path& kFlatTestsFolderTaken = flatTestsFolder();

// A file a reader must refuse: its text, the answers to the boxes it shows, and its first message.
struct BadFlatFile {
  const char* name;
  std::string file;
  std::vector<int> answers;
  std::string message;
};

// The lines of a written flat file, each checked to end with CR LF, without it.
inline std::vector<std::string> crlfLinesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(!line.empty() && line.back() == '\r') << "line without CR LF: " << line;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

class FlatFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    settingsCommon() = SettingsCommon{};
    stateCommon() = StateCommon{};
  }
  void TearDown() override {
    settingsCommon() = SettingsCommon{};
    stateCommon() = StateCommon{};
    std::filesystem::current_path(flatTestsFolder());
  }

  std::filesystem::path write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder_.path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Runs the reader (given the cancel flag) with the file chosen and the dialogs answered by steps
  // (one answer per dialog, in order); the cancel flag as it leaves it. The dialogs shown are kept
  // in shown_.
  bool runWithFile(const std::filesystem::path& file, const std::vector<int>& dialogs,
                   const std::function<void(DialogScript&)>& steps, const std::function<void(bool&)>& reader) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    DialogScript script;
    for (const int dialog : dialogs) steps(script.whileShown(dialog));
    bool cancel = false;
    reader(cancel);
    shown_ = script.shown();
    return cancel;
  }
  bool runWithFile(const std::filesystem::path& file, int dialog, const std::function<void(DialogScript&)>& steps,
                   const std::function<void(bool&)>& reader) {
    return runWithFile(file, std::vector<int>{dialog}, steps, reader);
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes_.shown()) texts.push_back(box.text);
    return texts;
  }

  TemporaryFolder folder_;
  MessageBoxScript boxes_;
  std::vector<DialogScript::Shown> shown_;
};

}  // namespace orva::testing_support
