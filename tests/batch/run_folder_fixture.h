#pragma once
// The frame of the runner tests: each test runs in a temporary folder of its own (the current
// folder, where files and the debug log go) with the program's records at their start; the example
// database's path is taken before the folder changes.

#include "data/settings_common.h"
#include "data/state_common.h"
#include "tests/support/example_database.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orva::testing_support {

class RunFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    examples_ = exampleDatabaseFile();
    std::filesystem::current_path(folder_.path());
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
  }
  void TearDown() override {
    std::filesystem::current_path(start_);
    stateCommon() = StateCommon{};
  }

  TemporaryFolder folder_;
  std::filesystem::path start_ = std::filesystem::current_path();
  std::filesystem::path examples_;
};

}  // namespace orva::testing_support
