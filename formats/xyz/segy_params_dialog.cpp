// The SEG-Y trace parameters dialog (see segy_params_dialog.h).

#include "formats/xyz/segy_params_dialog.h"

#include "dialogs/commands/prompt_steps.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"

namespace orva {
namespace {

// Fills the dialog from the arguments and gives showPromptUntilRead a step that reads the fields
// back, returning the refused field or kPromptFirstField. The numbers are collected in one
// FieldNumbers and stored before the radio button is read, so a refused number leaves the
// component alone.
constexpr int kSegyParamsDialog = 254;
constexpr int kSegyFirstComponentButton = 1482;  // Ex; then Ey, Ez, Bx, By, Bz
constexpr int kSegyComponents = 6;
constexpr int kSegyTimesField = 1488;
constexpr int kSegyStationsField = 1489;
constexpr int kSegyFirstStationField = 1490;
constexpr int kSegyFirstSourceField = 1491;
constexpr int kSegyWaterDepthField = 1346;
constexpr int kSegySampleIntervalField = 1426;

}  // namespace

void SegyParamsDialog(float& waterDepth, float& sampleInterval, int& component, int times, int stations,
                      int& firstStation, int& firstSource, bool& cancel) {
  WDialogLoad(kSegyParamsDialog);
  WDialogPutInteger(kSegyTimesField, times);
  WDialogPutInteger(kSegyStationsField, stations);
  WDialogPutInteger(kSegyFirstStationField, firstStation);
  WDialogPutInteger(kSegyFirstSourceField, firstSource);
  WDialogPutReal(kSegyWaterDepthField, waterDepth);
  WDialogPutReal(kSegySampleIntervalField, sampleInterval);
  // The six buttons have consecutive numbers, so component 4 presses 1485. The range test matters
  // because 7 would give 1488, the times field.
  if (component >= 1 && component <= kSegyComponents) WDialogPutRadioButton(kSegyFirstComponentButton + component - 1);
  cancel = true;
  showPromptUntilRead(kSegyParamsDialog, cancel, [&] {
    FieldNumbers numbers;
    numbers.integer(kSegyFirstStationField, firstStation).integer(kSegyFirstSourceField, firstSource);
    // A water depth of 0 is accepted, a sample interval of 0 is not.
    numbers.real(kSegyWaterDepthField, waterDepth, NumberNeed::NotNegative);
    numbers.real(kSegySampleIntervalField, sampleInterval, NumberNeed::Positive);
    if (!numbers.store()) return numbers.refusedField();
    int chosen = 0;
    WDialogGetRadioButton(kSegyFirstComponentButton, chosen);
    // With no button chosen, chosen stays outside 1..6 and the component passed in is kept.
    if (chosen >= 1 && chosen <= kSegyComponents) component = chosen;
    return kPromptFirstField;
  });
  WDialogHide();
  WDialogUnload();
}

}  // namespace orva
