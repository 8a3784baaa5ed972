#pragma once
// The system response of the issue about Forward with an imported response, as a small script
// writes one, in milliseconds: 61 samples 0.5 us apart from 0 to 0.03 ms, a linear rise to 1 at
// 0.008 ms, then exp(-(t - 0.008 ms) / 0.004 ms).

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace orva::testing_support {

inline constexpr int kRiseAndDecaySamples = 61;

struct ResponseSample {
  double time;   // ms
  double value;
};

// Sample i = 0 .. 60.
inline ResponseSample riseAndDecaySample(int i) {
  const double t = 0.0005 * i;
  return {t, t <= 0.008 ? t / 0.008 : std::exp(-(t - 0.008) / 0.004)};
}

// The samples as a two-column file (time, response), CR LF; `start` moves every time (a negative
// one: a response from before time 0).
inline void writeRiseAndDecay(const std::filesystem::path& file, double start = 0.0) {
  std::ofstream out(file, std::ios::binary);
  for (int i = 0; i < kRiseAndDecaySamples; ++i) {
    const ResponseSample sample = riseAndDecaySample(i);
    char line[64];
    std::snprintf(line, sizeof line, "%10.4f %12.6e\r\n", start + sample.time, sample.value);
    out << line;
  }
}

}  // namespace orva::testing_support
