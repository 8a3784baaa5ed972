// The XYZ model export's options (see option_dialogs.h).

#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/option_dialogs.h"
#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/prompt_steps.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"

#include <array>

namespace orva {
namespace {

// Loads the export options from the shared settings and state into a dialog and stores them back
// when it is accepted. Each radio group is kept as a place counted from 1, each check box as a
// bool, and the depth limit as a real.
constexpr int kXyzExportDialog = 197;
constexpr std::array<int, 2> kXyzFormatButtons = {1522, 1523};
constexpr std::array<int, 5> kInterfaceButtons = {1318, 1319, 1320, 1323, 1561};
constexpr std::array<int, 4> kLineButtons = {1524, 1525, 1526, 1026};
constexpr int kCsvBox = 1321;
constexpr int kSurfaceBox = 1322;
constexpr int kLatLongBox = 1501;
constexpr int kMaxDepthField = 1527;

}  // namespace

void ModelXyzExportParams(bool& cancel) {
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  // Set beforehand, so a way out of the prompt that leaves the flag alone counts as cancelled.
  cancel = true;
  runPrompt(
      kXyzExportDialog, cancel,
      [&] {
        selectPlace(kXyzFormatButtons, settings.IXYZFormat);
        selectPlace(kInterfaceButtons, settings.IThkDpthElev);
        selectPlace(kLineButtons, state.XyzLineChoice);
        putCheckBox(kCsvBox, state.CSVOutput);
        putCheckBox(kSurfaceBox, state.XYZSurface);
        putCheckBox(kLatLongBox, state.LatLongOutput);
        WDialogPutReal(kMaxDepthField, state.XyzMaxDepth);
      },
      [&] {
        FieldNumbers numbers;
        // The depth goes first: if it is refused, the step returns before any radio choice or
        // check box is stored.
        if (!numbers.real(kMaxDepthField, state.XyzMaxDepth).store()) return numbers.refusedField();
        settings.IXYZFormat = radioPlace(kXyzFormatButtons[0]);
        settings.IThkDpthElev = radioPlace(kInterfaceButtons[0]);
        state.XyzLineChoice = radioPlace(kLineButtons[0]);
        state.CSVOutput = checkBoxTicked(kCsvBox);
        state.XYZSurface = checkBoxTicked(kSurfaceBox);
        state.LatLongOutput = checkBoxTicked(kLatLongBox);
        return kPromptFirstField;
      });
}

}  // namespace orva
