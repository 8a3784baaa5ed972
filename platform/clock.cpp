/*
 * Turns the system's clocks into plain values: the steady clock gives ticks for measuring
 * intervals, while localNow passes the wall clock's seconds through localTimeOf and then adds the
 * milliseconds, which a time_t cannot carry.
 */
#include "platform/clock.h"

#include <chrono>

namespace orva::platform {

namespace {
// tm counts years from 1900 and months from 0.
constexpr int kTmYearBase = 1900;
constexpr int kNanosecondsPerMillisecond = 1'000'000;
constexpr std::int64_t kTickMask = 0x7FFFFFFF;  // the top bit of 32 cleared
}  // namespace

std::int32_t tickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  // Masked before the narrowing so that the value fits: after 2147483647, about 24.8 days of the
  // clock, the count starts again at 0.
  return static_cast<std::int32_t>(milliseconds & kTickMask);
}

LocalTime localTimeOf(std::time_t seconds) {
  std::tm parts{};
  localtime_r(&seconds, &parts);
  LocalTime time;
  time.year = parts.tm_year + kTmYearBase;
  time.month = parts.tm_mon + 1;
  time.day = parts.tm_mday;
  time.hour = parts.tm_hour;
  time.minute = parts.tm_min;
  time.second = parts.tm_sec;
  return time;
}

LocalTime localNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  LocalTime time = localTimeOf(now.tv_sec);
  time.millisecond = static_cast<int>(now.tv_nsec / kNanosecondsPerMillisecond);
  return time;
}

}  // namespace orva::platform
