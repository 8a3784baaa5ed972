/*
 * Looks for the first sweep whose repetition frequency is too high for its last gate and stops
 * there, so one call gives at most one message.
 */
#include "data/tem_sweep_check.h"

#include <algorithm>
#include <string>

#include "base/fixed_format.h"

namespace orva {
namespace {

constexpr double kQuarterPeriodMs = 250.0;  // quarter period of the repetition frequency f: 250/f ms

}  // namespace

bool CheckSweep(const SoundingData& s, DiagnosticsSink& diagnostics) {
  const int sweeps = std::min({s.NumSweeps, s.NSET.extent(1), s.FREQ.extent(1)});
  for (int k = 1; k <= sweeps; ++k) {
    const int last = s.NSET(k);
    if (k >= 2 && last <= s.NSET(k - 1)) continue;
    if (last < 1 || last > s.TIME.extent(1)) continue;
    const double lastGate = s.TIME(last, 1);
    const double frequency = s.FREQ(k);
    // The negated tests make a NaN time or frequency skip the sweep. With a last gate at 25 ms the
    // limit is 250 / 25 = 10, and exactly 10 passes.
    if (!(lastGate > 0.0) || !(frequency > kQuarterPeriodMs / lastGate)) continue;
    diagnostics.message("FOR SWEEP " + formatInteger(k, 5) + ", REPETITION FREQUENCY " + formatFixed(frequency, 10, 3) +
                        "\r\n IS GREATER THAN MAX ALLOWABLE FREQUENCY " +
                        formatFixed(kQuarterPeriodMs / lastGate, 10, 3));
    return true;
  }
  return false;
}

}  // namespace orva
