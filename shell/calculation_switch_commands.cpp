// The switches of the Calculate menu: Estimate Starting Smooth Model (40171), Occam's Inversion
// (40014), Use Error Bars (40233) and the three Calculation Method items (40174, 40175, 40204).

#include "data/settings_common.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "shell/calculation_closing.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/windows.h"

#include <array>

namespace orva {
namespace {

constexpr int kCheckMark = 2;  // WMenuSetState option
constexpr int kEstimateStartingSmoothModel = 40171;
constexpr int kOccamsInversion = 40014;
constexpr int kUseErrorBars = 40233;
constexpr std::array<int, 3> kMethodItems = {40174, 40175, 40204};  // Method= 1, 2, 3

void setCheck(int command, bool on) { WMenuSetState(command, kCheckMark, on ? 1 : 0); }

}  // namespace

void Shell::redrawWorkingPairIfShown() {
  const int window = stateCommon().SoundingWindow;
  if (window <= 0) return;
  WindowChoose(window);
  redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
}

void Shell::EstimateStartingSmoothModel() {
  WindowChoose(CurrentWindow);
  bool& on = stateCommon().LESTSTART;
  on = !on;
  setCheck(kEstimateStartingSmoothModel, on);
  EndHandler();
}

void Shell::OccamsInversion() {
  WindowChoose(CurrentWindow);
  WorkTwin.OccamSwitch = toLogical(!isTrue(WorkTwin.OccamSwitch));
  setCheck(kOccamsInversion, isTrue(WorkTwin.OccamSwitch));
  WorkTwin.ResponseValid = kFalse;  // the smooth model's fit is to be made again
  redrawWorkingPairIfShown();
  EndHandler();
}

void Shell::UseErrorBars() {
  WindowChoose(CurrentWindow);
  // One switch for the pair: the smooth fit weighs as the check mark says, as the layered fit does.
  setErrorBarSwitch(WorkSounding, WorkTwin, !isTrue(WorkSounding.WeightMisfit));
  setCheck(kUseErrorBars, isTrue(WorkSounding.WeightMisfit));
  // Both misfits are out of date.
  WorkSounding.ResponseValid = kFalse;
  WorkTwin.ResponseValid = kFalse;
  redrawWorkingPairIfShown();
  EndHandler();
}

void Shell::CalculationMethodCommand() {
  int method = 0;
  for (std::size_t i = 0; i < kMethodItems.size(); ++i) {
    if (kMethodItems[i] == CurrentEvent.Value1) method = static_cast<int>(i) + 1;
  }
  if (method > 0) {
    settingsCommon().Method = method;
    if (stateCommon().SoundingWindow > 0) {
      WindowChoose(stateCommon().SoundingWindow);
      for (std::size_t i = 0; i < kMethodItems.size(); ++i) {
        setCheck(kMethodItems[i], static_cast<int>(i) + 1 == method);
      }
    }
  }
  EndHandler();
}

}  // namespace orva
