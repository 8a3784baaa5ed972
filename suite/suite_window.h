#pragma once
// What follows the model suite's wizard: the members computed with the progress dialog "Model
// Suite Calculation Progress" (Cancel stops after the members under way and still draws the
// finished ones), then the suite window opened with its frames, legend and menu, and drawn.

#include "data/sounding_record.h"
#include "suite/suite_state.h"

namespace orva {

inline constexpr int kSuiteProgressDialog = 213;
inline constexpr int kSuiteMenu = 30024;
inline constexpr int kSuiteContourMenu = 30029;

// open, twin: the open sounding pair (its abscissae and data may be taken; it is not changed).
// cancel is set when Cancel stopped the computation. A refusal (zero moments, no memory) shows
// its message and draws nothing. A suite no member of which holds a value at any point
// (SuiteState::noValue) says so once the members are computed; its window shows the models.
void ComputeSuiteMembers(SuiteState& suite, SoundingRecord& open, SmoothTwin& twin, bool& cancel);

// Whether the suite is drawn as the contoured section (marine FEM "Frequency Contours").
bool suiteIsContoured(const SuiteState& suite);

}  // namespace orva
