#include "forward/marine_time_series.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include <oneapi/tbb/enumerable_thread_specific.h>

#include "base/all_cores.h"
#include "base/fixed_text.h"
#include "forward/marine_model.h"

namespace orva {
namespace {

constexpr double kTwoPi = 6.2831859588623047;  // 2 pi rounded to single precision

// The stack, the source and receiver depths and the receiver position. False for a model or sea
// that cannot be computed, or no memory.
bool fillStack(const SoundingRecord& s, bool broadside, double range, DipoleKernelState& k) {
  const int layers = s.NumLayers;
  if (!prepareDipoleKernel(k, layers + 1)) return false;
  const auto n = static_cast<std::size_t>(layers);
  const double lengthFactor = marineLengthFactor(s);
  if (!seaIsUsable(s) ||
      !readLayeredModel(s, lengthFactor, true, std::span(k.rho).subspan(1, n), std::span(k.rhoV).subspan(1, n),
                        std::span(k.thick).subspan(1, n - 1))) {
    return false;
  }
  k.rho[0] = k.rhoV[0] = s.SeaResistivity;
  k.rxDepth = static_cast<double>(s.SeaDepth) * lengthFactor;
  k.txDepth = static_cast<double>(s.TxDepth) * lengthFactor;
  k.thick[0] = std::max(1.0, k.rxDepth - k.txDepth);
  k.moment = 1.0;
  const double r = range * lengthFactor;
  k.along = broadside ? 0.0 : r;
  k.across = broadside ? r : 0.0;
  return true;
}

// One component: the kernel of the field asked, normalised by 2 pi r^2 (H) or 2 pi r^3 (E).
bool runSeries(SoundingRecord& s, const Marine2Request& request, ResponseSeries series, MarineSeriesWork& work,
               DiagnosticsSink& diagnostics) {
  const double r = std::abs(request.range) * marineLengthFactor(s);
  if (!(r > 0.0) || !std::isfinite(r) || !fillStack(s, request.broadside, request.range, work.kernel)) return false;
  // The frequencies on all cores, each thread with a copy of the kernel's state (its scratch and
  // count of recursions), the recursions counted into the work area's afterwards.
  // With one core at hand the work area's own state serves.
  const long recursionsBefore = work.kernel.recursions;
  const bool oneCore = coresAtHand() == 1;
  std::optional<tbb::enumerable_thread_specific<DipoleKernelState>> states;
  if (!oneCore) states.emplace(work.kernel);
  const auto kernel = [&](double omega) {
    DipoleKernelState& k = oneCore ? work.kernel : states->local();
    if (request.hField) return HFieldIntegrand(k, omega);
    return request.anisotropic ? HedSeaKernel(k, omega) : EFieldIntegrand(k, omega);
  };
  series.normalisation = static_cast<float>(std::abs(kTwoPi * r * r * (request.hField ? 1.0 : r)));
  series.component = request.component;
  series.systemUse = request.hField ? SystemUse::Convolved : SystemUse::ResponseLessConvolved;
  series.runonKnots = RunonKnots::Grid;
  series.stepOn = sameText(s.SourceMode, "STEP ON");
  series.concurrentKernel = true;
  const bool responded = respondAtDataTimes(s, series, kernel, work.series, diagnostics);
  if (!oneCore) {
    for (const DipoleKernelState& k : *states) work.kernel.recursions += k.recursions - recursionsBefore;
  }
  return responded;
}

// The FreqToTime code of a waveform name.
int waveformCode(std::string_view name, bool stepOffWithoutDc) {
  if (sameText(name, "IMPULSE")) return kImpulseCode;
  if (sameText(name, "STEP ON")) return kStepOnCode;
  return stepOffWithoutDc ? kStepOffWithoutDcCode : kStepOffCode;
}

}  // namespace

bool MARINE2(SoundingRecord& s, const Marine2Request& request, MarineSeriesWork& work,
             DiagnosticsSink& diagnostics) {
  ResponseSeries series;
  series.tooManyPoints = "Too many points in MARINE2";
  const bool second = request.component == 2;
  const int count = second ? s.NumSystemH : s.NumSystem;
  const RecordArray<float>& amplitudes = second ? s.SYSTEMH : s.SYSTEM;
  const RecordArray<float>& times = second ? s.TSYSTEMH : s.TSYSTEM;
  if (count > 0 && amplitudes.size() >= count && times.size() >= count) {
    series.system = amplitudes.values().first(static_cast<std::size_t>(count));
    series.systemTimes = times.values().first(static_cast<std::size_t>(count));
  }
  series.code = second ? waveformCode(s.Waveform, false) : waveformCode(s.SourceMode, !series.system.empty());
  return runSeries(s, request, series, work, diagnostics);
}

bool SurfaceH(SoundingRecord& s, int component, MarineSeriesWork& work, DiagnosticsSink& diagnostics) {
  if (s.TIME.extent(1) < 1 || s.TIME.extent(2) < 2) return false;
  ResponseSeries series;
  series.code = kStepOffCode;
  series.tooManyPoints = "Too many points in SurfaceH";
  return runSeries(s, {true, true, false, s.TIME(1, 2), component}, series, work, diagnostics);
}

}  // namespace orva
