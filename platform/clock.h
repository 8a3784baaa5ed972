#pragma once
// Clocks: a millisecond tick count and the local date and time.

#include <cstdint>
#include <ctime>

namespace orva::platform {

// Milliseconds of a steady clock, with the top bit cleared so the value is never negative.
std::int32_t tickCount();

struct LocalTime {
  int year = 0;         // four digits
  int month = 0;        // 1..12
  int day = 0;          // 1..31
  int hour = 0;         // 0..23
  int minute = 0;       // 0..59
  int second = 0;       // 0..60
  int millisecond = 0;  // 0..999
};

// The local date and time now.
LocalTime localNow();

// A moment given in seconds since 1970 as local date and time (milliseconds 0).
LocalTime localTimeOf(std::time_t seconds);

}  // namespace orva::platform
