// The contour parameters of the suite section (see contour_params.h).

#include "suite/contour_params.h"

#include "data/state_common.h"
#include "dialogs/commands/choice_fields.h"
#include "suite/suite_state.h"
#include "suite/wizard_page.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"

#include <array>

namespace orva {
namespace {

// Lets the user edit the suite's contour settings in a modal dialog, shown in a loop until the
// input is accepted or the dialog is left. Settings are repaired first, then put into the fields,
// and read back after OK.
constexpr int kContourDialog = 241;
constexpr std::array<int, 6> kDisplayButtons = {1295, 1296, 1297, 1298, 1299, 1300};
// The order gives the range mode, so 1437 is mode 1 although its number is the higher.
constexpr std::array<int, 2> kRangeButtons = {1437, 1436};  // data range, contour range
constexpr int kReverseBox = 1376;
constexpr int kLogarithmBox = 1438;
constexpr int kDataLowField = 1432;
constexpr int kDataHighField = 1433;
constexpr int kContourLowField = 1434;
constexpr int kContourHighField = 1435;

}  // namespace

void ContourParams() {
  SuiteState& suite = suiteState();
  ContourSettings& c = suite.contour;
  StateCommon& common = stateCommon();
  WDialogLoad(kContourDialog);
  if (c.displayType < 1 || c.displayType > 6) c.displayType = 4;
  selectPlace(kDisplayButtons, c.displayType);
  putCheckBox(kReverseBox, common.LREDTOBLUE);
  putCheckBox(kLogarithmBox, c.useLogarithm);
  if (c.rangeMode < 1 || c.rangeMode > 2) c.rangeMode = 1;
  selectPlace(kRangeButtons, c.rangeMode);
  WDialogPutReal(kDataLowField, c.dataLow);
  WDialogPutReal(kDataHighField, c.dataHigh);
  if (!(c.contourLow < c.contourHigh)) {
    c.contourLow = c.dataLow;
    c.contourHigh = c.dataHigh;
  }
  WDialogPutReal(kContourLowField, c.contourLow);
  WDialogPutReal(kContourHighField, c.contourHigh);
  // A contour bound that holds no number is refused and the dialog shown again as it was left.
  int focus = 0;
  for (;;) {
    WDialogShow(suite.wizard.x, suite.wizard.y, focus, kDialogModal);
    // Any button other than OK leaves before a field is read.
    if (WDialogInfo(1) != kWizardNext) break;
    FieldNumbers numbers;
    // The bounds are stored ahead of the choices below, so a refused number leaves those settings
    // untouched. The dialog stays loaded, and the next show puts the focus on the refused field.
    if (!numbers.real(kContourLowField, c.contourLow).real(kContourHighField, c.contourHigh).store()) {
      focus = numbers.refusedField();
      continue;
    }
    // Places count from 1, so button 1298 gives display type 4.
    c.displayType = radioPlace(kDisplayButtons[0]);
    c.rangeMode = radioPlace(kRangeButtons[0]);
    common.LREDTOBLUE = checkBoxTicked(kReverseBox);
    c.useLogarithm = checkBoxTicked(kLogarithmBox);
    break;
  }
  WDialogUnload();
}

}  // namespace orva
