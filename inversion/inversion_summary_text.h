#pragma once
// How an inversion run ended, in words for the user: the debug log and the status bar's fit text
// after the inversion commands carry it.

#include "inversion/invert_loop.h"
#include "inversion/invert_step.h"

#include <string>
#include <string_view>

namespace orva {

// The stop reason: "nothing to fit", "model not computed", "no number computed", "iterations
// spent", "stopped improving", "target reached", "interrupted", "work storage failed".
std::string_view stopReasonText(InversionStop stop);

// The stop reason, the iterations and the last chosen damping (1PE9.3), e.g. "target reached, 4
// iterations, damping 1.250E-02".
std::string inversionSummaryText(const InversionSummary& summary);

// A single step told as a run of one iteration: model not computed (or no number computed) when
// its entry model's forward run left no response, interrupted when a poll saw a stop request
// during it, work storage failed with a nonzero status, else one iteration spent; its damping.
InversionSummary summaryOfStep(const InversionStepResult& step);

}  // namespace orva
