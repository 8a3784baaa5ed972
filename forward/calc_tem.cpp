#include "forward/calc_tem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <new>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/allocation.h"
#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/tem_sweep_check.h"
#include "forward/calc_sbtem.h"
#include "forward/left_out_groups.h"
#include "forward/solver_frame.h"
#include "forward/step_response_convolution.h"
#include "forward/tem_grid_refinement.h"
#include "forward/tem_data_units.h"
#include "forward/tem_receiver_filters.h"
#include "forward/tem_sources.h"
#include "forward/tem_waveform.h"
#include "util/cubic_spline.h"

namespace orva {
namespace {

constexpr int kGridCapacity = 1000;          // samples of the step response, refined
static_assert(kTemGridRefinement * (kTemCoarseGridCapacity - 1) + 1 <= kGridCapacity);
constexpr double kMillisecondsPerSecond = 1000.0;
constexpr double kMicrosecondsToMs = 0.001;  // RAMP is in microseconds

// The earliest first time of the grid with the receiver switch (ms): 5e-5 with a sweep above
// 200 Hz, else 0.0012.
constexpr double kHighFrequency = 200.0;
constexpr double kFirstTimeFastSweeps = 5e-5;
constexpr double kFirstTimeReceiver = 0.0012;
constexpr double kNoFirstTime = 1e20;
// The grid in seconds from times in ms: 0.3 of the first time to 1.3 of the last plus 1 ms, or to
// e^0.6 times the last where that is later (`gridEnd`).
constexpr double kGridStartPerMs = 3e-4;
constexpr double kGridEndPerMs = 1.3e-3;
constexpr double kGridEndMargin = 0.001;
constexpr double kSecondsPerMs = 1e-3;
// The gate of the receiver family: 0.885 t to 1.115 t.
constexpr double kGateStart = 0.885;
constexpr double kGateWidth = 0.23;
constexpr double kCentralLoopSides = 4.0;
constexpr double kCoincidentScale = 4.454531;  // 2.5132 sqrt(pi)

struct Sweep {
  int last = 0;          // NSET(k): the last point of the sweep
  double frequency = 0;  // FREQ(k), Hz
  double rampMs = 0;     // RAMP(k) in ms (0 for a value that is not a positive number)
  double area = 0;       // AREA(k), m^2
  double amps = 0;       // AMPS(k), A
  double timeShift = 0;  // TSHIFT(k), ms
  int turns = 0;         // NTURNS(k)
};

// The sweeps whose values exist in every per-sweep array; TSHIFT may be missing (then 0).
std::vector<Sweep> readSweeps(const SoundingRecord& s) {
  const int count = std::min({s.NumSweeps, s.NSET.extent(1), s.FREQ.extent(1), s.RAMP.extent(1), s.AREA.extent(1),
                              s.AMPS.extent(1), s.NTURNS.extent(1)});
  std::vector<Sweep> sweeps;
  if (count < 1 || !tryResize(sweeps, static_cast<std::size_t>(count))) return {};
  for (int k = 1; k <= count; ++k) {
    Sweep& w = sweeps[static_cast<std::size_t>(k - 1)];
    w.last = s.NSET(k);
    w.frequency = s.FREQ(k);
    const double ramp = s.RAMP(k);
    w.rampMs = ramp > 0.0 && std::isfinite(ramp) ? kMicrosecondsToMs * ramp : 0.0;
    w.area = s.AREA(k);
    w.amps = s.AMPS(k);
    w.timeShift = k <= s.TSHIFT.extent(1) ? s.TSHIFT(k) : 0.0f;
    w.turns = s.NTURNS(k);
  }
  return sweeps;
}

// How many leading sweeps the scans of the switch, the ramps and the filters take: they stop at
// the first sweep that ends before point 1 or does not go beyond the sweep before it.
int scannedSweeps(const std::vector<Sweep>& sweeps) {
  int count = 0;
  for (const Sweep& w : sweeps) {
    if (w.last < 1 || (count > 0 && w.last <= sweeps[static_cast<std::size_t>(count - 1)].last)) break;
    ++count;
  }
  return count;
}

// The system response (transmitter current) of the record, when it has one.
struct SystemResponse {
  int n = 0;                  // 0: none
  std::string fault;          // why it cannot be used, as the user is told; empty when it can
  double inverseArea = 1.0;
  double firstPositiveTime = 0.0;  // ms: the earliest sample after time 0 (0 when none)
  double end = 0.0;                // ms: from here on the response is 0
  bool endsOnAValue = false;       // its last sample is not 0: it drops to 0 at `end`
  std::span<const float> amplitudes;
  std::span<const float> times;

