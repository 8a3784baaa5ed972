#pragma once
// Shared set-up of the window tests: the test resources installed, the error mode silent, and
// every window closed and every event dropped after each test.

#include "platform/qt/input_simulation.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace orva {

// The resources of tests/toolkit/resources, compiled into the test program.
std::span<const EmbeddedFile> testResources();

namespace testing_support {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installResources(testResources());
    WErrorMode(0);
    toolkitErrors().lastErrorCode = 0;
  }
  void TearDown() override {
    WindowShutdown();
    clearEvents();
    installResources({});
  }

  static int lastError() { return toolkitErrors().lastErrorCode; }
  static void clearError() { toolkitErrors().lastErrorCode = 0; }
  static platform::NativeWindow& native(int n) { return *windowSlot(n).native; }

  // Opens the root window with a client area of the given size at (10, 10).
  static void openRoot(int width = 400, int height = 300, int flags = kDefaultWindowFlags, int menu = 0) {
    WindowOpen(flags, 10, 10, width, height, menu);
  }

  // The report lines the call gives (error mode 1 prints each on standard output).
  template <class Call>
  static std::vector<std::string> reportsOf(Call call) {
    WErrorMode(kErrorModeStandardOutput);
    testing::internal::CaptureStdout();
    call();
    std::istringstream printed(testing::internal::GetCapturedStdout());
    WErrorMode(kErrorModeSilent);
    std::vector<std::string> lines;
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    return lines;
  }

  // The next event, which must be waiting (a wait would block otherwise).
  static int nextEvent(EventRecord& record) {
    int kind = 0;
    WEventPoll(kind, record);
    return kind;
  }
};

}  // namespace testing_support
}  // namespace orva
