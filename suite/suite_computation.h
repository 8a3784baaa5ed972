#pragma once
// The model suite's computation: the suite soundings shaped to the suite's abscissae, the arrays
// made, then every member computed on a pool of workers, each on its own copies of the suite
// soundings, and taken over in member order (its response, the ranges, the progress), so that the
// suite is the same bit for bit on any number of workers.

#include "base/function_ref.h"
#include "data/sounding_record.h"
#include "suite/suite_state.h"

#include <string_view>

namespace orva {

inline constexpr std::string_view kSuiteZeroMoment =
    "Source current, source length and receiver length must not be zero for this display";

// Prepares the suite for its members (abscissae, fixed values, the base value of the varied
// quantity, the arrays, the ranges, the noise level, the second model's and the air wave's
// responses). open: the open sounding, whose abscissae the suite may take and whose data it may
// show. False after a message: the moments a display divides by are zero, or the arrays cannot be
// had (kSuiteAllocationFailed).
bool prepareSuite(SuiteState& suite, SoundingRecord& open);

struct SuiteRunHooks {
  FunctionRef<bool()> stopPolled;      // Cancel was pressed: polled between commits
  FunctionRef<void(int)> committed;    // member k is taken over (in order)
};

// Computes members 1..NSuite on `workers` threads (0 one per core granted), the caller's among them, and
// takes each over in member order; suite.computedMembers counts them. Cancel is polled between the
// caller's own members. True when Cancel stopped the run. When every member of a run that ran to its
// end has points but holds no value at any (no finite number below the no-value mark 1e10), suite.noValue
// says so, with the reason where the members' solver knows it and they share it (noPointComputedReason,
// forward/left_out_points.h): "No member of the suite has a value at any point, as every offset (0.1
// to 3 m) lies within half the source dipole's length (125 m) of the receiver, and the inline field
// is computed only at offsets beyond half the dipole: no response is drawn or exported".
bool computeSuiteMembers(SuiteState& suite, int workers, SuiteRunHooks hooks);

// Undoes what the preparation did to the base sounding's model (the depth or thickness form).
void restoreSuiteBase(SuiteState& suite);

}  // namespace orva
