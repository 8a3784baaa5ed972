#pragma once
// Ends a test's child process that started Qt.
//
// On an X server Qt's accessibility bridge asks for the desktop's message bus on a thread of its own, and
// exit stops that thread while it holds the connection's objects: now and then the leak check at
// exit found them, though none is ours. The check runs here instead, before exit, while that thread
// waits in its event loop and all it holds is reachable; the check at exit then does not run again.

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define ORVA_END_WITH_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVA_END_WITH_LEAK_CHECK 1
#endif
#endif

#ifdef ORVA_END_WITH_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace orva::testing_support {

[[noreturn]] inline void exitChildProcess(int status) {
  std::fflush(nullptr);
#ifdef ORVA_END_WITH_LEAK_CHECK
  __lsan_do_leak_check();
#endif
  std::exit(status);
}

}  // namespace orva::testing_support
