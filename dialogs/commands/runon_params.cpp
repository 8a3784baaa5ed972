// The run-on waveform (see option_dialogs.h).

#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/dialog_loop.h"
#include "dialogs/commands/option_dialogs.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"

#include <array>

namespace orva {
namespace {

// Fills the run-on dialog from the caller's values and writes them back through the loop's read
// step, greying the off time while the square wave is chosen.
constexpr int kRunonDialog = 242;
// The order gives the waveform number: button 1445 is place 2, on/off.
constexpr std::array<int, 3> kWaveformButtons = {1444, 1445, 1446};
constexpr int kSquareWave = 1;
constexpr int kOnTimeField = 1447;
constexpr int kOffTimeField = 1448;
constexpr int kCyclesField = 1451;
constexpr int kUseRunonBox = 1452;

// The square wave has no off time.
void greyOffTimeFor(int waveform) { WDialogFieldState(kOffTimeField, waveform <= kSquareWave ? 0 : 1); }

}  // namespace

void RunonParams(int& waveform, int& cycles, float& onTime, float& offTime, bool& useRunon, bool& cancel) {
  WDialogLoad(kRunonDialog);
  WDialogPutReal(kOnTimeField, onTime);
  WDialogPutReal(kOffTimeField, offTime);
  WDialogPutInteger(kCyclesField, cycles);
  selectPlace(kWaveformButtons, waveform);
  // Greys by the caller's waveform before the first showing; the loop's first step does it again
  // from the button chosen.
  greyOffTimeFor(waveform);
  putCheckBox(kUseRunonBox, useRunon);
  runDialogLoop(
      kRunonDialog, [] { greyOffTimeFor(radioPlace(kWaveformButtons[0])); },
      [&] {
        FieldNumbers numbers;
        numbers.real(kOnTimeField, onTime, NumberNeed::NotNegative).real(kOffTimeField, offTime, NumberNeed::NotNegative);
        // The waveform and the switch are taken only after all three numbers pass; the off time is
        // checked even while greyed.
        if (!numbers.integer(kCyclesField, cycles, NumberNeed::NotNegative).store()) return false;
        waveform = radioPlace(kWaveformButtons[0]);
        useRunon = checkBoxTicked(kUseRunonBox);
        return true;
      },
      cancel);
  WDialogUnload();
}

}  // namespace orva
