// The model type of the suite's base model (see wizard_pages.h).

#include "suite/wizard_pages.h"

#include "data/parameter_arrays.h"
#include "data/sounding_pair.h"
#include "dialogs/commands/choice_fields.h"
#include "suite/wizard_page.h"
#include "toolkit/dialog/dialogs.h"
#include "util/library_messages.h"

#include <array>

namespace orva {
namespace {

constexpr int kModelTypeDialog = 263;
constexpr std::array<int, 3> kTypeButtons = {1512, 1513, 1514};  // isotropic, anisotropic, isotropic with IP
constexpr std::array<int, 3> kTypeProperties = {1, 2, 4};

int preselection(const SoundingRecord& base, const SoundingRecord& open) {
  if (base.PropsPerLayer >= 4) return 3;
  if (open.PropsPerLayer >= 2 && open.ModelInt1 > 0) return 2;
  return 1;
}

// The base model made a uniform half-space of the given properties, every value 1.0.
bool makeHalfSpace(SoundingRecord& base, int properties) {
  ModelRecord fresh;
  fresh.NumLayers = 1;
  fresh.PropsPerLayer = properties;
  fresh.NumParams = properties;
  fresh.UseDepths = base.UseDepths;
  if (!allocateParameterArrays(fresh, properties)) return false;
  for (int i = 1; i <= properties; ++i) fresh.PAR(i) = 1.0f;
  installParameters(base, fresh);
  return true;
}

}  // namespace

void SuiteModelType(SuiteState& suite, const SoundingRecord& open, bool newSuite, bool& cancel) {
  SoundingRecord& base = suite.SuiteBase;
  const int preselected = preselection(base, open);
  WDialogLoad(kModelTypeDialog);
  selectPlace(kTypeButtons, preselected);
  WDialogShow(suite.wizard.x, suite.wizard.y, 0, kDialogModal);
  const int button = WDialogInfo(1);
  const int choice = radioPlace(kTypeButtons[0]);
  WDialogUnload();
  if (button != kDialogButtonOk) {
    cancel = true;
    return;
  }
  const int properties = kTypeProperties[static_cast<std::size_t>(choice - 1)];
  base.ModelInt1 = choice == 2 ? open.NumLayers : 0;
  base.ModelInt2 = choice == 3 ? open.NumLayers : 0;
  // A model of other properties per layer than the choice's cannot be read as it: it starts afresh.
  if (choice == preselected && base.PropsPerLayer == properties) return;
  if (!makeHalfSpace(base, properties)) {
    LibMessage(kSuiteAllocationFailed);
    cancel = true;
    return;
  }
  base.ModelInt1 = choice == 2 ? 1 : 0;
  base.ModelInt2 = choice == 3 ? 1 : 0;
  if (!newSuite) return;
  CopySounding(suite.SuiteSecond, suite.SuiteSecondTwin, base, suite.SuiteBaseTwin);
  CopySounding(suite.SuiteAirWave, suite.SuiteAirWaveTwin, base, suite.SuiteBaseTwin);
}

}  // namespace orva
