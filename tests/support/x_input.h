#pragma once
// A person's keyboard and mouse on the X server of a test (x_server.h): xdotool hands key presses,
// typing, pointer moves and clicks to the X server (its XTEST extension), which sends them to the
// program's windows as it sends a person's; and steps played from inside the program's own event
// loop while it waits (its message loop's, a dialog's or a command's), each once what it waits for
// holds. A step that waits in vain ends the child process with a status that names it. Tests using
// it are skipped where xdotool is not installed (tools/setup installs it).

#include "platform/process.h"
#include "platform/qt/gui_application.h"
#include "platform/qt/input_simulation.h"
#include "tests/support/child_exit.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/x_server.h"
#include "toolkit/window/window_table.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orva::testing_support {

// The first status of a child whose step waited in vain: this plus the step's number (from 1).
inline constexpr int kStepNeverReady = 100;
// How often and how many times a step looks whether it can go on: 15 s in all, for a loaded
// machine and the sanitizer build.
inline constexpr int kStepLookMilliseconds = 20;
inline constexpr int kStepLooks = 750;
// Milliseconds between the keys xdotool types.
inline constexpr const char* kKeyDelay = "30";

inline constexpr const char* kNoXInput = "xdotool is not installed (tools/setup installs it)";

inline bool xInputInstalled() {
  std::string program;
  return platform::findProgram("xdotool", program) == 0;
}

// Runs xdotool with the words; true when it ended well. xdotool only hands the input to the X
// server: the program takes it when its loop next runs.
inline bool xInput(const std::vector<std::string>& words) {
  std::string xdotool;
  if (platform::findProgram("xdotool", xdotool) != 0) return false;
  std::vector<std::string> command{xdotool};
  command.insert(command.end(), words.begin(), words.end());
  return waitFor(startProcess(command, {}), kChildSteps) == 0;
}

// The pointer moved to the point and its left button clicked there, once the windows shown are on
// the screen.
inline bool xClick(platform::ScreenPoint at) {
  paintTheScreen();
  return xInput({"mousemove", "--sync", std::to_string(at.x), std::to_string(at.y), "click", "1"});
}

// Keys pressed and let go one after the other, by their X names ("Return", "KP_Enter", "Escape").
inline bool xKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> words{"key", "--delay", kKeyDelay};
  words.insert(words.end(), keys.begin(), keys.end());
  return xInput(words);
}

// The text typed, key by key.
inline bool xType(const std::string& text) { return xInput({"type", "--delay", kKeyDelay, text}); }

// In the parent half: keeps the photographs of the steps that waited in vain where ORVA_X11_KEEP
// says (keepScreenshot), and says how many there were.
inline int keepStepPhotographs(const std::filesystem::path& folder) {
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.path().filename().string().starts_with("step_")) continue;
    keepScreenshot(entry.path());
    ++kept;
  }
  return kept;
}

// In the parent half: runs the test `testName` again on an X server (framed by a window manager when
// asked) with `variable` naming a fresh folder, and expects the child to end well, to leave the
// report expected in the folder's report.txt and the screenshot named, which is kept where
// ORVA_X11_KEEP says (and so is the photograph of a step that waited in vain). Skips the test where
// Xvfb, xdotool or (when asked for) openbox is not installed.
inline void expectRealInputRun(const std::string& testName, const char* variable, const std::string& expectedReport,
                               const char* screenshot, bool windowManager = false) {
  if (!xServerToolsInstalled()) GTEST_SKIP() << kNoXServerTools;
  if (!xInputInstalled()) GTEST_SKIP() << kNoXInput;
  if (windowManager && !windowManagerInstalled()) GTEST_SKIP() << "openbox is not installed (tools/setup installs it)";
  TemporaryFolder folder;
  const ChildOnXServer run = runChildOnXServer(testName, variable, folder.path(), {}, windowManager);
  ASSERT_TRUE(run.serverStarted) << "Xvfb did not start on " << run.display;
  EXPECT_EQ(run.childStatus, 0) << "a step waited in vain (its number above " << kStepNeverReady << ")";
  EXPECT_EQ(keepStepPhotographs(folder.path()), 0);
  EXPECT_EQ(fileContent(folder.path() / "report.txt"), expectedReport);
  const std::filesystem::path shot = folder.path() / screenshot;
  ASSERT_TRUE(std::filesystem::exists(shot)) << screenshot;
  EXPECT_GT(std::filesystem::file_size(shot), kLeastScreenshotBytes) << screenshot;
  keepScreenshot(shot);
}

// Steps played from inside the program's event loop: each waits until its condition holds (looked
// at at every pass of the loop, at most kStepLooks times kStepLookMilliseconds), then acts, typically
// with real input. A step that never gets ready photographs the screen into the folder given (as
// step_<number>_never_ready.png) and ends the child process with kStepNeverReady plus its number.
// The steps live on while the loop has them, after this object has gone.
class LoopSteps {
 public:
  explicit LoopSteps(const std::filesystem::path& folder) { state_->folder = folder; }
  // Steps not yet played are dropped: the loop no longer looks at them.
  ~LoopSteps() { state_->dropped = true; }
  LoopSteps(const LoopSteps&) = delete;
  LoopSteps& operator=(const LoopSteps&) = delete;

  LoopSteps& then(std::function<bool()> ready, std::function<void()> act) {
    state_->steps.push_back({std::move(ready), std::move(act)});
    return *this;
  }
  // The step acts as soon as the loop looks at it.
  LoopSteps& then(std::function<void()> act) {
    return then([] { return true; }, std::move(act));
  }
  // Steps that choose the item with the command from the menu bar of toolkit window `window` with
  // the pointer, as a person does: a click on each title on the way, each once the menu that holds
  // it is on the screen, then on the item; `menus`: the popups on the way.
  LoopSteps& chooseFromMenuBar(int window, int command, int menus) {
    for (int level = 0; level <= menus; ++level) {
      const auto step = [window, command] { return platform::menuStepOnScreen(*windowSlot(window).native, command); };
      then([window, step, level] { return windowIsOpen(window) && step().has_value() && step()->level == level; },
           [step] { xClick(step()->at); });
    }
    return *this;
  }
  // Starts looking at the steps at the event loop's next pass.
  void start() { schedule(state_); }
  bool finished() const { return state_->next == state_->steps.size(); }

 private:
  struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
  };
  struct State {
    std::filesystem::path folder;
    std::vector<Step> steps;
    std::size_t next = 0;
    int looks = 0;
    bool dropped = false;
  };
  static void schedule(const std::shared_ptr<State>& state) {
    platform::runInEventLoop(
        [state] {
          if (state->dropped || state->next >= state->steps.size()) return;
          Step& step = state->steps[state->next];
          if (!step.ready()) {
            if (++state->looks >= kStepLooks) {
              const int number = static_cast<int>(state->next) + 1;
              photograph(state->folder / ("step_" + std::to_string(number) + "_never_ready.png"));
              exitChildProcess(kStepNeverReady + number);
            }
            schedule(state);
            return;
          }
          state->looks = 0;
          ++state->next;
          step.act();
          schedule(state);
        },
        kStepLookMilliseconds);
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace orva::testing_support
