// The Schlumberger segment-shift options (see option_dialogs.h).

#include "data/data_type.h"
#include "data/segment_shift_codes.h"
#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/option_dialogs.h"
#include "dialogs/commands/prompt_steps.h"
#include "toolkit/dialog/dialogs.h"

#include <array>

namespace orva {
namespace {

// Edits the shift mode and shift target of a Schlumberger sounding, and returns at once for
// another data type, leaving cancel as the caller set it. Settings out of range are corrected in
// the sounding before the radio buttons are set from them.
constexpr int kShiftOptionsDialog = 201;
constexpr std::array<int, 3> kShiftModeButtons = {1270, 1271, 1272};
constexpr std::array<int, 2> kShiftTargetButtons = {1273, 1274};

}  // namespace

void ShiftDataOptions(SoundingData& sounding, bool& cancel) {
  if (!sameDataType(sounding.DataType, kSchlumbergerArray)) return;
  // The test relies on the mode codes running in order from kShiftToMatchLong to kDoNotShift; the
  // target below falls back to the upper end of its range instead.
  if (sounding.ShiftMode < kShiftToMatchLong || sounding.ShiftMode > kDoNotShift) sounding.ShiftMode = kShiftToMatchLong;
  if (sounding.ShiftSwitch < kShiftData || sounding.ShiftSwitch > kShiftSynthetics) sounding.ShiftSwitch = kShiftSynthetics;
  runPrompt(
      kShiftOptionsDialog, cancel,
      [&] {
        selectPlace(kShiftModeButtons, sounding.ShiftMode);
        selectPlace(kShiftTargetButtons, sounding.ShiftSwitch);
      },
      [&] {
        sounding.ShiftMode = radioPlace(kShiftModeButtons[0]);
        sounding.ShiftSwitch = radioPlace(kShiftTargetButtons[0]);
      });
}

}  // namespace orva
