// A program whose main returns with its windows and menus still open (a bench, a test program) ends
// with status 0: the windows used to be closed with the toolkit's static table after Qt's own
// static objects had gone, and the first menu bar deleted then asked a font cache that was no more
// (a segmentation fault, status 139, after every row of the window benches).

#include "tests/support/fresh_test_process.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/menus.h"

#include <sys/wait.h>

#include <string>

namespace orva {
namespace {

constexpr int kRootMenu = 30001;
constexpr int kChildMenu = 30002;
constexpr int kRootToolbar = 30101;

// Run only in the fresh process that the test below starts: opens a root window with its menu bar,
// toolbar and status bar and a child window with a menu bar of its own, and leaves them to the exit.
TEST(ProgramEndInChild, DISABLED_OpensWindowsWithMenusAndLeavesThemOpen) {
  installResources(testResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 10, 10, 400, 300, kRootMenu);
  WMenuToolbar(kRootToolbar);
  int child = -1;
  WindowOpenChild(child, kDefaultWindowFlags, 20, 20, 300, 200, kChildMenu, {}, 0, "Child");
  int kind = 0;
  EventRecord event;
  WEventPoll(kind, event);
  testing_support::reportToCaller(windowIsOpen(0) && child > 0 && windowIsOpen(child) ? "open" : "not open");
}

TEST(ProgramEnd, AProgramLeavingWindowsAndMenusOpenEndsWithStatusZero) {
  const testing_support::FreshProcessEnd end = testing_support::runCaseInFreshProcess(
      "ProgramEndInChild.DISABLED_OpensWindowsWithMenusAndLeavesThemOpen", {});
  ASSERT_EQ(end.report, std::string("open")) << "the fresh process did not open its windows";
  ASSERT_GE(end.waitStatus, 0);
  EXPECT_FALSE(WIFSIGNALED(end.waitStatus)) << "ended by signal " << WTERMSIG(end.waitStatus);
  EXPECT_TRUE(end.exitedWithZero()) << "exit status " << WEXITSTATUS(end.waitStatus);
}

}  // namespace
}  // namespace orva