  // Whether a gate at t (ms, from time 0 of the response) lies inside the response: the response is
  // still on just before t, so that the convolution reads the step response down to argument 0.
  bool holds(double t) const { return t > 0.0 && (t < end || (endsOnAValue && t == end)); }
};

constexpr std::string_view kClearSystemResponse = "or clear it (Edit > Clear System Response)";

SystemResponse systemResponseOf(const SoundingRecord& s) {
  SystemResponse out;
  if (s.NumSystem <= 0) return out;
  out.n = s.NumSystem;
  const std::string cannot = "The system response cannot be used: ";
  if (s.SYSTEM.extent(1) < out.n || s.TSYSTEM.extent(1) < out.n) {
    out.fault = cannot + "it holds fewer samples than its count " + std::to_string(out.n) +
                ". Import it again, " + std::string(kClearSystemResponse);
    return out;
  }
  if (!(s.TSYSTEM(1) >= 0.0f)) {
    out.fault = cannot + "it starts before time 0 (at " + shortestText(s.TSYSTEM(1)) +
                " ms). Let its times start at 0 or later (Edit > System Response), " + std::string(kClearSystemResponse);
    return out;
  }
  for (int i = 2; i <= out.n; ++i) {
    if (s.TSYSTEM(i) >= s.TSYSTEM(i - 1)) continue;
    out.fault = cannot + "its times decrease at sample " + std::to_string(i) +
                ". Let them increase (Edit > System Response), " + std::string(kClearSystemResponse);
    return out;
  }
  out.amplitudes = s.SYSTEM.values().first(static_cast<std::size_t>(out.n));
  out.times = s.TSYSTEM.values().first(static_cast<std::size_t>(out.n));
  const double area = WaveformArea(out.amplitudes, out.times, out.n);
  if (!(area > 0.0 && std::isfinite(area))) {
    out.fault = cannot + "it has no positive area. Import it again and flip it (Process > Flip), " +
                std::string(kClearSystemResponse);
    return out;
  }
  out.inverseArea = 1.0 / area;
  const auto positive = std::find_if(out.times.begin(), out.times.end(), [](float t) { return t > 0.0f; });
  if (positive != out.times.end()) out.firstPositiveTime = *positive;
  const auto last = std::find_if(out.amplitudes.rbegin(), out.amplitudes.rend(), [](float a) { return a != 0.0f; });
  const auto lastValue = static_cast<std::size_t>(out.amplitudes.rend() - last) - 1;  // a positive area has one
  out.endsOnAValue = lastValue + 1 == out.times.size();
  out.end = out.times[out.endsOnAValue ? lastValue : lastValue + 1];
  return out;
}

// The time (s) below which the system-response convolution holds the step response at its value
// there. For every source but the coincident loop it is the time by which the step response has
// reached its early-time limit, the first layer's half-space, so that the hold is that limit and no
// gate reads a held value that the earth would change:
// - the half-space's own has reached it (within 2e-9) by a fiftieth of its shortest diffusion time
//   mu0 r^2 / (2 rho_1) over the sources' distances r;
// - the deeper layers change it once the diffusion depth sqrt(2 t rho_1 / mu0) reaches the first
//   layer's bottom; while it is below a third of the layer, a signal from the bottom and back is
//   down by exp(-2 (h_1 / depth)^2) = e^-18. (A fiftieth of the diffusion time is a depth of 0.14 r,
//   so this is the earlier time wherever h_1 < 0.42 r: on the thin top layers of smooth models.)
// A coincident loop's step response grows as 1/t toward time 0 (its thin wire meets its own image
// in the ground), so that its integral from 0 does not exist: the fiftieth of the diffusion time is
// where it is cut, a time of the loop and the ground alone, and gates that reach it are not computed
// (coincidentGatesInsideResponse). 0 when no distance is known.
constexpr double kEarlyTimeFraction = 0.02;
constexpr double kDiffusionTimePerSquareMetre = 2e-7 * std::numbers::pi;  // mu0 / 2, s ohm-m per m^2
constexpr double kDiffusionDepthsInFirstLayer = 3.0;

double shortestDistance(const TemSources& sources) {
  if (sources.kind != TemSourceKind::FixedLoop && sources.kind != TemSourceKind::Segmented) return sources.R;
  double distance = 0.0;
  for (int e = 0; e < sources.table.N; ++e) {
    const double d = std::fabs(sources.table.D[static_cast<std::size_t>(e)]);
    if (sources.table.W[static_cast<std::size_t>(e)] != 0.0f && d > 0.0 && (distance == 0.0 || d < distance)) distance = d;
  }
  return distance;
}

double earlyTimeLimit(const TemSources& sources, const SoundingRecord& s) {
  const double rho1 = s.PAR(1);
  const double distance = shortestDistance(sources);
  const double limit = kEarlyTimeFraction * kDiffusionTimePerSquareMetre * distance * distance / rho1;
  if (sources.kind == TemSourceKind::CoincidentLoop || s.NumLayers < 2) return limit;
  const double h1 = s.PAR(s.NumLayers * std::max(s.PropsPerLayer, 1) + 1);
  const double depth = h1 / kDiffusionDepthsInFirstLayer;
  return std::min(limit, kDiffusionTimePerSquareMetre * depth * depth / rho1);
}

bool modelGivesAResponse(const SoundingRecord& s) {
  const int layers = s.NumLayers;
  const std::span<const float> par = s.PAR.values();
  if (layers < 1 || isInvalidLayering(par, layers, s.PropsPerLayer, isTrue(s.UseDepths))) return false;
  return std::all_of(par.begin(), par.begin() + layers, [](float rho) { return rho > 0.0f && std::isfinite(rho); });
}

// Work storage of one run.
struct TemRun {
  std::array<float, kGridCapacity> T{};       // the grid, s
  std::array<float, kGridCapacity> V{};       // one step response
  std::array<float, kGridCapacity> sum{};     // the weighted sum over the equivalent sources
  std::array<float, kGridCapacity> rhs{};     // spline scratch
  std::array<float, kGridCapacity> widths{};
  SplineStore spline;                         // the response in use, against time in ms
  TemRefinementScratch refinement;
  std::vector<float> processed;               // per scanned sweep: the receiver's response (switch set)
  int n = 0;                                  // samples of the grid

