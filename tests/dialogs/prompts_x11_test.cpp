// The seven prompts on an X server: Xvfb is started, this test program runs again on it (its child
// half, below) and shows each prompt through its routine, as a command asks; each is photographed
// at its natural size while it waits, then cancelled. Skipped where Xvfb is not installed
// (tools/setup installs it).

#include "dialogs/commands/prompts.h"

#include "platform/qt/dialog_simulation.h"
#include "platform/qt/gui_application.h"
#include "tests/support/x_server.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/resources/resource_bundle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace orva {
namespace {

constexpr const char* kPromptScreenshotVariable = "ORVA_X11_PROMPT_SCREENSHOTS";
constexpr int kPromptMargin = 8;  // pixels of the screen kept around each dialog

TEST(PromptsOnX11, EachPromptIsPhotographedAtItsNaturalSize) {
  testing_support::expectScreenshotsFromXServer(
      "PromptsOnX11.EachPromptIsPhotographedAtItsNaturalSize", kPromptScreenshotVariable,
      {"ask_real.png", "ask_integer.png", "ask_string.png", "ask_grid_size.png", "ask_proceed.png",
       "finish_profile_line.png", "ask_sounding_name.png"},
      500);
}

// Runs the prompt; while its dialog waits for a person, it is painted, photographed and cancelled.
// True when the dialog was shown, photographed and the prompt came back cancelled.
bool photographPrompt(int dialogId, const std::filesystem::path& file, const std::function<bool()>& ask) {
  bool photographed = false;
  platform::runInEventLoop([dialogId, file, &photographed] {
    platform::NativeDialog* dialog = nativeDialog(dialogId);
    if (dialog == nullptr || !dialog->isShown()) return;
    for (int k = 0; k < 20; ++k) {
      platform::processPendingEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    photographed = testing_support::photographDialogArea(*dialog, file, kPromptMargin);
    platform::simulateDialogKey(*dialog, platform::DialogKey::Escape);
  });
  const bool cancelled = ask();
  return photographed && cancelled;
}

// The child half: on the X server the parent started, each prompt as a command shows it.
int showThePromptsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(programResources());
  WErrorMode(0);
  const SoundingDatabase database;
  int failed = 0;
  const auto check = [&failed](bool done, int step) {
    if (!done && failed == 0) failed = step;
  };
  check(photographPrompt(220, folder / "ask_real.png", [] {
          float value = 12.5f;
          bool cancel = false;
          AskReal("(Voltage in V) Please enter source moment (A-m):", value, cancel);
          return cancel;
        }), 2);
  check(photographPrompt(136, folder / "ask_integer.png", [] {
          int value = 3;
          bool cancel = false;
          AskInteger("Enter number of surface files:", value, cancel);
          return cancel;
        }), 3);
  check(photographPrompt(266, folder / "ask_string.png", [] {
          FixedText<50> label("Borehole B-7, top of the clay");
          bool cancel = false;
          AskString("Label Text:", label, cancel);
          return cancel;
        }), 4);
  check(photographPrompt(118, folder / "ask_grid_size.png", [] {
          int horizontal = 120;
          int vertical = 40;
          bool cancel = false;
          AskGridSize(horizontal, vertical, cancel);
          return cancel;
        }), 5);
  check(photographPrompt(192, folder / "ask_proceed.png", [] {
          bool cancel = false;
          AskProceed("Replace the layered model of every sounding of the database?", cancel);
          return cancel;
        }), 6);
  check(photographPrompt(189, folder / "finish_profile_line.png", [&database] {
          Text20 name("Line 12 North");
          bool cancel = false;
          FinishProfileLine(name, database, cancel, 0);
          return cancel;
        }), 7);
  check(photographPrompt(199, folder / "ask_sounding_name.png", [&database] {
          Name24 name("New *");
          bool cancel = false;
          AskSoundingName(name, database, cancel);
          return cancel;
        }), 8);
  return failed;
}

[[maybe_unused]] ::testing::Environment* const kPromptsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kPromptScreenshotVariable, showThePromptsAndPhotographThem));

}  // namespace
}  // namespace orva
