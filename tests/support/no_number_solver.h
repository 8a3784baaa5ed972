#pragma once
// A forward run that gives no number, run in place of the forward routine table's solvers
// (SolverContext::solverInPlace, CalculationState::solverInPlace), now that no earth makes a solver
// give one: the sounding named MET1 gets NaN at every point, its misfit words the frame's no-fit
// mark (1e10) and its response taken as computed, as the land TEM solver answered an earth of 40
// layers (or, noValueForMet1, 1e20 at every point, as a solver leaves every point out); every other
// sounding gets its own solver's response.

#include <limits>
#include <string_view>

#include "base/fixed_text.h"
#include "base/logical.h"
#include "base/no_value.h"
#include "data/sounding_record.h"
#include "forward/solver_context.h"
#include "forward/solver_frame.h"
#include "inversion/forward_routine_table.h"

namespace orva::testing_support {

inline constexpr std::string_view kNoNumberSounding = "MET1";

// What is told of MET1's forward runs (noNumberSentence), and as a message.
inline constexpr std::string_view kMet1NoNumberSentence =
    "the forward calculation gave no number at any point of MET1: no response is drawn or stored, and no inversion "
    "starts from it";
inline constexpr std::string_view kMet1NoNumberMessage =
    "The forward calculation gave no number at any point of MET1: no response is drawn or stored, and no inversion "
    "starts from it";

// The response MET1 got: NaN everywhere, the no-fit mark, taken as computed.
inline void giveNoNumber(SoundingRecord& record) {
  for (float& value : record.SVOLT.values()) value = std::numeric_limits<float>::quiet_NaN();
  markInvalidFit(record);
  record.ResponseValid = kTrue;
  record.InStep = kFalse;
}

// A response of no-value marks alone, taken as computed: every value 1e20 and the no-fit mark, as a
// solver leaves a sounding every point of which it leaves out.
inline void giveNoValue(SoundingRecord& record) {
  for (float& value : record.SVOLT.values()) value = kMissingValue;
  markInvalidFit(record);
  record.ResponseValid = kTrue;
  record.InStep = kFalse;
}

// MET1's response made by `give`, every other sounding's by its own solver.
template <void (*give)(SoundingRecord&)>
void forMet1(SoundingRecord& record, const SolverContext& context) {
  if (trimmedText(record.SoundingName) == kNoNumberSounding) {
    give(record);
    return;
  }
  SolverContext table = context;
  table.solverInPlace = nullptr;
  ForwardSolverFor(record)(record, table);
}

inline void noNumberForMet1(SoundingRecord& record, const SolverContext& context) {
  forMet1<&giveNoNumber>(record, context);
}

inline void noValueForMet1(SoundingRecord& record, const SolverContext& context) {
  forMet1<&giveNoValue>(record, context);
}

}  // namespace orva::testing_support
