/*
 * Checks how paths are turned into native form and where the program's own, settings and state
 * folders are found. The user folders are worked out from environment variables at each call, so
 * every case sets its variables first and the scoped objects put them back.
 */
#include "platform/paths.h"

#include "tests/support/scoped_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orva::platform {
namespace {

using testing_support::ScopedVariable;

TEST(Paths, BackslashesBecomeSlashes) {
  EXPECT_EQ(nativePath("data\\sub\\a.ovp"), "data/sub/a.ovp");
  EXPECT_EQ(nativePath("/already/fine"), "/already/fine");
}

TEST(Paths, TheProgramFolderHoldsTheRunningProgram) {
  const std::string path = programPath();
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(std::filesystem::exists(path));
  // The folder comes without a trailing slash, as parent_path() gives it.
  EXPECT_EQ(std::filesystem::path(path).parent_path().string(), programFolder());
}

TEST(Paths, TheUserFolderFollowsXdgConfigHome) {
  ScopedVariable config("XDG_CONFIG_HOME", "/tmp/cfg");
  EXPECT_EQ(userSettingsFolder(), "/tmp/cfg/Tavrolen");
}

TEST(Paths, TheUserFolderDefaultsToDotConfigInHomeWhenXdgConfigHomeIsUnsetEmptyOrRelative) {
  struct Row {
    const char* name;
    const char* configHome;  // nullptr: unset
  };
  // Only an absolute path counts; each of these values must fall back to the folder in HOME.
  const Row rows[] = {{"unset", nullptr}, {"empty", ""}, {"relative", "cfg"}, {"dot-relative", "./cfg"}};
  ScopedVariable home("HOME", "/home/someone");
  for (const Row& row : rows) {
    ScopedVariable config("XDG_CONFIG_HOME", row.configHome);
    EXPECT_EQ(userSettingsFolder(), "/home/someone/.config/Tavrolen") << row.name;
  }
}

TEST(Paths, TheStateFolderFollowsXdgStateHomeElseDotLocalStateInHome) {
  struct Row {
    const char* name;
    const char* stateHome;  // nullptr: unset
    const char* expected;
  };
  // The trailing slash must not be doubled in the result.
  const Row rows[] = {{"absolute", "/tmp/st/", "/tmp/st/Tavrolen"},
                      {"unset", nullptr, "/home/someone/.local/state/Tavrolen"},
                      {"empty", "", "/home/someone/.local/state/Tavrolen"},
                      {"relative", "st", "/home/someone/.local/state/Tavrolen"}};
  ScopedVariable home("HOME", "/home/someone");
  // The settings folder is set elsewhere, so a state folder that wrongly followed it would show.
  ScopedVariable config("XDG_CONFIG_HOME", "/tmp/cfg");
  for (const Row& row : rows) {
    ScopedVariable state("XDG_STATE_HOME", row.stateHome);
    EXPECT_EQ(userStateFolder(), row.expected) << row.name;
  }
}

}  // namespace
}  // namespace orva::platform
