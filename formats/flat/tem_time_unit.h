#pragma once
// TEM times are held in milliseconds; the New Sounding TEM dialog's time unit
// (SettingsCommon::TemTimeUnit) says how a file writes them.

namespace orva {

enum TemTimeUnit { kMicroseconds = 1, kMilliseconds = 2, kSeconds = 3 };

// A time of the file in milliseconds.
inline float timeInMs(float time, int unit) {
  if (unit == kMicroseconds) return time / 1000.0f;
  if (unit == kSeconds) return time * 1000.0f;
  return time;
}

}  // namespace orva
