#pragma once
// The line a bench prints for one computation when asked for its responses (--print_responses,
// bench/run_benchmarks.h): the computation's name and the sounding's computed values, point by
// point, each point's components in turn.

#include <cstdio>
#include <string_view>

#include "data/sounding_record.h"

namespace orva::bench_support {

inline void printResponseLine(std::string_view name, const SoundingRecord& s) {
  std::printf("%.*s", static_cast<int>(name.size()), name.data());
  for (int i = 1; i <= s.NumPoints; ++i) {
    for (int c = 1; c <= s.NumComponents; ++c) std::printf(" %.9g", double{s.SVOLT(i, c)});
  }
  std::printf("\n");
}

}  // namespace orva::bench_support
