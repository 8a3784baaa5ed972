// The model suite command and its wizard (see model_suite.h).

#include "suite/model_suite.h"

#include "data/parameter_arrays.h"
#include "data/settings_common.h"
#include "data/sounding_pair.h"
#include "plots/abscissa_ranges.h"
#include "suite/suite_grid.h"
#include "suite/suite_window.h"
#include "suite/wizard_page.h"
#include "suite/wizard_pages.h"
#include "util/library_messages.h"

namespace orva {
namespace {

// Leads a sounding from its data type to a computed suite: ModelSuite picks the family, takes the
// settings, fills the suite's three pairs for a new suite, runs the wizard and then computes the
// members. The wizard is a loop over Page in which each step is chosen from settings that the
// earlier pages have just written, so the conditions are asked again at every turn instead of
// being fixed at the start. The settings are kept whether the wizard finished or not, but the
// members are computed only when it did.
constexpr std::string_view kSecondModelMismatch = "First and Second models must have same number of layers";

enum class Page { Parameters, BaseModel, SecondModel, Variation, Abscissa };

// Land TEM and marine FEM suites take resistivities only: a model of more properties keeps its
// resistivities and boundaries, so that its parameters are read as they are meant.
bool keepResistivities(SoundingRecord& base) {
  base.ModelInt1 = 0;
  base.ModelInt2 = 0;
  const int p = base.PropsPerLayer;
  const int nl = base.NumLayers;
  // A model with a single property, no layers or too few parameters is only marked as
  // resistivities; its values are left alone. With p = 3 and nl = 4 it needs (3 + 1) * 4 - 1 = 15
  // parameters: 12 properties and 3 boundaries.
  if (p <= 1 || nl < 1 || base.PAR.size() < base.NumParams || base.NumParams < (p + 1) * nl - 1) {
    base.PropsPerLayer = 1;
    return true;
  }
  ModelRecord fresh;
  fresh.NumLayers = nl;
  fresh.PropsPerLayer = 1;
  fresh.NumParams = 2 * nl - 1;
  fresh.UseDepths = base.UseDepths;
  if (!allocateParameterArrays(fresh, fresh.NumParams)) return false;
  for (int i = 1; i <= nl; ++i) fresh.PAR(i) = base.PAR(i);
  // The boundaries follow all the properties, so they move down: with p = 3 and nl = 4, the first
  // goes from PAR(13) to PAR(5).
  for (int i = 1; i < nl; ++i) fresh.PAR(nl + i) = base.PAR(p * nl + i);
  installParameters(base, fresh);
  return true;
}

// CopySounding answers 0 on success, and the first copy that fails stops the rest.
bool copyOpenPair(SuiteState& suite, SoundingRecord& sounding, SmoothTwin& twin) {
  suite.seriesColumn = suite.family == SuiteFamily::MarineTem ? abscissaColumn(sounding) : 1;
  return CopySounding(suite.SuiteBase, suite.SuiteBaseTwin, sounding, twin) == 0 &&
         CopySounding(suite.SuiteSecond, suite.SuiteSecondTwin, sounding, twin) == 0 &&
         CopySounding(suite.SuiteAirWave, suite.SuiteAirWaveTwin, sounding, twin) == 0;
}

// The last choice of suite type needs the second model in every family; the difference setting
// needs it outside land TEM.
bool secondModelShown(const SuiteState& suite) {
  const SettingsCommon& settings = settingsCommon();
  return settings.ISuiteType == suite.NSuiteChoices ||
         (suite.family != SuiteFamily::LandTem && settings.LDifference);
}

// A suite of one member has nothing to vary, so its variation page is skipped.
bool variationShown() {
  const SettingsCommon& settings = settingsCommon();
  return settings.NSuite > 1 && settings.ISuiteType >= 1;
}

Page afterModels() { return variationShown() ? Page::Variation : Page::Abscissa; }
Page lastModelPage(const SuiteState& suite) { return secondModelShown(suite) ? Page::SecondModel : Page::BaseModel; }

}  // namespace

bool runSuiteWizard(SuiteState& suite, const SoundingRecord& open, bool newSuite) {
  bool cancel = false;
  if (suite.family == SuiteFamily::MarineTem || suite.family == SuiteFamily::SurfaceBorehole) {
    SuiteModelType(suite, open, newSuite, cancel);
    if (cancel) return false;
  } else if (!keepResistivities(suite.SuiteBase)) {
    LibMessage(kSuiteAllocationFailed);
    return false;
  }
  Page page = Page::Parameters;
  for (;;) {
    // Starting from cancel means that a page which reports no button ends the wizard.
    int button = kWizardCancel;
    switch (page) {
      case Page::Parameters:
        button = SuiteParametersPage(suite);
        if (button == kWizardNext) page = Page::BaseModel;
        break;
      case Page::BaseModel:
        EditSuiteGrid(suite.SuiteBase, cancel, button, kSuiteBaseModel);
        if (button == kWizardNext && !cancel) page = secondModelShown(suite) ? Page::SecondModel : afterModels();
        if (button == kWizardBack) page = Page::Parameters;
        break;
      case Page::SecondModel: {
        const bool difference = settingsCommon().LDifference;
        const int which = difference && suite.family != SuiteFamily::MarineFem ? kSuiteDifferenceModel : kSuiteSecondModel;
        EditSuiteGrid(suite.SuiteSecond, cancel, button, which);
        if (button == kWizardBack) page = Page::BaseModel;
        if (button != kWizardNext || cancel) break;
        // Models for a difference may have different layer counts. Otherwise a mismatch leaves
        // page unchanged while button is still Next, so the loop opens this page again.
        if (!difference && suite.SuiteSecond.NumParams != suite.SuiteBase.NumParams) {
          LibMessage(kSecondModelMismatch);
          break;
        }
        page = afterModels();
        break;
      }
      case Page::Variation:
        button = SuiteVariationPage(suite);
        if (button == kWizardNext) page = Page::Abscissa;
        if (button == kWizardBack) page = lastModelPage(suite);
        break;
      case Page::Abscissa:
        button = SuiteAbscissaPage(suite);
        if (button == kWizardNext) return true;
        // Back repeats the tests of the way forward, so it skips the same pages.
        if (button == kWizardBack) page = variationShown() ? Page::Variation : lastModelPage(suite);
        break;
    }
    if (button != kWizardNext && button != kWizardBack) return false;
  }
}

void ModelSuite(SoundingRecord& sounding, SmoothTwin& twin, bool& cancel, bool newSuite) {
  cancel = false;
  SuiteState& suite = suiteState();
  const SuiteFamily family = suiteFamilyOf(sounding.DataType);
  if (family == SuiteFamily::None) return;
  suite.family = family;
  suite.NSuiteChoices = suiteChoiceCount(family);
  takeSuiteSettings(suite);
  if (newSuite && !copyOpenPair(suite, sounding, twin)) {
    LibMessage(kSuiteAllocationFailed);
    cancel = true;
    return;
  }
  const bool finished = runSuiteWizard(suite, sounding, newSuite);
  // This comes before the test of finished, so that a cancelled wizard also keeps its settings.
  keepSuiteSettings(suite);
  if (!finished) {
    cancel = true;
    return;
  }
  ComputeSuiteMembers(suite, sounding, twin, cancel);
}

}  // namespace orva