  void buildSpline(std::span<const float> values) {
    for (int j = 0; j < n; ++j) {
      spline.X[static_cast<std::size_t>(j)] = static_cast<float>(kMillisecondsPerSecond * static_cast<double>(T[static_cast<std::size_t>(j)]));
      spline.Y[static_cast<std::size_t>(j)] = values[static_cast<std::size_t>(j)];
    }
    spline.n = n;
    SplineSetup(spline, 0.0f, 0, {0.0f, 0.0f}, rhs, widths);
  }
  float firstKnot() const { return spline.X[0]; }
  float lastKnot() const { return spline.X[static_cast<std::size_t>(n - 1)]; }
  std::span<float> processedOf(int sweep) {
    return std::span<float>(processed).subspan(static_cast<std::size_t>(sweep) * kGridCapacity, kGridCapacity);
  }
};

// Steps 14 of the solver: the step responses of the equivalent sources, each refined
// (forward/tem_grid_refinement.h), summed into run.V.
bool computeStepResponse(TemRun& run, const TemSources& sources, const SoundingRecord& s, double t1, double t2,
                         TemStepWorkspace& work) {
  auto stepResponse = [&](double r) {
    int n = kTemCoarseGridCapacity;
    TemStepResponse(t1, t2, run.T, run.V, n, r, s, work);
    return refineStepResponse(run.T, run.V, n, run.refinement);
  };
  if (sources.kind != TemSourceKind::FixedLoop && sources.kind != TemSourceKind::Segmented) {
    run.n = stepResponse(sources.R);
    return run.n > 0;
  }
  // A receiver outside a closed loop with a positive first datum takes the sum with the other sign.
  const bool flip = sources.outside && s.VOLTS.extent(1) >= 1 && s.VOLTS(1, 1) > 0.0f;
  run.sum.fill(0.0f);
  run.n = 0;
  for (int e = 0; e < sources.table.N; ++e) {
    const double weight = sources.table.W[static_cast<std::size_t>(e)];
    if (weight == 0.0) continue;
    run.n = stepResponse(sources.table.D[static_cast<std::size_t>(e)]);
    if (run.n < 1) return false;
    for (int j = 0; j < run.n; ++j) {
      const auto at = static_cast<std::size_t>(j);
      run.sum[at] = static_cast<float>(static_cast<double>(run.sum[at]) + (flip ? -1.0 : 1.0) * static_cast<double>(run.V[at]) * weight);
    }
  }
  std::copy_n(run.sum.begin(), std::max(run.n, 0), run.V.begin());
  return run.n > 0;
}

// Step 16: each scanned sweep's response as the receiver sees it (ramp, half cycles, receiver coil,
// front-end filter), into run.processed.
bool processReceiverSweeps(TemRun& run, const SoundingRecord& s, const std::vector<Sweep>& sweeps, int scanned,
                           double halfCycleReach) {
  if (!tryResize(run.processed, static_cast<std::size_t>(scanned) * kGridCapacity)) return false;
  const std::array<float, kGridCapacity> stepResponse = run.V;
  const float tEnd = run.lastKnot();
  const auto filterTimes = frontEndFilterTimes();
  const auto filterValues = frontEndFilterValues();
  const double filterArea = WaveformArea(filterValues, filterTimes, kFrontEndFilterSamples);
  int hint = 1;
  for (int k = 0; k < scanned; ++k) {
    const Sweep& w = sweeps[static_cast<std::size_t>(k)];
    std::span<float> p = run.processedOf(k);
    if (k > 0) run.buildSpline(stepResponse);
    const float lastGate = s.TIME(std::min(w.last, s.TIME.extent(1)), 1);
    for (int j = 0; j < run.n; ++j) {
      const float x = run.spline.X[static_cast<std::size_t>(j)];
      float v = w.rampMs > 0.0 ? RampIntegral(x, static_cast<float>(w.rampMs), run.spline) : SplineValue(run.spline, x);
      if (halfCycleReach > 0.0 && w.frequency > 0.0) HalfCycleSum(x, v, tEnd, static_cast<float>(w.frequency), lastGate, run.spline);
      p[static_cast<std::size_t>(j)] = v;
    }
    run.buildSpline(p);
    const ReceiverCoilResponse coil = receiverCoilResponse(w.area);
    const double coilArea = WaveformArea(coil.values, coil.times, coil.n);
    for (int j = 0; j < run.n; ++j) {
      const float x = run.spline.X[static_cast<std::size_t>(j)];
      p[static_cast<std::size_t>(j)] = static_cast<float>(
          static_cast<double>(ConvolveWaveform(x, coil.values, coil.times, coil.n, run.firstKnot(), run.spline, hint)) / coilArea);
    }
    run.buildSpline(p);
    const int firstPoint = k == 0 ? 1 : sweeps[static_cast<std::size_t>(k - 1)].last + 1;
    const double delay = frontEndDelay(s.TIME(std::min(firstPoint, s.TIME.extent(1)), 1), w.timeShift);
    for (int j = 0; j < run.n; ++j) {
      const float x = run.spline.X[static_cast<std::size_t>(j)];
      p[static_cast<std::size_t>(j)] = static_cast<float>(
          static_cast<double>(ConvolveWaveform(x, filterValues, filterTimes, kFrontEndFilterSamples, static_cast<float>(delay), run.spline, hint)) /
          filterArea);
    }
  }
  return true;
}

// The factor from the step response to a datum of the sweep (forward/tem_data_units.h).
double responseFactor(const TemSources& sources, const SoundingRecord& s, const Sweep& w) {
  const double unit = temUnitFactor(s.DataUnit, w.area, w.turns, w.amps);
  switch (sources.kind) {
    case TemSourceKind::CentralLoop:
      return kCentralLoopSides * sources.F * unit;
    case TemSourceKind::CoincidentLoop:
      return kCoincidentScale * sources.R * coincidentUnitFactor(s.DataUnit);
    case TemSourceKind::GroundedWire:
      return sources.F * unit;
    default:
      return unit;
  }
}

// The end of the step response's grid (s) for gates up to tMax (ms, ramps and a system response's
// shift included) and half cycles reaching `halfCycleReach` s further: the first of the fixed times
// e^(0.2 m) s (m whole) at or above the end they need. The grid steps down from its end by e^-0.2, so
// its samples are fixed times too: later gates add samples at its top and move none of those below.
// Three samples above the interval of the latest time read let the refinement there take its
// interior stencil (four samples on either side), which later gates do not change either; so a
// gate's value does not depend on the gates after it (a grid ending at 1.3 times the last gate, its
// last intervals refined from samples on one side, had moved it by up to 4.4e-3 under a 40 m loop on
// 2 ohm-m 0.5 m over 1e5 ohm-m).
double gridEnd(double tMax, double halfCycleReach) {
  constexpr int kSamplesAbove = kTemRefinementStencil / 2 - 1;
  const double interior = std::exp(kTemGridStep * kSamplesAbove) * (kSecondsPerMs * tMax + halfCycleReach);
  const double needed = std::max(kGridEndPerMs * tMax + kGridEndMargin + halfCycleReach, interior);
  return std::exp(kTemGridStep * std::ceil(std::log(needed) / kTemGridStep));
}

bool isMaskedPoint(const SoundingRecord& s, int i) { return i <= s.LMASK.extent(1) && isTrue(s.LMASK(i, 1)); }

}  // namespace

ResidualScale temResidualScale(const SoundingRecord& sounding, int c, double /*synthetic*/, double observed) {
  if (c != 1) return {1.0, ResidualMeasure::Unmeasured, 1.0};
  if (sounding.LOGDAT.extent(1) < 1 || isTrue(sounding.LOGDAT(1))) return {1.0, ResidualMeasure::LogRatio, 1.0};
  return {observed, ResidualMeasure::Relative, observed};
}

namespace {

// Steps 19 to 21: the misfit words over column 1 and the flags of a completed run. The log ratio is
// that of the magnitudes (|s/d|): the decay of a receiver outside a loop changes sign.
void storeMisfit(SoundingRecord& s, int points) {
  const bool logScale = s.LOGDAT.extent(1) < 1 || isTrue(s.LOGDAT(1));
  MisfitSums sums;
  for (int i = 1; i <= points; ++i) {
    const float synthetic = s.SVOLT(i, 1);
    const float observed = s.VOLTS(i, 1);
    if (std::isnan(synthetic) || isResponseMark(synthetic) || isMaskedPoint(s, i) || synthetic == 0.0f ||
        observed == 0.0f || isMissingObservation(observed)) {
      continue;
    }
    const ResidualScale scale = temResidualScale(s, 1, synthetic, observed);
    if (logScale) {
      addResidual(sums, s, i, 1, logRatioResidual(synthetic, observed), scale.measure);
    } else {
      addResidual(sums, s, i, 1, (static_cast<double>(observed) - static_cast<double>(synthetic)) / scale.divisor,
                  scale.measure, scale.errorBarDivisor);
    }
  }
  storeMisfitWords(sums, logScale ? MisfitMeasure::LogRatio : MisfitMeasure::Relative, s);
  s.ResponseValid = kTrue;
  s.InStep = kFalse;
}

void markInvalid(SoundingRecord& s, int points) {
  markInvalidModel(s, s.SVOLT.values().first(static_cast<std::size_t>(points)));
}

}  // namespace

void CalcTEM(SoundingRecord& s, TemStepWorkspace& work, const SolverContext& context) {
  const int points = std::max(0, std::min({s.NumPoints, s.TIME.extent(1), s.VOLTS.extent(1), s.SVOLT.extent(1)}));
  const SystemResponse system = systemResponseOf(s);
  if (temSourceKindOf(s) == TemSourceKind::VerticalHField) {
    BoreholeForward(s, context);
    return;
  }
  if (!modelGivesAResponse(s) || CheckSweep(s, context.diagnostics)) {
    markInvalid(s, points);
    return;
  }
  const TemSources sources = temSources(s);
  if (points < 1) {  // nothing to compute: the run is complete
    s.ResponseValid = kTrue;
    s.InStep = kFalse;
    return;
  }
  const std::vector<Sweep> sweeps = readSweeps(s);
  if (!system.fault.empty()) {
    context.diagnostics.message(system.fault);
    markInvalid(s, points);
    return;
  }
  if (!sources.usable || sweeps.empty()) {
    markInvalid(s, points);
    return;
  }
  const int scanned = scannedSweeps(sweeps);
  const bool receiver = sources.usesReceiverFilters;
  bool fastSweeps = false;
  double rampMax = 0.0;
  double halfCycleReach = 0.0;
  for (int k = 0; k < scanned; ++k) {
    const Sweep& w = sweeps[static_cast<std::size_t>(k)];
    fastSweeps = fastSweeps || w.frequency > kHighFrequency;
    rampMax = std::max(rampMax, w.rampMs);
  }
  for (const Sweep& w : sweeps) {
    if (w.last > 0 && w.frequency > 0.0) halfCycleReach = std::max(halfCycleReach, halfCycleSpan(w.frequency));
  }

  // The time range of the data (ms).
  double tMin = receiver ? (fastSweeps ? kFirstTimeFastSweeps : kFirstTimeReceiver) : kNoFirstTime;
  double tMax = 0.0;
  const bool useMask = isTrue(s.UseMask);
  for (int i = 1; i <= points; ++i) {
    if (useMask && isMaskedPoint(s, i)) continue;
    const double t = s.TIME(i, 1);
    tMin = std::min(tMin, t);
    tMax = std::max(tMax, t);
  }
  if (!(tMin > 0.0)) {
    context.diagnostics.message("Data contains a negative time value");
    markInvalid(s, points);
    return;
  }
  const bool fromResponseEnd = isTrue(s.TimeFromResponseEnd);
  if (system.n > 0) {
    // The grid reaches back to the response's first sample after 0 (its second when it starts at 0).
    if (system.firstPositiveTime > 0.0 && system.firstPositiveTime < tMin) tMin = system.firstPositiveTime;
    if (fromResponseEnd) tMax += static_cast<double>(system.times.back());
  } else {
    tMax += rampMax;
  }

  double gridStart = kGridStartPerMs * tMin;
  // With a system response the grid reaches down to the time below which the step response is held.
  const double heldBelow = system.n > 0 ? earlyTimeLimit(sources, s) : 0.0;
  if (heldBelow > 0.0) gridStart = std::min(gridStart, heldBelow);

  const std::unique_ptr<TemRun> run(new (std::nothrow) TemRun);
  if (!run) return;
  if (!computeStepResponse(*run, sources, s, gridStart, gridEnd(tMax, halfCycleReach), work)) {
    markInvalid(s, points);
    return;
  }
  run->buildSpline(run->V);
  const float tEnd = run->lastKnot();
  if (receiver && !processReceiverSweeps(*run, s, sweeps, scanned, halfCycleReach)) return;

  int k = 0;
  double factor = responseFactor(sources, s, sweeps[0]);
  if (receiver && scanned > 0) run->buildSpline(run->processedOf(0));
  for (int i = 1; i <= points; ++i) {
    while (i > sweeps[static_cast<std::size_t>(k)].last && k + 1 < static_cast<int>(sweeps.size())) {
      ++k;
      factor = responseFactor(sources, s, sweeps[static_cast<std::size_t>(k)]);
      if (receiver && k < scanned) run->buildSpline(run->processedOf(k));
    }
    const Sweep& w = sweeps[static_cast<std::size_t>(k)];
    float t = s.TIME(i, 1);
    float v = 0.0f;
    if (system.n > 0) {
      if (fromResponseEnd) t += system.times.back();
      if (sources.kind == TemSourceKind::CoincidentLoop && system.holds(t)) {
        s.SVOLT(i, 1) = kMissingValue;  // not computed (coincidentGatesNote)
        continue;
      }
      const double convolved =
          convolveStepResponse(t, system.amplitudes, system.times, system.n, run->spline, kMillisecondsPerSecond * heldBelow);
      v = static_cast<float>(convolved * system.inverseArea);
    } else if (receiver) {
      v = RampIntegral(static_cast<float>(kGateStart * static_cast<double>(t)), static_cast<float>(kGateWidth * static_cast<double>(t)), run->spline);
    } else {
      v = w.rampMs > 0.0 ? RampIntegral(t, static_cast<float>(w.rampMs), run->spline) : SplineValue(run->spline, t);
      if (halfCycleReach > 0.0 && w.frequency > 0.0) {
        const float lastGate = s.TIME(std::clamp(w.last, 1, s.TIME.extent(1)), 1);
        HalfCycleSum(t, v, tEnd, static_cast<float>(w.frequency), lastGate, run->spline);
      }
    }
    s.SVOLT(i, 1) = static_cast<float>(static_cast<double>(v) * factor);
  }
  storeMisfit(s, points);
}

GatesInsideResponse coincidentGatesInsideResponse(const SoundingRecord& sounding) {
  GatesInsideResponse gates;
  if (temSourceKindOf(sounding) != TemSourceKind::CoincidentLoop) return gates;
  const SystemResponse system = systemResponseOf(sounding);
  if (system.n < 1 || !system.fault.empty()) return gates;
  gates.responseEnd = system.end;
  const int points = std::max(0, std::min({sounding.NumPoints, sounding.TIME.extent(1), sounding.VOLTS.extent(1)}));
  const double shift = isTrue(sounding.TimeFromResponseEnd) ? double{system.times.back()} : 0.0;
  for (int i = 1; i <= points; ++i) {
    const float observed = sounding.VOLTS(i, 1);
    const double t = sounding.TIME(i, 1);
    if (isMaskedPoint(sounding, i) || observed == 0.0f || isMissingObservation(observed)) continue;
    ++gates.counted;
    if (!system.holds(static_cast<float>(t + shift))) continue;
    if (gates.count == 0) gates.first = t;
    gates.last = t;
    ++gates.count;
  }
  return gates;
}

namespace {

// A time (ms) for the note: four significant digits.
std::string noteTimeText(double ms) {
  if (!(ms > 0.0) || !std::isfinite(ms)) return shortestText(static_cast<float>(ms));
  const double unit = std::pow(10.0, std::floor(std::log10(ms)) - 3.0);
  return shortestText(static_cast<float>(std::round(ms / unit) * unit));
}

}  // namespace

std::string coincidentGatesNote(const SoundingRecord& sounding) {
  const GatesInsideResponse gates = coincidentGatesInsideResponse(sounding);
  if (gates.count < 1) return {};
  const std::string which = gates.count == 1 ? "1 gate (at " + noteTimeText(gates.first) + " ms) lies"
                                             : std::to_string(gates.count) + " gates (" + noteTimeText(gates.first) +
                                                   " to " + noteTimeText(gates.last) + " ms) lie";
  return which + " inside the system response, which lasts to " + noteTimeText(gates.responseEnd) +
         " ms, and " + (gates.count == 1 ? "is" : "are") +
         " not computed: a coincident loop's step response grows as 1/t toward time 0, so a gate inside the "
         "response would follow where its convolution is cut off, not the earth. " +
         notInTheFitText(gates.count == 1, "the gates after the response");
}

std::string coincidentGatesReason(const SoundingRecord& sounding) {
  const GatesInsideResponse gates = coincidentGatesInsideResponse(sounding);
  if (gates.count < 1 || gates.count < gates.counted) return {};
  const std::string which = gates.count == 1 ? "its one gate (" + noteTimeText(gates.first) + " ms)"
                                             : "every gate (" + noteTimeText(gates.first) + " to " +
                                                   noteTimeText(gates.last) + " ms)";
  return which + " lies inside the system response, which lasts to " + noteTimeText(gates.responseEnd) +
         " ms, where a coincident loop's gates are not computed";
}

std::string unusableSystemResponse(const SoundingRecord& sounding) {
  if (temSourceKindOf(sounding) == TemSourceKind::VerticalHField) return {};
  return systemResponseOf(sounding).fault;
}

void CalcTEM(SoundingRecord& s, const SolverContext& context) {
  const std::unique_ptr<TemStepWorkspace> work(new (std::nothrow) TemStepWorkspace);
  if (!work) return;
  CalcTEM(s, *work, context);
}

}  // namespace orva
