#pragma once
// The forward solver of the land TEM family: "Central Loop TEM    ", "Coincident Loop TEM ",
// "Fixed Loop TEM      ", "Grounded Wire TEM   ", "Segmented Wire TEM  ", "Segmented Wire LOTEM",
// "Vertical H Field TEM" (handed to `BoreholeForward`) and "Grounded Wire TEM Hz" with every other
// name, which is computed, and leaves, as "Fixed Loop TEM      ".
//
// Gate times TIME(i, 1) are in milliseconds, RAMP in microseconds, FREQ in hertz, TSHIFT and
// TSYSTEM in milliseconds. The source is reduced to equivalent sources (forward/tem_sources.h), the
// step response of each computed once on a logarithmic grid from 0.3 times the first gate (or the
// system response's first sample after time 0, when earlier; with a system response at least from
// where the step response has reached its early-time limit on the layered earth, below which the
// convolution holds it, see docs/conventions.md) to 1.3 times the last plus 1 ms and the
// reach of the ramp, the system response and the earlier half cycles, summed and splined; every
// datum then reads the spline: through the system response (convolved and normalised by its area,
// forward/tem_waveform.h; sampled from time 0 on), or the linear turn-off ramp (`RampIntegral`) and the
// earlier half cycles of the bipolar waveform (`HalfCycleSum`). With the record's receiver switch
// (`AuxFlag9`) the response of each sweep is also passed through the receiver coil and front-end
// filter of that instrument family and averaged over its gate (0.885 t to 1.115 t). SVOLT(i, 1) is
// the response times the factor of the data type and of the sweep's data unit
// (forward/tem_data_units.h): central loop 4 F u_k, coincident loop 4.454531 R (microvolts per
// ampere) in its unit, grounded wire F u_k, fixed loop and segmented sources u_k.
//
// A coincident loop's step response grows as 1/t toward time 0, so that its convolution with a system
// response from time 0 does not exist at a gate inside the response (where the response is still on
// just before the gate): such gates are not computed (SVOLT(i, 1) = 1e20, drawn as missing) and take
// no part in the misfit; see coincidentGatesInsideResponse. Gates after the response are computed.
//
// Misfit over column 1 (forward/solver_frame.h): LOGDAT(1) chooses the log10 ratio of the magnitudes
// (FitError (10^Misfit - 1) 100) or the relative difference (d - s)/d (FitError 100 Misfit); a point
// counts unless it is masked (whatever UseMask says), its synthetic value is NaN, 0 or not computed or
// its observed value is 0 or 1e10 and more. No point counts: the invalid-fit mark.
//
// Invalid-model marks (1e10 misfits, 1e20 responses): invalid layering, a model without layers or
// with a resistivity that is not positive, a sweep that breaks the quarter-period rule (`CheckSweep`,
// with its message), a gate time at or before 0 among the points that count for the time range
// ("Data contains a negative time value"), a sounding without usable sweeps, a source without a
// response (a loop without area, no wire, a closed source of fewer than three corners, more than
// 200 sides), a system response it cannot use (`unusableSystemResponse`, with that message). Not
// re-entrant per record; soundings may be computed on several threads at once.

#include "data/sounding_record.h"
#include "forward/solver_frame.h"
#include "forward/solver_context.h"
#include "forward/tem_step_response.h"

#include <string>

namespace orva {

void CalcTEM(SoundingRecord& sounding, const SolverContext& context);

// The same with the caller's step-response work storage; its kernel state counts the kernel
// evaluations (`LoopKernelState::kernelEvaluations`) and its filter cache those of the last series.
void CalcTEM(SoundingRecord& sounding, TemStepWorkspace& work, const SolverContext& context);

// Why CalcTEM cannot use the sounding's system response, told as the user reads it with what to
// change; empty when there is none, when it can be used (the counted samples held, times from 0 on
// that never decrease, a positive area) or when the sounding is handed on (the vertical H field).
std::string unusableSystemResponse(const SoundingRecord& sounding);

// The gates of a coincident-loop sounding that lie inside its (usable) system response and would
// otherwise take part in the fit (not masked, a datum neither 0 nor missing), which CalcTEM leaves
// uncomputed: their count and the first and last gate times (ms, as stored), when the response
// ends (ms), and how many gates would take part in the fit, inside it or not. None for other types
// and without a usable system response.
struct GatesInsideResponse {
  int count = 0;
  double first = 0.0;
  double last = 0.0;
  double responseEnd = 0.0;
  int counted = 0;
};
GatesInsideResponse coincidentGatesInsideResponse(const SoundingRecord& sounding);

// Those gates told to the user, how many and why; empty when there are none. The commands tell it
// once after they computed the sounding (forward/left_out_points.h).
std::string coincidentGatesNote(const SoundingRecord& sounding);

// Why no gate that counts is computed, when every one lies inside the system response: "every gate
// (0.008094 to 0.02121 ms) lies inside the system response, which lasts to 0.03 ms, where a
// coincident loop's gates are not computed". Empty otherwise.
std::string coincidentGatesReason(const SoundingRecord& sounding);

// How CalcTEM's misfit compares column 1: with LOGDAT(1) on (or no log flags) the log ratio of the
// magnitudes, else (observed - synthetic) / observed with its error bar relative to the datum;
// other columns take no part.
ResidualScale temResidualScale(const SoundingRecord& sounding, int c, double synthetic, double observed);

}  // namespace orva
