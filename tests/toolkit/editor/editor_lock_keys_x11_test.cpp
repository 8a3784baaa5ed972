// The editor's Caps Lock and Num Lock status parts on an X server, which tells the lock keys'
// state: Xvfb is started and this test program runs again on it (its child half, below), which
// locks the keys on the server, opens an editor and presses the keys in it, checks the parts
// after each step and photographs the status bar with both keys on. Skipped where Xvfb is not
// installed (tools/setup installs it).

#include "tests/support/x_server.h"
#include "tests/toolkit/editor/editor_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orva {
namespace {

using testing_support::kEditorChildFlags;

// The folder where the child half writes its screenshot; set only in the child's environment.
constexpr const char* kLockKeysScreenshotVariable = "ORVA_X11_LOCK_KEYS_SCREENSHOTS";
constexpr const char* kLockKeysScreenshot = "editor_lock_keys.png";

class X11EditorLockKeys : public testing_support::WindowTest {};

TEST_F(X11EditorLockKeys, TheStatusBarShowsTheLockKeysAsTheServerHasThem) {
  testing_support::expectScreenshotsFromXServer("X11EditorLockKeys.TheStatusBarShowsTheLockKeysAsTheServerHasThem",
                                                kLockKeysScreenshotVariable, {kLockKeysScreenshot});
}

// The child half: each step locks the keys on the server, then the editor is opened (step 1) or
// the key named is pressed in its text or command line, and the two parts must show the state.
// Ends the process with status 0 when all went as expected, else with the failing step's number.
int showLockKeysAndPhotographThem(const std::filesystem::path& folder) {
  installResources(testResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 0, 0, 200, 100, 0, {}, 0, "ORVA");
  struct Step {
    bool capsLock;
    bool numLock;
    platform::EditorPart part;
    platform::SimulatedKey key;
    const char* capsPart;
    const char* numPart;
  };
  const Step steps[] = {
      {true, false, platform::EditorPart::Text, platform::SimulatedKey::Escape, "\tCAPS", ""},  // at creation
      {false, true, platform::EditorPart::Text, platform::SimulatedKey::NumLock, "", "\tNUM"},
      {false, false, platform::EditorPart::Text, platform::SimulatedKey::Letter, "", "\tNUM"},  // other keys: no refresh
      {false, false, platform::EditorPart::CommandLine, platform::SimulatedKey::CapsLock, "", ""},
      {true, true, platform::EditorPart::Text, platform::SimulatedKey::CapsLock, "\tCAPS", "\tNUM"},
  };
  int window = -1;
  for (int k = 0; k < static_cast<int>(std::size(steps)); ++k) {
    const Step& step = steps[k];
    if (!platform::simulateLockKeys(step.capsLock, step.numLock)) return 10 + k;
    if (k == 0) {
      WindowOpenChild(window, kEditorChildFlags, 20, 30, 480, 300, 0, {}, 0, "Notes");
      int result = -1;
      YYEditCreate(result, 2, 0, kEditorPlainCommandLine, 4, 10, -1, {}, {});
      if (result != kEditorCreated) return 2;
    } else {
      platform::simulateKeyOn(editorRecord(window)->control->handle(step.part), step.key, false, false, false, 'a');
    }
    platform::NativeWindow& native = *windowSlot(window).native;
    if (native.statusText(2) != step.capsPart || native.statusText(3) != step.numPart) return 20 + k;
  }
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / kLockKeysScreenshot)) return 3;
  platform::simulateLockKeys(false, false);
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kLockKeysChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kLockKeysScreenshotVariable, showLockKeysAndPhotographThem));

}  // namespace
}  // namespace orva
