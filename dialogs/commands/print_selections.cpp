// The listing and batch-print selections (see print_selections.h).

#include "dialogs/commands/print_selections.h"

#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/prompt_steps.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "util/library_messages.h"

#include <algorithm>
#include <array>

namespace orva {
namespace {

// Ties check boxes to logical settings through tables of member pointers, so one pair of helpers
// fills and reads either table. Both functions run through runPrompt, whose read step comes after
// OK has already cleared the cancel flag; the step may then set the flag again to say that nothing
// was chosen. The choices are stored in that case as well.
constexpr int kPrintSelectionDialog = 109;
constexpr int kExportSelectionDialog = 273;
constexpr int kPrintGraphicBox = 1058;
constexpr int kNoPagesBox = 1586;

constexpr int kBatchPrintDialog = 198;
constexpr int kGroupNumberButton = 1326;
constexpr int kAllGroupsButton = 1327;
constexpr int kGroupNumberField = 1330;

// A check box and the logical setting it shows.
struct SelectionBox {
  int box;
  bool SettingsCommon::*setting;
};

// The five listing items, both variants.
constexpr std::array<SelectionBox, 5> kListingBoxes = {{{1051, &SettingsCommon::LPDATA},
                                                        {1052, &SettingsCommon::LPMODEL},
                                                        {1054, &SettingsCommon::LPBOUND},
                                                        {1053, &SettingsCommon::LPRESOLV},
                                                        {1055, &SettingsCommon::LPMODELS}}};
// Boxes 1051, 1052 and 1054 occur in the listing table too but stand for other settings here; an
// id has meaning only within its dialog.
constexpr std::array<SelectionBox, 5> kBatchBoxes = {{{1051, &SettingsCommon::BatchPlotData},
                                                      {1052, &SettingsCommon::BatchPlotModel},
                                                      {1328, &SettingsCommon::BatchPlotLayered},
                                                      {1054, &SettingsCommon::BatchPlotEquivalent},
                                                      {1329, &SettingsCommon::BatchPlotSmooth}}};

void putBoxes(std::span<const SelectionBox> boxes) {
  const SettingsCommon& settings = settingsCommon();
  for (const SelectionBox& entry : boxes) putCheckBox(entry.box, settings.*entry.setting);
}

// Works on the current dialog and writes every setting of the table, so call it once nothing else
// can refuse the OK.
void readBoxes(std::span<const SelectionBox> boxes) {
  SettingsCommon& settings = settingsCommon();
  for (const SelectionBox& entry : boxes) settings.*entry.setting = checkBoxTicked(entry.box);
}

}  // namespace

void SelectListingItems(bool& itemsChosen, bool exportListing, bool& cancel) {
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  runPrompt(
      exportListing ? kExportSelectionDialog : kPrintSelectionDialog, cancel,
      [&] {
        putBoxes(kListingBoxes);
        // The export dialog goes without the two print-only boxes, so LPGRAPH and LNoPages are
        // neither shown nor changed.
        if (exportListing) return;
        putCheckBox(kPrintGraphicBox, settings.LPGRAPH);
        putCheckBox(kNoPagesBox, state.LNoPages);
      },
      [&] {
        readBoxes(kListingBoxes);
        if (!exportListing) {
          settings.LPGRAPH = checkBoxTicked(kPrintGraphicBox);
          state.LNoPages = checkBoxTicked(kNoPagesBox);
        }
        itemsChosen =
            settings.LPDATA || settings.LPMODEL || settings.LPBOUND || settings.LPRESOLV || settings.LPMODELS;
        // Printing with Print Graphic alone ticked gives itemsChosen false and cancel false: there
        // is still a graphic to print.
        cancel = !itemsChosen && !settings.LPGRAPH;
      });
}

void SelectBatchPrint(bool& cancel) {
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  runPrompt(
      kBatchPrintDialog, cancel,
      [&] {
        putBoxes(kBatchBoxes);
        WDialogPutRadioButton(state.BatchPlotGroup ? kGroupNumberButton : kAllGroupsButton);
        WDialogPutInteger(kGroupNumberField, std::max(settings.BatchGroup, 1));  // groups count from 1
      },
      [&] {
        FieldNumbers numbers;
        // Comes first: a refused group number hands its field back to be focused, before any check
        // box or the group choice is stored.
        if (!numbers.integer(kGroupNumberField, settings.BatchGroup).store()) return numbers.refusedField();
        readBoxes(kBatchBoxes);
        state.BatchPlotGroup = radioPlace(kGroupNumberButton) == 1;
        // BatchPlotEquivalent is stored but does not count here, so ticking it alone still ends in
        // the message.
        cancel = !(settings.BatchPlotData || settings.BatchPlotModel || settings.BatchPlotLayered ||
                   settings.BatchPlotSmooth);
        if (cancel) LibMessage("Nothing to Plot!");
        // Ends the prompt even when nothing is to be plotted; showPromptUntilRead then leaves the
        // flag just set.
        return kPromptFirstField;
      });
}

}  // namespace orva
