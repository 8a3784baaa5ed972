#pragma once
// The pages of the model-suite wizard, each on its own loop at the wizard position (see
// wizard_page.h). Each answers the button that ended it: kWizardNext, kWizardBack or
// kWizardCancel (the close box counts as Cancel). What a page reads it stores at once in the
// [Suite] settings (SettingsCommon), the suite state and the suite soundings; a value refused is
// told with its message and the page stays open.

#include "suite/suite_state.h"

#include <string_view>

namespace orva {

// Logarithmic spacing from or to 0 or below has no values: refused with this message.
inline constexpr std::string_view kLogNeedsPositive = "Log spacing needs a start and an end above 0";

// Dialog 263 "Model Type Selection" (marine TEM and surface-to-borehole): the properties per
// layer of the base model. A choice other than the one the model had makes the base model a
// uniform half-space of 1.0 (and, on a new suite, the second and air-wave soundings copies of it).
// cancel is set on Cancel.
void SuiteModelType(SuiteState& suite, const SoundingRecord& open, bool newSuite, bool& cancel);

// The family's "Model Suite Parameters" page (206, 228, 267, 234).
int SuiteParametersPage(SuiteState& suite);

// Dialog 209 "Suite Parameter Variation": the value of the varied quantity for every member.
int SuiteVariationPage(SuiteState& suite);

// The "Curve Generation Abscissa" page (139 land TEM, 211 marine, 270 surface-to-borehole).
int SuiteAbscissaPage(SuiteState& suite);

// The description and unit of the varied quantity that the variation page shows ("Parameter to
// vary is ...").
void describeVariedQuantity(SuiteState& suite);

}  // namespace orva
