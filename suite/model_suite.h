#pragma once
// Calculate > Model Suite and the suite window's File > New Suite: the suite of responses of the
// open sounding's model with one quantity varied, for the land TEM, marine TEM, marine FEM and
// surface-to-borehole families.

#include "data/sounding_record.h"
#include "suite/suite_state.h"

namespace orva {

// Runs the wizard over the suite state (suite_state.h), then the computation. cancel is cleared
// at entry and set when the user cancels a page. A sounding of no suite family returns at once.
// newSuite (no suite window open): the three suite pairs are first copied from the open pair;
// otherwise the suite there is edited. The open pair is not changed.
void ModelSuite(SoundingRecord& sounding, SmoothTwin& twin, bool& cancel, bool newSuite);

// The wizard's pages in their order, with Back and Next; false when a page was cancelled.
bool runSuiteWizard(SuiteState& suite, const SoundingRecord& open, bool newSuite);

}  // namespace orva
