/*
 * Fills a sounding's system response from plain vectors and copies its used part back out, so
 * tests can set and compare responses as ordinary lists.
 */
#pragma once
// System responses for the tests: a sounding's response from plain lists.

#include "data/sounding_record.h"

#include <vector>

namespace orva::testing_support {

// The length of times alone sets the sample count, so values must hold at least as many entries.
inline void putSystemResponse(SoundingData& data, const std::vector<float>& times, const std::vector<float>& values) {
  const int n = static_cast<int>(times.size());
  data.TSYSTEM.allocate(n);
  data.SYSTEM.allocate(n);
  for (int i = 1; i <= n; ++i) {
    // The record's arrays count from 1 and the vectors from 0.
    data.TSYSTEM(i) = times[static_cast<std::size_t>(i - 1)];
    data.SYSTEM(i) = values[static_cast<std::size_t>(i - 1)];
  }
  data.NumSystem = n;
}

// Copies the first NumSystem entries, which can be fewer than the array holds.
inline std::vector<float> systemTimes(const SoundingData& data) {
  return {data.TSYSTEM.values().begin(), data.TSYSTEM.values().begin() + data.NumSystem};
}
inline std::vector<float> systemValues(const SoundingData& data) {
  return {data.SYSTEM.values().begin(), data.SYSTEM.values().begin() + data.NumSystem};
}

// Times 1, 2, ..., n and values 10, 20, ..., 10 n.
inline void putRampResponse(SoundingData& data, int n) {
  std::vector<float> times;
  std::vector<float> values;
  for (int i = 1; i <= n; ++i) {
    times.push_back(static_cast<float>(i));
    values.push_back(10.0f * static_cast<float>(i));
  }
  putSystemResponse(data, times, values);
}

}  // namespace orva::testing_support
