#pragma once
// The inversion commands of the sounding window and of the shell's batch runs: one iteration and
// a multiple-iteration fit of the layered model (ridge regression, the OccamSwitch turned off), and
// the fit of the smooth model in the SmoothTwin (ridge or Occam as the twin's switch says; a DC
// model with IP in three stages). Each picks its solver through the ForwardRoutineTable, runs the
// engine with the shell's window observer (the fit in status-bar part 3 or 5, dialog 106 for
// interactive runs, 183 or 190 for batch runs) and the state's solver context (its messages library
// boxes), marks what the new model invalidates and redraws the sounding window unless a batch run is
// in progress. Then it tells how the run ended: a line in the debug log ("InvertOnce",
// "InvertLayered" or "InvertSmooth", the sounding's name and inversionSummaryText), in an
// interactive run the fit followed by the same words in the fit's status part, and, when the model
// it started from gave no number, that sentence (inversion/no_number_response.h), the model kept.
//
// A layered fit is refused ("Insufficient data for inversion", nothing changed) when the sounding
// has fewer usable data values (not masked, not missing, not 0) than free parameters; a smooth fit
// when it has none. A twin without a smooth model (a starting model that was refused) is not fitted.

#include "data/sounding_record.h"
#include "inversion/invert_loop.h"
#include "shell/calculation_state.h"
#include "util/plot_frame.h"

#include <span>
#include <string>
#include <string_view>

namespace orva {

inline constexpr std::string_view kInsufficientInversionData = "Insufficient data for inversion";
// The resistivity-only and IP-only inversions on a model without IP values or data without an IP
// component.
inline constexpr std::string_view kRestrictedFitRefused =
    "Resistivity Only and IP Only inversions need a model with IP values and data with an IP component";

// The titles of the profile runs of the inversion commands.
inline constexpr std::string_view kSingleIterationTitle = "Single Iteration Inversion";
inline constexpr std::string_view kMultipleIterationTitle = "Multiple Iteration Inversion";

// The "&Smooth" item of the sounding window's View menu, checked after an interactive smooth fit.
inline constexpr int kSmoothViewCommand = 40019;

// The debug-log line of a finished run: routine + ": sounding \"<name>\": " + inversionSummaryText.
std::string inversionLogLine(std::string_view routine, const SoundingRecord& record, const InversionSummary& summary);

// Single Iteration (40010): one InvertStep of the sounding's layered model. interrupted: a push
// button was pressed during it. jacobianReuse is set to 0 (fresh derivatives).
void InvertOnce(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                std::span<PlotFrame> modelFrames, int& jacobianReuse, int dialogId, bool& interrupted,
                CalculationState& state);

// Multiple Iterations (40011) and the layered batch runs: InvertLoop with the triple.
void InvertLayered(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                   std::span<PlotFrame> modelFrames, const InversionTriple& triple, int& jacobianReuse,
                   int dialogId, bool& interrupted, CalculationState& state);

// Estimate Smooth Model (40013, 40155) and the smooth batch and unattended runs: the twin's smooth
// model fitted with the triple (the shell's InversionParameters, as for layered fits; its
// SmoothInversionParameters are the stagedTriple). A DC model with IP and data with an IP column
// is fitted in stages: the resistivities with the IP values fixed and the IP data masked
// (stagedTriple), the IP values with the resistivities fixed and the apparent resistivities masked
// (stagedTriple, twice), then everything with the triple. Each stage's fixed flags, masks and
// masking switch are the twin's own again when it ends, whatever happens, and the sounding's masks
// are never written.
void InvertSmooth(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                  std::span<PlotFrame> modelFrames, const InversionTriple& triple, const InversionTriple& stagedTriple,
                  int& jacobianReuse, int dialogId, bool& interrupted, CalculationState& state);

}  // namespace orva
