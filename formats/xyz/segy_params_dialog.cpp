// The SEG-Y trace parameters dialog (see segy_params_dialog.h).

#include "formats/xyz/segy_params_dialog.h"

#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"

namespace orva {
namespace {

constexpr int kSegyParamsDialog = 254;
constexpr int kFirstComponentButton = 1482;  // Ex; then Ey, Ez, Bx, By, Bz
constexpr int kComponents = 6;
constexpr int kTimesField = 1488;
constexpr int kStationsField = 1489;
constexpr int kFirstStationField = 1490;
constexpr int kFirstSourceField = 1491;
constexpr int kWaterDepthField = 1346;
constexpr int kSampleIntervalField = 1426;

}  // namespace

void SegyParamsDialog(float& waterDepth, float& sampleInterval, int& component, int times, int stations,
                      int& firstStation, int& firstSource, bool& cancel) {
  WDialogLoad(kSegyParamsDialog);
  WDialogPutInteger(kTimesField, times);
  WDialogPutInteger(kStationsField, stations);
  WDialogPutInteger(kFirstStationField, firstStation);
  WDialogPutInteger(kFirstSourceField, firstSource);
  WDialogPutReal(kWaterDepthField, waterDepth);
  WDialogPutReal(kSampleIntervalField, sampleInterval);
  if (component >= 1 && component <= kComponents) WDialogPutRadioButton(kFirstComponentButton + component - 1);
  WDialogShow(-1, -1, 0, kDialogModal);
  cancel = WDialogInfo(1) != kDialogButtonOk;
  if (!cancel) {
    WDialogGetInteger(kFirstStationField, firstStation);
    WDialogGetInteger(kFirstSourceField, firstSource);
    WDialogGetReal(kWaterDepthField, waterDepth);
    int chosen = 0;
    WDialogGetRadioButton(kFirstComponentButton, chosen);
    if (chosen >= 1 && chosen <= kComponents) component = chosen;
    WDialogGetReal(kSampleIntervalField, sampleInterval);
  }
  WDialogHide();
  WDialogUnload();
}

}  // namespace orva
